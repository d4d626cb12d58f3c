#include "CHotLinePacker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "CCustomBoostLog.h"

namespace
{
int64_t HotPack_Words(int64_t bits)
{
    return (bits + 63) / 64;
}

// Two output bytes of eight target columns whose mask bits run from bit 0 (the leftmost): each set
// bit becomes 0b11, the leftmost pixel in bits 7-6 of the first byte.
constexpr std::array<uint16_t, 256> HotPack_Expand_Make()
{
    std::array<uint16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
    {
        uint16_t v = 0;
        for (int k = 0; k < 8; ++k)
            if (b & (1 << k))
                v = uint16_t(v | (3u << (14 - 2 * k)));
        table[size_t(b)] = v;
    }
    return table;
}
constexpr std::array<uint16_t, 256> HotPack_Expand = HotPack_Expand_Make();

// Any bit of [a, b) set (a < b).
bool HotPack_Any(const uint64_t* words, int64_t a, int64_t b)
{
    const int64_t wa = a >> 6, wb = (b - 1) >> 6;
    const uint64_t first = ~uint64_t(0) << (a & 63);
    const uint64_t last = ~uint64_t(0) >> (63 - ((b - 1) & 63));
    if (wa == wb)
        return (words[wa] & first & last) != 0;
    if (words[wa] & first)
        return true;
    for (int64_t w = wa + 1; w < wb; ++w)
        if (words[w])
            return true;
    return (words[wb] & last) != 0;
}

// Every bit of [a, b) set (a < b).
bool HotPack_All(const uint64_t* words, int64_t a, int64_t b)
{
    const int64_t wa = a >> 6, wb = (b - 1) >> 6;
    const uint64_t first = ~uint64_t(0) << (a & 63);
    const uint64_t last = ~uint64_t(0) >> (63 - ((b - 1) & 63));
    if (wa == wb)
        return (~words[wa] & first & last) == 0;
    if (~words[wa] & first)
        return false;
    for (int64_t w = wa + 1; w < wb; ++w)
        if (~words[w])
            return false;
    return (~words[wb] & last) == 0;
}

// Sets bits [a, b) (a < b).
void HotPack_Set(uint64_t* words, int64_t a, int64_t b)
{
    const int64_t wa = a >> 6, wb = (b - 1) >> 6;
    const uint64_t first = ~uint64_t(0) << (a & 63);
    const uint64_t last = ~uint64_t(0) >> (63 - ((b - 1) & 63));
    if (wa == wb)
    {
        words[wa] |= first & last;
        return;
    }
    words[wa] |= first;
    for (int64_t w = wa + 1; w < wb; ++w)
        words[w] = ~uint64_t(0);
    words[wb] |= last;
}

// The first set bit at or after bit `from`, or `end`; bits at or past `end` are zero.
int64_t HotPack_NextSet(const uint64_t* words, int64_t from, int64_t end)
{
    if (from >= end)
        return end;
    int64_t w = from >> 6;
    uint64_t word = words[w] & (~uint64_t(0) << (from & 63));
    const int64_t wordCount = HotPack_Words(end);
    while (word == 0)
    {
        if (++w >= wordCount)
            return end;
        word = words[w];
    }
    return std::min(end, w * 64 + __builtin_ctzll(word));
}

// The first clear bit at or after bit `from`, or `end`.
int64_t HotPack_NextClear(const uint64_t* words, int64_t from, int64_t end)
{
    if (from >= end)
        return end;
    int64_t w = from >> 6;
    uint64_t word = ~words[w] & (~uint64_t(0) << (from & 63));
    const int64_t wordCount = HotPack_Words(end);
    while (word == 0)
    {
        if (++w >= wordCount)
            return end;
        word = ~words[w];
    }
    return std::min(end, w * 64 + __builtin_ctzll(word));
}
} // namespace

bool CHotLinePacker::Create(const uint8_t* keys, int32_t sourceWidth, int32_t sourceRows, int32_t targetWidth)
{
    KLOG_SCOPE();
    if (!keys || sourceWidth < 1 || sourceRows < 1 || targetWidth < 1)
    {
        KLOG(Error) << "failure: packing " << sourceWidth << " x " << sourceRows << " source pixels onto "
                    << targetWidth << " columns";
        return false;
    }
    m_keys = keys;
    m_sourceWidth = sourceWidth;
    m_sourceRows = sourceRows;
    m_targetWidth = targetWidth;
    m_bytesPerLine = int32_t(2 * ((m_targetWidth + 7) / 8));
    m_widening = m_sourceWidth <= m_targetWidth;
    m_rowMaskRow = -1;
    try
    {
        // The spans of the narrower side: at most the target width's entries either way.
        const int64_t entries = (m_widening ? m_sourceWidth : m_targetWidth) + 1;
        m_spanLow.assign(size_t(entries), 0);
        m_spanHigh.assign(size_t(entries), 0);
        for (int64_t i = 0; i < entries; ++i)
        {
            // Widening: floor(i·Width/W) and ceil(i·Width/W); narrowing: the same of x·W/Width.
            const int64_t num = m_widening ? i * m_targetWidth : i * m_sourceWidth;
            const int64_t den = m_widening ? m_sourceWidth : m_targetWidth;
            m_spanLow[size_t(i)] = uint32_t(num / den);
            m_spanHigh[size_t(i)] = uint32_t((num + den - 1) / den);
        }
        const size_t sourceWords = size_t(HotPack_Words(m_sourceWidth));
        m_rowMask.assign(sourceWords, 0);
        m_rowsMask.assign(sourceWords, 0);
        // Whole words, so that the expansion reads whole bytes of them.
        m_target.assign(size_t(HotPack_Words(m_targetWidth)), 0);
        m_line.assign(size_t(m_bytesPerLine), 0);
    }
    catch (const std::bad_alloc&)
    {
        KLOG(Error) << "failure: no memory to pack " << sourceWidth << " source columns onto " << targetWidth;
        return false;
    }
    return true;
}

