/*
 * Turns one origin unit band into a destination band: the band is checked, its abandoned nozzles
 * are blanked, it is rotated, and the result is copied between margins and ink stripes. Rotation
 * has to come first, because the second half reads the unit, scan direction and data from
 * m_rotatedBand. Allocation, the copy by scan direction and the stripes fail here with a log, so
 * this class alone gives no destination; the line copy, stripe positions and stripe copy further
 * down serve versions that have a destination form.
 */
#include "Unit_Origin2Dest_Normal.h"

#include <cstring>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "Tessaline.h"

Unit_Origin2Dest_Normal::Unit_Origin2Dest_Normal() = default;
Unit_Origin2Dest_Normal::~Unit_Origin2Dest_Normal() = default;

bool Unit_Origin2Dest_Normal::OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination, EDotSizeMode,
                                                          bool applyMargins)
{
    KLOG_SCOPE();
    if (!Origin_Check(origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_bitsPerPixel = origin.BitsPerPixel();
    m_bandData = origin;
    // Blanking comes before the rotation, while each line still stands for one nozzle.
    Apply_AbandonNozzle(m_bandData);
    if (!Rotate(m_bandData) || !RotateBand_2_DestBand(destination, applyMargins))
    {
        KLOG(Error) << "failure: unitId = " << origin.UnitId();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Normal::Rotate(const CBandData& band)
{
    KLOG_SCOPE();
    // Any other direction would pass as rotated; Origin_Check refuses it earlier, and
    // RotateBand_2_DestBand refuses a m_rotateKind of 0.
    bool rotated = true;
    if (band.UnitDir() == EUnitDirection::Forward)
        rotated = Rotate_Front2Back(band);
    else if (band.UnitDir() == EUnitDirection::Backward)
        rotated = Rotate_Back2Front(band);
    if (!rotated)
    {
        KLOG(Error) << "failure: " << band.Width() << " x " << band.Height() << " x " << band.BitsPerPixel();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Normal::RotateBand_2_DestBand(CBandData& destination, bool applyMargins)
{
    KLOG_SCOPE();
    if (m_rotateKind == 0)
    {
        KLOG(Error) << "failure: nothing rotated";
        return false;
    }
    // The order matters: the check needs the margins just set, and allocation comes last so that
    // bad margins are refused before the destination is touched.
    if (!Init_CurBandParam(applyMargins) || !Margins_Check(m_bandData.Width(), LinesPerPixel()) ||
        !AllocateBuffer(destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    destination.Property_1(m_rotatedBand.Property_1());
    destination.ScanDir_X(m_scanDir);
    if (!CopyOneBand(destination) || !AddInkStripe(destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Normal::Init_CurBandParam(bool applyMargins)
{
    KLOG_SCOPE();
    const int unitId = m_rotatedBand.UnitId();
    // A null stripe band is not refused here but in StripeBand_Copy, when a stripe is to be laid.
    m_inkStripeBand = Tessaline::PrintParam().InkStripeColorData_Get(unitId);
    if (!Margins_Init(unitId, m_rotatedBand.ScanDir_X(), applyMargins))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Normal::AllocateBuffer(CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no destination form";
    return false;
}

bool Unit_Origin2Dest_Normal::CopyOneBand_Left2Right(CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no destination form";
    return false;
}

bool Unit_Origin2Dest_Normal::CopyOneBand_Right2Left(CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no destination form";
    return false;
}

bool Unit_Origin2Dest_Normal::AddInkStripe(CBandData& destination)
{
    KLOG_SCOPE();
    if (!AddInkStripe_Left(destination) || !AddInkStripe_Right(destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Normal::AddInkStripe_Left(CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no destination form";
    return false;
}

bool Unit_Origin2Dest_Normal::AddInkStripe_Right(CBandData&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: no destination form";
    return false;
}

bool Unit_Origin2Dest_Normal::RotatedLines_Copy(CBandData& destination, int firstGroup, bool reverseGroups,
                                                bool reverseInGroup) const
{
    KLOG_SCOPE();
    const int64_t perGroup = LinesPerPixel();
    const CBandData& source = m_rotatedBand;
    // A group is the lines of one X pixel. The division is kept from a zero count, and the test
    // below refuses a height that is not whole groups.
    const int64_t groups = perGroup > 0 ? source.Height() / perGroup : 0;
    const int64_t bytes = source.BytesPerLine();
    if (perGroup < 1 || groups * perGroup != source.Height() || firstGroup < 0 || !source.Geometry_Check() ||
        !destination.Geometry_Check() || destination.BytesPerLine() < bytes ||
        (firstGroup + groups) * perGroup > destination.Height())
    {
        KLOG(Error) << "failure: " << source.Height() << " lines of " << bytes << " bytes from group " << firstGroup
                    << " into " << destination.Height() << " lines of " << destination.BytesPerLine() << " bytes";
        return false;
    }
    for (int64_t g = 0; g < groups; ++g)
    {
        const int64_t from = reverseGroups ? groups - 1 - g : g;
        for (int64_t k = 0; k < perGroup; ++k)
        {
            const int64_t fromLine = from * perGroup + (reverseInGroup ? perGroup - 1 - k : k);
            const int64_t toLine = (firstGroup + g) * perGroup + k;
            // Only the source's line length is copied, so a longer destination line keeps what its
            // tail held.
            std::memcpy(destination.m_buffer + toLine * destination.BytesPerLine(), source.m_buffer + fromLine * bytes,
                        size_t(bytes));
        }
    }
    return true;
}

int64_t Unit_Origin2Dest_Normal::LeftStripe_Position(const CBandData& destination) const
{
    // LinesPerPixel must not be 0 here; RotateBand_2_DestBand has Margins_Check refuse that before
    // the stripes.
    const int64_t height = destination.Height() / LinesPerPixel();
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    // The second form mirrors the first within the height: offset 12, width 5 and slot 2 give 22,
    // and with height 1000 the mirrored start is 1000 - 15 - 12 = 973.
    if (m_scanDir == EScanDirection_X::Left2Right)
        return m_leftOffset + slot * width;
    return height - (slot + 1) * width - m_leftOffset;
}

int64_t Unit_Origin2Dest_Normal::RightStripe_Position(const CBandData& destination) const
{
    const int64_t height = destination.Height() / LinesPerPixel();
    const int64_t width = m_inkStripeParam.stripeWidth;
    const int64_t slot = m_inkStripeParam.colorIndex;
    const int64_t count = m_inkStripeParam.colorCount;
    // Height 1000, 4 colours, slot 1, width 5 and offset 28 give 1000 - 15 - 28 = 957, or mirrored
    // 2 * 5 + 28 = 38.
    if (m_scanDir == EScanDirection_X::Left2Right)
        return height - (count - slot) * width - m_rightOffset;
    return (count - slot - 1) * width + m_rightOffset;
}

bool Unit_Origin2Dest_Normal::StripeBand_Copy(CBandData& destination, int64_t position) const
{
    KLOG_SCOPE();
    if (!m_inkStripeBand)
    {
        KLOG(Error) << "failure: no stripe band of unitId = " << destination.UnitId();
        return false;
    }
    // X position 22 at 2 lines per pixel and 100 bytes per line starts at byte 4400. The stripe is
    // copied as one run, so its lines must be laid out with the destination's line length.
    const int64_t start = position * LinesPerPixel() * destination.BytesPerLine();
    const int64_t length = m_inkStripeBand->m_validLen;
    if (position < 0 || length < 0 || !destination.Geometry_Check() ||
        start + length > int64_t(destination.BytesPerLine()) * destination.Height())
    {
        KLOG(Error) << "failure: stripe of " << length << " bytes at X position " << position << " outside "
                    << destination.Height() << " lines of " << destination.BytesPerLine()
                    << " bytes, unitId = " << destination.UnitId();
        return false;
    }
    if (length > 0)
        std::memcpy(destination.m_buffer + start, m_inkStripeBand->m_buffer, size_t(length));
    return true;
}
