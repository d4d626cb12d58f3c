// The service and diagnostics pages: the firmware page's channel list (appended to what the page
// passes) and head boards per channel, the register page's title left to the page, and the classes
// without page values.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "GC_Helper.h"
#include "Info_DriveCollection.h"
#include "Info_FWUpdate.h"
#include "Info_OpRegValue.h"
#include "Info_PrintJobHistory.h"
#include "Info_RegisterMonitor_Board.h"
#include "Info_SensorStatusCollection.h"
#include "SettingsTestSupport.h"

namespace
{
using settingstest::CErrorLogMark;

class ServicePages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static void Channels_Set(size_t count)
    {
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(std::vector<SMacChannel>(count), false));
    }
};

TEST_F(ServicePages, TheChannelListIsAppendedOnePerMacChannel)
{
    Channels_Set(2);
    Info_FWUpdate::SDisplayData data;
    data.channelList = {{9, L"kept"}};
    ASSERT_TRUE(Info_FWUpdate::DisplayData_get(data));
    EXPECT_EQ(data.channelList, (Info_OptionList{{9, L"kept"}, {0, L"1"}, {1, L"2"}}));
    EXPECT_EQ(data.browseText, L"...");

    Channels_Set(0);
    Info_FWUpdate::SDisplayData none;
    ASSERT_TRUE(Info_FWUpdate::DisplayData_get(none));
    EXPECT_TRUE(none.channelList.empty());
}

TEST_F(ServicePages, HeadBoardsOfAChannelAreNumberedFromOne)
{
    Channels_Set(2);
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}, {0, 1}, {1, 2}, {0, 3}}, false));
    Info_OptionList list{{7, L"stale"}};
    ASSERT_TRUE(Info_FWUpdate::HeadBoardIndex_vs_Name_list(0, list));
    EXPECT_EQ(list, (Info_OptionList{{0, L"1"}, {1, L"2"}, {3, L"4"}}));
    ASSERT_TRUE(Info_FWUpdate::HeadBoardIndex_vs_Name_list(1, list));
    EXPECT_EQ(list, (Info_OptionList{{2, L"3"}}));
    EXPECT_TRUE(GC_Helper::DPOption().HeadBoard_Exist(1, 2));
    EXPECT_FALSE(GC_Helper::DPOption().HeadBoard_Exist(1, 0));

    // A channel equal to the channel count, or below 0, is not one of them.
    for (const int channel : {2, -1})
    {
        const CErrorLogMark mark;
        list = {{7, L"stale"}};
        EXPECT_FALSE(Info_FWUpdate::HeadBoardIndex_vs_Name_list(channel, list)) << channel;
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(mark.Has("failure"));
    }
}

TEST_F(ServicePages, TheRegisterPageKeepsItsOwnTitleAndNoClassHasValues)
{
    Info_RegisterMonitor_Board::SDisplayData board;
    board.title = L"Main board";
    ASSERT_TRUE(Info_RegisterMonitor_Board::DisplayData_get(board));
    EXPECT_EQ(board.title, L"Main board");
    EXPECT_FALSE(board.buttonText1.empty());

    Info_RegisterMonitor_Board::SCommonData c1;
    Info_OpRegValue::SCommonData c2;
    Info_SensorStatusCollection::SCommonData c3;
    Info_DriveCollection::SCommonData c4;
    Info_FWUpdate::SCommonData c5;
    Info_PrintJobHistory::SCommonData c6;
    EXPECT_TRUE(Info_RegisterMonitor_Board::CommonData_get(c1) && Info_RegisterMonitor_Board::CommonData_set(c1));
    EXPECT_TRUE(Info_OpRegValue::CommonData_get(c2) && Info_OpRegValue::CommonData_set(c2));
    EXPECT_TRUE(Info_SensorStatusCollection::CommonData_get(c3) && Info_SensorStatusCollection::CommonData_set(c3));
    EXPECT_TRUE(Info_DriveCollection::CommonData_get(c4) && Info_DriveCollection::CommonData_set(c4));
    EXPECT_TRUE(Info_FWUpdate::CommonData_get(c5) && Info_FWUpdate::CommonData_set(c5));
    EXPECT_TRUE(Info_PrintJobHistory::CommonData_get(c6) && Info_PrintJobHistory::CommonData_set(c6));
    EXPECT_TRUE(std::filesystem::is_empty(settingstest::SettingsFolder()));
}
} // namespace
