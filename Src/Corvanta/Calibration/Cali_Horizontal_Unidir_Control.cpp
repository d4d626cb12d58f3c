/*
 * Edits one stored correction per unit for a single carriage direction, head by head, and prints
 * the pattern for the checked units. Initialize builds m_headData_list from the head layout, and
 * the layout, the load, the store and the selection all walk that list in the same order.
 * m_subType decides through LeftToRight which of a unit's two stored values is shown and written.
 * Apply stores the boxes and reloads them; the print button applies, then saves the sub-type and
 * the checked ids before it queues. The calibration key is fetched anew for each load, store and
 * reset, so the values follow the current settings.
 */
#include "Cali_Horizontal_Unidir_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CaliHorizonUnidir_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_Horizon_Unidir.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "Serialize_MapId.h"

using CaliPageFrame::Failure;

namespace
{
// The channels K, Lk and Llk are dark: their values are written in white.
DWORD unitPage_TextColor(int colorCode)
{
    // Both are opaque ARGB colours, white and black: code 13 gives white, code 2 black.
    return colorCode == 1 || colorCode == 13 || colorCode == 25 ? 0xFFFFFFFF : 0xFF000000;
}
} // namespace

Cali_Horizontal_Unidir_Control::Cali_Horizontal_Unidir_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_subType(ECaliHorizonSubType::None)
{
}

Cali_Horizontal_Unidir_Control::~Cali_Horizontal_Unidir_Control()
{
    // Comes before the controls are given up, so that no call through the notifier meets a page
    // half taken apart.
    Notifier_Remove();
    // A set-up that stopped before the layout leaves its controls without a parent.
    for (SHeadData& head : m_headData_list)
    {
        for (SUnitData& unit : head.units)
            CaliHorizonUnidir_Common::Orphans_Delete({unit.checkBox, unit.edit});
        CaliHorizonUnidir_Common::Orphans_Delete({head.checkBox, head.label});
    }
    CaliHorizonUnidir_Common::Orphans_Delete({m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed,
                                              m_button_OnePassLine, m_button_Apply, m_button_Print, m_grid_unit, m_grid_button, m_grid_main});
}

bool Cali_Horizontal_Unidir_Control::LeftToRight() const
{
    // Any other sub-type, None included, answers false like right to left; Initialize fails for
    // those.
    return m_subType == ECaliHorizonSubType::Unidir_Unit_Left2Right;
}

bool Cali_Horizontal_Unidir_Control::Initialize(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    // Has to be set before the controls are made, since the caption of the copy button asks
    // LeftToRight.
    m_subType = subType;
    if (subType != ECaliHorizonSubType::Unidir_Unit_Left2Right && subType != ECaliHorizonSubType::Unidir_Unit_Right2Left)
        return Failure("sub-type " + std::to_string(static_cast<int>(subType)) + " is not a unit direction");
    // Needed before the unit controls: CreateControl_Unit compares each unit with this id to lock
    // the base unit.
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(m_baseDrawUnitId))
        return Failure("no base draw unit");
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout_main();
    DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    Add(m_grid_main);
    // Comes after the layout because the load lays both grids out again and fits the page to the
    // filled boxes.
    if (!Update_ConfigFile_2_UI())
        return Failure("first load");
    // The last step, so a page whose set-up failed is not registered.
    Notifier_Add();
    return true;
}

bool Cali_Horizontal_Unidir_Control::headData_list_init()
{
    KLOG_SCOPE();
    m_headData_list.clear();
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    for (int g = 0; g < layout.GroupCount(); ++g)
    {
        for (int h = 0; h < layout.HeadCount(g); ++h)
        {
            const std::string place = "head " + std::to_string(g) + "/" + std::to_string(h);
            // The head takes its name from its first unit's label, even if that unit is left out
            // of the list below.
            SActualHeadUnit first;
            if (!layout.ItemInfo(g, h, 0, first))
                return Failure("no first unit of " + place);
            std::vector<int32_t> ids;
            if (!layout.GroupIndex_HeadIndex_2_UnitId(g, h, ids))
                return Failure("no units of " + place);
            SHeadData head;
            head.headName = first.label;
            // Keeps the order of the ids. If units 4, 5 and 6 have map ids 0, -1 and 1, the head
            // gets units 4 and 6.
            for (const int32_t id : ids)
            {
                // A unit without a place in the data map prints nothing to calibrate.
                if (GC_Helper::MapId().UnitId_2_MapId(id) < 0)
                    continue;
                SUnitData unit;
                if (!unit.unit.Init(id))
                    return Failure("unit " + std::to_string(id));
                head.units.push_back(unit);
            }
            // A head without a remaining unit gets no row, so each entry in the list has at least
            // one unit.
            if (!head.units.empty())
                m_headData_list.push_back(head);
        }
    }
    return true;
}

