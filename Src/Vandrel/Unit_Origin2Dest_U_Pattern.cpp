/*
 * Places data and stripes in completed lines that run from the print's left edge to its right. The
 * data starts after the left extent, and the slots count upward on both sides, each unit filling
 * just its own colour's slot.
 */
#include "Unit_Origin2Dest_U_Pattern.h"

#include "CCustomBoostLog.h"

Unit_Origin2Dest_U_Pattern::Unit_Origin2Dest_U_Pattern() = default;
Unit_Origin2Dest_U_Pattern::~Unit_Origin2Dest_U_Pattern() = default;

bool Unit_Origin2Dest_U_Pattern::CompleteOriginBand_CopyData(const CBandData& extended, CBandData& completed)
{
    KLOG_SCOPE();
    if (!Lines_BitCopy(extended, completed, m_leftExtent))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U_Pattern::AddInkStripe_Left(CBandData& completed)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    // With a left offset of 10 and slots of 4, slot 1 starts at pixel 14.
    if (!Stripe_BitCopy(completed, m_leftOffset + slot * width))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U_Pattern::AddInkStripe_Right(CBandData& completed)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    const int64_t count = m_inkStripeParam.colorCount;
    // Counted back from the line's end: with width 100, 4 slots of 4 and offset 5, slot 1 starts
    // at 100 - 12 - 5 = 83.
    if (!Stripe_BitCopy(completed, int64_t(completed.Width()) - (count - slot) * width - m_rightOffset))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
