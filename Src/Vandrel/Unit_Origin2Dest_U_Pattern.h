#pragma once
// Pattern line layout of the Lo transforms: the data from pixel m_leftExtent, the stripes in reading
// order.
#include "Unit_Origin2Dest_U.h"

class Unit_Origin2Dest_U_Pattern : public Unit_Origin2Dest_U
{
public:
    Unit_Origin2Dest_U_Pattern();
    ~Unit_Origin2Dest_U_Pattern() override;

protected:
    bool CompleteOriginBand_CopyData(const CBandData& extended, CBandData& completed) override;
    bool AddInkStripe_Left(CBandData& completed) override;
    bool AddInkStripe_Right(CBandData& completed) override;
};
