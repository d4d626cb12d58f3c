#include "CMotorMoveStart_X.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"

CMotorMoveStart_X::CMotorMoveStart_X()
    : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256)),
      m_motorList(std::make_unique<std::vector<EMotorId>>(1, EMotorId::X)),
      m_subOperationRunning(std::make_unique<std::atomic<uint8_t>>(0))
{
}

CMotorMoveStart_X::~CMotorMoveStart_X()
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

bool CMotorMoveStart_X::Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy_X())
        return true;
    if (direction == EDirectionGeneral::Negative && TarnovelHelper::IsMotorAtOrigin_X())
        return true;
    m_oldStatus = PS_Helper::Fallowmere_Get();
    if (m_oldStatus != EFallowmere::Ready && m_oldStatus != EFallowmere::Printing_Pause)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_maxFreq = param.maxFreq;
    m_motorParam = param;
    m_generalDir = direction;
    m_switchStatus = switchStatus;
    if (!Start("CMotorMoveStart_X"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMotorMoveStart_X::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMotorMoveStart_X::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus && !PS_Helper::Fallowmere_Status1_2_Status2(m_oldStatus, EFallowmere::Moving_X))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CMotorMoveStart_X::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_subOperation_Thread.get());
    if (m_switchStatus && PrepareResult() &&
        !PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Moving_X, m_oldStatus))
    {
        KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

bool CMotorMoveStart_X::PreprocessState()
{
    KLOG_SCOPE();
    if (!m_commandQueue->item_event_wait(0) || m_subOperationRunning->load() == 1)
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

bool CMotorMoveStart_X::OneLoop()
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
    case 1:
        KLOG(Info) << "DCC_Helper::Cmd_Move_Stop(...)";
        if (DCC_Helper::Cmd_Move_Stop(m_motorParam.motor))
        {
            if (m_subOperation_Thread)
            {
                KLOG(Info) << "m_subOperation_Thread->Stop()";
                m_subOperation_Thread->Stop();
            }
            m_processState = 2;
        }
        else
        {
            KLOG(Error) << "failure";
            ok = false;
        }
        break;
    case 2:
        if (m_subOperation_Thread)
        {
            KLOG(Info) << "m_subOperation_Thread->Wait_Exit(100)";
            if (m_subOperation_Thread->Wait_Exit(100))
                m_subOperation_Thread.reset();
        }
        if (!m_subOperation_Thread)
            m_processState = 10;
        break;
    case 3:
        KLOG(Info) << "Initialize()";
        m_processState = 4;
        break;
    case 4:
        KLOG(Info) << "WaitMotorIdle_BeforeMove()";
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 5;
        break;
    case 5:
        KLOG(Info) << "ConfirmMotorIdle_BeforeMove()";
        if (IsMotorBusy())
        {
            KLOG(Error) << "failure";
            m_processState = 4;
        }
        else
        {
            m_processState = 6;
        }
        break;
    case 6:
    {
        m_subOperationRunning->exchange(1);
        const auto& drive = GC_Helper::DeviceDrive().DD_CommonData();
        if (drive.SuctionPort_Enable)
            DCC_Helper::DriveOutput_openCertain({drive.SuctionPort_OutputName});
        m_subOperation_Thread = std::make_unique<PrepareMove_X>();
        m_subOperation_Thread->Create(false);
        m_processState = 7;
        break;
    }
    case 7:
        if (!m_subOperation_Thread->Wait_Exit(100))
            break;
        if (Board_LostBy(m_subOperation_Thread.get()))
        {
            ok = false;
            break;
        }
        m_subOperation_Thread.reset();
        m_subOperationRunning->exchange(0);
        if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
            ok = false;
        else
            m_processState = 8;
        break;
    case 8:
        if (Run_Prepare_Param())
        {
            m_processState = 9;
        }
        else
        {
            KLOG(Error) << "failure";
            WaitStop(100);
        }
        break;
    case 9:
        KLOG(Info) << "generalDir_X:" << static_cast<int32_t>(m_generalDir);
        if (DCC_Helper::Cmd_Move_Start(m_motorParam.motor, m_generalDir, m_motorParam, false))
        {
            m_processState = 10;
        }
        else
        {
            KLOG(Error) << "failure";
            WaitStop(100);
        }
        break;
    case 10:
        WaitStop(100);
        m_processState = 11;
        break;
    case 11:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 12;
        break;
    case 12:
        KLOG(Info) << "ConfirmMotorIdle_AfterMove";
        if (IsMotorBusy())
        {
            KLOG(Info) << "Still busy.";
            m_processState = 11;
        }
        else
        {
            m_processState = 13;
        }
        break;
    case 13:
        KLOG(Info) << "Last_Procedure";
        Stop();
        break;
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

bool CMotorMoveStart_X::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool CMotorMoveStart_X::Run_Prepare_Param()
{
    KLOG_SCOPE();
    const double gearRatio = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    if (m_motorParam.pulseCount == 0)
    {
        m_motorParam.pulseCount = std::numeric_limits<int32_t>::max();
        if (m_generalDir == EDirectionGeneral::Negative)
        {
            // Back to the park position: the spit position, or 0 mm on machines with a tray motor.
            const auto& x = GC_Helper::AxisParam().AxisCommon_x();
            const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
            float target_mm = spit.spitPos_IsOrigin() ? x.Origin_mm : spit.spitPosition_mm();
            if (GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
                target_mm = 0.0f;
            const int64_t position = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
            const int64_t distance = std::llabs(static_cast<int64_t>(GC_Helper::mm_2_pixel_X(target_mm)) - position);
            m_motorParam.pulseCount = static_cast<int32_t>(std::trunc(static_cast<double>(distance) * gearRatio));
        }
    }
    m_motorParam.maxFreq = static_cast<int32_t>(std::trunc(static_cast<double>(m_maxFreq) * gearRatio));
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
