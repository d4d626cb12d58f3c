// X and Y pass extraction and the 1-bit to 2-bit expansion of a band.
#include <cstring>
#include <memory>

#include "BandKernels.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"

// Takes one pass out of a band, as a share of each line's pixels (X) or as every count-th line
// (Y), and widens 1-bit pixels to 2 bits. An X request is routed by pixel depth, then by its count
// and index, to one shared body; Y passes and the expansion do their work in place. Apart from the
// single X pass, which is a plain clone, each route checks its input, lets Output_Recreate size
// and zero the output, and writes pixels last. A request refused by those checks therefore leaves
// the output band untouched.
bool CBandData::Extract_XPass(int count, int index, CBandData& out)
{
    KLOG_SCOPE();
    if (!Geometry_Check())
        return false;
    // A single pass is the whole band, so it is cloned at any depth and index is not looked at.
    if (count == 1)
        return Extract_XPass_Count_1(out);
    // Stays false for a depth other than 1 or 2, so such a band ends in the same failure as an
    // unknown pass.
    bool ok = false;
    if (BitsPerPixel() == 1)
        ok = Extract_XPass_Bits_1(count, index, out);
    else if (BitsPerPixel() == 2)
        ok = Extract_XPass_Bits_2(count, index, out);
    if (!ok)
    {
        KLOG(Error) << "failure: X pass " << index << " of " << count << " at " << BitsPerPixel() << " bits per pixel";
        return false;
    }
    return true;
}

bool CBandData::Extract_XPass_Count_1(CBandData& out)
{
    return clone_to(out);
}

// Accepts only counts 2 and 4 with an index below the count. Anything else, a count of 0 included,
// is refused here, which keeps the division by count in Extract_XPass_Run valid.
bool CBandData::Extract_XPass_Bits_1(int count, int index, CBandData& out)
{
    KLOG_SCOPE();
    if (count == 2 && index == 0)
        return Extract_XPass_Bits_1_Count_2_Index_0(out);
    if (count == 2 && index == 1)
        return Extract_XPass_Bits_1_Count_2_Index_1(out);
    if (count == 4 && index == 0)
        return Extract_XPass_Bits_1_Count_4_Index_0(out);
    if (count == 4 && index == 1)
        return Extract_XPass_Bits_1_Count_4_Index_1(out);
    if (count == 4 && index == 2)
        return Extract_XPass_Bits_1_Count_4_Index_2(out);
    if (count == 4 && index == 3)
        return Extract_XPass_Bits_1_Count_4_Index_3(out);
    KLOG(Error) << "failure: X pass " << index << " of " << count;
    return false;
}

bool CBandData::Extract_XPass_Bits_2(int count, int index, CBandData& out)
{
    KLOG_SCOPE();
    if (count == 2 && index == 0)
        return Extract_XPass_Bits_2_Count_2_Index_0(out);
    if (count == 2 && index == 1)
        return Extract_XPass_Bits_2_Count_2_Index_1(out);
    if (count == 4 && index == 0)
        return Extract_XPass_Bits_2_Count_4_Index_0(out);
    if (count == 4 && index == 1)
        return Extract_XPass_Bits_2_Count_4_Index_1(out);
    if (count == 4 && index == 2)
        return Extract_XPass_Bits_2_Count_4_Index_2(out);
    if (count == 4 && index == 3)
        return Extract_XPass_Bits_2_Count_4_Index_3(out);
    KLOG(Error) << "failure: X pass " << index << " of " << count;
    return false;
}

// Relies on its callers for a checked geometry and a valid count and index; it tests neither
// itself.
bool CBandData::Extract_XPass_Run(int count, int index, CBandData& out)
{
    KLOG_SCOPE();
    // Recreating the output zeroes its bytes, which would wipe the source pixels before they are
    // read.
    if (&out == this)
    {
        KLOG(Error) << "failure: a pass cannot be extracted into its own band";
        return false;
    }
    // The division drops the remainder: a line of 10 pixels in 4 passes gives output lines of 2
    // pixels.
    if (!Output_Recreate(out, Width() / count, Height(), BitsPerPixel()))
    {
        KLOG(Error) << "failure: X pass output";
        return false;
    }
    // Only the 2-bit half passes skip a band marked empty; the output stays zero.
    if (count == 2 && BitsPerPixel() == 2 && empty())
        return true;
    // A band narrower than count, such as 3 pixels in 4 passes, gives lines of width 0; having no
    // bytes to write counts as success.
    if (out.m_validLen <= 0)
        return true;
    BandKernels::XPass_Extract(m_buffer, BytesPerLine(), out.m_buffer, out.BytesPerLine(), Height(), BitsPerPixel(),
                               count, index);
    // Whole output bytes carry source pixels past the output width; the padding must stay zero.
    out.LinePadding_Clear();
    return true;
}

