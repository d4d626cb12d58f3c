/*
 * Runs the per-head form of the calibration page: each row stands for one head, shown through the
 * stored value of one representative unit, and its typed step is relative to that value. Apply
 * works out one new value per head, collects it for all units of the head, stores the collection
 * in one call and reloads the rows, which clears the steps. Initialize has to succeed before the
 * page is used, as it fixes the direction and creates the widgets that Notify compares with the
 * sender. The calibration key is fetched anew for each load and store.
 */
#include "Cali_Horizon_Unidir_Head_Control.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliHorizonUnidir_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"

using CaliPageFrame::Failure;

namespace
{
// Tells the two head directions apart and nothing more: any other sub-type counts as right to
// left, so Initialize turns those away first.
bool headPage_LeftToRight(ECaliHorizonSubType subType)
{
    return subType == ECaliHorizonSubType::Unidir_Head_Left2Right;
}
} // namespace

Cali_Horizon_Unidir_Head_Control::Cali_Horizon_Unidir_Head_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_subType(ECaliHorizonSubType::None)
{
}

Cali_Horizon_Unidir_Head_Control::~Cali_Horizon_Unidir_Head_Control()
{
    Notifier_Remove();
}

// Builds the widgets, then the layout that takes them in, and registers with the notifier last, so
// a failed start receives no messages through that registration.
bool Cali_Horizon_Unidir_Head_Control::Initialize(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    // Cleared before the first check that can fail. m_grid_head also stays null after a successful
    // start if there are no heads.
    m_grid_head = nullptr;
    m_button_CopyToOtherDirection = nullptr;
    m_button_ApplyToOtherSpeed = nullptr;
    m_grid_button = nullptr;
    m_subType = subType;
    if (subType != ECaliHorizonSubType::Unidir_Head_Left2Right && subType != ECaliHorizonSubType::Unidir_Head_Right2Left)
        return Failure("sub-type " + std::to_string(static_cast<int>(subType)) + " is not a head direction");
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout();
    Notifier_Add();
    return true;
}

// The display data supplies both the texts and the list of heads, so it is read first. The first
// load is last because it writes into the rows made here.
bool Cali_Horizon_Unidir_Head_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_Unidir_Head::DisplayData_get(m_subType, m_displayData))
        return Failure("display texts");
    for (const auto& item : m_displayData.items)
    {
        SItemParam row;
        row.groupIndex = item.headUnit.groupIndex;
        row.headIndex = item.headUnit.headIndex;
        row.unitIndex = item.headUnit.unitIndex;
        // The representative unit: its value is the one shown, the one a step is added to, and its
        // id is the one handed over for printing.
        row.unitId = item.headUnit.unitId;
        row.headName = item.headUnit.label;
        // Kept beside the box because each load rebuilds the box text from it. Building on the
        // box's own text would append one value after another, as in "A,[ 3 ],[ 5 ]".
        row.label = item.name;
        row.checkBox = CheckBoxUI_Custom::create_instance(m_pm, item.name);
        row.checkBox->SetCheck(true, true);
        row.edit = DUI_Helper::editBox_create(m_pm, true);
        m_itemParam_list.push_back(row);
    }
    if (!Initialize_Control_button())
        return Failure("buttons");
    if (!Update_ConfigFile_2_UI())
        return Failure("first load");
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::Initialize_Control_button()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_checkBox_selectAll = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.selectAllText);
    m_checkBox_selectAll->SetCheck(true, true);
    m_button_Reset = ButtonUI_Custom::create_instance(m_pm, m_displayData.resetButtonText);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, m_displayData.applyButtonText);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_displayData.printButtonText);
    m_button_CopyToOtherDirection = ButtonUI_Custom::create_instance(
        m_pm, texts.StringConnect({82, 448, 375}) + L"(" + CaliHorizonUnidir_Common::DirectionText(headPage_LeftToRight(m_subType)) + L")");
    m_button_ApplyToOtherSpeed = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({20, 448, 303, 411}));
    return true;
}

