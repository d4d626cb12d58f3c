// The front ends' restore data: the remembered file path stored and read back by a fresh store, a
// refused write leaving the earlier value in memory and on disk, the merge destination kept apart, older
// files without the record, and the process flag of the RIP service's features.
#include <gtest/gtest.h>

#include <filesystem>

#include "CSerialize_GeneralConfig.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace
{
class UIRestoreData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsFolder_Reset();
        ASSERT_TRUE(GC_Helper::Store_Reload());
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
    }
    static CSerialize_GeneralConfig& Config() { return GC_Helper::GeneralConfig(); }
};

const std::wstring FirstPath = L"/数据/作业 ÄÖ/first.prt";
const std::wstring SecondPath = L"/data/fw/Main_V12_x.dat";
} // namespace

TEST_F(UIRestoreData, TheRememberedPathSurvivesAFreshStoreAndKeepsTheRest)
{
    EXPECT_EQ(Config().PreviousFilePath(), L"");
    ASSERT_TRUE(Config().ColorGroup_vs_UsedNozzleCount_set(L"G1", CFraction(3, 4), true));
    ASSERT_TRUE(Config().PreviousFilePath(FirstPath, true));
    EXPECT_EQ(Config().UIRestoreData(), SUIRestoreData{.previousFilePath = FirstPath});

    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
    CFraction fraction;
    ASSERT_TRUE(Config().ColorGroup_vs_UsedNozzleCount_get(L"G1", fraction));
    EXPECT_EQ(fraction.Numerator(), 3);

    // Without save the file keeps the stored path.
    ASSERT_TRUE(Config().UIRestoreData(SUIRestoreData{.previousFilePath = SecondPath}, false));
    EXPECT_EQ(Config().PreviousFilePath(), SecondPath);
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
}

