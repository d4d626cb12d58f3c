#include "CWipeInk.h"

#include <cmath>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Motor2Origin_tray.h"
#include "PWCStep_Support.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"

namespace
{
// A relative jog of one axis through the motion API; |distance| of 10 pulses or less is no move.
bool Jog_Axis(EMotorParamType type, int64_t distance)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!pwc_step::Profile_Get(type, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (std::llabs(distance) <= 10)
        return true;
    SParam_MoveByDir request;
    if (!pwc_step::Jog_Request(profile, static_cast<double>(distance), false, request) ||
        !TarnovelHelper::Move_Dir(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

CWipeInk::~CWipeInk()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CWipeInk::Create(bool, const CPWCParam_WipeInk& param)
{
    KLOG_SCOPE();
    m_param = param;
    if (!Start("CWipeInk"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Prepare()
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

bool CWipeInk::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        ok = true;
        break;
    case 2: ok = Process(); break;
    case 3:
        Stop();
        ok = true;
        break;
    default: break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return ok;
}

bool CWipeInk::Process()
{
    KLOG_SCOPE();
    const auto fail = [] {
        KLOG(Error) << "failure";
        return false;
    };
    const bool trayFitted = GC_Helper::AxisParam().AxisCommon_tray().motor_exist;
    if (!TarnovelHelper::Motor2Origin(EMotorId::Tray, false, false))
        return fail();
    // A faulty tray blocks the carriage: nothing else moves.
    if (pwc_step::Tray_Blocks_X())
        return false;
    if (!TarnovelHelper::Motor2Origin(EMotorId::Wiper, false, false))
        return fail();
    if (trayFitted && !Run_Motor_2_Origin_X())
        return fail();
    if (!Run_Head_Prepare_Distance())
        return fail();
    const bool wiperFitted = GC_Helper::AxisParam().AxisCommon_wiper().motor_exist;
    if (!(wiperFitted ? Run_Brush_2_Position() : Run_Brush_Drive_start()))
        return fail();
    if (!Run_Tray_2_Position())
        return fail();
    if (!Run_Z_2_Position())
        return fail();
    if (!Run_Head_Wipe_Distance())
        return fail();
    if (!(wiperFitted ? TarnovelHelper::Motor2Origin(EMotorId::Wiper, false, false) : Run_Brush_Drive_end()))
        return fail();
    if (trayFitted && !Run_Motor_2_Origin_X())
        return fail();
    m_processState = 3;
    return true;
}

bool CWipeInk::Run_Motor_2_Origin_X()
{
    KLOG_SCOPE();
    // The tray goes to its origin before X moves; its outcome is not examined here.
    {
        Motor2Origin_tray tray;
        tray.Create(true, false);
        tray.Wait_Exit(CTiberonClock::Infinite);
    }
    SMotorParam profile;
    if (!pwc_step::Profile_X_PerPixel(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!TarnovelHelper::Motor2Origin_X(false, false, profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Head_Prepare_Distance()
{
    return Run_Head_Distance(m_param.headPrepare_mm());
}

bool CWipeInk::Run_Head_Wipe_Distance()
{
    return Run_Head_Distance(m_param.headWipe_mm());
}

bool CWipeInk::Run_Head_Distance(float distance_mm)
{
    KLOG_SCOPE();
    if (pwc_step::Tray_Blocks_X())
        return true;
    const int64_t distance = GC_Helper::mm_2_pixel_X(distance_mm);
    if (std::llabs(distance) <= 10)
        return true;
    SMotorParam profile;
    if (!pwc_step::Profile_Get(EMotorParamType::X_Clean, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The USB boards count X in motor pulses, the packet boards in pixels.
    double pulses = static_cast<double>(distance);
    if (!pwc_step::IsNetWork())
        pulses = std::trunc(static_cast<double>(distance) * pwc_step::GearRatio_X());
    SParam_MoveByDir request;
    if (!pwc_step::Jog_Request(profile, pulses, false, request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    request.generalDir = distance < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!TarnovelHelper::Move_Dir_X(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Brush_2_Position()
{
    KLOG_SCOPE();
    if (std::abs(m_param.brushPosition_pulse()) <= 10)
        return true;
    if (!Jog_Axis(EMotorParamType::Wiper_Origin, m_param.brushPosition_pulse()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Tray_2_Position()
{
    KLOG_SCOPE();
    if (std::abs(m_param.inkTrayHeight_pulse()) <= 10)
        return true;
    if (!Jog_Axis(EMotorParamType::Tray_Move, m_param.inkTrayHeight_pulse()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Z_2_Position()
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_z().zAutoHeight || !m_param.zHeight_adjust())
        return true;
    // The record is read before the distance test, so a missing Z profile fails even without a move.
    const int64_t distance = static_cast<int64_t>(GC_Helper::mm_2_pulse_Z(m_param.zHeight_mm())) -
                             static_cast<int64_t>(AutoReportValue_Help::MotorPos_z());
    if (!Jog_Axis(EMotorParamType::Z_Move, distance))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Brush_Drive_start()
{
    KLOG_SCOPE();
    if (m_param.brush_drive_name().empty())
        return true;
    const std::string name = StringUtils::wstring_2_string(m_param.brush_drive_name(), CCharSetName::GBK);
    // Remembered before the switch, so Finally closes it even after a refused or later failing step.
    m_brushOpened = name;
    if (!pwc_step::Outputs_Open({name}))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWipeInk::Run_Brush_Drive_end()
{
    KLOG_SCOPE();
    if (m_param.brush_drive_name().empty())
        return true;
    const std::string name = StringUtils::wstring_2_string(m_param.brush_drive_name(), CCharSetName::GBK);
    if (!pwc_step::Outputs_Close({name}))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_brushOpened.clear();
    return true;
}

void CWipeInk::Finally()
{
    KLOG_SCOPE();
    // The brush goes down on every way out: a wipe that failed after raising it must not leave it up.
    if (!m_brushOpened.empty())
    {
        if (pwc_step::Outputs_Close({m_brushOpened}))
            m_brushOpened.clear();
        else
            KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}
