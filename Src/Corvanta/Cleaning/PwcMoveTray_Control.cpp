#include "PwcMoveTray_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"

PwcMoveTray_Control::PwcMoveTray_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcMoveTray_Control::~PwcMoveTray_Control()
{
    Notifier_Remove();
}

bool PwcMoveTray_Control::Initialize()
{
    KLOG_SCOPE();
    GridLayoutUI* grid = PwcMove_Common::Rows_Create(m_pm, m_rows, PwcMove_Common::EUnit::Pulse, PwcMove_Common::ELayout::Tray);
    if (!grid)
    {
        KLOG(Error) << "failure: the tray move editor";
        return false;
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PwcMoveTray_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && msg.pSender == m_rows.styleCombo)
        PwcMoveTray_Control::MoveStyle_Changed(m_rows);
}

bool PwcMoveTray_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<PWCParam_Move_Tray*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a tray move step";
        return false;
    }
    move->m_moveStyle = PwcMove_Common::Style_Get(m_rows);
    move->m_distance_pulse = m_rows.distance.int32_get(0);
    move->m_targetPos_pulse = m_rows.target.int32_get(0);
    return true;
}

bool PwcMoveTray_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const PWCParam_Move_Tray*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a tray move step";
        return false;
    }
    PwcMove_Common::Move_Show_pulse(m_rows, move->moveStyle(), move->distance_pulse(), move->targetPos_pulse());
    return true;
}

void PwcMoveTray_Control::MoveStyle_Changed(PwcMove_Common::SRows& rows)
{
    const int style = static_cast<int>(PwcMove_Common::Style_Get(rows));
    const bool distance = style == PwcMove_Common::Style_Distance;
    const bool target = style == PwcMove_Common::Style_Target;
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(rows.distanceLabel), static_cast<DuiLib::CControlUI*>(rows.distanceEdit)})
    {
        if (control)
            control->SetEnabled(distance);
    }
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(rows.targetLabel), static_cast<DuiLib::CControlUI*>(rows.targetEdit)})
    {
        if (control)
            control->SetEnabled(target);
    }
}
