/*
 * Runs a calibration page whose typed steps are relative: each load writes the stored value into
 * the row's check box text and 0 into its edit, and an Apply adds the steps to the settings
 * object, saves it and loads again. Initialize must succeed first, because it fixes the direction,
 * reads the base unit and creates the widgets that the handlers use. Notify routes check changes
 * and clicks by comparing the sender with the widget pointers. The calibration key is fetched anew
 * for every load and store, so the page holds no copy of it.
 */
#include "Cali_Horizon_Unidir_Control.h"

#include <algorithm>
#include <cstdint>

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
// Every other value, None included, counts as right to left, so the answer means something only
// once Initialize has accepted the sub-type.
bool unidirPage_LeftToRight(ECaliHorizonSubType subType)
{
    return subType == ECaliHorizonSubType::Unidir_Unit_Left2Right;
}

// Pins the grid to the size it prefers after the new layout. Call it on an inner grid before the
// grid around it, since the outer size is worked out from the inner one.
void unidirPage_Relayout(GridLayoutUI* grid)
{
    if (!grid)
        return;
    grid->Layout();
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
}
} // namespace

Cali_Horizon_Unidir_Control::Cali_Horizon_Unidir_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_subType(ECaliHorizonSubType::None)
{
}

Cali_Horizon_Unidir_Control::~Cali_Horizon_Unidir_Control()
{
    Notifier_Remove();
}

// Registers with the notifier as the last step, so a start that fails earlier leaves the page
// unregistered and without a layout.
bool Cali_Horizon_Unidir_Control::Initialize(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    m_subType = subType;
    if (subType != ECaliHorizonSubType::Unidir_Unit_Left2Right && subType != ECaliHorizonSubType::Unidir_Unit_Right2Left)
        return Failure("sub-type " + std::to_string(static_cast<int>(subType)) + " is not a unit direction");
    // Needed before the rows are built: each row compares its unit with this id to decide whether
    // it may be edited.
    if (!Info_Cali_Horizon_Unidir::BaseDrawUnitId(m_baseDrawUnitId))
        return Failure("base draw unit");
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout_main();
    // The page takes the size of its main grid here and again whenever the apply-to-head box
    // changes that grid.
    DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    Add(m_grid_main);
    Notifier_Add();
    return true;
}

// The texts come first because the rows and buttons are created from them, and the first load
// comes last because it writes into the finished rows.
bool Cali_Horizon_Unidir_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_Unidir::DisplayData_get(m_subType, m_displayData))
        return Failure("display texts");
    if (!Initialize_Control_itemParam_list())
        return Failure("rows");
    if (!Initialize_Control_button())
        return Failure("buttons");
    m_checkBox_applyToHead = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.wholeHeadText);
    // Starts unchecked to match the row buttons, which are created hidden.
    m_checkBox_applyToHead->SetCheck(false, true);
    if (!Update_ConfigFile_2_UI())
        return Failure("first load");
    return true;
}

// Creates one row per unit, in the order of the list. The base draw unit gets a row too, so its
// value can be seen and its head aligned on it, but its box is unchecked and its box and edit are
// disabled.
bool Cali_Horizon_Unidir_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    std::vector<CaliHorizonData_Unit> units;
    if (!Info_Cali_Horizon_Unidir::CaliHorizonData_Unit_list(units))
        return Failure("calibration units");
    for (const CaliHorizonData_Unit& unit : units)
    {
        const bool isBase = unit.unit_id() == m_baseDrawUnitId;
        SItemParam row;
        row.unit = unit;
        // The placeholder gives way to the name and value on the first load.
        row.checkBox = CheckBoxUI_Custom::create_instance(m_pm, L"W22-2 99+");
        row.checkBox->SetCheck(!isBase, true);
        row.checkBox->SetEnabled(!isBase);
        row.edit = DUI_Helper::editBox_create(m_pm, true);
        row.edit->SetEnabled(!isBase);
        row.button_ApplyValue2WholeHead = ButtonUI_Custom::create_instance(m_pm, L".");
        // Shown only while the apply-to-head box is checked; Notify_SelectChanged switches all
        // rows together.
        row.button_ApplyValue2WholeHead->SetVisible(false);
        row.button_ApplyValue2WholeHead->SetToolTip(m_displayData.wholeHeadTip.c_str());
        m_itemParam_list.push_back(row);
    }
    return true;
}

