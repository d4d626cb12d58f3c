/*
 * Homes the wiper by filling in two steps of the one-axis base: Initialize writes the profile and
 * Process gives the homing command, each naming the base's next step in m_processState. Create
 * settles beforehand whether a run is needed, and OneLoop puts a link check before every round of
 * the base.
 */
#include "Motor2Origin_Wiper.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

namespace
{
// One loop with the link check: no board packet ends the run at once (the board lost), without a stop
// command.
template <class Lost, class Loop>
bool LinkCheckedLoop(const char* lostText, Lost lost, Loop baseLoop)
{
    // Tested before the base's round, so that without packets no step gets to address the board.
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << lostText;
        lost();
        return false;
    }
    if (!baseLoop())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

bool Motor2Origin_Wiper::Create(bool switchStatus)
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_wiper().motor_exist || !DCC_Helper::Version_Main_Exist_Wiper(0))
        return true;
    if (motion_step::IsNetWork())
    {
        if (TarnovelHelper::IsMotorAtOrigin_Wiper())
            return true;
    }
    else
    {
        int position = -1;
        if (!DCC_Helper::MotorPos_Wiper_Get(position))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // On this link the position count decides, not the sensor: a wiper at 3, say, is homed.
        if (position == 0)
            return true;
    }
    if (!CMotorMoveBase::Create({EMotorId::Wiper}, switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Motor2Origin_Wiper::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::Wiper))
        KLOG(Error) << "failure";
    // Reached after a refused stop command too, so the thread is asked to end in either case.
    CustomThreadBase::Stop();
}

bool Motor2Origin_Wiper::OneLoop()
{
    KLOG_SCOPE();
    // Board_Lost_Set is protected, so the free helper could not call it; a lambda made inside this
    // member can. The qualified base call keeps the override from calling itself.
    return LinkCheckedLoop(
        "Device disconnect", [this] { Board_Lost_Set(); }, [this] { return CMotorMoveBase::OneLoop(); });
}

bool Motor2Origin_Wiper::Initialize()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Wiper_Origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool Motor2Origin_Wiper::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Motor2Origin(EMotorId::Wiper))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}
