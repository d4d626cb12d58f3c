// The page procedures' texts in the id-text mode against one golden file written from the pages'
// tables (a line per display field or list entry, unfilled fields keeping a sentinel), the number
// text helper, and the classes without values of their own.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Info_AxisParam.h"
#include "Info_BottomStatus.h"
#include "Info_HotParamBar.h"
#include "Info_SettingImportExport.h"
#include "Info_Toolbar.h"
#include "PWC_Helper.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "_Info_ClassTemplate.h"

namespace
{
const std::wstring Unfilled = L"<unfilled>";

class PageTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

class CGolden : public pagetest::CTextGolden
{
public:
    void Button(const std::string& name, const Info_Toolbar::SButtonItem& item)
    {
        Line(name + ".text", item.text);
        Line(name + ".visible", item.visible ? L"true" : L"false");
    }
};

TEST_F(PageTexts, EveryTextMatchesTheGoldenFile)
{
    CPWCConfigCleanData list;
    list.m_cleanType = EPwcCleanType::Operator_2;
    list.m_programmes.resize(2);
    list.m_programmes[0].m_name = L"Light";
    list.m_programmes[1].m_name = L"Strong";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({list}, false));
    ASSERT_TRUE(PWC_Helper::clean_percent_set(0.0f));
    const pagetest::IdTexts ids;
    CGolden golden;

    Info_AxisParam::SDisplayData axis{Unfilled, Unfilled, Unfilled, Unfilled, Unfilled,
                                      Unfilled, Unfilled, Unfilled, Unfilled, Unfilled};
    ASSERT_TRUE(Info_AxisParam::DisplayData_get(axis));
    golden.Line("Info_AxisParam.title", axis.title);
    golden.Line("Info_AxisParam.title2", axis.title2);
    golden.Line("Info_AxisParam.accDistance_X", axis.accDistance_X);
    golden.Line("Info_AxisParam.initPos_X", axis.initPos_X);
    golden.Line("Info_AxisParam.initPos_Y", axis.initPos_Y);
    golden.Line("Info_AxisParam.initPos_Z", axis.initPos_Z);
    golden.Line("Info_AxisParam.yMoveCondition", axis.yMoveCondition);
    golden.Line("Info_AxisParam.yMove_Motor2Origin_Tray", axis.yMove_Motor2Origin_Tray);
    golden.Line("Info_AxisParam.yMove_Motor2PrintOrigin_Z", axis.yMove_Motor2PrintOrigin_Z);
    golden.Line("Info_AxisParam.yMove_Motor2Origin_Wiper", axis.yMove_Motor2Origin_Wiper);

    const Info_Toolbar::SButtonItem unfilledButton{Unfilled, false};
    Info_Toolbar::SDisplayData toolbar{Unfilled, Unfilled, Unfilled, Unfilled, Unfilled, Unfilled, Unfilled,
                                       unfilledButton, unfilledButton, unfilledButton, unfilledButton,
                                       unfilledButton, unfilledButton, {Unfilled}};
    ASSERT_TRUE(Info_Toolbar::DisplayData_get(toolbar));
    golden.Line("Info_Toolbar.text1", toolbar.text1);
    golden.Line("Info_Toolbar.text2", toolbar.text2);
    golden.Line("Info_Toolbar.text3", toolbar.text3);
    golden.Line("Info_Toolbar.text4", toolbar.text4);
    golden.Line("Info_Toolbar.text5", toolbar.text5);
    golden.Line("Info_Toolbar.text6", toolbar.text6);
    golden.Line("Info_Toolbar.text7", toolbar.text7);
    golden.Button("Info_Toolbar.button2", toolbar.button2);
    golden.Button("Info_Toolbar.button3", toolbar.button3);
    golden.Button("Info_Toolbar.button4", toolbar.button4);
    golden.Button("Info_Toolbar.button5", toolbar.button5);
    golden.Button("Info_Toolbar.button6", toolbar.button6);
    golden.Button("Info_Toolbar.button7", toolbar.button7);
    golden.Lines("Info_Toolbar.cleanNames", toolbar.cleanNames);

