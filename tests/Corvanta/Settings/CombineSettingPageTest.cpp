// The two combined settings pages on the settings tier: each row stores its one value at once, read
// back by a fresh store; a refused store logs "failure" and leaves the control as the operator set it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UmbriskParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CombineSetting1Flags.h"
#include "CombineSetting_1_Control.h"
#include "CombineSetting_2_Control.h"
#include "DUI_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "ELanguageType.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_CombineSetting_1.h"
#include "Kelmarsh.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// The programmes of the third list, by name (an empty name cannot be read).
void combine_programmes_seed(const std::vector<std::wstring>& names)
{
    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType::Auto;
    for (const std::wstring& name : names)
    {
        CPWCConfigCleanData_Sub programme;
        programme.m_name = name;
        data.m_programmes.push_back(programme);
    }
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, true));
}

std::vector<std::pair<int, std::wstring>> combine_items(DuiLib::CComboUI* combo)
{
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.emplace_back(static_cast<int>(static_cast<uint32_t>(combo->GetItemTag(i))),
                           combo->GetItemText(i).str());
    return items;
}

class CombineSettingPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_machine.status(EFallowmere::Offline);
        combine_programmes_seed({});
        GC_Helper::Is_Emulate_Debug_Set(false);
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::XJobResolution_SupportList_Refuse(false);
        GC_Helper::Is_Emulate_Debug_Set(false);
    }
    template <class TPage>
    TPage* open(bool expectBuilt = true)
    {
        auto* page = new TPage(m_host.pmp());
        EXPECT_EQ(page->Initialize(), expectBuilt);
        m_host.add(page);
        m_host.show();
        return page;
    }
    static SBasicCommonParam basic()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::BasicConfig().BasicCommonParam();
    }
    static Info_CombineSetting_1::SCommonData common()
    {
        UiTestKit::UiMachine::reloadSettings();
        Info_CombineSetting_1::SCommonData data;
        EXPECT_TRUE(Info_CombineSetting_1::CommonData_get(data));
        return data;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    UiTestKit::BusRecorder m_bus;
};
} // namespace

TEST_F(CombineSettingPage, WithoutProgrammesEachProgrammeComboHoldsOnlyNone)
{
    auto* page1 = open<CombineSetting_1_Control>();
    auto* page2 = open<CombineSetting_2_Control>();
    const std::vector<std::pair<int, std::wstring>> none{{-1, CC_LocalString().StringResource(289)}};
    for (ComboUI_Custom* combo : {page1->CutPaperCombo_Get(), page1->CutPaperManualCombo_Get(),
                                  page2->FirstReadyCombo_Get(), page2->AfterPrintCombo_Get()})
    {
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combine_items(combo), none);
        EXPECT_EQ(DUI_Helper::comboBox_2_int32(combo, 99), -1) << "the stored -1 selected";
    }
    EXPECT_EQ(m_bus.messages().size(), 0u);
}

TEST_F(CombineSettingPage, EachProgrammeComboStoresItsOneIndexAndNoneAsMinusOne)
{
    combine_programmes_seed({L"A", L"B"});
    SBasicCommonParam seed = GC_Helper::BasicConfig().BasicCommonParam();
    seed.ScanMode = 2;
    seed.Decrypt = true;
    seed.AfterPrint_CleanIndex = 0;
    seed.AfterPrint_CutPaperIndex = 0;
    seed.FirstReady_ActionIndex = 0;
    seed.CutPaper_ManualIndex = 0;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(seed, true));
    auto* page1 = open<CombineSetting_1_Control>();
    auto* page2 = open<CombineSetting_2_Control>();
    EXPECT_EQ(combine_items(page1->CutPaperCombo_Get()),
              (std::vector<std::pair<int, std::wstring>>{{-1, CC_LocalString().StringResource(289)}, {0, L"A"}, {1, L"B"}}));

    struct Case
    {
        const char* name;
        ComboUI_Custom* combo;
        int32_t SBasicCommonParam::*member;
    };
    const Case cases[] = {
        {"cut paper", page1->CutPaperCombo_Get(), &SBasicCommonParam::AfterPrint_CutPaperIndex},
        {"manual cut paper", page1->CutPaperManualCombo_Get(), &SBasicCommonParam::CutPaper_ManualIndex},
        {"first ready", page2->FirstReadyCombo_Get(), &SBasicCommonParam::FirstReady_ActionIndex},
        {"after print", page2->AfterPrintCombo_Get(), &SBasicCommonParam::AfterPrint_CleanIndex},
    };
    SBasicCommonParam expected = seed;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UiTestKit::pickItem(c.combo, L"B"));
        expected.*c.member = 1;
        EXPECT_EQ(basic(), expected) << "only the row's member changed";
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UiTestKit::pickItem(c.combo, 0));
        expected.*c.member = -1;
        EXPECT_EQ(basic(), expected);
    }
    EXPECT_EQ(m_bus.messages().size(), 0u);
}

