/*
 * Edits the settings of the bidirectional pattern and corrects the stored offset of the current
 * key, along two separate paths. The dot size, the range and the option are stored through
 * On_UIData_Changed as soon as one of them changes. The typed offset waits for Apply, which hands
 * it to Info_Cali_Horizon_bidir and then reloads the page. The print button runs the same Apply
 * and queues the pattern only if that succeeded. Initialize has to be called after construction,
 * since the constructor makes no controls and does not register the page.
 */
#include "Cali_Horizon_bidir_Control.h"

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "RowLayoutUI.h"

using CaliPageFrame::Failure;

Cali_Horizon_bidir_Control::Cali_Horizon_bidir_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_Horizon_bidir_Control::~Cali_Horizon_bidir_Control()
{
    // Also reached when Initialize was not called or stopped early, that is, for a page that was
    // never added.
    Notifier_Remove();
}

bool Cali_Horizon_bidir_Control::Initialize()
{
    KLOG_SCOPE();
    // The layout adds the controls without testing them for null, so it may run only after this
    // step has created them all. A page that fails here is neither laid out nor registered.
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool Cali_Horizon_bidir_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_bidir::DisplayData_get(m_displayData))
        return Failure("display texts");
    m_label_dotSize = DUI_Helper::label_create(m_displayData.dotSizeModeLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_dotSize);
    m_combo_dotSize = ComboUI_Custom::create_instance_int(m_pm, m_displayData.dotSizeModeList);
    m_label_range = DUI_Helper::label_create(m_pm, m_displayData.patternRangeLabel, true);
    m_edit_range = DUI_Helper::editBox_create(m_pm, true);
    // Bound before the load at the end of this method, which fills the range edit through it.
    m_shown_range = EditShownValue(m_edit_range, EditShownValue::Form_Plain());
    m_label_currentValue = DUI_Helper::label_create(m_pm, m_displayData.bidirValueLabel, true);
    m_edit_currentValue = DUI_Helper::editBox_create(m_pm, true);
    // Not for typing: the stored offset changes only by way of the correction edit and Apply.
    m_edit_currentValue->SetEnabled(false);
    m_label_offset = DUI_Helper::label_create(m_pm, m_displayData.correctionLabel, true);
    m_edit_offset = DUI_Helper::editBox_create(m_pm, true);
    m_checkBox_option = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.applyUnidirText);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, m_displayData.applyButtonText);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_displayData.printButtonText);
    // The controls get their first values here, so the layout that follows measures them filled.
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizon_bidir_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(2);
    m_grid->SetChildPadding(4);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {{m_label_dotSize, m_combo_dotSize},
                                                                        {m_label_range, m_edit_range},
                                                                        {m_label_currentValue, m_edit_currentValue},
                                                                        {m_label_offset, m_edit_offset}};
    for (const auto& [label, control] : rows)
    {
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        m_grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    // The option has no label of its own and takes both columns.
    m_grid->AddData(GridData(m_checkBox_option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1));
    // The two buttons share a row layout so that the grid handles them as one right-aligned cell;
    // its size is fixed before it goes into the grid.
    auto* buttons = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    buttons->SetChildPadding(8);
    buttons->AddData(m_button_Apply);
    buttons->AddData(m_button_Print);
    DUI_Helper::set_fixed_size(buttons, buttons->PreferredContainerSize());
    m_grid->AddData(GridData(buttons, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, true, m_grid->ColumnCount(), 1));
    // Taken after the last cell is in; the grid and the page get the same size.
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    return true;
}

bool Cali_Horizon_bidir_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_Horizon_bidir::SCommonData data;
    Info_Cali_Horizon_bidir::CommonData_get(data);
    // A dot size without an item leaves the combo without selection.
    ComboUI_Custom::select_int(data.dotSizeMode, m_combo_dotSize);
    // The range goes in through m_shown_range, which makes this text the one that changed()
    // compares with.
    m_shown_range.show_int32(data.patternRange);
    DUI_Helper::bool_2_checkBox(data.applyUnidir, m_checkBox_option);
    EditUI_Custom::float_2_EditUI(data.bidirValue, m_edit_currentValue, 2);
    // Each load puts the correction back to 0, so that it is not applied twice. With 0.05 typed,
    // the apply button hands over 0.05 and the reload writes 0; a click on print after that hands
    // over 0 and leaves the correction at one step.
    EditUI_Custom::float_2_EditUI(0.0f, m_edit_offset, 2);
    return true;
}

