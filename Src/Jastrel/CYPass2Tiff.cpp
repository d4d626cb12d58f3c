/*
 * Merges each band the thread receives into one image, spreading its lines by the row step. Create
 * starts the thread, and Process then works on the current band in m_band and gives it back
 * through Band_Return.
 */
#include "CYPass2Tiff.h"

#include "CBandData.h"
#include "CBandImageStack.h"
#include "CTiberonClock.h"
#include "CCustomBoostLog.h"

#include <algorithm>

CYPass2Tiff::CYPass2Tiff() : CBandPoolImageThread(3) {}

CYPass2Tiff::~CYPass2Tiff()
{
    // Process is this class's: the thread must end before the object shrinks to its base.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CYPass2Tiff::Create(CBandDataQueueBuffer* input, int rowStep)
{
    KLOG_SCOPE();
    if (rowStep < 1)
    {
        KLOG(Error) << "failure: row step " << rowStep;
        return false;
    }
    // Stored before the thread starts, because Process reads it there.
    m_rowStep = rowStep;
    return Start_WithInput(input, "CYPass2Tiff");
}

bool CYPass2Tiff::Process()
{
    KLOG_SCOPE();
    const CBandData& band = *m_band;
    bool merged = false;
    if (band.YOffset() < 0)
        KLOG(Error) << "failure: band " << band.Index() << " at Y offset " << band.YOffset();
    else
    {
        // 100 lines at row step 4 and Y offset 2 need 402 image lines; the last one written is 99
        // × 4 + 2 = 398.
        const int64_t needed = int64_t(band.Height()) * m_rowStep + band.YOffset();
        const int64_t height = std::max<int64_t>(m_image ? m_image->Height() : 0, needed);
        merged = CBandImageStack::Image_Grow(m_image, band.Width(), height, band.BitsPerPixel(),
                                             band.AlignBytesPerLine()) &&
                 CBandImageStack::Band_Or(band, *m_image, band.YOffset(), m_rowStep);
    }
    if (!merged)
        KLOG(Error) << "failure: interleave band " << band.Index();
    // The band goes back even when the merge failed, and either failure makes the result false.
    const bool returned = Band_Return();
    return merged && returned;
}
