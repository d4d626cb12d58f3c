/*
 * Turns an SMachine description into the stored settings of a machine, and makes, fills, writes
 * and reads the rasters printed on it. Machine_Write comes first: it sends the settings through
 * the GC_Helper stores, which Job_Load's parsing and SMachine::JobSpace_Pulses then work against.
 * A raster goes from Raster_Make through Raster_Random to Raster_Write, and Raster_Read brings a
 * file back into the same SRaster form for comparison. The settings stores and
 * Tessaline::PrintParam are shared by the whole process, so a later machine or job replaces the
 * values set by an earlier one. Functions that can fail return false or null and put the reason in
 * the caller's error string.
 */
#include "PipelineMachine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "CPrintParamGlobal.h"
#include "CRipFileGenerator.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "EAxisPosition.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PassNum.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "ESensorPositionType.h"
#include "ESensorTriggerType.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "RipFileFormats.h"
#include "SMotorParam.h"
#include "Serialize_LocalUnit.h"
#include "Serialize_MapId.h"
#include "Tessaline.h"

namespace pipeline
{
namespace
{
// Every setting written goes through one check so a refused value names itself.
struct CWriter
{
    // Refers to the caller's string, so that string must outlive the writer; it stays untouched
    // while every setting is accepted.
    std::string& error;
    bool ok = true;
    // Keeps the first refusal only, since a later one may just follow from it. The setter has
    // already run as the argument of the call, so a refusal does not stop the settings after it
    // from being written; Machine_Write looks at ok itself where it must not go on.
    void operator()(bool done, const char* what)
    {
        if (!done && ok)
        {
            ok = false;
            error = std::string("settings refused: ") + what;
        }
    }
};

// This table and the letters below run in the same order and are read with the same colour index,
// so a change to one needs the same change in the other. Their length is the reason Machine_Write
// accepts at most four colours.
const EColorCode kPlaneColours[] = {EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};
const wchar_t kPlaneLetters[] = {L'C', L'M', L'Y', L'K'};
} // namespace

// Rounds the bits that one group needs up to whole bytes, with 8 as the least: 12 bits give (12 +
// 7) / 8 * 8 = 16. Only X pass variant 2 multiplies the units by the board bits.
int SMachine::DataWidth() const
{
    const int bits = ColoursPerGroup() * UnitsPerColour() * (xPassVariant == 2 ? BoardBits() : 1);
    return std::max(8, (bits + 7) / 8 * 8);
}

// Works on its own copy, so the caller's machine keeps its values. An afterPrint of 0 means that
// no position was chosen; one already chosen is kept.
SMachine Print_Machine(SMachine machine)
{
    machine.firstMoves = true;
    if (machine.afterPrint == 0)
        machine.afterPrint = int(EAxisPosition::Space_Without_Backward);
    return machine;
}

// Converts the gap between jobs from millimetres to Y pulses by way of inches, cutting off the
// fraction: 10 mm at 1200 pulses per inch is 472.44, so 472. The pulses per inch come from the
// stored step calibration, so the answer fits this machine only after Machine_Write has stored its
// Y step.
int64_t SMachine::JobSpace_Pulses() const
{
    // Only these two positions after a print leave a space; with the others jobSpace_mm has no
    // effect.
    if (afterPrint != int(EAxisPosition::Space) && afterPrint != int(EAxisPosition::Space_Without_Backward))
        return 0;
    return int64_t(std::trunc(GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y) * (double(jobSpace_mm) / 25.4)));
}

// Planes past the fourth start again at the first colour, so plane 4 gives C. The plane must not
// be negative, as the remainder would then be negative too.
EColorCode PlaneColour(int plane)
{
    return kPlaneColours[plane % 4];
}

// Group 0 becomes ColourGroup_1. The print way refers to the colour groups by these keys, so both
// must take them from here.
std::wstring GroupKey(int group)
{
    return L"ColourGroup_" + std::to_wstring(group + 1);
}

