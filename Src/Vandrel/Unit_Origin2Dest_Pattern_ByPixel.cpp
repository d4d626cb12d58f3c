/*
 * Builds a destination in which each X position takes one line and a pixel's bits stay side by
 * side. The rotation hooks fill m_rotatedBand and note the direction of the turn in m_rotateKind.
 * Allocation takes its size from that band and the copy takes its line order from that direction,
 * so a turn has to succeed before either runs. The stripe hooks then write into the allocated
 * destination.
 */
#include "Unit_Origin2Dest_Pattern_ByPixel.h"

#include "CCustomBoostLog.h"

Unit_Origin2Dest_Pattern_ByPixel::Unit_Origin2Dest_Pattern_ByPixel() = default;
Unit_Origin2Dest_Pattern_ByPixel::~Unit_Origin2Dest_Pattern_ByPixel() = default;

bool Unit_Origin2Dest_Pattern_ByPixel::Rotate_Front2Back(const CBandData& band)
{
    KLOG_SCOPE();
    if (!band.Rotate_Clockwise90(m_rotatedBand))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rotateKind = 1;
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::Rotate_Back2Front(const CBandData& band)
{
    KLOG_SCOPE();
    if (!band.Rotate_Anticlockwise90(m_rotatedBand))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rotateKind = 2;
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::AllocateBuffer(CBandData& destination)
{
    KLOG_SCOPE();
    // After the quarter turn the band's height counts X positions, so the margins are added as
    // lines: 100 turned lines with extents 6 and 4 give 110.
    const int64_t height = int64_t(m_rotatedBand.Height()) + m_leftExtent + m_rightExtent;
    if (!destination.Create(m_rotatedBand.Width(), int(height), m_rotatedBand.BitsPerPixel(),
                            m_rotatedBand.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand(CBandData& destination)
{
    KLOG_SCOPE();
    bool copied = false;
    if (m_scanDir == EScanDirection_X::Left2Right)
        copied = CopyOneBand_Left2Right(destination);
    else if (m_scanDir == EScanDirection_X::Right2Left)
        copied = CopyOneBand_Right2Left(destination);
    else
        KLOG(Error) << "failure: scan direction " << int(m_scanDir);
    return copied;
}

bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand_Left2Right(CBandData& destination)
{
    KLOG_SCOPE();
    // Leftmost origin column first: the clockwise turn has it first, the anticlockwise one last.
    if (!RotatedLines_Copy(destination, m_leftExtent, m_rotateKind == 2, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand_Right2Left(CBandData& destination)
{
    KLOG_SCOPE();
    // Read from the right, the right margin comes first and the reversal test flips. Columns 0, 1,
    // 2 turned clockwise lie as 0, 1, 2 and are copied 2, 1, 0; the anticlockwise turn already has
    // them in that order.
    if (!RotatedLines_Copy(destination, m_rightExtent, m_rotateKind == 1, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::AddInkStripe_Left(CBandData& destination)
{
    KLOG_SCOPE();
    // A unit without a left stripe succeeds here, so a missing stripe band matters only when there
    // is a width to fill.
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    if (!StripeBand_Copy(destination, LeftStripe_Position(destination)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByPixel::AddInkStripe_Right(CBandData& destination)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    if (!StripeBand_Copy(destination, RightStripe_Position(destination)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
