/*
 * Executes a list of steps as a state machine on its own thread. Each OneLoop call takes a pending
 * command or else runs one state, and that state sets m_processState for the next call. Create
 * clones the caller's steps into m_stepQueue; Input_Get_Step, SubOperation_Start_Step and
 * SubProcedure_Wait then circle until the queue is empty. At most one step procedure is held, in
 * m_subProcedure, and its thread must end before the next step is taken. A state that returns
 * false, or a tray fault, stops the thread, and Finally then cleans up what the run still holds.
 */
#include "CMultipleOperation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "AutoReportValue_Help.h"
#include "CAbsorbInkOfHead.h"
#include "CAbsorbInkOfTray.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMotor2Origin_Y.h"
#include "CMotorContinueMove.h"
#include "CMoveByDir_Base.h"
#include "CPurgeInk.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PurgeInk.h"
#include "CSpit.h"
#include "CSpit_Simple.h"
#include "CTiberonClock.h"
#include "CUmbrisk_Global.h"
#include "CWait.h"
#include "CWipeInk.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_Z.h"
#include "Motor2Origin_tray.h"
#include "Motor2Pos_X.h"
#include "PS_Helper.h"
#include "PWCParam_Steps.h"

namespace
{
// Guards g_finallyHook, which one thread may replace while a run on another thread is copying it.
std::mutex g_hookMutex;
std::function<void()> g_finallyHook;

// Unscoped, so the values go into the int32_t m_processState without a cast. A member function
// named exactly like a state would hide that enumerator inside the class's methods. The value 0,
// held before Prepare, is no state and ends in State_Run's default.
enum EState : int32_t
{
    RunAbort = 1,
    Abort_WaitSubThread = 2,
    Initialize = 3,
    Spit_Close = 4,
    Y_Position_Save = 5,
    Input_Get = 6,
    SubOperation_Start = 7,
    SubOperation_WaitExit = 8,
    Input_Release = 9,
    Y_Position_Restore = 10,
    Y_Move_Start = 11,
    Y_Move_Wait = 12,
    Complete = 13,
    Last_Procedure = 14,
};

// Starts a procedure made with new; the runner holds it only when its Create accepted.
template <class Procedure, class CreateCall>
bool Procedure_Start(std::unique_ptr<CustomThreadBase>& holder, CreateCall create)
{
    // Owned locally until create accepts, so a refused procedure is destroyed on return and holder
    // stays as it was.
    auto procedure = std::make_unique<Procedure>();
    if (!create(*procedure))
        return false;
    // Assigning would destroy a procedure still held; the states prevent that, because
    // SubProcedure_Wait empties the holder before another step can start.
    holder = std::move(procedure);
    return true;
}

// The distance in board units as a 32-bit value; false when it does not fit.
bool Distance_Fits(int64_t distance)
{
    // The lower bound is -2147483647, not INT32_MIN, so that the magnitude fits an int32_t as
    // well: the absolute value of -2147483648 would not.
    return distance >= -int64_t(std::numeric_limits<int32_t>::max()) &&
           distance <= std::numeric_limits<int32_t>::max();
}
} // namespace

CMultipleOperation::CMultipleOperation() : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256))
{
}

CMultipleOperation::~CMultipleOperation()
{
    // Owners wait for the end first; one that did not must not leave the loop on freed members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    // The loop has ended by now, so m_subProcedure is touched by this thread alone and needs no
    // lock.
    if (m_subProcedure)
    {
        m_subProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_subProcedure.reset();
    }
}

