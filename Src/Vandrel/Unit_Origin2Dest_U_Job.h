#pragma once
// Job line layout of the Lo transforms: the data from pixel m_rightExtent, the stripes mirrored.
#include "Unit_Origin2Dest_U.h"

class Unit_Origin2Dest_U_Job : public Unit_Origin2Dest_U
{
public:
    Unit_Origin2Dest_U_Job();
    ~Unit_Origin2Dest_U_Job() override;

protected:
    bool CompleteOriginBand_CopyData(const CBandData& extended, CBandData& completed) override;
    bool AddInkStripe_Left(CBandData& completed) override;
    bool AddInkStripe_Right(CBandData& completed) override;
};
