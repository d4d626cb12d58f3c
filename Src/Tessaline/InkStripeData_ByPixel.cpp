/*
 * Draws the common stripe band at the job's pixel depth, with nozzles across and stripe pixels
 * down, by filling whole lines for the inked part of each density period.
 */
#include "InkStripeData_ByPixel.h"

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"

bool InkStripeData_ByPixel::BandData_InkStripeColor_Create(const SRipJobInfo& job)
{
    KLOG_SCOPE();
    const int stripeWidth = m_inkStripeParam.stripeWidth;
    if (stripeWidth < 1)
        return true;
    m_bandData_InkStripeColor = std::make_unique<CBandData>();
    CBandData& band = *m_bandData_InkStripeColor;
    const int nozzles = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    if (!band.Create(nozzles, stripeWidth, job.BitsPerPixel, m_alignBytes))
    {
        KLOG(Error) << "failure: band of " << nozzles << " x " << stripeWidth << " at " << job.BitsPerPixel << " bits";
        return false;
    }
    int inked = 0, blank = 0;
    if (!DensityScale_Get(inked, blank))
        return false;
    // Only whole periods are drawn.
    const int64_t period = int64_t(inked) + blank;
    for (int64_t t = 0; t + period <= stripeWidth; t += period)
        for (int64_t line = t; line < t + inked; ++line)
            LinePixels_Set(band, int(line));
    return true;
}
