/*
 * Homes the tray in up to two phases driven by one state number: a lift loop (2 to 4) that jogs
 * the tray up until its input changes, then the homing with its idle checks (5 to 11). m_trayInput
 * carries the reading from before the homing to the test after it, so it is read anew when the
 * lift loop is left. Two counters bound the repeats, and a tray that still fails is stored as
 * faulty and reported to the operator.
 */
#include "Motor2Origin_tray.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t Tray_PollMs = 100;

// The tray's origin input: 2 on main-board type 3, 6 on every other type. A failed read leaves 0.
uint8_t TrayInput_Read()
{
    const int input = GC_Helper::PrinterProperty().EMainBoardType_Get() == EMainBoardType(3) ? 2 : 6;
    unsigned char state = 0;
    DLM_Helper::InPutIO_status_get(input, state);
    return state;
}
} // namespace

Motor2Origin_tray::Motor2Origin_tray() = default;

Motor2Origin_tray::~Motor2Origin_tray()
{
    // The own loop first (no stop command: the owner has waited for the end), then a jog still held.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool Motor2Origin_tray::Create(bool switchStatus, bool force)
{
    KLOG_SCOPE();
    // Being offline is a refusal, unlike the cases below, where there is nothing to do and the
    // answer is true.
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Offline)
        return false;
    // With force the origin is not even read, so a tray already standing there is homed again.
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist || (!force && IsMotorAtOrigin_Tray()))
        return true;
    // Taken before the thread starts: when the lift loop is skipped, this is the reading the test
    // after the homing compares with.
    m_trayInput = TrayInput_Read();
    m_liftCount = 0;
    m_homingRepeats = 0;
    return CMotorMoveBase::Create({EMotorId::Tray}, switchStatus, "Motor2Origin_tray");
}

void Motor2Origin_tray::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::Tray))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

EFallowmere Motor2Origin_tray::Target_Fallowmere()
{
    return EFallowmere::Moving_Tray;
}

void Motor2Origin_tray::Finally()
{
    Child_EndLost(m_childProcedure.get());
    CMotorMoveBase::Finally();
}

bool Motor2Origin_tray::Step()
{
    // The numbers passed to the idle steps are states of this table and must be changed together
    // with it: MotorIdle_Wait(3), for one, has to lead to state 3, since nothing else does.
    switch (m_processState)
    {
    case 1: return Initialize();
    case 2: return MotorIdle_Wait(3);
    case 3: return Tray_MoveUp();
    case 4: return ConfirmMotorIdle_BeforeMoveUp();
    case 5: return HomingProfile_Set();
    case 6: return MotorIdle_Wait(7);
    case 7: return MotorIdle_ConfirmBefore(6, 8);
    case 8: return Process();
    case 9: return MotorIdle_Wait(10);
    case 10: return MotorIdle_ConfirmAfter(9, 11);
    case 11: return Judge_Motor_Status();
    // The qualified call ends the thread without this class's Stop, which would send the tray a
    // stop command after a finished homing.
    case 12: CustomThreadBase::Stop(); return true;
    default: return false;
    }
}

bool Motor2Origin_tray::Initialize()
{
    // A tray away from its origin, or one without the lift check, goes straight to the homing
    // profile.
    const bool liftFirst =
        GC_Helper::AxisParam().AxisCommon_tray().liftCheck && TarnovelHelper::IsMotorAtOrigin_Tray(false);
    m_processState = liftFirst ? 2 : 5;
    return true;
}

bool Motor2Origin_tray::Tray_MoveUp()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(12), profile))
        return false;
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = GC_Helper::AxisParam().AxisCommon_tray().liftDistance_pulse;
    request.motorIds = {profile.motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    auto jog = std::make_unique<MoveByDir_Tray>();
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_childProcedure = std::move(jog);
    m_processState = 4;
    return true;
}