// Runs on the caller's thread. All members are filled before Start, so the new thread reads them
// without a lock. True means that the run has started; how it ended is known only from the success
// flag set in Complete.
bool CMultipleOperation::Create(const SInParam& param)
{
    KLOG_SCOPE();
    // Read once, so the status admitted here is the same value that Prepare later hands to
    // m_statusHold.
    m_oldFallowmere = PS_Helper::Fallowmere_Get();
    if (!IsMatchFallowmere(m_oldFallowmere))
    {
        KLOG(Error) << "m_oldFallowmere = " << static_cast<int32_t>(m_oldFallowmere);
        return false;
    }
    m_switchStatus = param.switchStatus;
    // Copies only the pointers. Step_Copy clones the records before Create returns, and nothing in
    // this class reads this vector after that.
    m_vecPwcParam = param.vecPwcParam;
    m_runStatus = param.runStatus;
    m_motorParamType_X = param.motorParamType_X;
    if (!Step_Copy())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("CMultipleOperation"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// All or nothing: a null entry or a failed clone refuses the whole list instead of running a
// shortened one. The queue gets exactly one slot per step, and the steps already pushed remain its
// property.
bool CMultipleOperation::Step_Copy()
{
    KLOG_SCOPE();
    m_stepTotal = static_cast<int32_t>(m_vecPwcParam.size());
    m_stepQueue = std::make_unique<CRyxPtrQueue<PWCParam_Base>>(m_stepTotal);
    for (const PWCParam_Base* step : m_vecPwcParam)
    {
        PWCParam_Base* copy = step == nullptr ? nullptr : step->clone();
        if (copy == nullptr || !m_stepQueue->push(copy))
        {
            // Here the copy was not taken by the queue and still belongs to this method. For a
            // null copy the delete does nothing, so one branch serves both causes.
            delete copy;
            KLOG(Error) << "failure";
            return false;
        }
    }
    // A run after a tray fault starts afresh: with the flag kept, the run would end at its first loop,
    // before its tray homing could find the tray sound again.
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.trayFault = false;
    GC_Helper::AxisParam().AxisCommon_tray_Set(tray, true);
    return true;
}

// Only posts. m_processState is left alone because the run's thread reads and writes it without a
// lock; the command queue is the one way in from other threads.
void CMultipleOperation::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMultipleOperation::IsMatchFallowmere()
{
    return IsMatchFallowmere(PS_Helper::Fallowmere_Get());
}

bool CMultipleOperation::IsMatchFallowmere(EFallowmere status)
{
    // Clean, the default run status, is not in the list, so a second run is refused while another
    // one shows it.
    return status == EFallowmere::Ready || status == EFallowmere::Printing || status == EFallowmere::Printing_Pause;
}

bool CMultipleOperation::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Leave in Finally is the counterpart of this call. The state machine gets its first state
    // only after the hold has accepted.
    if (!m_statusHold.Enter_From(m_switchStatus, m_oldFallowmere, m_runStatus))
        return false;
    m_processState = Initialize;
    return true;
}

// A loop that takes a command runs no state, so an abort never interrupts a state method; it takes
// effect on the following call. In the waiting states the delay is at most one slice of 100 ms.
bool CMultipleOperation::OneLoop()
{
    KLOG_SCOPE();
    ETS command = ETS::None;
    if (m_commandQueue->pop(command))
    {
        // Jumps from whatever state was next. If Complete has not run yet, m_completed stays false
        // and Finally switches the remembered outputs off; an abort taken after Complete no longer
        // changes that.
        if (command == ETS::Abort)
            m_processState = RunAbort;
        return true;
    }
    bool result = State_Run();
    // Checked after every state and not just after tray steps, so a fault that appears while
    // another step is being waited for also ends the run. It overrides a successful state; Finally
    // then stops the step still held.
    if (TrayFault())
        result = false;
    if (!result)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

// A state that is not finished returns true and leaves m_processState unchanged, so it is simply
// called again. Two steps with no Y return give 3, 4, 5, then 6, 7, 8, 9 twice, then 6 with an
// empty queue, 10, 13, 14.
bool CMultipleOperation::State_Run()
{
    switch (m_processState)
    {
    case RunAbort: return RunAbort_Step();
    case Abort_WaitSubThread: return SubProcedure_Wait(Last_Procedure);
    case Initialize: m_processState = Spit_Close; return true;
    case Spit_Close: return Spit_Close_Step();
    case Y_Position_Save: return Y_Position_Save_Step();
    case Input_Get: return Input_Get_Step();
    case SubOperation_Start: return SubOperation_Start_Step();
    case SubOperation_WaitExit: return SubProcedure_Wait(Input_Release);
    case Input_Release:
        // Freed only after the step's procedure has ended, so a procedure that still refers to the
        // record cannot lose it while running.
        m_curStep.reset();
        m_processState = Input_Get;
        return true;
    case Y_Position_Restore: return Y_Position_Restore_Step();
    case Y_Move_Start: return Y_Move_Start_Step();
    case Y_Move_Wait: return SubProcedure_Wait(Complete);
    case Complete:
        // The only place that marks the run as done. Abort, a failed state and a tray fault bypass
        // it; an empty list does reach it.
        m_completed = true;
        CustomSuccess_Set(true);
        m_processState = Last_Procedure;
        return true;
    case Last_Procedure: Stop(); return true;
    default: return false;
    }
}

// Only asks the step to end; the next state does the waiting in slices, so the loop keeps checking
// for a tray fault. From there an aborted run goes to Last_Procedure and skips the Y return.
bool CMultipleOperation::RunAbort_Step()
{
    KLOG_SCOPE();
    if (m_subProcedure)
        SubProcedure_Stop();
    m_processState = Abort_WaitSubThread;
    return true;
}

// Requires a held procedure, which both callers check. It does not wait for the end. If the axis
// stop fails, that is logged and the procedure is stopped all the same.
void CMultipleOperation::SubProcedure_Stop()
{
    // A continuous move runs until its axis is stopped; its procedure does not stop the axis itself.
    if (m_continueMotor != EMotorId::None && !DCC_Helper::Cmd_Move_Stop(m_continueMotor))
        KLOG(Error) << "failure";
    m_subProcedure->Stop();
}

// With nothing held, as after an output step or an abort between steps, it moves on at once. What
// counts is that the procedure has ended; it is not asked whether it succeeded.
bool CMultipleOperation::SubProcedure_Wait(int32_t nextState)
{
    if (m_subProcedure)
    {
        if (!m_subProcedure->Wait_Exit(100))
            return true;
        m_subProcedure.reset();
        // Cleared together with the procedure; otherwise an abort during a later step would send a
        // stop to an axis that step does not use.
        m_continueMotor = EMotorId::None;
    }
    m_processState = nextState;
    return true;
}

bool CMultipleOperation::Spit_Close_Step()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = Y_Position_Save;
    return true;
}

bool CMultipleOperation::Y_Position_Save_Step()
{
    KLOG_SCOPE();
    // Must be read before the first step, since any step may move Y. Y_Position_Restore_Step
    // measures the way back from this value.
    m_yPreviousPos_pulse = AutoReportValue_Help::MotorPos_y();
    KLOG(Info) << "m_yPreviousPos_pulse = " << m_yPreviousPos_pulse;
    m_processState = Input_Get;
    return true;
}

// Entered once before each step and once more after the last one. Four steps report 0, 25, 50, 75
// and finally 100 percent, because the queue is counted before the next step is taken out.
bool CMultipleOperation::Input_Get_Step()
{
    KLOG_SCOPE();
    const int32_t remaining = m_stepQueue->element_count();
    // An empty list has nothing left to do: it counts as done.
    const float percent =
        m_stepTotal == 0 ? 100.0f : float(m_stepTotal - remaining) * 100.0f / float(m_stepTotal);
    CUmbrisk_Global* global = CUmbrisk_Global::instance_ensure();
    // A missing global is tolerated, whereas a message that cannot be posted ends the run. The
    // percentage is stored first, so a receiver of the message that reads it finds the new value.
    if (global != nullptr)
        global->clean_percent_set(percent);
    const int32_t status = static_cast<int32_t>(PS_Helper::Fallowmere_Get());
    if (!CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &status, sizeof(status)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    PWCParam_Base* step = nullptr;
    // A failed pop means the list is finished, not an error. On success the ownership of the
    // record passes from the queue to m_curStep.
    if (m_stepQueue->pop(step))
    {
        m_curStep.reset(step);
        m_processState = SubOperation_Start;
    }
    else
    {
        m_processState = Y_Position_Restore;
    }
    return true;
}

// The step's type() chooses the case, and this cast confirms the class. If the two disagree the
// result is null and the step counts as not started, rather than being read as the wrong class.
template <class Record> const Record* CMultipleOperation::Step_As() const
{
    const Record* record = dynamic_cast<const Record*>(m_curStep.get());
    if (record == nullptr)
        KLOG(Error) << "failure";
    return record;
}

// Needs m_curStep to be set. Most cases leave a running procedure in m_subProcedure; the output
// cases do their work right here and hold nothing, so the wait state passes straight through. A
// step that leaves started false ends the whole run.
bool CMultipleOperation::SubOperation_Start_Step()
{
    KLOG_SCOPE();
    const int32_t type = static_cast<int32_t>(m_curStep->type());
    bool started = false;
    switch (m_curStep->type())
    {
    case EPwcOperationType::Wait:
        if (const auto* r = Step_As<CPWCParam_Wait>())
            started = Procedure_Start<CWait>(m_subProcedure, [&](CWait& p) {
                // A negative duration becomes 0. Converted directly to a 32-bit unsigned, -5 would
                // turn into a wait of 4294967291 ms.
                return p.Create(false, static_cast<unsigned>(std::max(0, r->duration_ms())), EFallowmere::Clean);
            });
        break;
    case EPwcOperationType::Spit:
        if (const auto* r = Step_As<PWCParam_Spit>())
            started = Procedure_Start<CSpit>(m_subProcedure, [&](CSpit& p) { return p.Create(*r, false); });
        break;
    case EPwcOperationType::Spit_Simple:
        if (const auto* r = Step_As<CPWCParam_Spit_Simple>())
            started = Procedure_Start<CSpit_Simple>(m_subProcedure,
                                                    [&](CSpit_Simple& p) { return p.Create(*r, false); });
        break;
    case EPwcOperationType::AbsorbInkOfHead:
        if (const auto* r = Step_As<CPWCParam_AbsorbInkOfHead>())
            started = Procedure_Start<CAbsorbInkOfHead>(m_subProcedure,
                                                        [&](CAbsorbInkOfHead& p) { return p.Create(false, *r); });
        break;
    case EPwcOperationType::AbsorbInkOfTray:
        if (const auto* r = Step_As<CPWCParam_AbsorbInkOfTray>())
            started = Procedure_Start<CAbsorbInkOfTray>(m_subProcedure,
                                                        [&](CAbsorbInkOfTray& p) { return p.Create(false, *r); });
        break;
    case EPwcOperationType::WipeInk:
        if (const auto* r = Step_As<CPWCParam_WipeInk>())
            started = Procedure_Start<CWipeInk>(m_subProcedure, [&](CWipeInk& p) { return p.Create(false, *r); });
        break;
    case EPwcOperationType::PurgeInk:
        if (const auto* r = Step_As<CPWCParam_PurgeInk>())
        {
            // The purge leaves its outputs on; remembered so that a run that does not complete can
            // switch them off again.
            std::vector<std::string> names;
            // Noted before the purge starts, so that a purge that is refused or cut short is
            // covered as well.
            if (GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(r->PurgeUnitName_list(), names))
                Outputs_Remember(names);
            started = Procedure_Start<CPurgeInk>(m_subProcedure, [&](CPurgeInk& p) { return p.Create(false, *r); });
        }
        break;
    case EPwcOperationType::GoHome_X:
        if (Step_As<CPWCParam_GoHome_X>() != nullptr)
        {
            Motor2CertainPos_X::SInParam input{};
            input.positionKind = 1;
            // Homing uses the X_Clean record whatever motorParamType_X the caller gave; that
            // setting applies to the Move_X steps.
            if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Clean, input.motorParam))
            {
                KLOG(Error) << "failure";
                break;
            }
            input.switchStatus = false;
            input.prepareMove = true;
            auto procedure = std::make_unique<Motor2CertainPos_X>();
            procedure->Create(input); // a refusal leaves nothing running; the run goes on
            m_subProcedure = std::move(procedure);
            started = true;
        }
        break;
    case EPwcOperationType::GoHome_Y:
        started = Procedure_Start<CMotor2Origin_Y>(m_subProcedure,
                                                   [](CMotor2Origin_Y& p) { return p.Create(false, false); });
        break;
    case EPwcOperationType::GoHome_Z:
        started = Procedure_Start<Motor2Origin_Z>(m_subProcedure, [](Motor2Origin_Z& p) { return p.Create(false); });
        break;
    case EPwcOperationType::GoHome_Tray:
        started = Procedure_Start<Motor2Origin_tray>(m_subProcedure,
                                                     [](Motor2Origin_tray& p) { return p.Create(false, false); });
        break;
    case EPwcOperationType::GoHome_Wiper:
        started = Procedure_Start<Motor2Origin_Wiper>(m_subProcedure,
                                                      [](Motor2Origin_Wiper& p) { return p.Create(false); });
        break;
    case EPwcOperationType::Move_X:
    case EPwcOperationType::Move_Y:
    case EPwcOperationType::Move_Z:
    case EPwcOperationType::Move_Tray:
    case EPwcOperationType::Move_Wiper:
        started = Jog_Start();
        break;
    case EPwcOperationType::MoveContinue:
        if (const auto* r = Step_As<CPWCParam_MoveContinue>())
        {
            started = Procedure_Start<CMotorContinueMove>(m_subProcedure, [&](CMotorContinueMove& p) {
                return p.Create(CMotorParamHelper::MotorId_2_ParamType(r->motorId()), r->direction(), false);
            });
            if (started)
                m_continueMotor = r->motorId();
        }
        break;
    case EPwcOperationType::DeviceDrive_Open:
        if (const auto* r = Step_As<PWCParam_DeviceDrive_Open>())
        {
            // Noted before switching and regardless of the outcome, so a set that was only partly
            // switched on is still closed by all its names.
            Outputs_Remember(r->vecDeviceDrive_DisplayName());
            DCC_Helper::DriveOutput_openCertain(r->vecDeviceDrive_DisplayName());
            started = true;
        }
        break;
    case EPwcOperationType::DeviceDrive_Close:
        if (const auto* r = Step_As<PWCParam_DeviceDrive_Close>())
        {
            DCC_Helper::DriveOutput_closeCertain(r->vecDeviceDrive_DisplayName());
            // Outputs closed by a step leave the clean-up list, so Finally does not close them a
            // second time.
            Outputs_Forget(r->vecDeviceDrive_DisplayName());
            started = true;
        }
        break;
    default:
        KLOG(Error) << "type = " << type;
        break;
    }
    if (!started)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = SubOperation_WaitExit;
    return true;
}

