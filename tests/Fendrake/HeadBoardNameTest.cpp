#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_HeadBoardName.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
std::string NamesXml(const std::string& current, const std::string& next)
{
    return SettingsXml("<HBName_Current>" + current + "</HBName_Current><HBName_Next>" + next + "</HBName_Next>");
}

class HeadBoardName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        // A and B are valid (A only through its second printer type); NoLayout and PlainFile are not.
        fs::copy(fs::path(PRINTER_FIXTURES) / "fendrake" / "headboards", SettingsFolder(), fs::copy_options::recursive);
    }
    fs::path FilePath() const { return SettingsFolder() / "HeadBoardName.xml"; }
};
} // namespace

TEST_F(HeadBoardName, ListHoldsOnlyFoldersWithALayoutFileSorted)
{
    CSerialize_HeadBoardName names;
    std::vector<std::wstring> list{L"stale"};
    EXPECT_TRUE(names.HBName_list(list));
    EXPECT_EQ(list, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(CSerialize_HeadBoardName::is_valid_head_board_path((SettingsFolder() / "A").wstring()));
    EXPECT_FALSE(CSerialize_HeadBoardName::is_valid_head_board_path((SettingsFolder() / "NoLayout").wstring()));
    EXPECT_FALSE(CSerialize_HeadBoardName::is_valid_head_board_path((SettingsFolder() / "PlainFile").wstring()));
    EXPECT_FALSE(CSerialize_HeadBoardName::is_valid_printer_type_path((SettingsFolder() / "A" / "PT_A1").wstring()));

    fs::remove_all(SettingsFolder());
    EXPECT_TRUE(names.HBName_list(list));
    EXPECT_TRUE(list.empty());
}

TEST_F(HeadBoardName, LoadRepairsNamesAgainstTheFolders)
{
    struct SCase
    {
        const char* what;
        std::string current, next;
        std::wstring expectCurrent, expectNext;
    };
    const SCase cases[] = {
        {"neither name exists", "C", "C", L"A", L"A"},
        {"valid next wins over current", "A", "B", L"B", L"B"},
        {"empty next keeps a valid current", "B", "", L"B", L"B"},
        {"a path in the file is refused", "../A", "", L"A", L"A"},
        {"a nested path in the file is refused", "B", "A/PT_A2", L"B", L"B"},
        {"folder without layout", "NoLayout", "", L"A", L"A"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        File_Write(FilePath(), NamesXml(c.current, c.next));
        CSerialize_HeadBoardName names;
        EXPECT_TRUE(names.Deserialize());
        EXPECT_EQ(names.HBName_Current(), c.expectCurrent);
        EXPECT_EQ(names.HBName_Next(), c.expectNext);
    }
}

TEST_F(HeadBoardName, NoValidFolderKeepsThePlainNameOfTheFile)
{
    fs::remove_all(SettingsFolder() / "A");
    fs::remove_all(SettingsFolder() / "B");
    File_Write(FilePath(), NamesXml("Gone", ""));
    CSerialize_HeadBoardName names;
    EXPECT_TRUE(names.Deserialize());
    EXPECT_EQ(names.HBName_Current(), L"Gone");
}

TEST_F(HeadBoardName, AbsentFileFailsWithEmptyNames)
{
    CSerialize_HeadBoardName names;
    EXPECT_FALSE(names.Deserialize());
    EXPECT_TRUE(names.HBName_Current().empty());
    EXPECT_FALSE(fs::exists(FilePath()));
}

// A present file that cannot be read is kept aside, and the names are still repaired.
TEST_F(HeadBoardName, BrokenFileStillRepairsTheNames)
{
    for (const auto& broken : BrokenFiles("<HBName_Current>B</HBName_Current>"))
    {
        SCOPED_TRACE(broken.name);
        File_Write(FilePath(), broken.bytes);
        CErrorLogMark log;
        CSerialize_HeadBoardName names;
        EXPECT_FALSE(names.Deserialize());
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(names.HBName_Current(), L"A");
        EXPECT_EQ(names.HBName_Next(), L"A");
        EXPECT_EQ(File_Read(FilePath()), broken.bytes);
        EXPECT_EQ(File_Read(SettingsFolder() / "HeadBoardName.xml.unreadable"), broken.bytes);
    }
}

TEST_F(HeadBoardName, NextNameSavedButCurrentUnchangedUntilTheNextLoad)
{
    File_Write(FilePath(), NamesXml("A", ""));
    CSerialize_HeadBoardName names;
    ASSERT_TRUE(names.Deserialize());
    EXPECT_TRUE(names.HBName_Next(L"B", true));
    EXPECT_EQ(names.HBName_Current(), L"A");
    EXPECT_EQ(names.HBName_Next(), L"B");
    const std::string text = File_Read(FilePath());
    EXPECT_LT(text.find("<HBName_Current>A</HBName_Current>"), text.find("<HBName_Next>B</HBName_Next>"));

    CSerialize_HeadBoardName reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(reloaded.HBName_Current(), L"B");
}

// Only a single folder name that the list reports is accepted as the next name.
TEST_F(HeadBoardName, NextNameMustBeAListedPlainName)
{
    File_Write(FilePath(), NamesXml("A", ""));
    CSerialize_HeadBoardName names;
    ASSERT_TRUE(names.Deserialize());
    const std::string before = File_Read(FilePath());
    fs::create_directories(SettingsFolder().parent_path() / "Outside" / "PT" );
    File_Write(SettingsFolder().parent_path() / "Outside" / "PT" / "ActualHeadLayout.xml", "x");
    const std::vector<std::wstring> badNames{L"",   L"C",         L"NoLayout", L"PlainFile",
                                             L"..", L"../Outside", L"A/PT_A2",  (SettingsFolder() / "B").wstring()};
    for (const std::wstring& bad : badNames)
    {
        SCOPED_TRACE(StringUtils::wstring_2_string(bad));
        CErrorLogMark log;
        EXPECT_FALSE(names.HBName_Next(bad, true));
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(names.HBName_Next(), L"A");
    }
    EXPECT_EQ(File_Read(FilePath()), before);
}

TEST_F(HeadBoardName, NonAsciiNameTravelsAsGbk)
{
    const std::wstring name = L"喷头板";
    const fs::path folder = SettingsFolder() / StringUtils::wstring_2_string(name, CCharSetName::UTF_8);
    File_Write(folder / "PT" / "ActualHeadLayout.xml", "x");
    CSerialize_HeadBoardName names;
    ASSERT_TRUE(names.HBName_Next(name, true));

    const std::string gbk = StringUtils::wstring_2_string(name, CCharSetName::GBK);
    ASSERT_EQ(gbk, "\xC5\xE7\xCD\xB7\xB0\xE5");
    EXPECT_NE(File_Read(FilePath()).find("<HBName_Next>" + gbk + "</HBName_Next>"), std::string::npos);

    CSerialize_HeadBoardName reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(reloaded.HBName_Current(), name);
}
