#include "Cali_Horizontal_Unidir_Head_Control.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHorizonUnidir_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SCaliInfo_Horizon_Key.h"
#include "Serialize_MapId.h"

using CaliPageFrame::Failure;

Cali_Horizontal_Unidir_Head_Control::Cali_Horizontal_Unidir_Head_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_subType(ECaliHorizonSubType::None)
{
}

Cali_Horizontal_Unidir_Head_Control::~Cali_Horizontal_Unidir_Head_Control()
{
    Notifier_Remove();
    // A set-up that stopped before the layout leaves its controls without a parent.
    for (SItemParam& row : m_itemParam_list)
        CaliHorizonUnidir_Common::Orphans_Delete({row.checkBox, row.edit});
    CaliHorizonUnidir_Common::Orphans_Delete({m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed,
                                              m_button_Apply, m_button_Print, m_grid_row, m_grid_button, m_grid_main});
}

bool Cali_Horizontal_Unidir_Head_Control::LeftToRight() const
{
    return m_subType == ECaliHorizonSubType::Unidir_Head_Left2Right;
}

bool Cali_Horizontal_Unidir_Head_Control::Initialize(ECaliHorizonSubType subType)
{
    KLOG_SCOPE();
    m_subType = subType;
    if (subType != ECaliHorizonSubType::Unidir_Head_Left2Right && subType != ECaliHorizonSubType::Unidir_Head_Right2Left)
        return Failure("sub-type " + std::to_string(static_cast<int>(subType)) + " is not a head direction");
    if (!Initialize_Control())
        return Failure("controls");
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_Unidir_Head::DisplayData_get(m_subType, m_displayData))
        return Failure("display data");
    if (!Initialize_Control_itemParam_list())
        return Failure("rows");
    if (!Initialize_Control_button())
        return Failure("buttons");
    if (!Update_ConfigFile_2_UI())
        return Failure("first load");
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::unitData_list(std::vector<SUnitData>& list)
{
    KLOG_SCOPE();
    list.clear();
    int baseUnitId = 0;
    if (!GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(baseUnitId))
        return Failure("no base draw unit");
    const CSerialize_ActualHeadLayout& layout = GC_Helper::ActualHeadLayout();
    SActualHeadUnit base;
    if (!layout.ItemInfo_by_UnitId(baseUnitId, base))
        return Failure("base draw unit " + std::to_string(baseUnitId) + " is not in the layout");
    const CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    SCartUnit baseCart;
    if (!cart.ItemInfo_by_UnitId(baseUnitId, baseCart))
        return Failure("base draw unit " + std::to_string(baseUnitId) + " is not on the carriage");
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    const int unitsPerHead = layout.UnitCount(0, 0);

    for (int g = 0; g < layout.GroupCount(); ++g)
    {
        for (int h = 0; h < layout.HeadCount(g); ++h)
        {
            if (g == base.groupIndex && h == base.headIndex)
                continue;
            const std::string place = "head " + std::to_string(g) + "/" + std::to_string(h);
            const int unitCount = layout.UnitCount(g, h);
            if (unitCount < 1)
                continue;
            SActualHeadUnit chosen;
            bool matched = false;
            for (int k = 0; k < unitCount && !matched; ++k)
            {
                if (!layout.ItemInfo(g, h, k, chosen))
                    return Failure("unit " + std::to_string(k) + " of " + place);
                SCartUnit unitCart;
                matched = cart.ItemInfo_by_UnitId(chosen.unitId, unitCart) && unitCart.colorCode == baseCart.colorCode;
            }
            // Without the base colour the first unit of a colour in use; with none in use the last
            // unit looked at stays.
            for (int k = 0; k < unitCount && !matched; ++k)
            {
                SActualHeadUnit unit;
                if (!layout.ItemInfo(g, h, k, unit))
                    return Failure("unit " + std::to_string(k) + " of " + place);
                if (!cart.is_discarded_color_by_unitId(unit.unitId))
                {
                    chosen = unit;
                    matched = true;
                }
            }
            if (GC_Helper::MapId().UnitId_2_MapId(chosen.unitId) < 0)
                continue;
            std::wstring unitName;
            if (!GC_Helper::UnitId_2_UnitName(group, chosen.unitId, unitName))
                return Failure("name of unit " + std::to_string(chosen.unitId));
            SUnitData data;
            data.groupIndex = chosen.groupIndex;
            data.headIndex = chosen.headIndex;
            data.unitIndex = chosen.unitIndex;
            data.unitId = chosen.unitId;
            data.headName = chosen.label;
            if (!data.headName.empty())
            {
                data.label = data.headName + L"_" + unitName;
            }
            else
            {
                // The first head may have no unit: the head's own count numbers it then (it has one).
                const int divisor = unitsPerHead >= 1 ? unitsPerHead : unitCount;
                data.label = unitName + L"_P" + std::to_wstring(chosen.unitId / divisor + 1);
            }
            list.push_back(data);
        }
    }
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    std::vector<SUnitData> heads;
    if (!unitData_list(heads))
        return Failure("representatives");
    for (const SUnitData& head : heads)
    {
        SItemParam row;
        static_cast<SUnitData&>(row) = head;
        row.checkBox = CheckBoxUI_Custom::create_instance(m_pm, head.label);
        row.checkBox->SetCheck(true, false);
        row.edit = DUI_Helper::editBox_create(m_pm, true);
        m_itemParam_list.push_back(row);
    }
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Initialize_Control_button()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_checkBox_selectAll = CheckBoxUI_Custom::create_instance(m_pm, texts.StringResource(16));
    m_checkBox_selectAll->SetCheck(true, false);
    m_button_Reset = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(370));
    m_button_CopyToOtherDirection = ButtonUI_Custom::create_instance(
        m_pm, texts.StringConnect({82, 448, 375}) + L"(" + CaliHorizonUnidir_Common::DirectionText(LeftToRight()) + L")");
    m_button_ApplyToOtherSpeed = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({20, 448, 303, 411}));
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(20));
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(339));
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Initialize_Layout()
{
    m_grid_main = new GridLayoutUI(1);
    m_grid_main->Spacing(4, 4);
    m_grid_main->Margins(8, 8, 8, 8);
    if (!m_itemParam_list.empty())
    {
        // At most four heads side by side.
        m_grid_row = new GridLayoutUI(2 * std::min<int>(static_cast<int>(m_itemParam_list.size()), 4));
        m_grid_row->Spacing(4, 4);
        for (const SItemParam& row : m_itemParam_list)
        {
            m_grid_row->AddData(row.checkBox, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false);
            m_grid_row->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        }
        DUI_Helper::set_fixed_size(m_grid_row, m_grid_row->PreferredContainerSize());
        m_grid_main->AddData(m_grid_row, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    m_grid_button = CaliHorizonUnidir_Common::ActionBar_create(
        {m_checkBox_selectAll, m_button_Reset, m_button_CopyToOtherDirection, m_button_ApplyToOtherSpeed}, {m_button_Apply, m_button_Print});
    m_grid_main->AddData(m_grid_button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    Add(m_grid_main);
    // Laid out once: a reload keeps the size.
    DUI_Helper::set_fixed_size(this, m_grid_main->PreferredContainerSize());
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    for (SItemParam& row : m_itemParam_list)
    {
        // Nothing stored under the key reads 0.
        const SUnidir_CaliInfo value = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unitId);
        EditUI_Custom::int32_2_EditUI(LeftToRight() ? value.value_Left2Right : value.value_Right2Left, row.edit);
    }
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (m_subType == ECaliHorizonSubType::Unidir_Head_Left2Right)
        return Update_UI_2_ConfigFile_Left2Right();
    if (m_subType == ECaliHorizonSubType::Unidir_Head_Right2Left)
        return Update_UI_2_ConfigFile_Right2Left();
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Update_UI_2_ConfigFile_Left2Right()
{
    return Update_UI_2_ConfigFile_Direction(true);
}

bool Cali_Horizontal_Unidir_Head_Control::Update_UI_2_ConfigFile_Right2Left()
{
    return Update_UI_2_ConfigFile_Direction(false);
}

bool Cali_Horizontal_Unidir_Head_Control::caliUpdateValue_left2Right(const SCaliInfo_Horizon_Key& key, const SItemParam& row,
                                                                    int64_t& difference)
{
    const SUnidir_CaliInfo stored = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unitId);
    // A number beyond a 32-bit integer is no value to store (logged with its text).
    int32_t typed = 0;
    if (!EditUI_Custom::EditUI_2_int32(row.edit, 0, typed))
        return false;
    difference = int64_t{typed} - stored.value_Left2Right;
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::caliUpdateValue_right2Left(const SCaliInfo_Horizon_Key& key, const SItemParam& row,
                                                                    int64_t& difference)
{
    const SUnidir_CaliInfo stored = GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Value(key, row.unitId);
    int32_t typed = 0;
    if (!EditUI_Custom::EditUI_2_int32(row.edit, 0, typed))
        return false;
    difference = int64_t{typed} - stored.value_Right2Left;
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Update_UI_2_ConfigFile_Direction(bool leftToRight)
{
    KLOG_SCOPE();
    SCaliInfo_Horizon_Key key;
    if (!Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get(key))
        return Failure("calibration key");
    const CSerialize_CaliInfo_Horizon& results = GC_Helper::CaliInfo_Horizon();
    // Every unit's new pair from the values as they stand, before anything changes: a failing head
    // changes nothing, and a repeated Apply moves each unit once.
    std::map<int, SUnidir_CaliInfo> values;
    for (const SItemParam& row : m_itemParam_list)
    {
        int64_t difference = 0;
        if (!(leftToRight ? caliUpdateValue_left2Right(key, row, difference) : caliUpdateValue_right2Left(key, row, difference)))
            return Failure("difference of unit " + std::to_string(row.unitId));
        std::vector<int32_t> ids;
        if (!GC_Helper::ActualHeadLayout().GroupIndex_HeadIndex_2_UnitId(row.groupIndex, row.headIndex, ids))
            return Failure("units of head " + std::to_string(row.groupIndex) + "/" + std::to_string(row.headIndex));
        for (const int32_t id : ids)
        {
            SUnidir_CaliInfo value = results.Unidir_CaliInfo_Value(key, id);
            int32_t& direction = leftToRight ? value.value_Left2Right : value.value_Right2Left;
            const int64_t moved = int64_t{direction} + difference;
            if (moved < INT32_MIN || moved > INT32_MAX)
                return Failure("unit " + std::to_string(id) + " would leave the 32-bit range");
            direction = static_cast<int32_t>(moved);
            values[id] = value;
        }
    }
    // Written even when nothing moved.
    if (!CaliHorizonUnidir_Common::Values_Store(key, values))
        return Failure("store the heads");
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Apply()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::Print()
{
    KLOG_SCOPE();
    if (!PrepareParam())
        return Failure("pattern parameters");
    if (!CaliHorizonUnidir_Common::Pattern_Queue())
        return Failure("queue the pattern");
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::PrepareParam()
{
    KLOG_SCOPE();
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.subType = static_cast<int32_t>(m_subType);
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
        return Failure("store sub-type " + std::to_string(param.subType));
    return Notify_SelectedUnitIdList();
}

bool Cali_Horizontal_Unidir_Head_Control::Notify_SelectedUnitIdList()
{
    std::vector<int32_t> ids;
    for (const SItemParam& row : m_itemParam_list)
        if (row.checkBox->GetCheck())
            ids.push_back(row.unitId);
    return CaliHorizonUnidir_Common::SelectedUnits_Store(ids, CC_LocalString().StringConnect({289, 301}));
}

bool Cali_Horizontal_Unidir_Head_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before print");
    return Print();
}

bool Cali_Horizontal_Unidir_Head_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply");
    MessageBoxUI::MsgBox_Success(m_pm ? m_pm->GetPaintWindow() : nullptr);
    return true;
}

bool Cali_Horizontal_Unidir_Head_Control::m_button_Reset_clicked()
{
    KLOG_SCOPE();
    if (!CaliPageFrame::Confirm(m_pm, CC_LocalString().StringResource(370) + L"?"))
        return false;
    if (!Info_Cali_Horizon_Unidir_Head::Reset_CaliValue(m_subType))
        return Failure("reset");
    return Update_ConfigFile_2_UI();
}

bool Cali_Horizontal_Unidir_Head_Control::m_button_CopyToOtherDirection_clicked()
{
    KLOG_SCOPE();
    return CaliHorizonUnidir_Common::CopyToOtherDirection_Ask(m_pm, &Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get,
                                                              static_cast<int>(m_subType), LeftToRight());
}

bool Cali_Horizontal_Unidir_Head_Control::m_button_ApplyToOtherSpeed_clicked()
{
    KLOG_SCOPE();
    return CaliHorizonUnidir_Common::CopyToOtherSpeeds_Ask(m_pm, &Info_Cali_Horizon_Unidir_Head::HorizonCaliInfo_Key_get,
                                                           static_cast<int>(m_subType));
}

bool Cali_Horizontal_Unidir_Head_Control::Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType action)
{
    KLOG_SCOPE();
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    if (!Update_ConfigFile_2_UI())
        return Failure("reload for the new key");
    return true;
}

void Cali_Horizontal_Unidir_Head_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.selectChanged =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (!sender || sender != m_checkBox_selectAll)
                                                return;
                                            for (SItemParam& row : m_itemParam_list)
                                                row.checkBox->SetCheck(m_checkBox_selectAll->GetCheck(), false);
                                        },
                                    .click = [this](DuiLib::CControlUI* sender) {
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