TEST_F(CombineSettingPage, AProgrammeNameThatCannotBeReadLeavesEitherPageEmpty)
{
    combine_programmes_seed({L"A", L""});
    const CErrorLogMark errors;
    auto* page1 = open<CombineSetting_1_Control>(false);
    auto* page2 = open<CombineSetting_2_Control>(false);
    EXPECT_TRUE(errors.Has("failure"));
    for (DuiLib::CContainerUI* page : {static_cast<DuiLib::CContainerUI*>(page1), static_cast<DuiLib::CContainerUI*>(page2)})
    {
        EXPECT_EQ(page->GetCount(), 0) << "no grid";
        EXPECT_TRUE(UiTestKit::findAll<GridLayoutUI>(page).empty());
    }
    EXPECT_EQ(page1->CutPaperCombo_Get(), nullptr);
    EXPECT_EQ(page1->StepJobLastWhite_Get(), nullptr) << "what was made before is freed";
    EXPECT_EQ(page2->FirstReadyCombo_Get(), nullptr);
    EXPECT_EQ(page2->DuplicateCheck_Get(), nullptr);
    EXPECT_EQ(m_bus.messages().size(), 0u);
}

TEST_F(CombineSettingPage, TheLcdModeSetsThePanelLanguageFirstThenStoresAndPosts21)
{
    ASSERT_TRUE(GC_Helper::LCDConfig().LcdParam_List_Set({{ELcdMode::None}, {ELcdMode::Panel_1}, {ELcdMode::Panel_2}}, true));
    ASSERT_TRUE(GC_Helper::LCDConfig().set_lcd_Languge(ELanguageType::Turkish));
    struct Case
    {
        const char* name;
        int mode;
        ELanguageType uiLanguage;
        ELanguageType panelLanguage;
    };
    const Case cases[] = {
        {"mode 2: English", 2, ELanguageType::Japanese, ELanguageType::English},
        {"mode 1: the UI language", 1, ELanguageType::Chinese_Simplified, ELanguageType::Chinese_Simplified},
    };
    auto* page = open<CombineSetting_1_Control>();
    size_t posted = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Kelmarsh::NoneImportProperty().LanguageType_Set(c.uiLanguage);
        ASSERT_TRUE(UiTestKit::pickItem(page->LcdCombo_Get(), c.mode));
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::LCDConfig().lcd_Languge(), c.panelLanguage);
        EXPECT_EQ(static_cast<int>(GC_Helper::LCDConfig().current_lcd_mode()), c.mode);
        ++posted;
        ASSERT_EQ(m_bus.messages().size(), posted);
        EXPECT_EQ(m_bus.messages().back().id, EBrannochId::ConfigChanged_Tip);
        EXPECT_TRUE(m_bus.messages().back().payload.empty());
    }
    // The mode refused: logged, nothing posted, the language already set stays.
    Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::Japanese);
    wendlecot_test::RecordSet_Refuse("ELcdMode");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::pickItem(page->LcdCombo_Get(), 0));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(m_bus.messages().size(), posted);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::LCDConfig().lcd_Languge(), ELanguageType::Japanese);
    EXPECT_EQ(static_cast<int>(GC_Helper::LCDConfig().current_lcd_mode()), 1);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->LcdCombo_Get(), -1), 0) << "the choice kept";
}

