/*
 * Judges a mask and a mini-step table before the pass split relies on them, and builds the byte
 * patterns that pick one X pass out of a line. The two checks log the first rule broken and return
 * false, and their tests are ordered so that a later one can divide or index by what an earlier
 * one has established.
 */
#include "PassSplitRules.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"

namespace PassSplitRules
{
bool Mask_Check(const CMaskData_Base* mask)
{
    KLOG_SCOPE();
    if (mask == nullptr)
    {
        KLOG(Error) << "failure: no mask data";
        return false;
    }
    const int n = mask->YResPass();
    const int m = mask->XResPass();
    const int base = mask->PassOffset_Base();
    if (n < 1 || mask->BandHeight() < 1 || mask->WindowHeight() < 1 || mask->SplitRes_Y() < 1)
    {
        KLOG(Error) << "failure: YResPass = " << n << ", BandHeight = " << mask->BandHeight()
                    << ", WindowHeight = " << mask->WindowHeight() << ", SplitRes_Y = " << mask->SplitRes_Y();
        return false;
    }
    if (mask->BandHeight() % n != 0)
    {
        KLOG(Error) << "failure: BandHeight = " << mask->BandHeight() << " is no multiple of YResPass = " << n;
        return false;
    }
    const int bytesPerLine = mask->MaskBytesPerLine();
    if (bytesPerLine < 4 || bytesPerLine % 4 != 0)
    {
        KLOG(Error) << "failure: MaskBytesPerLine = " << bytesPerLine;
        return false;
    }
    // The sum is taken in 64 bits, so a base near INT32_MAX is refused instead of overflowing.
    if (base < 0 || static_cast<int64_t>(base) + mask->BandHeight() > INT32_MAX)
    {
        KLOG(Error) << "failure: PassOffset_Base = " << base;
        return false;
    }
    const std::vector<int>& offsetX = mask->PassOffset_X();
    const std::vector<int>& offsetY = mask->PassOffset_Y();
    // The sizes come first because the maxima below read m and n entries. A negative X pass count
    // asks for no entries here.
    if (static_cast<int64_t>(offsetX.size()) < std::max(m, 0) || static_cast<int64_t>(offsetY.size()) < n)
    {
        KLOG(Error) << "failure: " << offsetX.size() << " X pass offsets for XResPass = " << m << ", "
                    << offsetY.size() << " Y pass offsets for YResPass = " << n;
        return false;
    }
    auto outside = [base](int offset) { return offset < 0 || offset > base; };
    // This looks at the whole of both lists, including entries beyond the first m and n.
    if (std::any_of(offsetX.begin(), offsetX.end(), outside) || std::any_of(offsetY.begin(), offsetY.end(), outside))
    {
        KLOG(Error) << "failure: a pass offset lies outside 0 ... PassOffset_Base = " << base;
        return false;
    }
    // The layout lays a line PassOffset_Base - PassOffset_X[k] - PassOffset_Y[y] rows below its own:
    // a negative one would write above the ring's top, into rows already handed on.
    const int maxX = m > 0 ? *std::max_element(offsetX.begin(), offsetX.begin() + m) : 0;
    const int maxY = *std::max_element(offsetY.begin(), offsetY.begin() + n);
    if (static_cast<int64_t>(maxX) + maxY > base)
    {
        KLOG(Error) << "failure: PassOffset_X " << maxX << " and PassOffset_Y " << maxY
                    << " add up to more than PassOffset_Base = " << base;
        return false;
    }
    return true;
}

bool MiniStepTable_Check(const std::vector<std::vector<int>>& table, int xResPass, int yResPass)
{
    KLOG_SCOPE();
    if (xResPass < 0 || yResPass < 1 || static_cast<int64_t>(table.size()) != xResPass)
    {
        KLOG(Error) << "failure: mini-step table of " << table.size() << " lists for XResPass = " << xResPass
                    << ", YResPass = " << yResPass;
        return false;
    }
    for (size_t k = 0; k < table.size(); ++k)
    {
        std::vector<int> sorted = table[k];
        std::sort(sorted.begin(), sorted.end());
        // The size is tested first, so the loop cannot index past the list. Sorted, a permutation
        // reads 0, 1, 2 and so on; a duplicate breaks that, as {2, 0, 2} sorts to {0, 2, 2} and
        // fails at j = 1.
        bool permutation = static_cast<int64_t>(sorted.size()) == yResPass;
        for (int j = 0; permutation && j < yResPass; ++j)
            permutation = sorted[static_cast<size_t>(j)] == j;
        if (!permutation)
        {
            KLOG(Error) << "failure: mini-step list " << k << " is no permutation of 0 ... " << yResPass - 1;
            return false;
        }
    }
    return true;
}

std::vector<uint8_t> PassPattern_Get(int m, int bitsPerPixel, int k)
{
    if (m < 1 || m > 4 || (bitsPerPixel != 1 && bitsPerPixel != 2) || k < 0 || k >= m)
        return {};
    // A whole number of pixel periods in whole bytes: m pixels of bitsPerPixel bits, rounded up to bytes.
    const int pixelsPerByte = 8 / bitsPerPixel;
    // Periods of 1, 2 and 4 pixels divide the 8 or 4 pixels of a byte, so one byte is enough for
    // them.
    const int length = (m == 3) ? 3 : 1; // 3 bytes hold 8 or 4 whole periods of three pixels
    std::vector<uint8_t> pattern(static_cast<size_t>(length), 0);
    const uint8_t pixelBits = static_cast<uint8_t>((1u << bitsPerPixel) - 1u);
    for (int p = 0; p < length * pixelsPerByte; ++p)
    {
        if (p % m != k)
            continue;
        // The leftmost pixel sits in the highest bits. With one bit per pixel, m = 2 gives 0xAA
        // for k = 0 and 0x55 for k = 1, and m = 3 with k = 0 gives 0x92, 0x49, 0x24. With two
        // bits, m = 4 and k = 1 gives 0x30.
        const int shift = 8 - bitsPerPixel * (p % pixelsPerByte + 1);
        pattern[static_cast<size_t>(p / pixelsPerByte)] |= static_cast<uint8_t>(pixelBits << shift);
    }
    return pattern;
}
} // namespace PassSplitRules
