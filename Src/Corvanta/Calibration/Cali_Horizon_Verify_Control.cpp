/*
 * Shows and edits the one stored verify record in a two-column grid and queues its pattern.
 * Update_ConfigFile_2_UI fills the controls from the configuration, and Update_UI_2_ConfigFile
 * builds a whole record from them and stores it. An edit left with a changed text, a choice in the
 * scan mode box and the print button all lead to On_UIData_Changed, which stores first and reloads
 * after. The m_shown entries tie each edit to the value it was filled from and so decide whether
 * leaving it stores anything.
 */
#include "Cali_Horizon_Verify_Control.h"

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

Cali_Horizon_Verify_Control::Cali_Horizon_Verify_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        Failure("controls");
    // Runs after a failed set-up too: the layout leaves out each row whose label or control is
    // still null, and the button if it is null.
    Initialize_Layout();
    Notifier_Add();
}

Cali_Horizon_Verify_Control::~Cali_Horizon_Verify_Control()
{
    Notifier_Remove();
}

DuiLib::CEditUI* Cali_Horizon_Verify_Control::edit(int index) const
{
    // An index such as -1 or 5 gives nullptr instead of reading outside m_shown.
    return index >= 0 && index < 5 ? m_shown[index].edit() : nullptr;
}

bool Cali_Horizon_Verify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The texts come first because the labels, the scan mode list and the button are made from
    // them; a failure here leaves every control null.
    if (!Info_Cali_Horizon_Verify::DisplayData_get(m_displayData))
        return Failure("display texts");
    m_label_scanMode = DUI_Helper::label_create(m_displayData.scanModeLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_scanMode);
    m_combo_scanMode = ComboUI_Custom::create_instance_int(m_pm, m_displayData.scanModeList);
    m_label_A = DUI_Helper::label_create(m_pm, m_displayData.countALabel, true);
    m_edit_A = DUI_Helper::editBox_create(m_pm, true);
    // Created empty: its text depends on the stored values and arrives with the first load.
    m_label_B = DUI_Helper::label_create(m_pm, L"", true);
    m_edit_B = DUI_Helper::editBox_create(m_pm, true);
    m_label_C = DUI_Helper::label_create(m_pm, m_displayData.countBLabel, true);
    m_edit_C = DUI_Helper::editBox_create(m_pm, true);
    m_label_D = DUI_Helper::label_create(m_displayData.lengthALabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_D);
    m_edit_D = DUI_Helper::editBox_create(m_pm, true);
    m_label_E = DUI_Helper::label_create(m_pm, m_displayData.lengthBLabel, true);
    m_edit_E = DUI_Helper::editBox_create(m_pm, true);
    m_label_jobWidth = DUI_Helper::label_create(m_displayData.jobWidthLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_jobWidth);
    m_edit_jobWidth = DUI_Helper::editBox_create(m_pm, true);
    // Display only: the job width is filled by the load and not read back by the store.
    m_edit_jobWidth->SetEnabled(false);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_displayData.printButtonText);
    // The order 0 to 4 for A to E is shared with the load, the store and edit(). The entries must
    // be bound before the load below, which writes the edits through them.
    m_shown[0] = EditShownValue(m_edit_A, EditShownValue::Form_Plain());
    m_shown[1] = EditShownValue(m_edit_B, EditShownValue::Form_Plain());
    m_shown[2] = EditShownValue(m_edit_C, EditShownValue::Form_Plain());
    m_shown[3] = EditShownValue(m_edit_D, EditShownValue::Form_Length(2));
    m_shown[4] = EditShownValue(m_edit_E, EditShownValue::Form_Length(2));
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizon_Verify_Control::Initialize_Layout()
{
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    // Measured here and not at its creation, because the first load has only now given it a text.
    if (m_label_B)
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_B);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_label_scanMode, m_combo_scanMode}, {m_label_A, m_edit_A}, {m_label_B, m_edit_B},          {m_label_C, m_edit_C},
        {m_label_D, m_edit_D},                {m_label_E, m_edit_E}, {m_label_jobWidth, m_edit_jobWidth}};
    for (const auto& [label, control] : rows)
    {
        // A row is added as a whole or not at all: a single cell would push every later label into
        // the control column.
        if (!label || !control)
            continue;
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
        grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    }
    // The button spans both columns, so it needs no label cell beside it.
    if (m_button_Print)
        grid->AddData(GridData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, true, 2, 1));
    // Measured once all cells are in; the grid and the page then get the same fixed size.
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(grid);
    return true;
}

