#include "LoadInk.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PurgeInk.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWCParam_Steps.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

namespace
{
// EAxisPosition belongs to the band library; only its value is needed here.
constexpr int32_t AxisPosition_TargetPosition = 7;
} // namespace

LoadInk::LoadInk() = default;

LoadInk::~LoadInk()
{
    // The loop uses the members below; it must be gone before they are.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool LoadInk::Create(const SInParam& input)
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (status != EFallowmere::Ready)
    {
        KLOG(Error) << "printer status = " << EnumHelper::Enum2String_Eng(status);
        return false;
    }
    if (input.purgeInk.PurgeUnitName_list().empty())
    {
        KLOG(Error) << "none item is selected.";
        return false;
    }
    m_inParam = input;
    m_openDrives.clear();
    m_statusHold = motion_step::CStatusHold();
    // Cleared here and not on the thread, so that a stop given before the thread gets going still counts.
    m_stopSignal.Reset();
    if (!Start("LoadInk"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool LoadInk::loadInk_stop()
{
    m_stopSignal.Set();
    return true;
}

bool LoadInk::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_statusHold.Enter_From(m_inParam.switchStatus, EFallowmere::Ready, EFallowmere::Load_Ink))
        return false;
    m_processState = 1;
    return true;
}

void LoadInk::Finally()
{
    KLOG_SCOPE();
    // A failed switch-off, or a stop while the outputs were on, must not leave the purge running.
    if (!m_openDrives.empty())
    {
        if (DCC_Helper::DriveOutput_closeCertain(m_openDrives))
            m_openDrives.clear();
        else
            KLOG(Error) << "failure";
    }
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}

bool LoadInk::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = Spit_Close(); break;
    case 3: ok = Motor_2_Origin_X(); break;
    case 4: ok = Motor_2_DstPos_Tray(); break;
    case 5: ok = Device_Drive_Start(); break;
    case 6: ok = Wait_Stop_Signal(); break;
    case 7: ok = Device_Drive_Stop(); break;
    case 8: ok = Last_Procedure(); break;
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

bool LoadInk::Initialize()
{
    m_processState = 2;
    return true;
}

bool LoadInk::Spit_Close()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
        KLOG(Error) << "failure";
    m_processState = 3;
    return true;
}

bool LoadInk::Motor_2_Origin_X()
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!TarnovelHelper::Motor2Origin_X(false, false, profile, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 4;
    return true;
}

int LoadInk::pwcCleanType_get()
{
    return GC_Helper::PWCConfigTool().CleanParam_Count(EPwcCleanType::Operator_2) >= 1 ? 2 : 1;
}

bool LoadInk::trayHeight_absorb_get(int& height_pulse)
{
    const auto& tool = GC_Helper::PWCConfigTool();
    const auto kind = static_cast<EPwcCleanType>(pwcCleanType_get());
    const int count = tool.CleanParam_Count(kind);
    for (int index = 0; index < count; ++index)
    {
        for (const PWCParam_Base* step : tool.CleanParam_Get(kind, index))
        {
            if (step == nullptr || step->type() != EPwcOperationType::AbsorbInkOfHead)
                continue;
            const auto* absorb = dynamic_cast<const CPWCParam_AbsorbInkOfHead*>(step);
            if (absorb == nullptr)
                continue;
            height_pulse = absorb->inkTrayHeight_pulse();
            return true;
        }
    }
    return false;
}

bool LoadInk::Motor_2_DstPos_Tray()
{
    KLOG_SCOPE();
    int height = 0;
    if (!trayHeight_absorb_get(height))
    {
        // Nothing tells how high the tray must go: ask the operator to check the cleaning settings.
        const auto& texts = CC_LocalString();
        const std::wstring text = texts.StringConnect({289, 328, 74}) + L" : " + texts.StringResource(4);
        motion_step::Text_Post(text);
        KLOG(Error) << "failure: no absorb-ink-of-head step gives the tray height";
        return false;
    }
    PWCParam_Tray_Pos tray;
    tray.m_targetPos_pulse = height;
    tray.m_moveStyle = static_cast<EAxisPosition>(AxisPosition_TargetPosition);
    if (!TarnovelHelper::Move_Tray(tray, false, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 5;
    return true;
}

bool LoadInk::DriveNames_Get(std::vector<std::string>& driveNames) const
{
    return GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(m_inParam.purgeInk.PurgeUnitName_list(), driveNames);
}

bool LoadInk::Device_Drive_Start()
{
    KLOG_SCOPE();
    std::vector<std::string> driveNames;
    if (!DriveNames_Get(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Remembered before the call: a refused write may still have switched some of them on.
    m_openDrives = driveNames;
    if (!DCC_Helper::DriveOutput_openCertain(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool LoadInk::Wait_Stop_Signal()
{
    if (m_stopSignal.WaitOne(100))
        m_processState = 7;
    return true;
}

bool LoadInk::Device_Drive_Stop()
{
    KLOG_SCOPE();
    std::vector<std::string> driveNames;
    if (!DriveNames_Get(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!DCC_Helper::DriveOutput_closeCertain(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_openDrives.clear();
    m_processState = 8;
    return true;
}

bool LoadInk::Last_Procedure()
{
    Stop();
    return true;
}