TEST_F(CombineSettingPage, EachSwitchStoresTheWholeCommonRecordAndTheHiddenTrayTypeGoesBackAsRead)
{
    Info_CombineSetting_1::SCommonData seed;
    seed.inkTrayType = 2;
    seed.dpFlagA = true;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_set(seed));
    auto* page = open<CombineSetting_1_Control>();
    EXPECT_FALSE(page->InkTrayGrid_Get()->IsVisible());
    EXPECT_TRUE(page->DpFlagA_Get()->GetCheck());

    ASSERT_TRUE(UiTestKit::click(page->StepJobLastWhite_Get()));
    Info_CombineSetting_1::SCommonData data = common();
    EXPECT_EQ(data.inkTrayType, 2);
    EXPECT_TRUE(data.stepJobLastWhite);
    EXPECT_TRUE(data.dpFlagA);
    EXPECT_FALSE(data.autoOfferInk);
    struct Case
    {
        CheckBoxUI_Custom* box;
        bool Info_CombineSetting_1::SCommonData::*member;
    };
    const Case cases[] = {{page->AutoOfferInk_Get(), &Info_CombineSetting_1::SCommonData::autoOfferInk},
                          {page->DpFlagA_Get(), &Info_CombineSetting_1::SCommonData::dpFlagA},
                          {page->Emergency_Get(), &Info_CombineSetting_1::SCommonData::isEmergencyTriggered},
                          {page->DpFlagB_Get(), &Info_CombineSetting_1::SCommonData::dpFlagB}};
    for (const Case& c : cases)
    {
        const bool before = data.*c.member;
        ASSERT_TRUE(UiTestKit::click(c.box));
        data = common();
        EXPECT_NE(data.*c.member, before);
        EXPECT_TRUE(data.stepJobLastWhite);
        EXPECT_EQ(data.inkTrayType, 2);
    }
    m_host.root()->Remove(page);

    // A stored type no item carries: the next save writes 0, as the hidden combo has no selection.
    seed.inkTrayType = 7;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_set(seed));
    page = open<CombineSetting_1_Control>();
    EXPECT_LT(page->InkTrayCombo_Get()->GetCurSel(), 0);
    ASSERT_TRUE(UiTestKit::click(page->DpFlagB_Get()));
    EXPECT_EQ(common().inkTrayType, 0);
    EXPECT_EQ(m_bus.messages().size(), 0u);
}

// The same table runs on the Qt front end's page, whose words must be these.
TEST_F(CombineSettingPage, EachSwitchSitsUnderItsFlagsLabelAndTickingItChangesThatFlagAlone)
{
    const CCombineSetting1IdWords ids;
    Info_CombineSetting_1::SDisplayData display;
    ASSERT_TRUE(Info_CombineSetting_1::DisplayData_get(display));
    Info_CombineSetting_1::SCommonData seed;
    seed.inkTrayType = 2;
    ASSERT_TRUE(Info_CombineSetting_1::CommonData_set(seed));
    auto* page = open<CombineSetting_1_Control>();
    std::vector<std::wstring> shown;
    for (CheckBoxUI_Custom* box : UiTestKit::findAll<CheckBoxUI_Custom>(page))
        shown.push_back(box->GetText().str());
    std::vector<std::wstring> expected;
    for (const SCombineSetting1Flag& entry : g_combineSetting1Flags)
        expected.push_back(entry.idWords);
    EXPECT_EQ(shown, expected) << "the five boxes in record order, each once";

    std::vector<bool> flags = CombineSetting1_Flags(common());
    for (size_t index = 0; index < std::size(g_combineSetting1Flags); ++index)
    {
        const SCombineSetting1Flag& entry = g_combineSetting1Flags[index];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(display.*entry.label, entry.idWords);
        auto* box = UiTestKit::find<CheckBoxUI_Custom>(page, entry.idWords);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->GetCheck());
        ASSERT_TRUE(UiTestKit::click(box));
        EXPECT_TRUE(box->GetCheck());
        const Info_CombineSetting_1::SCommonData stored = common();
        flags[index] = true;
        EXPECT_EQ(CombineSetting1_Flags(stored), flags) << "that flag alone";
        EXPECT_EQ(stored.inkTrayType, 2);
    }
}

