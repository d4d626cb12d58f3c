/*
 * Runs a fixed sequence of steps as a state machine on its own thread: the base class owns the
 * thread, the printer status and the current child procedure, and the X and Y classes decide which
 * steps apply and how far Z has to go. Prepare claims the moving status, OneLoop advances
 * m_processState one state per pass, and Finally gives the status back. One child at a time lives
 * in m_stepProcedure, and the next step starts only after Child_Wait has released it.
 */
#include "PrepareMove.h"

#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_tray.h"
#include "PS_Helper.h"

// ---- shared steps -----------------------------------------------------------------------------------------

CPrepareMove_Base::CPrepareMove_Base(const char* threadName, EFallowmere moving)
    : m_threadName(threadName), m_moving(moving)
{
}

// The preparation's own thread has to end first because it works on m_stepProcedure; only then can
// the child be stopped and released here.
CPrepareMove_Base::~CPrepareMove_Base()
{
    Thread_End();
    if (m_stepProcedure)
    {
        m_stepProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_stepProcedure.reset();
    }
}

// Called from the derived destructors and again from the base one, so it has to work on a thread
// that has already ended.
void CPrepareMove_Base::Thread_End()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrepareMove_Base::Create(bool switchStatus)
{
    KLOG_SCOPE();
    // Stored before Start because the new thread reads the flag in Prepare and in the homing
    // steps.
    m_switchStatus = switchStatus;
    if (!Start(m_threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrepareMove_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Unlike the jogs, the preparation always starts from Ready.
    if (m_switchStatus)
    {
        if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, m_moving))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // Set only after the switch succeeded, so that Finally does not hand back a status that
        // was never taken.
        m_statusSwitched = true;
    }
    m_processState = 1;
    return true;
}

void CPrepareMove_Base::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_stepProcedure.get());
    if (m_switchStatus && m_statusSwitched)
    {
        m_statusSwitched = false;
        if (!PS_Helper::Fallowmere_Status1_2_Status2(m_moving, EFallowmere::Ready))
            KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

// One pass handles one state. A judge state jumps over its start and wait states when the part is
// not needed: without a tray motor the X variant goes 1, 2, 3, 6. A step that returns false stops
// the thread as a failure, whereas state 12 stops it as a success.
bool CPrepareMove_Base::OneLoop()
{
    KLOG_SCOPE();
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
    case 2: ok = Spit_Close(); break;
    case 3: m_processState = Motor2Origin_Tray_Judge() ? 4 : 6; break;
    case 4: ok = Motor2Origin_Tray_Start(); break;
    case 5: ok = Child_Wait(6); break;
    case 6: m_processState = Motor2Origin_Wiper_Judge() ? 7 : 9; break;
    case 7: ok = Motor2Origin_Wiper_Start(); break;
    case 8: ok = Child_Wait(9); break;
    case 9: m_processState = Motor2PrintOrigin_Z_Judge() ? 10 : 12; break;
    case 10: ok = Motor2PrintOrigin_Z_Start(); break;
    case 11: ok = Child_Wait(12); break;
    case 12: Stop(); return true;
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

// A refused spit command is only logged; the sequence goes on to the tray in either case.
bool CPrepareMove_Base::Spit_Close()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
        KLOG(Error) << "failure";
    m_processState = 3;
    return true;
}

bool CPrepareMove_Base::Motor2Origin_Tray_Start()
{
    // The child is waited for whatever its Create answered.
    auto homing = std::make_unique<Motor2Origin_tray>();
    homing->Create(m_switchStatus, false);
    m_stepProcedure = std::move(homing);
    m_processState = 5;
    return true;
}

bool CPrepareMove_Base::Motor2Origin_Wiper_Start()
{
    auto homing = std::make_unique<Motor2Origin_Wiper>();
    homing->Create(m_switchStatus);
    m_stepProcedure = std::move(homing);
    m_processState = 8;
    return true;
}

// Waits at most 100 ms per pass, and returning true with the state unchanged means the same state
// runs again. This keeps OneLoop returning regularly, so a stop request or a silent board is
// noticed during a long homing.
bool CPrepareMove_Base::Child_Wait(int32_t nextState)
{
    if (m_stepProcedure && !m_stepProcedure->Wait_Exit(100))
        return true;
    // Has to be asked before the reset, as it needs the finished child.
    if (Board_LostBy(m_stepProcedure.get()))
        return false;
    m_stepProcedure.reset();
    m_processState = nextState;
    return true;
}

bool CPrepareMove_Base::Z_Jog_Start(int target, int current, bool prepareFlag)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The stored profile supplies the motor and its speeds; only the distance is replaced. With
    // target 1200 and current 1500 the jog is 300 pulses Negative.
    request.motorParam.pulseCount = std::abs(target - current);
    request.motorIds = {request.motorParam.motor};
    request.generalDir = target < current ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    // The preparation already holds the moving status, so the jog must not switch it again.
    request.switchStatus = false;
    request.prepareMove = prepareFlag;
    auto jog = std::make_unique<MoveByDir_Z>();
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Ownership passes on only after Create_Dir accepted the request; a refused jog is destroyed
    // on return and no child is left to wait for.
    m_stepProcedure = std::move(jog);
    m_processState = 11;
    return true;
}

