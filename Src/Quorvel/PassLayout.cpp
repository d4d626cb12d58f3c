#include "PassLayout.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CTiberonClock.h"
#include "FirstBandParts.h"
#include "PassKernels.h"
#include "PassSplitRules.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

PassLayout::PassLayout() = default;

PassLayout::~PassLayout()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
}

bool PassLayout::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || !Init_inParam(param) || !OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("PassLayout"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool PassLayout::Init_inParam(const SInParam& param)
{
    KLOG_SCOPE();
    if (param.input == nullptr || !PassSplitRules::Mask_Check(param.maskData))
    {
        KLOG(Error) << "failure: no input pool or an unusable mask";
        return false;
    }
    const int m = param.maskData->XResPass();
    const int n = param.maskData->YResPass();
    if (!PassSplitRules::MiniStepTable_Check(param.miniStepTable, std::max(m, 0), n))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_inParam = param;
    m_maskData = param.maskData;
    m_xResPass = m;
    m_yResPass = n;
    m_bandHeight = m_maskData->BandHeight();
    m_colorIndex = param.input->DataLocation().colorIndex;
    m_inverse.assign(param.miniStepTable.size(), std::vector<int>(static_cast<size_t>(n), 0));
    for (size_t k = 0; k < param.miniStepTable.size(); ++k)
        for (int j = 0; j < n; ++j)
            m_inverse[k][static_cast<size_t>(param.miniStepTable[k][static_cast<size_t>(j)])] = j;
    return true;
}

bool PassLayout::OutputProcessor_Create()
{
    KLOG_SCOPE();
    const int64_t windowBands =
        (static_cast<int64_t>(m_maskData->WindowHeight()) + m_bandHeight - 1) / m_bandHeight;
    const int64_t count = windowBands + PassSplitRules::kLayoutPoolExtraBands;
    if (count > 4096)
    {
        KLOG(Error) << "failure: a window of " << windowBands << " bands";
        return false;
    }
    m_outputBands.clear();
    m_outputBands.reserve(static_cast<size_t>(count));
    m_output = std::make_unique<CBandDataQueueBuffer>();
    // The bands are made as the bands in flight need them; the footprint lists each one made.
    const auto make = [this] {
        auto band = std::make_unique<CBandData>();
        m_outputBands.push_back(band.get());
        return band.release();
    };
    if (!m_output->Create_Growing(make, "PassLayout", static_cast<int>(count)))
    {
        KLOG(Error) << "failure: output pool";
        m_output.reset();
        return false;
    }
    // The Y-pass thread holds a whole window before it gives a band back: those bands are its need.
    // They hold no bytes (views of the ring), so the budget counts the ring alone.
    m_output->Budget_Need_Set(static_cast<int>(windowBands));
    m_windowBands = windowBands;
    m_output->DataLocation(m_inParam.input->DataLocation());
    return true;
}

bool PassLayout::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    m_processState = 1;
    return prepared;
}

void PassLayout::Finally()
{
    KLOG_SCOPE();
    // Free output bands taken and not cut go back to the pool.
    for (CBandData* band : m_freeViews)
        if (!m_output->empty_push(band, kPoolWait_ms))
        {
            KLOG(Error) << "failure: a free output band cannot go back";
            delete band;
        }
    m_freeViews.clear();
    // A band taken from the input goes back to the stage that owns it.
    if (m_inputBand != nullptr && !m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the held input band cannot go back";
        delete m_inputBand;
    }
    m_inputBand = nullptr;
}

PassLayout::SFootprint PassLayout::Footprint_Get() const
{
    SFootprint footprint;
    for (const CBandData* band : m_outputBands)
    {
        ++footprint.bands;
        footprint.bytes += band->buffer_capacity_get();
    }
    if (m_ring.Created())
    {
        ++footprint.bands;
        footprint.bytes += m_ring.Bytes();
    }
    return footprint;
}