bool Cali_Horizon_bidir_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Takes only the three pattern settings from the page. The typed correction is left out on
    // purpose here, as it goes through Apply alone.
    Info_Cali_Horizon_bidir::SCommonData data;
    // A missing box or one without a selection stores 0.
    data.dotSizeMode = m_combo_dotSize && m_combo_dotSize->GetCurSel() >= 0 ? ComboUI_Custom::selected_int(m_combo_dotSize) : 0;
    // An unchanged range text stands for the value it was shown from.
    data.patternRange = m_shown_range.int32_get(0);
    data.applyUnidir = m_checkBox_option && m_checkBox_option->GetCheck();
    // A refused store returns before the range is accepted below, so its text still counts as
    // changed and leaving the edit again makes another attempt.
    if (!Info_Cali_Horizon_bidir::CommonData_set(data))
        return Failure("store dot size " + std::to_string(data.dotSizeMode) + ", range " + std::to_string(data.patternRange));
    // The stored number becomes the new reference. After a change from 3 to 5, leaving the edit
    // once more with 5 stores nothing.
    m_shown_range.accept_int32(data.patternRange);
    return true;
}

bool Cali_Horizon_bidir_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // Stores without a reload: a reload would write 0 over a correction that was typed but not yet
    // applied.
    if (!Update_UI_2_ConfigFile())
        return Failure("store the pattern settings");
    return true;
}

bool Cali_Horizon_bidir_Control::Apply()
{
    KLOG_SCOPE();
    // A text that is no number counts as 0.
    float offset = 0.0f;
    // A number beyond a float is not applied (logged with its text).
    if (!EditUI_Custom::EditUI_2_float(m_edit_offset, 0.0f, offset))
        return Failure("an offset beyond a float");
    // Comes after the conversion, so an offset that cannot be converted never gets as far as the
    // stored value.
    if (!Info_Cali_Horizon_bidir::Apply_CalibrationVlue(offset))
        return Failure("apply the offset " + std::to_string(offset));
    // Shows the new stored offset and clears the correction edit. If only this step fails, the
    // offset has been applied all the same.
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Horizon_bidir_Control::Print()
{
    KLOG_SCOPE();
    // Queues with what is stored and applies nothing itself; a refusal by the queue is reported as
    // a failure.
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Bidirection))
        return Failure("queue pattern 13");
    return true;
}

bool Cali_Horizon_bidir_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // If the correction cannot be applied, no pattern is queued, since it would be printed with
    // the old offset.
    if (!Apply())
        return Failure("apply before print");
    return Print();
}

bool Cali_Horizon_bidir_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    return true;
}

bool Cali_Horizon_bidir_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    // Other actions count as handled. The reload is needed because the shown offset belongs to the
    // current key; it also drops a correction typed for the old one.
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    return Update_ConfigFile_2_UI();
}

void Cali_Horizon_bidir_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Each stored setting arrives by its own kind of notification: the range by the loss of focus,
    // the dot size by an item choice, the option by a select change. The correction edit has no
    // handler here because it waits for a button.
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender && sender == m_combo_dotSize)
                                                On_UIData_Changed();
                                        },
                                    .selectChanged = [this](DuiLib::CControlUI* sender) { Notify_SelectChanged(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) {
                                        if (!sender)
                                            return;
                                        if (sender == m_button_Print)
                                            m_button_Print_clicked();
                                        else if (sender == m_button_Apply)
                                            m_button_Apply_clicked();
                                    }});
}

bool Cali_Horizon_bidir_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Leaving the range with the text the page showed stores nothing.
    if (!sender || sender != m_edit_range || !m_shown_range.changed())
        return true;
    if (!On_UIData_Changed())
        return Failure("range");
    return true;
}

bool Cali_Horizon_bidir_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Unlike the range, the option is not compared with an earlier state: each select change of
    // this box stores.
    if (!sender || sender != m_checkBox_option)
        return true;
    if (!On_UIData_Changed())
        return Failure("option");
    return true;
}

void Cali_Horizon_bidir_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_Horizon& config = GC_Helper::CaliConfig_Horizon();
    // Works on a copy, so that the record's other fields go back with the values they had.
    SConfigParam_Bidir copy = config.ConfigParam_Bidir();
    copy.doubleClick_flag = true;
    // Memory only: the flag reaches the file with the next store of the record.
    if (!config.ConfigParam_Bidir_Set(copy, false))
        Failure("set the double-click flag");
}
