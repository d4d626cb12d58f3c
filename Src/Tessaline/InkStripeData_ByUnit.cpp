/*
 * Draws the common stripe band with one bit per nozzle, then derives separate bands for units that
 * have abandoned nozzles. To clear a nozzle, the band is turned so that the nozzle becomes a line,
 * that line is zeroed in a copy, and the copy is turned again to suit the unit's direction.
 * Drawing must come first, because the per-unit bands are made from the common one.
 */
#include "InkStripeData_ByUnit.h"

#include <climits>
#include <cstring>
#include <vector>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "RipFileFormats.h"

bool InkStripeData_ByUnit::BandData_InkStripeColor_Create(const SRipJobInfo& job)
{
    KLOG_SCOPE();
    const int stripeWidth = m_inkStripeParam.stripeWidth;
    if (stripeWidth < 1)
        return true;
    m_bandData_InkStripeColor = std::make_unique<CBandData>();
    CBandData& band = *m_bandData_InkStripeColor;
    const int nozzles = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    // Computed in 64 bits and compared with INT_MAX before the cast, so a wide stripe at high
    // depth is refused instead of overflowing.
    const int64_t lines = int64_t(job.BitsPerPixel) * stripeWidth;
    if (job.BitsPerPixel < 1 || lines > INT_MAX || !band.Create(nozzles, int(lines), 1, m_alignBytes))
    {
        KLOG(Error) << "failure: band of " << nozzles << " x " << lines << " at 1 bit";
        return false;
    }
    int inked = 0, blank = 0;
    if (!DensityScale_Get(inked, blank))
        return false;
    // Each stripe pixel is job-bits-per-pixel lines; an inked block is drawn whenever it fits.
    const int64_t block = int64_t(job.BitsPerPixel) * inked;
    // Unlike the pixel form, the blank part need not fit. At 2 bits, width 11, 3 inked and 1 blank
    // there are 22 lines, a block of 6 and a step of 8, so blocks start at 0, 8 and 16, the last
    // ending exactly at 22.
    const int64_t step = int64_t(job.BitsPerPixel) * (int64_t(inked) + blank);
    for (int64_t line = 0; line + block <= lines; line += step)
        for (int64_t k = line; k < line + block; ++k)
            LinePixels_Set(band, int(k));
    return true;
}

bool InkStripeData_ByUnit::NozzleAbandonProcess(const CColorGroupInfo& group)
{
    KLOG_SCOPE();
    if (!m_bandData_InkStripeColor)
        return true;
    // Line n of the turned band belongs to nozzle n.
    const std::unique_ptr<CBandData> turned(m_bandData_InkStripeColor->Rotate_Clockwise90_To_1Bit());
    if (!turned)
    {
        KLOG(Error) << "failure: turn of the stripe band";
        return false;
    }
    for (const SColorGroupUnitInfo& item : group.ItemInfo_list())
    {
        const int unitId = item.unitId;
        std::vector<int> abandoned;
        // A failed lookup stops the preparation, whereas an empty list is normal: that unit simply
        // keeps using the common band.
        if (!GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(unitId, abandoned))
        {
            KLOG(Error) << "failure: abandoned nozzles of unitId = " << unitId;
            return false;
        }
        if (abandoned.empty())
            continue;
        SCartUnit cartUnit;
        if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(unitId, cartUnit))
        {
            KLOG(Error) << "failure: unitId = " << unitId << " is not on the cart";
            return false;
        }
        // A fresh copy for each unit, so that nozzles cleared for one unit do not stay cleared for
        // the next.
        CBandData scratch;
        if (!turned->clone_to(scratch))
        {
            KLOG(Error) << "failure: copy of the turned band";
            return false;
        }
        for (const int nozzle : abandoned)
        {
            // An index outside the unit names no line of the band.
            if (nozzle < 0 || nozzle >= scratch.Height())
            {
                KLOG(Error) << "abandoned nozzle outside the unit skipped: unitId = " << unitId
                            << ", nozzle = " << nozzle;
                continue;
            }
            std::memset(scratch.m_buffer + int64_t(nozzle) * scratch.BytesPerLine(), 0, size_t(scratch.BytesPerLine()));
        }
        // The second turn decides where a nozzle ends up: of 10 nozzles, nozzle 2 lands on bit 7
        // for Forward and back on bit 2 otherwise.
        std::unique_ptr<CBandData> unitBand(cartUnit.unitDir == EUnitDirection::Forward
                                                ? scratch.Rotate_Clockwise90_To_1Bit()
                                                : scratch.Rotate_Anticlockwise90_To_1Bit());
        if (!unitBand)
        {
            KLOG(Error) << "failure: turn of the band of unitId = " << unitId;
            return false;
        }
        m_bandData_Unit.emplace(unitId, std::move(unitBand)); // a unit listed twice keeps its first band
    }
    return true;
}