bool Cali_Horizon_Unidir_Control::Initialize_Control_button()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_checkBox_selectAll = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.selectAllText);
    m_checkBox_selectAll->SetCheck(true, true);
    m_button_Reset = ButtonUI_Custom::create_instance(m_pm, m_displayData.resetButtonText);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, m_displayData.applyButtonText);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_displayData.printButtonText);
    m_button_CopyToOtherDirection =
        ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({82, 448, 375}) + L"(" + CaliHorizonUnidir_Common::DirectionText(unidirPage_LeftToRight(m_subType)) + L")");
    m_button_ApplyToOtherSpeed = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({20, 448, 303, 411}));
    return true;
}

// A unit takes two columns (box, edit), or three while the row buttons are shown, with at most
// four units on a line. Six units give 2 * 4 = 8 columns, or 12 with the buttons; two units give 4
// or 6. Without rows the product is 0 and the result is raised to 1.
int Cali_Horizon_Unidir_Control::unitGrid_ColumnCount() const
{
    const int perLine = std::min<int>(static_cast<int>(m_itemParam_list.size()), 4);
    const bool buttons = m_checkBox_applyToHead && m_checkBox_applyToHead->GetCheck();
    return std::max(1, (buttons ? 3 : 2) * perLine);
}

// Builds from the inside out: each inner grid is filled and sized before the main grid asks for
// its own preferred size. Without units no unit grid is made and m_grid_unit stays null, which
// Notify_SelectChanged checks.
bool Cali_Horizon_Unidir_Control::Initialize_Layout_main()
{
    m_grid_main = new GridLayoutUI(1);
    m_grid_main->SetChildPadding(8);
    m_grid_main->SetInset(RECT{8, 8, 8, 8});
    if (!m_itemParam_list.empty())
    {
        m_grid_unit = new GridLayoutUI(unitGrid_ColumnCount());
        m_grid_unit->SetChildPadding(8);
        for (const SItemParam& row : m_itemParam_list)
        {
            m_grid_unit->AddData(row.checkBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
            m_grid_unit->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
            // The button is added even while hidden, so showing it later takes only a new column
            // count and a new layout.
            m_grid_unit->AddData(row.button_ApplyValue2WholeHead, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        }
        DUI_Helper::set_fixed_size(m_grid_unit, m_grid_unit->PreferredContainerSize());
        m_grid_main->AddData(m_grid_unit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    m_grid_button = CaliHorizonUnidir_Common::ActionBar_create(
        {m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed}, {m_button_Apply, m_button_Print});
    m_grid_main->AddData(m_grid_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid_main->AddData(m_checkBox_applyToHead, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(m_grid_main, m_grid_main->PreferredContainerSize());
    return true;
}

// Picks this page's half of the stored pair; the other half belongs to the opposite direction.
int32_t Cali_Horizon_Unidir_Control::direction_value(int unitId, const SCaliInfo_Horizon_Key& key) const
{
    const SUnidir_CaliInfo value = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, unitId);
    return unidirPage_LeftToRight(m_subType) ? value.value_Left2Right : value.value_Right2Left;
}

// Rebuilds every row from the settings object and discards whatever was typed. Setting the edits
// to 0 after a store is what keeps a second Apply from adding the same steps again.
bool Cali_Horizon_Unidir_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    for (SItemParam& row : m_itemParam_list)
    {
        // A unit with nothing stored under the key shows 0; its first Apply creates its entry.
        auto* box = static_cast<CheckBoxUI_Custom*>(row.checkBox);
        CheckBoxUI_Custom::SInParam param = box->inputParam();
        // The text is built from the unit's name each time, not from the text shown before. A unit
        // named A with a stored value of 12 reads "A,[ 12 ]".
        param.text = row.unit.unit_name() + L",[ " + std::to_wstring(direction_value(row.unit.unit_id(), key)) + L" ]";
        box->inputParam(param);
        EditUI_Custom::int32_2_EditUI(0, row.edit);
    }
    return true;
}

bool Cali_Horizon_Unidir_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    // All rows or none: a failing row or write puts back what the object held, so that no later
    // Apply adds a step twice and no other page's save writes a half store.
    const std::vector<SCaliInfo_Horizon_Entry> before = results.Entry_list();
    // The step goes into the half of the page's direction and 0 into the other, so the opposite
    // direction keeps its value: a step of 5 is passed as (5, 0) on a left to right page and as
    // (0, 5) on the other.
    const bool leftToRight = unidirPage_LeftToRight(m_subType);
    for (const SItemParam& row : m_itemParam_list)
    {
        int32_t step = 0;
        // A number beyond a 32-bit integer: the rows before it are put back too.
        const bool read = EditUI_Custom::EditUI_2_int32(row.edit, 0, step);
        if (!read || !results.Unidir_CaliInfo_Increase(key, row.unit.unit_id(), leftToRight ? step : 0, leftToRight ? 0 : step, false))
        {
            results.Entry_list_Set(before, false);
            return Failure("unit " + std::to_string(row.unit.unit_id()) + " with step " + std::to_string(step));
        }
    }
    if (!results.Serialize())
    {
        results.Entry_list_Set(before, false);
        return Failure("write the results");
    }
    return true;
}

// Stores, then reloads. If the store fails, the reload is skipped and the typed steps stay in the
// edits for another try.
bool Cali_Horizon_Unidir_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

// Collects the checked units in row order. The base draw unit is not among them as long as its
// disabled box stays unchecked.
bool Cali_Horizon_Unidir_Control::PrepareParam()
{
    KLOG_SCOPE();
    std::vector<int32_t> ids;
    for (const SItemParam& row : m_itemParam_list)
        if (row.checkBox->GetCheck())
            ids.push_back(row.unit.unit_id());
    return CaliHorizonUnidir_Common::SelectedUnits_Store(ids, L"Please select one item at least before print.");
}

bool Cali_Horizon_Unidir_Control::Print()
{
    KLOG_SCOPE();
    return PrepareParam() && CaliHorizonUnidir_Common::Pattern_Queue();
}

// The steps are applied first so that the pattern is queued only after the values are stored; a
// failed Apply queues nothing. If the unit selection is then refused, the applied steps remain
// stored.
bool Cali_Horizon_Unidir_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    return Print();
}

bool Cali_Horizon_Unidir_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    return true;
}

bool Cali_Horizon_Unidir_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    // A declined question returns false without a failure entry and leaves the values and the
    // typed steps alone.
    if (!CaliPageFrame::Confirm(m_pm, CC_LocalString().StringResource(370) + L"?"))
        return false;
    if (!Info_Cali_Horizon_Unidir::Reset_CaliValue(m_subType))
        return Failure("reset");
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizon_Unidir_Control::m_button_CopyToOtherDirection_clicked()
{
    KLOG_SCOPE();
    // The key getter is handed over as a function, together with the direction the page shows.
    return CaliHorizonUnidir_Common::CopyToOtherDirection_Ask(m_pm, &Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get,
                                                              static_cast<int>(m_subType), unidirPage_LeftToRight(m_subType));
}

bool Cali_Horizon_Unidir_Control::m_button_ApplyToOtherSpeed_clicked()
{
    KLOG_SCOPE();
    return CaliHorizonUnidir_Common::CopyToOtherSpeeds_Ask(m_pm, &Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get,
                                                           static_cast<int>(m_subType));
}

// Typed steps are dropped on a change of key, since they were meant for the values of the previous
// one.
bool Cali_Horizon_Unidir_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    KLOG_SCOPE();
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    if (!Update_ConfigFile_2_UI())
        return Failure("reload for the new key");
    return true;
}

