// The general sensor configuration page, on the settings store only: the eight records stored as
// given with one file write after all of them, the trigger lists in the order 0, 2, 1, and the input
// lists (empty without inputs).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CSerialize_SensorConfig.h"
#include "GC_Helper.h"
#include "Info_GeneralSensorConfig.h"
#include "SettingsTestSupport.h"
#include "PageTestSupport.h"

namespace
{
using settingstest::CErrorLogMark;

class SensorConfigPage : public pagetest::CStorePage
{
protected:

    // Eight different records: trigger and bit tell them apart.
    static Info_GeneralSensorConfig::SCommonData Page()
    {
        Info_GeneralSensorConfig::SCommonData data;
        SCertainSensorParam* records[] = {&data.existMedia, &data.existInk,  &data.oneKeyPrint, &data.measureHigh,
                                          &data.pause,      &data.onLine,    &data.safetyGate,  &data.latchedPrinting};
        int bit = 0;
        for (SCertainSensorParam* record : records)
        {
            *record = {bit % 2 == 0 ? ESensorTriggerType::High : ESensorTriggerType::Low,
                       SSensorParam_Key(EBoardType(bit % 3 == 0 ? 3 : 1), bit % 3, bit + 10)};
            ++bit;
        }
        return data;
    }

    static void Expect_Stored(const Info_GeneralSensorConfig::SCommonData& expected)
    {
        Info_GeneralSensorConfig::SCommonData back;
        ASSERT_TRUE(Info_GeneralSensorConfig::CommonData_get(back));
        EXPECT_EQ(back.existMedia, expected.existMedia);
        EXPECT_EQ(back.existInk, expected.existInk);
        EXPECT_EQ(back.oneKeyPrint, expected.oneKeyPrint);
        EXPECT_EQ(back.measureHigh, expected.measureHigh);
        EXPECT_EQ(back.pause, expected.pause);
        EXPECT_EQ(back.onLine, expected.onLine);
        EXPECT_EQ(back.safetyGate, expected.safetyGate);
        EXPECT_EQ(back.latchedPrinting, expected.latchedPrinting);
    }
};

TEST_F(SensorConfigPage, EightRecordsAsGivenThenOneFileWrite)
{
    const Info_GeneralSensorConfig::SCommonData page = Page();
    // The file refused: all eight are in memory all the same, so none of them wrote the file itself.
    wendlecot_test::Serialize_Refuse(L"SensorConfig.xml");
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_GeneralSensorConfig::CommonData_set(page));
        EXPECT_TRUE(mark.Has("failure"));
    }
    Expect_Stored(page);
    EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "SensorConfig.xml"));

    wendlecot_test::Serialize_Refuse(L"");
    GC_Helper::Store_Reload();
    ASSERT_TRUE(Info_GeneralSensorConfig::CommonData_set(page));
    GC_Helper::Store_Reload();
    Expect_Stored(page);
}

TEST_F(SensorConfigPage, TriggerListsAndTheInputsOfTheStore)
{
    const Info_OptionList triggers{{0, L"None"}, {2, L"Low"}, {1, L"High"}};
    Info_GeneralSensorConfig::SDisplayData data;
    data.existMediaTriggerList = {{9, L"stale"}};
    data.existMediaSensorList = {L"stale"};
    ASSERT_TRUE(Info_GeneralSensorConfig::DisplayData_get(data));
    for (const Info_OptionList* list :
         {&data.existMediaTriggerList, &data.existInkTriggerList, &data.oneKeyPrintTriggerList,
          &data.measureHighTriggerList, &data.pauseTriggerList, &data.onLineTriggerList, &data.safetyGateTriggerList,
          &data.latchedPrintingTriggerList})
        EXPECT_EQ(*list, triggers);
    for (const std::vector<std::wstring>* list :
         {&data.existMediaSensorList, &data.existInkSensorList, &data.oneKeyPrintSensorList,
          &data.measureHighSensorList, &data.pauseSensorList, &data.onLineSensorList, &data.safetyGateSensorList,
          &data.latchedPrintingSensorList})
        EXPECT_TRUE(list->empty());

    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set(
        {{L"IN 3", SSensorParam_Key(EBoardType(1), 0, 3), ESensorTriggerType::High},
         {L"IN 1", SSensorParam_Key(EBoardType(1), 0, 1), ESensorTriggerType::Low}},
        false));
    ASSERT_TRUE(Info_GeneralSensorConfig::DisplayData_get(data));
    const std::vector<std::wstring> names{L"IN 3", L"IN 1"};
    EXPECT_EQ(data.existMediaSensorList, names);
    EXPECT_EQ(data.latchedPrintingSensorList, names);
    EXPECT_EQ(data.pauseTriggerList, triggers);
}
} // namespace
