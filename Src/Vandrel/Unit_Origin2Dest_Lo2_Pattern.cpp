/*
 * Supplies the bit-plane rotations: the overrides pick URotate_Software functions and pass them to
 * inherited helpers.
 */
#include "Unit_Origin2Dest_Lo2_Pattern.h"

#include "URotate_Software.h"

Unit_Origin2Dest_Lo2_Pattern::Unit_Origin2Dest_Lo2_Pattern() = default;
Unit_Origin2Dest_Lo2_Pattern::~Unit_Origin2Dest_Lo2_Pattern() = default;

bool Unit_Origin2Dest_Lo2_Pattern::CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination)
{
    return Allocate_And_Rotate(completed, destination, &URotate_Software::OriginUnit_2_AllocateDstUnit, false);
}

// The qualified call goes straight to the version of Unit_Origin2Dest_U, past any override in
// Unit_Origin2Dest_U_Pattern.
bool Unit_Origin2Dest_Lo2_Pattern::RotateBand(const CBandData& completed, CBandData& destination)
{
    // The same choice by scan direction as the family's.
    return Unit_Origin2Dest_U::RotateBand(completed, destination);
}

bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Left2Right(const CBandData& completed, CBandData& destination)
{
    // The first function is for unit direction 2. Unit direction changes the row order and scan
    // direction the column order, so each of the four cases has its own rotation.
    return Rotate_ByUnitDir(completed, destination, &URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End,
                            &URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End);
}

bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Right2Left(const CBandData& completed, CBandData& destination)
{
    return Rotate_ByUnitDir(completed, destination, &URotate_Software::Rotate_RowIndexStart2End_ColIndexEnd2Start,
                            &URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start);
}
