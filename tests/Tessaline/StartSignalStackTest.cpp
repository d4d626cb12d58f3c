// The values the job parameters take from the boards' automatic reports, over the emulated printer's
// packet link: the print-start signal of the step motor and the first direction of a bidirectional
// job chosen by the carriage position.
#include "AutoReportValue_Help.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "DravikFixture.h"
#include "TessalineFixture.h"

using namespace draviktest;
using namespace tessalinetest;

namespace
{
class TessalineStackTest : public PacketStackTest
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        Cart_Set();
        PacketStackTest::SetUp();
        ASSERT_TRUE(Tessaline::Initialize());
    }

    void TearDown() override
    {
        Tessaline::UnInitialize();
        PacketStackTest::TearDown();
    }

    static CPrintParamGlobal& Param() { return Tessaline::PrintParam(); }
};

constexpr int SensorBit = 3;

void StartSignal_Set(int mode)
{
    SStepMotorInfo info;
    info.MotorId = 2;
    info.PrintStartSignalMode = mode;
    info.Key = SSensorParam_Key(EBoardType(1), 0, SensorBit);
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({info}, false));
}
} // namespace

TEST_F(TessalineStackTest, PrintStartSignalByMode)
{
    Param().PrintType(EPrintType::Pattern_Test); // step motor Y
    const struct
    {
        int mode;
        bool sensorHigh;
        bool present;
    } cases[] = {
        {1, true, true}, {1, false, false}, {2, true, false}, {2, false, true}, {0, true, true}, {0, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", sensor " << (c.sensorHigh ? "high" : "low"));
        StartSignal_Set(c.mode);
        Report_Set(EEmuReportWord::MainBoardSensor, c.sensorHigh ? 1u << SensorBit : 0u);
        EXPECT_EQ(Param().IsEnable_PrintStartSignal(), c.present);
    }

    // The step motor without a record: no signal, logged.
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({}, false));
    const std::string mark = Log_Mark();
    EXPECT_FALSE(Param().IsEnable_PrintStartSignal());
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find(",IsEnable_PrintStartSignal,"), std::string::npos) << log;
}

// Bidirectional job, rule by carriage position: the middle of a 1440-pixel job at 720 dpi with the X
// origin at 0 is 25.4 mm; a carriage exactly there counts as past the middle.
TEST_F(TessalineStackTest, FirstDirectionByCarriagePosition)
{
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
    basic.ScanModeFromJob = false;
    basic.ScanMode = 3;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
    SDPConfig_Common2 rule = GC_Helper::DPConfig().CommonData_2();
    rule.BidirRule = 2;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(rule, false));

    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set([] { SAxisCommon_X x{}; x.Origin_mm = 0.0f; return x; }(), false));
    const SJobShape shape;
    const auto job = Job_Make(shape, Raster_Write(shape));
    Param().PrintType(EPrintType::Job_Scanning);
    ASSERT_TRUE(Param().JobInformation(job));

    const struct
    {
        uint32_t carriage; // pixels at 10 per mm
        ELocationType_X origin;
        bool ok;
        EScanDirection_X direction;
    } cases[] = {
        {254, ELocationType_X::Left, true, EScanDirection_X::Right2Left},
        {253, ELocationType_X::Left, true, EScanDirection_X::Left2Right},
        {254, ELocationType_X::Right, true, EScanDirection_X::Left2Right},
        {100, ELocationType_X::Right, true, EScanDirection_X::Right2Left},
        {254, ELocationType_X::None, false, EScanDirection_X::Right2Left},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "carriage " << c.carriage << ", origin " << int(c.origin));
        SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
        origin.X = c.origin;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, false));
        Report_Set(EEmuReportWord::MotorPos_X, c.carriage);
        if (c.carriage == 254)
        {
            ASSERT_EQ(AutoReportValue_Help::MotorPos_x_mm(), 1440.0f / 720.0f * 25.4f * 0.5f + Param().XOrigin_mm());
        }
        EXPECT_EQ(Param().Print_Prepare(), c.ok);
        EXPECT_EQ(Param().XFirstScanDirection(), c.direction);
    }
}