// Checks the shape, then writes the settings one after another. It does not roll back: after a
// false return the settings accepted so far remain stored, so the machine must be written again in
// full before use.
bool Machine_Write(const SMachine& m, std::string& error)
{
    // The later arithmetic relies on these limits: channels is a divisor, and colours index the
    // four-entry tables. The test for groups below 1 stands before the remainder so that it never
    // divides by zero. Four colours in two groups pass, four in three are refused.
    if (m.colours < 1 || m.colours > 4 || m.groups < 1 || m.colours % m.groups != 0 || m.nozzlesPerUnit < 1 ||
        m.channels < 1)
    {
        error = "machine shape out of range";
        return false;
    }
    CWriter set{error};
    set(GC_Helper::CartUnit().CartHeadBaseInfo_Set({m.unitResolution, m.nozzlesPerUnit}, true), "heads");
    set(GC_Helper::CartUnit().CartCommon_Set({m.HeadResolution_Y(), SMachine::kCartWidth_mm}, true), "cart");

    // Units: colour c of group g has units 2c and 2c + 1 (global colour index), all at the same place.
    std::vector<SCartUnit> cart;
    std::vector<SLocalUnitInfo> locals;
    std::vector<Serialize_MapId::UnitId_vs_MapId> mapIds;
    std::vector<CColorGroupInfo> groups;
    std::vector<std::wstring> keys;
    const int perGroup = m.ColoursPerGroup();
    for (int g = 0; g < m.groups; ++g)
    {
        CColorGroupInfo group;
        group.Key = GroupKey(g);
        for (int c = 0; c < perGroup; ++c)
        {
            // Counts colours across all groups. With two colours per group and two units per
            // colour, the first colour of group 1 is colour 2, its second unit has id 2 * 2 + 1 =
            // 5, and the same unit's id within the group is 0 * 2 + 1 = 1.
            const int colour = g * perGroup + c;
            group.ColorInfo += kPlaneLetters[colour];
            for (int u = 0; u < m.UnitsPerColour(); ++u)
            {
                const int id = colour * m.UnitsPerColour() + u;
                SCartUnit unit;
                unit.unitId = id;
                unit.colorCode = PlaneColour(colour);
                cart.push_back(unit);
                SColorGroupUnitInfo item;
                // The index within the group, unlike the unit's colour code, which is taken from
                // the index across all groups.
                item.colorIndex = c;
                item.headIndex = 0;
                item.unitIndex = u;
                item.unitId = id;
                group.Items.push_back(item);
                // Map ids count within the group: a board band holds one group's units.
                const int local = c * m.UnitsPerColour() + u;
                locals.push_back({id, 0, local});
                mapIds.emplace_back(id, local);
            }
        }
        keys.push_back(group.Key);
        groups.push_back(group);
    }
    set(GC_Helper::CartUnit().ItemInfo_list_Set(cart, true), "cart units");
    set(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true), "colour groups");
    set(GC_Helper::LocalUnit().ItemInfo_list_Set(locals, true), "local units");
    set(GC_Helper::MapId().vecUnitId_vs_MapId_Set(mapIds, true), "map ids");
    if (m.whole)
    {
        // The ink stripe beside a unit's band takes the slot of the unit's colour in its group.
        std::vector<SInkStripe_UnitColor> slots;
        // Dividing the local index by the units per colour gives back the colour's place in its
        // group: with two units per colour, local units 2 and 3 both get slot 1.
        for (const SLocalUnitInfo& local : locals)
            slots.push_back({local.unitId, local.localIndex / m.UnitsPerColour()});
        set(GC_Helper::InkStripe().UnitColor_list_Set(slots, true), "ink stripe slots");
    }
    set(GC_Helper::MapId().CommonInfo_Set({0, 0}, true), "map common");

    // The file's colour layout and the one print way that holds every group.
    std::vector<int32_t> codes;
    // The same planes in the same order as the codes, once as numbers for the colour layout and
    // once as enum values for the print way; the two lists must stay in step.
    std::vector<EColorCode> colours;
    for (int p = 0; p < m.colours; ++p)
    {
        codes.push_back(static_cast<int32_t>(PlaneColour(p)));
        colours.push_back(PlaneColour(p));
    }
    set(GC_Helper::DPOption().ColorLayout_list_Set({SColorLayout{true, 0, m.colours, codes}}, true), "colour layout");
    set(GC_Helper::PrintWay().PrintWayType_list_Set({{colours, {{L"PrintWay_1", L"Print way 1", true, keys, {}, {}}}}},
                                                    true),
        "print way");

    // Resolutions: the fire maximum and the head rows give the X and Y pass counts of the mask.
    set(GC_Helper::Resolution().JobResolution_Set({{m.xResolution}, {m.yResolution}}, true), "job resolutions");
    set(GC_Helper::Resolution().XFireResolution_Max_Set({m.fireResolution, {m.fireResolution}},
                                                        true),
        "fire resolution");
    set(GC_Helper::Resolution().XPrinterResolution_Max_Set(m.fireResolution * SMachine::kXStep, true),
        "printer resolution");
    set(GC_Helper::PassNum().PassNum_list_Set({{m.xResolution, m.yResolution, {m.passNum}}}, true), "pass numbers");
    set(GC_Helper::DPOption().JobBits_list_Set({1, 2}, true), "job bits");

    // Read, changed and written back, so the words not named here keep their stored values. The
    // other common blocks below are handled the same way.
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[SDPOption_Common::Word_DataWidth] = m.DataWidth();
    option.Words[SDPOption_Common::Word_XPassVariant] = m.xPassVariant;
    option.Words[SDPOption_Common::Word_TargetBitsPerPixel] = m.supportBits;
    option.Words[SDPOption_Common::Word_DotSizeMode] = SMachine::kDotSize;
    option.Words[SDPOption_Common::Word_DataProcedureKind] = m.kind;
    option.Words[SDPOption_Common::Word_RoadBudget_SourceBands] = m.roadBudgetBands;
    set(GC_Helper::DPOption().Common_Set(option, true), "data-processing words");
    // Shares the width equally between the channels: a width of 16 over two channels gives two
    // entries of 8.
    std::vector<int32_t> widths(size_t(m.channels), m.DataWidth() / m.channels);
    set(GC_Helper::DPOption().DataWidth_Channel_list_Set(widths, true), "data channels");

    SDPConfig_Common config = GC_Helper::DPConfig().CommonData();
    config.PrinterStyle = static_cast<int32_t>(m.style);
    config.PrintStartSignal_Mode = 0;
    set(GC_Helper::DPConfig().CommonData_Set(config, true), "printer style");
    SDPConfig_Common2 config2 = GC_Helper::DPConfig().CommonData_2();
    config2.LineThreadCount = m.lineThreads;
    config2.PrintDataCache = m.printDataCache;
    set(GC_Helper::DPConfig().CommonData_2_Set(config2, true), "line threads");

    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xLimitPos_mm = SMachine::kXLimit_mm;
    x.xMinOriginPos_mm = 0.0f;
    // Other machines keep the acceleration distance and origin already stored.
    if (m.whole)
    {
        x.xAccDis_mm = SMachine::kXAccDis_mm;
        x.Origin_mm = SMachine::kXOrigin_mm;
    }
    set(GC_Helper::AxisParam().AxisCommon_x_Set(x, true), "X travel");
    SAxisCommon_Y travel = GC_Helper::AxisParam().AxisCommon_y();
    travel.yLimitPos_mm = SMachine::kYLimit_mm;
    set(GC_Helper::AxisParam().AxisCommon_y_Set(travel, true), "Y travel");

    // The origin move stays off, the first moves and the Y position after print as the machine says.
    if (m.firstMoves || m.afterPrint != 0)
    {
        // Read afresh, so the travel limit stored just above is carried along rather than
        // overwritten with an older value.
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = false;
        y.printFromOrigin_enable = false;
        y.combineMove_enable = false;
        // Styles Ve81 and Ve82 never get the first move, even when the machine asks for it. When
        // only afterPrint brought the code here, the first move is switched off explicitly.
        y.firstMove_enable = m.firstMoves && m.style != EPrinterStyle::Ve81 && m.style != EPrinterStyle::Ve82;
        // With 0 the stored position after print stays as it is.
        if (m.afterPrint != 0)
        {
            y.positionAfterPrint.positionAfterPrint = EAxisPosition(m.afterPrint);
            y.positionAfterPrint.spaceLength_mm = m.jobSpace_mm;
        }
        set(GC_Helper::AxisParam().AxisCommon_y_Set(y, true), "Y axis");
    }

    // A machine of style Ve06 has its Y origin and limit sensors configured (its queue reads them before
    // each job): on main-board inputs that the emulated board reports low, so neither is triggered.
    if (m.style == EPrinterStyle::Ve06)
    {
        std::vector<SMotorSensorParam> sensors(2);
        for (size_t i = 0; i < sensors.size(); ++i)
        {
            sensors[i].MotorId = EMotorId::Y;
            sensors[i].PositionType = i == 0 ? ESensorPositionType::Origin : ESensorPositionType::Limit;
            sensors[i].TriggerType = ESensorTriggerType::High;
            // The origin sensor takes kYSensorBit and the limit sensor the bit after it. Both
            // trigger on a high level, so a low input reads as not triggered.
            sensors[i].Key = SSensorParam_Key(static_cast<EBoardType>(1), 0, SMachine::kYSensorBit + int32_t(i));
        }
        set(GC_Helper::SensorConfig().MotorSensorParam_list_Set(sensors, true), "Y sensors");
    }

    if (m.whole)
    {
        // Pairs each kind of move with the motor that makes it; the loop below gives them all the
        // same speeds and ramp.
        const std::pair<EMotorParamType, EMotorId> moves[] = {
            {EMotorParamType::X_Origin, EMotorId::X},         {EMotorParamType::X_Clean, EMotorId::X},
            {EMotorParamType::X_PrintPass, EMotorId::X},      {EMotorParamType::X_PrintReturn, EMotorId::X},
            {EMotorParamType::X_Limit, EMotorId::X},          {EMotorParamType::Y_Move, EMotorId::Y},
            {EMotorParamType::Y_Origin, EMotorId::Y},         {EMotorParamType::Y_Simulate, EMotorId::Y},
            {EMotorParamType::Tray_Move, EMotorId::Tray},     {EMotorParamType::Tray_Origin, EMotorId::Tray},
            {EMotorParamType::Z_Move, EMotorId::Z},           {EMotorParamType::Z_Origin, EMotorId::Z},
            {EMotorParamType::Wiper_Origin, EMotorId::Wiper}, {EMotorParamType::Y2_Origin, EMotorId::Y2},
        };
        // Start at 600 Hz, up to 6 kHz in 10 ms.
        for (const auto& [type, motor] : moves)
            set(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, true), "motor profiles");
    }

    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.JumpWhite_X = m.jumpWhite_X;
    basic.JumpWhite_Y = false;
    set(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true), "white skipping");

    // No calibration offset: no overlaps, no abandoned nozzles, zero horizontal values.
    set(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set({}, true), "overlaps");
    set(GC_Helper::CaliConfig_NozzleAbandon().commonData_Set({0}, true), "abandoned nozzles");
    // Two Y pulses per job pixel: pulses / nozzles / Y passes.
    const int yPasses = std::max(1, m.yResolution / m.HeadResolution_Y());
    // For 180 nozzles on each of two units, a head resolution of 360 and a job at 720, there are 2
    // passes and 360 nozzles, so the step is 2 * 360 * 2 = 1440 pulses. A job below the head
    // resolution would divide to 0 passes, which the lower bound of 1 prevents.
    SStepParam step;
    step.nozzleCount = m.nozzlesPerUnit * m.UnitsPerColour();
    step.pulses = double(SMachine::kPulsesPerPixel) * step.nozzleCount * yPasses;
    step.detail = 0;
    set(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, step, true), "Y step");
    // Stops here because the horizontal calibration reads the printer resolution back from the
    // store and derives its key from it; after a refusal that value might belong to an earlier
    // machine.
    if (!set.ok)
        return false;

    // The head fires at the job's X resolution, but at most at the fire maximum. With a maximum of
    // 1200 and a job at 600, fire is 600 and the division comes to twice kXStep.
    const int fire = std::min(m.fireResolution, m.xResolution);
    const int division = GC_Helper::Resolution().XPrinterResolution_Max_Get() / fire;
    // Every unit gets an entry of zeros, so none is left without a value.
    std::map<int, SUnidir_CaliInfo> unidir;
    for (const SCartUnit& unit : cart)
        unidir[unit.unitId] = {0, 0};
    std::vector<SCaliInfo_Horizon_Entry> entries;
    // Speeds 0 to 3 get equal values, so the choice among them does not change the calibration.
    for (int speed = 0; speed <= 3; ++speed)
        entries.push_back({SCaliInfo_Horizon_Key{speed, fire, 0, division}, float(SMachine::kBidirFireSteps), unidir});
    set(GC_Helper::CaliInfo_Horizon().Entry_list_Set(entries, true), "horizontal calibration");
    return set.ok;
}

