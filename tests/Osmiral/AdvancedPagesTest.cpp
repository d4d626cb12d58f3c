// The automatic media position page (only the sensor type written back, the media sensor from the
// packet face's status report and true on USB) and the advanced settings page (the records copied
// whole, the steps of its save where the store refuses, its fixed option orders and direction texts).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_SensorConfig.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "EAxisPosition.h"
#include "GC_Helper.h"
#include "Info_Advanced_Other.h"
#include "Info_AutoMediaPosition.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"

namespace
{
using settingstest::CErrorLogMark;

// Exercises both pages through their static get, set and display calls, then checks the outcome in
// the GC_Helper records, in the files on disk and in the error log. The media cases run on an
// emulated printer, since the sensor state comes from the device, while the advanced cases need
// only the settings store. Store_Reload separates what is merely held in memory from what was
// saved. Refusals armed through wendlecot_test outlast the call they are meant for, so each case
// lifts them again itself.
class MediaPositionPage : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        // The folder is emptied and the store reloaded before the stack starts, so it comes up on
        // settings that no earlier test has left behind.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork));
    }
};

TEST_F(MediaPositionPage, OnlyTheSensorTypeIsWrittenAndTheSensorComesFromTheReport)
{
    ASSERT_TRUE(GC_Helper::SensorConfig().AutoMediaPositionParam_Set({ESensorTriggerType::High, 25.0f}));
    // Bit 3 of the work status word decides mediaAtPosition: with only that bit set the page gives
    // true, with the zero word further down it gives false.
    draviktest::Report_Set(EEmuReportWord::WorkStatus, 1u << 3);
    Info_AutoMediaPosition::SCommonData data;
    ASSERT_TRUE(Info_AutoMediaPosition::CommonData_get(data));
    EXPECT_EQ(data.sensorType, ESensorTriggerType::High);
    EXPECT_FLOAT_EQ(data.distance, 25.0f);
    EXPECT_TRUE(data.mediaAtPosition);

    data.sensorType = ESensorTriggerType::Low;
    // The distance is changed along with the type so that a page writing it back would be caught:
    // after the set the record must hold Low with 25, not 80.
    data.distance = 80.0f;
    ASSERT_TRUE(Info_AutoMediaPosition::CommonData_set(data));
    // Written at once, the length kept.
    GC_Helper::Store_Reload();
    EXPECT_EQ(GC_Helper::SensorConfig().AutoMediaPositionParam_Get(),
              (SAutoMediaPositionParam{ESensorTriggerType::Low, 25.0f}));

    draviktest::Report_Set(EEmuReportWord::WorkStatus, 0u);
    ASSERT_TRUE(Info_AutoMediaPosition::CommonData_get(data));
    EXPECT_FALSE(data.mediaAtPosition);

    // The refusal is keyed by the record's type name and armed before the log mark is made, so the
    // set call is the only step between the mark and the check for "failure".
    wendlecot_test::RecordSet_Refuse("SAutoMediaPositionParam");
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_AutoMediaPosition::CommonData_set(data));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(mark.Has("failure"));
}

class MediaPositionPageUsb : public draviktest::UsbStackTest
{
};

TEST_F(MediaPositionPageUsb, TheMediumCountsAsAtTheSensor)
{
    // No report word or register is arranged first: on USB the page answers true without one,
    // where the packet case needs bit 3.
    Info_AutoMediaPosition::SCommonData data;
    ASSERT_TRUE(Info_AutoMediaPosition::CommonData_get(data));
    EXPECT_TRUE(data.mediaAtPosition);
}

class AdvancedPage : public pagetest::CStorePage
{
protected:

    static Info_Advanced_Other::SCommonData Page()
    {
        // The three positions differ in mode and lengths, so a mix-up between Y, X positive and X
        // negative shows in the comparison. The flags are all true because a freshly reset store
        // holds extraFlag as false.
        Info_Advanced_Other::SCommonData data;
        data.positionAfterPrint_Y = {EAxisPosition::Distance, 5.0f, 12.5f, 300.0f};
        data.positionAfterPrint_X_Positive = {EAxisPosition::TargetPosition, 420.5f};
        data.positionAfterPrint_X_Negative = {EAxisPosition::Origin, 0.0f};
        data.jumpWhite_X = true;
        data.jumpWhite_Y = true;
        data.extraFlag = true;
        return data;
    }
    // The presence of the file is enough to prove a save, because SettingsFolder_Reset leaves the
    // folder without it.
    static bool AxisFileExists() { return std::filesystem::exists(settingstest::SettingsFolder() / "AxisParam.xml"); }
};

