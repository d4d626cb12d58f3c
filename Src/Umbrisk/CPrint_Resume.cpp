#include "CPrint_Resume.h"

#include <cstdlib>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_tray.h"
#include "PWC_Helper.h"

namespace
{
std::mutex& Resume_StepHook_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(int32_t)>& Resume_StepHook()
{
    static std::function<void(int32_t)> hook;
    return hook;
}
} // namespace

// ---- CPrint_Resume_Base ----

CPrint_Resume_Base::~CPrint_Resume_Base()
{
    Thread_End();
}

void CPrint_Resume_Base::Thread_End()
{
    // Creators wait for the end first; one that did not must not leave the loop on freed members.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_subProcedure)
    {
        m_subProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_subProcedure.reset();
    }
}

void CPrint_Resume_Base::StepHook_Set(std::function<void(int32_t state)> hook)
{
    std::lock_guard<std::mutex> lock(Resume_StepHook_Mutex());
    Resume_StepHook() = std::move(hook);
}

bool CPrint_Resume_Base::Prepare()
{
    KLOG_SCOPE();
    KLOG(Info) << "Print_Resume : Enter";
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void CPrint_Resume_Base::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
    KLOG(Info) << "Print_Resume : Leave";
}

bool CPrint_Resume_Base::OneLoop()
{
    KLOG_SCOPE();
    if (Cancelled())
    {
        m_processState = 14;
        Stop();
        return true;
    }
    const int32_t state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1: m_processState = 2; break;
    case 2: ok = AutoClean_BeforePrint(); break;
    case 3: ok = Spit_Close(); break;
    case 4: ok = Motor2Origin_Tray_Judge(); break;
    case 5: ok = Motor2Origin_Tray_Start(); break;
    case 6: ok = Motor2Origin_Tray_Wait(); break;
    case 7: ok = Motor2Origin_Wiper_Judge(); break;
    case 8: ok = Motor2Origin_Wiper_Start(); break;
    case 9: ok = Motor2Origin_Wiper_Wait(); break;
    case 10: ok = Motor2PrintOrigin_Z_Judge(); break;
    case 11: ok = Motor2PrintOrigin_Z_Start(); break;
    case 12: ok = Motor2PrintOrigin_Z_Wait(); break;
    case 13: ok = Process(); break;
    case 14: Stop(); break;
    default: ok = false; break;
    }
    std::function<void(int32_t)> hook;
    {
        std::lock_guard<std::mutex> lock(Resume_StepHook_Mutex());
        hook = Resume_StepHook();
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

bool CPrint_Resume_Base::AutoClean_BeforePrint()
{
    KLOG_SCOPE();
    if (!AutoClean_StartJob())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

bool CPrint_Resume_Base::AutoClean_StartJob()
{
    // Creates the maintenance global when it does not exist yet.
    return PWC_Helper::AutoClean_StartJob(m_jobIndex);
}

bool CPrint_Resume_Base::Spit_Close()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
        KLOG(Error) << "failure";
    m_processState = 4;
    return true;
}

bool CPrint_Resume_Base::Motor2Origin_Tray_Judge()
{
    m_processState = GC_Helper::AxisParam().AxisCommon_tray().motor_exist ? 5 : 7;
    return true;
}

bool CPrint_Resume_Base::Motor2Origin_Tray_Start()
{
    auto homing = std::make_unique<Motor2Origin_tray>();
    // A homing with nothing to do, or refused, reports its end at the first wait.
    homing->Create(m_switchStatus, false);
    m_subProcedure = std::move(homing);
    m_processState = 6;
    return true;
}

bool CPrint_Resume_Base::Motor2Origin_Tray_Wait()
{
    return SubProcedure_Wait(7);
}

bool CPrint_Resume_Base::Motor2Origin_Wiper_Judge()
{
    m_processState = GC_Helper::AxisParam().AxisCommon_wiper().motor_exist ? 8 : 10;
    return true;
}

bool CPrint_Resume_Base::Motor2Origin_Wiper_Start()
{
    auto homing = std::make_unique<Motor2Origin_Wiper>();
    homing->Create(m_switchStatus);
    m_subProcedure = std::move(homing);
    m_processState = 9;
    return true;
}

bool CPrint_Resume_Base::Motor2Origin_Wiper_Wait()
{
    return SubProcedure_Wait(10);
}

bool CPrint_Resume_Base::Motor2PrintOrigin_Z_Judge()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    m_processState = z.zEnable && z.zAutoHeight ? 11 : 13;
    return true;
}

bool CPrint_Resume_Base::Motor2PrintOrigin_Z_Start()
{
    KLOG_SCOPE();
    auto jog = std::make_unique<MoveByDir_Z>();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    int position = 0;
    if (!DCC_Helper::MotorPos_Z_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int64_t d =
        int64_t(GC_Helper::mm_2_pulse_Z(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm_include_offset())) -
        position;
    if (std::llabs(d) <= 10)
    {
        m_processState = 13;
        return true;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(d));
    request.motorIds = {request.motorParam.motor};
    request.generalDir = d < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = false;
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_subProcedure = std::move(jog);
    m_processState = 12;
    return true;
}

bool CPrint_Resume_Base::Motor2PrintOrigin_Z_Wait()
{
    return SubProcedure_Wait(13);
}

bool CPrint_Resume_Base::SubProcedure_Wait(int32_t next)
{
    if (m_subProcedure && !m_subProcedure->Wait_Exit(100))
        return true;
    m_subProcedure.reset();
    m_processState = next;
    return true;
}

// ---- CPrint_Resume ----

CPrint_Resume::~CPrint_Resume()
{
    Thread_End();
}

bool CPrint_Resume::Create(int32_t jobIndex, bool switchStatus)
{
    KLOG_SCOPE();
    m_jobIndex = jobIndex;
    m_switchStatus = switchStatus;
    if (!Start("CPrint_Resume"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Resume::Process()
{
    KLOG_SCOPE();
    if (DCC_Helper::Cmd_Print_Resume())
    {
        m_processState = 14;
        return true;
    }
    KLOG(Error) << "failure";
    WaitStop(100);
    return true;
}
