/*
 * Runs a numbered state machine on its own thread that positions X and Y before a job's first
 * band. Prepare enters state 1, OneLoop calls the step for the current state, and each step picks
 * its successor through State_Set. The usual path is 1 to 11 in order, but 5 can jump to 7 and 7
 * to 9 when no Y move is wanted, and a busy motor sends 3 back to 2 and 10 back to 9. A step that
 * returns false ends the procedure. A Y move runs as a child procedure that is started in one
 * state and polled in the next.
 */
#include "PrepareMotorForPrintJob_Ve7.h"

#include <cmath>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "SendPrintCmd_VeMachine.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t Poll_ms = 100;
// X closer than this to its origin position is not moved.
constexpr int64_t XNear_pixel = 10;
// The first band's Y move.
constexpr float FirstMoveBand_mm = 10.0f;

// Both flags must be on. With either off the move to the print origin is left out, and the first
// band's move then depends on moveMode.
bool YFlags_On(const SAxisCommon_Y& y)
{
    return y.originSensorEnable() && y.homing_enable;
}
} // namespace

CPrepareMotorForPrintJob_Ve7::CPrepareMotorForPrintJob_Ve7() = default;

CPrepareMotorForPrintJob_Ve7::~CPrepareMotorForPrintJob_Ve7()
{
    // The thread runs this class's steps: it ends before the members go. One already joined is not
    // stopped again, so a finished procedure sends no further X stop.
    if (joinable())
        StopAndWaitExit(CTiberonClock::Infinite);
    if (m_childProcedure)
    {
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_childProcedure.reset();
    }
}