TEST_F(AdvancedPage, TheRecordsAreCopiedWholeAndStoredInTheirOrder)
{
    // The limit position belongs to the Y record but not to the page. A page that stored a newly
    // built Y record instead of altering the current one would lose the 777.
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.yLimitPos_mm = 777.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    const Info_Advanced_Other::SCommonData page = Page();
    ASSERT_TRUE(Info_Advanced_Other::CommonData_set(page));
    GC_Helper::Store_Reload();
    Info_Advanced_Other::SCommonData back;
    ASSERT_TRUE(Info_Advanced_Other::CommonData_get(back));
    EXPECT_EQ(back.positionAfterPrint_Y, page.positionAfterPrint_Y);
    EXPECT_EQ(back.positionAfterPrint_X_Positive, page.positionAfterPrint_X_Positive);
    EXPECT_EQ(back.positionAfterPrint_X_Negative, page.positionAfterPrint_X_Negative);
    EXPECT_TRUE(back.jumpWhite_X && back.jumpWhite_Y && back.extraFlag);
    // The other members of the Y record were stored with it.
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().yLimitPos_mm, 777.0f);

    // Where a step fails: what the earlier steps did stays, nothing after it happens.
    const struct
    {
        const char* name;
        const char* refusedRecord;
        const wchar_t* refusedFile;
        // These two flags show how far the save came. Its order is Y record, X record, axis file,
        // basic settings: a refused X record leaves Y changed in memory and no file, while refused
        // basic settings leave the axis file already written.
        bool yInMemory;
        bool axisFile;
    } rows[] = {
        {"X record refused", "SAxisCommon_X", L"", true, false},
        {"axis file refused", "", L"AxisParam.xml", true, false},
        {"basic settings refused", "SBasicCommonParam", L"", true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row needs its own reset, otherwise the Y record and the axis file of the row before
        // would still be there and the two flags would prove nothing.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        wendlecot_test::RecordSet_Refuse(row.refusedRecord);
        wendlecot_test::Serialize_Refuse(row.refusedFile);
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_Advanced_Other::CommonData_set(page));
        EXPECT_TRUE(mark.Has("failure"));
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().positionAfterPrint == page.positionAfterPrint_Y, row.yInMemory);
        EXPECT_EQ(AxisFileExists(), row.axisFile);
        // This holds in all three rows: the first two stop before the basic settings are reached,
        // and in the third their record is the one refused.
        EXPECT_FALSE(GC_Helper::BasicConfig().BasicCommonParam().extraFlag);
        EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "BasicConfig.xml"));
    }
}

TEST_F(AdvancedPage, FixedOptionOrdersAndTheTwoDirectionTexts)
{
    const pagetest::IdTexts ids;
    Info_Advanced_Other::SDisplayData data;
    // Entry 9 appears in none of the expected lists, so it proves that the call replaces a list
    // handed in and does not append to it.
    data.positionAfterPrint_Y_Modes = {{9, L"stale"}};
    data.positionAfterPrint_X_Negative.modes = {{9, L"stale"}};
    ASSERT_TRUE(Info_Advanced_Other::DisplayData_get(data));
    // The values run 0, 8, 7, 2, 4, so the match depends on the page's own order and sorting the
    // options by number would break it.
    EXPECT_EQ(data.positionAfterPrint_Y_Modes, (Info_OptionList{{0, L"None"},
                                                                {8, L"Distance"},
                                                                {7, L"TargetPosition"},
                                                                {2, L"End"},
                                                                {4, L"Space_Without_Backward"}}));
    const Info_OptionList x{{0, L"None"}, {1, L"Origin"}, {7, L"TargetPosition"}};
    EXPECT_EQ(data.positionAfterPrint_X_Positive.modes, x);
    EXPECT_EQ(data.positionAfterPrint_X_Negative.modes, x);
    // Both titles come from the same text S329 with X as first argument; only the second argument,
    // S331 or S375, tells the directions apart.
    EXPECT_EQ(data.positionAfterPrint_X_Positive.title, L"S329(X,S331)");
    EXPECT_EQ(data.positionAfterPrint_X_Negative.title, L"S329(X,S375)");
    EXPECT_EQ(data.positionAfterPrint_X_Positive.label, data.positionAfterPrint_X_Positive.title);
    EXPECT_EQ(data.positionAfterPrint_X_Negative.label, data.positionAfterPrint_X_Negative.title);

    Info_AutoMediaPosition::SDisplayData media;
    media.sensorTypes = {{9, L"stale"}};
    ASSERT_TRUE(Info_AutoMediaPosition::DisplayData_get(media));
    EXPECT_EQ(media.sensorTypes, (Info_OptionList{{0, L"None"}, {1, L"High"}, {2, L"Low"}}));
}
} // namespace
