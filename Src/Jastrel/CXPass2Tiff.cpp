/*
 * Merges bands into one growing image, a band's lines lying a row step apart and its pixels a
 * column step apart. Create sets the steps and zeroes sizes and count, AddBandData grows the image
 * and merges one band, and SetCompleteFlag passes the result to Image_Finish. The merge sets bits
 * and clears none, so overlapping bands add up.
 */
#include "CXPass2Tiff.h"

#include "CBandData.h"
#include "CBandImageStack.h"
#include "CCustomBoostLog.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace
{
// Shared by every accumulator of the process, as the debug file names count across them.
std::atomic<int> g_pixelCounter{0};
} // namespace

CXPass2Tiff::CXPass2Tiff() = default;

CXPass2Tiff::~CXPass2Tiff() = default;

int CXPass2Tiff::PixelCounter_Get()
{
    return g_pixelCounter.load();
}

bool CXPass2Tiff::Create(int rowStep, int columnStep)
{
    KLOG_SCOPE();
    if (rowStep < 1 || columnStep < 1)
    {
        KLOG(Error) << "failure: row step " << rowStep << ", column step " << columnStep;
        return false;
    }
    m_rowStep = rowStep;
    m_columnStep = columnStep;
    m_imageHeight = 0;
    m_imageWidth = 0;
    g_pixelCounter.store(0);
    return true;
}

bool CXPass2Tiff::AddBandData(const CBandData& band)
{
    KLOG_SCOPE();
    // Refused before any size changes, as a negative offset could give a line or bit index before
    // the start of the image.
    if (band.XOffset() < 0 || band.YOffset() < 0)
    {
        KLOG(Error) << "failure: band " << band.Index() << " at X offset " << band.XOffset() << ", Y offset "
                    << band.YOffset();
        return false;
    }
    // An X offset of a row step or more (not an X pass index) still fits: the image grows to it.
    const int64_t lastLine = band.XOffset() + int64_t(std::max(band.Height() - 1, 0)) * m_rowStep;
    // With 4 lines, row step 3 and X offset 5 the last line is 5 + 3 × 3 = 14, so 15 lines are
    // needed, not 12.
    m_imageHeight = std::max({m_imageHeight, int64_t(band.Height()) * m_rowStep, band.Height() > 0 ? lastLine + 1 : 0});
    m_imageWidth = std::max(m_imageWidth, int64_t(band.Width()) * m_columnStep + band.YOffset());
    if (!CBandImageStack::Image_Grow(m_image, m_imageWidth, m_imageHeight, band.BitsPerPixel(),
                                     band.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: grow the image for band " << band.Index();
        return false;
    }
    const bool backward = band.ScanDir_X() == EScanDirection_X::Right2Left;
    for (int64_t k = 0; k < band.Height(); ++k)
    {
        const int64_t sourceLine = backward ? band.Height() - 1 - k : k;
        const uint8_t* source = band.m_buffer + sourceLine * band.BytesPerLine();
        uint8_t* target = m_image->m_buffer + (band.XOffset() + k * m_rowStep) * m_image->BytesPerLine();
        for (int64_t j = 0; j < band.Width(); ++j)
        {
            const int64_t bit = j * m_columnStep + band.YOffset();
            // A bit already set in the image counts again even where this band's pixel is clear.
            if (CBandImageStack::Bit_Get(target, bit) || CBandImageStack::Bit_Get(source, j))
            {
                g_pixelCounter.fetch_add(1, std::memory_order_relaxed);
                CBandImageStack::Bit_Set(target, bit);
            }
        }
    }
    // The text is the running count, so a band that adds nothing passes the same text as the one
    // before.
    m_image->WriteTiffFile_Custom_Debug(std::to_string(g_pixelCounter.load()));
    return true;
}

bool CXPass2Tiff::SetCompleteFlag()
{
    CBandImageStack::Image_Finish(m_image, "XPass2Tiff");
    return true;
}
