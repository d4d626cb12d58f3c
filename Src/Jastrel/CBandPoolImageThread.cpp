#include "CBandPoolImageThread.h"

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CBandImageStack.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
constexpr int StateStart = 1;
constexpr int StateInput = 2;
// The wait for the next band, and for its sign that none will come.
constexpr uint32_t InputWait_ms = 100;
} // namespace

CBandPoolImageThread::CBandPoolImageThread(int mergeState) : m_mergeState(mergeState) {}

CBandPoolImageThread::~CBandPoolImageThread()
{
    // The thread uses the members below; it must end before they go.
    StopAndWaitExit(CTiberonClock::Infinite);
    // A band the pool did not take back is this writer's own by now.
    delete m_band;
    m_band = nullptr;
}

bool CBandPoolImageThread::Start_WithInput(CBandDataQueueBuffer* input, const std::string& threadName)
{
    KLOG_SCOPE();
    if (input == nullptr)
    {
        KLOG(Error) << "failure: " << threadName << " has no input pool";
        return false;
    }
    m_input = input;
    if (!Start(threadName))
    {
        KLOG(Error) << "failure: start the thread " << threadName;
        return false;
    }
    return true;
}

bool CBandPoolImageThread::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare " << ThreadName();
        return false;
    }
    m_processState = StateStart;
    return true;
}

bool CBandPoolImageThread::Input_Get(bool& ended)
{
    ended = false;
    if (m_input->complete_flag_get() && !m_input->full_wait_pop(InputWait_ms))
    {
        ended = true;
        return true;
    }
    if (m_input->full_pop(m_band, InputWait_ms))
        m_processState = m_mergeState;
    return true;
}

bool CBandPoolImageThread::OneLoop()
{
    KLOG_SCOPE();
    bool stepDone = false;
    if (m_processState == StateStart)
    {
        m_processState = StateInput;
        stepDone = true;
    }
    else if (m_processState == StateInput)
    {
        bool ended = false;
        stepDone = Input_Get(ended);
        if (stepDone && ended)
            return false;
    }
    else if (m_processState == m_mergeState)
    {
        stepDone = Process();
        if (stepDone)
            m_processState = StateInput;
    }
    if (!stepDone)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return stepDone;
}

void CBandPoolImageThread::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
    // A band still held after a stop goes back where it came from, if the pool takes it.
    if (m_band != nullptr && m_input != nullptr)
        CBandImageStack::Band_Return(*m_input, m_band);
    if (m_image)
    {
        StackedImage_Output(*m_image, "BandData2Tiff");
        m_image.reset();
    }
}

void CBandPoolImageThread::StackedImage_Output(const CBandData& image, const std::string& name)
{
    image.WriteTiffFile_Custom_Debug(name);
}

bool CBandPoolImageThread::Band_Return()
{
    return m_input != nullptr && CBandImageStack::Band_Return(*m_input, m_band);
}
