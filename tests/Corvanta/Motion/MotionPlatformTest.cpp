// What the motion pages add to the store, the units and the board writer: the print-speed and wave-time
// setters, the X-speed writer's refusals, the per-second unit texts and the profile names.
#include <gtest/gtest.h>

#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "Config2Board.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "UiMachine.h"

// Saves print speeds and wave times, reloads the settings and reads them back, and checks that
// refused records leave the old values. It then runs the Config2Board speed functions with no
// writer, with a recording writer, under the test switch and with the installed writer but no
// device, and ends with the unit and profile texts. The writer, the switch, the list of kinds and
// the refused record name outlive a single call, so a test that changes one of them has to put it
// back. The installed writer in particular must be restored, because the test after the writer
// test relies on it.
TEST(MotionStore, PrintSpeedAndWaveTimesRoundTripThroughTheirFiles)
{
    UiTestKit::UiMachine machine("usb3-motion");
    CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
    ASSERT_TRUE(speeds.speed_value_set(1, 4568, false));
    ASSERT_TRUE(speeds.speed_value_set(2, 9000, false));
    ASSERT_TRUE(speeds.speed_value_set(3, 17000, true));
    // Only modes 1 to 3 were accepted above; the numbers just outside, 0 and 4, and a negative one
    // must be refused.
    for (const int mode : {0, 4, -1})
        EXPECT_FALSE(speeds.speed_value_set(mode, 1, true)) << mode;
    CSerialize_HeadSetting_Toshiba& heads = GC_Helper::HeadSetting_Toshiba();
    ASSERT_TRUE(heads.WaveTime_speedlow_set(63, false));
    // A negative wave time is a valid value and has to keep its sign through the file.
    ASSERT_TRUE(heads.WaveTime_speedmiddle_set(-5, false));
    ASSERT_TRUE(heads.WaveTime_speedhigh_set(12, true));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 4568);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 9000);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(3), 17000);
    const SToshibaJobParam& job = GC_Helper::HeadSetting_Toshiba().JobParam();
    EXPECT_EQ(job.WaveTime_SpeedLow, 63);
    EXPECT_EQ(job.WaveTime_SpeedMiddle, -5);
    EXPECT_EQ(job.WaveTime_SpeedHigh, 12);

    // A refused record changes nothing.
    wendlecot_test::RecordSet_Refuse("SPrintSpeed");
    EXPECT_FALSE(GC_Helper::PrintSpeed().speed_value_set(1, 1, true));
    wendlecot_test::RecordSet_Refuse("SToshibaJobParam");
    EXPECT_FALSE(GC_Helper::HeadSetting_Toshiba().WaveTime_speedlow_set(1, true));
    wendlecot_test::RecordSet_Refuse("");
    // Read without a reload, so this checks that the refused calls left the values in memory alone
    // too.
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 4568);
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().JobParam().WaveTime_SpeedLow, 63);
}

TEST(MotionStore, TheXSpeedWriterRefusesWithoutAWriterAndUnderTheTestSwitchAndRecordsEveryKind)
{
    // Kept so it can be handed back at the end. Between here and there only EXPECTs follow once a
    // writer is confirmed, so a failing check cannot skip the restore.
    const auto installed = Config2Board::XSpeed_Writer_Get();
    ASSERT_TRUE(installed) << "the program's writer is installed when its libraries load";
    Config2Board::XSpeed_Kinds_Clear();
    std::wstring error;
    // An empty function stands for no writer; the call has to fail with a text and not try to
    // invoke it.
    Config2Board::XSpeed_Writer_Set({});
    EXPECT_FALSE(Config2Board::Config2Board_Print_Speed(error));
    EXPECT_NE(error.find(L"no X-speed writer"), std::wstring::npos);

    std::vector<Config2Board::EXSpeedKind> written;
    Config2Board::XSpeed_Writer_Set([&](Config2Board::EXSpeedKind kind, std::wstring&) {
        written.push_back(kind);
        return true;
    });
    error.clear();
    EXPECT_TRUE(Config2Board::Config2Board_PrintReturn_Speed(error));
    // The switch acts ahead of the writer: the refused call adds nothing to the written list.
    Config2Board::Fail_Set(true);
    EXPECT_FALSE(Config2Board::Config2Board_PrintReturn_SpeedupTime(error));
    EXPECT_NE(error.find(L"test switch"), std::wstring::npos);
    Config2Board::Fail_Set(false);
    EXPECT_TRUE(Config2Board::Config2Board_PrintReturn_SpeedupTime(error));
    using K = Config2Board::EXSpeedKind;
    // Four calls were made, but only the second and fourth reached the writer. The list of kinds
    // holds all four, including the one without a writer and the one under the switch.
    EXPECT_EQ(written, (std::vector<K>{K::PrintReturnSpeed, K::PrintReturnSpeedupTime}));
    EXPECT_EQ(Config2Board::XSpeed_Kinds_Get(), (std::vector<K>{K::PrintSpeed, K::PrintReturnSpeed, K::PrintReturnSpeedupTime, K::PrintReturnSpeedupTime}));
    Config2Board::XSpeed_Writer_Set(installed);
}

TEST(MotionStore, TheInstalledXSpeedWriterFailsWithoutADevice)
{
    UiTestKit::UiMachine machine("usb3-motion");
    std::wstring error;
    EXPECT_FALSE(Config2Board::Config2Board_Print_Speed(error));
    EXPECT_NE(error.find(L"MaxFreq_X_Set"), std::wstring::npos);
    // Without the X_PrintReturn profile the speed-up time has nothing to be taken from, so the
    // error names the missing profile and not a device call.
    MotionTest::profileRemove(EMotorParamType::X_PrintReturn);
    error.clear();
    EXPECT_FALSE(Config2Board::Config2Board_PrintReturn_SpeedupTime(error));
    EXPECT_NE(error.find(L"no X print profile"), std::wstring::npos);
}

TEST(MotionUnits, PerSecondTextsAndTheCorrectedProfileNames)
{
    UiTestKit::UiMachine machine("usb3-motion");
    EXPECT_EQ(GeneralUnitHelper::CurrentUnit_2_Abbreviation(), L"mm");
    EXPECT_EQ(GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second(), L"mm/s");
    // Starting from "v" shows that both functions append: "v", then "(mm/s)" from the current
    // unit, then "(pulse/s)" from the unit passed in.
    std::wstring text = L"v";
    GeneralUnitHelper::AddCurrentUnitAbbreviation_per_Second(text);
    GeneralUnitHelper::AddCertainUnitAbbreviation_per_Second(EGeneralUnit::Pulse, text);
    EXPECT_EQ(text, L"v(mm/s)(pulse/s)");
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    EXPECT_EQ(GeneralUnitHelper::CurrentUnit_2_Abbreviation_per_Second(), L"in/s");
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    EXPECT_EQ(Enum_2_String::from_EMotorParamType(EMotorParamType::X_CcdScan), L"X_CcdScan");
    EXPECT_EQ(Enum_2_String::from_EMotorParamType(EMotorParamType::Y_JumpWhite), L"Y_JumpWhite");
}
