// The go-to-Y-origin entry of the two Qt main windows follows the machine's Y-origin flag (the one
// that gates the hot-parameter bar's Y group) and its tool-bar record; the operator's "print from the
// Y origin" box has no say (settings tier).
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "EToolbarButton.h"
#include "GC_Helper.h"
#include "MainWindowTestTier.h"
#include "MainWnd_HotParamBar.h"
#include "SToolbarButtonParam.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"

namespace
{
enum class MainWindowYOriginEntryTest_Record
{
    Visible,
    Hidden,
    Absent,
};

class MainWindowYOriginEntryTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<bool>>
{
protected:
    static void Settings_Set(bool originEditable, bool printFromOrigin, MainWindowYOriginEntryTest_Record record)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originEditable = originEditable;
        y.printFromOrigin_enable = printFromOrigin;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        std::vector<SToolbarButtonParam> list = GC_Helper::DPConfig().ToolbarButtonParam_list();
        const auto mine = [](const SToolbarButtonParam& r) { return r.button == EToolbarButton::GotoOrigin_Y; };
        ASSERT_EQ(std::count_if(list.begin(), list.end(), mine), 1);
        if (record == MainWindowYOriginEntryTest_Record::Absent)
            list.erase(std::remove_if(list.begin(), list.end(), mine), list.end());
        else
            std::find_if(list.begin(), list.end(), mine)->visible =
                record == MainWindowYOriginEntryTest_Record::Visible;
        ASSERT_TRUE(GC_Helper::DPConfig().ToolbarButtonParam_list_Set(list, false));
    }
};
} // namespace

TEST_P(MainWindowYOriginEntryTest, TheEntryFollowsTheYOriginFlagAndItsRecord)
{
    using R = MainWindowYOriginEntryTest_Record;
    const std::string missing =
        "failure: no tool-bar record " + std::to_string(static_cast<int32_t>(EToolbarButton::GotoOrigin_Y));
    for (const bool originEditable : {true, false})
        for (const bool printFromOrigin : {true, false})
            for (const R record : {R::Visible, R::Hidden, R::Absent})
            {
                SCOPED_TRACE(testing::Message() << "originEditable " << originEditable << ", print from origin "
                                                << printFromOrigin << ", record " << static_cast<int>(record));
                Settings_Set(originEditable, printFromOrigin, record);
                const settingstest::CErrorLogMark mark;
                Window_Open(GetParam());
                const bool entry = m_window->Action_GotoOrigin_Y() != nullptr;
                EXPECT_EQ(entry, originEditable && record == R::Visible);
                EXPECT_EQ(mark.Has(missing), originEditable && record == R::Absent) << mark.Text();
                if (entry)
                {
                    EXPECT_EQ(m_window->Action_GotoOrigin_Y()->text(), QStringLiteral("S181(Y)"));
                }
                // The bar's Y group and the entry go by the same flag.
                MainWnd_HotParamBar* bar = m_window->HotParamBar_Get();
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->Origin_Y_Positive() != nullptr, originEditable);
                EXPECT_TRUE(!entry || bar->Origin_Y_Positive() != nullptr);
                m_window.reset();
                UiTestKit::UiMachine::reloadSettings();
            }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowYOriginEntryTest, ::testing::Values(false, true),
                         mainwindowtest::Second_Name);
