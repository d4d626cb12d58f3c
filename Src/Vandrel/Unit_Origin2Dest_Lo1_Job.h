#pragma once
// Lo1 job data: the completed band turned byte by byte (one destination line per byte column, one
// byte per nozzle), bitsPerPixel_actual set to the completed band's depth.
//   scan         unit direction 2            other unit direction
//   Left2Right   RowEnd2Start_ColEnd2Start   RowStart2End_ColEnd2Start
//   other        RowEnd2Start_ColStart2End   RowStart2End_ColStart2End
#include "Unit_Origin2Dest_U_Job.h"

class Unit_Origin2Dest_Lo1_Job : public Unit_Origin2Dest_U_Job
{
public:
    Unit_Origin2Dest_Lo1_Job();
    ~Unit_Origin2Dest_Lo1_Job() override;

protected:
    bool CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Left2Right(const CBandData& completed, CBandData& destination) override;
    bool RotateBand_Right2Left(const CBandData& completed, CBandData& destination) override;
};
