// The texts of the print, head, ink and cleaning pages in the id-text mode against their golden file
// (a line per display field or list entry, unfilled fields keeping a sentinel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CSerialize_Feather.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PrintWay.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Info_AutoClean.h"
#include "Info_AutoClean_BeforePrint.h"
#include "Info_AutoClean_Clean.h"
#include "Info_AutoClean_WhenPrint.h"
#include "Info_ColorDensity.h"
#include "Info_ColorDensity_Single.h"
#include "Info_CustomColorConfig.h"
#include "Info_FeatherConfig.h"
#include "Info_InkStripe.h"
#include "Info_PrintWayConfig.h"
#include "Info_ManualPurgeInk.h"
#include "Info_PWCParam_Tray_Pos.h"
#include "Info_PWCParam_Z_Pos.h"
#include "Info_PrintWayListConfig.h"
#include "Info_ReadyParam_AbsorbInk.h"
#include "Info_SpitConfig.h"
#include "Info_SpitSlotConfig.h"
#include "PWCParam_Base.h"
#include "PageTestSupport.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace
{
const std::wstring PrintTexts_Unfilled = L"<unfilled>";

class PrintPageTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    void TearDown() override { GC_Helper::Store_Reload(); }
};

class CPrintTextsGolden
{
public:
    void Line(const std::string& name, const std::wstring& text)
    {
        m_text << name << " = " << StringUtils::wstring_2_string(text) << "\n";
    }
    void Options(const std::string& name, const Info_OptionList& options)
    {
        for (size_t i = 0; i < options.size(); ++i)
            Line(name + "[" + std::to_string(i) + "]", std::to_wstring(options[i].first) + L" " + options[i].second);
    }
    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
};

void PrintTexts_AutoClean(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_AutoClean::SDisplayData container{u};
    ASSERT_TRUE(Info_AutoClean::DisplayData_get(container));
    golden.Line("Info_AutoClean.title", container.title);

    Info_AutoClean_BeforePrint::SDisplayData before{u, u, u, u, u};
    ASSERT_TRUE(Info_AutoClean_BeforePrint::DisplayData_get(before));
    golden.Line("Info_AutoClean_BeforePrint.title", before.title);
    golden.Line("Info_AutoClean_BeforePrint.enable", before.enable);
    golden.Line("Info_AutoClean_BeforePrint.jobInterval", before.jobInterval);
    golden.Line("Info_AutoClean_BeforePrint.spitText", before.spitText);
    golden.Line("Info_AutoClean_BeforePrint.cleanText", before.cleanText);

    Info_AutoClean_WhenPrint::SDisplayData when{u, u, u, u, u};
    ASSERT_TRUE(Info_AutoClean_WhenPrint::DisplayData_get(when));
    golden.Line("Info_AutoClean_WhenPrint.title", when.title);
    golden.Line("Info_AutoClean_WhenPrint.enable", when.enable);
    golden.Line("Info_AutoClean_WhenPrint.passInterval", when.passInterval);
    golden.Line("Info_AutoClean_WhenPrint.spitText", when.spitText);
    golden.Line("Info_AutoClean_WhenPrint.cleanText", when.cleanText);

    Info_AutoClean_Clean::SDisplayData clean{u, u, {{0, u}}};
    ASSERT_TRUE(Info_AutoClean_Clean::DisplayData_get(clean));
    golden.Line("Info_AutoClean_Clean.title", clean.title);
    golden.Line("Info_AutoClean_Clean.cleanListText", clean.cleanListText);
    golden.Options("Info_AutoClean_Clean.cleanLists", clean.cleanLists);
}