// Pixels are packed from the high bit of each byte down. At 2 bits, x = 5 starts at bit 10, which
// is byte 1, and is shifted right by 8 - 2 - 2 = 4. The offset is computed in 64 bits because a
// large plane can pass the range of int. Plane, x and y must lie inside the raster.
int SRaster::Pixel(int plane, int x, int y) const
{
    const int64_t bit = int64_t(x) * bitsPerPixel;
    const uint8_t byte = planes[size_t(plane)][size_t(int64_t(y) * bytesPerLine + bit / 8)];
    return (byte >> (8 - bitsPerPixel - bit % 8)) & ((1 << bitsPerPixel) - 1);
}

// The counterpart of Pixel, with the same packing and preconditions. The mask protects the
// neighbours in the byte and cuts off value bits that do not fit: at 2 bits, value 2 at x = 1 has
// mask 0x30 and sets 0x20.
void SRaster::Pixel_Set(int plane, int x, int y, int value)
{
    const int64_t bit = int64_t(x) * bitsPerPixel;
    uint8_t& byte = planes[size_t(plane)][size_t(int64_t(y) * bytesPerLine + bit / 8)];
    const int shift = int(8 - bitsPerPixel - bit % 8);
    const int mask = ((1 << bitsPerPixel) - 1) << shift;
    byte = static_cast<uint8_t>((byte & ~mask) | ((value << shift) & mask));
}

