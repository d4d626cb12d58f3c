/*
 * Shows units by head with their stored vertical offset in dots, and stores what the operator
 * types in millimetres. headData_list_init reads the rows once from the actual head layout; the
 * controls, the grid and the values are then built on that list in this order.
 * Update_ConfigFile_2_UI refills the edits and signals the host, while a lost focus runs through
 * Notify_KillFocus to apply_edit_value_2_current_unit. The shown object of each unit tells a typed
 * text from the one the page displayed, so a rounded display is not stored back.
 */
#include "Cali_Align_Vertical_Display_Control.h"

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Serialize_MapId.h"

using CaliPageFrame::Failure;

namespace
{
// 25.4 as a float, widened: the stored offsets were always converted with it.
constexpr double VerticalDisplay_MmPerInch = static_cast<double>(25.4f);

// Read anew for each load and each store, not kept. Callers have to handle a value of 0 or less,
// since both conversions depend on it.
int VerticalDisplay_Resolution()
{
    return GC_Helper::CartUnit().CartHeadBaseInfo().yResolution;
}
} // namespace

Cali_Align_Vertical_Display_Control::Cali_Align_Vertical_Display_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

Cali_Align_Vertical_Display_Control::~Cali_Align_Vertical_Display_Control()
{
    Notifier_Remove();
}

bool Cali_Align_Vertical_Display_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout_main();
    // A first size with empty edits; Update_ConfigFile_2_UI measures again once they hold their
    // values.
    DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    Add(m_grid_main);
    Update_ConfigFile_2_UI();
    // Registered after the values are filled in, so nothing set off by building the page reaches
    // Notify.
    Notifier_Add();
    return true;
}

bool Cali_Align_Vertical_Display_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_itemParam_list())
        return Failure("unit rows");
    return true;
}

// Gathers heads and units without controls. A head is kept when at least one of its units has a
// map id: units 4, 5 and 6 with map ids 0, -1 and 2 give a head with the two entries 4 and 6. A
// failed read ends the whole list, not just the one head.
bool Cali_Align_Vertical_Display_Control::headData_list_init()
{
    KLOG_SCOPE();
    m_headData_list.clear();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    for (int group = 0; group < layout.GroupCount(); ++group)
        for (int head = 0; head < layout.HeadCount(group); ++head)
        {
            SActualHeadUnit first;
            // Unit 0 supplies the head's name, so it is read even when that unit is left out of
            // the row below.
            if (!layout.ItemInfo(group, head, 0, first))
                return Failure("unit 0 of head " + std::to_string(head) + " of group " + std::to_string(group));
            std::vector<int32_t> unitIds;
            if (!layout.GroupIndex_HeadIndex_2_UnitId(group, head, unitIds))
                return Failure("units of head " + std::to_string(head) + " of group " + std::to_string(group));
            SHeadData data;
            data.headName = first.label;
            for (const int32_t unitId : unitIds)
            {
                // Skipped before Init, so a unit without a map id cannot fail the page.
                if (GC_Helper::MapId().UnitId_2_MapId(unitId) < 0)
                    continue;
                SUnitData unit;
                if (!unit.unit.Init(unitId))
                    return Failure("unit " + std::to_string(unitId));
                data.units.push_back(std::move(unit));
            }
            // A head without units would add a name with no edits and, as the first head, would
            // reduce the grid to one column.
            if (!data.units.empty())
                m_headData_list.push_back(std::move(data));
        }
    return true;
}

bool Cali_Align_Vertical_Display_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    if (!headData_list_init())
        return Failure("head list");
    // Taken by reference: the controls are stored in the list itself, which the layout, the reload
    // and the focus handler walk later.
    for (SHeadData& head : m_headData_list)
    {
        head.label_name = CaliHeadAlign_Common::Label_create(m_pm, head.headName);
        // Fills the cell under the head's name, so that the edits start in the same column as the
        // unit names.
        head.label_empty = DUI_Helper::label_create(m_pm, L"", true);
        for (SUnitData& unit : head.units)
            if (!CreateControl_Unit(unit))
                return Failure("controls of unit " + std::to_string(unit.unit.unit_id()));
    }
    return true;
}

bool Cali_Align_Vertical_Display_Control::CreateControl_Unit(SUnitData& unit)
{
    KLOG_SCOPE();
    unit.label_name = CaliHeadAlign_Common::Label_create(m_pm, unit.unit.unit_name());
    SCartUnit cart;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unit.unit.unit_id(), cart))
        return Failure("no carriage unit " + std::to_string(unit.unit.unit_id()));
    EditUI_Custom::SInParam param = EditUI_Custom::inParam_create();
    param.text.clear();
    // Light text on the dark inks.
    const bool dark = cart.colorCode == EColorCode::K || cart.colorCode == EColorCode::Lk || cart.colorCode == EColorCode::Llk;
    param.textColor = dark ? 0xFFFFFFFF : 0xFF000000;
    unit.edit_value = EditUI_Custom::create_instance(m_pm, param);
    const DWORD background = DUI_Helper::ColorCode_2_ColorValue(static_cast<int>(cart.colorCode));
    unit.edit_value->SetBkColor(background);
    // The edit field paints its own background over the control's.
    unit.edit_value->SetNativeEditBkColor(background);
    // Bound to the edit, so the edit must exist first; the value arrives with
    // Update_ConfigFile_2_UI.
    unit.shown = EditShownValue(unit.edit_value, EditShownValue::Form_Plain(2));
    return true;
}

