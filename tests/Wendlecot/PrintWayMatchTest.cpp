// Which print ways a job's resolutions select: the way's own resolution lists decide; a job finer in X
// than the heads fire (printed in X passes) keeps its print ways.
#include <gtest/gtest.h>

#include "CSerialize_PrintWay.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

namespace
{
class PrintWayMatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

TEST_F(PrintWayMatch, ResolutionListsDecideAndTheFireMaximumDoesNot)
{
    // Cyan and magenta (codes 4 and 7).
    const std::vector<EColorCode> colours{EColorCode(4), EColorCode(7)};
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(
        {{colours,
          {{L"Any", L"Any", true, {L"G"}, {}, {}},
           {L"Fine", L"Fine", true, {L"G"}, {720}, {720, 1440}},
           {L"Coarse", L"Coarse", true, {L"G"}, {360}, {}}}}},
        false));
    struct SCase
    {
        const char* what;
        SMFMatchParam match;
        std::vector<std::wstring> keys;
    };
    const SCase cases[] = {
        {"720 x 720 at the fire maximum", {720, 720, 720, 720}, {L"Any", L"Fine"}},
        {"720 x 1440 above a fire maximum of 360", {720, 1440, 360, 720}, {L"Any", L"Fine"}},
        {"360 x 720", {360, 720, 360, 720}, {L"Any", L"Coarse"}},
        {"720 x 360: Fine's Y list refuses", {720, 360, 360, 720}, {L"Any"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<CPrintWayItemInfo*> ways;
        ASSERT_TRUE(GC_Helper::PrintWay().PrintWayItemInfo_Supported_Get(colours, c.match, ways));
        std::vector<std::wstring> keys;
        for (const CPrintWayItemInfo* way : ways)
            keys.push_back(way->Key());
        EXPECT_EQ(keys, c.keys);
    }
}
} // namespace

// A new display name reaches the stored table (what Serialize writes and the views are rebuilt from)
// through a pointer handed out before; blank, control-character and non-GBK names are refused whole.
TEST_F(PrintWayMatch, DisplayNameReachesTheStoredTableOrIsRefused)
{
    const std::vector<EColorCode> colours{EColorCode(4), EColorCode(7)};
    CSerialize_PrintWay& store = GC_Helper::PrintWay();
    ASSERT_TRUE(store.PrintWayType_list_Set({{colours, {{L"A", L"Fast", true, {L"G"}, {}, {}}, {L"B", L"Slow", true, {L"G"}, {}, {}}}}},
                                            false));
    CPrintWayTypeInfo* type = nullptr;
    ASSERT_TRUE(store.PrintWayTypeInfo_by_ColorCode(colours, type));
    CPrintWayItemInfo* way = type->PrintWayItemInfo_List().at(1);
    for (const std::wstring& refused : {std::wstring(), std::wstring(L"Two\nlines"), std::wstring(L"Tab\tname"),
                                        std::wstring(L"Smile \U0001F600"), std::wstring(L"\u0905")})
    {
        EXPECT_FALSE(way->DisplayName(refused));
        EXPECT_EQ(way->DisplayName(), L"Slow");
    }
    ASSERT_TRUE(way->DisplayName(L"快速 Fast 4"));
    EXPECT_EQ(way->DisplayName(), L"快速 Fast 4");
    EXPECT_EQ(store.PrintWayType_list()[0].Items[1].DisplayName, L"快速 Fast 4");
    EXPECT_EQ(store.PrintWayType_list()[0].Items[0].DisplayName, L"Fast");
    ASSERT_TRUE(store.Serialize());
    ASSERT_TRUE(GC_Helper::Store_Reload());
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayTypeInfo_by_ColorCode(colours, type));
    EXPECT_EQ(type->PrintWayItemInfo_List().at(1)->DisplayName(), L"快速 Fast 4");
}
