/*
 * Builds a two-column page of labelled edits and combo boxes for the print parameters and keeps it
 * in step with the stored record. Initialize fetches the texts, creates and fills the controls,
 * lays them out and only then registers for notifications. After that Notify is the entry point: a
 * finished edit or a combo selection runs On_UIData_Changed, which stores the fields, shows the
 * stored values again and sends the position unit. The stored record, not the widgets, is the
 * reference, so each of these steps reads it afresh.
 */
#include "PrintParam_1_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InitMotorPage_Kit.h"
#include "Info_PrintParam_1.h"
#include "MotionPage_Kit.h"

// The header only forward-declares this type, which keeps Info_PrintParam_1.h out of it. It must
// be complete wherever m_display is created or destroyed, so the constructor and the destructor
// are both defined below this point.
struct PrintParam_1_Control::SDisplay : Info_PrintParam_1::SDisplayData
{
};

PrintParam_1_Control::PrintParam_1_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_display(std::make_unique<SDisplay>())
{
}

PrintParam_1_Control::~PrintParam_1_Control()
{
    // Runs even when Initialize failed before Notifier_Add was reached.
    Notifier_Remove();
    // Without a grid the controls were never handed to a parent, as when Initialize_Control fails
    // halfway, so they are discarded here. Once m_grid is set they belong to the layout and must
    // not be discarded a second time. A control added to the page also has to be added to this
    // list.
    if (!m_grid)
    {
        MotionPage_Kit::discard_unparented(m_title, m_rasterDpi_Label, m_rasterDpi, m_xResolution_Label, m_xResolution,
                                           m_onlinePort_Label, m_onlinePort, m_onlineRipMode_Label, m_onlineRipMode,
                                           m_jobTaskRemove_Label, m_jobTaskRemove, m_xStartPositionMode_Label,
                                           m_xStartPositionMode, m_dotSizeMode_Label, m_dotSizeMode);
    }
}

bool PrintParam_1_Control::Initialize()
{
    KLOG_SCOPE();
    // The order matters: Initialize_Control builds its labels and lists from the fetched texts,
    // and Initialize_Layout places the controls that Initialize_Control made. The short-circuit
    // stops at the first step that fails.
    if (!Info_PrintParam_1::DisplayData_get(*m_display) || !Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only on success, so a page that failed to build is never registered.
    Notifier_Add();
    return true;
}

bool PrintParam_1_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const SDisplay& texts = *m_display;
    m_title = DUI_Helper::configTitle_create(m_pm, texts.title);
    m_rasterDpi_Label = InitMotorPage_Kit::label_create(m_pm, texts.rasterDpiLabel);
    m_rasterDpi = EditUI_Custom::create_instance(m_pm);
    // The wrapper is bound to the edit made on the line before. Notify later asks it whether the
    // text differs from the value last shown, so it has to be replaced if the edit ever is.
    m_rasterDpi_Value = EditShownValue(m_rasterDpi, EditShownValue::Form_Plain(0));
    m_xResolution_Label = InitMotorPage_Kit::label_create(m_pm, texts.xResolutionLabel);
    m_xResolution = ComboUI_Custom::create_instance_int(m_pm, texts.xResolutionList);
    m_onlinePort_Label = InitMotorPage_Kit::label_create(m_pm, texts.onlinePortLabel);
    m_onlinePort = EditUI_Custom::create_instance(m_pm);
    m_onlinePort_Value = EditShownValue(m_onlinePort, EditShownValue::Form_Plain(0));
    m_onlineRipMode_Label = InitMotorPage_Kit::label_create(m_pm, texts.onlineRipModeLabel);
    m_onlineRipMode = ComboUI_Custom::create_instance_int(m_pm, texts.onlineRipModeList);
    m_jobTaskRemove_Label = InitMotorPage_Kit::label_create(m_pm, texts.jobTaskRemoveLabel);
    m_jobTaskRemove = ComboUI_Custom::create_instance_int(m_pm, texts.jobTaskRemoveList);
    m_xStartPositionMode_Label = InitMotorPage_Kit::label_create(m_pm, texts.xStartPositionModeLabel);
    m_xStartPositionMode = ComboUI_Custom::create_instance_int(m_pm, texts.xStartPositionModeList);
    m_dotSizeMode_Label = InitMotorPage_Kit::label_create(m_pm, texts.dotSizeModeLabel);
    m_dotSizeMode = ComboUI_Custom::create_instance_int(m_pm, texts.dotSizeModeList);
    // One check covers all the pointers before the page is filled and before the grid takes them
    // over.
    if (!m_title || !m_rasterDpi_Label || !m_rasterDpi || !m_xResolution_Label || !m_xResolution || !m_onlinePort_Label ||
        !m_onlinePort || !m_onlineRipMode_Label || !m_onlineRipMode || !m_jobTaskRemove_Label || !m_jobTaskRemove ||
        !m_xStartPositionMode_Label || !m_xStartPositionMode || !m_dotSizeMode_Label || !m_dotSizeMode)
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool PrintParam_1_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    // The order of the pairs is the order of the rows: each pass adds a label and then its
    // control, which together fill one line of the two-column grid.
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_rasterDpi_Label, m_rasterDpi},         {m_xResolution_Label, m_xResolution},
        {m_onlinePort_Label, m_onlinePort},       {m_onlineRipMode_Label, m_onlineRipMode},
        {m_jobTaskRemove_Label, m_jobTaskRemove}, {m_xStartPositionMode_Label, m_xStartPositionMode},
        {m_dotSizeMode_Label, m_dotSizeMode},
    };
    for (const auto& [label, control] : rows)
    {
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        // The task-removal list keeps its own width.
        grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, control != m_jobTaskRemove, false);
    }
    // Measured after the last cell is added, because the page takes its fixed size from the
    // finished grid.
    const SIZE size = grid->PreferredContainerSize();
    SetFixedWidth(size.cx);
    SetFixedHeight(size.cy);
    // From here on the destructor leaves the controls alone.
    m_grid = grid;
    Add(grid);
    return true;
}

