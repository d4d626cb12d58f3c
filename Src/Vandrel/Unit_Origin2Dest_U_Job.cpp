/*
 * Places data and stripes in completed lines that run from the print's right edge to its left. The
 * right margin therefore sits at the low pixels, the data follows it, and the left stripe is
 * counted back from the line's end.
 */
#include "Unit_Origin2Dest_U_Job.h"

#include "CCustomBoostLog.h"

Unit_Origin2Dest_U_Job::Unit_Origin2Dest_U_Job() = default;
Unit_Origin2Dest_U_Job::~Unit_Origin2Dest_U_Job() = default;

bool Unit_Origin2Dest_U_Job::CompleteOriginBand_CopyData(const CBandData& extended, CBandData& completed)
{
    KLOG_SCOPE();
    if (!Lines_BitCopy(extended, completed, m_rightExtent))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U_Job::AddInkStripe_Left(CBandData& completed)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    // With width 100, slots of 4 and a left offset of 10, slot 1 starts at 100 - 8 - 10 = 82.
    if (!Stripe_BitCopy(completed, int64_t(completed.Width()) - (slot + 1) * width - m_leftOffset))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U_Job::AddInkStripe_Right(CBandData& completed)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    const int64_t count = m_inkStripeParam.colorCount;
    // Slot 0 lies next to the data: of 4 slots of 4 pixels with offset 5, slot 1 starts at 13.
    if (!Stripe_BitCopy(completed, (count - slot - 1) * width + m_rightOffset))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
