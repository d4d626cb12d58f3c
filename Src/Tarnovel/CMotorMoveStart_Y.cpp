#include "CMotorMoveStart_Y.h"

#include <algorithm>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "Serialize_DeviceDrive.h"

namespace
{
constexpr int32_t UntilStopped = std::numeric_limits<int32_t>::max();
constexpr int32_t PrinterStyle_Lo03 = 15;
} // namespace

CMotorMoveStart_Y::CMotorMoveStart_Y()
    : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256)),
      m_motorList(std::make_unique<std::vector<EMotorId>>(1, EMotorId::Y)),
      m_subOperationRunning(std::make_unique<std::atomic<bool>>(false))
{
}

CMotorMoveStart_Y::~CMotorMoveStart_Y()
{
    // Owners wait for the end first; one that did not must not leave the loop on freed members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_subOperation_Thread)
    {
        m_subOperation_Thread->StopAndWaitExit(CTiberonClock::Infinite);
        m_subOperation_Thread.reset();
    }
}

bool CMotorMoveStart_Y::Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    m_oldStatus = PS_Helper::Fallowmere_Get();
    if (m_oldStatus != EFallowmere::Ready && m_oldStatus != EFallowmere::Printing_Pause)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_motorParam = param;
    *m_motorList = {param.motor};
    m_generalDir = direction;
    m_switchStatus = switchStatus;
    if (!Start("CMotorMoveStart_Y"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMotorMoveStart_Y::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMotorMoveStart_Y::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus && !PS_Helper::Fallowmere_Status1_2_Status2(m_oldStatus, EFallowmere::Moving_Y))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CMotorMoveStart_Y::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_subOperation_Thread.get());
    // Only a run whose Prepare switched the status gives it back.
    if (m_switchStatus && PrepareResult() &&
        !PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_Y, m_oldStatus))
    {
        KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

bool CMotorMoveStart_Y::PreprocessState()
{
    KLOG_SCOPE();
    if (!m_commandQueue->item_event_wait(0) || m_subOperationRunning->load())
        return true;
    ETS command{};
    if (!m_commandQueue->pop(command, 100))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (command == ETS::Abort)
        m_processState = 1;
    return true;
}

bool CMotorMoveStart_Y::RunAbort()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Move_Stop(m_motorParam.motor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_subOperation_Thread)
        m_subOperation_Thread->Stop();
    m_processState = 2;
    return true;
}

bool CMotorMoveStart_Y::PrepareMove_Y_Start()
{
    KLOG_SCOPE();
    m_subOperationRunning->store(true);
    auto prepare = std::make_unique<CPrepareMove_Y>();
    if (!prepare->Create(false))
    {
        KLOG(Error) << "failure";
        m_subOperationRunning->store(false);
        return false;
    }
    m_subOperation_Thread = std::move(prepare);
    m_processState = 5;
    return true;
}

bool CMotorMoveStart_Y::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Error) << "failure";
        m_processState = 6;
        return true;
    }
    m_processState = 11;
    return true;
}

bool CMotorMoveStart_Y::Prepare_Param()
{
    KLOG_SCOPE();
    if (!Run_Prepare_Param())
    {
        KLOG(Error) << "failure";
        WaitStop(100);
        return true;
    }
    m_processState = 12;
    return true;
}

bool CMotorMoveStart_Y::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Move_Start(m_motorParam.motor, m_generalDir, m_motorParam, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 13;
    return true;
}

bool CMotorMoveStart_Y::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        m_processState = 14;
        return true;
    }
    m_processState = 16;
    return true;
}

bool CMotorMoveStart_Y::OneLoop()
{
    KLOG_SCOPE();
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        Board_Lost_Set();
        return false;
    }
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    if (!PreprocessState())
    {
        KLOG(Error) << "failure";
        return false;
    }
    bool ok = true;
    switch (m_processState)
    {
    case 1: ok = RunAbort(); break;
    case 2:
        if (m_subOperation_Thread)
        {
            if (!m_subOperation_Thread->Wait_Exit(100))
                break;
            m_subOperation_Thread.reset();
        }
        m_processState = 13;
        break;
    case 3:
    {
        const auto& drive = GC_Helper::DeviceDrive().DD_CommonData();
        if (drive.SuctionPort_Enable)
            DCC_Helper::DriveOutput_openCertain({drive.SuctionPort_OutputName});
        m_processState = 4;
        break;
    }
    case 4: ok = PrepareMove_Y_Start(); break;
    case 5:
        if (!m_subOperation_Thread->Wait_Exit(100))
            break;
        if (Board_LostBy(m_subOperation_Thread.get()))
        {
            ok = false;
            break;
        }
        m_subOperation_Thread.reset();
        m_subOperationRunning->store(false);
        m_processState = 6;
        break;
    case 6:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 7;
        break;
    case 7: ok = ConfirmMotorIdle_BeforeMove(); break;
    case 11: ok = Prepare_Param(); break;
    case 12: ok = Process(); break;
    case 13:
        WaitStop(100);
        m_processState = 14;
        break;
    case 14:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 15;
        break;
    case 15: ok = ConfirmMotorIdle_AfterMove(); break;
    case 16: Stop(); break;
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

bool CMotorMoveStart_Y::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool CMotorMoveStart_Y::Run_Prepare_Param()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    if (y.originSensor_enable && m_generalDir == EDirectionGeneral::Positive)
    {
        // Up to the limit position and no further; an axis at or beyond it does not move.
        const int64_t remaining = static_cast<int64_t>(GC_Helper::mm_2_pulse_Y(y.yLimitPos_mm)) -
                                  static_cast<int64_t>(static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()));
        m_motorParam.pulseCount = remaining < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(remaining, UntilStopped));
    }
    else if (GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_Lo03)
    {
        m_motorParam.pulseCount = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    }
    else
    {
        m_motorParam.pulseCount = UntilStopped;
    }
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
