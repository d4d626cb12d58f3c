// Settings the packet link and its device API read: the data channels, the head boards, the channel
// widths, the sensors and the axis unit factors. Saved values come back after a reload; the unit
// converters (X at the printer's X resolution) round half away from zero and refuse factors and results
// they cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "ELanguageType.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace fs = std::filesystem;

namespace
{
// Fixture that starts each test from the defaults by deleting the saved settings and reloading the
// store. TearDown does the same, so nothing saved there reaches the next test.
class PacketLinkSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(Variable_Get());
        // Succeeds with the folder gone: a missing file is no error and gives the defaults, unlike
        // a file that cannot be read.
        ASSERT_TRUE(GC_Helper::Store_Reload());
    }
    void TearDown() override
    {
        fs::remove_all(Variable_Get());
        GC_Helper::Store_Reload();
    }
    static fs::path Variable_Get()
    {
        return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
    }
};

// Builds an entry with a fixed board type and board, so entries differ only in what the caller
// passes. Motor and board type are cast from plain numbers.
SMotorSensorParam MotorSensor(int motor, ESensorPositionType position, ESensorTriggerType trigger, int bit)
{
    SMotorSensorParam param;
    param.MotorId = EMotorId(motor);
    param.PositionType = position;
    param.TriggerType = trigger;
    param.Key = SSensorParam_Key(EBoardType(3), 1, bit);
    return param;
}
} // namespace

TEST_F(PacketLinkSettings, SavedRecordsSurviveAReload)
{
    // Two channels that both differ from the single default one, so a reload that fell back to the
    // defaults could not pass.
    const std::vector<SMacChannel> channels{{EMacAddress::Mac_2, "veth-ch0"}, {EMacAddress::Mac_9, "enp3s0"}};
    const std::vector<SHeadBoardLocation> boards{{0, 0}, {1, 2}};
    // The whole record is read, two of its words are changed and it is written back, which keeps
    // the other words.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DataWidth] = 4;
    common.Words[SDPOption_Common::Word_DataProcedureKind] = SDPOption_Common::DataProcedureKind_Style03_01;
    const SCertainSensorParam ink{ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 12)};
    // A trigger type cast from a plain 7 and a bit number of -1 have to come back as they were,
    // not clipped or replaced.
    const SCertainSensorParam emergency{ESensorTriggerType(7), SSensorParam_Key(EBoardType(3), 2, -1)};
    // The same motor appears twice with different positions, so the list must keep both entries
    // and their order.
    const std::vector<SMotorSensorParam> motors{MotorSensor(2, ESensorPositionType::Origin, ESensorTriggerType::High, 3),
                                                MotorSensor(2, ESensorPositionType::Limit, ESensorTriggerType::Low, 33)};
    // Both factors are exact in binary, so they can be compared for equality after the trip
    // through text.
    const SUnitFactor factor{80.5f, 12.25f};

    // SetUp removed the folder, so it is made again before the first save.
    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(channels, true));
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
    ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({1, 1, 2}, true));
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set(boards, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistInk_Set(ink, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_Emergency_Set(emergency, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(motors, true));
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, true));
    // Drops the running values and reads the files, so the checks below see what was saved and not
    // what was set.
    ASSERT_TRUE(GC_Helper::Store_Reload());

    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list(), channels);
    EXPECT_EQ(GC_Helper::DPOption().Common().DataWidth(), 4);
    EXPECT_EQ(GC_Helper::DPOption().Common().DataProcedureKind(), 4);
    EXPECT_EQ(GC_Helper::DPOption().DataWidth_Channel_list(), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(GC_Helper::DPOption().HeadBoardLocation_list(), boards);
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_ExistInk(), ink);
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_Emergency_Get(), emergency);
    // Never set in this test: it must still equal a default record, which catches a neighbouring
    // sensor's value stored under the wrong name.
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_ExistMedia(), SCertainSensorParam{});
    EXPECT_EQ(GC_Helper::SensorConfig().MotorSensorParam_list(), motors);
    EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor(), factor);

    // With the files gone, a reload has to return to the defaults and not keep the values still in
    // memory.
    fs::remove_all(Variable_Get());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::NetworkCommon().MacChannel_list(), (std::vector<SMacChannel>{{EMacAddress::Mac_1, "eth0"}}));
    EXPECT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list().empty());
    EXPECT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list().empty());
}

