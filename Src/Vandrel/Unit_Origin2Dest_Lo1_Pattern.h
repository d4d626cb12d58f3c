#pragma once
// Lo1 pattern data: as the Lo1 job class with the pattern line layout and rotations
//   scan         unit direction 2              other unit direction
//   Left2Right   RowStart2End_ColStart2End     RowEnd2Start_ColStart2End
//   other        RowStart2End_ColEnd2Start     RowEnd2Start_ColEnd2Start
#include "Unit_Origin2Dest_U_Pattern.h"

class Unit_Origin2Dest_Lo1_Pattern : public Unit_Origin2Dest_U_Pattern
{
public:
    Unit_Origin2Dest_Lo1_Pattern();
    ~Unit_Origin2Dest_Lo1_Pattern() override;

protected:
    bool CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Left2Right(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Right2Left(const CBandData& completed, CBandData& destination) override;
};
