/*
 * Transposes a unit band in whole bytes, so the lines of the source become byte positions within
 * the lines of the result. Band_Turn sizes the output, copies the attributes and picks the two
 * reversal flags through the base class. It and the four static rotations all end in one helper,
 * which checks both geometries before the kernel touches memory.
 */
#include "URotate_Hardware.h"

#include "CCustomBoostLog.h"
#include "UnitRotateKernels.h"

namespace
{
// The destination must have exactly the geometry OriginUnit_2_AllocateDstUnit gives.
bool Geometry_Fits(const CBandData& source, const CBandData& destination)
{
    // A source of 128 lines of 300 bytes, for example, needs a destination 128 wide and 300 high
    // at 8 bits. The kernel gets only pointers and strides, so a mismatch must stop here.
    return source.Geometry_Check() && destination.Geometry_Check() && destination.Width() == source.Height() &&
           destination.Height() == source.BytesPerLine() && destination.BitsPerPixel() == 8 &&
           destination.BytesPerLine() >= source.Height();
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
    UnitRotateKernels::Bytes_Transpose(source.m_buffer, source.BytesPerLine(), source.Height(),
                                       source.BytesPerLine(), destination.m_buffer, destination.BytesPerLine(),
                                       rowRev, colRev);
    return true;
}
} // namespace

URotate_Hardware::URotate_Hardware() : URotate_Base("URotate_Hardware") {}

URotate_Hardware::~URotate_Hardware()
{
    Thread_End();
}

bool URotate_Hardware::Band_Turn(const CBandData& input, CBandData& output) const
{
    KLOG_SCOPE();
    // The transpose writes every byte of a destination of this geometry (lines of exactly the source's
    // height), so the band is not cleared first.
    if (!input.Geometry_Check() || !output.Create_Uncleared(input.Height(), input.BytesPerLine(), 8, 1) ||
        !output.Property_1(input.Property_1()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The output counts bytes as 8-bit pixels, so the real depth has to travel separately. Setting
    // it after the attribute copy makes this value the one that stays.
    output.bitsPerPixel_actual(input.BitsPerPixel());
    const auto [rowRev, colRev] = Rotation_Get(input);
    if (!Rotate(input, output, rowRev, colRev))
    {
        KLOG(Error) << "failure: rotation";
        return false;
    }
    return true;
}

bool URotate_Hardware::OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination)
{
    KLOG_SCOPE();
    // Unlike Band_Turn, this uses the plain Create and leaves bitsPerPixel_actual as the attribute
    // copy gives it.
    if (!source.Geometry_Check() || !destination.Create(source.Height(), source.BytesPerLine(), 8, 1) ||
        !destination.Property_1(source.Property_1()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool URotate_Hardware::Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, false);
}

bool URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, false);
}

bool URotate_Hardware::Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, false, true);
}

bool URotate_Hardware::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination)
{
    return Rotate(source, destination, true, true);
}
