/*
 * Gathers source bands until a window of lines is held, ANDs each window line with its mask row
 * and deals the lines out over N output bands. It then gives back the oldest source band, so the
 * next window starts one source band further down and shares the rest with this one. OneLoop
 * drives this as a state machine, one step per call, over two lists: the source bands held and the
 * output bands not yet handed on. At the end of the input the remaining lines are cut in ever
 * shorter windows until none is held, and the output is then marked complete.
 */
#include "YPassProcess.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "FirstBandParts.h"
#include "PassKernels.h"
#include "PassRing.h"
#include "PassSplitRules.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kCountWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
constexpr int64_t kMaskLine_MinBytes = 256; // a mask row is repeated to at least this length
} // namespace

YPassProcess::YPassProcess() = default;

YPassProcess::~YPassProcess()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The lists are touched only after the join, because the thread changes them without a lock.
    // Once Finally has run they are empty and nothing is left to give back.
    ReleaseInput();
    ReleaseOutput();
}

bool YPassProcess::Create(const SInParam& param)
{
    KLOG_SCOPE();
    // A running thread refuses a second Create, since the members set below are in its use.
    // Mask_Check also catches a null mask, which is read right after.
    if (joinable() || param.input == nullptr || !PassSplitRules::Mask_Check(param.maskData))
    {
        KLOG(Error) << "failure: no input pool or an unusable mask";
        return false;
    }
    // The input pool, ring and mask are kept as pointers and used by the thread, so they must
    // outlive it.
    m_inParam = param;
    m_maskData = param.maskData;
    m_yResPass = m_maskData->YResPass();
    m_colorIndex = param.input->DataLocation().colorIndex;
    if (m_colorIndex < 0)
    {
        KLOG(Error) << "failure: colour index " << m_colorIndex;
        return false;
    }
    // The pool has to exist before the thread starts, because the steps use it without making it.
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_outputCounter = 0;
    if (!Start("YPassProcess"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool YPassProcess::OutputProcessor_Create()
{
    KLOG_SCOPE();
    const int64_t count = static_cast<int64_t>(m_yResPass) * (1 + PassSplitRules::kYPassPoolExtraWindows);
    if (count > 4096)
    {
        KLOG(Error) << "failure: YResPass = " << m_yResPass;
        return false;
    }
    // These are plain pointers to bands of the former pool, so they are dropped before that pool
    // is replaced.
    m_outputBands.clear();
    m_outputBands.reserve(static_cast<size_t>(count));
    m_output = std::make_unique<CBandDataQueueBuffer>();
    // The bands are made as the bands in flight need them; the footprint lists each one made.
    const auto make = [this] {
        auto band = std::make_unique<CBandData>();
        m_outputBands.push_back(band.get());
        // Ownership goes to the pool here; the pointer kept in m_outputBands only serves the
        // footprint.
        return band.release();
    };
    if (!m_output->Create_Growing(make, "YPassProcess", static_cast<int>(count)))
    {
        KLOG(Error) << "failure: output pool";
        m_output.reset();
        return false;
    }
    // A window goes out as its N bands at once: the thread takes all N before it writes one.
    m_output->Budget_Need_Set(m_yResPass);
    SDataLocation location;
    location.colorIndex = m_colorIndex;
    m_output->DataLocation(location);
    return true;
}

bool YPassProcess::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    // A start begins at Initialize whatever state an earlier run ended in.
    m_processState = 1;
    return prepared;
}

void YPassProcess::Finally()
{
    ReleaseInput();
    ReleaseOutput();
}

void YPassProcess::ReleaseInput()
{
    KLOG_SCOPE();
    // Bands of the layout's pool go back to it while it is still there; the owner deletes the layout
    // only after this thread has ended.
    for (CBandData* band : m_sourceList)
        if (!m_inParam.input->empty_push(band, kPoolWait_ms))
        {
            KLOG(Error) << "failure: a held source band cannot go back";
            delete band;
        }
    m_sourceList.clear();
    m_heldLines = 0;
}

void YPassProcess::ReleaseOutput()
{
    KLOG_SCOPE();
    for (CBandData* band : m_yPassList)
        if (!m_output || !m_output->empty_push(band, kPoolWait_ms))
        {
            KLOG(Error) << "failure: a held Y-pass band cannot go back";
            delete band;
        }
    m_yPassList.clear();
}

YPassProcess::SFootprint YPassProcess::Footprint_Get() const
{
    SFootprint footprint;
    for (const CBandData* band : m_outputBands)
    {
        ++footprint.bands;
        footprint.bytes += band->buffer_capacity_get();
    }
    // Only the mask line reused by later windows is counted; those of the first window's parts are
    // locals and gone by then.
    footprint.bytes += static_cast<int64_t>(m_maskLine.capacity());
    return footprint;
}

// Does one step and returns true to be called again; false means the job is done or a step failed.
// Only the first case sets the complete flag.
bool YPassProcess::OneLoop()
{
    // The steps move m_processState on before their result is judged, so the log needs the state
    // as it was.
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        // The count is published before the job's first source band goes on, so the first input band
        // is the wake: the thread waits on its input instead of sleeping a fixed time. Input there
        // without the count is looked at again after a sleep, as it always was.
        if (Wait_job_start_empty_line_count())
            m_processState = 3;
        else if (m_inParam.input->full_wait_pop(kPoolWait_ms) && !Wait_job_start_empty_line_count())
            WaitStop(kCountWait_ms);
        break;
    // With a WindowHeight of 256 and source bands of 64 lines, the first window needs four bands.
    // After each release 192 lines stay held, so one more band completes the next window.
    case 3:
    {
        const int got = Input_Get();
        if (got == 0)
            m_processState = 4;
        else if (m_heldLines >= m_maskData->WindowHeight())
            m_processState = 5;
        break;
    }
    // A wait that brought no band does not yet mean the end. Only a finished input lets a window
    // shorter than WindowHeight through: in the example above, windows of 192, 128 and 64 lines
    // follow the last full one.
    case 4:
        if (Judge_Complete_Flag())
            m_processState = m_heldLines == 0 ? 10 : 5;
        else
            m_processState = 3;
        break;
    // Output bands already taken stay held over a failed attempt, so the next attempt only fetches
    // the rest.
    case 5:
        if (OutputBuffer_Get())
            m_processState = 6;
        else
            WaitStop(100);
        break;
    case 6:
        ok = AllocateOutputBuffer();
        m_processState = 7;
        break;
    case 7:
        ok = Process();
        m_processState = 8;
        break;
    case 8:
        ok = OutputData();
        m_processState = 9;
        break;
    case 9:
        ok = Input_Release_FirstSourceBand();
        m_processState = 3;
        break;
    case 10:
        m_output->complete_flag_set();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        return false;
    }
    return true;
}

bool YPassProcess::Initialize()
{
    m_positionIndex = -1;
    // The zero count makes the next window the job's first again, which is cut in parts.
    m_windowsCut = 0;
    m_heldLines = 0;
    m_windowLines = 0;
    ReleaseInput();
    ReleaseOutput();
    return true;
}

bool YPassProcess::Wait_job_start_empty_line_count()
{
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    if (!param.job_start_empty_line_count_exist())
        return false;
    // Kept for OutputData, which adds it to every band's YOffset.
    m_emptyLineCount = param.job_start_empty_line_count();
    return true;
}

// 1 with a band, 0 without one.
int YPassProcess::Input_Get()
{
    CBandData* band = nullptr;
    if (!m_inParam.input->full_pop(band, kPoolWait_ms))
        return 0;
    // A view holds no bytes of its own, so its rows are tested in the ring. The answer is stored
    // on the band because a band usually takes part in several windows, and a blank one is cleared
    // instead of masked in each.
    int64_t first = 0;
    if (m_inParam.ring != nullptr && m_inParam.ring->View_First(band, first))
        // A view that does not fit the ring is not blank: its step fails when its lines are read.
        band->Property_1().empty = m_inParam.ring->View_Check(*band) && m_inParam.ring->Rows_AllZero(first, band->Height());
    else
        band->Property_1().empty = band->IsContentEmpty_Check();
    m_sourceList.push_back(band);
    m_heldLines += band->Height();
    return 1;
}

bool YPassProcess::Judge_Complete_Flag() const
{
    // The flag is read before the queue. The other way round, a band pushed between the two reads,
    // with the flag set after it, would be overlooked and the job ended early.
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

// True once N output bands are held.
bool YPassProcess::OutputBuffer_Get()
{
    while (static_cast<int>(m_yPassList.size()) < m_yResPass)
    {
        CBandData* band = nullptr;
        if (!m_output->empty_pop(band, kPoolWait_ms))
            return false;
        m_yPassList.push_back(band);
    }
    return true;
}

bool YPassProcess::AllocateOutputBuffer()
{
    KLOG_SCOPE();
    m_windowLines = std::min<int64_t>(m_maskData->WindowHeight(), m_heldLines);
    // The front source band sets the geometry of the output; SourceBand_Check holds the other
    // bands of the window to it.
    const CBandData& first = *m_sourceList.front();
    // The window's lines overwrite every row of the Y pass bands; rows that no line fills (an empty
    // source band) are cleared where they fall, so no zero fill first.
    for (CBandData* band : m_yPassList)
        if (!band->Create_Uncleared(first.Width(), static_cast<int>(m_windowLines / m_yResPass),
                                    first.BitsPerPixel(), first.AlignBytesPerLine()))
        {
            KLOG(Error) << "failure";
            return false;
        }
    return true;
}

bool YPassProcess::Process()
{
    KLOG_SCOPE();
    if (m_output->full_buffer_count() < m_yResPass)
    {
        KLOG(Error) << "failure: room for " << m_output->full_buffer_count() << " bands";
        return false;
    }
    return ProcessAllSourceBand();
}

bool YPassProcess::ProcessAllSourceBand()
{
    KLOG_SCOPE();
    const uint8_t* maskRows = m_maskData->MaskData_pre_PositionIndex(m_positionIndex);
    if (maskRows == nullptr)
    {
        KLOG(Error) << "failure: no mask rows";
        return false;
    }
    // The window's source bands and where they start, each checked here before a line is written.
    struct SSource
    {
        const CBandData* band;
        SLines lines;
        int64_t firstLine;
    };
    std::vector<SSource> sources;
    int64_t firstLine = 0;
    // Stops at the band that reaches the window's last line; bands held beyond it wait for a later
    // window.
    for (const CBandData* band : m_sourceList)
    {
        SSource source{band, {}, firstLine};
        if (!SourceBand_Check(*band, source.lines))
            return false;
        sources.push_back(source);
        firstLine += band->Height();
        if (firstLine >= m_windowLines)
            break;
    }
    const int64_t covered = firstLine;
    // Cuts window lines from ... to - 1. Each source takes its own overlap with that range, and
    // lines past the last source are cleared, since the output rows were made uncleared.
    const auto cut = [&](int64_t from, int64_t to, std::vector<uint8_t>& maskLine) {
        for (const SSource& source : sources)
            ProcessOneSourceBand(*source.band, source.lines, source.firstLine, from, to, maskRows, maskLine);
        WindowLines_Clear(std::max(covered, from), to);
    };
    // The counter is raised with the test, so only the first window goes past this branch. Later
    // windows run on this thread alone and can share m_maskLine.
    if (m_windowsCut++ > 0)
    {
        cut(0, m_windowLines, m_maskLine);
        return true;
    }
    // The job's first window in parts of whole lines: window line i goes to band i mod N line i / N
    // only, so parts of lines write apart.
    const int parts = FirstBandParts::Parts_Get(m_inParam.firstBandParts, m_inParam.stageThreads);
    // The parts run at once and each repeats its own mask rows, so each needs a line of its own.
    std::vector<std::vector<uint8_t>> maskLines(static_cast<size_t>(parts));
    const bool ok = FirstBandParts::Run(parts, [&](int p) {
        // Neighbouring parts compute their common bound alike, so no line is missed or cut twice:
        // 256 lines in 3 parts give 0 to 84, 85 to 169 and 170 to 255.
        cut(m_windowLines * p / parts, m_windowLines * (p + 1) / parts, maskLines[static_cast<size_t>(p)]);
        return true;
    });
    m_firstBandParts = parts;
    KLOG(Info) << "the first window cut in " << parts << " parts";
    return ok;
}

void YPassProcess::WindowLines_Clear(int64_t from, int64_t to)
{
    const int n = m_yResPass;
    // Lines beyond the last whole group of N have no row in the output bands. A range that ends
    // before it starts clears nothing.
    to = std::min(to, m_windowLines - m_windowLines % n);
    for (int64_t i = std::max<int64_t>(from, 0); i < to; ++i)
    {
        CBandData& target = *m_yPassList[static_cast<size_t>(i % n)];
        std::memset(target.m_buffer + (i / n) * target.BytesPerLine(), 0, static_cast<size_t>(target.BytesPerLine()));
    }
}

bool YPassProcess::SourceBand_Check(const CBandData& band, SLines& lines) const
{
    const CBandData& first = *m_sourceList.front();
    // The bytes per line must agree too, because the cutting loop steps through the output with
    // the source's line length. Lines_Get comes last and fills lines only for a band that matches.
    if (band.Width() != first.Width() || band.BitsPerPixel() != first.BitsPerPixel() ||
        band.AlignBytesPerLine() != first.AlignBytesPerLine() || band.BytesPerLine() != first.BytesPerLine() ||
        !Lines_Get(band, lines))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: source band " << band.Width() << " x " << band.BitsPerPixel() << " aligned to "
                    << band.AlignBytesPerLine() << " in a window of " << first.Width() << " x "
                    << first.BitsPerPixel() << " aligned to " << first.AlignBytesPerLine();
        return false;
    }
    return true;
}

void YPassProcess::ProcessOneSourceBand(const CBandData& band, const SLines& lines, int64_t firstLine, int64_t from,
                                        int64_t to, const uint8_t* maskRows, std::vector<uint8_t>& maskLine)
{
    from = std::max(from, firstLine);
    to = std::min(to, firstLine + band.Height());
    if (from >= to)
        return;
    // Zero lines stay zero under any mask, so they are written as zeros without reading source or
    // mask. They cannot be skipped, as the target rows still hold old bytes.
    if (band.Property_1().empty)
    {
        WindowLines_Clear(from, to);
        return;
    }
    const int n = m_yResPass;
    const int64_t rowBytes = m_maskData->MaskBytesPerLine();
    const int64_t bytesPerLine = band.BytesPerLine();
    const int64_t lastLine = m_windowLines - m_windowLines % n;
    // Only whole mask rows are repeated, so each block of maskLength bytes starts at the mask
    // row's first byte. Rows of 12 bytes under a line of 1000 are repeated 22 times to 264 bytes;
    // under a line of 100 bytes, 9 times to 108. Mask_Check has ruled out rowBytes = 0.
    const int64_t repeat = std::max<int64_t>(1, (std::min(bytesPerLine, kMaskLine_MinBytes) + rowBytes - 1) / rowBytes);
    const int64_t maskLength = repeat * rowBytes;
    const uint8_t* expandedRow = nullptr;
    for (int64_t i = from; i < lastLine && i < to; ++i)
    {
        // Mask rows count from the window's top, not the source band's. The same source line
        // therefore meets another mask row in each window as the window slides down.
        const uint8_t* row = maskRows + i * rowBytes;
        // Neighbouring rows are often equal: repeat a row across the mask line only when it changes.
        if (expandedRow == nullptr || std::memcmp(expandedRow, row, static_cast<size_t>(rowBytes)) != 0)
        {
            maskLine.resize(static_cast<size_t>(maskLength));
            for (int64_t r = 0; r < repeat; ++r)
                std::memcpy(maskLine.data() + r * rowBytes, row, static_cast<size_t>(rowBytes));
            expandedRow = row;
        }
        CBandData& target = *m_yPassList[static_cast<size_t>(i % n)];
        uint8_t* out = target.m_buffer + (i / n) * bytesPerLine;
        // The address is fetched line by line because a view may wrap round the ring's end, where
        // its next row is not the next in memory.
        const uint8_t* in = lines.Line(i - firstLine);
        // The last block is cut to the line's end: 1000 bytes under a mask line of 256 go in
        // blocks of 256, 256, 256 and 232.
        for (int64_t o = 0; o < bytesPerLine; o += maskLength)
            PassKernels::And(out + o, in + o, maskLine.data(), std::min(maskLength, bytesPerLine - o));
    }
}

const uint8_t* YPassProcess::SLines::Line(int64_t line) const
{
    // The line counts from the band's own first row; for a view, the ring turns it into a physical
    // row.
    return bytes != nullptr ? bytes + line * bytesPerLine : ring->Row(first + line);
}

bool YPassProcess::Lines_Get(const CBandData& band, SLines& lines) const
{
    lines.bytesPerLine = band.BytesPerLine();
    // Whether a band is a view is decided by the ring's record, not by the band. A recorded view
    // that does not fit is refused here, before any of its rows is read.
    if (m_inParam.ring != nullptr && m_inParam.ring->View_First(&band, lines.first))
    {
        lines.ring = m_inParam.ring;
        if (m_inParam.ring->View_Check(band))
            return true;
        KLOG_SCOPE();
        KLOG(Error) << "failure: a view of " << band.Height() << " rows of " << band.BytesPerLine()
                    << " bytes does not fit its ring of " << m_inParam.ring->Rows() << " rows of "
                    << m_inParam.ring->BytesPerLine() << " bytes";
        return false;
    }
    // A band that is no view is read from its own buffer, once its geometry has passed the check.
    lines.bytes = band.m_buffer;
    return band.Geometry_Check();
}

bool YPassProcess::OutputData()
{
    KLOG_SCOPE();
    const int n = m_yResPass;
    for (int r = 0; r < n; ++r)
    {
        CBandData* band = m_yPassList.front();
        const int counter = m_outputCounter;
        // Each window advances the counter by N, so counter / n is the window's number. For
        // example, N = 4, BandHeight = 64 and counter = 9 give window 2 and pass 1; with
        // PassOffset_Y[1] = 10, 300 empty lines over SplitRes_Y = 3, WindowHeight = 256 and
        // PassOffset_Base = 20, that is 128 + 10 + 100 + 256 - 20 = 474.
        const int64_t yOffset = static_cast<int64_t>(counter / n) * m_maskData->BandHeight() +
                                m_maskData->PassOffset_Y()[static_cast<size_t>(r)] +
                                m_emptyLineCount / m_maskData->SplitRes_Y() + m_maskData->WindowHeight() -
                                m_maskData->PassOffset_Base();
        // The sum is kept in 64 bits until it is known to fit the int attribute.
        if (yOffset > INT32_MAX || yOffset < INT32_MIN)
        {
            KLOG(Error) << "failure: yOffset = " << yOffset;
            return false;
        }
        CBandData::SProperty_1& attributes = band->Property_1();
        attributes.Index = counter;
        attributes.YOffset = static_cast<int>(yOffset);
        attributes.stay_step_correction(m_inParam.stepMode == 2 && r == 0);
        attributes.yPassIndex = r;
        attributes.XOffset = 0;
        attributes.ColorIndex = m_colorIndex;
        // Counted before the band may be dropped: a gap left out would shift the window number of
        // all later bands.
        ++m_outputCounter;
        m_yPassList.erase(m_yPassList.begin());
        // A band that starts at or below the job's end is not handed on but goes back to the pool
        // as free. Set bits in it are logged, and the band is dropped all the same.
        if (yOffset >= m_inParam.virtualJobHeight)
        {
            const int bits = band->Binary_1_Count_Calculate();
            if (bits > 0)
                KLOG(Error) << "Binary_1_Count_Calculate = " << bits;
            if (!m_output->empty_push(band, kPoolWait_ms))
            {
                KLOG(Error) << "failure: the dropped band cannot go back";
                delete band;
                return false;
            }
            KLOG(Info) << "Remove empty band. yOffset = " << yOffset << ", virtualJobHeight = "
                       << m_inParam.virtualJobHeight;
            continue;
        }
        if (!m_output->full_push(band, kPoolWait_ms))
        {
            KLOG(Error) << "failure: output push";
            // Back in the list, the band is still held by this thread and ReleaseOutput returns it
            // to the pool.
            m_yPassList.insert(m_yPassList.begin(), band);
            return false;
        }
    }
    return true;
}

bool YPassProcess::Input_Release_FirstSourceBand()
{
    KLOG_SCOPE();
    // Only the oldest band goes back, the others being part of the next window. If the push fails,
    // the band stays in the list and ReleaseInput tries again.
    CBandData* band = m_sourceList.front();
    // Once pushed the band is the layout's again: read its height first.
    const int lines = band->Height();
    if (!m_inParam.input->empty_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_heldLines -= lines;
    m_sourceList.pop_front();
    return true;
}
