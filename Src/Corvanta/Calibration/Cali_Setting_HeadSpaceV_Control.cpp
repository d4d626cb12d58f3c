#include "Cali_Setting_HeadSpaceV_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageFrame.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

namespace
{
constexpr int headSpaceV_ResetText = 370;

// The unit's vertical position: its Y on the carriage plus its calibrated offset; false when the
// carriage has no such unit.
bool headSpaceV_Position(int unitId, SCartUnit& unit, double& position)
{
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, unit))
        return false;
    position = unit.yPos_mm + GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(unitId);
    return true;
}
} // namespace

Cali_Setting_HeadSpaceV_Control::Cali_Setting_HeadSpaceV_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    // Shown as far as it got.
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
}

Cali_Setting_HeadSpaceV_Control::~Cali_Setting_HeadSpaceV_Control()
{
    Notifier_Remove();
}

bool Cali_Setting_HeadSpaceV_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Initialize_Control_HeadSpace();
    m_button_Reset = ButtonUI_Custom::create_instance(paintManager_get(), CC_LocalString().StringResource(headSpaceV_ResetText));
    if (!Update_ConfigFile_2_UI())
        return Failure("values");
    return true;
}

bool Cali_Setting_HeadSpaceV_Control::Initialize_Control_HeadSpace()
{
    KLOG_SCOPE();
    if (!CaliHeadSpace_Common::HeadParam_list_get(m_headParam_list))
        return Failure("heads");
    for (size_t i = 1; i < m_headParam_list.size(); ++i)
        m_items.push_back(CaliHeadSpace_Common::Row_create(paintManager_get(), m_headParam_list.front(), m_headParam_list[i]));
    return true;
}

bool Cali_Setting_HeadSpaceV_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    if (m_items.empty())
        return true;
    const CSerialize_ActualHeadLayout::SHeadParam& reference = m_headParam_list.front();
    SCartUnit unit;
    double referencePosition = 0.0;
    if (reference.unitIds.empty() || !headSpaceV_Position(reference.unitIds.front(), unit, referencePosition))
        return Failure("first unit of the reference head");
    for (SItemParam& row : m_items)
    {
        double position = 0.0;
        if (row.headParam.unitIds.empty() || !headSpaceV_Position(row.headParam.unitIds.front(), unit, position))
            return Failure("first unit of head " + std::to_string(row.headParam.headIndex));
        row.shown.show_float(static_cast<float>(position - referencePosition));
    }
    return true;
}

void Cali_Setting_HeadSpaceV_Control::Initialize_Layout()
{
    m_grid = CaliHeadSpace_Common::Layout_build(this, m_items, m_button_Reset, m_grid_value);
}

void Cali_Setting_HeadSpaceV_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        control_HeadSpace_valueChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && CaliHeadSpace_Common::CheckBox_Changed(m_items, msg.pSender))
        invoke_RunAction(Action_CheckChanged, this, nullptr);
    else if (msg.sType == DUI_MSGTYPE_CLICK && m_button_Reset && msg.pSender == m_button_Reset)
        m_button_Reset_clicked();
}

bool Cali_Setting_HeadSpaceV_Control::headName_list_selected(std::vector<std::wstring>& names) const
{
    return CaliHeadSpace_Common::headName_list_selected(m_headParam_list, m_items, names);
}

bool Cali_Setting_HeadSpaceV_Control::control_HeadSpace_valueChanged(DuiLib::CControlUI* sender)
{
    SItemParam* row = CaliHeadSpace_Common::Row_of_Edit(m_items, sender);
    if (!row)
        return false;
    KLOG_SCOPE();
    if (!row->shown.changed())
        return true;
    const CSerialize_ActualHeadLayout::SHeadParam& reference = m_headParam_list.front();
    const std::vector<int32_t>& ids = row->headParam.unitIds;
    if (!CaliHeadSpace_Common::Units_Pairable(reference, row->headParam))
        return Failure("units of head " + std::to_string(row->headParam.headIndex));
    const float mm = row->shown.float_get(0.0f);
    // Every offset is worked out before one is set: a missing unit leaves the calibration as it was.
    std::vector<double> offsets(ids.size());
    for (size_t j = 0; j < ids.size(); ++j)
    {
        SCartUnit unit;
        double referencePosition = 0.0;
        if (!headSpaceV_Position(reference.unitIds[j], unit, referencePosition))
            return Failure("reference unit " + std::to_string(reference.unitIds[j]));
        if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(ids[j], unit))
            return Failure("unit " + std::to_string(ids[j]));
        offsets[j] = static_cast<double>(mm) + referencePosition - unit.yPos_mm;
    }
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    const std::vector<SCaliVertical_UnitOffset> before = vertical.UnitOffset_list();
    for (size_t j = 0; j < ids.size(); ++j)
    {
        if (!vertical.YOffset_Positive_mm_Set(ids[j], offsets[j], false))
        {
            vertical.UnitOffset_list_Set(before, false);
            return Failure("offset of unit " + std::to_string(ids[j]));
        }
    }
    if (!vertical.Serialize())
    {
        // Not written now, not written by the next save of the calibration either.
        vertical.UnitOffset_list_Set(before, false);
        return Failure("vertical calibration not saved");
    }
    row->shown.accept_float(mm);
    invoke_RunAction(Action_ValueWritten, this, nullptr);
    return true;
}

bool Cali_Setting_HeadSpaceV_Control::m_button_Reset_clicked()
{
    if (!CaliPageFrame::Confirm(paintManager_get(), CC_LocalString().StringResource(headSpaceV_ResetText) + L"?"))
        return false;
    KLOG_SCOPE();
    if (!GC_Helper::CaliInfo_Vertical().ClearAll())
        return Failure("vertical calibration not cleared");
    if (!Update_ConfigFile_2_UI())
        return Failure("values after the reset");
    invoke_RunAction(Action_ValueWritten, this, nullptr);
    return true;
}
