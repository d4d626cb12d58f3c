/*
 * Builds a destination of 1-bit lines, where each X position takes a group of LinesPerPixel lines.
 * The rotation hooks split the pixels into bit lines in m_rotatedBand and record the direction in
 * m_rotateKind. The copy hooks then put the groups into scan order and the bits within a group
 * into significance order, two separate reversals. Allocation and copying both read the turned
 * band, so the turn comes first.
 */
#include "Unit_Origin2Dest_Pattern_ByUnit.h"

#include "CCustomBoostLog.h"

// Each bit of an origin pixel is a line of its own; the anticlockwise turn puts a pixel's bits last to
// first, so its groups are copied reversed to keep the most significant bit first.
Unit_Origin2Dest_Pattern_ByUnit::Unit_Origin2Dest_Pattern_ByUnit() = default;
Unit_Origin2Dest_Pattern_ByUnit::~Unit_Origin2Dest_Pattern_ByUnit() = default;

bool Unit_Origin2Dest_Pattern_ByUnit::Rotate_Front2Back(const CBandData& band)
{
    KLOG_SCOPE();
    if (!band.Rotate_Clockwise90_To_1Bit(m_rotatedBand))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rotateKind = 1;
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::Rotate_Back2Front(const CBandData& band)
{
    KLOG_SCOPE();
    if (!band.Rotate_Anticlockwise90_To_1Bit(m_rotatedBand))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_rotateKind = 2;
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::AllocateBuffer(CBandData& destination)
{
    KLOG_SCOPE();
    // One 1-bit line per bit of every X position.
    const int64_t height = (int64_t(m_bandData.Width()) + m_leftExtent + m_rightExtent) * LinesPerPixel();
    // The height starts from the unturned band's width because the turned band's height already
    // counts bit lines. With 100 columns, extents 6 and 4 and 2 bits per pixel it is 110 × 2 =
    // 220.
    if (!destination.Create(m_rotatedBand.Width(), int(height), 1, m_rotatedBand.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand(CBandData& destination)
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

bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand_Left2Right(CBandData& destination)
{
    KLOG_SCOPE();
    // Leftmost origin column first: the clockwise turn has it first, the anticlockwise one last.
    if (!RotatedLines_Copy(destination, m_leftExtent, m_rotateKind == 2,
                           destination.UnitDir() != EUnitDirection::Forward))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand_Right2Left(CBandData& destination)
{
    KLOG_SCOPE();
    // The start is given in groups, not lines. For columns A and B of 2 bits, the clockwise turn
    // gives A1 A0 B1 B0, and reversing only the groups gives B1 B0 A1 A0. The anticlockwise turn
    // gives B0 B1 A0 A1, which needs only the reversal inside each group. That choice reads the
    // destination's unit direction, so it must be set before the copy.
    if (!RotatedLines_Copy(destination, m_rightExtent, m_rotateKind == 1,
                           destination.UnitDir() != EUnitDirection::Forward))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::AddInkStripe_Left(CBandData& destination)
{
    KLOG_SCOPE();
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    if (!StripeBand_Copy(destination, LeftStripe_Position(destination)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Pattern_ByUnit::AddInkStripe_Right(CBandData& destination)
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

int Unit_Origin2Dest_Pattern_ByUnit::LinesPerPixel() const
{
    // Allocation and copying scale by this value, so it must already match the depth of the band
    // that was turned.
    return m_bitsPerPixel;
}