TEST_F(PacketLinkSettings, MotorSensorEntryIsFoundByMotorAndPosition)
{
    // The first entry shares the position but belongs to another motor. A search by position alone
    // would return its bit 5 instead of 6.
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set(
        {MotorSensor(4, ESensorPositionType::Limit, ESensorTriggerType::High, 5),
         MotorSensor(2, ESensorPositionType::Limit, ESensorTriggerType::Low, 6)},
        false));
    // Filled with values found in neither entry, so a call that returned true without writing the
    // result would be noticed.
    SMotorSensorParam found = MotorSensor(0, ESensorPositionType::None, ESensorTriggerType::None, 99);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId(2), ESensorPositionType::Limit, found));
    EXPECT_EQ(found.Key.bitNumber, 6);
    EXPECT_EQ(found.TriggerType, ESensorTriggerType::Low);

    // A miss must leave the caller's record as it was. Motor 2 has a Limit entry but no Origin
    // entry, so both parts of the key have to match.
    const SMotorSensorParam before = found;
    EXPECT_FALSE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId(2), ESensorPositionType::Origin, found));
    EXPECT_EQ(found, before);
}

TEST_F(PacketLinkSettings, UnitConvertersUseTheStoredFactors)
{
    // The factors are pulses per millimetre, 4 for Y and 0.5 for Z. So -1 pulse is -1 / 4 = -0.25
    // mm on Y, and 3 pulses are 3 / 0.5 = 6 mm on Z.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({4.0f, 0.5f}, false));
    EXPECT_FLOAT_EQ(GC_Helper::pulse_2_mm_Y(-1), -0.25f);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Y(1.5f), 6);
    EXPECT_FLOAT_EQ(GC_Helper::pulse_2_mm_Z(3), 6.0f);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Z(3.0f), 2); // 1.5 rounds away from zero
    // At a resolution in dots per inch, independent of the stored factors.
    EXPECT_EQ(GC_Helper::mm_2_pixel(25.4f, 720), 720);
    EXPECT_EQ(GC_Helper::mm_2_pixel(600.0f, 360), 8504); // 8503.94
    EXPECT_EQ(GC_Helper::mm_2_pixel(-1.27f, 100), -5);

    // A factor of 0 would divide by zero, and a result beyond int has no value: both give 0.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({0.0f, 0.5f}, false));
    EXPECT_EQ(GC_Helper::pulse_2_mm_Y(100), 0.0f);
    EXPECT_EQ(GC_Helper::mm_2_pulse_Y(1.0f), 0);
    // The factor is usable again, so the next 0 comes from the range alone: 1.0e9 mm x 4 is 4.0e9
    // pulses, past the int limit of 2147483647.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({4.0f, 0.5f}, false));
    EXPECT_EQ(GC_Helper::mm_2_pulse_Y(1.0e9f), 0);
    EXPECT_EQ(GC_Helper::mm_2_pixel(1.0f, 0), 0);
    EXPECT_EQ(GC_Helper::mm_2_pixel(1.0e9f, 2400), 0);
}

