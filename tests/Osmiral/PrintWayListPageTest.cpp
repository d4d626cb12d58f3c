// The print-way list page: the types by their colour-info strings, one type's item names, and moves
// and deletes that the store accepts or refuses, the table saved after each accepted change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSerialize_PrintWay.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Info_PrintWayListConfig.h"
#include "SettingsTestSupport.h"
#include "PageTestSupport.h"

using settingstest::CErrorLogMark;

namespace
{
class PrintWayListPage : public pagetest::CStorePage
{
protected:
    // Two types: "KCMY" with the ways A, B, C and "W" with one way.
    static void Table_Store()
    {
        SPrintWayType process;
        process.ColorCodes = {EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
        for (const wchar_t* name : {L"A", L"B", L"C"})
            process.Items.push_back(SPrintWayItem{std::wstring(L"key") + name, name, true, {}, {}, {}});
        SPrintWayType white;
        white.ColorCodes = {EColorCode::W};
        white.Items.push_back(SPrintWayItem{L"w", L"White", true, {}, {}, {}});
        ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({process, white}, false));
    }
    static std::vector<std::wstring> Names(const std::wstring& colorInfo)
    {
        std::vector<std::wstring> names{L"stale"};
        EXPECT_TRUE(Info_PrintWayListConfig::PrintWayDisplayName_get(colorInfo, names));
        return names;
    }
    static bool File() { return std::filesystem::exists(settingstest::SettingsFolder() / "PrintWay.xml"); }
};

TEST_F(PrintWayListPage, EmptyTableKeepsTheCallersColourInfo)
{
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({}, false)); // the store's own table is not empty
    Info_PrintWayListConfig::SCommonData data{L"given"};
    ASSERT_TRUE(Info_PrintWayListConfig::CommonData_get(data));
    EXPECT_EQ(data.colorInfo, L"given");
    Info_PrintWayListConfig::SDisplayData display;
    display.colorInfoList = {L"stale"};
    ASSERT_TRUE(Info_PrintWayListConfig::DisplayData_get(display));
    EXPECT_TRUE(display.colorInfoList.empty());
}

TEST_F(PrintWayListPage, TypesByTheirColourInfoAndTheirItemsNames)
{
    Table_Store();
    Info_PrintWayListConfig::SCommonData data;
    ASSERT_TRUE(Info_PrintWayListConfig::CommonData_get(data));
    EXPECT_EQ(data.colorInfo, L"KCMY");
    Info_PrintWayListConfig::SDisplayData display;
    ASSERT_TRUE(Info_PrintWayListConfig::DisplayData_get(display));
    EXPECT_EQ(display.colorInfoList, (std::vector<std::wstring>{L"KCMY", L"W"}));
    EXPECT_EQ(Names(L"KCMY"), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(Names(L"W"), (std::vector<std::wstring>{L"White"}));
}

TEST_F(PrintWayListPage, AcceptedChangesAreSavedInTheNewOrder)
{
    Table_Store();
    ASSERT_TRUE(Info_PrintWayListConfig::PrintWayItemInfo_MoveUp(L"KCMY", 2));
    EXPECT_EQ(Names(L"KCMY"), (std::vector<std::wstring>{L"A", L"C", L"B"}));
    ASSERT_TRUE(Info_PrintWayListConfig::PrintWayItemInfo_MoveDown(L"KCMY", 0));
    EXPECT_EQ(Names(L"KCMY"), (std::vector<std::wstring>{L"C", L"A", L"B"}));
    ASSERT_TRUE(Info_PrintWayListConfig::PrintWayItemInfo_Delete(L"KCMY", 1));
    GC_Helper::Store_Reload();
    EXPECT_EQ(Names(L"KCMY"), (std::vector<std::wstring>{L"C", L"B"}));
    EXPECT_EQ(Names(L"W"), (std::vector<std::wstring>{L"White"}));
}

TEST_F(PrintWayListPage, RefusedChangesSaveNothing)
{
    Table_Store();
    const std::vector<SPrintWayType> before = GC_Helper::PrintWay().PrintWayType_list();
    const struct
    {
        const char* name;
        bool (*change)(const std::wstring&, int);
        const wchar_t* colorInfo;
        int index;
    } cases[] = {
        {"first up", &Info_PrintWayListConfig::PrintWayItemInfo_MoveUp, L"KCMY", 0},
        {"last down", &Info_PrintWayListConfig::PrintWayItemInfo_MoveDown, L"KCMY", 2},
        {"up outside", &Info_PrintWayListConfig::PrintWayItemInfo_MoveUp, L"KCMY", 3},
        {"down before the list", &Info_PrintWayListConfig::PrintWayItemInfo_MoveDown, L"KCMY", -1},
        {"delete outside", &Info_PrintWayListConfig::PrintWayItemInfo_Delete, L"KCMY", 3},
        {"unknown colours", &Info_PrintWayListConfig::PrintWayItemInfo_Delete, L"KCM", 0},
        {"a colour info that is no GBK text", &Info_PrintWayListConfig::PrintWayItemInfo_Delete, L"KCMY\U0001F600", 0},
    };
    for (const auto& c : cases)
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(c.change(c.colorInfo, c.index)) << c.name;
        EXPECT_TRUE(mark.Has("failure")) << c.name;
    }
    std::vector<std::wstring> names{L"kept"};
    EXPECT_FALSE(Info_PrintWayListConfig::PrintWayDisplayName_get(L"Lc", names));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept"}));
    EXPECT_EQ(GC_Helper::PrintWay().PrintWayType_list(), before);
    EXPECT_FALSE(File());

    // A refused save after an accepted move: false, the move kept in memory, no file.
    wendlecot_test::Serialize_Refuse(L"PrintWay.xml");
    EXPECT_FALSE(Info_PrintWayListConfig::PrintWayItemInfo_MoveDown(L"KCMY", 1));
    EXPECT_EQ(Names(L"KCMY"), (std::vector<std::wstring>{L"A", L"C", L"B"}));
    EXPECT_FALSE(File());
}
} // namespace