// ---- X ------------------------------------------------------------------------------------------------------

PrepareMove_X::PrepareMove_X() : CPrepareMove_Base("CPrepareMove_X", EFallowmere::Moving_X) {}

// The thread calls the virtual judge and start methods of this class, so it must end before this
// part of the object is destroyed; the base destructor would be too late.
PrepareMove_X::~PrepareMove_X()
{
    Thread_End();
}

bool PrepareMove_X::Motor2Origin_Tray_Judge()
{
    return GC_Helper::AxisParam().AxisCommon_tray().motor_exist;
}

bool PrepareMove_X::Motor2Origin_Wiper_Judge()
{
    return GC_Helper::AxisParam().AxisCommon_wiper().motor_exist;
}

// Z moves first only when all three Z settings are on. During printing the X position decides as
// well: 200 still allows the Z move, 201 skips it.
bool PrepareMove_X::Motor2PrintOrigin_Z_Judge()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    if (!z.zEnable || !z.zMoveBeforeXY || !z.zAutoHeight)
        return false;
    // While printing, a carriage already out over the medium leaves Z where it is.
    return !(PS_Helper::Fallowmere_Get() == EFallowmere::Printing &&
             AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) > 200u);
}

bool PrepareMove_X::Motor2PrintOrigin_Z_Start()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int current = static_cast<int>(AutoReportValue_Help::MotorPos_z());
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    const int target = z.printOrigin_includeOffset ? GC_Helper::mm_2_pulse_Z(z.printOrigin_mm_include_offset())
                                                   : GC_Helper::mm_2_pulse_Z(z.printOrigin_mm + z.curOriginOffset_mm);
    // Ten pulses either way count as arrived: target 5000 with current 4992 goes straight to the
    // end, while current 4980 starts a jog of 20 pulses.
    if (std::abs(target - current) <= 10)
    {
        m_processState = 12; // Z counts as at its print height
        return true;
    }
    return Z_Jog_Start(target, current, false);
}

// ---- Y ------------------------------------------------------------------------------------------------------

CPrepareMove_Y::CPrepareMove_Y() : CPrepareMove_Base("CPrepareMove_Y", EFallowmere::Moving_Y) {}

// Ends the thread here for the same reason as in PrepareMove_X: its loop calls this class's
// overrides.
CPrepareMove_Y::~CPrepareMove_Y()
{
    Thread_End();
}

bool CPrepareMove_Y::Motor2Origin_Tray_Judge()
{
    return GC_Helper::AxisParam().AxisCommon_tray().motor_exist &&
           GC_Helper::AxisParam().MoveCondition_y().tray2Origin;
}

bool CPrepareMove_Y::Motor2Origin_Wiper_Judge()
{
    // The wiper's own motor-exists flag is left to the wiper homing.
    return GC_Helper::AxisParam().MoveCondition_y().wiper2Origin;
}

bool CPrepareMove_Y::Motor2PrintOrigin_Z_Judge()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    return GC_Helper::AxisParam().MoveCondition_y().z2PrintOrigin && z.zEnable && z.zMoveBeforeXY;
}

bool CPrepareMove_Y::Motor2PrintOrigin_Z_Start()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Unlike the X variant, the position is requested through DCC_Helper, and a failed read ends
    // the preparation.
    int current = 0;
    if (!DCC_Helper::MotorPos_Z_Get(current))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int target = GC_Helper::mm_2_pulse_Z(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm);
    // Only an exact match skips the jog here; a difference of one pulse already starts one.
    if (target == current)
    {
        m_processState = 12;
        return true;
    }
    return Z_Jog_Start(target, current, true);
}
