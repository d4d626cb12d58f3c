#include "CBandData2Tiff.h"

#include "CBandData.h"
#include "CBandImageStack.h"
#include "CTiberonClock.h"
#include "CCustomBoostLog.h"

#include <algorithm>

CBandData2Tiff::CBandData2Tiff() : CBandPoolImageThread(4) {}

CBandData2Tiff::~CBandData2Tiff()
{
    // Process is this class's: the thread must end before the object shrinks to its base.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CBandData2Tiff::Create(CBandDataQueueBuffer* input)
{
    return Start_WithInput(input, "CBandData2Tiff");
}

bool CBandData2Tiff::Process()
{
    KLOG_SCOPE();
    const CBandData& band = *m_band;
    bool merged = false;
    if (band.YOffset() < 0)
        KLOG(Error) << "failure: band " << band.Index() << " at Y offset " << band.YOffset();
    else if (!m_image)
    {
        merged = CBandImageStack::Image_Grow(m_image, band.Width(), band.Height(), band.BitsPerPixel(),
                                             band.AlignBytesPerLine()) &&
                 CBandImageStack::Band_Or(band, *m_image, 0, 1);
    }
    else
    {
        const int64_t height = std::max<int64_t>(m_image->Height(), int64_t(band.YOffset()) + band.Height());
        merged = CBandImageStack::Image_Grow(m_image, m_image->Width(), height, m_image->BitsPerPixel(),
                                             m_image->AlignBytesPerLine()) &&
                 CBandImageStack::Band_Or(band, *m_image, band.YOffset(), 1);
    }
    if (!merged)
        KLOG(Error) << "failure: stack band " << band.Index();
    // The band goes back to the pool even when it could not be stacked, so the producer does not starve.
    const bool returned = Band_Return();
    return merged && returned;
}