bool PassLayout::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        if (ok)
            m_processState = 2;
        break;
    case 2:
    {
        const int got = Input_Get();
        ok = got >= 0;
        m_processState = got > 0 ? 4 : 3;
        break;
    }
    case 3:
        m_processState = Judge_Complete_Flag() ? 8 : 2;
        break;
    case 4:
        // The band is laid only over rows no view holds, and cut into an output band already held.
        // Without input the layout never waits here, so the end of the input reaches the Y pass.
        if (!Output_Reserve(true))
            break;
        ok = AllocateBigBuffer();
        m_processState = 5;
        break;
    case 5:
        ok = Process();
        m_processState = 6;
        break;
    case 6:
        ok = Input_Release();
        m_processState = 7;
        break;
    case 7:
    {
        const int cut = OutputData();
        ok = cut >= 0;
        if (cut > 0)
            m_processState = 2;
        break;
    }
    case 8:
        KLOG(Info) << "last lines = " << m_fillLevel;
        m_processState = 9;
        break;
    case 9:
        if (m_fillLevel < 1)
            m_processState = 10;
        else
            ok = OutputData() >= 0;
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

bool PassLayout::Initialize()
{
    m_outputIndex = 0;
    return Initialize_PassOffset();
}

bool PassLayout::Initialize_PassOffset()
{
    KLOG_SCOPE();
    m_passOffset.clear();
    const int base = m_maskData->PassOffset_Base();
    for (int y = 0; y < m_yResPass; ++y)
        for (int k = 0; k < m_xResPass; ++k)
            m_passOffset.push_back(base - m_maskData->PassOffset_X()[static_cast<size_t>(k)] -
                                   m_maskData->PassOffset_Y()[static_cast<size_t>(y)]);
    if (m_passOffset.empty())
    {
        KLOG(Error) << "failure: XResPass = " << m_xResPass << ", YResPass = " << m_yResPass;
        return false;
    }
    m_maxPassOffset = *std::max_element(m_passOffset.begin(), m_passOffset.end());
    m_fillLevel = m_maxPassOffset;
    return true;
}

// 1 with a band, 0 without one.
int PassLayout::Input_Get()
{
    if (!m_inParam.input->full_pop(m_inputBand, kPoolWait_ms))
    {
        m_inputBand = nullptr;
        return 0;
    }
    m_fillLevel += m_inputBand->Height();
    return 1;
}

