#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsTestSupport.h"
#include "Serialize_UIConfig.h"

using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
std::string Entry(const std::string& style, const std::string& records)
{
    return "<UIStyle_vs_Data UIStyle=\"" + style + "\"><SUIData>" + records + "</SUIData></UIStyle_vs_Data>";
}

class UIConfig : public ::testing::Test
{
protected:
    void SetUp() override { SettingsFolder_Reset(); }
    fs::path FilePath() const { return SettingsFolder() / "UIConfig.xml"; }
    void Write(const std::string& style, const std::string& entries, const std::string& extra = "")
    {
        File_Write(FilePath(), SettingsXml("<CommonData><UIStyle>" + style + "</UIStyle></CommonData>" +
                                           "<UIStyle_vs_Data_Array>" + entries + "</UIStyle_vs_Data_Array>" + extra));
    }
};
} // namespace

TEST_F(UIConfig, AbsentFileKeepsDefaultsAndDefaultLook)
{
    Serialize_UIConfig config;
    EXPECT_TRUE(config.Deserialize());
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_EQ(config.CommonData().UIStyle, EUIStyle::UIStyle_1);
    EXPECT_TRUE(config.UIStyle_vs_Data_List().empty());
    CErrorLogMark log;
    SUIData out;
    out.fileTree.color_text = 5;
    EXPECT_FALSE(config.SUIData_get(out));
    EXPECT_EQ(out.fileTree.color_text, 5u);
    // Without an entry the style's own default look (from its skin palette), not a look of zeros.
    EXPECT_EQ(config.SUIData_get(), Serialize_UIConfig::SUIData_Default(EUIStyle::UIStyle_1));
    EXPECT_NE(config.SUIData_get(), SUIData());
    EXPECT_GE(log.Count("failure"), 2u);
}

TEST_F(UIConfig, EntriesCarryValuesOverAndTheFirstOfAStyleWins)
{
    Write("UIStyle_1",
          Entry("UIStyle_1", "<SUIData_GuideBar><color_text_hot>0x00000011</color_text_hot></SUIData_GuideBar>"
                             "<SUIData_FileTree><color_text>0x1</color_text></SUIData_FileTree>") +
              Entry("UIStyle_2", "<SUIData_MainFrameWnd><margin_hex>0x2</margin_hex></SUIData_MainFrameWnd>") +
              Entry("UIStyle_1", "<SUIData_FileTree><color_text>0x3</color_text></SUIData_FileTree>") +
              "<UIStyle_vs_Data><SUIData/></UIStyle_vs_Data><Other UIStyle=\"UIStyle_2\"/>");
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    const auto& list = config.UIStyle_vs_Data_List();
    ASSERT_EQ(list.size(), 3u);
    // The first entry lacks the frame record: its distance stays 0; the second gives 10 by default.
    EXPECT_EQ(list[0].second.mainFrameWnd.distance_ToolBar2HotParamBar, 0);
    EXPECT_EQ(list[1].first, EUIStyle::UIStyle_2);
    EXPECT_EQ(list[1].second.guideBar.color_text_hot, 0x11u);
    EXPECT_EQ(list[1].second.fileTree.color_text, 1u);
    EXPECT_EQ(list[1].second.mainFrameWnd.distance_ToolBar2HotParamBar, 10);
    EXPECT_EQ(list[2].second.mainFrameWnd.margin_hex, 2u);
    EXPECT_EQ(list[2].second.fileTree.color_text, 3u);

    SUIData out;
    ASSERT_TRUE(config.SUIData_get(out));
    EXPECT_EQ(out.fileTree.color_text, 1u);
}

