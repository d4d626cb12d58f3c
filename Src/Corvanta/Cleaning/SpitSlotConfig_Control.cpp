/*
 * Builds a settings page of one check box and two number edits, fills it from the stored record
 * and writes the record back when the operator changes something. Construction makes the controls,
 * wraps each edit in an EditShownValue, loads the record and registers for notifications last.
 * Notify then splits the work: an edit that loses focus stores directly, while the check box goes
 * through On_UIData_Changed, which stores and reloads. The EditShownValue pair links both
 * directions, since loading sets what an edit stands for and a good store accepts what was typed.
 */
#include "SpitSlotConfig_Control.h"

#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"

SpitSlotConfig_Control::SpitSlotConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

SpitSlotConfig_Control::~SpitSlotConfig_Control()
{
    Notifier_Remove();
}

bool SpitSlotConfig_Control::Initialize()
{
    KLOG_SCOPE();
    // Missing texts do not stop the page: the failure is logged and the controls are made with
    // what m_displayData holds.
    if (!Info_SpitSlotConfig::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the spit slot texts";
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    m_enableCheck = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.enable);
    m_positionLabel = DUI_Helper::label_create(m_pm, m_displayData.slotPosition, true);
    m_positionEdit = EditUI_Custom::create_instance(m_pm);
    m_widthLabel = DUI_Helper::label_create(m_pm, m_displayData.slotWidth, true);
    m_widthEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_title || !m_enableCheck || !m_positionLabel || !m_positionEdit || !m_widthLabel || !m_widthEdit)
    {
        KLOG(Error) << "failure: the spit slot page's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_positionLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_widthLabel);
    // Both wrappers must be set before the load below, which shows the stored numbers through
    // them.
    m_position = EditShownValue(m_positionEdit, EditShownValue::Form_Plain(2));
    m_width = EditShownValue(m_widthEdit, EditShownValue::Form_Plain(2));
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure: the stored spit slot";

    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(4);
    grid->SetInset({8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    grid->AddData(m_enableCheck, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    grid->AddData(m_positionLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_positionEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    grid->AddData(m_widthLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_widthEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    // The page takes its fixed size from the grid, so every cell has to be added before this line.
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    // Registered last, so Notify is not reached through this registration while the page is half
    // built or its first values are being shown.
    Notifier_Add();
    return true;
}

void SpitSlotConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && (msg.pSender == m_positionEdit || msg.pSender == m_widthEdit))
    {
        // An edit left as shown stands for the stored value: storing it would write the rounded text.
        const EditShownValue& value = msg.pSender == m_positionEdit ? m_position : m_width;
        if (value.changed())
            Update_UI_2_ConfigFile();
        return;
    }
    // Any sender's selection change is passed on; On_UIData_Changed picks out the check box.
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        On_UIData_Changed(msg.pSender);
}

bool SpitSlotConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_SpitSlotConfig::SCommonData data;
    if (!Info_SpitSlotConfig::CommonData_get(data) || !m_enableCheck)
    {
        KLOG(Error) << "failure: the spit slot was not shown";
        return false;
    }
    // Showing the stored flag is no operator's switch.
    m_enableCheck->SetCheck(data.enable, false);
    // This is where the edits follow the flag, so a switch of the box reaches them only through a
    // reload.
    m_positionEdit->SetEnabled(data.enable);
    m_widthEdit->SetEnabled(data.enable);
    m_position.show_float(data.slotPosition);
    m_width.show_float(data.slotWidth);
    return true;
}

bool SpitSlotConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (!m_enableCheck)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    Info_SpitSlotConfig::SCommonData data;
    data.enable = m_enableCheck->GetCheck();
    data.slotPosition = m_position.float_get(0.0f);
    data.slotWidth = m_width.float_get(0.0f);
    // A refused store returns before the accept calls, so a typed text still counts as changed and
    // the next loss of focus tries again.
    if (!Info_SpitSlotConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the spit slot was not stored";
        return false;
    }
    // What was stored is what the edits now stand for.
    m_position.accept_float(data.slotPosition);
    m_width.accept_float(data.slotWidth);
    return true;
}

bool SpitSlotConfig_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || sender != m_enableCheck)
        return true;
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the spit slot switch was not stored";
        return true;
    }
    // Reached only after a good store; the reload enables or disables the edits and shows the
    // numbers as the store now gives them.
    Update_ConfigFile_2_UI();
    return true;
}
