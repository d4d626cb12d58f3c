/*
 * Shows the stored printer settings in a small grid and writes the operator's pick from either
 * combo back through Info_PrinterConfig. Initialize builds the controls, lays them out, then
 * registers for notifications and bus messages; UnInitialize takes both registrations back. Picks
 * and bus messages do not act at once: they become WM_PrinterConfig messages whose wParam names
 * the job, which MessageHandler does later on the window's thread. A stored pick ends in
 * ConfigChanged_Announce, a refused one in a failure box with the window left open.
 */
#include "PrinterConfig_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EBrannochId.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"

namespace
{
constexpr WPARAM PrinterConfig_PrinterType = 1;
constexpr WPARAM PrinterConfig_HeadBoardName = 2;
constexpr WPARAM PrinterConfig_Refresh = 3;
} // namespace

PrinterConfig_Control::PrinterConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

PrinterConfig_Control::~PrinterConfig_Control()
{
    UnInitialize();
}

bool PrinterConfig_Control::Initialize()
{
    KLOG_SCOPE();
    // The order matters: Initialize_Layout places the controls that Initialize_Control creates,
    // and || skips it when they could not be made.
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the printer page's controls";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    // Registered last, when the edit and the combos that a refresh writes to exist.
    if (!CM_Helper::Callback_Add(this, &PrinterConfig_Control::On_Bus_Message))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    // Set only after the bus accepted the callback, so UnInitialize does not try to remove one
    // that was never added.
    m_callbackAdded = true;
    return true;
}

bool PrinterConfig_Control::UnInitialize()
{
    KLOG_SCOPE();
    // The flag lets UnInitialize run again from the destructor after an earlier call: the second
    // run skips the bus and goes on to Notifier_Remove.
    if (m_callbackAdded)
    {
        if (!CM_Helper::Callback_Remove(this, &PrinterConfig_Control::On_Bus_Message))
        {
            KLOG(Error) << "failure: the bus callback was not removed";
            return false;
        }
        m_callbackAdded = false;
    }
    return Notifier_Remove();
}

bool PrinterConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrinterConfig::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: texts and lists";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    m_label = DUI_Helper::label_create(m_pm, m_display.currentHeadBoardLabel, false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label);
    m_edit = EditUI_Custom::create_instance(m_pm);
    m_edit->SetReadOnly(true);
    m_check_HeadBoardName = CheckBoxUI_Custom::create_instance(m_pm, m_display.headBoardNameLabel);
    m_combo_HeadBoardName = ComboUI_Custom::create_instance(m_pm, m_display.headBoardNameList);
    // Both combos start disabled; Notify enables each one when its check box is ticked.
    m_combo_HeadBoardName->SetEnabled(false);
    m_check_PrinterType = CheckBoxUI_Custom::create_instance(m_pm, m_display.printerTypeLabel);
    // The settings' own entry "Machine Data" is no printer type to choose; only its first exact
    // occurrence goes, as the list has it once.
    std::vector<std::wstring> types = m_display.printerTypeList;
    for (auto type = types.begin(); type != types.end(); ++type)
    {
        if (*type == L"Machine Data")
        {
            // erase invalidates the iterator, so the loop must be left at once. With the entries
            // A, Machine Data, B the combo is offered A, B; m_display keeps the full list.
            types.erase(type);
            break;
        }
    }
    m_combo_PrinterType = ComboUI_Custom::create_instance(m_pm, types);
    m_combo_PrinterType->SetEnabled(false);
    // Comes last because it writes into the edit and both combos; if the stored values cannot be
    // read, the initialisation fails as well.
    return Update_CommonData_2_UI();
}

