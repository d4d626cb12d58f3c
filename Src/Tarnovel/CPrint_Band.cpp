#include "CPrint_Band.h"

#include <cstdlib>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"
#include "MotionStep.h"

CPrint_Band::CPrint_Band() : m_bandBoard(std::make_unique<SBandInfo_Board>()) {}

CPrint_Band::~CPrint_Band()
{
    // Owners wait for the end first; one that did not must not leave the loop on freed members.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CPrint_Band::Create(const SInParam& input, const SBandInfo_PrintData& band)
{
    KLOG_SCOPE();
    m_inParam = input;
    m_band = band;
    CustomSuccess_Set(false);
    if (!Start("CPrint_Band"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Band::Prepare()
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

void CPrint_Band::Finally()
{
    CustomThreadBase::Finally();
}

bool CPrint_Band::OneLoop()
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
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        return true;
    case 2:
        return CheckParam();
    case 3:
        return Judge_BandCmdQueue();
    case 4:
        return Prepare_BandInfo_Board();
    case 5:
        return Process();
    case 6:
        return Last_Procedure();
    default:
        Stop();
        return false;
    }
}

bool CPrint_Band::CheckParam()
{
    KLOG_SCOPE();
    // 32-bit arithmetic as the board does it; wrap-around is computed without overflow.
    const auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); };
    const int32_t near = wrap(int64_t(m_band.xStartPos) - m_inParam.xAccDis_pixel);
    const int32_t far = wrap(int64_t(m_band.xStartPos) + int64_t(m_band.fireCount) * m_inParam.freqDiv +
                             m_inParam.xAccDis_pixel);
    const bool positive = CMotorParamHelper::DirIsPositive(m_band.xDir);
    const int32_t start = positive ? near : far;
    const int32_t end = positive ? far : near;
    const int32_t limit = m_inParam.xLimitPosition_pixel;
    if (start >= 0 && start <= limit && end >= 0 && end <= limit)
    {
        m_processState = 3;
        return true;
    }
    if (!CM_Helper::post_message(EBrannochId::InvalidValue_Origin_JobWidth, nullptr, 0))
        KLOG(Error) << "failure";
    KLOG(Error) << "startMovePos =" << start << " endMovePos = " << end << " m_xLimitPosition =" << limit;
    // Sending it again would be refused again: the sender counts it as done.
    CustomSuccess_Set(true);
    m_processState = 6;
    return true;
}

bool CPrint_Band::Judge_BandCmdQueue()
{
    KLOG_SCOPE();
    // The deadline is taken before the read, so the queue is read once more after it has passed.
    const int64_t now = CTiberonClock::Now_ms();
    if (m_queueDeadline_ms < 0)
        m_queueDeadline_ms = now + QueueFullBound_ms;
    if (DCC_Helper::IsFull_BandCmdQueue(m_band.channel))
    {
        if (!motion_step::IsNetWork())
        {
            // The USB family's check always reads full: it takes no band command, so there is nothing
            // to wait for and nothing to send again.
            KLOG(Error) << "failure";
            CustomSuccess_Set(true);
            Stop();
            return false;
        }
        // A full queue is a read the board answered.
        Board_Heard();
        if (now >= m_queueDeadline_ms)
        {
            KLOG(Error) << "failure: band-command queue of channel " << m_band.channel << " still full after "
                        << QueueFullBound_ms << " ms; band " << m_band.index << " not sent";
            Stop();
            return false;
        }
        WaitStop(QueuePoll_ms);
        return true;
    }
    KLOG(Info) << "channel=" << m_band.channel << "," << "index=" << m_band.index << ","
               << "xDir=" << EnumHelper::Enum2String_Eng(m_band.xDir) << ","
               << "frameCountOfFire=" << m_band.frameCountOfFire << "," << "fireCount=" << m_band.fireCount << ","
               << "xStartPos=" << m_band.xStartPos << "," << "speed=" << m_band.speed << ","
               << "yStep=" << m_band.yStep << "," << "freqDiv=" << m_inParam.freqDiv;
    m_processState = 4;
    return true;
}

bool CPrint_Band::Prepare_BandInfo_Board()
{
    m_bandBoard->xDir = CMotorParamHelper::Dir_2_Board(m_band.xDir);
    m_bandBoard->yDir = m_band.yStep >= 0 ? 1 : 0;
    m_bandBoard->yStep = static_cast<int32_t>(std::llabs(int64_t(m_band.yStep)) & 0xFFFFFFFF);
    m_bandBoard->frameCountOfFire = m_band.frameCountOfFire;
    m_bandBoard->fireCount = m_band.fireCount;
    m_bandBoard->xStartPos = m_band.xStartPos;
    m_bandBoard->speed = m_band.speed;
    m_bandBoard->freqDiv = m_inParam.freqDiv;
    m_bandBoard->index = m_band.index;
    m_processState = 5;
    return true;
}

bool CPrint_Band::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Print_Band(m_band.channel, *m_bandBoard))
    {
        // Sent again on the next loop; each attempt is a board exchange with its own reply time-out.
        KLOG(Error) << "Cmd_Print_Band(...) failure.";
        return true;
    }
    CustomSuccess_Set(true);
    m_processState = 6;
    return true;
}

bool CPrint_Band::Last_Procedure()
{
    CTiberonClock::Sleep_ms(1);
    Stop();
    return true;
}
