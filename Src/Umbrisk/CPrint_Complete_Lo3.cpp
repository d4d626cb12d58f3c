/*
 * Brings carriage and table to rest after a job and switches the print-complete output, as a state
 * machine in which a pass of the thread runs one handler. A handler moves on by writing
 * m_processState, repeats by leaving it alone, and ends the run by returning false. The carriage
 * is set going first, and the table may start while it still travels; state 21 is where both are
 * awaited. The output check runs from the table waits and the last wait, so the signal can be
 * given before the table has arrived. The idle clock and the signal flag are shared between
 * states.
 */
#include "CPrint_Complete_Lo3.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EAxisPosition.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Motor2Pos_X.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"

// The thread has to end here: it calls the virtual OneLoop and uses m_param, and both belong to a
// part of the object that is gone by the time the base destructor runs.
CPrint_Complete_Lo3::~CPrint_Complete_Lo3()
{
    Thread_End();
}

bool CPrint_Complete_Lo3::Create(const SPrinterCompleteParam_Lo3& param)
{
    KLOG_SCOPE();
    // Input and flag are stored before Start, because the new thread reads them as soon as it
    // runs.
    m_param = param;
    m_outputIODone = false;
    if (!Start("CPrint_Complete_Lo3"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Complete_Lo3::OneLoop()
{
    KLOG_SCOPE();
    // Handlers overwrite m_processState, so the number is kept for Step_End, which has to name the
    // state that ran and not the next one.
    const int32_t state = m_processState;
    const EMotorId stepMotor = m_param.stepMotorId;
    bool ok = true;
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = Wait_BandCmdQueue_Empty(); break;
    case 3: ok = WaitMotorIdle_BeforeMove(stepMotor, 4); break;
    case 4: ok = ConfirmMotorIdle_BeforeMove(stepMotor, 3, 5); break;
    case 5: ok = X_Process_Prepare(); break;
    case 8: ok = Motor2Origin_X_Start(); break;
    case 10: ok = X_Move_Start(); break;
    case 11: ok = X_Move_Wait(); break;
    case 12: ok = X_Process_Complete(); break;
    case 13: ok = Y_Process_Prepare(); break;
    case 14: ok = Y_Move_2_Limit(); break;
    case 15: ok = Y_Move_2_Distance(); break;
    case 16: ok = Y_Move_2_TargetPos(); break;
    case 17: ok = Y_Move_2_ZeroPos(); break;
    case 18: ok = Y_Move_2_ZeroPos_Wait(); break;
    case 19: ok = Y_Move_2_Limit2(); break;
    case 20: ok = Y_Move_2_Limit2_Waitandclearpos(); break;
    case 21: ok = Y_Process_Complete(); break;
    case 22: ok = AfterPrint_AutoClean(); break;
    case 23: Stop(); break;
    // An unassigned number such as 6, 7 or 9 counts as a failed step and ends the run.
    default: ok = false; break;
    }
    return Step_End(state, ok);
}

int32_t CPrint_Complete_Lo3::XDestination() const
{
    // 0 means "not given", so a job can't ask for pixel 0 through xPos_Target; the mm setting then
    // decides.
    if (m_param.xPos_Target != 0)
        return m_param.xPos_Target;
    return GC_Helper::mm_2_pixel_X(m_positionAfterPrint_X.targetPos_mm);
}

// Both waits that can give up share this clock. The first idle call only stores the time: idle
// first seen at 5000 ms gives false at 5990 and true at 6000. Movement is noticed only when this
// is called, so a waiting state has to call it on its idle passes.
bool CPrint_Complete_Lo3::IdleTooLong()
{
    if (DLM_Helper::IsMotorBusy_X() || DLM_Helper::IsMotorBusy_Y())
    {
        m_idleSince_ms = -1;
        return false;
    }
    const int64_t now = CTiberonClock::Now_ms();
    if (m_idleSince_ms < 0)
        m_idleSince_ms = now;
    return now - m_idleSince_ms >= IdleGiveUp_ms;
}

bool CPrint_Complete_Lo3::Initialize()
{
    XPositionAfterPrint_Init(m_param.yPrintDir);
    m_outputIODone = false;
    m_processState = 2;
    return true;
}

bool CPrint_Complete_Lo3::Wait_BandCmdQueue_Empty()
{
    m_processState = 3;
    return true;
}

bool CPrint_Complete_Lo3::X_Process_Prepare()
{
    KLOG_SCOPE();
    if (m_param.printType != EPrintType::Job_Scanning)
    {
        m_processState = 8;
        return true;
    }
    switch (m_positionAfterPrint_X.positionAfterPrint)
    {
    case EAxisPosition::None:
    // The jog is chosen only with a target from the job, so in state 10 XDestination() is
    // xPos_Target; a target that exists only in the setting leads to the spit position.
    case EAxisPosition::TargetPosition: m_processState = m_param.xPos_Target != 0 ? 10 : 8; break;
    case EAxisPosition::Origin: m_processState = 8; break;
    default:
        KLOG(Error) << "positionAfterPrint = "
                    << EnumHelper::Enum2String_Eng(m_positionAfterPrint_X.positionAfterPrint);
        m_processState = 8;
        break;
    }
    return true;
}

bool CPrint_Complete_Lo3::Motor2Origin_X_Start()
{
    KLOG_SCOPE();
    Motor2CertainPos_X::SInParam input;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintReturn, input.motorParam))
    {
        // A failure here or in the jog start ends the whole run, so the table is not moved and the
        // signal is not given.
        KLOG(Error) << "failure";
        return false;
    }
    input.positionKind = 2; // the spit position
    input.switchStatus = false;
    input.prepareMove = false;
    if (!TarnovelHelper::Motor2CertainPos_X(true, input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 12;
    return true;
}

bool CPrint_Complete_Lo3::X_Move_Start()
{
    KLOG_SCOPE();
    // Widened to 64 bits before subtracting, so two far-apart int32 positions can't overflow.
    const int64_t d = int64_t(XDestination()) - CurrentX();
    if (std::llabs(d) <= 10)
    {
        m_processState = 12;
        return true;
    }
    auto jog = std::make_unique<CMoveByDir_X>();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintReturn, request.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // This jog takes motor pulses: the distance and the profile scale by the gear ratio.
    const double g = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    const int64_t p = static_cast<int64_t>(double(d) * g);
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(p));
    request.motorParam.maxFreq = static_cast<int32_t>(request.motorParam.maxFreq * g);
    request.motorParam.accTime_ms = static_cast<int32_t>(request.motorParam.accTime_ms * g);
    request.motorIds = {request.motorParam.motor};
    request.generalDir = p < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = false;
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The jog object is kept alive while the table moves and is released in state 21.
    m_subProcedure = std::move(jog);
    m_processState = 11;
    return true;
}

bool CPrint_Complete_Lo3::X_Move_Wait()
{
    // The jog is awaited in state 21.
    m_processState = 12;
    return true;
}

// A moving carriage is enough to go on, as is one within 50 pixels of its destination. What is
// held back here is a carriage at rest elsewhere, for instance one whose move has not begun to
// show, until the idle clock runs out.
bool CPrint_Complete_Lo3::X_Process_Complete()
{
    KLOG_SCOPE();
    if (Fendrake::CommonBasic().CommonData().IsDebugMode)
    {
        m_processState = 13;
        return true;
    }
    // The table must rest before its own move is chosen, and its movement restarts the idle count.
    if (DLM_Helper::IsMotorBusy_Y())
    {
        m_idleSince_ms = -1;
        WaitStop(20);
        return true;
    }
    const int64_t r = std::llabs(int64_t(XDestination()) - CurrentX());
    if (r <= 50 || DLM_Helper::IsMotorBusy_X())
        m_processState = 13;
    else if (IdleTooLong())
    {
        KLOG(Error) << "X and Y idle for " << IdleGiveUp_ms << " ms, " << r << " pixels from the destination: going on";
        m_processState = 13;
    }
    WaitStop(10);
    // Cleared on leaving, so the signal wait in state 22 starts a full count of its own.
    if (m_processState == 13)
        m_idleSince_ms = -1;
    return true;
}

bool CPrint_Complete_Lo3::Y_Process_Prepare()
{
    switch (GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.positionAfterPrint)
    {
    case EAxisPosition::End: m_processState = 14; break;
    case EAxisPosition::Distance: m_processState = 15; break;
    case EAxisPosition::TargetPosition: m_processState = 16; break;
    // Only a positive yPos_Target counts here: 5000 leads to state 16, while 0 or -5000 leads to
    // the return to 0.
    default: m_processState = m_param.yPos_Target > 0 ? 16 : 17; break;
    }
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_Limit()
{
    const bool async = GC_Helper::AxisParam().StepMotorInfo_list().size() > 1;
    // No distance is worked out: the largest int32 count is requested, which leaves the limit to
    // end the move.
    if (!Y_Jog(EMotorParamType::Y_Origin, INT32_MAX, EDirectionGeneral::Positive, {EMotorId::X, m_param.stepMotorId},
               true, async))
        return false;
    m_processState = 21;
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_Distance()
{
    int64_t d = GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.distance_mm);
    // The distance is taken onward in the print direction: 4000 pulses after a Negative print
    // become d = -4000, a jog of 4000 pulses Negative.
    if (m_param.yPrintDir == EDirectionGeneral::Negative)
        d = -d;
    const EDirectionGeneral direction = d <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    // 10 pulses or fewer are not worth a jog; the test then skips Y_Jog and the step still
    // succeeds.
    if (std::llabs(d) > 10 &&
        !Y_Jog(EMotorParamType::Y_Origin, std::llabs(d), direction, {EMotorId::X, m_param.stepMotorId}, true, false))
        return false;
    m_processState = 21;
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_TargetPos()
{
    const int64_t target =
        m_param.yPos_Target != 0
            ? m_param.yPos_Target
            : GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint.targetPos_mm);
    // For a target of 12000 and a table at 20000, t is -8000: 8000 pulses Negative.
    const int64_t t = target - CurrentY();
    const EDirectionGeneral direction = t <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (std::llabs(t) > 10 &&
        !Y_Jog(EMotorParamType::Y_Origin, std::llabs(t), direction, {m_param.stepMotorId}, false, true))
        return false;
    m_processState = 21;
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_ZeroPos()
{
    const int64_t y = CurrentY();
    if (std::llabs(y) <= 10)
    {
        m_processState = 21;
        return true;
    }
    if (!Y_Jog(EMotorParamType::Y_Origin, std::llabs(y), EDirectionGeneral::Negative, {m_param.stepMotorId}, false,
               true))
        return false;
    m_processState = m_param.limit2_ClearPos ? 18 : 21;
    // Lets the board report the table moving before its end is awaited.
    WaitStop(100);
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_ZeroPos_Wait()
{
    // Checked on each pass, so the signal need not wait for the table. The result is ignored here
    // and in states 21 and 22: a failed output is logged but doesn't end the run.
    CheckXposForOutputIO();
    if (DLM_Helper::IsMotorBusy_Y())
    {
        WaitStop(10);
        return true;
    }
    m_processState = 19;
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_Limit2()
{
    const int64_t y = CurrentY();
    if (std::llabs(y) <= 50)
    {
        m_processState = 21;
        return true;
    }
    if (!Y_Jog(EMotorParamType::Y_Origin, 536870911, EDirectionGeneral::Negative, {m_param.stepMotorId}, false, true))
        return false;
    m_processState = 20;
    return true;
}

bool CPrint_Complete_Lo3::Y_Move_2_Limit2_Waitandclearpos()
{
    KLOG_SCOPE();
    // The counter may be cleared only at rest; pulses still arriving after a clear would shift the
    // new zero away from the limit.
    if (DLM_Helper::IsMotorBusy_Y())
    {
        WaitStop(10);
        return true;
    }
    WaitStop(50);
    // The counter is cleared twice; a failed clear is not retried.
    DLM_Helper::MotoYTotalPlusClear();
    DLM_Helper::MotoYTotalPlusClear();
    KLOG(Error) << "Y_Process_Complete: clearpos";
    m_processState = 21;
    return true;
}

bool CPrint_Complete_Lo3::Y_Process_Complete()
{
    KLOG_SCOPE();
    CheckXposForOutputIO();
    if (DLM_Helper::IsMotorBusy_X() || DLM_Helper::IsMotorBusy_Y())
    {
        WaitStop(50);
        return true;
    }
    // Empty when the carriage went to the spit position or was already within 10 pixels. If the
    // jog has not ended after the 10000 ms wait, the state stays 21 and the next pass waits again.
    if (m_subProcedure)
    {
        if (!m_subProcedure->Wait_Exit(10000))
            return true;
        m_subProcedure.reset();
    }
    m_processState = 22;
    KLOG(Error) << "Y_Process_Complete ";
    return true;
}

// No cleaning is started: this is the last chance for the signal. It ends when the flag is set or
// when the idle clock runs out.
bool CPrint_Complete_Lo3::AfterPrint_AutoClean()
{
    KLOG_SCOPE();
    if (!m_outputIODone)
        CheckXposForOutputIO();
    if (m_outputIODone)
    {
        m_processState = 23;
        return true;
    }
    if (IdleTooLong())
    {
        KLOG(Error) << "X and Y idle for " << IdleGiveUp_ms
                    << " ms away from the destination and from 0: the print-complete signal is not given";
        m_processState = 23;
    }
    return true;
}

bool CPrint_Complete_Lo3::CheckXposForOutputIO()
{
    KLOG_SCOPE();
    CurrentX();
    WaitStop(20);
    const int64_t x = CurrentX();
    const int64_t dist = int64_t(XDestination()) - x;
    // With D = 5000, x = 5150 or x = 150 lets the output switch, while x = 3000 does not. Once the
    // flag is set, later calls leave here.
    if (m_outputIODone || (std::llabs(dist) > 200 && std::llabs(x) > 200))
        return true;
    KLOG(Info) << "Complete_Lo3-CheckOutputIO:x=" << x << ",move_distance=" << dist;
    // Set first: a failed switch is not tried again.
    m_outputIODone = true;
    const SDD_CommonData& common = GC_Helper::DeviceDrive().DD_CommonData();
    const std::vector<std::string> outputs{common.PrintCompleteSignal_OutputName};
    // Polarity 1 gives a pulse: open, hold for OnTime_ms (no hold below 1), close. The hold blocks
    // this thread, so no other state runs meanwhile. Polarity 2 is a single close. Any other value
    // switches nothing, yet the flag is set and state 22 can end.
    if (common.PrintCompleteSignal_Polarity == 1)
    {
        KLOG(Info) << "Complete_Lo3-CheckXposForOutputIO close-High";
        if (!DCC_Helper::DriveOutput_openCertain(outputs))
        {
            KLOG(Error) << "failure";
            return false;
        }
        if (common.PrintCompleteSignal_OnTime_ms >= 1)
            CTiberonClock::Sleep_ms(static_cast<uint32_t>(common.PrintCompleteSignal_OnTime_ms));
        if (!DCC_Helper::DriveOutput_closeCertain(outputs))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    else if (common.PrintCompleteSignal_Polarity == 2)
    {
        KLOG(Info) << "Complete_Lo3-CheckXposForOutputIO close-low";
        if (!DCC_Helper::DriveOutput_closeCertain(outputs))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    return true;
}