// The head grid and the button bar are finished before the outer grid is measured, since the page
// takes its fixed size from that measurement. Three heads give 2 * 3 = 6 columns on one line; six
// heads give 8 columns on two lines.
bool Cali_Horizon_Unidir_Head_Control::Initialize_Layout()
{
    auto* outer = new GridLayoutUI(1);
    outer->SetChildPadding(8);
    outer->SetInset(RECT{8, 8, 8, 8});
    if (!m_itemParam_list.empty())
    {
        // Up to four heads side by side, each as check box then step.
        m_grid_head = new GridLayoutUI(2 * std::min<int>(static_cast<int>(m_itemParam_list.size()), 4));
        m_grid_head->SetChildPadding(8);
        for (const SItemParam& row : m_itemParam_list)
        {
            m_grid_head->AddData(row.checkBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
            m_grid_head->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        }
        DUI_Helper::set_fixed_size(m_grid_head, m_grid_head->PreferredContainerSize());
        outer->AddData(m_grid_head, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    m_grid_button = CaliHorizonUnidir_Common::ActionBar_create(
        {m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed}, {m_button_Apply, m_button_Print});
    outer->AddData(m_grid_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    const SIZE size = outer->PreferredContainerSize();
    DUI_Helper::set_fixed_size(outer, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(outer);
    return true;
}

// Shows the representative's value only, so units of the same head that hold something else are
// not visible here. Typed steps are replaced by 0, which keeps a later Apply from adding them
// again.
bool Cali_Horizon_Unidir_Head_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    const bool leftToRight = headPage_LeftToRight(m_subType);
    for (SItemParam& row : m_itemParam_list)
    {
        // A representative with nothing stored under the key shows 0; Apply creates its entries.
        const SUnidir_CaliInfo value = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unitId);
        CheckBoxUI_Custom::SInParam param = row.checkBox->inputParam();
        param.text = row.label + L",[ " + std::to_wstring(leftToRight ? value.value_Left2Right : value.value_Right2Left) + L" ]";
        row.checkBox->inputParam(param);
        EditUI_Custom::int32_2_EditUI(0, row.edit);
    }
    return true;
}

// Hands the work to the method of the page's direction; both lead to
// Update_UI_2_ConfigFile_Direction and differ only in the flag.
bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    const bool done = headPage_LeftToRight(m_subType) ? Update_UI_2_ConfigFile_Left2Right() : Update_UI_2_ConfigFile_Right2Left();
    if (!done)
        return Failure("store the steps");
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Left2Right()
{
    return Update_UI_2_ConfigFile_Direction(true);
}

bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Right2Left()
{
    return Update_UI_2_ConfigFile_Direction(false);
}

// Works in two passes: every row is read and checked while the new pairs gather in a map, and only
// then is the map stored. A bad number, a sum out of range or an unknown head in a late row
// therefore returns before any earlier head has been changed.
bool Cali_Horizon_Unidir_Head_Control::Update_UI_2_ConfigFile_Direction(bool leftToRight)
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    // Every unit's new pair first, from the values as they stand: a failing head changes nothing,
    // and a repeated Apply adds each step once.
    std::map<int, SUnidir_CaliInfo> changes;
    for (const SItemParam& row : m_itemParam_list)
    {
        int32_t step = 0;
        // A number beyond a 32-bit integer changes nothing (logged with its text).
        if (!EditUI_Custom::EditUI_2_int32(row.edit, 0, step))
            return Failure("a step beyond a 32-bit integer");
        // A head with step 0 is left out, so units that differ from their representative keep
        // their own values. Any other step brings the whole head to one value.
        if (step == 0)
            continue;
        const SUnidir_CaliInfo base = results.Unidir_CaliInfo_Value(key, row.unitId);
        // Added in 64 bits so that the range test sees the true sum: 2147483647 plus 1 is refused
        // instead of overflowing.
        const int64_t sum = int64_t{leftToRight ? base.value_Left2Right : base.value_Right2Left} + step;
        if (sum < INT32_MIN || sum > INT32_MAX)
            return Failure("head " + std::to_string(row.groupIndex) + "/" + std::to_string(row.headIndex) + " with step " +
                           std::to_string(step) + " leaves the 32-bit range");
        std::vector<int32_t> ids;
        if (!GC_Helper::ActualHeadLayout().GroupIndex_HeadIndex_2_UnitId(row.groupIndex, row.headIndex, ids))
            return Failure("no units of head " + std::to_string(row.groupIndex) + "/" + std::to_string(row.headIndex));
        // All units of the head get the same sum, not their own value plus the step. With 10 on
        // the representative and a step of 3, every unit ends at 13, even one that held 9.
        for (const int32_t id : ids)
        {
            // The unit's own pair is read so that only the half of this direction is replaced and
            // its value for the other direction is carried over.
            SUnidir_CaliInfo value = results.Unidir_CaliInfo_Value(key, id);
            (leftToRight ? value.value_Left2Right : value.value_Right2Left) = static_cast<int32_t>(sum);
            // Keyed by unit id, so each unit is stored once; should an id come up again, the later
            // row's pair replaces the earlier one.
            changes[id] = value;
        }
    }
    // Written even when every step was 0.
    if (!CaliHorizonUnidir_Common::Values_Store(key, changes))
        return Failure("store the steps");
    return true;
}

// The reload runs only after a successful store. After a failure the edits keep their steps and
// can be corrected.
bool Cali_Horizon_Unidir_Head_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::PrepareParam()
{
    return Notify_SelectedUnitIdList();
}

// Passes on one id per checked head, that of its representative, and not the ids of all its units.
bool Cali_Horizon_Unidir_Head_Control::Notify_SelectedUnitIdList()
{
    KLOG_SCOPE();
    std::vector<int32_t> ids;
    for (const SItemParam& row : m_itemParam_list)
        if (row.checkBox->GetCheck())
            ids.push_back(row.unitId);
    return CaliHorizonUnidir_Common::SelectedUnits_Store(ids, CC_LocalString().StringConnect({289, 301}));
}

// The pattern is queued only if the selection was stored; the && skips the queueing otherwise.
bool Cali_Horizon_Unidir_Head_Control::Print()
{
    KLOG_SCOPE();
    return PrepareParam() && CaliHorizonUnidir_Common::Pattern_Queue();
}

// Applies first so that the pattern is not queued ahead of the typed steps. The steps stay stored
// even if the selection is refused afterwards.
bool Cali_Horizon_Unidir_Head_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    return Print();
}

bool Cali_Horizon_Unidir_Head_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    return true;
}