TEST_F(CombineSettingPage, ARefusedCommonRecordLogsAndTheControlsKeepTheInput)
{
    auto* page = open<CombineSetting_1_Control>();
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::click(page->DpFlagB_Get()));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_TRUE(page->DpFlagB_Get()->GetCheck()) << "not re-read";
    EXPECT_FALSE(common().dpFlagB);
}

TEST_F(CombineSettingPage, TheDuplicateSwitchAndPassOffsetKeepTheRestOfTheRecord)
{
    ASSERT_TRUE(GC_Helper::DPConfig().DuplicateParam_Store(SDuplicateParam{false, 3, 5}, true));
    auto* page = open<CombineSetting_2_Control>();
    EXPECT_FALSE(page->DuplicateCheck_Get()->GetCheck());
    EXPECT_TRUE(page->PassOffsetEdit_Get()->IsEnabled()) << "created enabled whatever the switch";
    EXPECT_EQ(page->PassOffsetEdit_Get()->GetText().str(), L"5");
    const auto stored = [] {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::DPConfig().DuplicateParam_Store();
    };
    ASSERT_TRUE(UiTestKit::click(page->DuplicateCheck_Get()));
    EXPECT_EQ(stored(), (SDuplicateParam{true, 3, 5}));
    EXPECT_TRUE(page->PassOffsetEdit_Get()->IsEnabled());
    ASSERT_TRUE(UiTestKit::click(page->DuplicateCheck_Get()));
    EXPECT_EQ(stored(), (SDuplicateParam{false, 3, 5}));
    EXPECT_FALSE(page->PassOffsetEdit_Get()->IsEnabled());
    ASSERT_TRUE(UiTestKit::click(page->DuplicateCheck_Get()));

    struct Case
    {
        std::wstring text;
        int32_t offset;
    };
    // Beyond a 32-bit integer: refused, the offset from before stands and is shown again.
    const Case cases[] = {
        {L"-12", -12}, {L"abc", EditUI_Custom::EditUI_2_int32(nullptr)}, {L"70000", 70000}, {L"2147483648", 70000}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->PassOffsetEdit_Get(), c.text));
        EXPECT_EQ(stored(), (SDuplicateParam{true, 3, c.offset})) << c.text.size();
        EXPECT_EQ(page->PassOffsetEdit_Get()->GetText().str(), std::to_wstring(c.offset));
    }
    // Left as it shows: nothing written (the file is refused, so a write would log).
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PassOffsetEdit_Get(), L"70000"));
    EXPECT_FALSE(errors.Has("failure"));
    // Changed and refused: logged, the text kept.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->PassOffsetEdit_Get(), L"8"));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->PassOffsetEdit_Get()->GetText().str(), L"8");
    EXPECT_EQ(stored().Nozzle, 70000);
}

