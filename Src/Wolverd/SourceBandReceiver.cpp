/*
 * Turns the line buffers a server receives from a client into bands of whole image rows, with one
 * line per colour plane. The thread runs a small state machine: it reads the job header, takes an
 * empty output band, takes a received buffer, then copies lines until either the band is full or
 * the buffer is used up. Buffer and band boundaries are independent, so one buffer may feed
 * several bands and one band may need several buffers. Used buffers return to the server's pool,
 * and the complete flag is set once the header's height in rows has been pushed.
 */
#include "SourceBandReceiver.h"

#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "Ravenholt.h"
#include "StaticHelper.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
// Both the band size estimate in GetJobInfo and the band creation use this alignment, so the two
// must stay in step.
constexpr int kLineAlignBytes = 2;
} // namespace

SourceBandReceiver::SourceBandReceiver() = default;

SourceBandReceiver::~SourceBandReceiver()
{
    KLOG_SCOPE();
    // The thread base's own destructor would run after these members are gone.
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        // The members released below are used by the running thread, so the destructor has to
        // block here however long the exit takes.
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The share keeps the server's pool alive here even when the server has moved on.
    if (m_inputBuffer != nullptr && !(m_serverPool && m_serverPool->empty_push(m_inputBuffer, 0)))
        delete m_inputBuffer;
    m_inputBuffer = nullptr;
    // Non-null only when the thread ended with a band taken but not yet pushed; until the push
    // succeeds the band belongs to this object.
    delete m_curBand;
    m_curBand = nullptr;
    m_outputProcessor.reset();
    m_serverPool.reset();
}