bool PrinterConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    grid->AddData(m_label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    const std::pair<CheckBoxUI_Custom*, ComboUI_Custom*> rows[] = {{m_check_HeadBoardName, m_combo_HeadBoardName},
                                                                   {m_check_PrinterType, m_combo_PrinterType}};
    for (const auto& [check, combo] : rows)
    {
        if (!check || !combo)
            continue;
        grid->AddData(check, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        grid->AddData(combo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    Add(grid);
    // Measured after the last AddData: the page is fixed to the size its filled grid asks for.
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

// Serves both the first fill and the refresh. The values are read into a local first, so a failed
// read leaves the controls with what they showed.
bool PrinterConfig_Control::Update_CommonData_2_UI()
{
    KLOG_SCOPE();
    Info_PrinterConfig::SCommonData values;
    if (!Info_PrinterConfig::CommonData_get(values))
    {
        KLOG(Error) << "failure: values";
        return false;
    }
    EditUI_Custom::str_2_EditUI(values.currentHeadBoardType, m_edit);
    DUI_Helper::str_2_comboBox_itemText(values.headBoardNameNext, m_combo_HeadBoardName);
    DUI_Helper::str_2_comboBox_itemText(values.printerTypeNext, m_combo_PrinterType);
    return true;
}

void PrinterConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_check_HeadBoardName)
            m_combo_HeadBoardName->SetEnabled(m_check_HeadBoardName->GetCheck());
        else if (msg.pSender == m_check_PrinterType)
            m_combo_PrinterType->SetEnabled(m_check_PrinterType->GetCheck());
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        // Handled once the combo has finished its own processing of the pick.
        if (msg.pSender == m_combo_HeadBoardName)
            ::PostMessage(m_pm->GetPaintWindow(), WM_PrinterConfig, PrinterConfig_HeadBoardName, 0);
        else if (msg.pSender == m_combo_PrinterType)
            ::PostMessage(m_pm->GetPaintWindow(), WM_PrinterConfig, PrinterConfig_PrinterType, 0);
    }
}

LRESULT PrinterConfig_Control::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled)
{
    // Returned with bHandled untouched, which leaves the message open to other handlers.
    if (uMsg != WM_PrinterConfig)
        return 0;
    bHandled = true;
    if (wParam == PrinterConfig_PrinterType)
        On_ConfigPrinterType_Changed();
    else if (wParam == PrinterConfig_HeadBoardName)
        On_ConfigHeadBoardName_Changed();
    else if (wParam == PrinterConfig_Refresh)
        Update_CommonData_2_UI();
    return 0;
}

// The box comes before the close request, since it is given the page's window. False means that
// the choice is stored but the main window was not asked to close.
bool PrinterConfig_Control::ConfigChanged_Announce()
{
    KLOG_SCOPE();
    MessageBoxUI::MsgBox_ConfigChanged(m_pm->GetPaintWindow());
    if (!CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0))
    {
        KLOG(Error) << "failure: the close request was not posted";
        return false;
    }
    return true;
}

// The combo's text is read when the posted message is handled, not when the pick was made, so the
// text shown at that moment is what gets stored.
bool PrinterConfig_Control::On_ConfigPrinterType_Changed()
{
    KLOG_SCOPE();
    if (!Info_PrinterConfig::configPrinterType_set(DUI_Helper::comboBox_2_str_itemText(m_combo_PrinterType)))
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    return ConfigChanged_Announce();
}

bool PrinterConfig_Control::On_ConfigHeadBoardName_Changed()
{
    KLOG_SCOPE();
    if (!Info_PrinterConfig::configHeadBoardName_set(DUI_Helper::comboBox_2_str_itemText(m_combo_HeadBoardName)))
    {
        MessageBoxUI::MsgBox_Failure(m_pm->GetPaintWindow());
        return false;
    }
    // The printer types belong to the head-board configuration just left: no more type choice here.
    m_check_PrinterType->SetCheck(false, true);
    // Without this a tick would reach Notify and enable the type combo again.
    m_check_PrinterType->SetEnabled(false);
    // Done directly, so the combo's state does not hang on whether the check box change above
    // raises a notification.
    m_combo_PrinterType->SetEnabled(false);
    return ConfigChanged_Announce();
}

bool PrinterConfig_Control::On_Bus_Message(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id == EBrannochId::Fallowmere_Changed && context != nullptr)
    {
        // The class has several bases, so the cast from void* is right only for an address handed
        // over as PrinterConfig_Control*, as Initialize does with this.
        auto* page = static_cast<PrinterConfig_Control*>(context);
        ::PostMessage(page->m_pm->GetPaintWindow(), WM_PrinterConfig, PrinterConfig_Refresh, 0);
    }
    return true;
}
