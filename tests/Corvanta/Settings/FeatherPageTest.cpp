// The feather page on the settings tier: every change stores the three values at once, read back
// by a fresh store; the value edit and the nozzle type are open only while the stored mode is 1.
#include <gtest/gtest.h>

#include <string>

#include "CSerialize_Feather.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EFeatherMode.h"
#include "EditUI_Custom.h"
#include "FeatherConfig_Control.h"
#include "GC_Helper.h"
#include "Info_FeatherConfig.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
class FeatherPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_machine.status(EFallowmere::Offline);
        SCurValueAndList<EFeatherMode> modes = GC_Helper::Feather().FeatherModeInfo();
        modes.List = {EFeatherMode(0), EFeatherMode(1), EFeatherMode(2)};
        modes.CurValue = EFeatherMode(1);
        ASSERT_TRUE(GC_Helper::Feather().FeatherModeInfo_Set(modes, true));
        Seed(1, 12.5f);
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
    }
    static void Seed(int mode, float value)
    {
        Info_FeatherConfig::SCommonData data = stored();
        data.featherMode = mode;
        data.featherValue = value;
        ASSERT_TRUE(Info_FeatherConfig::CommonData_set(data));
    }
    static Info_FeatherConfig::SCommonData stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        Info_FeatherConfig::SCommonData data;
        EXPECT_TRUE(Info_FeatherConfig::CommonData_get(data));
        return data;
    }
    FeatherConfig_Control* open()
    {
        auto* page = new FeatherConfig_Control(m_host.pmp());
        EXPECT_TRUE(page->Initialize());
        m_host.add(page);
        m_host.show();
        return page;
    }
    static bool open_state(FeatherConfig_Control* page)
    {
        EXPECT_EQ(page->ValueEdit_Get()->IsEnabled(), page->NozzleCombo_Get()->IsEnabled());
        return page->ValueEdit_Get()->IsEnabled();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
};
} // namespace

TEST_F(FeatherPage, ModeOneOpensTheValueAndNozzleTypeAnyOtherClosesThemAtOnce)
{
    FeatherConfig_Control* page = open();
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->ModeCombo_Get(), -1), 1);
    EXPECT_EQ(page->ValueEdit_Get()->GetText().str(), L"12.50");
    EXPECT_TRUE(open_state(page));
    ASSERT_TRUE(UiTestKit::pickItem(page->ModeCombo_Get(), 0));
    EXPECT_EQ(stored().featherMode, 0);
    EXPECT_FALSE(open_state(page));
    ASSERT_TRUE(UiTestKit::pickItem(page->ModeCombo_Get(), 1));
    EXPECT_EQ(stored().featherMode, 1);
    EXPECT_TRUE(open_state(page));
    EXPECT_EQ(stored().featherValue, 12.5f);
}

TEST_F(FeatherPage, TheValueIsCappedAt100WithoutALowerLimitAndALeftEditStoresNothing)
{
    Seed(1, 12.504f);
    FeatherConfig_Control* page = open();
    // Shown "12.50": left so, and stored with a pick, the exact value stays.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->ValueEdit_Get(), L"12.50"));
    EXPECT_EQ(stored().featherValue, 12.504f);
    ASSERT_TRUE(UiTestKit::pickItem(page->ModeCombo_Get(), 2));
    EXPECT_EQ(stored().featherValue, 12.504f);
    ASSERT_TRUE(UiTestKit::pickItem(page->ModeCombo_Get(), 1));
    EXPECT_EQ(stored().featherValue, 12.504f);

    struct Case
    {
        std::wstring typed;
        float stored;
        std::wstring shown;
    };
    const Case cases[] = {{L"150", 100.0f, L"100.00"}, {L"-20", -20.0f, L"-20.00"}, {L"abc", 0.0f, L"0.00"}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->ValueEdit_Get(), c.typed));
        EXPECT_EQ(stored().featherValue, c.stored) << c.shown.size();
        EXPECT_EQ(page->ValueEdit_Get()->GetText().str(), c.shown);
    }
}

TEST_F(FeatherPage, AStoredModeNotListedLeavesNoSelectionAndTheNextStoreWritesZero)
{
    Seed(9, 5.0f);
    FeatherConfig_Control* page = open();
    EXPECT_LT(page->ModeCombo_Get()->GetCurSel(), 0);
    EXPECT_FALSE(open_state(page));
    ASSERT_TRUE(UiTestKit::pickItem(page->ModeCombo_Get(), 1));
    EXPECT_EQ(stored().featherMode, 1);
    EXPECT_TRUE(open_state(page));
    m_host.root()->Remove(page);

    // Any other store while nothing is selected (the value and nozzle rows are closed, so the page
    // is stored as a whole here).
    Seed(9, 5.0f);
    page = open();
    EXPECT_TRUE(page->On_UIData_Changed());
    EXPECT_EQ(stored().featherMode, 0) << "nothing selected";
    EXPECT_EQ(stored().featherValue, 5.0f);
}

TEST_F(FeatherPage, ARefusedStoreLogsAndKeepsTheInput)
{
    FeatherConfig_Control* page = open();
    wendlecot_test::Serialize_Refuse(GC_Helper::Feather().XmlFilePath_Get().substr(
        GC_Helper::Feather().XmlFilePath_Get().find_last_of(L'/') + 1));
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->ValueEdit_Get(), L"33"));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->ValueEdit_Get()->GetText().str(), L"33");
    EXPECT_EQ(stored().featherValue, 12.5f);
}

TEST_F(FeatherPage, TreesGeometryAndShots)
{
    const auto build = [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new FeatherConfig_Control(&pm);
        page->Initialize();
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("FeatherConfig_Control_mode1", build);
    FeatherConfig_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FeatherConfig_Control", "mode1");
    m_host.root()->Remove(page);
    Seed(0, 12.5f);
    EXPECT_UI_TREE_GOLDEN("FeatherConfig_Control_mode0", build);
    page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "FeatherConfig_Control", "mode0");
}