SRaster Raster_Make(const SMachine& machine, int width, int height, int extraBytes)
{
    SRaster raster;
    raster.width = width;
    raster.height = height;
    raster.bitsPerPixel = machine.bitsPerPixel;
    // Rounded up to whole bytes: 10 pixels at 2 bits are 20 bits, so 3 bytes. The extra bytes
    // lengthen each line behind its pixels, for files whose lines are longer than their width
    // needs.
    raster.bytesPerLine = (width * machine.bitsPerPixel + 7) / 8 + extraBytes;
    raster.xResolution = machine.xResolution;
    raster.yResolution = machine.yResolution;
    raster.bidirectional = machine.bidirectional;
    // Zero bytes mean no ink, so a new raster is blank.
    raster.planes.assign(size_t(machine.colours), std::vector<uint8_t>(size_t(raster.bytesPerLine) * height, 0));
    return raster;
}

// The same seed, percentage and raster shape give the same picture, so a test can repeat it. An
// inked pixel draws two random numbers and a blank one draws one, so another percentage changes
// the picture beyond the number of inked pixels.
void Raster_Random(SRaster& raster, unsigned seed, int percentInk)
{
    std::mt19937 random(seed);
    // The highest level a pixel can hold: 1 at one bit, 3 at two. Inked pixels get 1 up to this
    // level, never 0, so the percentage really counts ink.
    const int top = (1 << raster.bitsPerPixel) - 1;
    for (size_t p = 0; p < raster.planes.size(); ++p)
        for (int y = 0; y < raster.height; ++y)
            for (int x = 0; x < raster.width; ++x)
                raster.Pixel_Set(int(p), x, y, int(random() % 100) < percentInk ? 1 + int(random() % top) : 0);
}

