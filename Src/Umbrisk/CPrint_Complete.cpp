/*
 * Finishes a print as a state machine on its own thread: it waits on the band command queue and
 * for idle motors, places X, moves the medium, then runs the paper-cut programme and the automatic
 * cleaning. The state methods set the next state number; branches jump forward over steps that do
 * not apply, and only the idle check goes back. The base class supplies the shared waits, the Y
 * jog and the end of each loop. A failed step stops the thread, so the steps after it are not run.
 */
#include "CPrint_Complete.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EAxisPosition.h"
#include "EPrinterStyle.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Motor2Pos_X.h"
#include "MotionStep.h"
#include "PWC_Helper.h"
#include "PWCParam_Base.h"
#include "TarnovelHelper.h"

namespace
{
// A function-local static is created on first use and in a thread-safe way, so the hook can be set
// no matter which source file is initialised first.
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

// A move of 10 pixels or pulses or less is not made.
bool Near(int64_t distance)
{
    return std::llabs(distance) <= 10;
}

// The gate for the configured end positions, the paper cut and the cleaning. With another print
// type only X is moved, by way of state 6.
bool PrintedJob(EPrintType type)
{
    return type == EPrintType::Job_Scanning;
}

} // namespace

// ---- CPrint_Complete_Base ----

CPrint_Complete_Base::~CPrint_Complete_Base()
{
    // For a derived class that has already called it, this repeat finds the thread ended and no
    // procedure held.
    Thread_End();
}

// The thread ends first and the held procedure second. In the other order the loop could start a
// new procedure after the old one had been released.
void CPrint_Complete_Base::Thread_End()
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

// One hook serves all objects of these classes. Step_End copies it under the same mutex, so a new
// hook takes effect from the next finished loop.
void CPrint_Complete_Base::StepHook_Set(std::function<void(int32_t state)> hook)
{
    std::lock_guard<std::mutex> lock(StepHook_Mutex());
    StepHook() = std::move(hook);
}

bool CPrint_Complete_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

// Closes each loop. The state argument is the one just executed, while m_processState may already
// name the next, so the hook is told what has been done. It is called outside the lock, which lets
// it block or set another hook without a deadlock.
bool CPrint_Complete_Base::Step_End(int32_t state, bool ok)
{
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

// The Ve06 position applies only if the printer style is Ve06 and the print did not run in the
// Positive direction. In the other combinations the ordinary position is used.
void CPrint_Complete_Base::XPositionAfterPrint_Init(EDirectionGeneral yPrintDir)
{
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    const bool ve06 = GC_Helper::DPConfig().CommonData().PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06);
    m_positionAfterPrint_X = (yPrintDir == EDirectionGeneral::Positive || !ve06) ? x.positionAfterPrint
                                                                                 : x.positionAfterPrint_Ve06;
}

// The pulses argument is a magnitude and the sign travels in direction. It is narrowed to int32_t
// here, so callers must keep it between 0 and INT32_MAX. The motor record supplies the other move
// settings; its own pulse count is overwritten.
bool CPrint_Complete_Base::Y_Jog(EMotorParamType type, int64_t pulses, EDirectionGeneral direction,
                                 std::vector<EMotorId> motors, bool prepareMove, bool async)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(pulses);
    request.motorIds = std::move(motors);
    request.generalDir = direction;
    request.switchStatus = false;
    request.prepareMove = prepareMove;
    if (!TarnovelHelper::Move_Dir(request, async))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

int32_t CPrint_Complete_Base::CurrentX()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
}

int32_t CPrint_Complete_Base::CurrentY()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
}

bool CPrint_Complete_Base::IsMotorBusy(EMotorId stepMotorId)
{
    return TarnovelHelper::IsMotorBusy({EMotorId::X, stepMotorId});
}

