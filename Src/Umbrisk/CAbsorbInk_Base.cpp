#include "CAbsorbInk_Base.h"

#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Pos_X.h"
#include "PWCStep_Support.h"
#include "StaticHelper.h"

CAbsorbInk_Base::CAbsorbInk_Base(bool moveX) : m_motors(std::make_unique<std::vector<EMotorId>>()), m_moveX(moveX)
{
    if (moveX)
        m_motors->push_back(EMotorId::X);
}

CAbsorbInk_Base::~CAbsorbInk_Base()
{
    Thread_End();
    if (m_child)
    {
        m_child->StopAndWaitExit(CTiberonClock::Infinite);
        m_child.reset();
    }
}

void CAbsorbInk_Base::Thread_End()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CAbsorbInk_Base::Create_Start(const char* threadName)
{
    KLOG_SCOPE();
    if (!Start(threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CAbsorbInk_Base::Prepare()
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

int32_t CAbsorbInk_Base::Head_State() const
{
    if (m_moveX || m_processState == 1)
        return m_processState;
    // The tray step's 2 to 16 are the head step's 6 to 20; any other number is outside its table.
    return m_processState >= 2 && m_processState <= 16 ? m_processState + 4 : -1;
}

void CAbsorbInk_Base::Go(int32_t headState)
{
    m_processState = m_moveX ? headState : headState - 4;
}

void CAbsorbInk_Base::Child_Wait(int32_t headNext)
{
    if (m_child && !m_child->Wait_Exit(100))
        return;
    m_child.reset();
    Go(headNext);
}

bool CAbsorbInk_Base::OneLoop()
{
    KLOG_SCOPE();
    const SPWCParam_Absorb& param = Absorb_Param();
    bool ok = true;
    switch (Head_State())
    {
    case 1: Go(m_moveX ? 2 : 6); break;
    case 2:
        if (!pwc_step::Motors_Busy(*m_motors))
            Go(3);
        WaitStop(100);
        break;
    case 3: ok = ConfirmMotorIdle_BeforeMove(); break;
    case 4: ok = Motor2Origin_X_Start(); break;
    case 5: Child_Wait(6); break;
    case 6: Go(GC_Helper::AxisParam().AxisCommon_wiper().motor_exist ? 7 : 9); break;
    case 7: ok = Motor2Origin_Wiper_Start(); break;
    case 8: Child_Wait(9); break;
    case 9: Go(GC_Helper::AxisParam().AxisCommon_tray().motor_exist ? 10 : 13); break;
    case 10: ok = MoveByDir_Tray_Start(); break;
    case 11: Child_Wait(12); break;
    case 12: ok = MoveByDir_Tray_Confirm(); break;
    case 13:
    {
        const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
        Go(z.zEnable && z.zAutoHeight && param.zHeight_adjust() ? 14 : 17);
        break;
    }
    case 14: ok = MoveByDir_Z_Start(); break;
    case 15: Child_Wait(16); break;
    case 16: ok = MoveByDir_Z_Confirm(); break;
    case 17: ok = Process(); break;
    case 18:
        m_timer.start();
        Go(19);
        break;
    case 19:
        if (StaticHelper::cpu_timer_elapsed_ms(m_timer) < param.duration_ms())
            WaitStop(100);
        else
            Go(20);
        break;
    case 20: Stop(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return ok;
}

bool CAbsorbInk_Base::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (pwc_step::Motors_Busy(*m_motors))
    {
        KLOG(Error) << "failure";
        Go(2);
        return true;
    }
    Go(4);
    return true;
}

bool CAbsorbInk_Base::Motor2Origin_X_Start()
{
    KLOG_SCOPE();
    ::Motor2CertainPos_X::SInParam input;
    if (!pwc_step::Profile_X_PerPixel(input.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    input.positionKind = 1;
    input.switchStatus = false;
    input.prepareMove = true;
    auto child = std::make_unique<::Motor2CertainPos_X>();
    // A refused homing (an offline printer) shows as a child that has already ended.
    child->Create(input);
    m_child = std::move(child);
    Go(5);
    return true;
}

bool CAbsorbInk_Base::Motor2Origin_Wiper_Start()
{
    KLOG_SCOPE();
    auto child = std::make_unique<Motor2Origin_Wiper>();
    if (!child->Create(m_switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_child = std::move(child);
    Go(8);
    return true;
}

bool CAbsorbInk_Base::Tray_Target_Diff(int32_t& diff) const
{
    KLOG_SCOPE();
    int position = 0;
    if (!DCC_Helper::MotorPos_Tray_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    diff = static_cast<int32_t>(static_cast<int64_t>(Absorb_Param().inkTrayHeight_pulse()) - position);
    return true;
}

bool CAbsorbInk_Base::Z_Target_Diff(int32_t& diff) const
{
    KLOG_SCOPE();
    int position = 0;
    if (!DCC_Helper::MotorPos_Z_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    diff = static_cast<int32_t>(static_cast<int64_t>(GC_Helper::mm_2_pulse_Z(Absorb_Param().zHeight_mm())) - position);
    return true;
}

namespace
{
// Creates the axis's jog for the difference and hands it over; false with "failure" when refused.
template <class Jog>
bool Jog_Start(EMotorParamType type, int32_t diff, std::unique_ptr<CustomThreadBase>& child)
{
    KLOG_SCOPE();
    SMotorParam profile;
    SParam_MoveByDir request;
    if (!pwc_step::Profile_Get(type, profile) || !pwc_step::Jog_Request(profile, diff, false, request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto jog = std::make_unique<Jog>();
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    child = std::move(jog);
    return true;
}
} // namespace

bool CAbsorbInk_Base::MoveByDir_Tray_Start()
{
    KLOG_SCOPE();
    int32_t diff = 0;
    if (!Tray_Target_Diff(diff))
        return false;
    SMotorParam profile;
    if (!pwc_step::Profile_Get(EMotorParamType::Tray_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (std::abs(static_cast<int64_t>(diff)) <= 10)
    {
        Go(13);
        return true;
    }
    if (!Jog_Start<MoveByDir_Tray>(EMotorParamType::Tray_Move, diff, m_child))
        return false;
    Go(11);
    return true;
}

bool CAbsorbInk_Base::MoveByDir_Tray_Confirm()
{
    KLOG_SCOPE();
    // At most one corrective move.
    if (m_trayConfirmCount >= 1)
    {
        Go(13);
        return true;
    }
    ++m_trayConfirmCount;
    int32_t diff = 0;
    if (!Tray_Target_Diff(diff))
        return false;
    Go(std::abs(static_cast<int64_t>(diff)) < 11 ? 13 : 10);
    return true;
}

bool CAbsorbInk_Base::MoveByDir_Z_Start()
{
    KLOG_SCOPE();
    int32_t diff = 0;
    if (!Z_Target_Diff(diff))
        return false;
    SMotorParam profile;
    if (!pwc_step::Profile_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (std::abs(static_cast<int64_t>(diff)) <= 10)
    {
        Go(17);
        return true;
    }
    if (!Jog_Start<MoveByDir_Z>(EMotorParamType::Z_Move, diff, m_child))
        return false;
    Go(15);
    return true;
}

bool CAbsorbInk_Base::MoveByDir_Z_Confirm()
{
    KLOG_SCOPE();
    if (m_zConfirmCount >= 1)
    {
        Go(17);
        return true;
    }
    ++m_zConfirmCount;
    int32_t diff = 0;
    if (!Z_Target_Diff(diff))
        return false;
    Go(std::abs(static_cast<int64_t>(diff)) < 11 ? 17 : 14);
    return true;
}

bool CAbsorbInk_Base::Process()
{
    KLOG_SCOPE();
    std::vector<std::string> outputs;
    if (!pwc_step::PurgeOutputs_Get(Absorb_Param().pwcParam_PurgeInk(), outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Remembered before the switch: Finally closes them on every way out.
    m_openedOutputs = outputs;
    if (!pwc_step::Outputs_Open(outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Go(18);
    return true;
}

void CAbsorbInk_Base::Finally()
{
    KLOG_SCOPE();
    // Exactly the purge outputs this step switched on go off, on both links; the others keep their state.
    if (pwc_step::Outputs_Close(m_openedOutputs))
        m_openedOutputs.clear();
    else
        KLOG(Error) << "failure";
    CustomThreadBase::Finally();
}
