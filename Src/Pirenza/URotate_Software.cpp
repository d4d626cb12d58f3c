/*
 * Splits 2-bit pixels into two bit planes while turning the band, so each output line carries a
 * column's high bits followed by its low bits. Band_Turn allocates the output through the same
 * static method that outside callers use, then lets the base class choose the reversal flags. The
 * thread and the four static rotations share one helper that checks geometry before the kernel
 * runs.
 */
#include "URotate_Software.h"

#include <cstdint>

#include "CCustomBoostLog.h"
#include "UnitRotateKernels.h"

namespace
{
// The source must be 2-bit and the destination have exactly the geometry OriginUnit_2_AllocateDstUnit
// gives.
bool Geometry_Fits(const CBandData& source, const CBandData& destination)
{
    // A source of 128 lines and 1000 pixels needs 1000 lines of 256 bits, at least 32 bytes each.
    // The 64-bit products keep a large height from overflowing the comparison.
    return source.Geometry_Check() && destination.Geometry_Check() && source.BitsPerPixel() == 2 &&
           destination.Width() == int64_t(source.Height()) * 2 && destination.Height() == source.Width() &&
           destination.BitsPerPixel() == 1 && int64_t(destination.BytesPerLine()) * 8 >= int64_t(source.Height()) * 2;
}

bool Rotate(const CBandData& source, CBandData& destination, bool rowRev, bool colRev)
{
    if (!Geometry_Fits(source, destination))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << source.Width() << " x " << source.Height() << " x " << source.BitsPerPixel()
                    << " into " << destination.Width() << " x " << destination.Height() << " x "
                    << destination.BitsPerPixel();
        return false;
    }
    UnitRotateKernels::Bits_Rotate2To1(source.m_buffer, source.BytesPerLine(), source.Width(), source.Height(),
                                       destination.m_buffer, destination.BytesPerLine(), rowRev, colRev);
    return true;
}
} // namespace

URotate_Software::URotate_Software() : URotate_Base("URotate_Software") {}

URotate_Software::~URotate_Software()
{
    Thread_End();
}

bool URotate_Software::Band_Turn(const CBandData& input, CBandData& output) const
{
    KLOG_SCOPE();
    if (!OriginUnit_2_AllocateDstUnit(input, output))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A band marked empty stays all zero; only 2-bit bands can be turned.
    if (input.empty())
        return true;
    // Tested after the empty case, so an empty band of another depth still passes, with an output
    // width of height times that depth.
    if (input.BitsPerPixel() != 2)
    {
        KLOG(Error) << "failure: a " << input.BitsPerPixel() << "-bit band";
        return false;
    }
    const auto [rowRev, colRev] = Rotation_Get(input);
    if (!Rotate(input, output, rowRev, colRev))
    {
        KLOG(Error) << "failure: rotation";
        return false;
    }
    return true;
}

bool URotate_Software::OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination)
{
    KLOG_SCOPE();
    // This test must precede Create: the short-circuit keeps the int product in the next line from
    // being computed when it would overflow.
    if (!source.Geometry_Check() || int64_t(source.Height()) * source.BitsPerPixel() > INT32_MAX ||
        !destination.Create(source.Height() * source.BitsPerPixel(), source.Width(), 1, 1) ||
        !destination.Property_1(source.Property_1()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, false);
}

bool URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, false);
}

bool URotate_Software::Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, true);
}

bool URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, true);
}
