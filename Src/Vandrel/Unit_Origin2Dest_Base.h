#pragma once
// Base of the unit origin-to-destination transforms. An origin unit band has one line per nozzle and
// its pixels along X; a destination band is what the unit-to-board generation reads: one line per X
// position in firing order (or, for the Lo procedures, the board's byte or bit-plane layout), widened
// by the unit's horizontal calibration margins and the ink stripes of the job.
//
// A transform object serves one call on the caller's thread; it owns its working bands, the origin
// and destination bands stay the caller's.
#include <cstdint>

#include "BandEnums.h"
#include "CBandData.h"
#include "SInkStripeParam_Pixel.h"
#include "SUnidir_CaliInfo.h"

class Unit_Origin2Dest_Base
{
public:
    Unit_Origin2Dest_Base();
    virtual ~Unit_Origin2Dest_Base();
    Unit_Origin2Dest_Base(const Unit_Origin2Dest_Base&) = delete;
    Unit_Origin2Dest_Base& operator=(const Unit_Origin2Dest_Base&) = delete;

    // The whole transform; applyMargins false leaves out the calibration margins and the ink stripes.
    virtual bool OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination, EDotSizeMode dotSizeMode,
                                             bool applyMargins) = 0;

    // Clears the lines of the band's unit's abandoned nozzles; indexes outside the band are skipped.
    // Settings that cannot be read are logged and clear nothing. Always true.
    bool Apply_AbandonNozzle(CBandData& band);

protected:
    // An origin band the transforms accept: its geometry fits its bytes and its unit direction is 1
    // (front to back) or 2 (back to front); any other fails the transform with "failure" before
    // anything is written.
    static bool Origin_Check(const CBandData& origin);
    // The margins of the unit in the scan direction from the job's horizontal calibration, the
    // unit's ink-stripe geometry and the extents; m_inkStripeBand is the caller's to set. False
    // ("failure") when the stripe parameters cannot be read.
    bool Margins_Init(int unitId, EScanDirection_X scanDir, bool applyMargins);
    // Margins and extents that place nothing outside the destination: none negative (a unit offset
    // above its direction's largest would give one) and (dataLength + both extents) × linesPerPixel
    // within int. False with "failure" otherwise.
    bool Margins_Check(int64_t dataLength, int linesPerPixel) const;
    // The stripe widths that count: 0 or less means no stripe on that side.
    int LeftStripeWidth() const { return m_inkStripeParam.leftWidth > 0 ? m_inkStripeParam.leftWidth : 0; }
    int RightStripeWidth() const { return m_inkStripeParam.rightWidth > 0 ? m_inkStripeParam.rightWidth : 0; }

    CBandData m_bandData;
    EScanDirection_X m_scanDir = EScanDirection_X::None;
    int m_leftOffset = 0;
    int m_rightOffset = 0;
    int m_leftExtent = 0;
    int m_rightExtent = 0;
    int m_bitsPerPixel = 0;
    SInkStripeParam_Pixel m_inkStripeParam;
    SUnidir_CaliInfo_Unit m_horizonInfo;
    const CBandData* m_inkStripeBand = nullptr;
};