TEST_F(UIConfig, HexTextTable)
{
    struct SCase
    {
        const char* text;
        uint32_t expect;
        bool logged;
    };
    const SCase cases[] = {
        {"0Xff", 255, false},      {"ff", 255, false},        {"+0x0000ff", 255, false}, {"  0xAbC", 0xABC, false},
        {"0x", 0, false},          {"0xFFFFFFFF", 0xFFFFFFFF, false}, {"-1", 0, true},     {"0x100000000", 0, true},
        {"12 34", 0, true},        {"", 0, true},             {"0xff ", 0, true},        {"0xg", 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Write("UIStyle_1", Entry("UIStyle_1", std::string("<SUIData_Setting><margin_hex>") + c.text +
                                                  "</margin_hex></SUIData_Setting>"));
        CErrorLogMark log;
        Serialize_UIConfig config;
        ASSERT_TRUE(config.Deserialize());
        ASSERT_EQ(config.UIStyle_vs_Data_List().size(), 1u);
        EXPECT_EQ(config.UIStyle_vs_Data_List()[0].second.setting.margin_hex, c.expect);
        EXPECT_EQ(log.Has("Attempted to access the value of an uninitialized optional object."), c.logged);
    }
}

TEST_F(UIConfig, RoundTripWritesHexAndKeepsEveryValue)
{
    Write("UIStyle_2",
          Entry("UIStyle_2", "<SUIData_Setting><margin_hex>ff</margin_hex><leftNavigate_border_round_hex>0xFFFFFFFF"
                             "</leftNavigate_border_round_hex></SUIData_Setting>"
                             "<SUIData_MainFrameWnd><distance_ToolBar2HotParamBar> -7 </distance_ToolBar2HotParamBar>"
                             "</SUIData_MainFrameWnd><SUIData_Common><font_size>9</font_size></SUIData_Common>") +
              Entry("None", ""),
          "<Tag_UIItem_Select><CurItemType_Cali_ColorAlignment>3</CurItemType_Cali_ColorAlignment>"
          "<CurItemType_Cali_HeadSpace_Micro_Adjust>x</CurItemType_Cali_HeadSpace_Micro_Adjust></Tag_UIItem_Select>");
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    EXPECT_EQ(config.CurItemType_Cali_ColorAlignment_get(), 3);
    EXPECT_EQ(config.curItemType_Cali_HeadSpace_Micro_Adjust_get(), 0);
    EXPECT_EQ(config.UIStyle_vs_Data_List()[0].second.mainFrameWnd.distance_ToolBar2HotParamBar, -7);
    EXPECT_EQ(config.UIStyle_vs_Data_List()[0].second.common.font_size, 9u);
    ASSERT_TRUE(config.CommonData(config.CommonData(), true));

    const std::string text = File_Read(FilePath());
    EXPECT_NE(text.find("<margin_hex>0x000000FF</margin_hex>"), std::string::npos);
    EXPECT_NE(text.find("0xFFFFFFFF"), std::string::npos);
    EXPECT_NE(text.find("UIStyle=\"UIStyle_2\""), std::string::npos);
    // Position order inside SUIData: the settings panel first, the job information last.
    EXPECT_LT(text.find("<SUIData_Setting>"), text.find("<SUIData_Common>"));
    EXPECT_LT(text.find("<SUIData_Common_Menu>"), text.find("<SUIData_Common_List>"));
    EXPECT_LT(text.find("<SUIData_PrintTaskItem>"), text.find("<SUIData_PrintJobInfo>"));

    Serialize_UIConfig loaded;
    ASSERT_TRUE(loaded.Deserialize());
    EXPECT_EQ(loaded.CommonData().UIStyle, EUIStyle::UIStyle_2);
    EXPECT_EQ(loaded.UIStyle_vs_Data_List(), config.UIStyle_vs_Data_List());
    EXPECT_EQ(loaded.CurItemType_Cali_ColorAlignment_get(), 3);
}

TEST_F(UIConfig, UnknownStyleNamesReadAsNone)
{
    Write("uistyle_1", Entry("Style9", "<SUIData_FileTree><color_text>0x4</color_text></SUIData_FileTree>"));
    CErrorLogMark log;
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    EXPECT_EQ(config.CommonData().UIStyle, EUIStyle::None);
    EXPECT_TRUE(log.Has("can not match the enum string : uistyle_1"));
    EXPECT_TRUE(log.Has("can not match the enum string : Style9"));
    SUIData out;
    ASSERT_TRUE(config.SUIData_get(out));
    EXPECT_EQ(out.fileTree.color_text, 4u);
}

TEST_F(UIConfig, EntryWithAnUnreadableSharedRecordIsSkipped)
{
    Write("UIStyle_1", Entry("UIStyle_1", "<SUIData_Common><font_size>big</font_size></SUIData_Common>") +
                           Entry("UIStyle_2", ""));
    CErrorLogMark log;
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    ASSERT_EQ(config.UIStyle_vs_Data_List().size(), 1u);
    EXPECT_EQ(config.UIStyle_vs_Data_List()[0].first, EUIStyle::UIStyle_2);
    EXPECT_TRUE(log.Has("failure"));
}

TEST_F(UIConfig, CachedLookStaysWithTheFirstStyle)
{
    Write("UIStyle_1", Entry("UIStyle_1", "<SUIData_FileTree><color_text>0x1</color_text></SUIData_FileTree>") +
                           Entry("UIStyle_2", "<SUIData_FileTree><color_text>0x2</color_text></SUIData_FileTree>"));
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    EXPECT_EQ(config.SUIData_get().fileTree.color_text, 1u);
    ASSERT_TRUE(config.CommonData({EUIStyle::UIStyle_2}, true));
    EXPECT_NE(File_Read(FilePath()).find("<UIStyle>UIStyle_2</UIStyle>"), std::string::npos);
    EXPECT_EQ(config.SUIData_get().fileTree.color_text, 1u);
    SUIData out;
    ASSERT_TRUE(config.SUIData_get(out));
    EXPECT_EQ(out.fileTree.color_text, 2u);
}

TEST_F(UIConfig, ItemTypesReachTheFileOnlyWithTheNextSave)
{
    Write("UIStyle_1", "");
    const std::string before = File_Read(FilePath());
    Serialize_UIConfig config;
    ASSERT_TRUE(config.Deserialize());
    config.CurItemType_Cali_ColorAlignment_set(4);
    config.curItemType_Cali_HeadSpace_Micro_Adjust_set(5);
    EXPECT_EQ(File_Read(FilePath()), before);
    ASSERT_TRUE(config.CommonData(config.CommonData(), true));
    const std::string text = File_Read(FilePath());
    EXPECT_NE(text.find("<CurItemType_Cali_ColorAlignment>4<"), std::string::npos);
    EXPECT_NE(text.find("<CurItemType_Cali_HeadSpace_Micro_Adjust>5<"), std::string::npos);
}

TEST_F(UIConfig, BrokenFilesFailAndAreKeptAside)
{
    for (const auto& broken : BrokenFiles("<CommonData><UIStyle>UIStyle_2</UIStyle></CommonData>"))
    {
        SCOPED_TRACE(broken.name);
        File_Write(FilePath(), broken.bytes);
        Serialize_UIConfig config;
        EXPECT_FALSE(config.Deserialize());
        EXPECT_EQ(File_Read(SettingsFolder() / "UIConfig.xml.unreadable"), broken.bytes);
    }
}
