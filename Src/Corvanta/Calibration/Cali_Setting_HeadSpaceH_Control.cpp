/*
 * Shows how far each head stands in X from the first head and writes an edited distance back to
 * the carriage unit table. The constructor reads the heads, makes the rows, lays them out and
 * registers; afterwards a lost focus leads to the write and a changed check box to a signal for
 * the owner. A write covers all units of a head: records are prepared first, then updated, then
 * saved, with a snapshot to restore if either of the last two steps fails.
 */
#include "Cali_Setting_HeadSpaceH_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CaliPageFrame.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

Cali_Setting_HeadSpaceH_Control::Cali_Setting_HeadSpaceH_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    // Shown as far as it got.
    Initialize_Control_HeadSpace();
    Initialize_Layout();
    Notifier_Add();
}

Cali_Setting_HeadSpaceH_Control::~Cali_Setting_HeadSpaceH_Control()
{
    Notifier_Remove();
}

bool Cali_Setting_HeadSpaceH_Control::Initialize_Control_HeadSpace()
{
    KLOG_SCOPE();
    if (!CaliHeadSpace_Common::HeadParam_list_get(m_headParam_list))
        return Failure("heads");
    // With no head or just one there is nothing to measure against, which is a valid empty page
    // and not a failure.
    if (m_headParam_list.size() < 2)
        return true;
    const CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    const CSerialize_ActualHeadLayout::SHeadParam& reference = m_headParam_list.front();
    SCartUnit referenceUnit;
    if (reference.unitIds.empty() || !cart.ItemInfo_by_UnitId(reference.unitIds.front(), referenceUnit))
        return Failure("first unit of the reference head");
    for (size_t i = 1; i < m_headParam_list.size(); ++i)
    {
        const CSerialize_ActualHeadLayout::SHeadParam& head = m_headParam_list[i];
        SCartUnit unit;
        if (head.unitIds.empty() || !cart.ItemInfo_by_UnitId(head.unitIds.front(), unit))
            return Failure("first unit of head " + std::to_string(i));
        SItemParam row = CaliHeadSpace_Common::Row_create(paintManager_get(), reference, head);
        // A first unit at 120.5 mm and a reference first unit at 100 mm show as 20.5. The
        // difference is signed, so a head on the lower side of the reference shows a negative
        // distance.
        row.shown.show_float(static_cast<float>(unit.xPos_mm - referenceUnit.xPos_mm));
        m_items.push_back(row);
    }
    return true;
}

void Cali_Setting_HeadSpaceH_Control::Initialize_Layout()
{
    m_grid = CaliHeadSpace_Common::Layout_build(this, m_items, nullptr, m_grid_value);
}

void Cali_Setting_HeadSpaceH_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The focus message is passed on for any control; control_HeadSpace_valueChanged sorts out
    // senders that are no row's edit. The check signal is raised only if CheckBox_Changed accepts
    // the sender.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        control_HeadSpace_valueChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && CaliHeadSpace_Common::CheckBox_Changed(m_items, msg.pSender))
        invoke_RunAction(Action_CheckChanged, this, nullptr);
}

bool Cali_Setting_HeadSpaceH_Control::headName_list_selected(std::vector<std::wstring>& names) const
{
    return CaliHeadSpace_Common::headName_list_selected(m_headParam_list, m_items, names);
}

bool Cali_Setting_HeadSpaceH_Control::control_HeadSpace_valueChanged(DuiLib::CControlUI* sender)
{
    SItemParam* row = CaliHeadSpace_Common::Row_of_Edit(m_items, sender);
    if (!row)
        return false;
    KLOG_SCOPE();
    if (!row->shown.changed())
        return true;
    // A row exists only if at least two heads were read, so the list cannot be empty here.
    const CSerialize_ActualHeadLayout::SHeadParam& reference = m_headParam_list.front();
    const std::vector<int32_t>& ids = row->headParam.unitIds;
    // Has to pass before the loop below, which walks this head's units and uses the same position
    // j in the reference head's list.
    if (!CaliHeadSpace_Common::Units_Pairable(reference, row->headParam))
        return Failure("units of head " + std::to_string(row->headParam.headIndex));
    const float mm = row->shown.float_get(0.0f);
    CSerialize_CartUnit& cart = GC_Helper::CartUnit();
    // Every record is read before one is changed: a missing unit leaves the table as it was.
    std::vector<SCartUnit> moved(ids.size());
    for (size_t j = 0; j < ids.size(); ++j)
    {
        SCartUnit referenceUnit;
        if (!cart.ItemInfo_by_UnitId(reference.unitIds[j], referenceUnit))
            return Failure("reference unit " + std::to_string(reference.unitIds[j]));
        if (!cart.ItemInfo_by_UnitId(ids[j], moved[j]))
            return Failure("unit " + std::to_string(ids[j]));
        // Only X is replaced in the record just read; its other fields go back unchanged. With
        // reference units at 100 and 101 mm, a distance of 21 puts the units at 121 and 122.
        moved[j].xPos_mm = static_cast<double>(mm) + referenceUnit.xPos_mm;
    }
    // Taken after all the reads and before the first update, so it is the state to return to if a
    // later unit is refused when earlier ones have already changed.
    const std::vector<SCartUnit> before = cart.ItemInfo_list();
    for (size_t j = 0; j < ids.size(); ++j)
    {
        if (!cart.ItemInfo_Update(ids[j], moved[j], false))
        {
            cart.ItemInfo_list_Set(before, false);
            return Failure("update of unit " + std::to_string(ids[j]));
        }
    }
    if (!cart.Serialize())
    {
        // Not written now, not written by the next save of the table either.
        cart.ItemInfo_list_Set(before, false);
        return Failure("carriage unit table not saved");
    }
    // Done only after the save, and before the signal, so the owner is told once the row and the
    // table agree.
    row->shown.accept_float(mm);
    invoke_RunAction(Action_ValueWritten, this, nullptr);
    return true;
}