// X positions count pixels at the maximum X printer resolution, whatever the Y and Z factors say;
// worked by hand: pixels = mm x dpi / 25.4 to the nearest, halves away from zero.
TEST_F(PacketLinkSettings, XConvertsAtThePrinterResolution)
{
    // Factors that would give quite different pixels if X used one of them: 50 mm at 4 per mm is
    // 200, not the 1417 expected at 720 dpi.
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({4.0f, 0.5f}, false));
    // Rows where rounding to nearest and cutting off differ are the telling ones: 0.3 mm at 720
    // dpi is 8.50 and gives 9, while at 1440 dpi it is 17.01 and gives 17. Negative rows mirror
    // the positive ones.
    const struct
    {
        int dpi;
        float mm;
        int pixels;
        const char* exact; // mm x dpi / 25.4
    } toPixels[] = {
        {254, 2.45f, 25, "24.5"},       {254, -2.45f, -25, "-24.5"},        {720, 50.0f, 1417, "1417.32"},
        {720, 100.0f, 2835, "2834.65"}, {720, -100.0f, -2835, "-2834.65"},  {720, 0.3f, 9, "8.50"},
        {1440, 50.0f, 2835, "2834.65"}, {1440, 1000.0f, 56693, "56692.91"}, {1440, 0.3f, 17, "17.01"},
        {2880, 50.0f, 5669, "5669.29"}, {2880, 100.0f, 11339, "11338.58"},  {2880, 3000.0f, 340157, "340157.48"},
        {2880, -0.3f, -34, "-34.02"},
    };
    for (const auto& c : toPixels)
    {
        // Adds the row's input and exact value to any failure message inside this pass of the
        // loop.
        SCOPED_TRACE(::testing::Message() << c.mm << " mm at " << c.dpi << " dpi: " << c.exact);
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(c.dpi, false));
        EXPECT_EQ(GC_Helper::mm_2_pixel_X(c.mm), c.pixels);
        // The general converter must agree when given the same resolution, so the two cannot drift
        // apart.
        EXPECT_EQ(GC_Helper::mm_2_pixel(c.mm, c.dpi), c.pixels);
    }
    // The way back is pixels x 25.4 / dpi. It does not undo the rounding: 100 mm at 720 dpi became
    // 2835 pixels, and those give 100.0125 mm.
    const struct
    {
        int dpi;
        int pixels;
        float mm;
    } toMm[] = {
        {254, 25, 2.5f},          {720, 720, 25.4f},          {720, 2835, 100.0125f},       {1440, 1440, 25.4f},
        {1440, 5669, 99.994858f}, {2880, 11339, 100.003677f}, {2880, -11339, -100.003677f},
    };
    for (const auto& c : toMm)
    {
        SCOPED_TRACE(::testing::Message() << c.pixels << " pixels at " << c.dpi << " dpi");
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(c.dpi, false));
        EXPECT_FLOAT_EQ(GC_Helper::pixel_2_mm_X(c.pixels), c.mm);
    }

    // A resolution that is not positive converts nothing, and says so.
    for (int dpi : {0, -720})
    {
        SCOPED_TRACE(dpi);
        // The setter accepts these values, so the guard has to sit in the converters.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(dpi, false));
        EXPECT_EQ(GC_Helper::mm_2_pixel_X(1.0f), 0);
        EXPECT_EQ(GC_Helper::pixel_2_mm_X(100), 0.0f);
    }
    // A result beyond int has no value.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2880, false));
    // At 2880 dpi the int range ends near 18.9 million mm; this asks for 20 million.
    EXPECT_EQ(GC_Helper::mm_2_pixel_X(2.0e7f), 0); // 2267716535 pixels
}

// Y2 converts by its own factor under the rules of the Y pair.
TEST_F(PacketLinkSettings, Y2ConvertsByItsOwnFactorLikeY)
{
    // Read before anything is set, so this pins the default. The older unit file further down has
    // no Y2 element and relies on a default as well.
    EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Y2, 100.0f);
    // Each row holds two separate conversions, pulses to mm and mmIn to pulsesOut; the second does
    // not undo the first. In the last row 0 pulses is an ordinary 0 mm, while 1.0e9 mm x 4 is out
    // of range.
    const struct
    {
        float factor;
        int pulses;
        float mm;
        float mmIn;
        int pulsesOut;
    } cases[] = {
        {4.0f, -1, -0.25f, 1.5f, 6},        // 6 pulses; -1 pulse is -0.25 mm
        {100.0f, 2540, 25.4f, 1.27f, 127},
        {0.0f, 100, 0.0f, 1.0f, 0},       // no factor: 0 and a log line
        {-2.0f, 100, 0.0f, 1.0f, 0},
        {4.0f, 0, 0.0f, 1.0e9f, 0},       // beyond int
    };
    for (const auto& c : cases)
    {
        // Y keeps a factor of its own: a Y2 conversion never reads it.
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({7.0f, 0.5f, c.factor}, false));
        // If Y's factor of 7 were used by mistake, the first row's 1.5 mm would make 10.5 pulses
        // and round to 11 instead of 6.
        EXPECT_FLOAT_EQ(GC_Helper::pulse_2_mm_Y2(c.pulses), c.mm) << c.factor;
        EXPECT_EQ(GC_Helper::mm_2_pulse_Y2(c.mmIn), c.pulsesOut) << c.factor;
    }
}

