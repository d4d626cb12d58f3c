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

// The thread base's Prepare result, logged when it failed.
bool Base_Prepared(bool ok)
{
    if (!ok)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

// ---- CPrint_Pause ----

CPrint_Pause::~CPrint_Pause()
{
    // Creators wait for the end first; one that did not must not leave the loop on freed members.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrint_Pause::Create(bool flag)
{
    KLOG_SCOPE();
    m_flag = flag;
    if (!Start("CPrint_Pause"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Pause::Prepare()
{
    KLOG_SCOPE();
    if (!Base_Prepared(CustomThreadBase::Prepare()))
        return false;
    KLOG(Info) << "Print_Pause : Enter";
    m_processState = 1;
    return true;
}

void CPrint_Pause::Finally()
{
    KLOG_SCOPE();
    KLOG(Info) << "Print_Pause : Leave";
    CustomThreadBase::Finally();
}

bool CPrint_Pause::OneLoop()
{
    KLOG_SCOPE();
    if (Link_Lost())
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
    bool ok = true;
    switch (m_processState)
    {
    case 1: m_processState = 2; break;
    case 2: ok = Process(); break;
    case 3: ok = PrepareParam(); break;
    case 4: ok = WaitMotorIdle_XY(); break;
    case 5: ok = ConfirmMotorIdle_XY(); break;
    case 6: Stop(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CPrint_Pause::Process()
{
    // A refused pause command is sent again on the next loop.
    if (DCC_Helper::Cmd_Print_Pause())
        m_processState = 3;
    return true;
}

bool CPrint_Pause::PrepareParam()
{
    m_processState = 4;
    return true;
}

bool CPrint_Pause::WaitMotorIdle_XY()
{
    if (!XY_Busy())
        m_processState = 5;
    WaitStop(500);
    return true;
}

bool CPrint_Pause::ConfirmMotorIdle_XY()
{
    KLOG_SCOPE();
    if (XY_Busy())
    {
        KLOG(Info) << "Motor is busy.";
        m_processState = 4;
        return true;
    }
    m_processState = 6;
    return true;
}

// ---- CPrint_Pause_U ----

CPrint_Pause_U::~CPrint_Pause_U()
{
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrint_Pause_U::Create(bool flag)
{
    KLOG_SCOPE();
    m_flag = flag;
    if (!Start("CPrint_Pause_U"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Pause_U::Prepare()
{
    KLOG_SCOPE();
    if (!Base_Prepared(CustomThreadBase::Prepare()))
        return false;
    KLOG(Info) << "Print_Pause : Enter";
    m_processState = 1;
    return true;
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
    KLOG(Info) << "Print_Pause : Leave";
    CustomThreadBase::Finally();
}

void CPrint_Pause_U::StepHook_Set(std::function<void(int32_t state)> hook)
{
    std::lock_guard<std::mutex> lock(StepHook_Mutex());
    StepHook() = std::move(hook);
}

bool CPrint_Pause_U::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    const int32_t state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1: m_processState = 2; break;
    case 2: ok = WaitMotorIdle_XY(); break;
    case 3: ok = GetCurCarPosition(); break;
    case 4: ok = Mach_Home(); break;
    case 5: ok = ConfirmMotorIdle_XY(); break;
    case 6: Stop(); break;
    default: ok = false; break;
    }
    std::function<void(int32_t)> hook;
    {
        std::lock_guard<std::mutex> lock(StepHook_Mutex());
        hook = StepHook();
    }
    if (hook)
        hook(state);
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CPrint_Pause_U::WaitMotorIdle_XY()
{
    if (!XY_Busy())
        m_processState = 3;
    WaitStop(500);
    return true;
}

bool CPrint_Pause_U::GetCurCarPosition()
{
    m_processState = 4;
    return true;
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

bool CPrint_Pause_U::ConfirmMotorIdle_XY()
{
    KLOG_SCOPE();
    if (m_park)
    {
        if (!m_park->Wait_Exit(ParkPoll_ms))
            return true;
        if (Board_LostBy(m_park.get()))
            return false;
        m_park.reset();
    }
    if (XY_Busy())
    {
        KLOG(Info) << "Motor is busy.";
        m_processState = 2;
        return true;
    }
    m_processState = 6;
    return true;
}

// ---- CPrint_Cancel ----

CPrint_Cancel::~CPrint_Cancel()
{
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrint_Cancel::Create(bool flag)
{
    KLOG_SCOPE();
    m_flag = flag;
    if (!Start("CPrint_Cancel"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Cancel::Prepare()
{
    KLOG_SCOPE();
    if (!Base_Prepared(CustomThreadBase::Prepare()))
        return false;
    m_processState = 1;
    return true;
}

void CPrint_Cancel::Finally()
{
    CustomThreadBase::Finally();
}

bool CPrint_Cancel::IsMotorBusy()
{
    return XY_Busy();
}

bool CPrint_Cancel::OneLoop()
{
    KLOG_SCOPE();
    if (Link_Lost())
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
    bool ok = true;
    switch (m_processState)
    {
    case 1: m_processState = 2; break;
    case 2: ok = Send_Cmd_Cancel(); break;
    case 3: ok = WaitMotorIdle_AfterMove(); break;
    case 4: ok = ConfirmMotorIdle_AfterMove(); break;
    case 5: ok = Motor2Origin_Y_Start(); break;
    case 7: Stop(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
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

bool CPrint_Cancel::WaitMotorIdle_AfterMove()
{
    if (!IsMotorBusy())
        m_processState = 4;
    WaitStop(100);
    return true;
}

bool CPrint_Cancel::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        m_processState = 3;
        return true;
    }
    m_processState = 5;
    return true;
}

bool CPrint_Cancel::Motor2Origin_Y_Start()
{
    // The medium stays where the cancelled band left it.
    m_processState = 7;
    return true;
}