void PrintTexts_ColorDensity(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_ColorDensity::SDisplayData list{u, {}};
    ASSERT_TRUE(Info_ColorDensity::DisplayData_get(list));
    golden.Line("Info_ColorDensity.title", list.title);

    Info_ColorDensity_Single::SDisplayData single{u, u};
    ASSERT_TRUE(Info_ColorDensity_Single::DisplayData_get(EColorCode::Lc, single));
    golden.Line("Info_ColorDensity_Single.title", single.title);
    golden.Line("Info_ColorDensity_Single.colorName", single.colorName);

    Info_CustomColorConfig::SDisplayData custom{u, u, u, u, u, {{0, u}}, u, u, u, u, u};
    ASSERT_TRUE(Info_CustomColorConfig::DisplayData_get(custom));
    golden.Line("Info_CustomColorConfig.title", custom.title);
    golden.Line("Info_CustomColorConfig.operationFFText", custom.operationFFText);
    golden.Line("Info_CustomColorConfig.operationOrText", custom.operationOrText);
    golden.Line("Info_CustomColorConfig.operationNotText", custom.operationNotText);
    golden.Line("Info_CustomColorConfig.operationAndText", custom.operationAndText);
    golden.Options("Info_CustomColorConfig.dotSizes", custom.dotSizes);
    golden.Line("Info_CustomColorConfig.labelText1", custom.labelText1);
    golden.Line("Info_CustomColorConfig.labelText2", custom.labelText2);
    golden.Line("Info_CustomColorConfig.percentText", custom.percentText);
    golden.Line("Info_CustomColorConfig.buttonText1", custom.buttonText1);
    golden.Line("Info_CustomColorConfig.buttonText2", custom.buttonText2);
}

void PrintTexts_InkStripe(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_InkStripe::SDisplayData stripe{u, u, {{9, u}}, u, {{9, u}}, u, u, u, u, u};
    ASSERT_TRUE(Info_InkStripe::DisplayData_get(stripe));
    golden.Line("Info_InkStripe.title", stripe.title);
    golden.Line("Info_InkStripe.showModeLabel", stripe.showModeLabel);
    golden.Options("Info_InkStripe.showModeList", stripe.showModeList);
    golden.Line("Info_InkStripe.densityLabel", stripe.densityLabel);
    golden.Options("Info_InkStripe.densityList", stripe.densityList);
    golden.Line("Info_InkStripe.lengthALabel", stripe.lengthALabel);
    golden.Line("Info_InkStripe.widthLabel", stripe.widthLabel);
    golden.Line("Info_InkStripe.flagALabel", stripe.flagALabel);
    golden.Line("Info_InkStripe.flagBLabel", stripe.flagBLabel);
    golden.Line("Info_InkStripe.countALabel", stripe.countALabel);
}

void PrintTexts_Feather(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_FeatherConfig::SDisplayData feather{u, u, {{9, u}}, u, u, {{9, u}}};
    ASSERT_TRUE(Info_FeatherConfig::DisplayData_get(feather));
    golden.Line("Info_FeatherConfig.title", feather.title);
    golden.Line("Info_FeatherConfig.featherModeLabel", feather.featherModeLabel);
    golden.Options("Info_FeatherConfig.featherModeList", feather.featherModeList);
    golden.Line("Info_FeatherConfig.featherValueLabel", feather.featherValueLabel);
    golden.Line("Info_FeatherConfig.nozzleTypeLabel", feather.nozzleTypeLabel);
    golden.Options("Info_FeatherConfig.nozzleTypeList", feather.nozzleTypeList);
}

void PrintTexts_PrintWay(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_PrintWayConfig::SDisplayData tab{u, u, u, u, u, u};
    ASSERT_TRUE(Info_PrintWayConfig::DisplayData_get(tab));
    golden.Line("Info_PrintWayConfig.title", tab.title);
    golden.Line("Info_PrintWayConfig.printWayLabel", tab.printWayLabel);
    golden.Line("Info_PrintWayConfig.secondLabel", tab.secondLabel);
    golden.Line("Info_PrintWayConfig.xMirrorLabel", tab.xMirrorLabel);
    golden.Line("Info_PrintWayConfig.yMirrorLabel", tab.yMirrorLabel);
    golden.Line("Info_PrintWayConfig.fifthLabel", tab.fifthLabel);

    Info_PrintWayListConfig::SDisplayData list{u, u, {u}, u, u, u, u};
    ASSERT_TRUE(Info_PrintWayListConfig::DisplayData_get(list));
    golden.Line("Info_PrintWayListConfig.title", list.title);
    golden.Line("Info_PrintWayListConfig.colorInfoLabel", list.colorInfoLabel);
    for (size_t i = 0; i < list.colorInfoList.size(); ++i)
        golden.Line("Info_PrintWayListConfig.colorInfoList[" + std::to_string(i) + "]", list.colorInfoList[i]);
    golden.Line("Info_PrintWayListConfig.buttonText1", list.buttonText1);
    golden.Line("Info_PrintWayListConfig.buttonText2", list.buttonText2);
    golden.Line("Info_PrintWayListConfig.buttonText3", list.buttonText3);
    golden.Line("Info_PrintWayListConfig.buttonText4", list.buttonText4);
}