    Info_SettingImportExport::SDisplayData settings{Unfilled, Unfilled, Unfilled, Unfilled, Unfilled, Unfilled};
    ASSERT_TRUE(Info_SettingImportExport::DisplayData_get(settings));
    golden.Line("Info_SettingImportExport.title", settings.title);
    golden.Line("Info_SettingImportExport.exportFileText", settings.exportFileText);
    golden.Line("Info_SettingImportExport.importFileText", settings.importFileText);
    golden.Line("Info_SettingImportExport.exportBoardText", settings.exportBoardText);
    golden.Line("Info_SettingImportExport.importBoardText", settings.importBoardText);
    golden.Line("Info_SettingImportExport.tipText", settings.tipText);

    Info_HotParamBar::SDisplayData bar{Unfilled, Unfilled, Unfilled, Unfilled, Unfilled, Unfilled, Unfilled,
                                       Unfilled, {{0, Unfilled}}, Unfilled, {{0, Unfilled}}, Unfilled};
    ASSERT_TRUE(Info_HotParamBar::DisplayData_get(bar));
    golden.Line("Info_HotParamBar.origin_X", bar.origin_X);
    golden.Line("Info_HotParamBar.origin_X_Positive", bar.origin_X_Positive);
    golden.Line("Info_HotParamBar.origin_X_Negative", bar.origin_X_Negative);
    golden.Line("Info_HotParamBar.origin_Y", bar.origin_Y);
    golden.Line("Info_HotParamBar.origin_Y_Positive", bar.origin_Y_Positive);
    golden.Line("Info_HotParamBar.origin_Y_Negative", bar.origin_Y_Negative);
    golden.Line("Info_HotParamBar.origin_Z", bar.origin_Z);
    golden.Line("Info_HotParamBar.printSpeed", bar.printSpeed);
    golden.Options("Info_HotParamBar.printSpeedModes", bar.printSpeedModes);
    golden.Line("Info_HotParamBar.scanMode", bar.scanMode);
    golden.Options("Info_HotParamBar.scanModes", bar.scanModes);
    golden.Line("Info_HotParamBar.extraLabel", bar.extraLabel);

    for (const int status : {6, 14, 21, 25})
    {
        std::wstring text = Unfilled;
        ASSERT_TRUE(Info_BottomStatus::Fallowmere_String(static_cast<EFallowmere>(status), nullptr, text));
        golden.Line("Info_BottomStatus.Fallowmere_String(" + std::to_string(status) + ")", text);
    }

    golden.Expect_File("PageProcedures_1.txt");
}

TEST(NumberText, ZeroFillStandsBeforeTheSign)
{
    const struct
    {
        int32_t value;
        int width;
        const wchar_t* text;
    } cases[] = {
        {5, 0, L"5"},     {5, 3, L"005"},     {-5, 4, L"00-5"}, {-5, 1, L"-5"},
        {123, 2, L"123"}, {0, 1, L"0"},       {-5, -3, L"-5"},  {INT_MIN, 0, L"-2147483648"},
        {INT_MIN, 12, L"0-2147483648"},       {INT_MAX, 11, L"02147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Number_2_WString(c.value, c.width), c.text) << c.value << " " << c.width;
}

// The classes without values of their own answer true and leave what they are given as it was.
TEST_F(PageTexts, ClassesWithoutValuesLeaveTheirRecords)
{
    Info_Toolbar::SCommonData toolbar;
    EXPECT_TRUE(Info_Toolbar::CommonData_get(toolbar));
    EXPECT_TRUE(Info_Toolbar::CommonData_set(toolbar));
    Info_HotParamBar::SCommonData bar;
    EXPECT_TRUE(Info_HotParamBar::CommonData_get(bar));
    EXPECT_TRUE(Info_HotParamBar::CommonData_set(bar));
    Info_SettingImportExport::SCommonData settings;
    EXPECT_TRUE(Info_SettingImportExport::CommonData_get(settings));
    EXPECT_TRUE(Info_SettingImportExport::CommonData_set(settings));
    _Info_ClassTemplate::SCommonData common;
    _Info_ClassTemplate::SDisplayData display;
    EXPECT_TRUE(_Info_ClassTemplate::CommonData_get(common));
    EXPECT_TRUE(_Info_ClassTemplate::CommonData_set(common));
    EXPECT_TRUE(_Info_ClassTemplate::DisplayData_get(display));
    // Nothing reached the settings either.
    EXPECT_FALSE(std::filesystem::exists(settingstest::SettingsFolder() / "AxisParam.xml"));
}
} // namespace