bool CPrepareMotorForPrintJob_Ve7::Create(bool switchStatus)
{
    KLOG_SCOPE();
    // Set before Start, because Prepare reads it on the new thread.
    m_switchStatus = switchStatus;
    if (!Start("CPrepareMotorForPrintJob_Ve7"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CPrepareMotorForPrintJob_Ve7::Stop()
{
    KLOG_SCOPE();
    // A refused X stop is only logged, so the thread is still asked to end when the board does not
    // take the command.
    if (!DCC_Helper::Cmd_Move_Stop(EMotorId::X))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool CPrepareMotorForPrintJob_Ve7::IsMotorBusy() const
{
    for (const EMotorId motor : m_motorIds)
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    return false;
}

std::vector<int> CPrepareMotorForPrintJob_Ve7::StateTrace_Get() const
{
    std::lock_guard<std::mutex> lock(m_traceMutex);
    return m_trace;
}

void CPrepareMotorForPrintJob_Ve7::StateHook_Set(std::function<void(int state)> hook)
{
    // State_Set calls a copy of the hook, so a hook replaced here may still be running on the
    // procedure's thread when this returns.
    std::lock_guard<std::mutex> lock(m_traceMutex);
    m_stateHook = std::move(hook);
}

void CPrepareMotorForPrintJob_Ve7::State_Set(int state)
{
    // Re-entering the current state adds nothing to the trace and does not call the hook, so a
    // step that stays in its state while polling shows up once.
    if (m_processState.load() == state)
        return;
    // Stored before the hook is called, so ProcessState_Get already shows the new state while a
    // hook blocks.
    m_processState = state;
    std::function<void(int)> hook;
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        // A handful of states per job; a procedure held at a busy motor re-enters 9 and 10 only while
        // the motor stays busy between two looks.
        m_trace.push_back(state);
        hook = m_stateHook;
    }
    // Called with the mutex released. A blocking hook would otherwise hold up StateTrace_Get and
    // StateHook_Set on other threads.
    if (hook)
        hook(state);
}

// ---- the thread body ----

bool CPrepareMotorForPrintJob_Ve7::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus)
    {
        // The saved status serves twice: as the starting status of this switch and as the one
        // Finally goes back to.
        m_statusSaved = PS_Helper::Fallowmere_Get();
        if (!PS_Helper::Fallowmere_Status1_2_Status2(m_statusSaved, Target_Fallowmere()))
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_statusSwitched = true;
    }
    State_Set(1);
    return true;
}

void CPrepareMotorForPrintJob_Ve7::Finally()
{
    KLOG_SCOPE();
    // Only a switch that was made is undone: after a refused one the status was never ours.
    if (m_statusSwitched)
    {
        m_statusSwitched = false;
        if (!PS_Helper::Fallowmere_Status1_2_Status2(Target_Fallowmere(), m_statusSaved))
            KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

bool CPrepareMotorForPrintJob_Ve7::OneLoop()
{
    // Read once, so the error line below names the state whose step failed. State 0 and any number
    // without a case leave ok false and end the procedure the same way.
    const int state = m_processState.load();
    bool ok = false;
    switch (state)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = WaitMotorIdle_BeforeMove(); break;
    case 3: ok = ConfirmMotorIdle_BeforeMove(); break;
    case 4: ok = X_2_InitPos(); break;
    case 5: ok = Y_2_PrintOrigin_Start(); break;
    case 6: ok = Y_2_PrintOrigin_Wait(); break;
    case 7: ok = Y_FirstMoveBand_Start(); break;
    case 8: ok = Y_FirstMoveBand_Wait(); break;
    case 9: ok = WaitMotorIdle_AfterMove(); break;
    case 10: ok = ConfirmMotorIdle_AfterMove(); break;
    case 11: ok = Last_Procedure(); break;
    default: break;
    }
    if (ok)
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "m_processState = " << state;
    Stop();
    return false;
}

// ---- steps ----

bool CPrepareMotorForPrintJob_Ve7::Initialize()
{
    State_Set(2);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::WaitMotorIdle_BeforeMove()
{
    if (IsMotorBusy())
    {
        WaitStop(Poll_ms);
        return true;
    }
    State_Set(3);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::ConfirmMotorIdle_BeforeMove()
{
    // A second look straight after the first. A motor that became busy in between sends the
    // machine back to 2 instead of failing the job.
    if (IsMotorBusy())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        State_Set(2);
        return true;
    }
    State_Set(4);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::X_2_InitPos()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X go-to-origin profile";
        return false;
    }
    const int64_t target = GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm);
    // The report carries the 32-bit counter; left of the origin it is a negative count.
    const int64_t current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    // Signed distance in pixels. With the target at 5000 and X at -200 it is 5200 and X goes
    // positive; with X at 5200 it is -200 and X goes negative; with X at 5008 it is -8 and no move
    // is made.
    const int64_t difference = target - current;
    if (std::llabs(difference) <= XNear_pixel)
    {
        State_Set(5);
        return true;
    }
    // pulseCount has 32 bits, so a longer distance would be cut by the cast below.
    if (std::llabs(difference) > INT32_MAX)
    {
        KLOG(Error) << "failure: X distance " << difference << " out of range";
        return false;
    }
    // The count is the magnitude only; the sign travels separately as dir.
    profile.pulseCount = static_cast<int32_t>(std::llabs(difference));
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const EDirectionGeneral dir = difference < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!DCC_Helper::Cmd_Move_Start(profile.motor, dir, profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Not awaited here: the idle wait after the Y moves covers it.
    State_Set(5);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Y_Move_Start(int64_t difference)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    if (!CSendPrintCmd_VeMachine::MoveByDir_Request_Build(EMotorParamType::Y_Simulate, difference, false, request))
        return false;
    // Held locally until Create_Dir succeeds, so a failed start leaves no child for Child_Wait to
    // wait on.
    auto procedure = std::make_unique<CMoveByDir_Y>();
    if (!procedure->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_childProcedure = std::move(procedure);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Child_Wait()
{
    // Waits at most 100 ms per call and then returns to the loop; the waiting states 6 and 8 are
    // simply run again until the jog has ended. With no child held it is true at once.
    if (m_childProcedure && !m_childProcedure->Wait_Exit(Poll_ms))
        return false;
    m_childProcedure.reset();
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Y_2_PrintOrigin_Start()
{
    KLOG_SCOPE();
    if (!YFlags_On(GC_Helper::AxisParam().AxisCommon_y()))
    {
        State_Set(7);
        return true;
    }
    const CPrintParamGlobal& job = Tessaline::PrintParam();
    // For a negative print direction the job height is added to the origin. For example, an origin
    // at 2000 pulses and 10000 pixels at 0.5 pulse per pixel give 2000 + 5000 = 7000.
    int64_t target = GC_Helper::mm_2_pulse_Y(job.YOrigin_mm());
    // Printing towards the origin starts from the far end of the job.
    if (job.ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral::Negative)
        target += std::llround(double(job.VirtualJobHeight_Get()) * job.PulsePerPixel_of_CurStepMotor());
    int64_t current = 0;
    // The Y2 position is read from the board and that read can fail, which ends the procedure. The
    // Y position comes from the automatic report, as a signed 32-bit count.
    if (job.StepMotorId() == EMotorId::Y2)
    {
        int position = 0;
        if (!DCC_Helper::MotorPos_Y2_Get(position))
        {
            KLOG(Error) << "failure: Y2 position not read";
            return false;
        }
        current = position;
    }
    else
    {
        current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    }
    if (!Y_Move_Start(target - current))
        return false;
    State_Set(6);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Y_2_PrintOrigin_Wait()
{
    if (Child_Wait())
        State_Set(7);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Y_FirstMoveBand_Start()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    // Modes 3 and 4 make this move even with the Y flags off, although state 5 has then skipped
    // the move to the print origin.
    if (!YFlags_On(y) && y.moveMode != 3 && y.moveMode != 4)
    {
        State_Set(9);
        return true;
    }
    int step = GC_Helper::mm_2_pulse_Y(FirstMoveBand_mm);
    if (!Tessaline::PrintParam().UpdateStepByYScanDir(step))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Y_Move_Start(step))
        return false;
    State_Set(8);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Y_FirstMoveBand_Wait()
{
    if (Child_Wait())
        State_Set(9);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::WaitMotorIdle_AfterMove()
{
    if (IsMotorBusy())
    {
        WaitStop(Poll_ms);
        return true;
    }
    State_Set(10);
    // Puts 100 ms between this idle look and the confirming one, unless a stop cuts it short. A
    // motor that is idle only for a moment between two moves is then caught by state 10, which
    // goes back to 9.
    WaitStop(Poll_ms);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::ConfirmMotorIdle_AfterMove()
{
    if (IsMotorBusy())
    {
        KLOG_SCOPE();
        KLOG(Info) << "Still busy.";
        State_Set(9);
        return true;
    }
    State_Set(11);
    return true;
}

bool CPrepareMotorForPrintJob_Ve7::Last_Procedure()
{
    // This is the class's own Stop, so an X stop is sent here too, after two looks found X and Y
    // idle. Returning true keeps OneLoop from logging a normal end as a failure.
    Stop();
    return true;
}
