// Band preparation for sending: fire geometry by board layout and printer bits, widening of 1-bit data
// to two bit-plane lines per fire, speed and X start, the Lo forms, the job parameters and the waveform
// mode at job start.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "CEmuPrinter.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_InkStripe.h"
#include "DravikFixture.h"
#include "PrepareSupport.h"
#include "TessalineFixture.h"

using namespace preparetest;
using settingstest::CErrorLogMark;

namespace
{
class PrepareBandTest : public tessalinetest::CTessalineTest
{
protected:
    CPrepareProcess m_process;
};

// A 1-bit band record of random pixels with clear line padding.
BandInfo_Base Band_Record(int width, int height, int align, unsigned seed)
{
    CBandData band;
    EXPECT_TRUE(band.Create(width, height, 1, align));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (random() & 1)
                band.m_buffer[int64_t(y) * band.BytesPerLine() + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    band.ScanDir_X(EScanDirection_X::Right2Left);
    BandInfo_Base record(EBandInfoType::PrintData);
    EXPECT_TRUE(record.BandData_Init(band));
    return record;
}

bool Bit(const uint8_t* line, int x)
{
    return (line[x / 8] >> (7 - x % 8)) & 1;
}

// The widened band pixel by pixel: each set source pixel becomes the dot size's 2-bit code, whose high
// bit goes to the high-plane line and low bit to the low-plane line, in the order of word 5.
std::vector<uint8_t> Widened_Expected(const BandInfo_Base& source, int dotCode, bool highFirst)
{
    const CBandData::SProperty& g = source.bandData_Property();
    const int64_t outLine = (g.Width + 8LL * g.AlignBytesPerLine - 1) / (8LL * g.AlignBytesPerLine) * g.AlignBytesPerLine;
    std::vector<uint8_t> out(static_cast<size_t>(outLine * 2 * g.Height), 0);
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
        {
            const int code = Bit(source.expandBuffer().m_buffer + int64_t(y) * g.BytesPerLine, x) ? dotCode : 0;
            const int planes[2] = {highFirst ? code >> 1 : code & 1, highFirst ? code & 1 : code >> 1};
            for (int k = 0; k < 2; ++k)
                if (planes[k])
                    out[size_t((2 * y + k) * outLine + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    return out;
}

std::vector<uint8_t> Bytes(const BandInfo_Base& record)
{
    const ExpandBuffer& data = record.expandBuffer();
    return {data.m_buffer, data.m_buffer + data.m_validLen};
}

// The fields the preparation writes, and the data.
void Expect_Unchanged(const BandInfo_Base& before, const BandInfo_Base& after)
{
    EXPECT_EQ(after.type(), before.type());
    EXPECT_EQ(after.ByteCountOfEachFire_Get(), before.ByteCountOfEachFire_Get());
    EXPECT_EQ(after.FireCount_Get(), before.FireCount_Get());
    EXPECT_EQ(after.XStartPrintPos_Get(), before.XStartPrintPos_Get());
    EXPECT_EQ(after.speed_x(), before.speed_x());
    EXPECT_EQ(after.bandData_Property().Height, before.bandData_Property().Height);
    EXPECT_EQ(after.bandData_Property().BytesPerLine, before.bandData_Property().BytesPerLine);
    EXPECT_EQ(Bytes(after), Bytes(before));
}
} // namespace

// Words 4 (layout), 5 (plane order) and 6 (printer bits) with the job's bits and dot size, over a band
// of 20 pixels at 1 bit (4 bytes per line).
TEST_F(PrepareBandTest, FireGeometryByLayoutAndBits)
{
    const struct
    {
        const char* what;
        int layout, order, printerBits, jobBits;
        EDotSizeMode dot;
        int height;
        bool ok;
        int bytesPerFire, fires, lines;
    } rows[] = {
        {"by pixel", 2, 0, 0, 2, EDotSizeMode::None, 7, true, 4, 7, 7},
        {"by unit, printer 1 bit", 1, 0, 1, 1, EDotSizeMode::None, 7, true, 4, 7, 7},
        {"printer 1 bit, job 2 bits", 1, 0, 1, 2, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"printer 2 bits, job 1 bit: widened high first", 1, 1, 2, 1, EDotSizeMode::_3_Big, 7, true, 8, 7, 14},
        {"printer 2 bits, job 1 bit: widened low first", 1, 2, 2, 1, EDotSizeMode::_1_Small, 5, true, 8, 5, 10},
        {"printer 2 bits, job 2 bits, odd height", 1, 0, 2, 2, EDotSizeMode::None, 7, true, 8, 3, 7},
        {"several bits, job 2 bits, odd height", 1, 0, 5, 2, EDotSizeMode::None, 7, true, 8, 3, 7},
        {"several bits, job 4 bits", 1, 0, 5, 4, EDotSizeMode::None, 9, true, 16, 2, 9},
        {"several bits, job 0 bits", 1, 0, 5, 0, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"several bits, job -1 bits", 1, 0, 5, -1, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"printer 2 bits, job 3 bits", 1, 0, 2, 3, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"printer 3 bits", 1, 0, 3, 1, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"layout 0", 0, 0, 1, 1, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"layout 3", 3, 0, 1, 1, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"plane order 0", 1, 0, 2, 1, EDotSizeMode::_3_Big, 7, false, 0, 0, 7},
        {"plane order 3", 1, 3, 2, 1, EDotSizeMode::_3_Big, 7, false, 0, 0, 7},
        {"dot size 0", 1, 1, 2, 1, EDotSizeMode::None, 7, false, 0, 0, 7},
        {"dot size 4", 1, 1, 2, 1, EDotSizeMode(4), 7, false, 0, 0, 7},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Words_Set(row.layout, row.order, row.printerBits);
        m_process.Answers().bits = row.jobBits;
        m_process.Answers().dotSize = row.dot;
        m_process.Answers().speed = EPrintSpeedMode::Middle;
        BandInfo_Base record = Band_Record(20, row.height, 2, 1);
        record.speed_x(EPrintSpeedMode::Low);
        const BandInfo_Base before = record;
        CErrorLogMark log;
        ASSERT_EQ(m_process.PrepareBand(record), row.ok);
        EXPECT_EQ(record.bandData_Property().Height, row.lines);
        if (!row.ok)
        {
            EXPECT_TRUE(log.Has(",PrepareBand,")) << log.Text();
            EXPECT_EQ(Bytes(record), Bytes(before));
            continue;
        }
        EXPECT_EQ(record.ByteCountOfEachFire_Get(), row.bytesPerFire);
        EXPECT_EQ(record.FireCount_Get(), row.fires);
        EXPECT_EQ(record.speed_x(), EPrintSpeedMode::Middle);
        EXPECT_EQ(record.expandBuffer().m_validLen, row.lines * 4);
        EXPECT_EQ(log.Text(), "");
    }
}

// Moves, origin, end-move, extra-pass and flag records pass unchanged, even under settings that would
// fail a print band.
TEST_F(PrepareBandTest, OtherRecordTypesPassUnchanged)
{
    Words_Set(0, 0, 0);
    for (const EBandInfoType type : {EBandInfoType::None, EBandInfoType::Move, EBandInfoType::GotoOrigin_X,
                                     EBandInfoType::ProcessBeforeEndMove, EBandInfoType::ExtraPass,
                                     EBandInfoType::ColorGroup_PrintData_Start, EBandInfoType::ColorGroup_PrintData_End})
    {
        SCOPED_TRACE(static_cast<int>(type));
        BandInfo_Base record = Band_Record(20, 3, 2, 2);
        record.type(type);
        record.FireCount_Set(11);
        record.XStartPrintPos_Set(-5);
        const BandInfo_Base before = record;
        CErrorLogMark log;
        EXPECT_TRUE(m_process.PrepareBand(record));
        Expect_Unchanged(before, record);
        EXPECT_EQ(log.Text(), "");
    }
}

// Every dot size and plane order against the pixel-by-pixel widening, over widths that leave line
// padding and alignments of 1, 2 and 4 bytes; one process widens all of them, so a record never sees
// bytes of an earlier one.
TEST_F(PrepareBandTest, WideningMatchesPixelReference)
{
    const struct
    {
        int width, height, align;
    } shapes[] = {{200, 9, 4}, {13, 5, 1}, {13, 3, 4}, {64, 1, 2}, {1, 4, 2}};
    m_process.Answers().bits = 1;
    unsigned seed = 10;
    for (const int order : {1, 2})
        for (const EDotSizeMode dot : {EDotSizeMode::_1_Small, EDotSizeMode::_2_Middle, EDotSizeMode::_3_Big})
            for (const auto& shape : shapes)
            {
                SCOPED_TRACE(::testing::Message() << "order " << order << ", dot " << int(dot) << ", " << shape.width
                                                  << " x " << shape.height << " align " << shape.align);
                Words_Set(1, order, 2);
                m_process.Answers().dotSize = dot;
                BandInfo_Base record = Band_Record(shape.width, shape.height, shape.align, ++seed);
                const std::vector<uint8_t> expected = Widened_Expected(record, static_cast<int>(dot), order == 1);
                const int sourceLine = record.bandData_Property().BytesPerLine;
                ASSERT_TRUE(m_process.PrepareBand(record));
                EXPECT_EQ(Bytes(record), expected);
                const CBandData::SProperty& g = record.bandData_Property();
                EXPECT_EQ(g.Width, shape.width);
                EXPECT_EQ(g.Height, 2 * shape.height);
                EXPECT_EQ(g.BitsPerPixel, 1);
                EXPECT_EQ(g.BytesPerLine, sourceLine);
                EXPECT_EQ(g.AlignBytesPerLine, shape.align);
                EXPECT_EQ(record.ByteCountOfEachFire_Get(), 2 * sourceLine);
                EXPECT_EQ(record.FireCount_Get(), shape.height);
                EXPECT_EQ(record.bandData_Property_1().ScanDir_X, EScanDirection_X::Right2Left);
            }
}

// A geometry that does not fit the record's bytes or an int is refused before anything is read or
// written: "failure", the record as it was.
TEST_F(PrepareBandTest, WideningRefusesGeometryOutsideTheBytes)
{
    Words_Set(1, 1, 2);
    m_process.Answers().bits = 1;
    const auto geometry = [](int width, int height, int bits, int bytesPerLine) {
        CBandData::SProperty g;
        g.Width = width;
        g.Height = height;
        g.BitsPerPixel = bits;
        g.BytesPerLine = bytesPerLine;
        g.AlignBytesPerLine = 1;
        return g;
    };
    const struct
    {
        const char* what;
        CBandData::SProperty g;
    } rows[] = {
        {"more lines than bytes", geometry(16, 11, 1, 2)},
        {"lines longer than a 1-bit line", geometry(8, 5, 2, 2)},
        {"twice the lines beyond int", geometry(8, INT_MAX / 2 + 1, 1, 1)},
        {"negative height", geometry(8, -2, 1, 1)},
        {"negative width", geometry(-8, 2, 1, 1)},
        {"negative line length", geometry(8, 2, 1, -1)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        BandInfo_Base record = Band_Record(16, 10, 1, 3); // 20 valid bytes
        record.bandData_Property(row.g);
        record.FireCount_Set(3);
        const BandInfo_Base before = record;
        CErrorLogMark log;
        EXPECT_FALSE(m_process.PrepareBand(record));
        EXPECT_TRUE(log.Has(",PrepareBand_PrintData_ByUnit_1Bit_To_2Bit,")) << log.Text();
        Expect_Unchanged(before, record);
    }
}

// The X start: origin minus the spit-slot distance, plus the bidirectional correction on left-to-right
// passes, and a positive X offset added with the origin on the right, subtracted with it on the left.
TEST_F(PrepareBandTest, XStartByDirectionOffsetAndOriginSide)
{
    Job_Store();
    SCommonJobInfo common = m_job->CommonJobInfo();
    common.X_Origin = 50.0f;
    m_job->CommonJobInfo(common);
    SAxisPrint_X axis = GC_Helper::AxisPrint().AxisPrint_x();
    axis.JobOrigin = true;
    axis.OriginOffset_mm = 0.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(axis, false));
    ASSERT_TRUE(m_process.Init_Param());
    const int origin = GC_Helper::mm_2_pixel_X(50.0f);
    ASSERT_EQ(m_process.XOrigin_Get(), origin);

    ASSERT_TRUE(Param().PrintWay_Prepare());
    ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set({true, 10.0f, 20.0f}, false));
    CMaskData_Base::SValues mask;
    mask.xPassDivisor = 1;
    Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(mask));
    ASSERT_TRUE(Param().SpitSlotParam_Init());
    const int slot = Param().dis_of_origin_2_spitSlot();
    ASSERT_EQ(slot, GC_Helper::mm_2_pixel_X(40.0f));
    ASSERT_TRUE(Param().UnitInfo_Horizon().Bidir_Left2Right(3.0f));
    const int bidir = Param().UnitInfo_Horizon().Bidir_PrinterResolution();
    ASSERT_NE(bidir, 0);

    const struct
    {
        EScanDirection_X direction;
        int offset;
        ELocationType_X originSide;
        int expected;
    } rows[] = {
        {EScanDirection_X::Left2Right, 0, ELocationType_X::Left, origin - slot + bidir},
        {EScanDirection_X::Right2Left, 0, ELocationType_X::Left, origin - slot},
        {EScanDirection_X::None, 0, ELocationType_X::Left, origin - slot},
        {EScanDirection_X::Left2Right, 30, ELocationType_X::Left, origin - slot + bidir - 30},
        {EScanDirection_X::Left2Right, 30, ELocationType_X::Right, origin - slot + bidir + 30},
        {EScanDirection_X::Right2Left, 30, ELocationType_X::Right, origin - slot + 30},
        {EScanDirection_X::Right2Left, 30, ELocationType_X::None, origin - slot - 30},
        {EScanDirection_X::Right2Left, -30, ELocationType_X::Right, origin - slot},
        {EScanDirection_X::Left2Right, -30, ELocationType_X::Left, origin - slot + bidir},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << int(row.direction) << ", offset " << row.offset << ", origin "
                                          << int(row.originSide));
        m_process.OriginType_Set(row.originSide);
        BandInfo_Base record = Fires_Record(4, 2, row.direction);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.XOffset = row.offset;
        record.bandData_Property_1(attributes);
        ASSERT_TRUE(m_process.PrepareBand_PrintData_XStartPrintPos(record));
        EXPECT_EQ(record.XStartPrintPos_Get(), row.expected);
    }

    // A start outside int is refused, the record keeps its start.
    m_process.XOrigin_Set(INT_MIN + 10);
    BandInfo_Base record = Fires_Record(4, 2, EScanDirection_X::Right2Left);
    CBandData::SProperty_1 attributes = record.bandData_Property_1();
    attributes.XOffset = 100;
    record.bandData_Property_1(attributes);
    record.XStartPrintPos_Set(7);
    m_process.OriginType_Set(ELocationType_X::Right);
    CErrorLogMark log;
    EXPECT_FALSE(m_process.PrepareBand_PrintData_XStartPrintPos(record));
    EXPECT_TRUE(log.Has("outside int")) << log.Text();
    EXPECT_EQ(record.XStartPrintPos_Get(), 7);
}

TEST_F(PrepareBandTest, InitParamFailsWithoutJob)
{
    Param().PrintType(EPrintType::Job_Scanning);
    m_process.XOrigin_Set(12);
    CErrorLogMark log;
    EXPECT_FALSE(m_process.Init_Param());
    EXPECT_TRUE(log.Has(",Init_Param,")) << log.Text();
    EXPECT_EQ(m_process.XOrigin_Get(), 12);
}

// The Lo forms: Lo1 has 8 / bitsPerPixel_actual fires in each line, Lo2 takes the generator's fire
// count and no bytes per fire; both then set speed and start.
TEST_F(PrepareBandTest, LoForms)
{
    Words_Set(0, 0, 0); // the Lo forms do not read the layout words
    const struct
    {
        const char* what;
        EProcedure procedure;
        int actualBits, lines, fireCountAttribute;
        bool ok;
        int bytesPerFire, fires;
    } rows[] = {
        {"Lo1, 2 bits, 100 lines", EProcedure::Lo1, 2, 100, 0, true, 4, 400},
        {"Lo1, 1 bit, 3 lines", EProcedure::Lo1, 1, 3, 0, true, 4, 24},
        {"Lo1, 3 bits, 5 lines", EProcedure::Lo1, 3, 5, 0, true, 4, 13},
        {"Lo1, 0 bits", EProcedure::Lo1, 0, 100, 0, false, 4, -1},
        {"Lo1, -2 bits", EProcedure::Lo1, -2, 100, 0, false, 4, -1},
        {"Lo2", EProcedure::Lo2, 2, 100, 321, true, 0, 321},
        {"Lo2, fire count 0", EProcedure::Lo2, 2, 100, 0, true, 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CPrepareProcess process(row.procedure);
        process.XOrigin_Set(900);
        BandInfo_Base record = Band_Record(32, row.lines, 2, 4);
        CBandData::SProperty_1 attributes = record.bandData_Property_1();
        attributes.bitsPerPixel_actual = row.actualBits;
        attributes.fireCount = row.fireCountAttribute;
        record.bandData_Property_1(attributes);
        record.FireCount_Set(-1);
        const std::vector<uint8_t> bytes = Bytes(record);
        CErrorLogMark log;
        ASSERT_EQ(process.PrepareBand(record), row.ok);
        EXPECT_EQ(record.ByteCountOfEachFire_Get(), row.bytesPerFire);
        EXPECT_EQ(record.FireCount_Get(), row.fires);
        EXPECT_EQ(Bytes(record), bytes);
        if (row.ok)
        {
            EXPECT_EQ(record.speed_x(), EPrintSpeedMode::High);
            EXPECT_EQ(record.XStartPrintPos_Get(), 900);
        }
        else
            EXPECT_TRUE(log.Has(",PrepareBand_PrintData_Lo1,")) << log.Text();
    }
}

namespace
{
class WaveformModeTest : public draviktest::PacketStackTest
{
protected:
    static constexpr uint8_t kHeadBoardType = 3;
    static constexpr uint32_t kWaveformRegister = 3;

    void SetUp() override
    {
        PacketStackTest::SetUp();
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
    }

    static size_t Writes()
    {
        size_t n = 0;
        for (const auto& a : draviktest::Emu().PacketRegAccess_Get())
            n += a.Write ? 1 : 0;
        return n;
    }
};
} // namespace

// At job start the job's waveform goes to the head boards only with X white skipping on and a mode
// named; a refused mode does not fail the job.
TEST_F(WaveformModeTest, SetOnlyWithWhiteSkippingAndAMode)
{
    const struct
    {
        const char* what;
        bool jumpWhiteX;
        EWaveformMode mode;
        size_t writes;
        uint32_t reg;
    } rows[] = {
        {"switch off", false, EWaveformMode::_03, 0, 0},
        {"no mode", true, EWaveformMode::_None, 0, 0},
        {"ROM waveform 3", true, EWaveformMode::_03, 1, 2},
        {"RAM waveform", true, EWaveformMode::Custom, 1, 8},
        {"mode outside the table", true, EWaveformMode(12), 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        JumpWhite_Store(row.jumpWhiteX, false);
        draviktest::Emu().PacketReg_Set(0, kHeadBoardType, 0, kWaveformRegister, 0);
        draviktest::Emu().PacketRecords_Clear();
        CPrepareProcess process;
        process.Answers().waveform = row.mode;
        EXPECT_TRUE(process.Initialize_WaveformMode());
        EXPECT_EQ(Writes(), row.writes);
        EXPECT_EQ(draviktest::Emu().PacketReg_Get(0, kHeadBoardType, 0, kWaveformRegister), row.reg);
    }
}
