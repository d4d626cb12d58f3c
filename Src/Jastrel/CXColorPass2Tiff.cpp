/*
 * Merges the bands of several passes into one bit image by spreading each band's set bits over a
 * wider grid. Create sets the grid steps and must come first, AddBandData grows the image to hold
 * the band and adds its dots, and SetCompleteFlag hands the image on to be finished.
 */
#include "CXColorPass2Tiff.h"

#include "CBandData.h"
#include "CBandImageStack.h"
#include "CCustomBoostLog.h"

#include <algorithm>

CXColorPass2Tiff::CXColorPass2Tiff() = default;

CXColorPass2Tiff::~CXColorPass2Tiff() = default;

bool CXColorPass2Tiff::Create(int columnStep, int rowStep)
{
    KLOG_SCOPE();
    if (columnStep < 1 || rowStep < 1)
    {
        KLOG(Error) << "failure: column step " << columnStep << ", row step " << rowStep;
        return false;
    }
    m_columnStep = columnStep;
    m_rowStep = rowStep;
    m_imageHeight = 0;
    m_imageWidth = 0;
    return true;
}

bool CXColorPass2Tiff::AddBandData(const CBandData& band)
{
    KLOG_SCOPE();
    if (band.XOffset() < 0 || band.YOffset() < 0)
    {
        KLOG(Error) << "failure: band " << band.Index() << " at X offset " << band.XOffset() << ", Y offset "
                    << band.YOffset();
        return false;
    }
    // The extent counts a whole step for each row: 100 rows at row step 2 and Y offset 1 ask for
    // 201. Taking the maximum keeps room for earlier bands.
    m_imageHeight = std::max(m_imageHeight, int64_t(band.Height()) * m_rowStep + band.YOffset());
    m_imageWidth = std::max(m_imageWidth, int64_t(band.Width()) * m_columnStep + band.XOffset());
    if (!CBandImageStack::Image_Grow(m_image, m_imageWidth, m_imageHeight, band.BitsPerPixel(),
                                     band.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: grow the image for band " << band.Index();
        return false;
    }
    for (int64_t i = 0; i < band.Height(); ++i)
    {
        const uint8_t* source = band.m_buffer + i * band.BytesPerLine();
        uint8_t* target = m_image->m_buffer + (band.YOffset() + i * m_rowStep) * m_image->BytesPerLine();
        for (int64_t j = 0; j < band.Width(); ++j)
        {
            // Clear bits are skipped, so dots of earlier bands stay. With column step 3 and X
            // offset 1, source bits 0, 1 and 2 go to columns 1, 4 and 7.
            if (CBandImageStack::Bit_Get(source, j))
                CBandImageStack::Bit_Set(target, j * m_columnStep + band.XOffset());
        }
    }
    return true;
}

bool CXColorPass2Tiff::SetCompleteFlag()
{
    CBandImageStack::Image_Finish(m_image, "XPass2Tiff");
    return true;
}