bool CBandData::Extract_XPass_Bits_1_Count_2_Index_0(CBandData& out) { return Extract_XPass_Run(2, 0, out); }
bool CBandData::Extract_XPass_Bits_1_Count_2_Index_1(CBandData& out) { return Extract_XPass_Run(2, 1, out); }
bool CBandData::Extract_XPass_Bits_1_Count_4_Index_0(CBandData& out) { return Extract_XPass_Run(4, 0, out); }
bool CBandData::Extract_XPass_Bits_1_Count_4_Index_1(CBandData& out) { return Extract_XPass_Run(4, 1, out); }
bool CBandData::Extract_XPass_Bits_1_Count_4_Index_2(CBandData& out) { return Extract_XPass_Run(4, 2, out); }
bool CBandData::Extract_XPass_Bits_1_Count_4_Index_3(CBandData& out) { return Extract_XPass_Run(4, 3, out); }
bool CBandData::Extract_XPass_Bits_2_Count_2_Index_0(CBandData& out) { return Extract_XPass_Run(2, 0, out); }
bool CBandData::Extract_XPass_Bits_2_Count_2_Index_1(CBandData& out) { return Extract_XPass_Run(2, 1, out); }
bool CBandData::Extract_XPass_Bits_2_Count_4_Index_0(CBandData& out) { return Extract_XPass_Run(4, 0, out); }
bool CBandData::Extract_XPass_Bits_2_Count_4_Index_1(CBandData& out) { return Extract_XPass_Run(4, 1, out); }
bool CBandData::Extract_XPass_Bits_2_Count_4_Index_2(CBandData& out) { return Extract_XPass_Run(4, 2, out); }
bool CBandData::Extract_XPass_Bits_2_Count_4_Index_3(CBandData& out) { return Extract_XPass_Run(4, 3, out); }

bool CBandData::Extract_YPass(int count, int index, CBandData& out)
{
    KLOG_SCOPE();
    // The count comes from settings: refuse what would read outside the band.
    if (count < 1 || index < 0 || index >= count)
    {
        KLOG(Error) << "failure: Y pass " << index << " of " << count;
        return false;
    }
    if (!Geometry_Check())
        return false;
    if (&out == this)
    {
        KLOG(Error) << "failure: a pass cannot be extracted into its own band";
        return false;
    }
    if (!Output_Recreate(out, Width(), Height() / count, BitsPerPixel()))
    {
        KLOG(Error) << "failure: Y pass output";
        return false;
    }
    // One stride serves both buffers, so the output must have the same BytesPerLine as this band.
    // The 64-bit type keeps the offsets below from overflowing int.
    const int64_t bpl = BytesPerLine();
    for (int64_t k = 0; k < out.Height(); ++k)
        std::memcpy(out.m_buffer + k * bpl, m_buffer + (index + k * count) * bpl, static_cast<size_t>(bpl));
    return true;
}

bool CBandData::Bit1_to_Bit2(EDotSizeMode mode, CBandData& out) const
{
    KLOG_SCOPE();
    if (BitsPerPixel() != 1)
    {
        KLOG(Error) << "failure: 1-bit to 2-bit expansion of a " << BitsPerPixel() << "-bit band";
        return false;
    }
    if (!Geometry_Check())
        return false;
    const int dot = static_cast<int>(mode);
    // A 2-bit pixel holds 0 to 3, and 0 is what the zeroed output already contains, so only 1 to 3
    // are accepted.
    if (dot < 1 || dot > 3)
    {
        KLOG(Error) << "failure: dot size " << dot;
        return false;
    }
    if (&out == this)
    {
        KLOG(Error) << "failure: a band cannot be expanded into itself";
        return false;
    }
    if (!Output_Recreate(out, Width(), Height(), 2))
    {
        KLOG(Error) << "failure: 2-bit output";
        return false;
    }
    // The output is already zeroed and carries the attributes, so a band marked empty needs no
    // pixel work.
    if (empty() || out.m_validLen <= 0)
        return true;
    BandKernels::Bit1ToBit2_Expand(m_buffer, BytesPerLine(), out.m_buffer, out.BytesPerLine(), Height(), dot);
    out.LinePadding_Clear();
    return true;
}

CBandData* CBandData::Bit1_to_Bit2(EDotSizeMode mode) const
{
    // The caller owns the returned band; on failure the unique_ptr frees it and the result is
    // null.
    auto out = std::make_unique<CBandData>();
    if (!Bit1_to_Bit2(mode, *out))
        return nullptr;
    return out.release();
}
