/*
 * Runs the turning stage as a state machine in which OneLoop takes one step per call. A band is
 * popped from the input pool, an empty output band is awaited, Band_Turn fills it, the result is
 * pushed and the input band goes back. The two held-band pointers carry ownership between steps:
 * non-null means this stage must still return that band. Create must succeed before the output
 * pool is used, and derived destructors end the thread first.
 */
#include "URotate_Base.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "UnitRotateKernels.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

URotate_Base::URotate_Base(const char* name) : m_name(name) {}

void URotate_Base::Thread_End()
{
    KLOG_SCOPE();
    // The timed wait only decides whether a late exit is logged; the unlimited wait after it keeps
    // members from being freed under a running thread.
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << m_name << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
}

URotate_Base::~URotate_Base()
{
    // Repeats the derived destructor's call; the thread must have ended before this point, because
    // Band_Turn is pure virtual once the derived part is gone.
    Thread_End();
    // A thread that never started holds nothing; one that ran gave its bands back in Finally.
    delete m_inputBand;
    m_inputBand = nullptr;
    OutputProcessor_Release();
}

bool URotate_Base::Create(const SInParam& param)
{
    KLOG_SCOPE();
    // The running thread reads m_inParam without a lock, so a second Create is refused before the
    // block is overwritten.
    if (joinable() || param.input == nullptr)
    {
        KLOG(Error) << "failure: no input pool, or the stage runs already";
        return false;
    }
    m_inParam = param;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Started last, since the thread uses the parameters and the output pool from its first steps.
    if (!Start(m_name))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool URotate_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    // A pool from an earlier Create is kept, so a pointer already handed out by
    // OutputProcessor_Get stays valid.
    if (m_output)
        return true;
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create_Growing(m_name, kOutputBandCount))
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    pool->DataLocation(m_inParam.input->DataLocation());
    m_output = std::move(pool);
    return true;
}

void URotate_Base::OutputProcessor_Release()
{
    delete m_outputBand;
    m_outputBand = nullptr;
    m_output.reset();
}

bool URotate_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // State 0 has no case in OneLoop and would end the thread as a failure.
    m_processState = 1;
    return true;
}

void URotate_Base::Finally()
{
    KLOG_SCOPE();
    if (m_inputBand != nullptr && m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
        m_inputBand = nullptr;
    if (m_outputBand != nullptr && m_output->empty_push(m_outputBand, kPoolWait_ms))
        m_outputBand = nullptr;
    if (m_inputBand != nullptr || m_outputBand != nullptr)
        KLOG(Error) << "failure: a held band cannot go back to its pool";
    CustomThreadBase::Finally();
}

bool URotate_Base::OneLoop()
{
    // The cases advance m_processState even when their step fails, so the log needs this copy to
    // name the failing state.
    const int state = m_processState;
    bool ok = true;
    switch (state)
    {
    case 1:
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 8 : 2;
        break;
    case 4:
        // On a timeout the state stays 4 with the input band still held, and the next loop waits
        // again.
        if (Judge_OutputBuffer())
            m_processState = 5;
        break;
    case 5:
        ok = Process();
        m_processState = 6;
        break;
    case 6:
        m_processState = 7;
        break;
    case 7:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 8:
        return Last_Procedure();
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool URotate_Base::Input_Get()
{
    return m_inParam.input->full_pop(m_inputBand, kPoolWait_ms);
}

bool URotate_Base::Judge_Complete_Flag() const
{
    // The flag is read before the queue: a band pushed ahead of the flag is then still found, and
    // the stage goes back to state 2 for it.
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool URotate_Base::Judge_OutputBuffer()
{
    return m_output->empty_pop(m_outputBand, kPoolWait_ms);
}

bool URotate_Base::Process()
{
    KLOG_SCOPE();
    if (!Band_Turn(*m_inputBand, *m_outputBand))
        return false;
    if (!m_output->full_push(m_outputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: output push";
        return false;
    }
    // The consumer may hold the band now; a pointer left here would make Finally return it a
    // second time.
    m_outputBand = nullptr;
    return true;
}

bool URotate_Base::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the unit band cannot go back";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool URotate_Base::Last_Procedure()
{
    // Set by the thread that pushes the bands, so it follows the last push. The false returned
    // below ends the loop without an error log.
    m_output->complete_flag_set();
    Stop();
    return false;
}

std::pair<bool, bool> URotate_Base::Rotation_Get(const CBandData& source) const
{
    // Any direction other than Left2Right, including an unset one, counts as Right2Left.
    const EScanDirection_X scan =
        source.ScanDir_X() == EScanDirection_X::Left2Right ? EScanDirection_X::Left2Right : EScanDirection_X::Right2Left;
    const auto choice = UnitRotateKernels::Rotate_Choose(scan, m_inParam.yDirection, source.UnitDir());
    // Only the row order comes from the kernel's choice; the columns run from the end exactly for
    // Left2Right.
    return {choice.rowRev, scan == EScanDirection_X::Left2Right};
}