TEST_F(CombineSettingPage, ResolutionStyleAndStepDetailStoreTheirValue)
{
    SJobResolution job = GC_Helper::Resolution().JobResolution();
    job.XJobResolution_list = {360, 720};
    ASSERT_TRUE(GC_Helper::Resolution().JobResolution_Set(job, true));
    ASSERT_TRUE(GC_Helper::Resolution().xMinJobResolution_set(360, true));
    SCaliConfig_Step step = GC_Helper::CaliConfig_Step().CaliConfig();
    step.Pattern_ColorGroupKey = L"ColorGroup_2";
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().CaliConfig_Set(step, true));
    auto* page = open<CombineSetting_2_Control>();
    EXPECT_EQ(combine_items(page->ResolutionCombo_Get()),
              (std::vector<std::pair<int, std::wstring>>{{360, L"360"}, {720, L"720"}}));

    ASSERT_TRUE(UiTestKit::pickItem(page->ResolutionCombo_Get(), L"720"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::Resolution().xMinJobResolution(), 720);

    // The running program took its colours at start.
    const SUIData lookBefore = Fendrake::UIConfig().SUIData_get();
    ASSERT_TRUE(UiTestKit::pickItem(page->UIStyleCombo_Get(), 1));
    EXPECT_EQ(Fendrake::UIConfig().SUIData_get(), lookBefore) << "this run's colours unchanged";
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Fendrake::UIConfig().CommonData().UIStyle, EUIStyle::UIStyle_2);

    ASSERT_TRUE(UiTestKit::click(page->StepDetailCheck_Get()));
    UiTestKit::UiMachine::reloadSettings();
    step.StepCaliDetail = true;
    EXPECT_EQ(GC_Helper::CaliConfig_Step().CaliConfig(), step);
    EXPECT_EQ(m_bus.messages().size(), 0u);

    // A refused store: logged, the choice kept.
    wendlecot_test::Serialize_Refuse(L"Resolution.xml");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::pickItem(page->ResolutionCombo_Get(), L"360"));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->ResolutionCombo_Get(), 0), 360);
}

TEST_F(CombineSettingPage, ARefusedResolutionListLeavesThePageEmpty)
{
    wendlecot_test::XJobResolution_SupportList_Refuse(true);
    const CErrorLogMark errors;
    auto* page = open<CombineSetting_2_Control>(false);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(page->ResolutionCombo_Get(), nullptr);
}

TEST_F(CombineSettingPage, TheDecryptRowExistsOnlyOnAnEmulatedDebugMachineAndStoresOnlyTheSwitch)
{
    SBasicCommonParam seed = GC_Helper::BasicConfig().BasicCommonParam();
    seed.Decrypt = true;
    seed.ScanMode = 1;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(seed, true));
    auto* page = open<CombineSetting_2_Control>();
    EXPECT_EQ(page->DecryptCheck_Get(), nullptr);
    EXPECT_EQ(UiTestKit::find<CheckBoxUI_Custom>(page, CC_LocalString().StringResource(100)), nullptr);
    m_host.root()->Remove(page);

    GC_Helper::Is_Emulate_Debug_Set(true);
    page = open<CombineSetting_2_Control>();
    GC_Helper::Is_Emulate_Debug_Set(false);
    ASSERT_NE(page->DecryptCheck_Get(), nullptr);
    EXPECT_TRUE(page->DecryptCheck_Get()->GetCheck());
    ASSERT_TRUE(UiTestKit::click(page->DecryptCheck_Get()));
    seed.Decrypt = false;
    EXPECT_EQ(basic(), seed);
}

TEST_F(CombineSettingPage, TreesGeometryAndShots)
{
    combine_programmes_seed({L"Cut A", L"Cut B"});
    const auto build1 = [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new CombineSetting_1_Control(&pm);
        page->Initialize();
        return page;
    };
    const auto build2 = [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new CombineSetting_2_Control(&pm);
        page->Initialize();
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("CombineSetting_1_Control", build1);
    EXPECT_UI_TREE_GOLDEN("CombineSetting_2_Control", build2);
    GC_Helper::Is_Emulate_Debug_Set(true);
    EXPECT_UI_TREE_GOLDEN("CombineSetting_2_Control_decrypt", build2);
    GC_Helper::Is_Emulate_Debug_Set(false);

    auto* page1 = open<CombineSetting_1_Control>();
    UiTestKit::expectGeometryValid(page1);
    UiTestKit::shot(page1, "CombineSetting_1_Control");
    m_host.root()->Remove(page1);
    auto* page2 = open<CombineSetting_2_Control>();
    UiTestKit::expectGeometryValid(page2);
    UiTestKit::shot(page2, "CombineSetting_2_Control");
    m_host.root()->Remove(page2);
    GC_Helper::Is_Emulate_Debug_Set(true);
    page2 = open<CombineSetting_2_Control>();
    UiTestKit::expectGeometryValid(page2);
    UiTestKit::shot(page2, "CombineSetting_2_Control_decrypt");
}