TEST_F(UIRestoreData, ARefusedWriteKeepsTheEarlierPath)
{
    ASSERT_TRUE(Config().PreviousFilePath(FirstPath, true));
    const struct
    {
        const char* what;
        void (*refuse)();
    } refusals[] = {
        {"the file's write", [] { wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml"); }},
        {"the record's setter", [] { wendlecot_test::RecordSet_Refuse("SUIRestoreData"); }},
    };
    for (const auto& r : refusals)
    {
        SCOPED_TRACE(r.what);
        r.refuse();
        const CErrorLogMark mark;
        EXPECT_FALSE(Config().PreviousFilePath(SecondPath, true));
        EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
        EXPECT_FALSE(Config().UIRestoreData(SUIRestoreData{.previousFilePath = SecondPath}, true));
        EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
        EXPECT_TRUE(mark.Has("failure: store the remembered file path")) << mark.Text();
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        ASSERT_TRUE(GC_Helper::Store_Reload());
        EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
    }
}

TEST_F(UIRestoreData, AFileWithoutTheRecordReadsAsEmpty)
{
    for (const char* body : {"<ColorGroup_vs_UsedNozzleCount/>", "<UIRestoreData/>", ""})
    {
        SCOPED_TRACE(body);
        File_Write(SettingsFolder() / "GeneralConfig.xml", SettingsXml(body));
        const CErrorLogMark mark;
        ASSERT_TRUE(GC_Helper::Store_Reload());
        EXPECT_EQ(Config().PreviousFilePath(), L"");
        EXPECT_EQ(mark.Count("failure"), 0u) << mark.Text();
        EXPECT_FALSE(std::filesystem::exists(SettingsFolder() / "GeneralConfig.xml.unreadable"));
    }
}

TEST_F(UIRestoreData, ARememberedPathThatIsNotUtf8ReadsAsEmptyAndTheRestStays)
{
    File_Write(SettingsFolder() / "GeneralConfig.xml",
               SettingsXml("<ColorGroup_vs_UsedNozzleCount><UsedNozzleCount><ColorGroupKey>G</ColorGroupKey>"
                           "<numerator>1</numerator><denominator>2</denominator></UsedNozzleCount>"
                           "</ColorGroup_vs_UsedNozzleCount>"
                           "<UIRestoreData><previousFilePath>/a\xFF.dat</previousFilePath></UIRestoreData>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().PreviousFilePath(), L"");
    CFraction fraction;
    EXPECT_TRUE(Config().ColorGroup_vs_UsedNozzleCount_get(L"G", fraction));
}

// The tree's folder and width: stored beside the rest, read back by a fresh store; a refused write keeps
// the earlier folder; a file from before them reads the defaults.
TEST_F(UIRestoreData, TheFileTreeFolderAndWidthSurviveAFreshStore)
{
    EXPECT_EQ(Config().file_tree_folder_path(), L"");
    EXPECT_EQ(Config().UIRestoreData().customFileTreeUI_width, 240);
    ASSERT_TRUE(Config().PreviousFilePath(FirstPath, true));
    ASSERT_TRUE(Config().file_tree_folder_path(L"/数据/作业", true));
    SUIRestoreData record = Config().UIRestoreData();
    record.customFileTreeUI_width = 377;
    ASSERT_TRUE(Config().UIRestoreData(record, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().file_tree_folder_path(), L"/数据/作业");
    EXPECT_EQ(Config().UIRestoreData(), (SUIRestoreData{.previousFilePath = FirstPath, .customFileTreeUI_width = 377}));

    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    const CErrorLogMark mark;
    EXPECT_FALSE(Config().file_tree_folder_path(L"/other", true));
    EXPECT_EQ(Config().file_tree_folder_path(), L"/数据/作业");
    EXPECT_TRUE(mark.Has("failure: store the file tree's folder")) << mark.Text();
    wendlecot_test::Serialize_Refuse(L"");

    File_Write(SettingsFolder() / "GeneralConfig.xml",
               SettingsXml("<UIRestoreData><previousFilePath>/a</previousFilePath></UIRestoreData>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().file_tree_folder_path(), L"");
    EXPECT_EQ(Config().UIRestoreData().customFileTreeUI_width, 240);
}

// The history window's state: the page's size at first, stored beside the rest and read back by a
// fresh store; a file from before it, or one that holds only some of its values, keeps the defaults
// of what it lacks.
TEST_F(UIRestoreData, TheHistoryWindowStateSurvivesAFreshStore)
{
    EXPECT_EQ(Config().UIRestoreData().uiPrintJobHistory(), (SUIPrintJobHistory{.maximized = false, .width = 660, .height = 560}));
    ASSERT_TRUE(Config().PreviousFilePath(FirstPath, true));
    SUIRestoreData record = Config().UIRestoreData();
    record.uiPrintJobHistory(SUIPrintJobHistory{.maximized = true, .width = 800, .height = 600});
    ASSERT_TRUE(Config().UIRestoreData(record, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().UIRestoreData().uiPrintJobHistory(), (SUIPrintJobHistory{.maximized = true, .width = 800, .height = 600}));
    EXPECT_EQ(Config().PreviousFilePath(), FirstPath);

    const struct
    {
        const char* body;
        SUIPrintJobHistory state;
    } older[] = {
        {"<UIRestoreData><customFileTreeUI_width>300</customFileTreeUI_width></UIRestoreData>", SUIPrintJobHistory{}},
        {"<UIRestoreData><uiPrintJobHistory><width>700</width></uiPrintJobHistory></UIRestoreData>",
         SUIPrintJobHistory{.maximized = false, .width = 700, .height = 560}},
    };
    for (const auto& c : older)
    {
        SCOPED_TRACE(c.body);
        File_Write(SettingsFolder() / "GeneralConfig.xml", SettingsXml(c.body));
        const CErrorLogMark mark;
        ASSERT_TRUE(GC_Helper::Store_Reload());
        EXPECT_EQ(Config().UIRestoreData().uiPrintJobHistory(), c.state);
        EXPECT_EQ(mark.Count("failure"), 0u) << mark.Text();
    }
}

TEST(ServiceFlags, EmulateCertainPCIsOffUntilSet)
{
    EXPECT_FALSE(GC_Helper::Is_Emulate_CertainPC());
    GC_Helper::Is_Emulate_CertainPC_Set(true);
    EXPECT_TRUE(GC_Helper::Is_Emulate_CertainPC());
    EXPECT_FALSE(GC_Helper::Is_Emulate_Debug());
    GC_Helper::Is_Emulate_CertainPC_Set(false);
    EXPECT_FALSE(GC_Helper::Is_Emulate_CertainPC());
}

TEST_F(UIRestoreData, PanelColoursKeepTheirDefaultsUntilStoredAndReadBackValueByValue)
{
    const SUIColorConfig defaults;
    ASSERT_GE(defaults.colors.size(), 5u);
    EXPECT_EQ(Config().UIColorConfig(), defaults);
    SUIColorConfig record;
    record.colors = {0x010203, 0x102030, 0xA0B0C0, 0x00FF00, 0x0000FF, 0xFFFFFF};
    ASSERT_TRUE(Config().UIColorConfig(record, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().UIColorConfig(), record);

    // A shorter row, and an unreadable value: the values it lacks keep their defaults.
    const auto file = SettingsFolder() / "GeneralConfig.xml";
    std::string text = File_Read(file);
    const size_t from = text.find("<uiColorConfig>");
    const size_t to = text.find("</uiColorConfig>");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    text.replace(from, to - from, "<uiColorConfig><color>255</color><color>red</color>");
    File_Write(file, text);
    ASSERT_TRUE(GC_Helper::Store_Reload());
    SUIColorConfig expected = defaults;
    expected.colors[0] = 255;
    EXPECT_EQ(Config().UIColorConfig(), expected);
}

// The Qt main window's state and splitter sizes: stored and read back by a fresh store, a list of any
// length kept as it was, an unreadable size leaving no list.
TEST_F(UIRestoreData, TheMainWindowStateAndSplitterSizesSurviveAFreshStore)
{
    SUIRestoreData record = Config().UIRestoreData();
    EXPECT_EQ(record.windowState, 0);
    EXPECT_TRUE(record.vecSize_Splitter_JobList_PreviewInfo.empty());
    record.windowState = 2;
    record.vecSize_Splitter_JobList_PreviewInfo = {300, 200};
    record.vecSize_Splitter_Preview_Info = {1, 2, 3};
    ASSERT_TRUE(Config().UIRestoreData(record, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().UIRestoreData(), record);

    File_Write(SettingsFolder() / "GeneralConfig.xml",
               SettingsXml("<UIRestoreData><vecSize_Splitter_Preview_Info><size>5</size><size>x</size>"
                           "</vecSize_Splitter_Preview_Info></UIRestoreData>"));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_TRUE(Config().UIRestoreData().vecSize_Splitter_Preview_Info.empty());
    EXPECT_EQ(Config().UIRestoreData().windowState, 0);
}

// The merge destination: remembered apart from the path every file dialog starts in, read back by a
// fresh store; a refused write keeps the earlier one; a file from before it reads as before, with an
// empty destination.
TEST_F(UIRestoreData, TheRememberedDestinationFileIsKeptApart)
{
    EXPECT_EQ(Config().PreviousFilePath_file(), L"");
    ASSERT_TRUE(Config().PreviousFilePath(FirstPath, true));
    ASSERT_TRUE(Config().PreviousFilePath_file(SecondPath, true));
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().PreviousFilePath(), FirstPath);
    EXPECT_EQ(Config().PreviousFilePath_file(), SecondPath);

    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    const CErrorLogMark mark;
    EXPECT_FALSE(Config().PreviousFilePath_file(L"/other.prn", true));
    EXPECT_EQ(Config().PreviousFilePath_file(), SecondPath);
    EXPECT_TRUE(mark.Has("failure: store the remembered destination file")) << mark.Text();
    wendlecot_test::Serialize_Refuse(L"");

    File_Write(SettingsFolder() / "GeneralConfig.xml",
               SettingsXml("<UIRestoreData><previousFilePath>/a</previousFilePath>"
                           "<customFileTreeUI_width>300</customFileTreeUI_width></UIRestoreData>"));
    const CErrorLogMark older;
    ASSERT_TRUE(GC_Helper::Store_Reload());
    EXPECT_EQ(Config().UIRestoreData(),
              (SUIRestoreData{.previousFilePath = L"/a", .customFileTreeUI_width = 300}));
    EXPECT_EQ(older.Count("failure"), 0u) << older.Text();
}