// Works in two passes: the first switch derives a signed distance, a pulse count and the motor
// record, the second picks the procedure class. Style 8 takes the record's own distance; other
// styles take target minus current position. For a Y target of 5000 pulses with Y at 8000 the
// distance is -3000, which becomes 3000 pulses in the Negative direction.
bool CMultipleOperation::Jog_Start()
{
    KLOG_SCOPE();
    const EPwcOperationType type = m_curStep->type();
    int64_t distance = 0;
    double pulses = 0.0;
    EMotorParamType record = EMotorParamType::None;
    switch (type)
    {
    case EPwcOperationType::Move_X: {
        const auto* r = Step_As<CPWCParam_Move_X>();
        if (r == nullptr)
            return false;
        // X must not move while the tray is reported faulty: nothing starts, and the fault ends the run.
        if (TrayFault())
            return true;
        const int64_t current = AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr);
        distance = r->moveStyle() == EAxisPosition(8) ? GC_Helper::mm_2_pixel_X(r->distance_mm())
                                                      : GC_Helper::mm_2_pixel_X(r->targetPos_mm()) - current;
        // The X distance is in pixels and is scaled to motor pulses: -2000 pixels at a gear ratio
        // of 1.5 give 3000 pulses. The sign stays in distance and later sets the direction.
        pulses = std::fabs(double(distance)) * GC_Helper::AxisParam().AxisCommon_x().gearRatio;
        record = m_motorParamType_X;
        break;
    }
    case EPwcOperationType::Move_Y: {
        const auto* r = Step_As<CPWCParam_Move_Y>();
        if (r == nullptr)
            return false;
        const int64_t current = AutoReportValue_Help::MotorPos_y();
        distance = r->moveStyle() == EAxisPosition(8) ? GC_Helper::mm_2_pulse_Y(r->distance_mm())
                                                      : GC_Helper::mm_2_pulse_Y(r->targetPos_mm()) - current;
        pulses = std::fabs(double(distance));
        record = EMotorParamType::Y_Move;
        break;
    }
    case EPwcOperationType::Move_Z: {
        const auto* r = Step_As<PWCParam_Move_Z>();
        if (r == nullptr)
            return false;
        const int64_t current = AutoReportValue_Help::MotorPos_z();
        distance = r->moveStyle() == EAxisPosition(8) ? GC_Helper::mm_2_pulse_Z(r->distance_mm())
                                                      : GC_Helper::mm_2_pulse_Z(r->targetPos_mm()) - current;
        pulses = std::fabs(double(distance));
        record = EMotorParamType::Z_Move;
        break;
    }
    case EPwcOperationType::Move_Tray: {
        const auto* r = Step_As<PWCParam_Move_Tray>();
        if (r == nullptr)
            return false;
        if (r->moveStyle() == EAxisPosition(8))
        {
            distance = r->distance_pulse();
        }
        else
        {
            int current = 0;
            // The tray position comes from a call that can fail. Without it no way to the target
            // can be calculated, so the step fails.
            if (!DCC_Helper::MotorPos_Tray_Get(current))
            {
                KLOG(Error) << "failure";
                return false;
            }
            // Widened before subtracting: a target of 2000000000 with the tray at -2000000000
            // gives 4000000000, which would overflow 32 bits but is caught by Distance_Fits.
            distance = int64_t(r->targetPos_pulse()) - current;
        }
        pulses = std::fabs(double(distance));
        record = EMotorParamType::Tray_Move;
        break;
    }
    case EPwcOperationType::Move_Wiper: {
        const auto* r = Step_As<PWCParam_Move_Wiper>();
        if (r == nullptr)
            return false;
        const float wiper = r->distance_pulse();
        // The finite check is needed separately, because a NaN would pass the size comparison.
        if (!std::isfinite(wiper) || std::fabs(wiper) > float(std::numeric_limits<int32_t>::max() / 2))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // For the wiper, distance carries only the direction; the length is in pulses. A value of
        // -250.5 gives Negative and, after truncation, 250 pulses.
        distance = wiper < 0.0f ? -1 : 1;
        pulses = std::fabs(double(wiper));
        record = EMotorParamType::Wiper_Origin;
        break;
    }
    default:
        return false;
    }
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(record, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The X record type is chosen by the caller of Create, so it may describe another axis. Such a
    // record is refused, since otherwise the X distance would be run on the wrong motor.
    if (type == EPwcOperationType::Move_X && request.motorParam.motor != EMotorId::X)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Written as a negated comparison so that a NaN is refused too. Converting a double outside
    // the int32_t range would be undefined behaviour.
    if (!Distance_Fits(distance) || !(pulses <= double(std::numeric_limits<int32_t>::max())))
    {
        KLOG(Error) << "failure";
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(pulses);
    request.generalDir = distance < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.motorIds = {request.motorParam.motor};
    request.switchStatus = false;
    request.prepareMove = false;
    // Takes the common base class, so one lambda serves all five jog classes. Capturing request by
    // reference is enough because Procedure_Start calls it before returning.
    auto create = [&request](CMoveByDir_Base& p) { return p.Create_Dir(request); };
    switch (type)
    {
    case EPwcOperationType::Move_X: return Procedure_Start<CMoveByDir_X>(m_subProcedure, create);
    case EPwcOperationType::Move_Y: return Procedure_Start<CMoveByDir_Y>(m_subProcedure, create);
    case EPwcOperationType::Move_Z: return Procedure_Start<MoveByDir_Z>(m_subProcedure, create);
    case EPwcOperationType::Move_Tray: return Procedure_Start<MoveByDir_Tray>(m_subProcedure, create);
    // Only Move_Wiper can arrive here; the first switch has already refused other types.
    default: return Procedure_Start<MoveByDir_Wiper>(m_subProcedure, create);
    }
}

// Y goes back only if its origin sensor is enabled, yReturn is set and it is more than 10 pulses
// away: 10 leads to Complete, 11 to a move. Widening before the subtraction keeps the sign, so 100
// minus 150 is -50 and not a huge unsigned number.
bool CMultipleOperation::Y_Position_Restore_Step()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    const int64_t away = int64_t(m_yPreviousPos_pulse) - int64_t(AutoReportValue_Help::MotorPos_y());
    m_processState = (y.originSensor_enable && y.yReturn && std::llabs(away) > 10) ? Y_Move_Start : Complete;
    return true;
}

