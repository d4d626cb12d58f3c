#include "WhiteInk_Base.h"

#include <algorithm>
#include <mutex>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_CommonBasic.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWCStep_Support.h"
#include "Serialize_DeviceDrive.h"
#include "StaticHelper.h"

namespace
{
constexpr uint32_t WhiteInk_PollMs = 1000;
// The colour code of white ink.
constexpr int32_t ColorCode_White = 49;

// The USB family's facade has no main-board output word for these threads: switching there has no
// effect and succeeds.
using motion_step::IsNetWork;
std::mutex g_whiteInkHookMutex;
WhiteInk_Base::SwitchHook g_switchHook;
} // namespace

void WhiteInk_Base::Switch_Hook_Set(SwitchHook hook)
{
    std::lock_guard<std::mutex> lock(g_whiteInkHookMutex);
    g_switchHook = std::move(hook);
}

WhiteInk_Base::WhiteInk_Base() = default;

WhiteInk_Base::~WhiteInk_Base()
{
    // The owner normally ended the thread already; never let it run on into a half-destroyed object.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool WhiteInk_Base::IsPermit_Create_Thread()
{
    const std::vector<SCartUnit>& units = GC_Helper::CartUnit().ItemInfo_list();
    return std::any_of(units.begin(), units.end(),
                       [](const SCartUnit& unit) { return static_cast<int32_t>(unit.colorCode) == ColorCode_White; });
}

bool WhiteInk_Base::Create()
{
    KLOG_SCOPE();
    if (!IsPermit_Create_Thread())
        return true;
    if (joinable() && IsRunning())
    {
        KLOG(Error) << "run two times.";
        return true;
    }
    // A thread that has ended (Abort, or a state outside its table) is joined, so that it can start again.
    if (joinable())
        Wait_Exit(CTiberonClock::Infinite);
    m_enable.exchange(true);
    m_pending.exchange(0);
    if (!Start(ThreadName_Get()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool WhiteInk_Base::IsMatchCondition(std::wstring& reason)
{
    return pwc_step::ThreadCondition_Check(
        joinable() && IsRunning(), m_enable.load(), [this](EFallowmere status) { return IsMatched_Status(status); },
        reason);
}

void WhiteInk_Base::Param_Update()
{
    m_pending.exchange(ParamUpdate_Command());
}

void WhiteInk_Base::Abort()
{
    KLOG_SCOPE();
    Output_Off();
    Stop();
}

bool WhiteInk_Base::PowerOff()
{
    KLOG_SCOPE();
    if (!joinable())
        return true;
    Output_Off();
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
    return true;
}

bool WhiteInk_Base::Prepare()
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

void WhiteInk_Base::Finally()
{
    KLOG_SCOPE();
    // A stop that came while the output was on (Abort or PowerOff racing a switch-on) must not leave
    // it running.
    if (m_outputOn)
    {
        Output_Off();
        m_outputOn = false;
    }
    CustomThreadBase::Finally();
}

void WhiteInk_Base::Preprocess_State()
{
    int command = m_pending.load();
    if (command == 0)
        return;
    if (Command_IsAccepted(command))
    {
        m_processState = command;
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

bool WhiteInk_Base::OneLoop()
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
        done = Output_Start();
        break;
    case 4:
        done = Output_Wait();
        break;
    case 5:
        done = Interval_Start();
        break;
    case 6:
        done = Interval_Wait();
        break;
    case 7:
        done = Command_IsAccepted(7) && Param_Update_Process();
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

int WhiteInk_Base::PhaseSeconds() const
{
    return static_cast<int>(StaticHelper::cpu_timer_elapsed_ms(m_phaseTimer) / 1000);
}

bool WhiteInk_Base::Initialize()
{
    m_phaseTimer.stop();
    m_processState = 2;
    return true;
}

bool WhiteInk_Base::Condition_Judge()
{
    if (m_outputOn)
    {
        // Whatever the switch answers: while Offline the output cannot be reached at all.
        Output_Off();
        m_outputOn = false;
    }
    if (is_match_condition())
    {
        m_processState = 3;
        return true;
    }
    WaitStop(WhiteInk_PollMs);
    return true;
}

bool WhiteInk_Base::Output_Start()
{
    KLOG_SCOPE();
    if (!Output_On())
    {
        KLOG(Error) << "failure";
        // State 2 goes straight on to another switch-on while the condition holds: without this wait
        // a name that cannot be switched would spin the thread and flood the log.
        WaitStop(WhiteInk_PollMs);
        m_processState = 2;
        return true;
    }
    m_phaseTimer.start();
    m_outputOn = true;
    m_processState = 4;
    return true;
}

bool WhiteInk_Base::Output_Wait()
{
    KLOG_SCOPE();
    if (PhaseSeconds() <= Record_Get().RunTime_s)
    {
        WaitStop(WhiteInk_PollMs);
        return true;
    }
    if (!Output_Off())
    {
        KLOG(Error) << "failure";
        m_processState = 2;
        return true;
    }
    m_outputOn = false;
    m_processState = 5;
    return true;
}

bool WhiteInk_Base::Interval_Start()
{
    m_phaseTimer.start();
    m_processState = 6;
    return true;
}

bool WhiteInk_Base::Interval_Wait()
{
    if (PhaseSeconds() > Record_Get().Interval_s)
    {
        m_processState = 2;
        return true;
    }
    WaitStop(WhiteInk_PollMs);
    return true;
}

bool WhiteInk_Base::Param_Update_Process()
{
    KLOG_SCOPE();
    if (!Output_Off())
        KLOG(Error) << "failure";
    else
        m_outputOn = false;
    m_processState = 2;
    return true;
}

bool WhiteInk_Base::is_match_condition()
{
    if (!m_enable.load() || !IsMatched_Status(PS_Helper::Fallowmere_Get()))
        return false;
    if (!DCC_Helper::ExistBoardPacket(100) || !AutoReportValue_Help::IsInitCompleted())
        return false;
    const SWhiteInk_Drive record = Record_Get();
    return record.Enable && !record.DriveName.empty();
}

// No scope of its own: the failures belong to the calling switch function.
bool WhiteInk_Base::Output_Switch_On()
{
    const std::string name = Record_Get().DriveName;
    SDeviceDriveParam param;
    if (!GC_Helper::DeviceDrive().Drive_Name_2_Param(name, param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!IsNetWork())
        return true;
    if (!DCC_Helper::DriveOutput_openCertain({name}))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Switch_Report(true);
    return true;
}

bool WhiteInk_Base::Output_Switch_Off()
{
    // While Offline the board cannot be reached: nothing is sent (not a failure of its own).
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Offline)
        return false;
    const std::string name = Record_Get().DriveName;
    SDeviceDriveParam param;
    if (!GC_Helper::DeviceDrive().Drive_Name_2_Param(name, param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!IsNetWork())
        return true;
    if (!DCC_Helper::DriveOutput_closeCertain({name}))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Switch_Report(false);
    return true;
}

void WhiteInk_Base::Switch_Report(bool on) const
{
    std::lock_guard<std::mutex> lock(g_whiteInkHookMutex);
    if (g_switchHook)
        g_switchHook(*this, on);
}
