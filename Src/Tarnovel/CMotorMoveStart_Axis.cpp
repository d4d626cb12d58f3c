/*
 * Drives a run-until-stopped move from a list of steps supplied as data, so that axes can differ
 * in order and numbering while sharing one loop. Each pass of OneLoop checks the board, then the
 * command queue, then runs the step whose number equals m_processState. Before the move a separate
 * prepare procedure runs as a child thread; m_subOperation_Thread owns it and
 * m_subOperationRunning holds commands back meanwhile. States 1 and 2 belong to the abort path and
 * must not be used in an axis's list, while 3 must be in it because Prepare starts there.
 */
#include "CMotorMoveStart_Axis.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "Serialize_DeviceDrive.h"

namespace
{
constexpr uint32_t MoveStart_PollMs = 100;

void MoveStart_SuctionPort_Open()
{
    const auto& drive = GC_Helper::DeviceDrive().DD_CommonData();
    if (drive.SuctionPort_Enable)
        DCC_Helper::DriveOutput_openCertain({drive.SuctionPort_OutputName});
}
} // namespace

// The motor list is built from a count and a value, giving one entry that holds this motor.
CMotorMoveStart_Axis::CMotorMoveStart_Axis(EMotorId motor, SAxis axis)
    : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256)),
      m_motorList(std::make_unique<std::vector<EMotorId>>(1, motor)),
      m_axis(std::move(axis)),
      m_subOperationRunning(std::make_unique<std::atomic<bool>>(false))
{
}

// Has to be called from the derived destructor: Run_Prepare_Param and PrepareStep_Make are pure
// virtual here, so a loop still running once the derived part is gone would have nothing to call.
// The loop is joined before the child is touched, since the loop also resets that pointer.
void CMotorMoveStart_Axis::Run_End()
{
    // Owners wait for the end first; one that did not must not leave the loop on freed members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_subOperation_Thread)
    {
        m_subOperation_Thread->StopAndWaitExit(CTiberonClock::Infinite);
        m_subOperation_Thread.reset();
    }
}

bool CMotorMoveStart_Axis::Run_Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus, const char* threadName)
{
    m_oldStatus = PS_Helper::Fallowmere_Get();
    if (m_oldStatus != EFallowmere::Ready && m_oldStatus != EFallowmere::Printing_Pause)
        return false;
    // Everything the thread reads is stored before Start. A refused status returns earlier and
    // leaves the previous profile, direction and flag unchanged.
    m_motorParam = param;
    m_generalDir = direction;
    m_switchStatus = switchStatus;
    return Start(threadName);
}

void CMotorMoveStart_Axis::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMotorMoveStart_Axis::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus && !PS_Helper::Fallowmere_Status1_2_Status2(m_oldStatus, m_axis.moving))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CMotorMoveStart_Axis::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_subOperation_Thread.get());
    // Only a run whose Prepare switched the status gives it back.
    if (m_switchStatus && PrepareResult() && !PS_Helper::Fallowmere_Status1_2_Status2(m_axis.moving, m_oldStatus))
        KLOG(Error) << "failure";
    CustomThreadBase::Finally();
}

// While the prepare step runs, a command is left in the queue rather than dropped. With X, an
// abort pushed in state 7 is taken in the first loop after the prepare step has ended, before the
// profile step of state 8 gets its turn.
bool CMotorMoveStart_Axis::PreprocessState()
{
    KLOG_SCOPE();
    if (!m_commandQueue->item_event_wait(0) || m_subOperationRunning->load())
        return true;
    ETS command{};
    if (!m_commandQueue->pop(command, 100))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (command == ETS::Abort)
        m_processState = 1;
    return true;
}

bool CMotorMoveStart_Axis::OneLoop()
{
    KLOG_SCOPE();
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        Board_Lost_Set();
        return false;
    }
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    if (!PreprocessState())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Step())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

// Neighbours in the list, not consecutive numbers, decide where a step leads. In Y's list state 7
// has 6 before it and 11 after it, so a busy motor goes back to 6 and an idle one on to 11. The
// first and last entries use their own number where a neighbour is lacking. A state that is not in
// the list returns false and ends the run.
bool CMotorMoveStart_Axis::Step()
{
    if (m_processState == 1)
        return Abort_Stop();
    if (m_processState == 2)
        return Abort_Wait();
    const std::vector<SStep>& steps = m_axis.steps;
    for (size_t index = 0; index < steps.size(); ++index)
    {
        if (steps[index].state != m_processState)
            continue;
        const int32_t back = index > 0 ? steps[index - 1].state : m_processState;
        const int32_t next = index + 1 < steps.size() ? steps[index + 1].state : m_processState;
        return Step_Run(steps[index].step, back, next);
    }
    return false;
}