// The handlers' results are not passed on; a failure shows only through what the handlers
// themselves log or display.
void Cali_Horizon_Unidir_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.selectChanged = [this](DuiLib::CControlUI* sender) { Notify_SelectChanged(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) { Notify_Click(sender); }});
}

bool Cali_Horizon_Unidir_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    if (sender == m_checkBox_selectAll)
    {
        const bool state = m_checkBox_selectAll->GetCheck();
        // Disabled boxes are passed over, which keeps the base draw unit unchecked when the others
        // are selected.
        for (SItemParam& row : m_itemParam_list)
            if (row.checkBox->IsEnabled())
                row.checkBox->SetCheck(state, true);
        return true;
    }
    if (sender != m_checkBox_applyToHead)
        return true;
    const bool shown = m_checkBox_applyToHead->GetCheck();
    for (SItemParam& row : m_itemParam_list)
        row.button_ApplyValue2WholeHead->SetVisible(shown);
    if (m_grid_unit)
    {
        // The column count reads the state of the apply-to-head box, so it has to be set before
        // the new layout. The sizes then follow outwards: unit grid, main grid, page.
        m_grid_unit->ColumnCount(unitGrid_ColumnCount());
        unidirPage_Relayout(m_grid_unit);
    }
    unidirPage_Relayout(m_grid_main);
    if (m_grid_main)
        DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    // Fired after the page has its new size, so a listener that reads the size gets the current
    // one.
    return invoke_RunAction(Action_SizeChanged, this, nullptr);
}