bool Motor2Origin_tray::ConfirmMotorIdle_BeforeMoveUp()
{
    // Still running: the state stays 4 and the round ends after at most about two poll times, so
    // that the loop can check the board again.
    if (m_childProcedure && !m_childProcedure->Wait_Exit(Tray_PollMs))
    {
        WaitStop(Tray_PollMs);
        return true;
    }
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    if (GC_Helper::AxisParam().AxisCommon_tray().liftCheck && TrayInput_Unchanged())
    {
        // Counts 0, 1 and 2 each send the tray back for another lift; the fourth unchanged reading
        // finds 3 and gives up lifting.
        if (m_liftCount < 3)
        {
            ++m_liftCount;
            m_processState = 2;
            WaitStop(Tray_PollMs);
        }
        else
        {
            // Lifted four times without the input changing: home anyway.
            m_liftCount = 0;
            m_trayInput = TrayInput_Read();
            m_processState = 5;
        }
        return true;
    }
    // The input has changed, or is not checked at all. The reading with the tray lifted becomes
    // the reference for the test after the homing.
    m_trayInput = TrayInput_Read();
    m_processState = 5;
    WaitStop(Tray_PollMs);
    return true;
}

bool Motor2Origin_tray::HomingProfile_Set()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType(13)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool Motor2Origin_tray::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Motor2Origin(EMotorId::Tray))
    {
        // A refused command leaves the state at 8 and is given again, whereas a refused profile in
        // state 5 ends the run.
        WaitStop(Tray_PollMs);
        KLOG(Error) << "failure";
        return true;
    }
    m_processState = 9;
    return true;
}

bool Motor2Origin_tray::Judge_Motor_Status()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::IsMotorAtOrigin_Tray(false))
    {
        KLOG(Error) << "Tray is not at origin position.";
        if (m_homingRepeats < HomingRepeat_Max)
        {
            ++m_homingRepeats;
            // Back to the idle wait, not to 5: the profile is already on the board. The homing
            // command is thus accepted at most HomingRepeat_Max + 1 times.
            m_processState = 6;
            return true;
        }
        // A tray that never reports its origin is as faulty as one whose input never changes.
        TrayWarning_Post();
        if (!TrayFault_Store(true))
            return false;
        m_processState = 12;
        return true;
    }
    if (!Fendrake::CommonBasic().CommonData().IsDebugMode)
    {
        // The origin report alone is not enough here: the input must also differ from the reading
        // before the homing. On a board type other than 3, 0 before and 1 after passes, while 0
        // and 0 is stored as a fault. Debug mode skips this test.
        if (GC_Helper::AxisParam().AxisCommon_tray().liftCheck && TrayInput_Unchanged())
        {
            TrayWarning_Post();
            if (!TrayFault_Store(true))
                return false;
            m_processState = 12;
            return true;
        }
        CM_Helper::post_message_StepInfo(L"  ");
    }
    // A refused store is only logged here, as the homing itself has succeeded; a fault that cannot
    // be stored makes the step fail.
    TrayFault_Store(false);
    m_processState = 12;
    return true;
}

void Motor2Origin_tray::TrayWarning_Post()
{
    const std::wstring text = CC_LocalString().StringConnect({455, 15, 1, 325, 57}) + L"...!!";
    CM_Helper::post_message_StepInfo(text);
    // Kept for TrayFault_Store, which posts it, so the warning has to come before the fault is
    // stored.
    m_warningText = text;
}

bool Motor2Origin_tray::TrayFault_Store(bool fault)
{
    KLOG_SCOPE();
    // The whole record is copied, one flag changed and the record set again, so that the other
    // tray settings survive.
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.trayFault = fault;
    if (!GC_Helper::AxisParam().AxisCommon_tray_Set(tray, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Posted only once the fault is stored; a refused message does not change the result.
    if (fault)
        motion_step::Text_Post(m_warningText);
    return true;
}

bool Motor2Origin_tray::TrayInput_Unchanged()
{
    // On this board type the new reading alone decides: 0 counts as unchanged whatever was read
    // before, and a failed read gives 0 as well.
    if (GC_Helper::PrinterProperty().EMainBoardType_Get() == EMainBoardType(3))
    {
        m_trayInput = TrayInput_Read();
        return m_trayInput == 0;
    }
    return TrayInput_Read() == m_trayInput;
}

bool Motor2Origin_tray::IsMotorAtOrigin_Tray()
{
    KLOG_SCOPE();
    // Both signs must agree: a tray that reports its origin at position 12, say, is not taken as
    // homed. A failed position read also gives false, so Create goes on to start the homing.
    if (!TarnovelHelper::IsMotorAtOrigin_Tray(false))
        return false;
    int position = -1;
    if (!DCC_Helper::MotorPos_Tray_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return position == 0;
}