// Pauses 100 ms after an idle reading too, so that the confirming state looks at the motors a
// second time a little later. Motors that merely stood between two moves are found out that way.
bool CPrint_Complete_Base::WaitMotorIdle_BeforeMove(EMotorId stepMotorId, int32_t next)
{
    if (!IsMotorBusy(stepMotorId))
        m_processState = next;
    WaitStop(100);
    return true;
}

// Motors that are busy again do not fail the step: it returns true and goes back to waiting, here
// from state 4 to 3. Only a second idle reading lets the moves begin.
bool CPrint_Complete_Base::ConfirmMotorIdle_BeforeMove(EMotorId stepMotorId, int32_t back, int32_t next)
{
    KLOG_SCOPE();
    if (IsMotorBusy(stepMotorId))
    {
        KLOG(Error) << "failure";
        m_processState = back;
        return true;
    }
    m_processState = next;
    return true;
}

// A wait that times out leaves the state unchanged, so the next loop waits again and a Stop is
// noticed in between. With nothing held it goes on at once; whether the move succeeded is not
// asked.
bool CPrint_Complete_Base::SubProcedure_Wait(int32_t next)
{
    if (m_subProcedure && !m_subProcedure->Wait_Exit(100))
        return true;
    m_subProcedure.reset();
    m_processState = next;
    return true;
}

// ---- CPrint_Complete ----

CPrint_Complete::~CPrint_Complete()
{
    // Has to happen in this destructor: the thread runs this class's OneLoop and reads m_param,
    // and both are gone by the time the base destructor runs.
    Thread_End();
}

