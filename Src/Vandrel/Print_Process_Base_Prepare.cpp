// Band preparation for sending: fire geometry by board layout, bit-plane widening, carriage speed and X
// start, the white-margin removal of every form and the adjustment of a held pass to the next one.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "Print_Data_Base.h"
#include "Print_Process_Base.h"
#include "StaticHelper.h"
#include "Tessaline.h"

namespace
{
// Gaps between a held pass and the next of 500 printer pixels or less are left as they are.
constexpr int64_t kNextBandGap_pixel = 500;

// word is used as an index as it comes, so callers pass the Word_ constants of SDPOption_Common.
int DPOptionWord(size_t word)
{
    return GC_Helper::DPOption().Common().Words[word];
}

// Positions, fire counts and sizes are worked out in int64_t and stored as int. This test goes
// before the narrowing cast, since a value outside the range would otherwise be stored as a
// different number.
bool Fits_Int(int64_t value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

// A pass runs away from the X origin when it goes left to right from an origin on the left, or any
// other way from an origin that is not on the left. Its last fire then lies at its end position,
// otherwise at its start.
bool Pass_AwayFromOrigin(const BandInfo_Base& band)
{
    // Both sides are compared as booleans, so two combinations give true: left to right with the
    // origin on the left, and not left to right with the origin elsewhere. A right-to-left pass on
    // a machine with a left origin gives false and is taken as coming back to the origin.
    const bool left2Right = band.bandData_Property_1().ScanDir_X == EScanDirection_X::Left2Right;
    const bool originLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X::Left;
    return left2Right == originLeft;
}

// XStartPrintPos is the low X end of a pass whatever its direction, and this is the high end. With
// a start of 1000, 300 fires and a step of 2 the result is 1600. The product is formed in int64_t
// so that a long pass cannot overflow int.
int64_t Pass_End(const BandInfo_Base& band, int xStep)
{
    return int64_t(band.XStartPrintPos_Get()) + int64_t(band.FireCount_Get()) * xStep;
}

// The valid bytes of a record's data, or -1 when its length lies outside what the buffer holds.
int64_t Data_Length(const ExpandBuffer& data)
{
    // The -1 makes the size checks of the callers fail without a test of its own: even a need of 0
    // bytes is greater than -1, so a band with an inconsistent length is refused before its buffer
    // is read or written.
    if (data.m_validLen < 0 || data.m_validLen > data.buffer_capacity_get())
        return -1;
    return data.m_validLen;
}

// A band white over all its fires is sent as it is: with Y white skipping off such bands reach the
// board, and cutting them to nothing would lose the pass and its Y step.
void WhiteBand_Log(const BandInfo_Base& band)
{
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    KLOG(Info) << "band " << band.bandData_Property_1().Index << " is white over its " << band.FireCount_Get()
               << " fires, sent untrimmed:" << std::boolalpha << " jumpWhite_x = " << param.jumpWhite_X()
               << " jumpWhite_y = " << param.jumpWhite_Y();
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Job parameters and X origin

bool Print_Process_Base::Init_Param()
{
    KLOG_SCOPE();
    CPrintParamGlobal& param = Tessaline::PrintParam();
    if (!param.Print_Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_xOrigin_pixel = param.XOrigin_pixel();
    return true;
}

int Print_Process_Base::XOrigin_Get()
{
    return m_xOrigin_pixel;
}

// The result is true on every path. Nothing is sent to the board when the JumpWhite_X setting is
// off, when there is no data processor yet, or when its mode is _None, and a refused mode does not
// stop the job.
bool Print_Process_Base::Initialize_WaveformMode()
{
    KLOG_SCOPE();
    if (!GC_Helper::BasicConfig().BasicCommonParam().JumpWhite_X || m_dataProcessor == nullptr)
        return true;
    const EWaveformMode mode = m_dataProcessor->WaveformMode_Get();
    if (mode != EWaveformMode::_None)
        (void)DCC_Helper::WaveformMode_Set(mode); // the heads keep their mode when the board refuses
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Entry and the normal procedures

bool Print_Process_Base::PrepareBand(BandInfo_Base& band)
{
    if (band.type() != EBandInfoType::PrintData)
        return true;
    KLOG_SCOPE();
    if (!PrepareBand_PrintData(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The geometry is settled first, by unit or by pixel, because the finishing step computes byte
// offsets from the fire count and the bytes per fire set here. An unknown layout is refused
// instead of falling back to one of the two, as a wrong geometry would cut the data at the wrong
// bytes.
bool Print_Process_Base::PrepareBand_PrintData(BandInfo_Base& band)
{
    KLOG_SCOPE();
    const int layout = DPOptionWord(SDPOption_Common::Word_XPassVariant);
    switch (layout)
    {
    case 1:
        if (!PrepareBand_PrintData_ByUnit(band))
        {
            KLOG(Error) << "failure";
            return false;
        }
        break;
    case 2:
        if (!PrepareBand_PrintData_ByPixel(band))
        {
            KLOG(Error) << "failure";
            return false;
        }
        break;
    default:
        KLOG(Error) << "failure: board layout (data option word 4) " << layout;
        return false;
    }
    if (!PrepareBand_PrintData_Finish(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The X start must be set before the white margins are removed.
// PrepareBand_PrintData_XStartPrintPos overwrites the position, while the margin removal moves it
// relative to its present value; in the other order the shift would be lost and the image would
// print displaced by the width of the cut margin.
bool Print_Process_Base::PrepareBand_PrintData_Finish(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (!PrepareBand_PrintData_speed_x(band))
    {
        KLOG(Error) << "failure: speed";
        return false;
    }
    if (!PrepareBand_PrintData_XStartPrintPos(band))
    {
        KLOG(Error) << "failure: X start";
        return false;
    }
    if (!PrepareBand_PrintData_JumpWhite_X(band))
    {
        KLOG(Error) << "failure: white margins";
        return false;
    }
    return true;
}

bool Print_Process_Base::PrepareBand_PrintData_speed_x(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr)
    {
        KLOG(Error) << "failure: no data processor";
        return false;
    }
    band.speed_x(m_dataProcessor->XSpeed_Get());
    return true;
}

// Works from the job origin less the distance to the spit slot. With an origin of 5000 and a
// distance of 800 the start is 4200; a left-to-right pass with a bidirectional correction of 12
// starts at 4212. An XOffset of 100 then gives 4312 when the origin is on the right and 4112
// otherwise.
bool Print_Process_Base::PrepareBand_PrintData_XStartPrintPos(BandInfo_Base& band)
{
    KLOG_SCOPE();
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    const CBandData::SProperty_1& attributes = band.bandData_Property_1();
    int64_t x = int64_t(XOrigin_Get()) - param.dis_of_origin_2_spitSlot();
    if (attributes.ScanDir_X == EScanDirection_X::Left2Right)
        x += param.UnitInfo_Horizon().Bidir_PrinterResolution();
    // The offset counts away from the origin side, hence the sign change. Zero and negative
    // offsets leave the position as it is. The value is widened before it is negated so that the
    // arithmetic stays in 64 bits.
    if (attributes.XOffset > 0)
        x += m_originType_X == static_cast<int>(ELocationType_X::Right) ? attributes.XOffset : -int64_t(attributes.XOffset);
    if (!Fits_Int(x))
    {
        KLOG(Error) << "failure: X start " << x << " outside int";
        return false;
    }
    band.XStartPrintPos_Set(static_cast<int>(x));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Fire geometry by board layout

bool Print_Process_Base::PrepareBand_PrintData_ByPixel(BandInfo_Base& band)
{
    const CBandData::SProperty& geometry = band.bandData_Property();
    band.ByteCountOfEachFire_Set(geometry.BytesPerLine);
    band.FireCount_Set(geometry.Height);
    return true;
}

// Chooses by the bits per pixel the board is set to take, not by those of the job. The methods
// called compare the two and either use the lines as they are, widen them, or refuse the band.
bool Print_Process_Base::PrepareBand_PrintData_ByUnit(BandInfo_Base& band)
{
    KLOG_SCOPE();
    bool ok = false;
    switch (DPOptionWord(SDPOption_Common::Word_TargetBitsPerPixel))
    {
    case 1: ok = PrepareBand_PrintData_ByUnit_SupportPrinterBits_1(band); break;
    case 2: ok = PrepareBand_PrintData_ByUnit_SupportPrinterBits_2(band); break;
    case 5: ok = PrepareBand_PrintData_ByUnit_SupportPrinterBits_Multiple(band); break;
    default: return false; // the caller logs the failure
    }
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

// With one bit on both sides a line is a fire, so the by-pixel geometry applies unchanged. A job
// with more bits is refused because its additional plane lines would be counted as fires of their
// own.
bool Print_Process_Base::PrepareBand_PrintData_ByUnit_SupportPrinterBits_1(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr || m_dataProcessor->BitsPerPixel() != 1)
    {
        KLOG(Error) << "failure: the printer takes 1 bit per pixel, the job has "
                    << (m_dataProcessor ? m_dataProcessor->BitsPerPixel() : 0);
        return false;
    }
    return PrepareBand_PrintData_ByPixel(band);
}

// A 1-bit job is widened to two plane lines per fire, which replaces the band's data. A 2-bit job
// already has its two lines per fire and needs only the geometry. Other depths have no conversion
// and are refused.
bool Print_Process_Base::PrepareBand_PrintData_ByUnit_SupportPrinterBits_2(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr)
    {
        KLOG(Error) << "failure: no data processor";
        return false;
    }
    switch (m_dataProcessor->BitsPerPixel())
    {
    case 1: return PrepareBand_PrintData_ByUnit_1Bit_To_2Bit(band);
    case 2: return PrepareBand_PrintData_ByUnit_SupportPrinterBits_Multiple(band);
    default: return false; // the caller logs the failure
    }
}

// The data holds one line per bit plane, and the planes of a fire follow one another. A 2-bit job
// with 1000 lines of 300 bytes therefore has 500 fires of 600 bytes. The test for at least 1 bit
// also covers the missing data processor and keeps the division below from dividing by zero.
bool Print_Process_Base::PrepareBand_PrintData_ByUnit_SupportPrinterBits_Multiple(BandInfo_Base& band)
{
    KLOG_SCOPE();
    const int bits = m_dataProcessor ? m_dataProcessor->BitsPerPixel() : 0;
    if (bits < 1)
    {
        KLOG(Error) << "failure: job bits per pixel " << bits;
        return false;
    }
    const CBandData::SProperty& geometry = band.bandData_Property();
    const int64_t bytesPerFire = int64_t(bits) * geometry.BytesPerLine;
    if (!Fits_Int(bytesPerFire))
    {
        KLOG(Error) << "failure: " << bits << " lines of " << geometry.BytesPerLine << " bytes per fire";
        return false;
    }
    band.ByteCountOfEachFire_Set(static_cast<int>(bytesPerFire));
    band.FireCount_Set(geometry.Height / bits);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Widening of 1-bit data to two bit-plane lines per fire

bool Print_Process_Base::PrepareBand_PrintData_ByUnit_1Bit_To_2Bit(BandInfo_Base& band)
{
    KLOG_SCOPE();
    const CBandData::SProperty source = band.bandData_Property();
    if (!WidenBand_Shape(source))
    {
        KLOG(Error) << "failure";
        return false;
    }
    bool copied = false;
    const int order = DPOptionWord(SDPOption_Common::Word_BitPlaneOrder);
    switch (order)
    {
    case 1: copied = CopyData_ByUnit_1Bit_To_2Bit_HighFirst(band.expandBuffer(), source, m_widenBand); break;
    case 2: copied = CopyData_ByUnit_1Bit_To_2Bit_LowFirst(band.expandBuffer(), source, m_widenBand); break;
    default: KLOG(Error) << "failure: bit-plane order (data option word 5) " << order; return false;
    }
    if (!copied)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The record takes the widened bytes and the band keeps the record's old buffer for the next
    // record: no copy, and after a few bands no allocation either.
    const CBandData::SProperty widened = m_widenBand.Property();
    // The cast limits the exchange to the buffer part; the properties of m_widenBand do not travel
    // with it. That is why they are read before the swap and handed to the band after it, and why
    // m_widenBand gets empty ones: its old geometry would describe bytes it no longer holds.
    std::swap(band.expandBuffer_Ref(), static_cast<ExpandBuffer&>(m_widenBand));
    m_widenBand.Property(CBandData::SProperty{});
    band.bandData_Property(widened);
    band.ByteCountOfEachFire_Set(2 * widened.BytesPerLine); // fits: the band holds two such lines
    band.FireCount_Set(widened.Height / 2);
    return true;
}

// Leaves the bytes of m_widenBand undefined; they become valid once BitPlanes_Copy has run. The
// geometry is written last, after the buffer has its size, so a failed allocation does not leave a
// new shape on an old buffer.
bool Print_Process_Base::WidenBand_Shape(const CBandData::SProperty& source)
{
    KLOG_SCOPE();
    // The geometry CBandData::Create gives (1 bit per pixel, twice the lines), without its zero fill:
    // the bit-plane copy writes every byte of every line.
    const int64_t height = 2 * int64_t(source.Height);
    // A negative width becomes -1 and is caught by the check that follows, so it never reaches the
    // alignment function.
    const int64_t bytesPerLine =
        source.Width < 0 ? -1 : StaticHelper::AlignBytesByBits(source.AlignBytesPerLine, source.Width);
    // The two factors are limited to INT_MAX before they are multiplied. The product then fits in
    // 64 bits and can itself be compared with the int range of the buffer sizes. Zero lines or
    // zero width pass.
    if (source.Height < 0 || bytesPerLine < 0 || bytesPerLine > INT_MAX || height > INT_MAX ||
        bytesPerLine * height > INT_MAX)
    {
        KLOG(Error) << "failure: widened band of " << source.Width << " pixels and " << height << " lines";
        return false;
    }
    // The old bytes are not kept: once the records have grown to a band's size nothing is allocated.
    const int size = static_cast<int>(bytesPerLine * height);
    if (!m_widenBand.buffer_capacity(size, false) || !m_widenBand.buffer_valid_len(size, false, false))
    {
        KLOG(Error) << "failure: widened band of " << bytesPerLine * height << " bytes";
        return false;
    }
    CBandData::SProperty geometry;
    geometry.Width = source.Width;
    geometry.Height = static_cast<int>(height);
    // The record stays at 1 bit per pixel although two lines make up one fire: each line is a
    // plane of its own, and the pairing is expressed by the doubled height and by the fire
    // geometry set on the band.
    geometry.BitsPerPixel = 1;
    geometry.BytesPerLine = static_cast<int>(bytesPerLine);
    geometry.AlignBytesPerLine = source.AlignBytesPerLine;
    m_widenBand.Property(geometry);
    return true;
}

bool Print_Process_Base::CopyData_ByUnit_1Bit_To_2Bit_HighFirst(const ExpandBuffer& source,
                                                               const CBandData::SProperty& geometry,
                                                               CBandData& destination)
{
    return BitPlanes_Copy(source, geometry, destination, true);
}

bool Print_Process_Base::CopyData_ByUnit_1Bit_To_2Bit_HighFirst(const CBandData& source, CBandData& destination)
{
    return CopyData_ByUnit_1Bit_To_2Bit_HighFirst(source, source.Property(), destination);
}

bool Print_Process_Base::CopyData_ByUnit_1Bit_To_2Bit_LowFirst(const ExpandBuffer& source,
                                                              const CBandData::SProperty& geometry,
                                                              CBandData& destination)
{
    return BitPlanes_Copy(source, geometry, destination, false);
}

bool Print_Process_Base::CopyData_ByUnit_1Bit_To_2Bit_LowFirst(const CBandData& source, CBandData& destination)
{
    return CopyData_ByUnit_1Bit_To_2Bit_LowFirst(source, source.Property(), destination);
}

// Writes two destination lines for each source line. Small dots with the high plane first give a
// zero line followed by the source line; the low-first order gives the same two lines exchanged;
// big dots give the source line twice. The destination must already have its geometry and length,
// as WidenBand_Shape sets them.
bool Print_Process_Base::BitPlanes_Copy(const ExpandBuffer& source, const CBandData::SProperty& geometry,
                                        CBandData& destination, bool highFirst)
{
    KLOG_SCOPE();
    // A set source pixel becomes the 2-bit code of the dot size: small 1 (low plane), middle 2 (high
    // plane), big 3 (both).
    const EDotSizeMode dotSize = m_dataProcessor ? m_dataProcessor->DotSizeMode_Get() : EDotSizeMode::None;
    bool high = false;
    bool low = false;
    switch (dotSize)
    {
    case EDotSizeMode::_1_Small: low = true; break;
    case EDotSizeMode::_2_Middle: high = true; break;
    case EDotSizeMode::_3_Big: high = low = true; break;
    // Without a dot size there is no code for a set pixel, so the band is refused. A missing data
    // processor ends here too, because it is read as None.
    default: KLOG(Error) << "failure: dot size " << static_cast<int>(dotSize); return false;
    }
    const int64_t lines = geometry.Height;
    const int64_t lineBytes = geometry.BytesPerLine;
    const int64_t destinationLineBytes = destination.BytesPerLine();
    const int64_t sourceLength = Data_Length(source);
    const int64_t destinationLength = Data_Length(destination);
    // The source length is tested against the given geometry, since a bare ExpandBuffer has no
    // line count of its own. Destination lines may be longer than source lines but not shorter.
    // After this check the loop can run to its end without testing a pointer.
    if (lines < 0 || lineBytes < 0 || lines * lineBytes > sourceLength || lineBytes > destinationLineBytes ||
        2 * lines > destination.Height() || 2 * lines * destinationLineBytes > destinationLength)
    {
        KLOG(Error) << "failure: " << lines << " lines of " << lineBytes << " bytes in " << sourceLength
                    << " bytes to lines of " << destinationLineBytes << " bytes in " << destinationLength;
        return false;
    }
    const size_t copied = static_cast<size_t>(lineBytes);
    // Source and destination lines can be aligned differently. Lines of 300 bytes going to lines
    // of 304 leave 4 padding bytes, which are zeroed because the destination buffer arrives
    // uncleared and stray bits there would be sent as dots.
    const size_t padding = static_cast<size_t>(destinationLineBytes - lineBytes);
    const auto line_Write = [&](uint8_t* out, const uint8_t* in, bool plane) {
        if (plane)
        {
            std::memcpy(out, in, copied);
            std::memset(out + copied, 0, padding);
        }
        else
            std::memset(out, 0, copied + padding);
    };
    // The dot size decides which planes carry dots and highFirst decides which of them is written
    // first. The two are resolved once here, so the loop is the same for both orders.
    const bool first = highFirst ? high : low;
    const bool second = highFirst ? low : high;
    for (int64_t i = 0; i < lines; ++i)
    {
        const uint8_t* in = source.m_buffer + i * lineBytes;
        uint8_t* out = destination.m_buffer + 2 * i * destinationLineBytes;
        line_Write(out, in, first);
        line_Write(out + destinationLineBytes, in, second);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The Lo data procedures

bool Print_Process_Base::PrepareBand_PrintData_Lo1(BandInfo_Base& band)
{
    KLOG_SCOPE();
    const CBandData::SProperty& geometry = band.bandData_Property();
    band.ByteCountOfEachFire_Set(geometry.BytesPerLine);
    const int bits = band.bandData_Property_1().bitsPerPixel_actual;
    if (bits < 1)
    {
        KLOG(Error) << "failure: bitsPerPixel_actual " << bits;
        return false;
    }
    // The fires are packed along the lines, so the count comes from the bits: 100 lines with 2-bit
    // fires give 400. The multiplication comes before the division and is done in 64 bits, since
    // eight times the height may exceed int.
    const int64_t fires = int64_t(geometry.Height) * 8 / bits;
    if (!Fits_Int(fires))
    {
        KLOG(Error) << "failure: " << geometry.Height << " lines of " << bits << "-bit fires";
        return false;
    }
    band.FireCount_Set(static_cast<int>(fires));
    if (!PrepareBand_PrintData_Finish(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The fire count comes from the band's own attributes, as it cannot be derived from the line
// geometry here. The bytes per fire are 0, which makes byte sizes computed from them 0 as well.
bool Print_Process_Base::PrepareBand_PrintData_Lo2(BandInfo_Base& band)
{
    KLOG_SCOPE();
    band.ByteCountOfEachFire_Set(0);
    band.FireCount_Set(band.bandData_Property_1().fireCount);
    if (!PrepareBand_PrintData_Finish(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// White-margin removal

bool Print_Process_Base::PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr)
    {
        KLOG(Error) << "failure: no data processor";
        return false;
    }
    if (!m_dataProcessor->JumpWhite_X())
        return true;
    int64_t start = band.bandData_Property_1().emptyPixel_start;
    int64_t end = band.bandData_Property_1().emptyPixel_end;
    if (start + end <= 0)
        return true;
    // The sum alone would let a mixed pair through: -4 and 10 add up to 6. One negative margin
    // would move the cut outside the band, so it counts as a failure.
    if (start < 0 || end < 0)
    {
        KLOG(Error) << "failure: emptyPixel_start = " << start << ", emptyPixel_end = " << end;
        return false;
    }
    // Compared before the margins are made even, so at least one fire is left for the cut. The
    // evening only lowers a margin: with 0 and 7 it takes the end margin to 6, and a margin never
    // drops below zero because an odd sum has at least one of them above it.
    const int64_t fires = band.FireCount_Get();
    if (start + end >= fires)
    {
        WhiteBand_Log(band);
        return true;
    }
    // Fires are cut in pairs.
    if ((start + end) % 2 != 0)
    {
        if (start > 0)
            --start;
        else
            --end;
    }
    const int64_t kept = fires - start - end;
    const int64_t bytesPerFire = band.ByteCountOfEachFire_Get();
    if (!WhiteFires_Cut(band, start, end, start * bytesPerFire, kept * bytesPerFire, kept))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Margins are rounded down to whole lines, so some white may remain but no image is cut. With
// 2-bit fires a line holds 4: margins of 10 and 7 become 8 and 4, and of 100 fires 88 are kept,
// which skips 2 lines and keeps 22. ByteCountOfEachFire is read as the bytes of a line here.
bool Print_Process_Base::PrepareBand_PrintData_JumpWhite_X_Lo1(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr)
    {
        KLOG(Error) << "failure: no data processor";
        return false;
    }
    if (!m_dataProcessor->JumpWhite_X())
        return true;
    // Each line holds n fires; only whole lines are cut.
    const int bits = band.bandData_Property_1().bitsPerPixel_actual;
    // More than 8 bits per fire gives 0 fires per line. That is refused along with missing bits,
    // because the roundings below divide by this number.
    const int64_t perLine = bits > 0 ? 8 / bits : 0;
    if (perLine < 1)
    {
        KLOG(Error) << "failure: bitsPerPixel_actual " << bits;
        return false;
    }
    const int64_t startWhite = band.bandData_Property_1().emptyPixel_start;
    const int64_t endWhite = band.bandData_Property_1().emptyPixel_end;
    const int64_t start = startWhite / perLine * perLine;
    const int64_t end = endWhite / perLine * perLine;
    if (start + end <= 0)
        return true;
    if (startWhite < 0 || endWhite < 0)
    {
        KLOG(Error) << "failure: emptyPixel_start = " << startWhite << ", emptyPixel_end = " << endWhite;
        return false;
    }
    const int64_t fires = band.FireCount_Get();
    if (start + end >= fires)
    {
        WhiteBand_Log(band);
        return true;
    }
    const int64_t kept = fires - start - end;
    const int64_t bytesPerLine = band.ByteCountOfEachFire_Get();
    if (!WhiteFires_Cut(band, start, end, start / perLine * bytesPerLine, kept / perLine * bytesPerLine, kept))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Neither the fire count nor the bytes change, so there is no comparison of the margins with the
// fires. With a start of 1000, a step of 2 and a margin of 30 on the side that counts, the new
// start is 1060.
bool Print_Process_Base::PrepareBand_PrintData_JumpWhite_X_Lo2(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr)
    {
        KLOG(Error) << "failure: no data processor";
        return false;
    }
    if (!m_dataProcessor->JumpWhite_X())
        return true;
    const int64_t start = band.bandData_Property_1().emptyPixel_start;
    const int64_t end = band.bandData_Property_1().emptyPixel_end;
    if (start + end <= 0)
        return true;
    // The Lo2 data stays whole; only the start moves.
    const int64_t x = band.XStartPrintPos_Get() + (Pass_AwayFromOrigin(band) ? start : end) * m_xStep;
    if (!Fits_Int(x))
    {
        KLOG(Error) << "failure: X start " << x << " outside int";
        return false;
    }
    band.XStartPrintPos_Set(static_cast<int>(x));
    if (x < 0)
    {
        KLOG(Error) << "failure: X start " << x;
        return false;
    }
    return true;
}

// Shared end of the margin removal: the callers turn margins into bytes by their own layout, and
// this moves the kept bytes to the front, shortens the data and shifts the start. Bytes, fire
// count and position have to change together, or the board would be told of more fires than there
// is data for.
bool Print_Process_Base::WhiteFires_Cut(BandInfo_Base& band, int64_t start, int64_t end, int64_t skipBytes,
                                        int64_t keptBytes, int64_t keptFires)
{
    KLOG_SCOPE();
    ExpandBuffer& data = band.expandBuffer_Ref();
    const int64_t length = Data_Length(data);
    // The data lies in firing order, while the X start is the low end of the pass. A pass away
    // from the origin fires its first data there, so the start margin moves it; a pass coming back
    // fires its last data there, so the end margin does. With a step of 2, an end margin of 10
    // moves the start of a returning pass by 20.
    const int64_t x = band.XStartPrintPos_Get() + (Pass_AwayFromOrigin(band) ? start : end) * m_xStep;
    // Everything is checked before anything changes: the kept fires must lie in the valid bytes.
    if (skipBytes < 0 || keptBytes < 0 || skipBytes + keptBytes > length || !Fits_Int(x))
    {
        KLOG(Error) << "failure: " << keptBytes << " bytes from " << skipBytes << " in " << length
                    << " valid bytes, X start " << x;
        return false;
    }
    // One move inside the record instead of a copy out and back.
    if (keptBytes > 0 && skipBytes > 0)
        std::memmove(data.m_buffer, data.m_buffer + skipBytes, static_cast<size_t>(keptBytes));
    // The buffer keeps its capacity; only the valid length shrinks. The bytes behind it remain but
    // no longer belong to the band.
    data.m_validLen = static_cast<int>(keptBytes);
    band.FireCount_Set(static_cast<int>(keptFires));
    band.XStartPrintPos_Set(static_cast<int>(x));
    if (x < 0)
    {
        KLOG(Error) << "failure: X start " << x;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Adjustment of a held pass to the next one

bool Print_Process_Base::AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next)
{
    KLOG_SCOPE();
    if (!AdjustCurBand_fireCount_ByNextBandStartPos(current, next))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

namespace
{
// Both print data and opposite directions: only then is a held pass adjusted to the next.
bool Passes_Adjustable(const BandInfo_Base& current, const BandInfo_Base& next)
{
    return current.type() == EBandInfoType::PrintData && next.type() == EBandInfoType::PrintData &&
           current.bandData_Property_1().ScanDir_X != next.bandData_Property_1().ScanDir_X;
}
} // namespace

// Lengthens the current pass with blank fires until it reaches the place where the next one
// begins. The next pass runs the opposite way, so both meet at the same end: the high end after a
// pass away from the origin, the low end after one coming back. A next pass that does not reach
// farther leaves the current one unchanged.
bool Print_Process_Base::AdjustCurBand_fireCount_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next)
{
    KLOG_SCOPE();
    if (!Passes_Adjustable(current, next))
        return true;
    // The step divides the gap below, so zero must not get through, and a negative one would turn
    // the two ends of a pass around.
    if (m_xStep < 1)
    {
        KLOG(Error) << "failure: x step " << m_xStep;
        return false;
    }
    int64_t blank = 0;
    int64_t start = current.XStartPrintPos_Get();
    if (Pass_AwayFromOrigin(current))
    {
        const int64_t currentEnd = Pass_End(current, m_xStep);
        const int64_t nextEnd = Pass_End(next, m_xStep);
        // A gap of exactly 500 is still left alone. With ends of 10000 and 11001 and a step of 2,
        // 500 blank fires are added, and the odd pixel that is less than a step stays uncovered.
        if (currentEnd + kNextBandGap_pixel >= nextEnd)
            return true;
        blank = (nextEnd - currentEnd) / m_xStep;
    }
    else
    {
        // The pass ends at its start: the blank fires go after its last fire, so the start moves back.
        const int64_t nextStart = next.XStartPrintPos_Get();
        if (nextStart >= start - kNextBandGap_pixel)
            return true;
        blank = (start - nextStart) / m_xStep;
        // The start goes back by whole steps, by as many as fires are added, so the high end of
        // the pass and the position of its image stay where they were. From 3000 towards 2000 with
        // a step of 2, 500 fires are added and the start becomes 2000.
        start -= blank * m_xStep;
    }
    // A step larger than the gap gives no whole blank fire, for example a gap of 501 with a step
    // of 600. There is nothing to append then.
    if (blank <= 0)
        return true;
    ExpandBuffer& data = current.expandBuffer_Ref();
    const int64_t length = Data_Length(data);
    const int64_t bytesPerFire = current.ByteCountOfEachFire_Get();
    const int64_t fires = int64_t(current.FireCount_Get()) + blank;
    // With 0 bytes per fire the length stays the same and only the fire count and the start
    // change.
    const int64_t newLength = length + blank * bytesPerFire;
    if (length < 0 || bytesPerFire < 0 || !Fits_Int(fires) || newLength > INT_MAX)
    {
        KLOG(Error) << "failure: " << blank << " blank fires of " << bytesPerFire << " bytes after " << length
                    << " bytes";
        return false;
    }
    // The blank fires are zeros appended in place; the buffer grows only while the records are new.
    if (!data.buffer_valid_len(static_cast<int>(newLength), true, true))
    {
        KLOG(Error) << "failure: data of " << newLength << " bytes";
        return false;
    }
    // Set after the buffer has grown, so a failed allocation leaves the fire count and the start
    // matching the old data.
    current.FireCount_Set(static_cast<int>(fires));
    current.XStartPrintPos_Set(static_cast<int>(start));
    return true;
}

// Covers the same gap as the fire count adjustment, but as additional carriage travel: data, fires
// and start stay as they are. There is no 500-pixel allowance, so ends of 10000 and 10300 give
// 300. When the next pass does not reach farther, 0 is stored, which replaces a distance set
// earlier.
bool Print_Process_Base::AdjustCurBand_xMoveDistance_ByNextBandStartPos(BandInfo_Base& current,
                                                                       const BandInfo_Base& next)
{
    KLOG_SCOPE();
    if (!Passes_Adjustable(current, next))
        return true;
    int64_t distance = 0;
    if (Pass_AwayFromOrigin(current))
    {
        const int64_t currentEnd = Pass_End(current, m_xStep);
        const int64_t nextEnd = Pass_End(next, m_xStep);
        distance = currentEnd < nextEnd ? nextEnd - currentEnd : 0;
    }
    else
    {
        const int64_t currentStart = current.XStartPrintPos_Get();
        const int64_t nextStart = next.XStartPrintPos_Get();
        distance = nextStart < currentStart ? currentStart - nextStart : 0;
    }
    if (!Fits_Int(distance))
    {
        KLOG(Error) << "failure: X travel " << distance << " outside int";
        return false;
    }
    current.x_increaseDistance(static_cast<int>(distance));
    return true;
}
