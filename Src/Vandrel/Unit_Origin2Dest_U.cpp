/*
 * Completes a band in its own orientation before turning it into the board's layout. The data
 * passes through m_convertedBand, m_extendedBand and m_completedBand, each filled from the one
 * before, so the steps cannot be reordered. The subclasses decide at which pixel the data and
 * stripes start and which rotation follows; the shared helpers here do the bounds checks and the
 * bit copying. A failing step ends the transform and is logged at each level on the way out.
 */
#include "Unit_Origin2Dest_U.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "StaticHelper.h"
#include "Tessaline.h"

Unit_Origin2Dest_U::Unit_Origin2Dest_U() = default;
Unit_Origin2Dest_U::~Unit_Origin2Dest_U() = default;

bool Unit_Origin2Dest_U::OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination,
                                                     EDotSizeMode dotSizeMode, bool applyMargins)
{
    KLOG_SCOPE();
    if (!Origin_Check(origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_dotSizeMode = dotSizeMode;
    m_bitsPerPixel = origin.BitsPerPixel();
    m_bandData = origin;
    // Clearing comes before the stripes are added, so the stripe columns are still written on the
    // lines of abandoned nozzles.
    Apply_AbandonNozzle(m_bandData);
    const int printerBits = GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_TargetBitsPerPixel];
    // Only 1-bit data for a 2-bit printer is converted, and only then does the dot size matter.
    // Any other pairing keeps its depth: 1-bit data for a 1-bit printer stays at 1 bit and is
    // later refused by RotateBand.
    const bool converted = m_bandData.BitsPerPixel() == 1 && printerBits == 2
                               ? m_bandData.Bit1_to_Bit2(dotSizeMode, m_convertedBand)
                               : m_bandData.clone_to(m_convertedBand);
    if (!converted)
    {
        KLOG(Error) << "failure: bit depth " << m_bandData.BitsPerPixel() << " to the printer's " << printerBits
                    << ", dot size " << int(dotSizeMode);
        return false;
    }
    if (!extendWidth_Band() || !complete_origin_band(applyMargins) ||
        !CompleteOriginBand_2_DstBand(m_completedBand, destination))
    {
        KLOG(Error) << "failure: unitId = " << origin.UnitId();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::extendWidth_Band()
{
    KLOG_SCOPE();
    const CBandData& converted = m_convertedBand;
    const int bits = converted.BitsPerPixel();
    if (bits != 1 && bits != 2)
    {
        KLOG(Error) << "failure: " << bits << " bits per pixel";
        return false;
    }
    // The alignment padding becomes part of the pixel width. At 2 bits, 50 pixels need 100 bits,
    // which round up to 16 bytes, so the extended band is 64 pixels wide. Margins and stripes are
    // placed around those 64, not around the original 50.
    const int64_t lineBytes = StaticHelper::AlignBytesByBits(4, int64_t(bits) * converted.Width());
    const int64_t width = lineBytes * 8 / bits;
    if (width > INT_MAX || !m_extendedBand.Create(int(width), converted.Height(), bits, 4) ||
        !m_extendedBand.Property_1(converted.Property_1()) || !converted.Geometry_Check())
    {
        KLOG(Error) << "failure: band of " << width << " x " << converted.Height() << " x " << bits;
        return false;
    }
    // The two bands may be aligned differently, so the shorter line length bounds the copy and
    // keeps it inside both buffers.
    const int64_t bytes = std::min(converted.BytesPerLine(), m_extendedBand.BytesPerLine());
    for (int64_t line = 0; line < converted.Height(); ++line)
        std::memcpy(m_extendedBand.m_buffer + line * m_extendedBand.BytesPerLine(),
                    converted.m_buffer + line * converted.BytesPerLine(), size_t(bytes));
    return true;
}

bool Unit_Origin2Dest_U::complete_origin_band(bool applyMargins)
{
    KLOG_SCOPE();
    // The chain relies on its order: the parameters set the extents, the extents size the
    // completed band, and data and stripes need that buffer. m_extendedBand must be filled
    // beforehand, since its unit, scan direction and width are read here.
    if (!Init_CurBandParam(applyMargins) || !Margins_Check(m_extendedBand.Width(), 1) ||
        !CompleteOriginBand_AllocateBuffer(m_completedBand) ||
        !CompleteOriginBand_CopyData(m_extendedBand, m_completedBand) || !AddInkStripe(m_completedBand))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::CompleteOriginBand_AllocateBuffer(CBandData& completed)
{
    KLOG_SCOPE();
    // The margins are extra columns here, as the band is not turned yet: 64 pixels with extents 6
    // and 4 give 74. The sum is held in 64 bits so that it can be tested before it is narrowed to
    // int.
    const int64_t width = int64_t(m_extendedBand.Width()) + m_leftExtent + m_rightExtent;
    if (width > INT_MAX || !completed.Create(int(width), m_extendedBand.Height(), m_extendedBand.BitsPerPixel(), 2) ||
        !completed.Property_1(m_extendedBand.Property_1()))
    {
        KLOG(Error) << "failure: band of " << width << " x " << m_extendedBand.Height();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::Init_CurBandParam(bool applyMargins)
{
    KLOG_SCOPE();
    // The stripe band may be null at this point; Stripe_BitCopy refuses it, but only when a stripe
    // is actually to be drawn.
    m_inkStripeBand = Tessaline::PrintParam().InkStripe_SingleLine_Get();
    if (!Margins_Init(m_extendedBand.UnitId(), m_extendedBand.ScanDir_X(), applyMargins))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::AddInkStripe(CBandData& completed)
{
    KLOG_SCOPE();
    if (!AddInkStripe_Left(completed) || !AddInkStripe_Right(completed))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::RotateBand(const CBandData& completed, CBandData& destination)
{
    KLOG_SCOPE();
    if (completed.BitsPerPixel() != 2)
    {
        KLOG(Error) << "failure: " << completed.BitsPerPixel() << " bits per pixel, unitId = " << completed.UnitId();
        return false;
    }
    // Any scan direction other than left to right is turned as right to left; no value is refused
    // here.
    const bool rotated = completed.ScanDir_X() == EScanDirection_X::Left2Right
                             ? RotateBand_Left2Right(completed, destination)
                             : RotateBand_Right2Left(completed, destination);
    if (!rotated)
    {
        KLOG(Error) << "failure: unitId = " << completed.UnitId();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_U::Lines_BitCopy(const CBandData& extended, CBandData& completed, int64_t pixel)
{
    KLOG_SCOPE();
    const int64_t bits = int64_t(extended.Width()) * extended.BitsPerPixel();
    // Source and target must share a depth because raw bits are copied without conversion. The
    // completed band may have more lines than the extended one; the surplus lines are left
    // untouched.
    if (!extended.Geometry_Check() || !completed.Geometry_Check() || extended.Height() > completed.Height() ||
        extended.BitsPerPixel() != completed.BitsPerPixel() || pixel < 0 ||
        pixel + extended.Width() > completed.Width())
    {
        KLOG(Error) << "failure: " << extended.Height() << " lines of " << extended.Width() << " pixels at pixel "
                    << pixel << " into " << completed.Height() << " lines of " << completed.Width();
        return false;
    }
    // A margin can start inside a byte, so whole bytes cannot be copied: pixel 6 at 2 bits begins
    // at bit 12, halfway through the second byte.
    for (int64_t line = 0; line < extended.Height(); ++line)
        if (!CBitOperator::BitCopy(extended.m_buffer + line * extended.BytesPerLine(), 0,
                                   completed.m_buffer + line * completed.BytesPerLine(),
                                   pixel * completed.BitsPerPixel(), bits, completed.BytesPerLine()))
        {
            KLOG(Error) << "failure: line " << line << ", " << bits << " bits at pixel " << pixel << " of "
                        << completed.Width();
            return false;
        }
    return true;
}

bool Unit_Origin2Dest_U::Stripe_BitCopy(CBandData& completed, int64_t pixel) const
{
    KLOG_SCOPE();
    if (!m_inkStripeBand)
    {
        KLOG(Error) << "failure: no stripe line, unitId = " << completed.UnitId();
        return false;
    }
    const CBandData& stripe = *m_inkStripeBand;
    const int64_t depth = completed.BitsPerPixel();
    const int64_t bits = int64_t(m_inkStripeParam.stripeWidth) * depth;
    // The slot must lie within the completed lines, and the stripe line must hold the bits read.
    if (pixel < 0 || bits < 0 || pixel + m_inkStripeParam.stripeWidth > completed.Width() || stripe.Height() < 1 ||
        !stripe.Geometry_Check() || bits > int64_t(stripe.BytesPerLine()) * 8 || !completed.Geometry_Check())
    {
        KLOG(Error) << "failure: stripe slot of " << m_inkStripeParam.stripeWidth << " pixels at pixel " << pixel
                    << " of " << completed.Width() << ", stripe line of " << stripe.BytesPerLine()
                    << " bytes, unitId = " << completed.UnitId();
        return false;
    }
    // Every completed line receives the same leading bits of the stripe's first line. The colour
    // slot shows only in the target pixel that the caller works out.
    for (int64_t line = 0; line < completed.Height(); ++line)
        if (!CBitOperator::BitCopy(stripe.m_buffer, 0, completed.m_buffer + line * completed.BytesPerLine(),
                                   pixel * depth, bits, completed.BytesPerLine()))
        {
            KLOG(Error) << "failure: line " << line;
            return false;
        }
    return true;
}

bool Unit_Origin2Dest_U::Rotate_ByUnitDir(const CBandData& completed, CBandData& destination, BandTurn backward,
                                          BandTurn other)
{
    // Both function pointers are called without a null test, so callers must pass a valid turn for
    // each direction.
    const bool rotated = completed.UnitDir() == EUnitDirection::Backward ? backward(completed, destination)
                                                                          : other(completed, destination);
    if (!rotated)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return rotated;
}

bool Unit_Origin2Dest_U::Allocate_And_Rotate(const CBandData& completed, CBandData& destination, BandTurn allocate,
                                             bool markActualDepth)
{
    KLOG_SCOPE();
    if (!allocate(completed, destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The mark goes on after allocation has set up the destination and before the turn, so
    // RotateBand already sees the actual depth.
    if (markActualDepth)
        destination.bitsPerPixel_actual(completed.BitsPerPixel());
    if (!RotateBand(completed, destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