// Fills the widgets from the stored record, both at start-up and after each successful store. It
// returns true in every case, so Initialize_Control fails only over missing controls.
bool PrintParam_1_Control::Update_ConfigFile_2_UI()
{
    Info_PrintParam_1::SCommonData data;
    Info_PrintParam_1::CommonData_get(data);
    m_rasterDpi_Value.show_int32(data.rasterDpi);
    m_onlinePort_Value.show_int32(data.onlinePort);
    DUI_Helper::int32_2_comboBox(data.xPrinterResolutionMax, m_xResolution);
    // A value no entry carries leaves the selection as it is.
    ComboUI_Custom::select_int(data.onlineRipMode, m_onlineRipMode);
    ComboUI_Custom::select_int(data.jobTaskRemove, m_jobTaskRemove);
    ComboUI_Custom::select_int(data.xPrintStartPositionMode, m_xStartPositionMode);
    ComboUI_Custom::select_int(data.dotSizeMode, m_dotSizeMode);
    return true;
}

void PrintParam_1_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // A null sender would compare equal to a control pointer that is still null, so it is turned
    // away before the comparisons.
    if (!msg.pSender)
        return;
    // Edits count when they lose the focus, not while being typed in: on the way to 600 the text
    // 60 is never stored.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        // An edit still showing the stored value stands for it: nothing to store, nothing to send.
        if ((msg.pSender == m_rasterDpi && m_rasterDpi_Value.changed()) ||
            (msg.pSender == m_onlinePort && m_onlinePort_Value.changed()))
            On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        // A selection is complete as soon as it is made, so it is stored without comparing it with
        // the old value.
        if (msg.pSender == m_xResolution || msg.pSender == m_onlineRipMode || msg.pSender == m_jobTaskRemove ||
            msg.pSender == m_xStartPositionMode || msg.pSender == m_dotSizeMode)
            On_UIData_Changed();
    }
}

bool PrintParam_1_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // From the stored values: the two lengths this page does not show keep theirs.
    Info_PrintParam_1::SCommonData data;
    Info_PrintParam_1::CommonData_get(data);
    data.rasterDpi = m_rasterDpi_Value.int32_get(0);
    data.xPrinterResolutionMax = DUI_Helper::comboBox_2_int32(m_xResolution, 0);
    data.onlinePort = m_onlinePort_Value.int32_get(0);
    data.onlineRipMode = DUI_Helper::comboBox_2_int32(m_onlineRipMode, 0);
    data.jobTaskRemove = DUI_Helper::comboBox_2_int32(m_jobTaskRemove, 0);
    data.xPrintStartPositionMode = DUI_Helper::comboBox_2_int32(m_xStartPositionMode, 0);
    data.dotSizeMode = DUI_Helper::comboBox_2_int32(m_dotSizeMode, 0);
    // The record is stored as a whole, which is why it was read in full before the shown fields
    // were replaced.
    if (!Info_PrintParam_1::CommonData_set(data))
    {
        KLOG(Error) << "failure: the print parameters were not stored";
        return false;
    }
    return true;
}

bool PrintParam_1_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // When storing fails the widgets keep what the user entered, and no position unit is sent.
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Shows what was stored, which also gives the edits a new reference value: the next loss of
    // focus without typing then stores nothing.
    Update_ConfigFile_2_UI();
    // The result is not passed on: the parameters are already stored, so the change counts as done
    // even if no unit could be sent.
    PositionUnit_send();
    return true;
}

bool PrintParam_1_Control::PositionUnit_send()
{
    KLOG_SCOPE();
    Info_PrintParam_1::SCommonData data;
    // Both resolutions come from the stored record, so the unit sent matches what was saved rather
    // than what a widget happens to show.
    Info_PrintParam_1::CommonData_get(data);
    const int divisor = GC_Helper::LCM_get(data.rasterDpi, data.xPrinterResolutionMax);
    // No common divisor (a resolution of 0 or below): nothing sensible to send.
    if (divisor <= 0)
    {
        KLOG(Error) << "failure: no position unit for resolutions " << data.rasterDpi << " and " << data.xPrinterResolutionMax;
        return false;
    }
    DCC_Helper::Posi_unit_len_set(data.rasterDpi / divisor);
    DCC_Helper::Posi_unit_num_set(data.xPrinterResolutionMax / divisor);
    return true;
}
