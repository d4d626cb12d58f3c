#pragma once
// Lo2 data (pattern line layout whatever the data): the completed band turned by bit planes, one
// destination line per X pixel holding the nozzles' high bits, then their low bits; the rotations
// chosen as in the Lo1 pattern class.
#include "Unit_Origin2Dest_U_Pattern.h"

class Unit_Origin2Dest_Lo2_Pattern : public Unit_Origin2Dest_U_Pattern
{
public:
    Unit_Origin2Dest_Lo2_Pattern();
    ~Unit_Origin2Dest_Lo2_Pattern() override;

protected:
    bool CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination) override;
    bool RotateBand(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Left2Right(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Right2Left(const CBandData& completed, CBandData& destination) override;
};