bool SourceBandReceiver::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.inputProcessor == nullptr || param.bandLineCount < 1)
    {
        KLOG(Error) << "failure: input pool " << (param.inputProcessor != nullptr) << ", bandLineCount "
                    << param.bandLineCount;
        return false;
    }
    m_param = param;
    m_serverPool = Ravenholt::OutputProcessor_Share();
    // The thread works through the raw pointer in m_param, while the share is what keeps that pool
    // alive, so both must name the same object.
    if (!m_serverPool || m_serverPool.get() != param.inputProcessor)
    {
        KLOG(Error) << "failure: the server's pool is not the one given";
        m_serverPool.reset();
        return false;
    }
    if (!Create_OutputProcessor())
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    // Set before the thread starts, because the thread compares it with the image height.
    m_doneLineCount = 0;
    if (!Start("SourceBandReceiver"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool SourceBandReceiver::Create_OutputProcessor()
{
    KLOG_SCOPE();
    m_outputProcessor = std::make_unique<CBandDataQueueBuffer>();
    if (!m_outputProcessor->Create_Growing("SourceBandReceiver", kOutputBandCount))
    {
        KLOG(Error) << "failure";
        m_outputProcessor.reset();
        return false;
    }
    return true;
}

bool SourceBandReceiver::Prepare()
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

void SourceBandReceiver::Finally()
{
    KLOG_SCOPE();
    // Its own connection only: the server may have taken the next client since its client went.
    if (!Ravenholt::StopClientConnection_Of(m_serverPool.get()))
        KLOG(Error) << "failure: the client connection stays open";
    CustomThreadBase::Finally();
}

bool SourceBandReceiver::OneLoop()
{
    // Kept for the log: a case may already have advanced m_processState when its step fails, as
    // state 2 does.
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        break;
    case 2:
        ok = GetJobInfo();
        m_processState = 3;
        break;
    case 3:
    {
        const int prepared = Prepare_OutputBuffer();
        if (prepared == 2)
        {
            // All rows are out. This is the normal end, so it leaves without the error log below.
            m_outputProcessor->complete_flag_set();
            Stop();
            return false;
        }
        ok = prepared >= 0;
        if (prepared == 1)
            m_processState = 4;
        break;
    }
    case 4:
        // False only means that no buffer came within the wait; the state stays 4 and the next
        // loop tries again.
        if (GetInputData())
            m_processState = 5;
        break;
    case 5:
        ok = Process();
        break;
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

bool SourceBandReceiver::GetJobInfo()
{
    KLOG_SCOPE();
    if (!Ravenholt::RipFileHeaderInfo_Get(m_headerInfo))
    {
        KLOG(Error) << "failure: no header from the server";
        return false;
    }
    if (!Header_Check(m_headerInfo))
        return false;
    const int64_t bandBytesPerLine =
        StaticHelper::AlignBytesByBits(kLineAlignBytes, static_cast<int64_t>(m_headerInfo.Width) * m_headerInfo.BitsPerPixel);
    // The larger of the received and the aligned band line is counted. Header_Check has to come
    // first: it guarantees at least one byte per line and one colour, so the division below cannot
    // be by zero.
    const int64_t rowBytes =
        std::max<int64_t>(bandBytesPerLine, m_headerInfo.BytesPerLine) * m_headerInfo.ColorCount;
    // If kBandBytes_Max holds 100 rows and bandLineCount is 256, a band gets 100 rows; a single
    // row above the limit still gets a band of 1.
    m_rowsPerBand = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(m_param.bandLineCount, kBandBytes_Max / rowBytes)));
    return true;
}

bool SourceBandReceiver::Header_Check(const SRipFileHeadInfo_QH_0x4557524B_1& h)
{
    KLOG_SCOPE();
    // Bytes that hold the pixels of one line, rounded up: 13 pixels of 2 bits are 26 bits, so 4
    // bytes. Process relies on this minimum when it copies a line.
    const int64_t needed = (static_cast<int64_t>(h.Width) * h.BitsPerPixel + 7) / 8;
    if (h.Width < 1 || h.ColorCount < 1 || h.ColorCount > RipColorCount_Max ||
        (h.BitsPerPixel != 1 && h.BitsPerPixel != 2) || h.BytesPerLine < needed)
    {
        KLOG(Error) << "failure: header width " << h.Width << ", colours " << h.ColorCount << ", bits per pixel "
                    << h.BitsPerPixel << ", bytes per line " << h.BytesPerLine;
        return false;
    }
    return true;
}

// Returns 2 when every row is done, 1 with a band ready to fill, 0 when no band is free yet, and
// -1 on failure. A height of 0 gives 2 at once, without a band.
int SourceBandReceiver::Prepare_OutputBuffer()
{
    KLOG_SCOPE();
    if (m_doneLineCount >= m_headerInfo.Height)
        return 2;
    if (!m_outputProcessor->empty_wait_pop(kPoolWait_ms))
        return 0;
    if (!m_outputProcessor->empty_pop(m_curBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free band";
        return -1;
    }
    // The last band takes what is left: 1000 rows at 300 per band give 300, 300, 300 and 100. With
    // 4 colours those are 1200 and 400 lines, so the short band does not match a reused one and is
    // created anew.
    const int64_t rows = std::min<int64_t>(m_headerInfo.Height - m_doneLineCount, m_rowsPerBand);
    const int lines = static_cast<int>(rows * m_headerInfo.ColorCount);
    // Every line of a reused band is overwritten, its padding included.
    const bool reuse = m_curBand->Height() == lines && m_curBand->Width() == m_headerInfo.Width &&
                       m_curBand->BitsPerPixel() == m_headerInfo.BitsPerPixel &&
                       m_curBand->AlignBytesPerLine() == kLineAlignBytes;
    if (!reuse &&
        !m_curBand->Create(m_headerInfo.Width, lines, m_headerInfo.BitsPerPixel, kLineAlignBytes))
    {
        KLOG(Error) << "failure: band of " << lines << " lines";
        return -1;
    }
    m_bandFillLineCount = 0;
    return 1;
}

bool SourceBandReceiver::GetInputData()
{
    // A buffer with lines left over from the previous band is continued at m_inputLineIndex before
    // another one is taken.
    if (m_inputBuffer != nullptr)
        return true;
    if (!m_param.inputProcessor->full_pop(m_inputBuffer, kPoolWait_ms))
        return false;
    m_inputLineIndex = 0;
    return true;
}

bool SourceBandReceiver::Process()
{
    KLOG_SCOPE();
    const int64_t srcBpl = m_headerInfo.BytesPerLine;
    const int64_t dstBpl = m_curBand->BytesPerLine();
    const int64_t bufferLines = std::max(m_inputBuffer->m_validLen, 0) / srcBpl;
    // Lines, not rows, are counted here, so a buffer may end between two colour planes of a row.
    // With 30 lines left in the buffer and room for 20 in the band, 20 are copied and the buffer
    // is kept.
    const int64_t n = std::min<int64_t>(bufferLines - m_inputLineIndex, m_curBand->Height() - m_bandFillLineCount);
    // Received and band lines may differ in length; whichever is longer, the bytes beyond the
    // shorter one are only padding.
    const int64_t copy = std::min(srcBpl, dstBpl);
    const int64_t pixelBits = static_cast<int64_t>(m_headerInfo.Width) * m_headerInfo.BitsPerPixel;
    const int64_t firstPadByte = pixelBits / 8;
    const int partialBits = static_cast<int>(pixelBits % 8);
    for (int64_t j = 0; j < n; ++j)
    {
        uint8_t* line = m_curBand->m_buffer + (m_bandFillLineCount + j) * dstBpl;
        std::memcpy(line, m_inputBuffer->m_buffer + (m_inputLineIndex + j) * srcBpl, static_cast<size_t>(copy));
        // The client's padding never becomes ink.
        int64_t clearFrom = firstPadByte;
        // For 13 pixels of 1 bit, firstPadByte is 1 and partialBits is 5; the mask becomes 0xF8,
        // which keeps the top five bits of byte 1, and clearing goes on from byte 2.
        if (partialBits != 0)
            line[clearFrom++] &= static_cast<uint8_t>(0xFF00 >> partialBits);
        if (clearFrom < dstBpl)
            std::memset(line + clearFrom, 0, static_cast<size_t>(dstBpl - clearFrom));
    }
    m_bandFillLineCount += static_cast<int>(n);
    m_inputLineIndex += static_cast<int>(n);
    // The band may fill up in the same pass; then both a new band and a new buffer are fetched.
    if (m_inputLineIndex >= bufferLines && !InputBuffer_GiveBack())
        return false;
    if (m_bandFillLineCount >= m_curBand->Height())
    {
        // The band height is in lines, while m_doneLineCount is compared with the image height in
        // rows: 1200 lines of 4 colours add 300.
        m_doneLineCount += m_curBand->Height() / m_headerInfo.ColorCount;
        if (!m_outputProcessor->full_push(m_curBand, kPoolWait_ms))
        {
            KLOG(Error) << "failure: push";
            return false;
        }
        // Cleared only after the push, since from then on the band belongs to the output pool;
        // after a failed push the destructor still deletes it.
        m_curBand = nullptr;
        m_processState = 3;
    }
    else
        m_processState = 4;
    return true;
}

bool SourceBandReceiver::InputBuffer_GiveBack()
{
    KLOG_SCOPE();
    if (!m_param.inputProcessor->empty_wait_push(kPoolWait_ms) || !m_param.inputProcessor->empty_push(m_inputBuffer, 0))
    {
        KLOG(Error) << "failure: the received buffer cannot go back";
        return false;
    }
    // Forgotten only once the pool has it; after a failure the destructor still holds the pointer
    // and tries the pool again or deletes the buffer.
    m_inputBuffer = nullptr;
    return true;
}
