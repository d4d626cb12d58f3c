/*
 * Homes Y2 through the one-axis base, with the profile write and the homing command as its own two
 * steps and a link check ahead of each round. Create does not look at the axis first, so an
 * accepted call starts a run even when Y2 already stands at its origin.
 */
#include "Motor2Origin_Y2.h"

#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

namespace
{
// One loop with the link check: no board packet ends the run at once (the board lost), without a stop
// command.
template <class Lost, class Loop>
bool Y2_LinkCheckedLoop(const char* lostText, Lost lost, Loop baseLoop)
{
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << lostText;
        // Marking the loss comes before the return, so that a Stop called afterwards finds
        // BoardLost() true and sends no command.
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

bool Motor2Origin_Y2::Create(bool switchStatus)
{
    KLOG_SCOPE();
    if (!CMotorMoveBase::Create({EMotorId::Y2}, switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Motor2Origin_Y2::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::Y2))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool Motor2Origin_Y2::OneLoop()
{
    KLOG_SCOPE();
    return Y2_LinkCheckedLoop(
        "Network disconnect", [this] { Board_Lost_Set(); }, [this] { return CMotorMoveBase::OneLoop(); });
}

bool Motor2Origin_Y2::Initialize()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Y2_Origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool Motor2Origin_Y2::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Motor2Origin(EMotorId::Y2))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Set only after the command was accepted; a refusal leaves by the false above and is not
    // tried again.
    m_processState = 6;
    return true;
}
