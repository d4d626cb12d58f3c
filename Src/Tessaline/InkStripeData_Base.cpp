/*
 * Prepares the stripe bands of a colour group in a fixed sequence whose drawing steps derived
 * classes override. Init_InkStripeParam looks up the stripe parameters, has the common band drawn,
 * lets the derived class make per-unit copies, and finally draws the single line. Later steps read
 * what earlier ones left in the members, so the order matters. A stripe width below 1 counts as
 * success and leaves the bands null, which callers of the getters must expect.
 */
#include "InkStripeData_Base.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"
#include "StaticHelper.h"

InkStripeData_Base::InkStripeData_Base() = default;

InkStripeData_Base::~InkStripeData_Base() = default;

bool InkStripeData_Base::Init_InkStripeParam(const SRipJobInfo& job, int xDivision, const CColorGroupInfo& group)
{
    KLOG_SCOPE();
    // Also keeps the integer division below from dividing by zero. A job at 1200 with xDivision 2
    // looks up the parameters for 600.
    if (xDivision < 1)
    {
        KLOG(Error) << "failure: xDivision = " << xDivision;
        return false;
    }
    if (!GC_Helper::InkStripe_InkStripeParam_get(job.XResolution / xDivision, m_inkStripeParam))
    {
        KLOG(Error) << "failure: no stripe parameters for X resolution " << job.XResolution / xDivision;
        return false;
    }
    if (!BandData_InkStripeColor_Create(job))
    {
        KLOG(Error) << "failure: stripe band";
        return false;
    }
    if (!NozzleAbandonProcess(group))
    {
        KLOG(Error) << "failure: abandoned nozzles";
        return false;
    }
    if (!BandData_SingleLine_Create(job))
    {
        KLOG(Error) << "failure: single line";
        return false;
    }
    return true;
}

const CBandData* InkStripeData_Base::BandData_SingleLine_Get() const
{
    return m_bandData_SingleLine.get();
}

const CBandData* InkStripeData_Base::BandData_InkStripeColor_Get(int unitId) const
{
    const auto unit = m_bandData_Unit.find(unitId);
    return unit != m_bandData_Unit.end() ? unit->second.get() : m_bandData_InkStripeColor.get();
}

bool InkStripeData_Base::BandData_InkStripeColor_Create(const SRipJobInfo&)
{
    // This base version creates the object without giving it a size or drawing; both derived
    // classes replace it.
    if (m_inkStripeParam.stripeWidth > 0)
        m_bandData_InkStripeColor = std::make_unique<CBandData>();
    return true;
}

bool InkStripeData_Base::NozzleAbandonProcess(const CColorGroupInfo&)
{
    // Nothing to clear by default, so no unit gets its own band and lookups fall back to the
    // common one.
    return true;
}

bool InkStripeData_Base::DensityScale_Get(int& inked, int& blank) const
{
    KLOG_SCOPE();
    inked = 0;
    blank = 0;
    if (!GC_Helper::InkStripe_Density_2_DataScale(m_inkStripeParam.colorBarDensity, inked, blank))
    {
        KLOG(Error) << "failure: density " << int32_t(m_inkStripeParam.colorBarDensity);
        return false;
    }
    // A negative run or an empty period would never move the drawing on.
    if (inked < 0 || blank < 0 || int64_t(inked) + blank < 1)
    {
        KLOG(Error) << "failure: density " << int32_t(m_inkStripeParam.colorBarDensity) << " scale " << inked << ", "
                    << blank;
        return false;
    }
    return true;
}

void InkStripeData_Base::LinePixels_Set(CBandData& band, int line)
{
    // Whole bytes are filled first, then the leading bits of a partial byte. With 10 pixels at 2
    // bits there are 20 bits: two bytes of 0xFF, then 0xFF00 >> 4 cut to a byte, which is 0xF0.
    uint8_t* bytes = band.m_buffer + int64_t(line) * band.BytesPerLine();
    const int64_t bits = int64_t(band.Width()) * band.BitsPerPixel();
    std::memset(bytes, 0xFF, size_t(bits / 8));
    if (bits % 8)
        bytes[bits / 8] = uint8_t(0xFF00u >> (bits % 8));
}

bool InkStripeData_Base::BandData_SingleLine_Create(const SRipJobInfo& job)
{
    KLOG_SCOPE();
    const int width = m_inkStripeParam.stripeWidth;
    if (width < 1)
        return true;
    m_bandData_SingleLine = std::make_unique<CBandData>();
    CBandData& band = *m_bandData_SingleLine;
    if (!band.Create(width, 1, job.BitsPerPixel, m_alignBytes))
    {
        KLOG(Error) << "failure: band of " << width << " pixels at " << job.BitsPerPixel << " bits";
        return false;
    }
    int inked = 0, blank = 0;
    if (!DensityScale_Get(inked, blank))
        return false;
    const int bitsPerPixel = band.BitsPerPixel();
    // The last run is cut at the width, so the padding stays clear.
    const int64_t runMax = std::min<int64_t>(inked, width);
    // A source of set bits long enough for the longest run; limiting that run to the width keeps a
    // large inked count from inflating the buffer.
    const std::vector<uint8_t> ones(size_t(StaticHelper::AlignBytesByBits(1, runMax * bitsPerPixel)) + 8, 0xFF);
    // DensityScale_Get guarantees a period of at least 1, so the loop ends. With width 10, 3 inked
    // and 1 blank, runs start at 0, 4 and 8 and are 3, 3 and 2 pixels long. An inked count of 0
    // copies nothing.
    for (int64_t x = 0; x < width; x += int64_t(inked) + blank)
    {
        const int64_t run = std::min<int64_t>(inked, width - x);
        if (run > 0 && !CBitOperator::BitCopy(ones.data(), 0, band.m_buffer, x * bitsPerPixel, run * bitsPerPixel,
                                              band.BytesPerLine()))
        {
            KLOG(Error) << "failure: run at pixel " << x;
            return false;
        }
    }
    return true;
}