void CHotLinePacker::RowMask_Make(int64_t row, uint64_t* words) const
{
    const uint8_t* keys = m_keys + row * m_sourceWidth;
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128i white = _mm_set1_epi8(char(0xFF));
    for (; i + 64 <= m_sourceWidth; i += 64)
    {
        uint64_t blank = 0;
        for (int k = 0; k < 4; ++k)
        {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + i + 16 * k));
            blank |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, white)))) << (16 * k);
        }
        words[i >> 6] = ~blank;
    }
#else
    for (; i + 64 <= m_sourceWidth; i += 64)
    {
        uint64_t inked = 0;
        for (int k = 0; k < 64; ++k)
            inked |= uint64_t(keys[i + k] != 0xFF) << k;
        words[i >> 6] = inked;
    }
#endif
    if (i < m_sourceWidth)
    {
        uint64_t inked = 0;
        for (int64_t k = 0; i + k < m_sourceWidth; ++k)
            inked |= uint64_t(keys[i + k] != 0xFF) << k;
        words[i >> 6] = inked;
    }
}

void CHotLinePacker::TargetMask_Make(const uint64_t* rowMask)
{
    uint64_t* target = m_target.data();
    std::fill(m_target.begin(), m_target.end(), 0);
    if (m_sourceWidth == m_targetWidth)
    {
        // At its size every target column overlaps its own source column only.
        std::copy(rowMask, rowMask + m_target.size(), target);
        return;
    }
    if (m_widening)
    {
        // Each run of inked source columns [s, e) inks the target columns it overlaps.
        for (int64_t s = HotPack_NextSet(rowMask, 0, m_sourceWidth); s < m_sourceWidth;)
        {
            const int64_t e = HotPack_NextClear(rowMask, s, m_sourceWidth);
            HotPack_Set(target, m_spanLow[size_t(s)], m_spanHigh[size_t(e)]);
            s = HotPack_NextSet(rowMask, e, m_sourceWidth);
        }
        return;
    }
    // Narrowing: eight target columns at a time, decided whole when their source columns are all
    // blank or all inked.
    for (int64_t x0 = 0; x0 < m_targetWidth; x0 += 8)
    {
        const int64_t x1 = std::min(x0 + 8, m_targetWidth);
        const int64_t a = m_spanLow[size_t(x0)], b = m_spanHigh[size_t(x1)];
        if (!HotPack_Any(rowMask, a, b))
            continue;
        uint64_t bits = 0;
        if (HotPack_All(rowMask, a, b))
        {
            bits = (uint64_t(1) << (x1 - x0)) - 1;
        }
        else
        {
            for (int64_t x = x0; x < x1; ++x)
                if (HotPack_Any(rowMask, m_spanLow[size_t(x)], m_spanHigh[size_t(x + 1)]))
                    bits |= uint64_t(1) << (x - x0);
        }
        target[x0 >> 6] |= bits << (x0 & 63);
    }
}

void CHotLinePacker::Line_Pack()
{
    // Eight target columns a mask byte (the words are little-endian: byte g holds columns 8g .. 8g+7),
    // sixteen output bytes a word; blank words are cleared whole.
    const int64_t groups = m_bytesPerLine / 2;
    uint8_t* line = m_line.data();
    for (int64_t w = 0; w * 8 < groups; ++w)
    {
        const uint64_t word = m_target[size_t(w)];
        const int64_t first = w * 8, end = std::min(groups, first + 8);
        if (word == 0)
        {
            std::memset(line + 2 * first, 0, size_t(2 * (end - first)));
            continue;
        }
        for (int64_t g = first; g < end; ++g)
        {
            const uint16_t pair = HotPack_Expand[uint8_t(word >> (8 * (g - first)))];
            line[2 * g] = uint8_t(pair >> 8);
            line[2 * g + 1] = uint8_t(pair);
        }
    }
}

bool CHotLinePacker::Part_Pack(const SHotPart& part, const LineSink& sink)
{
    const int64_t rows = part.Rows, targetRows = part.TargetRows;
    if (!m_keys || part.SourceFirst < 0 || rows < 1 || targetRows < 0 || part.SourceFirst + rows > m_sourceRows)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: part of rows " << part.SourceFirst << " + " << rows << " outside the "
                    << m_sourceRows << " rows of the key plane";
        return false;
    }
    const int64_t words = int64_t(m_rowMask.size());
    int64_t lastFirst = -1, lastEnd = -1;
    for (int64_t y = 0; y < targetRows; ++y)
    {
        // Source rows [y·R/P, (y+1)·R/P), rounded outwards.
        const int64_t first = part.SourceFirst + y * rows / targetRows;
        const int64_t end = part.SourceFirst + ((y + 1) * rows + targetRows - 1) / targetRows;
        if (first != lastFirst || end != lastEnd)
        {
            std::fill(m_rowsMask.begin(), m_rowsMask.end(), 0);
            for (int64_t r = first; r < end; ++r)
            {
                if (r != m_rowMaskRow)
                {
                    RowMask_Make(r, m_rowMask.data());
                    m_rowMaskRow = r;
                }
                for (int64_t w = 0; w < words; ++w)
                    m_rowsMask[size_t(w)] |= m_rowMask[size_t(w)];
            }
            TargetMask_Make(m_rowsMask.data());
            Line_Pack();
            lastFirst = first;
            lastEnd = end;
        }
        if (!sink(m_line.data()))
            return false;
    }
    return true;
}