bool Cali_Horizontal_Unidir_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_itemParam_list())
        return Failure("unit controls");
    if (!Initialize_Control_button())
        return Failure("buttons");
    return true;
}

bool Cali_Horizontal_Unidir_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    if (!headData_list_init())
        return Failure("unit list");
    for (SHeadData& head : m_headData_list)
    {
        // Stands for all units of its head: Notify_SelectChanged passes its state on to them.
        head.checkBox = CheckBoxUI_Custom::create_instance(m_pm, head.headName);
        // An empty filler for the first cell of the value row, which keeps the edits under their
        // check boxes.
        head.label = DUI_Helper::label_create(m_pm, L"", true);
        for (SUnitData& unit : head.units)
            if (!CreateControl_Unit(unit))
                return Failure("controls of unit " + std::to_string(unit.unit.unit_id()));
    }
    return true;
}

bool Cali_Horizontal_Unidir_Control::CreateControl_Unit(SUnitData& unit)
{
    KLOG_SCOPE();
    // The base unit is the one the others are measured against: its box starts unchecked and
    // locked and its edit cannot be typed in. All other units start checked.
    const bool isBase = unit.unit.unit_id() == m_baseDrawUnitId;
    unit.checkBox = CheckBoxUI_Custom::create_instance(m_pm, unit.unit.unit_name());
    unit.checkBox->SetCheck(!isBase, false);
    unit.checkBox->SetEnabled(!isBase);
    SCartUnit cart;
    // The carriage entry supplies the colour code for the edit. A unit without one stops the whole
    // set-up, and the destructor then gives up the check box made above.
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unit.unit.unit_id(), cart))
        return Failure("unit " + std::to_string(unit.unit.unit_id()) + " is not on the carriage");
    const int code = static_cast<int>(cart.colorCode);
    EditUI_Custom::SInParam param = EditUI_Custom::inParam_create();
    // Left empty until the first load writes the stored value.
    param.text.clear();
    param.textColor = unitPage_TextColor(code);
    unit.edit = EditUI_Custom::create_instance(m_pm, param);
    unit.edit->SetEnabled(!isBase);
    // The ground of the box and of its line edit, which draws the text.
    const DWORD ground = DUI_Helper::ColorCode_2_ColorValue(code);
    unit.edit->SetBkColor(ground);
    unit.edit->SetNativeEditBkColor(ground);
    return true;
}

bool Cali_Horizontal_Unidir_Control::Initialize_Control_button()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_checkBox_selectAll = CheckBoxUI_Custom::create_instance(m_pm, texts.StringResource(16));
    // Starts checked to match the unit boxes, which are created checked except for the base unit.
    // The false keeps DuiLib from raising a select change.
    m_checkBox_selectAll->SetCheck(true, false);
    m_button_Reset = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(370));
    m_button_CopyToOtherDirection = ButtonUI_Custom::create_instance(
        m_pm, texts.StringConnect({82, 448, 375}) + L"(" + CaliHorizonUnidir_Common::DirectionText(LeftToRight()) + L")");
    m_button_ApplyToOtherSpeed = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({20, 448, 303, 411}));
    // Where this answers false, the pointer stays null; the layout and Notify_Click test for that.
    if (GC_Helper::Is_Emulate_CertainPC())
        m_button_OnePassLine = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({488, 241}));
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(20));
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(339));
    return true;
}

