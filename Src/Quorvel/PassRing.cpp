/*
 * Keeps the ring's bytes in one band and, beside them, a locked list of which pool band covers
 * which rows. Row numbers grow without bound and are folded into physical stretches by Runs, so
 * clearing and testing work on whole stretches of bytes. A view is looked up by its address, so it
 * has to be ended before its band stands for anything else.
 */
#include "PassRing.h"

#include <cstring>

#include "BandKernels.h"
#include "CCustomBoostLog.h"

bool PassRing::Create(int width, int rows, int bitsPerPixel, int alignBytesPerLine, bool cleared)
{
    KLOG_SCOPE();
    const bool made = rows >= 1 && (cleared ? m_band.Create(width, rows, bitsPerPixel, alignBytesPerLine)
                                            : m_band.Create_Uncleared(width, rows, bitsPerPixel, alignBytesPerLine));
    // With m_rows at 0 Created() is false, and View_Lend and View_Check then refuse every band.
    if (!made || m_band.BytesPerLine() < 1)
    {
        KLOG(Error) << "failure: ring of " << rows << " rows of " << width << " x " << bitsPerPixel << " bits";
        m_rows = 0;
        return false;
    }
    m_rows = rows;
    m_bytesPerLine = m_band.BytesPerLine();
    return true;
}

void PassRing::Rows_Clear(int64_t first, int64_t count)
{
    // In a ring of 10 rows, clearing 5 rows from row 8 zeroes physical rows 8 and 9, then 0 to 2.
    Runs(first, count, [this](uint8_t* bytes, int64_t lines) {
        std::memset(bytes, 0, static_cast<size_t>(lines * m_bytesPerLine));
    });
}

bool PassRing::Rows_AllZero(int64_t first, int64_t count) const
{
    bool zero = true;
    Runs(first, count, [&](const uint8_t* bytes, int64_t lines) {
        // Once a set bit is found, the second stretch is not read.
        zero = zero && BandKernels::Bytes_AllZero(bytes, lines * m_bytesPerLine);
    });
    return zero;
}

bool PassRing::View_Lend(CBandData& view, int64_t first, int rows)
{
    if (!Created() || rows < 0 || rows > m_rows || first < 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a view of " << rows << " rows from row " << first << " of a ring of " << m_rows;
        return false;
    }
    CBandData::SProperty geometry = m_band.Property();
    geometry.Height = rows;
    view.Property(geometry);
    view.buffer_clear();
    const std::lock_guard<std::mutex> lock(m_viewMutex);
    // A band lent again keeps its one entry and gets the new first row, so View_First cannot find
    // an outdated one.
    for (auto& entry : m_views)
        if (entry.first == &view)
        {
            entry.second = first;
            return true;
        }
    m_views.emplace_back(&view, first);
    return true;
}

bool PassRing::View_First(const CBandData* view, int64_t& first) const
{
    const std::lock_guard<std::mutex> lock(m_viewMutex);
    for (const auto& entry : m_views)
        if (entry.first == view)
        {
            first = entry.second;
            return true;
        }
    return false;
}

void PassRing::View_End(const CBandData* view)
{
    const std::lock_guard<std::mutex> lock(m_viewMutex);
    for (auto it = m_views.begin(); it != m_views.end(); ++it)
        if (it->first == view)
        {
            m_views.erase(it);
            return;
        }
}

bool PassRing::View_Check(const CBandData& view) const
{
    return Created() && view.Width() == Width() && view.BitsPerPixel() == BitsPerPixel() &&
           view.AlignBytesPerLine() == AlignBytesPerLine() && view.BytesPerLine() == m_bytesPerLine &&
           view.Height() >= 0 && view.Height() <= m_rows;
}