void PrintTexts_PurgeAndSpit(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_ManualPurgeInk::SDisplayData manual{u};
    ASSERT_TRUE(Info_ManualPurgeInk::DisplayData_get(manual));
    golden.Line("Info_ManualPurgeInk.title", manual.title);

    Info_ReadyParam_AbsorbInk::SDisplayData absorb{u, u, u, u};
    ASSERT_TRUE(Info_ReadyParam_AbsorbInk::DisplayData_get(absorb));
    golden.Line("Info_ReadyParam_AbsorbInk.title", absorb.title);
    golden.Line("Info_ReadyParam_AbsorbInk.enableText", absorb.enableText);
    golden.Line("Info_ReadyParam_AbsorbInk.durationText", absorb.durationText);
    golden.Line("Info_ReadyParam_AbsorbInk.intervalText", absorb.intervalText);

    Info_SpitConfig::SDisplayData spit{u, u, u, u};
    ASSERT_TRUE(Info_SpitConfig::DisplayData_get(spit));
    golden.Line("Info_SpitConfig.title", spit.title);
    golden.Line("Info_SpitConfig.spitCountText", spit.spitCountText);
    golden.Line("Info_SpitConfig.frequencyText", spit.frequencyText);
    golden.Line("Info_SpitConfig.intervalText", spit.intervalText);

    Info_SpitSlotConfig::SDisplayData slot{u, u, u, u};
    ASSERT_TRUE(Info_SpitSlotConfig::DisplayData_get(slot));
    golden.Line("Info_SpitSlotConfig.title", slot.title);
    golden.Line("Info_SpitSlotConfig.enable", slot.enable);
    golden.Line("Info_SpitSlotConfig.slotPosition", slot.slotPosition);
    golden.Line("Info_SpitSlotConfig.slotWidth", slot.slotWidth);

    Info_PWCParam_Tray_Pos::SDisplayData tray{u, u, {{9, u}}, u};
    ASSERT_TRUE(Info_PWCParam_Tray_Pos::DisplayData_get(tray));
    golden.Line("Info_PWCParam_Tray_Pos.title", tray.title);
    golden.Line("Info_PWCParam_Tray_Pos.positionText", tray.positionText);
    golden.Options("Info_PWCParam_Tray_Pos.moveStyles", tray.moveStyles);
    golden.Line("Info_PWCParam_Tray_Pos.targetPositionText", tray.targetPositionText);

    Info_PWCParam_Z_Pos::SDisplayData z{u, u, {{9, u}}, u};
    ASSERT_TRUE(Info_PWCParam_Z_Pos::DisplayData_get(z));
    golden.Line("Info_PWCParam_Z_Pos.title", z.title);
    golden.Line("Info_PWCParam_Z_Pos.positionText", z.positionText);
    golden.Options("Info_PWCParam_Z_Pos.moveStyles", z.moveStyles);
    golden.Line("Info_PWCParam_Z_Pos.targetPositionText", z.targetPositionText);
}