// The new fields survive a save and a reload; a value that is no number leaves the file unread.
TEST_F(PacketLinkSettings, TheY2FactorAndTheYNegativeCalibrationRoundTrip)
{
    fs::create_directories(Variable_Get());
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set({4.0f, 0.5f, 12.5f}, true));
    // Copied from the store first, so that saving the new calibration keeps the other Y fields.
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.yOriginNegativeCali_mm = -1.25f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Y2, 12.5f);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().yOriginNegativeCali_mm, -1.25f);

    const struct
    {
        const char* file;
        const char* text;
    } unreadable[] = {
        {"UnitConvert.xml", "<UnitConvert><PulsePerMm_Y2>abc</PulsePerMm_Y2></UnitConvert>"},
        {"AxisParam.xml", "<AxisCommon_y><yOriginNegativeCali_mm>abc</yOriginNegativeCali_mm></AxisCommon_y>"},
    };
    // Both files saved above must go before the loop. Otherwise the good UnitConvert.xml would
    // still supply 12.5 while AxisParam.xml is the broken one, and the check for the default 100
    // would fail.
    fs::remove(Variable_Get() / "UnitConvert.xml");
    fs::remove(Variable_Get() / "AxisParam.xml");
    for (const auto& c : unreadable)
    {
        {
            // The inner block closes the stream, so the text is on disk before the reload reads
            // it.
            std::ofstream file(Variable_Get() / c.file);
            file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CustomSerializeNode>" << c.text << "</CustomSerializeNode>\n";
        }
        // One unreadable file makes the whole reload report false. The object concerned takes its
        // defaults and does not keep the 12.5 or -1.25 that was in memory.
        EXPECT_FALSE(GC_Helper::Store_Reload()) << c.file;
        EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Y2, 100.0f) << c.file;
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().yOriginNegativeCali_mm, 0.0f) << c.file;
        // Leaves the next row with only its own broken file.
        fs::remove(Variable_Get() / c.file);
    }
}

// A unit file of an older version held an X factor of its own: it still reads, its Y and Z factors
// apply, and X follows the printer resolution.
TEST_F(PacketLinkSettings, AnOlderUnitFileStillReads)
{
    fs::create_directories(Variable_Get());
    {
        std::ofstream file(Variable_Get() / "UnitConvert.xml");
        file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CustomSerializeNode><UnitConvert>"
                "<PixelPerMm_X>10</PixelPerMm_X><PulsePerMm_Y>4</PulsePerMm_Y><PulsePerMm_Z>0.5</PulsePerMm_Z>"
                "</UnitConvert></CustomSerializeNode>\n";
    }
    ASSERT_TRUE(GC_Helper::Store_Reload());
    // The unknown X element is skipped without failing the read, and the missing Y2 factor keeps
    // its default.
    EXPECT_EQ(GC_Helper::UnitConvert().UnitFactor(), (SUnitFactor{4.0f, 0.5f}));
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(720, false));
    // One inch at 720 dpi. The file's X factor of 10 per mm would have given 254.
    EXPECT_EQ(GC_Helper::mm_2_pixel_X(25.4f), 720);
}

