#pragma once
// Normal transform keeping the bits of a pixel together: a destination line holds the unit's N
// nozzles at the origin's bits per pixel.
#include "Unit_Origin2Dest_Normal.h"

class Unit_Origin2Dest_Pattern_ByPixel : public Unit_Origin2Dest_Normal
{
public:
    Unit_Origin2Dest_Pattern_ByPixel();
    ~Unit_Origin2Dest_Pattern_ByPixel() override;

protected:
    bool Rotate_Front2Back(const CBandData& band) override;
    bool Rotate_Back2Front(const CBandData& band) override;
    bool AllocateBuffer(CBandData& destination) override;
    bool CopyOneBand(CBandData& destination) override;
    bool CopyOneBand_Left2Right(CBandData& destination) override;
    bool CopyOneBand_Right2Left(CBandData& destination) override;
    bool AddInkStripe_Left(CBandData& destination) override;
    bool AddInkStripe_Right(CBandData& destination) override;
    int LinesPerPixel() const override { return 1; }
};