TEST_F(PrintPageTexts, EveryTextMatchesTheGoldenFile)
{
    CPWCConfigCleanData lists;
    lists.m_cleanType = EPwcCleanType::Auto;
    lists.m_programmes.resize(2);
    lists.m_programmes[0].m_name = L"A";
    lists.m_programmes[1].m_name = L"B";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({lists}, false));
    SFeatherParam feather;
    feather.FeatherMode = {EFeatherMode(0), {EFeatherMode(2), EFeatherMode(0)}};
    feather.FeatherNozzleType = {EFeatherNozzleType(1), {EFeatherNozzleType(1)}};
    ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(feather, false));
    SPrintWayType printWay;
    printWay.ColorCodes = {EColorCode::K, EColorCode::Lc};
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({printWay}, false));
    const pagetest::IdTexts ids;
    CPrintTextsGolden golden;
    PrintTexts_AutoClean(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_ColorDensity(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_InkStripe(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_Feather(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_PrintWay(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_PurgeAndSpit(golden);
    ASSERT_FALSE(HasFatalFailure());

    const std::filesystem::path file = std::filesystem::path(PRINTER_FIXTURES) / "pages" / "PageProcedures_3.txt";
    if (std::getenv("UI_GOLDEN_UPDATE") != nullptr)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << golden.Text();
    }
    EXPECT_EQ(golden.Text(), settingstest::File_Read(file)) << "rewrite with UI_GOLDEN_UPDATE=1 for review";
}
} // namespace

namespace
{
// The classes without values of their own answer true and reach no settings file.
TEST_F(PrintPageTexts, ClassesWithoutValuesAnswerTrue)
{
    Info_AutoClean::SCommonData autoClean;
    EXPECT_TRUE(Info_AutoClean::CommonData_get(autoClean));
    EXPECT_TRUE(Info_AutoClean::CommonData_set(autoClean));
    Info_AutoClean_Clean::SCommonData clean;
    EXPECT_TRUE(Info_AutoClean_Clean::CommonData_get(clean));
    EXPECT_TRUE(Info_AutoClean_Clean::CommonData_set(clean));
    Info_ColorDensity::SCommonData density;
    EXPECT_TRUE(Info_ColorDensity::CommonData_get(density));
    EXPECT_TRUE(Info_ColorDensity::CommonData_set(density));
    Info_CustomColorConfig::SCommonData custom;
    EXPECT_TRUE(Info_CustomColorConfig::CommonData_get(custom));
    EXPECT_TRUE(Info_CustomColorConfig::CommonData_set(custom));
    Info_PrintWayConfig::SCommonData printWay;
    EXPECT_TRUE(Info_PrintWayConfig::CommonData_get(printWay));
    EXPECT_TRUE(Info_PrintWayConfig::CommonData_set(printWay));
    EXPECT_TRUE(Info_PrintWayListConfig::CommonData_set(Info_PrintWayListConfig::SCommonData{L"KCMY"}));
    Info_PWCParam_Tray_Pos::SCommonData tray;
    EXPECT_TRUE(Info_PWCParam_Tray_Pos::CommonData_get(tray));
    EXPECT_TRUE(Info_PWCParam_Tray_Pos::CommonData_set(tray));
    Info_PWCParam_Z_Pos::SCommonData z;
    EXPECT_TRUE(Info_PWCParam_Z_Pos::CommonData_get(z));
    EXPECT_TRUE(Info_PWCParam_Z_Pos::CommonData_set(z));
    Info_ManualPurgeInk::SCommonData manual;
    EXPECT_TRUE(Info_ManualPurgeInk::CommonData_get(manual));
    EXPECT_TRUE(Info_ManualPurgeInk::CommonData_set(manual));
    Info_SpitConfig::SCommonData spit;
    EXPECT_TRUE(Info_SpitConfig::CommonData_get(spit));
    EXPECT_TRUE(Info_SpitConfig::CommonData_set(spit));
    Info_ReadyParam_AbsorbInk::SCommonData absorb;
    EXPECT_TRUE(Info_ReadyParam_AbsorbInk::CommonData_get(absorb));
    EXPECT_TRUE(Info_ReadyParam_AbsorbInk::CommonData_set(absorb));
    EXPECT_TRUE(std::filesystem::is_empty(settingstest::SettingsFolder()));
}
} // namespace

namespace
{
// Z may move to the print height; the tray has no such position.
TEST(PrintPageOptions, ZOffersThePrintHeightAndTheTrayDoesNot)
{
    Info_PWCParam_Tray_Pos::SDisplayData tray;
    ASSERT_TRUE(Info_PWCParam_Tray_Pos::DisplayData_get(tray));
    EXPECT_EQ(tray.moveStyles, (Info_OptionList{{0, L"None"}, {1, L"Origin"}, {7, L"TargetPosition"}}));
    Info_PWCParam_Z_Pos::SDisplayData z;
    ASSERT_TRUE(Info_PWCParam_Z_Pos::DisplayData_get(z));
    EXPECT_EQ(z.moveStyles,
              (Info_OptionList{{0, L"None"}, {1, L"Origin"}, {7, L"TargetPosition"}, {9, L"Print_Height"}}));
}
} // namespace