// The records the combined settings pages and the double-Y overlay edit survive a save and a reload;
// a value of them that is no number leaves its file unread.
TEST_F(PacketLinkSettings, TheCombinedSettingsRecordsRoundTripAndReadStrictly)
{
    // Each object names its own file, so the folders are taken from those paths and not assumed to
    // be the fixture's one.
    for (const std::wstring& path : {GC_Helper::BasicConfig().XmlFilePath_Get(), GC_Helper::LCDConfig().XmlFilePath_Get(),
                                     GC_Helper::Resolution().XmlFilePath_Get(), GC_Helper::DPConfig().XmlFilePath_Get(),
                                     GC_Helper::CaliConfig_Step().XmlFilePath_Get(), GC_Helper::AxisParam().XmlFilePath_Get()})
        fs::create_directories(FileHelper::fs_path(path).parent_path());
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    // Both indexes default to -1. They are then set to different numbers, so that swapping the two
    // elements in the file would show.
    EXPECT_EQ(basic.FirstReady_ActionIndex, -1);
    EXPECT_EQ(basic.CutPaper_ManualIndex, -1);
    basic.FirstReady_ActionIndex = 2;
    basic.CutPaper_ManualIndex = 1;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true));
    ASSERT_TRUE(GC_Helper::LCDConfig().LcdParam_List_Set({{ELcdMode::Panel_2}, {ELcdMode::Panel_Serial}}, true));
    // This setter takes no save flag, yet the language is expected after the reload, so it has to
    // save by itself.
    ASSERT_TRUE(GC_Helper::LCDConfig().set_lcd_Languge(ELanguageType::Japanese));
    ASSERT_TRUE(GC_Helper::Resolution().xMinJobResolution_set(720, true));
    SDuplicateParam duplicate{false, 3, -12};
    ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Store(duplicate, true));
    SCaliConfig_Step step = GC_Helper::CaliConfig_Step().CaliConfig();
    // Off by default, so finding it on after the reload proves that it came from the file.
    EXPECT_FALSE(step.StepCaliDetail);
    step.StepCaliDetail = true;
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(step, true));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    // Two entries, so index 2 is the first one out of range and both setters refuse it.
    // SetStartpos(1, 20.25f) replaces the 30.0 and leaves that entry's flag false. All of this
    // edits the local copy; the store changes only with AxisCommon_y_Set.
    y.posBeforePrintDYC.list = {{true, 10.5f}, {false, 30.0f}};
    EXPECT_FALSE(y.posBeforePrintDYC.SetIsUsed(2, true));
    EXPECT_FALSE(y.posBeforePrintDYC.SetStartpos(2, 1.0f));
    ASSERT_TRUE(y.posBeforePrintDYC.SetStartpos(1, 20.25f));
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));

    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam(), basic);
    EXPECT_EQ(GC_Helper::LCDConfig().LcdParam_List(),
              (std::vector<SLcdParam>{{ELcdMode::Panel_2}, {ELcdMode::Panel_Serial}}));
    EXPECT_EQ(GC_Helper::LCDConfig().lcd_Languge(), ELanguageType::Japanese);
    EXPECT_EQ(GC_Helper::Resolution().xMinJobResolution(), 720);
    SDuplicateParam none;
    // DuplicateParam_Get answers false for this stored record, while DuplicateParam_Store without
    // arguments still returns it. The round trip is therefore checked through the second.
    EXPECT_FALSE(GC_Helper::DPConfig().DuplicateParam_Get(none));
    EXPECT_EQ(GC_Helper::DPConfig().DuplicateParam_Store(), duplicate);
    EXPECT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig().StepCaliDetail);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().posBeforePrintDYC.list,
              (std::vector<SPosBeforePrintDYC_Y::SEntry>{{true, 10.5f}, {false, 20.25f}}));

    // Most rows put text where a number belongs. The mode of 9 is a number and is refused too, so
    // enum values are checked against those known. LCDConfig has two rows because each tests a
    // different element.
    const struct
    {
        std::wstring path;
        const char* text;
    } unreadable[] = {
        {GC_Helper::BasicConfig().XmlFilePath_Get(),
         "<SBasicCommonParam><CutPaper_ManualIndex>abc</CutPaper_ManualIndex></SBasicCommonParam>"},
        {GC_Helper::LCDConfig().XmlFilePath_Get(),
         "<LCDConfig><LcdParam_List><Item><mode>9</mode></Item></LcdParam_List></LCDConfig>"},
        {GC_Helper::LCDConfig().XmlFilePath_Get(), "<LCDConfig><lcd_Languge>abc</lcd_Languge></LCDConfig>"},
        {GC_Helper::Resolution().XmlFilePath_Get(), "<XMinJobResolution>abc</XMinJobResolution>"},
        {GC_Helper::CaliConfig_Step().XmlFilePath_Get(),
         "<CaliConfig_Step><StepCaliDetail>abc</StepCaliDetail></CaliConfig_Step>"},
        {GC_Helper::AxisParam().XmlFilePath_Get(),
         "<AxisCommon_y><posBeforePrintDYC><Item><isUsed>1</isUsed><startPos>abc</startPos></Item>"
         "</posBeforePrintDYC></AxisCommon_y>"},
        {GC_Helper::DeviceDrive().XmlFilePath_Get(),
         "<DeviceDrive><DD_CommonData><PrintStartSignal_Time>abc</PrintStartSignal_Time></DD_CommonData></DeviceDrive>"},
    };
    for (const auto& c : unreadable)
    {
        const fs::path file = FileHelper::fs_path(c.path);
        // Needed for DeviceDrive, whose folder was not among those made at the start of the test.
        fs::create_directories(file.parent_path());
        {
            // Opening the stream replaces the good file saved earlier. The files of the other
            // objects remain readable, so a failed reload points to this one.
            std::ofstream out(file);
            out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CustomSerializeNode>" << c.text
                << "</CustomSerializeNode>\n";
        }
        EXPECT_FALSE(GC_Helper::Store_Reload()) << c.text;
        fs::remove(file);
    }
    // Every file broken in the loop has been removed, so the reload succeeds again. The three
    // objects checked below are back at their defaults, not at the values saved earlier.
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().CutPaper_ManualIndex, -1);
    EXPECT_EQ(GC_Helper::Resolution().xMinJobResolution(), 360);
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_y().posBeforePrintDYC.list.empty());
}
