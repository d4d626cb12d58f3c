// The head protection page and the head settings window: the protection box shows and sets whether
// idle protection is on and writes the maintenance parameters back unchanged; the head settings
// window holds the waveform page only where waveform editing is enabled.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>

#include "CSerialize_HeadSetting.h"
#include "CSerialize_UmbriskParam.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "HeadProtectConfigControl.h"
#include "HeadSetting_Control.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "SettingsCheckBoxClick.h"
#include "HeadSetting_Waveform_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Covers two independent windows, each with its own opener and owner. The protection switch is
// read and set through PWC_Helper, while the parameters are read from the settings, so the tests
// check the two separately.
class HeadPages : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_protect.reset();
        m_settings.reset();
        wendlecot_test::Serialize_Refuse(L"");
        // The switch lives outside the fixture's members, so it is turned off here lest a test
        // that enabled it affect the next.
        PWC_Helper::HeadProtect_Enable_Set(false);
    }
    HeadProtectConfigControl* openProtect()
    {
        m_protect = std::make_unique<HeadProtectConfigControl>();
        m_protect->show();
        return m_protect.get();
    }
    HeadSetting_Control* openSettings()
    {
        m_settings = std::make_unique<HeadSetting_Control>();
        m_settings->show();
        return m_settings.get();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<HeadProtectConfigControl> m_protect;
    std::unique_ptr<HeadSetting_Control> m_settings;
};
} // namespace

TEST_F(HeadPages, TheProtectionBoxShowsAndSetsIdleProtectionAndWritesTheParametersBackUnchanged)
{
    SHeadProtectParam param;
    param.posTolerance_XY_mm = 2.5f;
    param.posTolerance_Z_mm = 0.25f;
    // Set with false, which leaves the file unwritten. The check below that opening writes nothing
    // depends on this.
    ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(param, false));
    // Switched on before the page is opened, since the box takes its state when the page is built.
    PWC_Helper::HeadProtect_Enable_Set(true);
    HeadProtectConfigControl* page = openProtect();
    EXPECT_EQ(page->headProtect_CheckBox()->text(), LumbrelText::Join({179, 266}));
    EXPECT_EQ(page->headProtect_Button()->text(), LumbrelText::Join({179, 343}));
    EXPECT_EQ(page->headUnprotect_Button()->text(), LumbrelText::Join({179, 452}));
    EXPECT_TRUE(page->headProtect_CheckBox()->isChecked());
    const std::filesystem::path file = settingstest::SettingsFolder() / "UmbriskParam.xml";
    EXPECT_FALSE(std::filesystem::exists(file)) << "opening writes nothing";

    // One click does two things: it turns the protection off and writes the parameter file, which
    // did not exist until now.
    SettingsCheckBoxClick(page->headProtect_CheckBox());
    EXPECT_FALSE(PWC_Helper::HeadProtect_Enable_Get());
    ASSERT_TRUE(std::filesystem::exists(file));
    UiTestKit::UiMachine::reloadSettings();
    // After the reload the record can only come from the file. It equals the seeded one, so the
    // page wrote the tolerances 2.5 and 0.25 back as they were.
    EXPECT_EQ(GC_Helper::UmbriskParam().HeadProtectParam(), param);
    SettingsCheckBoxClick(page->headProtect_CheckBox());
    EXPECT_TRUE(PWC_Helper::HeadProtect_Enable_Get());

    // The two commands change nothing.
    const bool running = PWC_Helper::HeadProtect_IsRunning();
    QTest::mouseClick(page->headProtect_Button(), Qt::LeftButton);
    QTest::mouseClick(page->headUnprotect_Button(), Qt::LeftButton);
    EXPECT_TRUE(PWC_Helper::HeadProtect_Enable_Get());
    EXPECT_EQ(PWC_Helper::HeadProtect_IsRunning(), running);
}

TEST_F(HeadPages, ARefusedParameterStoreIsLogged)
{
    HeadProtectConfigControl* page = openProtect();
    // The starting state is read instead of assumed. The last check then expects its opposite,
    // whichever it was.
    const bool before = PWC_Helper::HeadProtect_Enable_Get();
    EXPECT_EQ(page->headProtect_CheckBox()->isChecked(), before);
    wendlecot_test::Serialize_Refuse(L"UmbriskParam.xml");
    const settingstest::CErrorLogMark errors;
    SettingsCheckBoxClick(page->headProtect_CheckBox());
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(PWC_Helper::HeadProtect_Enable_Get(), !before) << "the protection follows the box all the same";
}

TEST_F(HeadPages, TheHeadSettingsWindowHoldsTheWaveformPageOnlyWhereWaveformEditingIsEnabled)
{
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_Enable_Set(false, true));
    EXPECT_EQ(openSettings()->tabWidget()->count(), 0);

    // The window opened above keeps the tabs it was built with, so a new one is opened below after
    // the flag has changed.
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_Enable_Set(true, true));
    // Makes the window depend on the flag as saved, not on the one just set in memory.
    UiTestKit::UiMachine::reloadSettings();
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().Enable_Get()) << "the flag is kept in the file";
    HeadSetting_Control* window = openSettings();
    ASSERT_EQ(window->tabWidget()->count(), 1);
    EXPECT_EQ(window->tabWidget()->tabText(0), LumbrelText::Text(464));
    // The cast gives null for any other kind of widget, so this checks the page's type and not
    // just its title.
    EXPECT_NE(qobject_cast<HeadSetting_Waveform_Control*>(window->tabWidget()->widget(0)), nullptr);
    EXPECT_TRUE(window->tabWidget()->documentMode());
}

TEST_F(HeadPages, Shot)
{
    PWC_Helper::HeadProtect_Enable_Set(true);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_HeadProtectConfigControl", [&] { return openProtect(); });
    LumbrelTest::Shot(openProtect(), "HeadProtectConfigControl");
    // Comes before both openings of the window below, which would otherwise hold no tab.
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_Enable_Set(true, false));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_HeadSetting_Control_waveform", [&] { return openSettings(); });
    LumbrelTest::Shot(openSettings(), "HeadSetting_Control", "waveform");
}
