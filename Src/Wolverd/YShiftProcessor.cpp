#include "YShiftProcessor.h"

#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;

// A band of 0 lines may have no bytes at all.
void Lines_Copy(uint8_t* target, const uint8_t* source, int64_t bytes)
{
    if (bytes > 0)
        std::memcpy(target, source, static_cast<size_t>(bytes));
}
} // namespace

YShiftProcessor::YShiftProcessor() = default;

YShiftProcessor::~YShiftProcessor()
{
    KLOG_SCOPE();
    // The thread base's own destructor would run after these members are gone.
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    Release_All();
}

void YShiftProcessor::Release_All()
{
    // The input pool may already be gone with its reader: a held input band is ours to free.
    delete m_inputBand;
    m_inputBand = nullptr;
    // Its buffer is the output band's, freed with the output pool.
    delete m_lentBand;
    m_lentBand = nullptr;
    m_lentHold.Set(0);
    m_accumulator.reset();
    m_accumulatorHold.Set(0);
    m_outputProcessor.reset();
}

bool YShiftProcessor::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || !Init_YShiftProcessorParam(param))
    {
        KLOG(Error) << "failure: parameters";
        return false;
    }
    m_colorIndex = param.inputProcessor->DataLocation().colorIndex;
    if (!Create_OutputProcessor())
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    if (!Start("YShiftProcessor"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool YShiftProcessor::Init_YShiftProcessorParam(const SInParam& param)
{
    KLOG_SCOPE();
    if (param.shift < 0 || param.maxShift < 0 || param.maxShift < param.shift)
    {
        KLOG(Error) << "failure: shift " << param.shift << " of at most " << param.maxShift;
        return false;
    }
    if (param.width <= 0)
    {
        KLOG(Error) << "failure: width " << param.width;
        return false;
    }
    // A band height below 1 would emit blank bands for ever; the other values make the bands.
    if (param.inputProcessor == nullptr || param.bandHeight < 1 || param.bitsPerPixel < 1 ||
        param.alignBytesPerLine < 1 || param.headExtraLines < 0 || param.tailExtraLines < 0)
    {
        KLOG(Error) << "failure: input " << (param.inputProcessor != nullptr) << ", band height " << param.bandHeight
                    << ", bits per pixel " << param.bitsPerPixel << ", alignment " << param.alignBytesPerLine
                    << ", extra lines " << param.headExtraLines << " and " << param.tailExtraLines;
        return false;
    }
    if (CBandData::CalculateBandDataSize(param.width, param.bandHeight, param.bitsPerPixel,
                                         param.alignBytesPerLine) <= 0)
    {
        KLOG(Error) << "failure: a band of " << param.width << " x " << param.bandHeight << " does not fit";
        return false;
    }
    m_param = param;
    return true;
}

bool YShiftProcessor::Create_OutputProcessor()
{
    KLOG_SCOPE();
    m_outputProcessor = std::make_unique<CBandDataQueueBuffer>();
    if (!m_outputProcessor->Create_Growing("YShiftProcessor", kOutputBandCount))
    {
        KLOG(Error) << "failure";
        m_outputProcessor.reset();
        return false;
    }
    m_outputProcessor->DataLocation(m_param.inputProcessor->DataLocation());
    return true;
}

bool YShiftProcessor::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    m_processState = 1;
    return prepared;
}

bool YShiftProcessor::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        ok = ShiftData_Head_Prepare();
        break;
    case 3:
        if (m_outputProcessor->empty_wait_pop(kPoolWait_ms))
        {
            ok = ShiftData_Head_Process();
            m_processState = 2;
        }
        break;
    case 4:
    {
        const int got = Input_Get();
        ok = got >= 0;
        if (got == 1)
            m_processState = 5;
        else if (got == 2)
            m_processState = 7;
        break;
    }
    case 5:
        ok = Process();
        m_processState = 6;
        break;
    case 6:
        ok = Input_Release();
        m_processState = 4;
        break;
    case 7:
        m_processState = 8;
        break;
    case 8:
        m_processState = (m_accumulator->Height() > 0 || m_tailLinesLeft > 0) ? 9 : 11;
        break;
    case 9:
        if (m_outputProcessor->empty_wait_pop(kPoolWait_ms))
            m_processState = 10;
        break;
    case 10:
        ok = LastData_Process();
        m_processState = 8;
        break;
    case 11:
        m_outputProcessor->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool YShiftProcessor::Initialize()
{
    m_outputIndex = 0;
    m_headLinesLeft = static_cast<int64_t>(m_param.headExtraLines) + m_param.shift;
    m_tailLinesLeft = static_cast<int64_t>(m_param.tailExtraLines) + m_param.maxShift - m_param.shift;
    m_accumulator = std::make_unique<CBandData>();
    return true;
}

bool YShiftProcessor::ShiftData_Head_Prepare()
{
    if (m_headLinesLeft >= m_param.bandHeight)
    {
        m_processState = 3;
        return true;
    }
    m_processState = 4;
    return Accumulator_Recreate(static_cast<int>(m_headLinesLeft));
}

bool YShiftProcessor::ShiftData_Head_Process()
{
    CBandData* band = nullptr;
    if (!ApplyOutputBuffer(m_param.bandHeight, band) || !OutputOneBandData(band))
        return false;
    m_headLinesLeft -= m_param.bandHeight;
    return true;
}

bool YShiftProcessor::Accumulator_Recreate(int lines)
{
    KLOG_SCOPE();
    if (!m_accumulator->Create(m_param.width, lines, m_param.bitsPerPixel, m_param.alignBytesPerLine))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_accumulator->ColorIndex(m_colorIndex);
    m_accumulatorHold.Set(m_accumulator->buffer_capacity_get());
    return true;
}

// 1 with an input band, 2 at the end of the input, 0 not yet, -1 failure.
int YShiftProcessor::Input_Get()
{
    if (!m_outputProcessor->empty_wait_pop(kPoolWait_ms))
        return 0;
    // The colour reader makes the next band in the buffer the layout has given back.
    if (!Lend_TakeBack())
        return -1;
    CBandDataQueueBuffer* input = m_param.inputProcessor;
    if (input->complete_flag_get() && !input->full_wait_pop(0))
        return 2;
    return input->full_pop(m_inputBand, kPoolWait_ms) ? 1 : 0;
}

bool YShiftProcessor::Input_Check(const CBandData& band) const
{
    KLOG_SCOPE();
    const int64_t bpl = m_accumulator->BytesPerLine();
    if (band.BytesPerLine() != bpl || band.Height() > m_param.bandHeight || band.Height() < 0 ||
        static_cast<int64_t>(band.Height()) * bpl > band.m_validLen)
    {
        KLOG(Error) << "failure: input band of " << band.Height() << " lines of " << band.BytesPerLine()
                    << " bytes, expected at most " << m_param.bandHeight << " lines of " << bpl;
        return false;
    }
    return true;
}

bool YShiftProcessor::ApplyOutputBuffer(int lines, CBandData*& band, bool overwritten)
{
    KLOG_SCOPE();
    if (!Lend_TakeBack())
        return false;
    if (!m_outputProcessor->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free output band";
        return false;
    }
    // A band about to be overwritten whole needs no zero fill first: one pass over its bytes, not two.
    const bool reuse = overwritten && band->Height() == lines && band->Width() == m_param.width &&
                       band->BitsPerPixel() == m_param.bitsPerPixel &&
                       band->AlignBytesPerLine() == m_param.alignBytesPerLine && band->Geometry_Check();
    if (!reuse && !band->Create(m_param.width, lines, m_param.bitsPerPixel, m_param.alignBytesPerLine))
    {
        KLOG(Error) << "failure";
        delete band;
        band = nullptr;
        return false;
    }
    band->ColorIndex(m_colorIndex);
    return true;
}

bool YShiftProcessor::OutputOneBandData(CBandData*& band)
{
    KLOG_SCOPE();
    band->Index_Set(m_outputIndex++);
    if (!m_outputProcessor->full_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: push";
        delete band;
        band = nullptr;
        return false;
    }
    band = nullptr;
    return true;
}

bool YShiftProcessor::Process()
{
    KLOG_SCOPE();
    const CBandData& input = *m_inputBand;
    if (!Input_Check(input))
        return false;
    const int64_t bpl = m_accumulator->BytesPerLine();
    const int64_t A = m_accumulator->Height();
    const int64_t L = input.Height();
    const int64_t H = m_param.bandHeight;
    if (A == 0 && L == H)
    {
        if (Lendable(input))
            return Output_Lend();
        CBandData* band = nullptr;
        if (!ApplyOutputBuffer(static_cast<int>(H), band, true))
            return false;
        Lines_Copy(band->m_buffer, input.m_buffer, H * bpl);
        return OutputOneBandData(band);
    }
    if (A + L < H)
    {
        auto joined = std::make_unique<CBandData>();
        if (!joined->Create(m_param.width, static_cast<int>(A + L), m_param.bitsPerPixel, m_param.alignBytesPerLine))
        {
            KLOG(Error) << "failure";
            return false;
        }
        Lines_Copy(joined->m_buffer, m_accumulator->m_buffer, A * bpl);
        Lines_Copy(joined->m_buffer + A * bpl, input.m_buffer, L * bpl);
        joined->ColorIndex(m_colorIndex);
        m_accumulator.swap(joined);
        m_accumulatorHold.Set(m_accumulator->buffer_capacity_get());
        return true;
    }
    CBandData* band = nullptr;
    if (!ApplyOutputBuffer(static_cast<int>(H), band, true))
        return false;
    Lines_Copy(band->m_buffer, m_accumulator->m_buffer, A * bpl);
    Lines_Copy(band->m_buffer + A * bpl, input.m_buffer, (H - A) * bpl);
    if (!OutputOneBandData(band))
        return false;
    // The input's last A + L - H lines wait for the next band.
    const int64_t rest = A + L - H;
    if (rest != A && !Accumulator_Recreate(static_cast<int>(rest)))
        return false;
    Lines_Copy(m_accumulator->m_buffer, input.m_buffer + (L - rest) * bpl, rest * bpl);
    return true;
}

bool YShiftProcessor::Lendable(const CBandData& input) const
{
    const CBandData::SProperty& geometry = input.Property();
    return m_lentBand == nullptr && geometry.Width == m_param.width && geometry.Height == m_param.bandHeight &&
           geometry.BitsPerPixel == m_param.bitsPerPixel && geometry.AlignBytesPerLine == m_param.alignBytesPerLine &&
           geometry.BytesPerLine == m_accumulator->BytesPerLine() &&
           input.m_validLen == int64_t(geometry.BytesPerLine) * geometry.Height;
}

bool YShiftProcessor::Output_Lend()
{
    KLOG_SCOPE();
    CBandData* band = nullptr;
    if (!m_outputProcessor->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free output band";
        return false;
    }
    // The output band's own bytes would only wait beside the lent ones.
    {
        const ExpandBuffer own = std::move(static_cast<ExpandBuffer&>(*band));
    }
    std::swap(static_cast<ExpandBuffer&>(*band), static_cast<ExpandBuffer&>(*m_inputBand));
    band->Property(m_inputBand->Property());
    band->ColorIndex(m_colorIndex);
    m_lentBand = m_inputBand;
    m_inputBand = nullptr;
    m_lentHold.Set(-int64_t(band->buffer_capacity_get()));
    return OutputOneBandData(band);
}

bool YShiftProcessor::Lend_TakeBack()
{
    KLOG_SCOPE();
    if (m_lentBand == nullptr)
        return true;
    CBandData* band = nullptr;
    if (!m_outputProcessor->empty_pop(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output band holding the lent buffer is not free";
        return false;
    }
    std::swap(static_cast<ExpandBuffer&>(*band), static_cast<ExpandBuffer&>(*m_lentBand));
    if (!m_outputProcessor->empty_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output band does not go back to its pool";
        delete band;
        return false;
    }
    m_lentHold.Set(0);
    CBandData* lent = m_lentBand;
    m_lentBand = nullptr;
    if (!m_param.inputProcessor->empty_push(lent, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the lent band cannot go back";
        delete lent;
        return false;
    }
    return true;
}

bool YShiftProcessor::Input_Release()
{
    KLOG_SCOPE();
    // A lent band goes back with its buffer.
    if (m_inputBand == nullptr)
        return true;
    if (!m_param.inputProcessor->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the input band cannot go back";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool YShiftProcessor::LastData_Process()
{
    KLOG_SCOPE();
    const int64_t A = m_accumulator->Height();
    const int64_t lines = std::min<int64_t>(m_param.bandHeight, A + m_tailLinesLeft);
    m_tailLinesLeft = A + m_tailLinesLeft - lines;
    CBandData* band = nullptr;
    if (!ApplyOutputBuffer(static_cast<int>(lines), band))
        return false;
    if (A > 0)
    {
        Lines_Copy(band->m_buffer, m_accumulator->m_buffer, A * m_accumulator->BytesPerLine());
        if (!Accumulator_Recreate(0))
        {
            delete band;
            return false;
        }
    }
    return OutputOneBandData(band);
}
