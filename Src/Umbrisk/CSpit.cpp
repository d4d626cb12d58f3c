#include "CSpit.h"

#include <cmath>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWCStep_Support.h"
#include "StaticHelper.h"
#include "TarnovelHelper.h"

CSpit::~CSpit()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CSpit::Create(const PWCParam_Spit& param, bool switchStatus)
{
    KLOG_SCOPE();
    m_param = param;
    m_switchStatus = switchStatus;
    m_statusSaved = PS_Helper::Fallowmere_Get();
    if (!Start("CSpit"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSpit::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_statusHold.Enter_From(m_switchStatus, m_statusSaved, EFallowmere::Clean))
        return false;
    m_processState = 1;
    return true;
}

bool CSpit::OneLoop()
{
    KLOG_SCOPE();
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        return false;
    }
    bool ok = true;
    switch (m_processState)
    {
    case 1: m_processState = 2; break;
    case 2:
        if (!AutoReportValue_Help::IsMotorBusy(EMotorId::X) && !AutoReportValue_Help::IsMotorBusy(EMotorId::Y))
            m_processState = 3;
        WaitStop(100);
        break;
    case 3: ok = ConfirmMotorIdle_BeforeMove(); break;
    case 4: m_processState = m_param.spitPos_IsOrigin() ? 5 : 6; break;
    case 5: ok = Motor2Origin_X(); break;
    case 6: ok = Motor_2_DstPos_X(); break;
    case 7: ok = Motor2Origin_Wiper(); break;
    case 8: ok = Motor_2_DstPos_Z(); break;
    case 9: ok = Motor_2_DstPos_Tray(); break;
    case 10: m_processState = 11; break;
    case 11: ok = Process(); break;
    case 12:
        m_timer.start();
        m_processState = 13;
        break;
    case 13:
        if (StaticHelper::cpu_timer_elapsed_ms(m_timer) < m_param.duration_ms())
            WaitStop(100);
        else
            m_processState = 14;
        break;
    case 14: ok = Restore_Board_Param(); break;
    case 15: Stop(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return ok;
}

bool CSpit::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy(EMotorId::X) || AutoReportValue_Help::IsMotorBusy(EMotorId::Y))
    {
        KLOG(Error) << "failure";
        m_processState = 2;
        return true;
    }
    m_processState = 4;
    return true;
}

bool CSpit::Motor2Origin_X()
{
    KLOG_SCOPE();
    ::Motor2CertainPos_X::SInParam input;
    if (!pwc_step::Profile_X_PerPixel(input.motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    input.positionKind = 2;
    input.position_mm = 0.0f;
    input.switchStatus = false;
    input.prepareMove = true;
    if (!TarnovelHelper::Motor2CertainPos_X(false, input))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool CSpit::Motor_2_DstPos_X()
{
    KLOG_SCOPE();
    if (!Run_Motor_2_DstPos_X(m_param.spitPosition_mm()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool CSpit::Run_Motor_2_DstPos_X(float target_mm)
{
    KLOG_SCOPE();
    const int64_t current = AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr);
    const int64_t target = GC_Helper::mm_2_pixel_X(target_mm);
    SMotorParam profile;
    if (!pwc_step::Profile_Get(EMotorParamType::X_Clean, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const double pulses = std::trunc(static_cast<double>(std::llabs(target - current)) * pwc_step::GearRatio_X());
    if (pulses <= 10)
        return true;
    SParam_MoveByDir request;
    if (!pwc_step::Jog_Request(profile, target >= current ? pulses : -pulses, true, request) ||
        !TarnovelHelper::Move_Dir_X(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSpit::Motor2Origin_Wiper()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::Motor2Origin_Wiper(false, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 8;
    return true;
}

bool CSpit::Motor_2_DstPos_Z()
{
    KLOG_SCOPE();
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    if (z.zEnable && z.zAutoHeight && !TarnovelHelper::Move_Z(m_param.pwcParam_Z_Pos_const(), false, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 9;
    return true;
}

bool CSpit::Motor_2_DstPos_Tray()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::Move_Tray(m_param.pwcParam_Tray_Pos_const(), false, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 10;
    return true;
}

bool CSpit::Process()
{
    KLOG_SCOPE();
    std::vector<std::string> outputs;
    if (!pwc_step::PurgeOutputs_Get(m_param.pwcParam_PurgeInk(), outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Remembered before the switch: a refused or half-done switch is still closed again in Finally.
    m_openedOutputs = outputs;
    if (!pwc_step::Outputs_Open(outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!DCC_Helper::Spit_Head_Select_Set(m_param.pwcParam_Spit_Simple().Spit_Unit_Name_list()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int position = m_param.spitPos_IsOrigin() ? 0 : GC_Helper::mm_2_pixel_X(m_param.spitPosition_mm());
    if (!DCC_Helper::SpitParam_Set(m_param.pwcParam_Spit_Simple().pwcParam_SpitParam(), position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 12;
    return true;
}

bool CSpit::PurgeOutputs_Close()
{
    KLOG_SCOPE();
    if (!pwc_step::Outputs_Close(m_openedOutputs))
        return false;
    m_openedOutputs.clear();
    return true;
}

bool CSpit::Restore_Board_Param()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Exactly the purge outputs that Process switched on go off, on both links, so other outputs keep their state. A refusal fails
    // the restore on the packet link and is only logged on USB; Finally tries once more either way.
    if (!PurgeOutputs_Close())
    {
        KLOG(Error) << "failure";
        if (pwc_step::IsNetWork())
            return false;
    }
    if (!DCC_Helper::Spit_Head_Select_Set(-1))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 15;
    return true;
}

void CSpit::Finally()
{
    KLOG_SCOPE();
    // Every way out ends the spitting, closes the purge outputs and gives the status back, each on its own:
    // a printer left in Clean would start no other procedure.
    if (!DCC_Helper::Spit_Count_Set(0))
        KLOG(Error) << "failure";
    if (!PurgeOutputs_Close())
        KLOG(Error) << "failure";
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}