bool CMotorMoveStart_Axis::Step_Run(EStep step, int32_t back, int32_t next)
{
    KLOG_SCOPE();
    switch (step)
    {
    case EStep::Start:
        m_processState = next;
        return true;
    case EStep::SuctionPort:
        MoveStart_SuctionPort_Open();
        m_processState = next;
        return true;
    case EStep::PrepareStart:
        if (!PrepareStep_Start())
            return false;
        m_processState = next;
        return true;
    case EStep::PrepareWait:
        if (!PrepareStep_Wait())
            return false;
        // A child still held means it has not finished, so the state stays and the next loop waits
        // again.
        if (!m_subOperation_Thread)
            m_processState = next;
        return true;
    case EStep::IdleWait:
        if (IsMotorBusy())
            WaitStop(MoveStart_PollMs);
        else
            m_processState = next;
        return true;
    // Going back means going to the entry just before, so a confirmation must directly follow its
    // idle wait in the list.
    case EStep::IdleConfirm:
        if (IsMotorBusy())
        {
            KLOG(Error) << "failure";
            m_processState = back;
        }
        else
        {
            m_processState = next;
        }
        return true;
    case EStep::Profile:
        if (Run_Prepare_Param())
        {
            m_processState = next;
            return true;
        }
        KLOG(Error) << "failure";
        WaitStop(MoveStart_PollMs);
        return true;
    case EStep::Move:
        if (DCC_Helper::Cmd_Move_Start(m_motorParam.motor, m_generalDir, m_motorParam, false))
        {
            m_processState = next;
            return true;
        }
        KLOG(Error) << "failure";
        // Returning true with the state unchanged repeats the command in the next loop; returning
        // false ends the run.
        if (!m_axis.moveRetried)
            return false;
        WaitStop(MoveStart_PollMs);
        return true;
    case EStep::Settle:
        WaitStop(MoveStart_PollMs);
        m_processState = next;
        return true;
    case EStep::IdleConfirmAfter:
        if (IsMotorBusy())
        {
            KLOG(Info) << "Still busy.";
            m_processState = back;
        }
        else
        {
            m_processState = next;
        }
        return true;
    case EStep::End:
        Stop();
        return true;
    }
    return false;
}

bool CMotorMoveStart_Axis::Abort_Stop()
{
    KLOG_SCOPE();
    // The motor is stopped first; if that command is refused, the run ends without reaching the
    // wait of state 2.
    if (!DCC_Helper::Cmd_Move_Stop(m_motorParam.motor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_subOperation_Thread)
        m_subOperation_Thread->Stop();
    m_processState = 2;
    return true;
}

bool CMotorMoveStart_Axis::Abort_Wait()
{
    if (m_subOperation_Thread)
    {
        // Waits at most 100 ms per loop and stays in state 2 until the child has ended, so the
        // board checks keep running in between.
        if (!m_subOperation_Thread->Wait_Exit(100))
            return true;
        m_subOperation_Thread.reset();
    }
    m_processState = State_Of(EStep::Settle);
    return true;
}

bool CMotorMoveStart_Axis::PrepareStep_Start()
{
    KLOG_SCOPE();
    // Raised before the child is created, so commands are held from the next loop on. It is
    // lowered when a checked start fails or when PrepareStep_Wait sees the child end.
    m_subOperationRunning->store(true);
    if (m_axis.suctionWithPrepareStart)
        MoveStart_SuctionPort_Open();
    std::unique_ptr<CPrepareMove_Base> prepare = PrepareStep_Make();
    // Create must stand on the left of the condition: on the right it would be skipped for an axis
    // that does not check the start. For such an axis the child is stored whatever Create
    // returned, so the wait step has an object to look at.
    if (!prepare->Create(false) && m_axis.prepareStartChecked)
    {
        KLOG(Error) << "failure";
        m_subOperationRunning->store(false);
        return false;
    }
    m_subOperation_Thread = std::move(prepare);
    return true;
}

// False ends the run; true with the prepare step still held while it runs.
bool CMotorMoveStart_Axis::PrepareStep_Wait()
{
    if (!m_subOperation_Thread->Wait_Exit(100))
        return true;
    // Asked before the reset because it needs the child. On a lost board the child stays held, and
    // Finally passes it to Child_EndLost.
    if (Board_LostBy(m_subOperation_Thread.get()))
        return false;
    m_subOperation_Thread.reset();
    m_subOperationRunning->store(false);
    return !(m_axis.trayFaultEnds && GC_Helper::AxisParam().AxisCommon_tray().trayFault);
}

// Gives the first match, which is enough for Settle as it appears once in each axis's list.
// Without a match the result is 0, a state in neither list, so the next Step would end the run.
int32_t CMotorMoveStart_Axis::State_Of(EStep step) const
{
    for (const SStep& s : m_axis.steps)
    {
        if (s.step == step)
            return s.state;
    }
    return 0;
}

bool CMotorMoveStart_Axis::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}
