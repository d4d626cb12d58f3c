#pragma once
// The pass layout's ring of rows and the views it lends out of it. Rows are numbered from the job's
// first row on; row r lies at physical row r mod Rows, so a run of rows may wrap. A view is a band of
// the layout's pool that holds no bytes of its own: it carries the geometry of its rows (width, bits
// per pixel, bytes per line and alignment of the ring, its height the rows it covers) and the ring
// records its first row. The layout writes none of a view's rows until the view is given back, so a
// reader may read them for as long as it holds the band.
//
// The ring's bytes are made once (Create) and read or written by one thread at a time per row; the
// record of views is shared by the layout and the reader under a lock.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "CBandData.h"

class PassRing
{
public:
    // Zeroed rows of the given geometry; false (logged) for sizes a band cannot have. Uncleared, the
    // caller zeroes every row before the ring is used (the first band does it in parts).
    bool Create(int width, int rows, int bitsPerPixel, int alignBytesPerLine, bool cleared = true);
    bool Created() const { return m_rows > 0; }

    int Width() const { return m_band.Width(); }
    int BitsPerPixel() const { return m_band.BitsPerPixel(); }
    int AlignBytesPerLine() const { return m_band.AlignBytesPerLine(); }
    int64_t BytesPerLine() const { return m_bytesPerLine; }
    int64_t Rows() const { return m_rows; }
    int64_t Bytes() const { return m_band.buffer_capacity_get(); }

    uint8_t* Row(int64_t row) { return m_band.m_buffer + (row % m_rows) * m_bytesPerLine; }
    const uint8_t* Row(int64_t row) const { return m_band.m_buffer + (row % m_rows) * m_bytesPerLine; }
    // Calls run(bytes, lines) for the physical runs of rows [first, first + count), at most two.
    template <typename F>
    void Runs(int64_t first, int64_t count, F&& run) const
    {
        while (count > 0)
        {
            const int64_t physical = first % m_rows;
            const int64_t lines = std::min(count, m_rows - physical);
            run(m_band.m_buffer + physical * m_bytesPerLine, lines);
            first += lines;
            count -= lines;
        }
    }
    // Zeroes rows [first, first + count).
    void Rows_Clear(int64_t first, int64_t count);
    // True when rows [first, first + count) hold no set bit.
    bool Rows_AllZero(int64_t first, int64_t count) const;

    // Makes view a band over rows [first, first + rows) and records it; false (logged) when the rows
    // exceed the ring.
    bool View_Lend(CBandData& view, int64_t first, int rows);
    // The first row of a recorded view; false for any other band.
    bool View_First(const CBandData* view, int64_t& first) const;
    // Forgets a view (given back).
    void View_End(const CBandData* view);
    // True when the view's geometry matches the ring and its rows fit it.
    bool View_Check(const CBandData& view) const;

private:
    CBandData m_band;
    int64_t m_rows = 0;
    int64_t m_bytesPerLine = 0;
    mutable std::mutex m_viewMutex;
    std::vector<std::pair<const CBandData*, int64_t>> m_views; // lent views and their first rows
};
