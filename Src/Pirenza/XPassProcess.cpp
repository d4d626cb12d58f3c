#include "XPassProcess.h"

#include <climits>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

XPassProcess::XPassProcess() = default;

XPassProcess::~XPassProcess()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The thread gave its band back when it ended; one still held could not go back.
    delete m_colorBand;
    m_colorBand = nullptr;
}

bool XPassProcess::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr || param.mask == nullptr || param.mask->XResPass() < 1)
    {
        KLOG(Error) << "failure: no input pool, no mask or an X pass count below 1";
        return false;
    }
    m_inParam = param;
    if (!m_output && !OutputProcessor_Create())
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    if (!Start("Color2ColorUnit"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool XPassProcess::OutputProcessor_Create()
{
    KLOG_SCOPE();
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    if (!pool->Create_Growing("CColor2Head", kOutputPoolBands))
        return false;
    SDataLocation location;
    location.colorIndex = m_inParam.input->DataLocation().colorIndex;
    pool->DataLocation(location);
    m_output = std::move(pool);
    return true;
}

bool XPassProcess::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    m_processState = 1;
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return prepared;
}

void XPassProcess::Finally()
{
    // The owner deletes the stages downstream first, so the input pool is still there.
    Input_Release();
}

bool XPassProcess::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_outputCounter = 0;
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 10 : 2;
        break;
    case 4:
        m_xPassIndex = 0;
        m_processState = 5;
        break;
    case 5:
        m_processState = 6;
        break;
    case 6:
        if (m_output->empty_wait_pop(kPoolWait_ms))
            m_processState = 7;
        break;
    case 7:
        ok = Process();
        m_processState = 8;
        break;
    case 8:
        if (m_xPassIndex + 1 < m_inParam.mask->XResPass())
        {
            ++m_xPassIndex;
            m_processState = 5;
        }
        else
            m_processState = 9;
        break;
    case 9:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 10:
        m_output->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_processState = " << state;
        }
        Stop();
        return false;
    }
    return true;
}

bool XPassProcess::Input_Get()
{
    CBandData* band = nullptr;
    if (!m_inParam.input->full_pop(band, kPoolWait_ms))
        return false;
    m_colorBand = band;
    return true;
}

bool XPassProcess::Judge_Complete_Flag() const
{
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool XPassProcess::Process()
{
    KLOG_SCOPE();
    const int passes = m_inParam.mask->XResPass();
    const int pass = m_xPassIndex;
    const int yPassIndex = m_colorBand->Property_1().yPassIndex;
    // The table and the offsets come from settings: an entry they lack stops the stage here.
    const std::vector<int>& offsets = m_inParam.mask->PassOffset_X();
    if (static_cast<size_t>(pass) >= m_inParam.miniSteps.size() || static_cast<size_t>(pass) >= offsets.size() ||
        yPassIndex < 0 || static_cast<size_t>(yPassIndex) >= m_inParam.miniSteps[static_cast<size_t>(pass)].size())
    {
        KLOG(Error) << "failure: X pass " << pass << ", yPassIndex " << yPassIndex << " has no mini step or offset";
        return false;
    }
    const int64_t yOffset = int64_t(m_colorBand->YOffset()) + offsets[static_cast<size_t>(pass)] +
                            m_inParam.miniSteps[static_cast<size_t>(pass)][static_cast<size_t>(yPassIndex)];
    if (yOffset < INT_MIN || yOffset > INT_MAX)
    {
        KLOG(Error) << "failure: YOffset " << yOffset;
        return false;
    }
    CBandData* band = nullptr;
    if (!m_output->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no empty band";
        return false;
    }
    if (!m_colorBand->Extract_XPass(passes, pass, *band))
    {
        KLOG(Error) << "failure: Extract_XPass(" << passes << ", " << pass << ")";
        m_output->empty_push(band, kPoolWait_ms);
        return false;
    }
    CBandData::SProperty_1& attributes = band->Property_1();
    attributes = m_colorBand->Property_1();
    attributes.Index = m_outputCounter++;
    attributes.XOffset = pass;
    attributes.xPassIndex = pass;
    attributes.YOffset = static_cast<int>(yOffset);
    if (!m_output->full_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output takes no band";
        m_output->empty_push(band, kPoolWait_ms);
        return false;
    }
    return true;
}

bool XPassProcess::Input_Release()
{
    if (m_colorBand == nullptr)
        return true;
    if (!m_inParam.input->empty_push(m_colorBand, kPoolWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the colour band cannot go back";
        return false;
    }
    m_colorBand = nullptr;
    return true;
}
