#include "PwcMoveTray_Control.h"

#include "CCustomBoostLog.h"
#include "PWCParam_Steps.h"

PwcMoveTray_Control::PwcMoveTray_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcMove_Base(parent, flags, EPwcOperationType::Move_Tray, true, 0)
{
}

bool PwcMoveTray_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<PWCParam_Move_Tray*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a tray move";
        return false;
    }
    move->m_moveStyle = MoveStyle_Get();
    move->m_distance_pulse = Distance_pulse();
    move->m_targetPos_pulse = Target_pulse();
    return true;
}

bool PwcMoveTray_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const PWCParam_Move_Tray*>(record);
    if (move == nullptr)
    {
        KLOG(Error) << "failure: not a tray move";
        return false;
    }
    MoveStyle_Show(move->moveStyle());
    Pulses_Show(move->distance_pulse(), move->targetPos_pulse());
    return true;
}