bool PassLayout::Judge_Complete_Flag()
{
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool PassLayout::AllocateBigBuffer()
{
    KLOG_SCOPE();
    if (m_ring.Created())
        return true;
    const CBandData& first = *m_inputBand;
    // The views of every band of the pool but one, and the rows one input band is laid over.
    const int64_t rows = (m_windowBands - 1) * m_bandHeight + m_bandHeight + m_maskData->PassOffset_Base();
    if (rows > INT32_MAX ||
        !m_ring.Create(first.Width(), static_cast<int>(rows), first.BitsPerPixel(), first.AlignBytesPerLine(),
                       false))
    {
        KLOG(Error) << "failure: ring of " << rows << " rows";
        return false;
    }
    m_passMaskLines.clear();
    const size_t bytesPerLine = static_cast<size_t>(m_ring.BytesPerLine());
    for (int k = 0; k < m_xResPass && m_xResPass <= 4; ++k)
    {
        const std::vector<uint8_t> pattern = PassSplitRules::PassPattern_Get(m_xResPass, first.BitsPerPixel(), k);
        if (pattern.empty())
            break;
        std::vector<uint8_t> line(bytesPerLine);
        for (size_t b = 0; b < bytesPerLine; ++b)
            line[b] = pattern[b % pattern.size()];
        m_passMaskLines.push_back(std::move(line));
    }
    m_bigBufferHold.Set(m_ring.Bytes());
    m_ringTop = 0;
    m_ringZeroed = 0;
    return true;
}

bool PassLayout::InputBand_Check(const CBandData& band) const
{
    KLOG_SCOPE();
    if (band.Height() > m_bandHeight || band.BitsPerPixel() != m_maskData->MaskBitsPerPixel() ||
        band.Width() != m_ring.Width() || band.BitsPerPixel() != m_ring.BitsPerPixel() ||
        band.AlignBytesPerLine() != m_ring.AlignBytesPerLine() || band.BytesPerLine() != m_ring.BytesPerLine() ||
        !band.Geometry_Check())
    {
        KLOG(Error) << "failure: input band " << band.Width() << " x " << band.Height() << " x "
                    << band.BitsPerPixel() << " aligned to " << band.AlignBytesPerLine() << " for a ring "
                    << m_ring.Width() << " x " << m_ring.BitsPerPixel() << " aligned to "
                    << m_ring.AlignBytesPerLine() << ", BandHeight = " << m_bandHeight
                    << ", MaskBitsPerPixel = " << m_maskData->MaskBitsPerPixel();
        return false;
    }
    return true;
}

bool PassLayout::Process()
{
    KLOG_SCOPE();
    if (!InputBand_Check(*m_inputBand))
        return false;
    const bool lay = !m_inputBand->IsContentEmpty_Check();
    if (lay && (m_xResPass < 1 || m_xResPass > 4 || static_cast<int>(m_passMaskLines.size()) != m_xResPass))
    {
        KLOG(Error) << "XResPass = " << m_xResPass;
        KLOG(Error) << "failure";
        return false;
    }
    // The fresh ring is zeroed on its first lap as the bands reach its rows, not whole before the
    // first band: rows [top, top + BandHeight + PassOffset_Base) are the most a band writes, and the
    // rows cut after it lie among them.
    const int64_t reach = std::min<int64_t>(m_ringTop + m_bandHeight + m_maskData->PassOffset_Base(), m_ring.Rows());
    if (m_ringZeroed == 0)
        return FirstBand_Process(lay, reach);
    if (m_ringZeroed < reach)
    {
        m_ring.Rows_Clear(m_ringZeroed, reach - m_ringZeroed);
        m_ringZeroed = reach;
    }
    if (lay)
        return ProcessXResPass();
    return true;
}

bool PassLayout::ProcessXResPass()
{
    KLOG_SCOPE();
    Lay(INT64_MIN, INT64_MAX, false);
    return true;
}

int64_t PassLayout::Row_Of(int line, int k) const
{
    const int m = m_xResPass;
    const int y = line % m_yResPass;
    const int h = m_inverse[static_cast<size_t>(k)][static_cast<size_t>(y)];
    // With three X passes the offset follows the line's own phase.
    const int phase = (m == 3) ? y : h;
    return line - y + h + m_passOffset[static_cast<size_t>(m == 1 ? h : phase * m + k)];
}

void PassLayout::Lay(int64_t from, int64_t to, bool fresh)
{
    const int m = m_xResPass;
    const int64_t bytesPerLine = m_inputBand->BytesPerLine();
    const uint8_t* source = m_inputBand->m_buffer;
    // Rows not yet zeroed take their first write whole (copied, or masked without the OR), so no row
    // is written twice for it; the rows no line reaches are zeroed after.
    std::vector<char> written(fresh ? static_cast<size_t>(to - from) : 0, 0);
    for (int i = 0; i < m_inputBand->Height(); ++i)
    {
        const uint8_t* line = source + static_cast<int64_t>(i) * bytesPerLine;
        for (int k = 0; k < m; ++k)
        {
            const int64_t row = Row_Of(i, k);
            if (row < from || row >= to)
                continue;
            const bool first = fresh && !written[static_cast<size_t>(row - from)];
            if (fresh)
                written[static_cast<size_t>(row - from)] = 1;
            if (m == 1)
                std::memcpy(Row_Get(row), line, static_cast<size_t>(bytesPerLine));
            else if (first)
                PassKernels::And(Row_Get(row), line, m_passMaskLines[static_cast<size_t>(k)].data(), bytesPerLine);
            else
                PassKernels::OrAnd(Row_Get(row), line, m_passMaskLines[static_cast<size_t>(k)].data(),
                                   bytesPerLine);
        }
    }
    for (int64_t row = from; fresh && row < to;)
    {
        int64_t end = row;
        while (end < to && !written[static_cast<size_t>(end - from)])
            ++end;
        if (end > row)
            m_ring.Rows_Clear(m_ringTop + row, end - row);
        row = end + 1;
    }
}

bool PassLayout::FirstBand_Process(bool lay, int64_t reach)
{
    KLOG_SCOPE();
    // The writes to each row the band reaches, [0, reach) past the top.
    std::vector<int64_t> writes(static_cast<size_t>(std::max<int64_t>(reach, 0)), 0);
    bool inside = m_ringTop == 0 && reach > 0;
    for (int i = 0; lay && inside && i < m_inputBand->Height(); ++i)
        for (int k = 0; inside && k < m_xResPass; ++k)
        {
            const int64_t row = Row_Of(i, k);
            inside = row >= 0 && row < reach;
            if (inside)
                ++writes[static_cast<size_t>(row)];
        }
    if (!inside)
    {
        // Rows outside those a band may write: zeroed and laid whole.
        KLOG(Info) << "the first band's rows lie outside the " << reach << " rows past the top: laid whole";
        m_ring.Rows_Clear(0, m_ring.Rows());
        m_ringZeroed = m_ring.Rows();
        m_firstBandParts = 1;
        return !lay || ProcessXResPass();
    }
    const int parts = FirstBandParts::Parts_Get(m_inParam.firstBandParts, m_inParam.stageThreads);
    // Part p lays the band's writes to rows [cuts[p], cuts[p + 1]) and zeroes the rest of them, so no
    // row is written by two parts; the cuts share out the rows and the writes alike.
    std::vector<int64_t> cuts(static_cast<size_t>(parts) + 1, reach);
    cuts[0] = 0;
    int64_t total = 0;
    for (const int64_t w : writes)
        total += 1 + w;
    int64_t sum = 0;
    int next = 1;
    for (int64_t r = 0; r < reach && next < parts; ++r)
    {
        sum += 1 + writes[static_cast<size_t>(r)];
        while (next < parts && sum * parts >= total * next)
            cuts[static_cast<size_t>(next++)] = r + 1;
    }
    const bool ok = FirstBandParts::Run(parts, [&](int p) {
        const int64_t from = cuts[static_cast<size_t>(p)];
        const int64_t to = cuts[static_cast<size_t>(p) + 1];
        if (lay)
            Lay(from, to, true);
        else if (from < to)
            m_ring.Rows_Clear(m_ringTop + from, to - from);
        return true;
    });
    m_ringZeroed = reach;
    m_firstBandParts = parts;
    KLOG(Info) << "the first band laid in " << parts << " parts";
    return ok;
}

bool PassLayout::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inParam.input->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_inputBand = nullptr;
    return true;
}