bool Cali_Horizon_Unidir_Head_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    // Declining ends here with false and no failure entry; the stored values and typed steps are
    // untouched.
    if (!CaliPageFrame::Confirm(m_pm, CC_LocalString().StringResource(370) + L"?"))
        return false;
    if (!Info_Cali_Horizon_Unidir_Head::Reset_CaliValue(m_subType))
        return Failure("reset");
    // Reloads so that the rows show the values after the reset; this also clears the typed steps.
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizon_Unidir_Head_Control::m_button_CopyToOtherDirection_clicked()
{
    KLOG_SCOPE();
    // The shared helper gets the key getter of this page's own settings class, plus the sub-type
    // and direction now shown.
    return CaliHorizonUnidir_Common::CopyToOtherDirection_Ask(m_pm, &Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get,
                                                              static_cast<int>(m_subType), headPage_LeftToRight(m_subType));
}

bool Cali_Horizon_Unidir_Head_Control::m_button_ApplyToOtherSpeed_clicked()
{
    KLOG_SCOPE();
    return CaliHorizonUnidir_Common::CopyToOtherSpeeds_Ask(m_pm, &Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get,
                                                           static_cast<int>(m_subType));
}

// Other actions count as handled. A changed key reloads the rows and drops typed steps, which
// belonged to the values of the previous key.
bool Cali_Horizon_Unidir_Head_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    KLOG_SCOPE();
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    if (!Update_ConfigFile_2_UI())
        return Failure("reload for the new key");
    return true;
}

// Both handlers return nothing, so the outcome of a button method ends here.
void Cali_Horizon_Unidir_Head_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.selectChanged =
                                        [this](DuiLib::CControlUI* sender) {
                                            // The rows' own boxes need no reaction, because their
                                            // state is read when the print selection is made.
                                            if (sender != m_checkBox_selectAll)
                                                return;
                                            // Every row follows the box, with no exception for a
                                            // base unit, as all rows here can be edited.
                                            for (SItemParam& row : m_itemParam_list)
                                                row.checkBox->SetCheck(m_checkBox_selectAll->GetCheck(), true);
                                        },
                                    .click = [this](DuiLib::CControlUI* sender) {
                                        // A null sender must not reach the comparisons, where it
                                        // would equal a button pointer that is null.
                                        if (!sender)
                                            return;
                                        if (sender == m_button_Print)
                                            m_button_Print_clicked();
                                        else if (sender == m_button_Apply)
                                            m_button_Apply_clicked();
                                        else if (sender == m_button_Reset)
                                            m_button_Reset_clicked();
                                        else if (sender == m_button_CopyToOtherDirection)
                                            m_button_CopyToOtherDirection_clicked();
                                        else if (sender == m_button_ApplyToOtherSpeed)
                                            m_button_ApplyToOtherSpeed_clicked();
                                    }});
}
