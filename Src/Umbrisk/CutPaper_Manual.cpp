#include "CutPaper_Manual.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWCStep_Support.h"
#include "PWC_Helper.h"

namespace
{
constexpr uint32_t PollMs = 1000;

// The media-present input, read through the device of the machine's own link: a USB machine's main
// board input register, a packet-link machine's automatic report (nothing to read there when no media
// sensor is configured). A failed read leaves it inactive.
bool MediaInput_IsActive()
{
    const SCertainSensorParam media = GC_Helper::SensorConfig().SensorParam_ExistMedia();
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork)
        return CSerialize_SensorConfig::SensorParam_IsUsed(media) && AutoReportValue_Help::Sensor_IsHigh(media.Key);
    unsigned char state = 0;
    DLM_Helper::InPutIO_status_get(media.Key.bitNumber, state);
    return state != 0;
}
} // namespace

CutPaper_Manual::CutPaper_Manual() = default;

CutPaper_Manual::~CutPaper_Manual()
{
    // The owner normally ended the thread already; never let it run on into a half-destroyed object.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CutPaper_Manual::Create()
{
    KLOG_SCOPE();
    if (joinable() && IsRunning())
    {
        KLOG(Error) << "run two times.";
        return true;
    }
    // A thread that ended by itself (a failed run) is joined, so that it can start again.
    if (joinable())
        Wait_Exit(CTiberonClock::Infinite);
    m_enable.exchange(true);
    m_pending.exchange(0);
    m_armed = false;
    // The thread carries the stirring thread's name, as it always has.
    if (!Start("CWhiteInkStir_Process"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CutPaper_Manual::IsMatchCondition(std::wstring& reason)
{
    return pwc_step::ThreadCondition_Check(
        joinable() && IsRunning(), m_enable.load(), [](EFallowmere status) { return IsMatched_Status(status); },
        reason);
}

void CutPaper_Manual::Param_Update()
{
    m_pending.exchange(ETS_Condition_Judge);
}

void CutPaper_Manual::Abort()
{
    KLOG_SCOPE();
    Stop();
}

bool CutPaper_Manual::PowerOff()
{
    KLOG_SCOPE();
    if (!joinable())
        return true;
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
    return true;
}

bool CutPaper_Manual::Prepare()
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

void CutPaper_Manual::Finally()
{
    CustomThreadBase::Finally();
}

void CutPaper_Manual::Preprocess_State()
{
    int command = m_pending.load();
    if (command == 0)
        return;
    if (command == ETS_Condition_Judge)
    {
        Param_Update_Process();
    }
    else
    {
        KLOG_SCOPE();
        KLOG(Error) << "processState_Wait = " << command;
    }
    // Taken only now, so a poster that sees the word empty finds the command handled; a newer command
    // posted meanwhile stays for the next pass.
    m_pending.compare_exchange_strong(command, 0);
}

bool CutPaper_Manual::OneLoop()
{
    KLOG_SCOPE();
    Preprocess_State();
    bool done = false;
    switch (m_processState)
    {
    case 1:
        done = Initialize();
        break;
    case 2:
        done = Condition_Judge();
        break;
    case 3:
        done = CutPaper_Start();
        break;
    case 4:
        m_processState = 2;
        done = true;
        break;
    default:
        break;
    }
    if (!done)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CutPaper_Manual::Initialize()
{
    m_processState = 2;
    return true;
}

bool CutPaper_Manual::Param_Update_Process()
{
    m_processState = 2;
    return true;
}

bool CutPaper_Manual::IsMatched_Status(EFallowmere status)
{
    return status == EFallowmere::Ready;
}

bool CutPaper_Manual::is_match_condition()
{
    if (!m_enable.load() || !IsMatched_Status(PS_Helper::Fallowmere_Get()))
        return false;
    if (!DCC_Helper::ExistBoardPacket(100) || !AutoReportValue_Help::IsInitCompleted())
        return false;
    // Edge trigger: only a change to active after an inactive reading cuts.
    if (!MediaInput_IsActive())
    {
        m_armed = true;
        return false;
    }
    return m_armed.load();
}

bool CutPaper_Manual::Condition_Judge()
{
    if (is_match_condition())
    {
        m_processState = 3;
        return true;
    }
    WaitStop(PollMs);
    return true;
}

bool CutPaper_Manual::CutPaper_Start()
{
    KLOG_SCOPE();
    // This change to active is served whatever the run does.
    m_armed = false;
    const int index = GC_Helper::BasicConfig().BasicCommonParam().AfterPrint_CutPaperIndex;
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    if (index < 0 || index >= tool.CleanParam_Count(EPwcCleanType::Auto) ||
        tool.CleanParam_Get(EPwcCleanType::Auto, index).empty())
    {
        m_processState = 2;
        return true;
    }
    CMultipleOperation::SInParam param;
    param.switchStatus = false;
    // The runner clones the steps in Create; the store keeps its own.
    for (const PWCParam_Base* step : tool.CleanParam_Get(EPwcCleanType::Auto, index))
        param.vecPwcParam.push_back(const_cast<PWCParam_Base*>(step));
    param.runStatus = EFallowmere::Clean;
    param.motorParamType_X = EMotorParamType::X_Origin;
    if (!PWC_Helper::MultipleOperation(param, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 4;
    return true;
}