bool PassLayout::Output_Reserve(bool lay)
{
    Views_Reclaim();
    while (m_freeViews.empty() || (lay && !LayRows_Free()))
    {
        CBandData* band = nullptr;
        if (!m_output->empty_pop(band, kPoolWait_ms))
            return false;
        for (SLent& lent : m_lent)
            if (lent.view == band)
                lent.back = true;
        m_freeViews.push_back(band);
        Views_Reclaim();
    }
    return true;
}

void PassLayout::Views_Reclaim()
{
    // Views come back in the order they went out; a row is free once every older view is back.
    while (!m_lent.empty() && m_lent.front().back)
    {
        const SLent& lent = m_lent.front();
        m_ring.Rows_Clear(lent.first, lent.rows);
        m_ring.View_End(lent.view);
        m_lent.pop_front();
    }
}

bool PassLayout::LayRows_Free() const
{
    if (m_lent.empty())
        return true;
    // An input band writes rows top ... top + BandHeight + PassOffset_Base - 1; the oldest view held
    // must lie a whole ring behind the last.
    const int64_t end = m_ringTop + m_bandHeight + m_maskData->PassOffset_Base();
    return end - m_lent.front().first <= m_ring.Rows();
}

// 1 when a band was cut, 0 when no output band was free, -1 on failure.
int PassLayout::OutputData()
{
    if (!Output_Reserve(false))
        return 0;
    return OutputData_CurrentBandData() ? 1 : -1;
}

bool PassLayout::OutputData_CurrentBandData()
{
    KLOG_SCOPE();
    CBandData* band = m_freeViews.back();
    m_freeViews.pop_back();
    // Nothing was ever laid out (no input band): no lines to give.
    const int64_t d = m_ring.Created() ? std::min<int64_t>(m_bandHeight, m_fillLevel) : 0;
    m_fillLevel = m_ring.Created() ? m_fillLevel - d : 0;
    if (d > 0)
    {
        // The top d rows go out as a view; they are cleared when it comes back.
        if (!m_ring.View_Lend(*band, m_ringTop, static_cast<int>(d)))
        {
            KLOG(Error) << "failure: output band";
            m_freeViews.push_back(band);
            return false;
        }
        m_lent.push_back({band, m_ringTop, d, false});
        m_ringTop += d;
    }
    else if (!band->Create_Uncleared(m_ring.Created() ? m_ring.Width() : 0, 0, m_maskData->MaskBitsPerPixel(),
                                     m_ring.Created() ? m_ring.AlignBytesPerLine() : 8))
    {
        KLOG(Error) << "failure: output band";
        m_freeViews.push_back(band);
        return false;
    }
    band->ColorIndex(m_colorIndex);
    band->Index_Set(m_outputIndex++);
    if (!m_output->full_push(band, kPoolWait_ms))
    {
        KLOG(Error) << "failure: output push";
        if (d > 0)
            m_lent.back().back = true;
        m_freeViews.push_back(band);
        return false;
    }
    return true;
}