bool Cali_Horizontal_Unidir_Control::Initialize_Layout_main()
{
    m_grid_main = new GridLayoutUI(1);
    m_grid_main->SetChildPadding(8);
    m_grid_main->SetInset(RECT{8, 8, 8, 8});
    // Reading front() of an empty list is undefined, so without heads there is no unit grid and
    // m_grid_unit stays null.
    if (!m_headData_list.empty())
    {
        // One column more than the first head has units: heads with other unit counts do not line up.
        m_grid_unit = new GridLayoutUI(static_cast<int>(m_headData_list.front().units.size()) + 1);
        m_grid_unit->Spacing(2, 2);
        // A head fills two rows: its own box with the unit boxes, then the filler label with the
        // edits. With four units the grid has 5 columns and the head adds 10 cells, which puts
        // each edit right below its unit's box.
        for (const SHeadData& head : m_headData_list)
        {
            m_grid_unit->AddData(head.checkBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
            for (const SUnitData& unit : head.units)
                m_grid_unit->AddData(unit.checkBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, true);
            m_grid_unit->AddData(head.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
            for (const SUnitData& unit : head.units)
                m_grid_unit->AddData(unit.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        }
        // The inner grid gets its size before it becomes a cell of the outer one.
        DUI_Helper::set_fixed_size(m_grid_unit, m_grid_unit->PreferredContainerSize());
        m_grid_main->AddData(m_grid_unit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    std::vector<DuiLib::CControlUI*> left = {m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed};
    if (m_button_OnePassLine)
        left.push_back(m_button_OnePassLine);
    m_grid_button = CaliHorizonUnidir_Common::ActionBar_create(left, {m_button_Apply, m_button_Print});
    m_grid_main->AddData(m_grid_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

bool Cali_Horizontal_Unidir_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    // Without a key nothing is touched, and the boxes keep the numbers they had.
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    const CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    for (SHeadData& head : m_headData_list)
    {
        for (SUnitData& unit : head.units)
        {
            // Nothing stored under the key reads 0.
            const SUnidir_CaliInfo value = results.Unidir_CaliInfo_Value(key, unit.unit.unit_id());
            // Writes over whatever is in the box, including a number typed but not applied.
            EditUI_Custom::int32_2_EditUI(LeftToRight() ? value.value_Left2Right : value.value_Right2Left, unit.edit);
        }
    }
    // New numbers can change the width a box needs, so both grids are laid out again. The inner
    // one goes first because the outer one's preferred size is built on it. Both tests are needed:
    // a page without heads has no unit grid.
    if (m_grid_unit)
    {
        m_grid_unit->Layout();
        DUI_Helper::set_fixed_size(m_grid_unit, m_grid_unit->PreferredContainerSize());
    }
    if (m_grid_main)
    {
        m_grid_main->Layout();
        DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    }
    // Goes out after the sizes are set, so a receiver that measures the page gets the new ones.
    invoke_RunAction(1, this, nullptr);
    return true;
}

bool Cali_Horizontal_Unidir_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    // A number beyond a 32-bit integer in any box stores none of them (logged with its text).
    for (const SHeadData& head : m_headData_list)
    {
        for (const SUnitData& unit : head.units)
        {
            // This pass only tests the conversion and drops the result. Were it merged with the
            // storing pass, a bad number in the last box would be found after the earlier units
            // had been changed.
            int32_t value = 0;
            if (!EditUI_Custom::EditUI_2_int32(unit.edit, 0, value))
                return Failure("a value beyond a 32-bit integer");
        }
    }
    for (const SHeadData& head : m_headData_list)
    {
        for (const SUnitData& unit : head.units)
        {
            // The base unit's box too: it is written back as shown.
            const int32_t value = EditUI_Custom::EditUI_2_int32(unit.edit);
            const int id = unit.unit.unit_id();
            // Each setter is for one direction, so the page addresses just its own value of the
            // unit. The false holds back the file, which is written once after the loop instead of
            // once per unit.
            const bool stored = LeftToRight() ? results.Unidir_CaliInfo_Left2Right(key, id, value, false)
                                              : results.Unidir_CaliInfo_Right2Left(key, id, value, false);
            if (!stored)
                return Failure("unit " + std::to_string(id) + " with value " + std::to_string(value));
        }
    }
    // Reached only when every unit was accepted. A refusal in the loop returns before this, with
    // the units ahead of it already set in the results object but not written.
    if (!results.Serialize())
        return Failure("write the results");
    return true;
}

bool Cali_Horizontal_Unidir_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    // Reads the numbers back, so the boxes show what was stored and not the text as typed.
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Horizontal_Unidir_Control::Print()
{
    KLOG_SCOPE();
    // The pattern is described by stored parameters, so they must be in place before it is queued.
    // The corrections are not stored here; the click handler has done that through Apply.
    if (!PrepareParam())
        return Failure("pattern parameters");
    if (!CaliHorizonUnidir_Common::Pattern_Queue())
        return Failure("queue the pattern");
    return true;
}

bool Cali_Horizontal_Unidir_Control::PrepareParam()
{
    KLOG_SCOPE();
    // A copy of the stored parameters in which only the sub-type changes, so the other fields are
    // written back as they were.
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.subType = static_cast<int32_t>(m_subType);
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
        return Failure("store sub-type " + std::to_string(param.subType));
    // The selection decides whether printing goes on; by this point the sub-type has been stored
    // even if no unit is checked.
    return SelectedUnitId_UI_2_Memory();
}

bool Cali_Horizontal_Unidir_Control::SelectedUnitId_UI_2_Memory()
{
    // Collects the ids in list order: by group, then head, then unit. The base unit does not get
    // in, since its box is unchecked and locked. The message passed along is meant for an empty
    // list.
    std::vector<int32_t> ids;
    for (const SHeadData& head : m_headData_list)
        for (const SUnitData& unit : head.units)
            if (unit.checkBox->GetCheck())
                ids.push_back(unit.unit.unit_id());
    return CaliHorizonUnidir_Common::SelectedUnits_Store(ids, L"Please select one item at least before print.");
}

bool Cali_Horizontal_Unidir_Control::Reset_CaliValue(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    // Clears one direction under the current key. The boxes still show the old numbers until the
    // caller reloads.
    if (!GC_Helper::CaliInfo_Horizon().Reset(key, static_cast<int>(subType)))
        return Failure("reset sub-type " + std::to_string(static_cast<int>(subType)));
    return true;
}

bool Cali_Horizontal_Unidir_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // If the typed values cannot be stored, nothing is printed, as the pattern would use the old
    // ones.
    if (!Apply())
        return Failure("apply before print");
    return Print();
}

bool Cali_Horizontal_Unidir_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    // Shown from the click handler and not from Apply, so that printing, which also applies, does
    // not stop at a message.
    MessageBoxUI::MsgBox_Success(m_pm ? m_pm->GetPaintWindow() : nullptr);
    return true;
}

bool Cali_Horizontal_Unidir_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    // A declined question returns false too, but without a logged failure and with nothing
    // changed.
    if (!CaliPageFrame::Confirm(m_pm, CC_LocalString().StringResource(370) + L"?"))
        return false;
    if (!Reset_CaliValue(m_subType))
        return Failure("reset");
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizontal_Unidir_Control::m_button_CopyToOtherDirection_clicked()
{
    KLOG_SCOPE();
    // The helper gets the key function itself and fetches the key when it needs it. No reload
    // follows, because this page shows only its own direction. Numbers typed but not applied are
    // not stored first.
    return CaliHorizonUnidir_Common::CopyToOtherDirection_Ask(m_pm, &Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get,
                                                              static_cast<int>(m_subType), LeftToRight());
}

bool Cali_Horizontal_Unidir_Control::m_button_ApplyToOtherSpeed_clicked()
{
    KLOG_SCOPE();
    // No reload here either: the copy is meant for other speeds, while the boxes show the current
    // key.
    return CaliHorizonUnidir_Common::CopyToOtherSpeeds_Ask(m_pm, &Info_Cali_Horizon_Unidir::HorizonCaliInfo_Key_get,
                                                           static_cast<int>(m_subType));
}

bool Cali_Horizontal_Unidir_Control::m_button_OnePassLine_clicked()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_OnePassLine& config = GC_Helper::CaliConfig_OnePassLine();
    // A copy, so that only the scan direction of the stored image settings changes. A
    // left-to-right page stores 1, a right-to-left page 2.
    SOnePassLineImage image = config.OnePassLineImage();
    image.scanMode_x = static_cast<EScanMode_X>(LeftToRight() ? 1 : 2);
    if (!config.OnePassLineImage_Set(image, true))
        return Failure("store the scan direction");
    // Queued after the store, so the pattern finds the direction of this page.
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_OnePassLine))
        return Failure("queue pattern 22");
    return true;
}

