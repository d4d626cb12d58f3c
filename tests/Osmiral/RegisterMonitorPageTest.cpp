// The register monitor's board choice, on the settings store only: the filter over the channels and
// head boards of the machine, and a register-monitor file that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_RegisterMonitor.h"
#include "GC_Helper.h"
#include "Info_RegisterMonitor.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"

namespace
{
using settingstest::CErrorLogMark;

// Each test sets up its own register-monitor file and asks the page for its display data; the
// store is reloaded on both sides of a test so that channels and head locations set in one do not
// reach the next.
class RegisterMonitorPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        // Reloaded only after the folder is reset, or the store would keep values from before it.
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }

    static SRegParam_Board Board(const char* name, int32_t device, int32_t type, int32_t index)
    {
        // Every board carries the same two registers, so comparing whole boards also checks that
        // the register list came through the file.
        return {name, device, type, index, {{"R0", 0, 0, false}, {"R7", 7, 0, false}}};
    }
    // Keeps list order, so the comparisons check order as well as membership.
    static std::vector<std::string> Names(const Info_RegisterMonitor::SDisplayData& data)
    {
        std::vector<std::string> names;
        for (const SRegParam_Board& board : data.boardList)
            names.push_back(board.name);
        return names;
    }
};

TEST_F(RegisterMonitorPage, OnlyTheBoardsOfThisMachine)
{
    // Written by another object: the page reads the file, not the store's object.
    CSerialize_RegisterMonitor file;
    ASSERT_TRUE(file.RegParam_Board_list_Set({Board("main 0", 0, 1, 0), Board("main 2", 2, 1, 0), Board("main -1", -1, 1, 0),
                                              Board("head 0/1", 0, 3, 1), Board("head 1/0", 1, 3, 0),
                                              Board("motion 5", 5, 4, 0), Board("main 1", 1, 1, 0)},
                                             true));
    // Two channels admit main boards (type 1) of devices 0 and 1; devices 2 and -1 fall outside.
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(std::vector<SMacChannel>(2), false));
    // A head board (type 3) needs its device and index pair listed: 0/1 matches, 1/0 does not.
    ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 1}}, false));
    const pagetest::IdTexts ids;
    Info_RegisterMonitor::SDisplayData data;
    data.boardList = {Board("stale", 0, 4, 0)};
    ASSERT_TRUE(Info_RegisterMonitor::DisplayData_get(data));
    EXPECT_EQ(data.title, L"S367");
    // "motion 5" (type 4) stays although device 5 has no channel, and "stale" is gone because the
    // call replaces the list.
    EXPECT_EQ(Names(data), (std::vector<std::string>{"main 0", "head 0/1", "motion 5", "main 1"}));
    EXPECT_EQ(data.boardList[1], Board("head 0/1", 0, 3, 1));

    // No network channel: no main board; the other kinds as before.
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({}, false));
    ASSERT_TRUE(Info_RegisterMonitor::DisplayData_get(data));
    EXPECT_EQ(Names(data), (std::vector<std::string>{"head 0/1", "motion 5"}));
}

TEST_F(RegisterMonitorPage, AFileThatCannotBeReadGivesTitleAndNoBoards)
{
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Only Device is not a number.
    std::ofstream(settingstest::SettingsFolder() / "RegisterMonitor.xml")
        << settingstest::SettingsXml("<RegisterMonitor><Boards><Board Device=\"zero\" Type=\"1\" Index=\"0\"/>"
                                     "</Boards></RegisterMonitor>");
    Info_RegisterMonitor::SDisplayData data;
    // A leftover entry shows that a failed read empties the list.
    data.boardList = {Board("stale", 0, 4, 0)};
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_RegisterMonitor::DisplayData_get(data));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_FALSE(data.title.empty());
    EXPECT_TRUE(data.boardList.empty());
}
} // namespace