// Every plane must hold bytesPerLine * height bytes, as the loop below steps through them by that
// line length. The cast there only serves the generator's parameter type.
bool Raster_Write(const SRaster& raster, const std::wstring& path, std::string& error)
{
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = raster.width;
    header.Height = raster.height;
    header.ColorCount = int32_t(raster.planes.size());
    header.BitsPerPixel = raster.bitsPerPixel;
    header.XResolution = raster.xResolution;
    header.YResolution = raster.yResolution;
    header.BytesPerLine = raster.bytesPerLine;
    header.PrintDirection = raster.bidirectional ? 1 : 0;
    header.PassNum = 1;
    CRipFileGenerator generator;
    if (!generator.Open(header, path))
    {
        error = "the raster file cannot be created";
        return false;
    }
    // Line after line, each line holding every plane in turn.
    for (int y = 0; y < raster.height; ++y)
        for (const auto& plane : raster.planes)
            if (!generator.AddLineData(const_cast<uint8_t*>(plane.data()) + int64_t(y) * raster.bytesPerLine,
                                       raster.bytesPerLine))
            {
                error = "the raster file cannot be written";
                return false;
            }
    // Closing is checked as well, so that a file that could not be finished is not reported as
    // written.
    if (!generator.Close())
    {
        error = "the raster file cannot be closed";
        return false;
    }
    return true;
}

