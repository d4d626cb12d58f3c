#include "CPrint_Pause.h"

#include <mutex>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "Motor2Pos_X.h"
#include "TarnovelHelper.h"

namespace
{
// The confirmation's poll of the park run.
constexpr uint32_t ParkPoll_ms = 100;

bool XY_Busy()
{
    return AutoReportValue_Help::IsMotorBusy(EMotorId::X) || AutoReportValue_Help::IsMotorBusy(EMotorId::Y);
}

bool Link_Lost()
{
    if (DCC_Helper::ExistBoardPacket(2000))
        return false;
    KLOG(Error) << "Network disconnect";
    return true;
}

std::mutex& StepHook_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(int32_t)>& StepHook()
{
    static std::function<void(int32_t)> hook;
    return hook;
}

} // namespace

// ---- CPrint_Procedure ----

CPrint_Procedure::CPrint_Procedure(const char* threadName, bool linkCheck, bool passLog)
    : m_threadName(threadName), m_linkCheck(linkCheck), m_passLog(passLog)
{
}

void CPrint_Procedure::Run_End()
{
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrint_Procedure::Create(bool flag)
{
    KLOG_SCOPE();
    m_flag = flag;
    if (!Start(m_threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Procedure::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_passLog)
        KLOG(Info) << "Print_Pause : Enter";
    m_processState = 1;
    return true;
}

void CPrint_Procedure::Finally()
{
    KLOG_SCOPE();
    if (m_passLog)
        KLOG(Info) << "Print_Pause : Leave";
    CustomThreadBase::Finally();
}

bool CPrint_Procedure::OneLoop()
{
    KLOG_SCOPE();
    if (m_linkCheck && Link_Lost())
    {
        Board_Lost_Set();
        return false;
    }
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    const int32_t state = m_processState;
    const bool ok = Step();
    Step_Done(state);
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

void CPrint_Procedure::Step_Done(int32_t) {}

bool CPrint_Procedure::WaitMotorIdle_XY(int32_t next, uint32_t pollMs)
{
    if (!XY_Busy())
        m_processState = next;
    WaitStop(pollMs);
    return true;
}

bool CPrint_Procedure::ConfirmMotorIdle_XY(int32_t back, int32_t next, const char* busyText)
{
    KLOG_SCOPE();
    if (XY_Busy())
    {
        KLOG(Info) << busyText;
        m_processState = back;
        return true;
    }
    m_processState = next;
    return true;
}

// ---- CPrint_Pause ----

CPrint_Pause::CPrint_Pause() : CPrint_Procedure("CPrint_Pause", true, true) {}

CPrint_Pause::~CPrint_Pause()
{
    Run_End();
}

bool CPrint_Pause::Step()
{
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return Process();
    case 3: m_processState = 4; return true;
    case 4: return WaitMotorIdle_XY(5, 500);
    case 5: return ConfirmMotorIdle_XY(4, 6, "Motor is busy.");
    case 6: Stop(); return true;
    default: return false;
    }
}

bool CPrint_Pause::Process()
{
    // A refused pause command is sent again on the next loop.
    if (DCC_Helper::Cmd_Print_Pause())
        m_processState = 3;
    return true;
}

// ---- CPrint_Pause_U ----

CPrint_Pause_U::CPrint_Pause_U() : CPrint_Procedure("CPrint_Pause_U", false, true) {}

CPrint_Pause_U::~CPrint_Pause_U()
{
    Run_End();
}

void CPrint_Pause_U::Finally()
{
    KLOG_SCOPE();
    // A stop during the park ends the park too; the procedure never ends with its move still to come.
    Child_EndLost(m_park.get());
    if (m_park)
    {
        m_park->StopAndWaitExit(CTiberonClock::Infinite);
        m_park.reset();
    }
    CPrint_Procedure::Finally();
}

void CPrint_Pause_U::StepHook_Set(std::function<void(int32_t state)> hook)
{
    std::lock_guard<std::mutex> lock(StepHook_Mutex());
    StepHook() = std::move(hook);
}

bool CPrint_Pause_U::Step()
{
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return WaitMotorIdle_XY(3, 500);
    case 3: m_processState = 4; return true;
    case 4: return Mach_Home();
    case 5: return ConfirmMotorIdle_Park();
    case 6: Stop(); return true;
    default: return false;
    }
}

void CPrint_Pause_U::Step_Done(int32_t state)
{
    std::function<void(int32_t)> hook;
    {
        std::lock_guard<std::mutex> lock(StepHook_Mutex());
        hook = StepHook();
    }
    if (hook)
        hook(state);
}

bool CPrint_Pause_U::Mach_Home()
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(1), profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Motor2CertainPos_X::SInParam input;
    input.positionKind = 2;  // the spit position
    input.motorParam = profile;
    input.switchStatus = false;
    input.prepareMove = true;
    // Started in the background as before, but held, so that the confirmation can wait for its end.
    auto park = std::make_shared<Motor2CertainPos_X>();
    if (!park->Create(input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_park = std::move(park);
    m_processState = 5;
    return true;
}

bool CPrint_Pause_U::ConfirmMotorIdle_Park()
{
    if (m_park)
    {
        if (!m_park->Wait_Exit(ParkPoll_ms))
            return true;
        if (Board_LostBy(m_park.get()))
            return false;
        m_park.reset();
    }
    return ConfirmMotorIdle_XY(2, 6, "Motor is busy.");
}

// ---- CPrint_Cancel ----

CPrint_Cancel::CPrint_Cancel() : CPrint_Procedure("CPrint_Cancel", true, false) {}

CPrint_Cancel::~CPrint_Cancel()
{
    Run_End();
}

bool CPrint_Cancel::Step()
{
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return Send_Cmd_Cancel();
    case 3: return WaitMotorIdle_XY(4, 100);
    case 4: return ConfirmMotorIdle_XY(3, 5, "Still busy.");
    // The medium stays where the cancelled band left it.
    case 5: m_processState = 7; return true;
    case 7: Stop(); return true;
    default: return false;
    }
}

bool CPrint_Cancel::Send_Cmd_Cancel()
{
    KLOG_SCOPE();
    if (DCC_Helper::Cmd_Print_Cancel())
    {
        m_processState = 3;
        return true;
    }
    KLOG(Error) << "failure";
    WaitStop(100);
    return true;
}