bool Cali_Horizon_Verify_Control::Update_ConfigFile_2_UI()
{
    // Called at the end of the set-up, after each store and when the setting bar reports changed
    // data. If the page values cannot be read, it returns before any control is touched and the
    // old texts stay.
    KLOG_SCOPE();
    Info_Cali_Horizon_Verify::SCommonData data;
    if (!Info_Cali_Horizon_Verify::CommonData_get(data))
        return Failure("page values");
    // The lengths are shown from the stored millimetres, so that an unchanged edit keeps them exact.
    const SCaliHorizon_Verify& stored = GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify();
    ComboUI_Custom::select_int(data.scanMode, m_combo_scanMode);
    // Going through m_shown instead of writing the edits directly lets Notify_KillFocus tell a
    // typed text from a loaded one later.
    m_shown[0].show_int32(data.countA);
    m_shown[1].show_int32(data.stepCount);
    m_shown[2].show_int32(data.countB);
    m_shown[3].show_float(stored.lengthA_mm);
    m_shown[4].show_float(stored.lengthB_mm);
    if (m_label_B)
        m_label_B->SetText(data.stepLabel.c_str());
    EditUI_Custom::float_2_EditUI(data.jobWidth, m_edit_jobWidth, 2);
    return true;
}

bool Cali_Horizon_Verify_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // The record starts from its defaults and not from the stored one, so a field added to it must
    // be filled here too, or each store puts its default back.
    SCaliHorizon_Verify record;
    // A missing box or one without a selection stores scan mode 0.
    record.scanMode = m_combo_scanMode && m_combo_scanMode->GetCurSel() >= 0 ? ComboUI_Custom::selected_int(m_combo_scanMode) : 0;
    record.countA = m_shown[0].int32_get(0);
    record.stepCount = m_shown[1].int32_get(0);
    record.countB = m_shown[2].int32_get(0);
    // A text that is no number stores 0 mm.
    record.lengthA_mm = m_shown[3].float_get(0.0f);
    record.lengthB_mm = m_shown[4].float_get(0.0f);
    // The second argument asks for the file to be written as well, not just the object in memory.
    if (!GC_Helper::CaliConfig_Horizon().CaliHorizon_Verify_Set(record, true))
        return Failure("store the verify settings");
    return true;
}

bool Cali_Horizon_Verify_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // The store must come first: the reload reads the step label and the job width back from what
    // was stored. If the store fails, the reload is skipped and the typed texts stay in the edits.
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Horizon_Verify_Control::Apply()
{
    return On_UIData_Changed();
}

bool Cali_Horizon_Verify_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // Storing first makes the pattern use what the page shows, including an edit that still has
    // the focus. A failed store queues nothing.
    if (!Apply())
        return Failure("store before print");
    // The queue reports a refusal itself; the page does not look at its answer.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Horion_Verify);
    return true;
}

bool Cali_Horizon_Verify_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    // Other actions count as handled. A reload replaces any text that was typed but not yet
    // stored.
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    return Update_ConfigFile_2_UI();
}

void Cali_Horizon_Verify_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Each handler compares the sender with its own control, so notifications of other controls
    // fall through. Designated initializers must keep the order in which the struct declares its
    // members.
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender && sender == m_combo_scanMode)
                                                On_UIData_Changed();
                                        },
                                    .click = [this](DuiLib::CControlUI* sender) {
                                        if (sender && sender == m_button_Print)
                                            m_button_Print_clicked();
                                    }});
}

bool Cali_Horizon_Verify_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // One changed edit stores the whole page. If B is left with a new count, m_shown[0] is passed
    // over because its edit is not the sender, m_shown[1] matches, and the record is stored with
    // all five values and the scan mode. A null sender or an unchanged text runs through the loop
    // and returns true.
    for (const EditShownValue& shown : m_shown)
    {
        // Leaving an edit with the text the page showed stores nothing.
        if (!sender || sender != shown.edit() || !shown.changed())
            continue;
        if (!On_UIData_Changed())
            return Failure("store the changed value");
        return true;
    }
    return true;
}
