/*
 * Holds what the origin-to-destination transforms share: blanking abandoned nozzles, checking the
 * origin band and working out the room at both ends of the destination. Margins_Init stores the
 * offsets, stripe parameters and extents for one unit and scan direction, and Margins_Check tests
 * those stored values against the data length, so it has to run after Margins_Init.
 */
#include "Unit_Origin2Dest_Base.h"

#include <climits>
#include <cstring>
#include <vector>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "GC_Helper.h"
#include "Tessaline.h"

Unit_Origin2Dest_Base::Unit_Origin2Dest_Base() = default;
Unit_Origin2Dest_Base::~Unit_Origin2Dest_Base() = default;

bool Unit_Origin2Dest_Base::Apply_AbandonNozzle(CBandData& band)
{
    KLOG_SCOPE();
    std::vector<int> nozzles;
    if (!GC_Helper::CaliConfig_NozzleAbandon().UNA_Param_Get(band.UnitId(), nozzles))
    {
        KLOG(Error) << "failure: abandoned nozzles of unitId = " << band.UnitId();
        return true;
    }
    // The line arithmetic below relies on a geometry that fits the buffer; a band that fails this
    // is left as it is.
    if (!band.Geometry_Check())
        return true;
    // With 200 bytes per line, nozzle 5 clears bytes 1000 to 1199.
    for (const int line : nozzles)
        if (line >= 0 && line < band.Height())
            std::memset(band.m_buffer + int64_t(line) * band.BytesPerLine(), 0, size_t(band.BytesPerLine()));
    return true;
}

bool Unit_Origin2Dest_Base::Origin_Check(const CBandData& origin)
{
    KLOG_SCOPE();
    if (origin.UnitDir() != EUnitDirection::Forward && origin.UnitDir() != EUnitDirection::Backward)
    {
        KLOG(Error) << "failure: unit direction " << int(origin.UnitDir()) << " of unitId = " << origin.UnitId();
        return false;
    }
    if (!origin.Geometry_Check())
    {
        KLOG(Error) << "failure: origin band of unitId = " << origin.UnitId();
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Base::Margins_Init(int unitId, EScanDirection_X scanDir, bool applyMargins)
{
    KLOG_SCOPE();
    CPrintParamGlobal& param = Tessaline::PrintParam();
    if (!param.InkStripeParam_Unit(unitId, m_inkStripeParam))
    {
        KLOG(Error) << "failure: ink-stripe parameters of unitId = " << unitId;
        return false;
    }
    const CUnitInfo_Horizon& horizon = param.UnitInfo_Horizon();
    m_horizonInfo = horizon.HorizonInfo_Get(unitId);
    m_scanDir = scanDir;
    // In 64 bits: a margin outside int is refused by Margins_Check, not wrapped.
    int64_t left = 0, right = 0;
    // The two margins add up to the direction's largest offset, so units with different offsets
    // get the same total: with a maximum of 40, an offset of 12 gives left 12 and right 28 here,
    // and right 12 and left 28 in the other branch.
    if (scanDir == EScanDirection_X::Left2Right)
    {
        left = m_horizonInfo.xOffset_Left2Right;
        right = int64_t(horizon.XMaxOffset_Left2Right_Get()) - m_horizonInfo.xOffset_Left2Right;
    }
    else
    {
        right = m_horizonInfo.xOffset_Right2Left;
        left = int64_t(horizon.XMaxOffset_Right2Left_Get()) - m_horizonInfo.xOffset_Right2Left;
    }
    if (left < INT_MIN || left > INT_MAX || right < INT_MIN || right > INT_MAX)
    {
        KLOG(Error) << "failure: margins " << left << ", " << right << " of unitId = " << unitId;
        return false;
    }
    m_leftOffset = int(left);
    m_rightOffset = int(right);
    if (!applyMargins)
    {
        // Cleared before the extents are taken, which then come out as 0. The reading and range
        // checks above have already run, so they can fail a call without margins too.
        m_inkStripeParam.leftWidth = 0;
        m_inkStripeParam.rightWidth = 0;
        m_leftOffset = 0;
        m_rightOffset = 0;
    }
    // A stripe width of 0 or less is no stripe, and takes no room.
    const int64_t leftExtent = int64_t(m_leftOffset) + LeftStripeWidth();
    const int64_t rightExtent = int64_t(m_rightOffset) + RightStripeWidth();
    // Offset 12 with a stripe width of 20 gives an extent of 32. A negative offset passes here and
    // is left to Margins_Check.
    if (leftExtent > INT_MAX || rightExtent > INT_MAX)
    {
        KLOG(Error) << "failure: extents " << leftExtent << ", " << rightExtent << " of unitId = " << unitId;
        return false;
    }
    m_leftExtent = int(leftExtent);
    m_rightExtent = int(rightExtent);
    return true;
}

bool Unit_Origin2Dest_Base::Margins_Check(int64_t dataLength, int linesPerPixel) const
{
    KLOG_SCOPE();
    if (m_leftOffset < 0 || m_rightOffset < 0 || m_leftExtent < m_leftOffset || m_rightExtent < m_rightOffset)
    {
        KLOG(Error) << "failure: margins " << m_leftOffset << ", " << m_rightOffset << " and extents " << m_leftExtent
                    << ", " << m_rightExtent << " of unitId = " << m_horizonInfo.unitId;
        return false;
    }
    // Counted in destination lines: 1000 pixels with extents 32 and 48 at 2 lines per pixel need
    // 2160.
    const int64_t length = (dataLength + m_leftExtent + m_rightExtent) * linesPerPixel;
    if (dataLength < 0 || linesPerPixel < 1 || length > INT_MAX)
    {
        KLOG(Error) << "failure: destination length " << dataLength << " + " << m_leftExtent << " + " << m_rightExtent
                    << " (x " << linesPerPixel << ")";
        return false;
    }
    return true;
}