bool Cali_Horizontal_Unidir_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    KLOG_SCOPE();
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    // The shown numbers belong to the old key. Left in place, they would be stored under the new
    // key by the next Apply.
    if (!Update_ConfigFile_2_UI())
        return Failure("reload for the new key");
    return true;
}

void Cali_Horizontal_Unidir_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The edits have no handler here: typed numbers wait for the apply or the print button.
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.selectChanged = [this](DuiLib::CControlUI* sender) { Notify_SelectChanged(sender); },
                                    .click = [this](DuiLib::CControlUI* sender) { Notify_Click(sender); }});
}

void Cali_Horizontal_Unidir_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    if (!sender)
        return;
    for (SHeadData& head : m_headData_list)
    {
        // The select-all box passes for each head and hands its own state to all of them; a head's
        // box passes for that head alone. A unit box as sender matches neither and changes nothing
        // but itself.
        const bool all = sender == m_checkBox_selectAll;
        if (!all && sender != head.checkBox)
            continue;
        const bool state = all ? m_checkBox_selectAll->GetCheck() : head.checkBox->GetCheck();
        // The base unit stays unchecked.
        for (SUnitData& unit : head.units)
            if (unit.checkBox->IsEnabled())
                unit.checkBox->SetCheck(state, false);
    }
}

void Cali_Horizontal_Unidir_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    // A null sender would otherwise be equal to the pointer of a button that was never created.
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
    else if (m_button_OnePassLine && sender == m_button_OnePassLine)
        m_button_OnePassLine_clicked();
}
