#pragma once
// Entry of the unit origin-to-destination transforms: picks the transform class from the
// data-processing options and runs it once on one band, on the caller's thread.
//   kind 11, 13, 14: Unit_Origin2Dest_Lo1_Pattern / _Lo1_Job (by isPattern)
//   kind 12:         Unit_Origin2Dest_Lo2_Pattern
//   any other kind:  layout word 1 Unit_Origin2Dest_Pattern_ByUnit, 2 _ByPixel, else none (failure)
#include <memory>

#include "BandEnums.h"

class CBandData;
class Unit_Origin2Dest_Base;

class COriginUnitData2DestUnitData
{
public:
    COriginUnitData2DestUnitData() = default;
    ~COriginUnitData2DestUnitData() = default;
    COriginUnitData2DestUnitData(const COriginUnitData2DestUnitData&) = default;
    COriginUnitData2DestUnitData& operator=(const COriginUnitData2DestUnitData&) = default;

    // The destination is re-created by the transform; on false it must not be used.
    static bool OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination, EDotSizeMode dotSizeMode,
                                            bool isPattern);

    // The transform the settings choose (null, logged, when none); exposed for tests.
    static std::unique_ptr<Unit_Origin2Dest_Base> Create(bool isPattern);
};