bool CPrint_Complete::Create(const SPrinterCompleteParam& param)
{
    KLOG_SCOPE();
    // Stored before Start, so the new thread reads it without a lock.
    m_param = param;
    if (!Start("CPrint_Complete"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Complete::OneLoop()
{
    KLOG_SCOPE();
    // Kept because the step overwrites m_processState before Step_End reports which state has run.
    const int32_t state = m_processState;
    bool ok = true;
    // A scanning job with X set to Origin, IsNetWork() true, Y set to Distance and no cut
    // programme passes 1 to 7, 10, 11, 13, 15, 16, 17 and 18. State 18 only stops the thread.
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = Wait_BandCmdQueue_Empty(); break;
    case 3: ok = WaitMotorIdle_BeforeMove(m_param.stepMotorId, 4); break;
    case 4: ok = ConfirmMotorIdle_BeforeMove(m_param.stepMotorId, 3, 5); break;
    case 5: ok = X_Process_Prepare(); break;
    case 6: ok = Motor2Origin_X_Start(); break;
    case 7: ok = Motor2Origin_X_Wait(); break;
    case 8: ok = X_Move_Start(); break;
    case 9: ok = X_Move_Wait(); break;
    case 10: ok = X_Process_Complete(); break;
    case 11: ok = Y_Process_Prepare(); break;
    case 12: ok = Y_Move_2_Limit(); break;
    case 13: ok = Y_Move_2_Distance(); break;
    case 14: ok = Y_Move_2_TargetPos(); break;
    case 15: ok = Y_Process_Complete(); break;
    case 16: ok = CutPaper(); break;
    case 17: ok = AfterPrint_AutoClean(); break;
    case 18: Stop(); break;
    default: ok = false; break;
    }
    return Step_End(state, ok);
}

bool CPrint_Complete::Initialize()
{
    XPositionAfterPrint_Init(m_param.yPrintDir);
    m_processState = 2;
    return true;
}

bool CPrint_Complete::Wait_BandCmdQueue_Empty()
{
    if (DCC_Helper::IsFull_BandCmdQueue())
    {
        WaitStop(100);
        return true;
    }
    m_processState = 3;
    return true;
}

// The checks are in order of precedence: a print that is not a scanning job homes X whatever the
// settings say, a cut programme keeps X in place, and only then does the configured position
// decide. State 10 means that X is not moved.
bool CPrint_Complete::X_Process_Prepare()
{
    KLOG_SCOPE();
    if (!PrintedJob(m_param.printType))
    {
        m_processState = 6;
        return true;
    }
    if (GC_Helper::BasicConfig().BasicCommonParam().AfterPrint_CutPaperIndex >= 0)
    {
        // With a paper-cut programme to follow, X stays where the job ended.
        m_processState = 10;
        return true;
    }
    switch (m_positionAfterPrint_X.positionAfterPrint)
    {
    case EAxisPosition::None: m_processState = 10; break;
    case EAxisPosition::Origin: m_processState = 6; break;
    case EAxisPosition::TargetPosition: m_processState = 8; break;
    // A position kind that X cannot use is logged and treated like Origin, so the end of the job
    // still goes on.
    default:
        KLOG(Error) << "positionAfterPrint = "
                    << EnumHelper::Enum2String_Eng(m_positionAfterPrint_X.positionAfterPrint);
        m_processState = 6;
        break;
    }
    return true;
}

// Has two ways. With IsNetWork() the move runs as a held procedure to the origin, and state 7
// waits for it. Otherwise the helper moves X to the spit position and, as nothing is held, the
// state goes directly to 10. A failed helper call ends the thread, whereas a refused procedure
// does not.
bool CPrint_Complete::Motor2Origin_X_Start()
{
    KLOG_SCOPE();
    Motor2CertainPos_X::SInParam input;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, input.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    input.switchStatus = false;
    input.prepareMove = true;
    if (motion_step::IsNetWork())
    {
        input.positionKind = 1; // the X origin
        auto move = std::make_unique<Motor2CertainPos_X>();
        // A move that did not start counts as ended at the next wait.
        move->Create(input);
        m_subProcedure = std::move(move);
        m_processState = 7;
        return true;
    }
    input.positionKind = 2; // the spit position
    if (!TarnovelHelper::Motor2CertainPos_X(false, input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 10;
    return true;
}

bool CPrint_Complete::Motor2Origin_X_Wait()
{
    return SubProcedure_Wait(10);
}

// Takes the signed way from the current position to the target. A target of 1200 with X at 1500
// gives -300, so the count is 300 and the direction Negative. A way of 10 or less skips the wait
// state as well, because there is nothing to wait for.
bool CPrint_Complete::X_Move_Start()
{
    KLOG_SCOPE();
    const int64_t d = int64_t(GC_Helper::mm_2_pixel_X(m_positionAfterPrint_X.targetPos_mm)) - CurrentX();
    if (Near(d))
    {
        m_processState = 10;
        return true;
    }
    auto jog = std::make_unique<CMoveByDir_X>();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(d));
    request.motorIds = {request.motorParam.motor};
    request.generalDir = d < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    // Unlike homing, a refused start fails the step. The jog is then destroyed on return and was
    // never held.
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_subProcedure = std::move(jog);
    m_processState = 9;
    return true;
}

bool CPrint_Complete::X_Move_Wait()
{
    return SubProcedure_Wait(10);
}

bool CPrint_Complete::X_Process_Complete()
{
    m_processState = 11;
    return true;
}

bool CPrint_Complete::Y_Process_Prepare()
{
    if (!PrintedJob(m_param.printType))
    {
        m_processState = 15;
        return true;
    }
    switch (GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.positionAfterPrint)
    {
    case EAxisPosition::End: m_processState = 12; break;
    case EAxisPosition::Distance: m_processState = 13; break;
    case EAxisPosition::TargetPosition: m_processState = 14; break;
    // Other settings leave the medium where the print ended, without a log entry.
    default: m_processState = 15; break;
    }
    return true;
}

// Calculates no distance: the count is INT32_MAX, the largest that Y_Jog can narrow unchanged. The
// direction is Positive whatever the print direction was.
bool CPrint_Complete::Y_Move_2_Limit()
{
    // With a second medium motor the limit move runs on while the job's end goes on.
    const bool async = GC_Helper::AxisParam().StepMotorInfo_list().size() > 1;
    if (!Y_Jog(CMotorParamHelper::MotorId_2_ParamType(m_param.stepMotorId), INT32_MAX, EDirectionGeneral::Positive,
               {EMotorId::X, m_param.stepMotorId}, true, async))
        return false;
    m_processState = 15;
    return true;
}

bool CPrint_Complete::Y_Move_2_Distance()
{
    int64_t d = GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.distance_mm);
    // The configured distance counts along the print direction. With 500 pulses, a Negative print
    // gives -500 and so 500 pulses Negative; a configured -500 would go 500 pulses Positive.
    if (m_param.yPrintDir == EDirectionGeneral::Negative)
        d = -d;
    // A near-zero distance short-circuits the jog but still reaches state 15, so skipping the move
    // is not a failure.
    if (!Near(d) &&
        !Y_Jog(CMotorParamHelper::MotorId_2_ParamType(m_param.stepMotorId), std::llabs(d),
               d <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive, {EMotorId::X, m_param.stepMotorId},
               true, false))
        return false;
    m_processState = 15;
    return true;
}

bool CPrint_Complete::Y_Move_2_TargetPos()
{
    // Held as int64_t, so that the subtraction below is done in 64 bits and cannot overflow.
    const int64_t target =
        GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.targetPos_mm);
    const int64_t t = m_param.yPrintDir == EDirectionGeneral::Negative ? CurrentY() - target : target - CurrentY();
    if (!Near(t) &&
        !Y_Jog(CMotorParamHelper::MotorId_2_ParamType(m_param.stepMotorId), std::llabs(t),
               t <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive, {EMotorId::X, m_param.stepMotorId},
               true, false))
        return false;
    m_processState = 15;
    return true;
}

bool CPrint_Complete::Y_Process_Complete()
{
    m_processState = 16;
    return true;
}

// The list stays empty if the print was no scanning job, the index is negative or past the end, or
// the programme has no steps; each case goes on to the cleaning. With three programmes the indexes
// 0 to 2 are looked up and 3 is not.
bool CPrint_Complete::CutPaper()
{
    KLOG_SCOPE();
    const int32_t index = GC_Helper::BasicConfig().BasicCommonParam().AfterPrint_CutPaperIndex;
    std::vector<const PWCParam_Base*> steps;
    if (PrintedJob(m_param.printType) && index >= 0 &&
        index < GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Auto))
        steps = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Auto, index);
    if (steps.empty())
    {
        m_processState = 17;
        return true;
    }
    CMultipleOperation::SInParam run;
    // Without the switch flag the run does not show its own status, so runStatus is merely passed
    // along.
    run.switchStatus = false;
    // The run clones the steps in its Create and never changes the store's records.
    for (const PWCParam_Base* step : steps)
        run.vecPwcParam.push_back(const_cast<PWCParam_Base*>(step));
    run.runStatus = EFallowmere::Clean;
    // Replaces the default X_Clean for the programme's Move_X steps. The record must belong to the
    // X motor, or the run refuses those steps.
    run.motorParamType_X = EMotorParamType::X_Origin;
    // If the cut fails the thread ends here and the cleaning in state 17 is not reached.
    if (!PWC_Helper::MultipleOperation(run, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 17;
    return true;
}

bool CPrint_Complete::AfterPrint_AutoClean()
{
    KLOG_SCOPE();
    const int32_t index = GC_Helper::BasicConfig().BasicCommonParam().AfterPrint_CleanIndex;
    // Evaluated from left to right: the cleaning is started only for a valid-looking index and a
    // scanning job, so the error branch means that it was attempted and failed. When it does not
    // apply the step simply succeeds.
    if (index >= 0 && PrintedJob(m_param.printType) &&
        !PWC_Helper::MultipleOperation(false, EPwcCleanType::Auto, index, EFallowmere::Clean, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 18;
    return true;
}
