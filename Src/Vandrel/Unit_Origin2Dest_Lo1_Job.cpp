/*
 * Supplies the byte-wise rotations for job data: each override only picks URotate_Hardware
 * functions and passes them to an inherited helper.
 */
#include "Unit_Origin2Dest_Lo1_Job.h"

#include "URotate_Hardware.h"

Unit_Origin2Dest_Lo1_Job::Unit_Origin2Dest_Lo1_Job() = default;
Unit_Origin2Dest_Lo1_Job::~Unit_Origin2Dest_Lo1_Job() = default;

bool Unit_Origin2Dest_Lo1_Job::CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination)
{
    return Allocate_And_Rotate(completed, destination, &URotate_Hardware::OriginUnit_2_AllocateDstUnit, true);
}

bool Unit_Origin2Dest_Lo1_Job::RotateBand_Left2Right(const CBandData& completed, CBandData& destination)
{
    // The first function serves unit direction 2, the second the other; they differ only in row
    // order, so swapping them would reverse the nozzles.
    return Rotate_ByUnitDir(completed, destination, &URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start,
                            &URotate_Hardware::Rotate_RowIndexStart2End_ColIndexEnd2Start);
}

bool Unit_Origin2Dest_Lo1_Job::RotateBand_Right2Left(const CBandData& completed, CBandData& destination)
{
    return Rotate_ByUnitDir(completed, destination, &URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexStart2End,
                            &URotate_Hardware::Rotate_RowIndexStart2End_ColIndexStart2End);
}