bool Cali_Horizon_Unidir_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    // Without this test a null sender would match any button pointer that is still null.
    if (!sender)
        return true;
    if (sender == m_button_Print)
        return m_button_Print_clicked();
    if (sender == m_button_Apply)
        return m_button_Apply_clicked();
    if (sender == m_button_Reset)
        return m_button_Reset_clicked();
    if (sender == m_button_CopyToOtherDirection)
        return m_button_CopyToOtherDirection_clicked();
    if (sender == m_button_ApplyToOtherSpeed)
        return m_button_ApplyToOtherSpeed_clicked();
    for (SItemParam& row : m_itemParam_list)
        if (sender == row.button_ApplyValue2WholeHead)
            return button_ApplyValue2WholeHead_clicked(row);
    return true;
}

// Units on other heads are allowed, and on the base head only the base draw unit itself. Aligning
// that head on another unit would give the base draw unit a step and so move the reference. With
// the base on group 0, head 1, a unit of group 0, head 2 passes, while a neighbour on head 1 does
// not.
bool Cali_Horizon_Unidir_Control::Can_ApplyValue2WholeHead(const CaliHorizonData_Unit& unit)
{
    KLOG_SCOPE();
    SActualHeadUnit base;
    if (!GC_Helper::ActualHeadLayout().ItemInfo_by_UnitId(m_baseDrawUnitId, base))
        return Failure("no head layout entry of the base draw unit " + std::to_string(m_baseDrawUnitId));
    const SActualHeadUnit& place = unit.actualHeadUnit();
    const bool onBaseHead = place.groupIndex == base.groupIndex && place.headIndex == base.headIndex;
    return !onBaseHead || unit.unit_id() == m_baseDrawUnitId;
}

// Only fills in the edits; nothing is stored until Apply. Each unit of the clicked unit's head
// gets the step that brings it to the clicked unit's stored value plus its typed step.
bool Cali_Horizon_Unidir_Control::button_ApplyValue2WholeHead_clicked(SItemParam& clicked)
{
    KLOG_SCOPE();
    if (!Can_ApplyValue2WholeHead(clicked.unit))
    {
        clicked.button_ApplyValue2WholeHead->SetEnabled(false);
        return false;
    }
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    int32_t step = 0;
    if (!EditUI_Custom::EditUI_2_int32(clicked.edit, 0, step))
        return Failure("a step beyond a 32-bit integer");
    // Summed in 64 bits, because a stored value near the 32-bit limit plus a step may not fit in
    // 32.
    const int64_t target = int64_t{direction_value(clicked.unit.unit_id(), key)} + step;
    const SActualHeadUnit& head = clicked.unit.actualHeadUnit();
    for (SItemParam& row : m_itemParam_list)
    {
        const SActualHeadUnit& place = row.unit.actualHeadUnit();
        if (place.groupIndex != head.groupIndex || place.headIndex != head.headIndex)
            continue;
        // With 12 stored and 3 typed in the clicked row the target is 15: a unit of the same head
        // holding 20 gets -5, and the clicked row gets its own 3 back.
        const int64_t step = target - direction_value(row.unit.unit_id(), key);
        if (step < INT32_MIN || step > INT32_MAX)
            return Failure("the step of unit " + std::to_string(row.unit.unit_id()) + " leaves the 32-bit range");
        EditUI_Custom::int32_2_EditUI(static_cast<int32_t>(step), row.edit);
    }
    return true;
}
