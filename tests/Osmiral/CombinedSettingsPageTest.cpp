// The global basic and first combined settings pages: each value to its own member, the others kept;
// the drive lists led by the empty entry; a refusal ending the write with the earlier steps kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_UmbriskParam.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Info_CombineSetting_1.h"
#include "Info_GlobalBasicConfig.h"
#include "Kelmarsh.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

using settingstest::CErrorLogMark;

namespace
{
class CombinedSettingsPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        m_commonBasic = Fendrake::CommonBasic().CommonData();
        SDD_CommonData drive;
        drive.SuctionPort_OutputName = "Suction";
        drive.PrintStartSignal_OutputName = "Start";
        drive.PrintCompleteSignal_OutputName = "Done";
        drive.ImpactAlarm_Value = 2;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        std::filesystem::remove_all(settingstest::SettingsFolder() / "CommonBasic.xml");
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(m_commonBasic, false));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        GC_Helper::Store_Reload();
    }

private:
    SCB_CommonData m_commonBasic;
};

TEST_F(CombinedSettingsPage, GlobalBasicDistancesAndNamesReachTheirMembers)
{
    const struct
    {
        EGeneralUnit unit;
        float xDistance;
    } rows[] = {{EGeneralUnit::Millimeter, 254.0f}, {EGeneralUnit::Inch, 10.0f}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.unit));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(row.unit));
        Info_GlobalBasicConfig::SCommonData data{row.xDistance, row.xDistance / 2, L"", L"Pump \u6cf5"};
        ASSERT_TRUE(Info_GlobalBasicConfig::CommonData_set(data));
        GC_Helper::Store_Reload();
        EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_x().xDistance_mm, 254.0f, 1e-3f);
        EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_y().yDistance_mm, 127.0f, 1e-3f);
        const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
        EXPECT_EQ(drive.PrintStartSignal_OutputName, ""); // the empty entry: an empty name
        EXPECT_EQ(StringUtils::string_2_wstring(drive.PrintCompleteSignal_OutputName, CCharSetName::GBK), L"Pump \u6cf5");
        EXPECT_EQ(drive.SuctionPort_OutputName, "Suction");
        Info_GlobalBasicConfig::SCommonData back;
        ASSERT_TRUE(Info_GlobalBasicConfig::CommonData_get(back));
        EXPECT_NEAR(back.xDistance, row.xDistance, 1e-4f);
        EXPECT_EQ(back.driveOutputName2, L"Pump \u6cf5");
    }
}

TEST_F(CombinedSettingsPage, GlobalBasicRefusalsKeepTheEarlierSteps)
{
    // A name that does not convert whole to GBK is refused, not stored cut short.
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_GlobalBasicConfig::CommonData_set({5.0f, 6.0f, L"Start", L"\u0E01"}));
    EXPECT_TRUE(mark.Has("failure: a drive output name without a GBK form")) << mark.Text();
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().xDistance_mm, 5.0f); // the axis file was written first
    EXPECT_EQ(GC_Helper::DeviceDrive().DD_CommonData().PrintCompleteSignal_OutputName, "");

    wendlecot_test::RecordSet_Refuse("SAxisCommon_Y");
    EXPECT_FALSE(Info_GlobalBasicConfig::CommonData_set({7.0f, 8.0f, L"", L""}));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().xDistance_mm, 7.0f); // in memory only
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().xDistance_mm, 5.0f);
}

TEST_F(CombinedSettingsPage, DriveListsLedByTheEmptyEntry)
{
    Info_GlobalBasicConfig::SDisplayData data;
    data.driveOutputList1 = {L"old"};
    ASSERT_TRUE(Info_GlobalBasicConfig::DisplayData_get(data));
    EXPECT_EQ(data.driveOutputList1, (std::vector<std::wstring>{L""}));
    EXPECT_EQ(data.driveOutputList2, data.driveOutputList1);
    std::vector<SDeviceDrive_Output> outputs(2);
    outputs[0].Name = "A";
    outputs[1].Name = "B";
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, false));
    ASSERT_TRUE(Info_GlobalBasicConfig::DisplayData_get(data));
    EXPECT_EQ(data.driveOutputList1, (std::vector<std::wstring>{L"", L"A", L"B"}));
    EXPECT_EQ(data.driveOutputList2, data.driveOutputList1);
}

TEST_F(CombinedSettingsPage, CombinedValuesReachTheirMembersOnly)
{
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_set({2, true, true, true, true, true}));
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::UmbriskParam().HeadProtectParam().inkTrayType, EInkTrayType::Type_2);
    EXPECT_EQ(GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm, SHeadProtectParam{}.posTolerance_XY_mm);
    EXPECT_TRUE(GC_Helper::DPConfig().StepJobLastWhite());
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData_2().dpFlagA);
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().dpFlagB);
    const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
    EXPECT_TRUE(drive.autoOfferInk);
    EXPECT_EQ(drive.PrintStartSignal_OutputName, "Start"); // the global page's names survive
    EXPECT_EQ(drive.PrintCompleteSignal_OutputName, "Done");
    EXPECT_EQ(drive.ImpactAlarm_Value, 2);
    EXPECT_TRUE(Fendrake::CommonBasic().CommonData().IsemergencyTriggered);
    Info_CombineSetting_1::SCommonData back;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_get(back));
    EXPECT_EQ(back.inkTrayType, 2);
    EXPECT_TRUE(back.stepJobLastWhite && back.autoOfferInk && back.dpFlagA && back.isEmergencyTriggered && back.dpFlagB);
}

TEST_F(CombinedSettingsPage, RefusedCommonBasicWriteKeepsTheFiveStoredValues)
{
    // A folder where the first-level file belongs: its write fails whoever runs the test.
    std::filesystem::create_directories(settingstest::SettingsFolder() / "CommonBasic.xml");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_CombineSetting_1::CommonData_set({1, true, true, true, true, true}));
    EXPECT_TRUE(mark.Has("failure: common basic record")) << mark.Text();
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::UmbriskParam().HeadProtectParam().inkTrayType, EInkTrayType::Type_1);
    EXPECT_TRUE(GC_Helper::DeviceDrive().DD_CommonData().autoOfferInk);
    EXPECT_TRUE(GC_Helper::DPConfig().StepJobLastWhite());
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData_2().dpFlagA);
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().dpFlagB);

    // A refused data-processing record leaves the step flag in memory, the file old.
    std::filesystem::remove_all(settingstest::SettingsFolder() / "CommonBasic.xml");
    wendlecot_test::RecordSet_Refuse("SDPConfig_Common");
    EXPECT_FALSE(Info_CombineSetting_1::CommonData_set({0, false, false, false, false, false}));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_FALSE(GC_Helper::DPConfig().StepJobLastWhite());
    EXPECT_FALSE(GC_Helper::DPConfig().CommonData_2().dpFlagA);
    GC_Helper::Store_Reload();
    EXPECT_TRUE(GC_Helper::DPConfig().StepJobLastWhite());
    EXPECT_EQ(GC_Helper::UmbriskParam().HeadProtectParam().inkTrayType, EInkTrayType::Type_0);
}
} // namespace
