#pragma once
// Normal transform with one 1-bit line per pixel bit: every X position takes b lines of the unit's N
// nozzles, the pixel's most significant bit first.
#include "Unit_Origin2Dest_Normal.h"

class Unit_Origin2Dest_Pattern_ByUnit : public Unit_Origin2Dest_Normal
{
public:
    Unit_Origin2Dest_Pattern_ByUnit();
    ~Unit_Origin2Dest_Pattern_ByUnit() override;

protected:
    bool Rotate_Front2Back(const CBandData& band) override;
    bool Rotate_Back2Front(const CBandData& band) override;
    bool AllocateBuffer(CBandData& destination) override;
    bool CopyOneBand(CBandData& destination) override;
    bool CopyOneBand_Left2Right(CBandData& destination) override;
    bool CopyOneBand_Right2Left(CBandData& destination) override;
    bool AddInkStripe_Left(CBandData& destination) override;
    bool AddInkStripe_Right(CBandData& destination) override;
    int LinesPerPixel() const override;
};