// Fills the raster only after the header has passed the checks; until then the caller's raster is
// unchanged. If a line cannot be read, the raster already has its new size and the lines read so
// far, so it must not be used after a false return.
bool Raster_Read(const std::wstring& path, SRaster& raster, std::string& error)
{
    // Through the raster readers: every header form they take (the 84-byte ones, the 48-byte 0x5555
    // form of the hot-folder converter …).
    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(path);
    if (!reader)
    {
        error = "no raster reader takes the file (see the error log)";
        return false;
    }
    const SRipJobInfo job = reader->JobInfo();
    // Widened before multiplying, so that a large line length and height cannot overflow before
    // the size check.
    const int64_t planeBytes = int64_t(job.BytesPerLine) * job.Height;
    // Stays false when the header is turned down, so the branches below need only set the error
    // and still reach the release of the reader.
    bool read = false;
    // The last condition wants lines long enough for their pixels: 10 pixels at 2 bits need at
    // least 3 bytes. The sizes are checked before the planes are allocated from them.
    if (job.Width < 1 || job.Height < 1 || job.ColorCount < 1 || job.ColorCount > 4 ||
        (job.BitsPerPixel != 1 && job.BitsPerPixel != 2) ||
        int64_t(job.BytesPerLine) * 8 < int64_t(job.Width) * job.BitsPerPixel)
        error = "not a raster file of 1 to 4 planes at 1 or 2 bits";
    else if (planeBytes > (int64_t(1) << 32))
        error = "planes larger than 4 GiB";
    else
    {
        raster.width = job.Width;
        raster.height = job.Height;
        raster.bitsPerPixel = job.BitsPerPixel;
        raster.bytesPerLine = job.BytesPerLine;
        raster.xResolution = job.XResolution;
        raster.yResolution = job.YResolution;
        raster.bidirectional = job.PrintDirection != 0;
        raster.planes.assign(size_t(job.ColorCount), std::vector<uint8_t>(size_t(planeBytes)));
        // Line after line, each line holding every plane in turn.
        std::vector<uint8_t> line(size_t(job.ColorCount) * size_t(job.BytesPerLine));
        read = true;
        // Ends at the first line that fails, before any of it is copied into the planes.
        for (int y = 0; y < raster.height && read; ++y)
        {
            read = reader->AC_Lines_Read(1, true, line.data(), int64_t(line.size()), job.BytesPerLine, 0,
                                         job.BytesPerLine);
            for (size_t p = 0; p < raster.planes.size() && read; ++p)
                std::memcpy(raster.planes[p].data() + int64_t(y) * raster.bytesPerLine,
                            line.data() + p * size_t(job.BytesPerLine), size_t(job.BytesPerLine));
        }
        if (!read)
            error = "the raster file is shorter than its header says";
    }
    // Reached by accepted and refused files alike, so each reader the factory made is released
    // once.
    CRipParser_Factory::RipParser_Release(reader);
    return read;
}

// Needs the machine's settings in place, as the file is judged against them. Returns null with the
// reason when either the file or the job parameters refuse.
std::shared_ptr<JobInformation> Job_Load(const std::wstring& path, std::string& error)
{
    auto job = std::make_shared<JobInformation>();
    if (!job->Initialize(path))
    {
        error = "the machine refuses the file (see the error log)";
        return nullptr;
    }
    // Set before the job is handed over, in the parameters shared by the process; it is not set
    // back when the job is refused.
    Tessaline::PrintParam().PrintType(EPrintType(1));
    if (!Tessaline::PrintParam().JobInformation(job))
    {
        error = "the job parameters refuse the job";
        return nullptr;
    }
    return job;
}
} // namespace pipeline
