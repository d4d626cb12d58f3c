// The X distance page without a board: the origin offset is stored only, a limit the board cannot take
// is not stored, and the present position is never taken from a status source that does not run.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_OptionBasic.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_Distance_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class XDistancePage : public ::testing::Test
{
protected:
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }
    MotorParam_X_Distance_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new MotorParam_X_Distance_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        EXPECT_EQ(m_edits.size(), 2u);
        return page;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(XDistancePage, OriginOffsetInInchesIsStoredInMillimetresWithSave)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 2u);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"2"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_NEAR(GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm, 50.8f, 0.001f);
    // Nothing was sent: no board call failed; the limit (left unchanged by Tab) stays.
    EXPECT_FALSE(mark.Has("failure"));
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 3300.0f);
}

TEST_F(XDistancePage, ALimitTheBoardRefusesIsNotStoredAndStaysTyped)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 2u);
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"3300.00");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"2500"));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"2500");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 3300.0f);
}

TEST_F(XDistancePage, ThePresentPositionIsRefusedWithoutAStatusSource)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_edits.size(), 2u);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(UiTestKit::findAll<ButtonUI_Custom>(page).at(0)));
    EXPECT_TRUE(mark.Has("no status reports"));
    // Nothing was sent (the board call would have logged its own failure) and nothing stored.
    EXPECT_FALSE(mark.Has("refused the X limit"));
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"3300.00");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 3300.0f);
}

TEST_F(XDistancePage, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("MotorParam_X_Distance_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new MotorParam_X_Distance_Control(&pm);
        page->Initialize();
        return page;
    });
    UiTestKit::HostWindow host;
    auto* page = open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_X_Distance_Control");
}