bool CMultipleOperation::Y_Move_Start_Step()
{
    KLOG_SCOPE();
    const uint32_t current = AutoReportValue_Help::MotorPos_y();
    // The unsigned difference wraps and the cast turns it back into a signed one: saved 100,
    // current 150 gives 4294967246, read as -50, hence 50 pulses in the Negative direction.
    const int32_t distance = static_cast<int32_t>(m_yPreviousPos_pulse - current);
    KLOG(Info) << "m_yPreviousPos_pulse = " << m_yPreviousPos_pulse << ", CmdCommon::MotorPos_y() =" << current
               << ", distance_pulse  = " << distance;
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Move, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(int64_t(distance)));
    request.generalDir = distance < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.motorIds = {request.motorParam.motor};
    request.switchStatus = false;
    request.prepareMove = true;
    if (!Procedure_Start<CMoveByDir_Y>(m_subProcedure, [&](CMoveByDir_Y& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = Y_Move_Wait;
    return true;
}

// Without a tray motor a fault flag left in the settings is ignored.
bool CMultipleOperation::TrayFault()
{
    const SAxisCommon_Tray& tray = GC_Helper::AxisParam().AxisCommon_tray();
    return tray.motor_exist && tray.trayFault;
}

// Each name is kept once, however many steps switch it on, so a single close step is enough to
// drop it again.
void CMultipleOperation::Outputs_Remember(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (std::find(m_openedOutputs.begin(), m_openedOutputs.end(), name) == m_openedOutputs.end())
            m_openedOutputs.push_back(name);
}

void CMultipleOperation::Outputs_Forget(const std::vector<std::string>& names)
{
    std::erase_if(m_openedOutputs, [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    });
}

void CMultipleOperation::Outputs_Close()
{
    KLOG_SCOPE();
    if (m_openedOutputs.empty())
        return;
    if (!DCC_Helper::DriveOutput_closeCertain(m_openedOutputs))
        KLOG(Error) << "failure";
    // Cleared after a failed close too, so the names are tried once.
    m_openedOutputs.clear();
}

// The order matters. The held step must end before the outputs are closed, or it could still
// switch some on; the status goes back after both. A completed run leaves its outputs as the steps
// set them.
void CMultipleOperation::Finally()
{
    KLOG_SCOPE();
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> hold(g_hookMutex);
        // Copied under the lock but called outside it, so a hook that blocks for a long time does
        // not hold up Finally_Hook_Set on another thread.
        hook = g_finallyHook;
    }
    if (hook)
        hook();
    // The step still running ends before the status goes back, so nothing starts beside it.
    if (m_subProcedure)
    {
        SubProcedure_Stop();
        m_subProcedure->Wait_Exit(CTiberonClock::Infinite);
        m_subProcedure.reset();
        m_continueMotor = EMotorId::None;
    }
    if (!m_completed)
        Outputs_Close();
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}

// The hook is shared by all runs. Replacing it does not affect a run that has already taken its
// copy.
void CMultipleOperation::Finally_Hook_Set(std::function<void()> hook)
{
    std::lock_guard<std::mutex> hold(g_hookMutex);
    g_finallyHook = std::move(hook);
}