bool Cali_Align_Vertical_Display_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    m_grid_main = new GridLayoutUI(1);
    m_grid_main->SetChildPadding(8);
    m_grid_main->SetInset(RECT{8, 8, 8, 8});
    if (!Initialize_Layout_itemParam_list())
        return Failure("unit grid");
    m_grid_main->AddData(m_grid_item, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

// Gives each head two runs of cells: its name and the unit names, then the blank label and the
// edits. With three units in the first head the grid has four columns, and every head of three
// units fills exactly two rows.
bool Cali_Align_Vertical_Display_Control::Initialize_Layout_itemParam_list()
{
    // Without heads there is no front() to take the column count from. m_grid_item then stays
    // null, which adds no cell to the main grid and is tested for in the reload.
    if (m_headData_list.empty())
        return true;
    // Rows line up only for heads with as many units as the first head; the others fill on.
    m_grid_item = new GridLayoutUI(1 + static_cast<int>(m_headData_list.front().units.size()));
    m_grid_item->Spacing(2, 2);
    for (const SHeadData& head : m_headData_list)
    {
        m_grid_item->AddData(head.label_name, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        for (const SUnitData& unit : head.units)
            m_grid_item->AddData(unit.label_name, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, true);
        m_grid_item->AddData(head.label_empty, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        // Same order as the names above, so each edit stands below the name of its unit.
        for (const SUnitData& unit : head.units)
            m_grid_item->AddData(unit.edit_value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    DUI_Helper::set_fixed_size(m_grid_item, m_grid_item->PreferredContainerSize());
    return true;
}

// Loads the stored offsets into all edits, then sizes from the inside out: the unit grid, the page
// around it, and last the host through the signal.
bool Cali_Align_Vertical_Display_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const int resolution = VerticalDisplay_Resolution();
    const CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    for (SHeadData& head : m_headData_list)
        for (SUnitData& unit : head.units)
        {
            // Without a resolution there are no dots to show.
            const double dots = resolution > 0 ? resolution * (vertical.YOffset_Positive_mm_Get(unit.unit.unit_id()) / 25.4) : 0.0;
            // At 600 dots per inch a stored 0.508 mm gives 600 * (0.508 / 25.4) = 12 dots.
            unit.shown.show_float(static_cast<float>(dots));
        }
    if (m_grid_item)
    {
        // The new texts can change the cells, so the unit grid gets its new size before the main
        // grid is measured around it.
        m_grid_item->Layout();
        DUI_Helper::set_fixed_size(m_grid_item, m_grid_item->PreferredContainerSize());
    }
    if (m_grid_main)
    {
        m_grid_main->Layout();
        DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    }
    // Sent last, because the host measures this page in its handler and needs the final size.
    invoke_RunAction(Action_Reloaded, this, nullptr);
    return true;
}

void Cali_Align_Vertical_Display_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Only the loss of focus is handled; the other handlers stay empty, so their events are
    // ignored.
    CaliPageFrame::Notify_Dispatch(this, msg, {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); }});
}

// Finds the unit by comparing the sender with each edit. A control that is none of them is no
// error and gives true.
bool Cali_Align_Vertical_Display_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    for (SHeadData& head : m_headData_list)
        for (SUnitData& unit : head.units)
        {
            if (unit.edit_value != sender)
                continue;
            // The text the page showed stands for the stored offset: nothing to store.
            if (!unit.shown.changed())
                return true;
            float typed = 0.0f;
            // A number beyond a float is refused: the stored offset is shown again.
            if (!EditUI_Custom::EditUI_2_float(unit.edit_value, 0.0f, typed))
            {
                unit.shown.refuse("beyond a float");
                return Failure("offset of unit " + std::to_string(unit.unit.unit_id()));
            }
            // Stored first, accepted second: when storing fails, accept_float is not reached and
            // the typed number does not become the shown value.
            if (!apply_edit_value_2_current_unit(unit, typed))
                return Failure("offset of unit " + std::to_string(unit.unit.unit_id()));
            unit.shown.accept_float(typed);
            return true;
        }
    return true;
}

// Turns dots into millimetres, the reverse of the conversion in Update_ConfigFile_2_UI: 12 dots at
// 600 per inch are 12 / 600 * 25.4, about 0.508 mm.
bool Cali_Align_Vertical_Display_Control::apply_edit_value_2_current_unit(const SUnitData& unit, float dots)
{
    KLOG_SCOPE();
    const int resolution = VerticalDisplay_Resolution();
    // The reload can show 0 without a resolution, but storing would divide by it, so the entry is
    // refused.
    if (resolution <= 0)
        return Failure("Y resolution " + std::to_string(resolution));
    // Widened first, so that the division and the product are done in double and not in float.
    const double typed = dots;
    const double mm = typed / resolution * VerticalDisplay_MmPerInch;
    if (!GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Set(unit.unit.unit_id(), mm, true))
        return Failure("store the offset of unit " + std::to_string(unit.unit.unit_id()));
    return true;
}
