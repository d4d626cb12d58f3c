// The axis parameter pages X and Y of the initialisation information page.
#include <gtest/gtest.h>

#include "AxisParam_x_Control.h"
#include "AxisParam_y_Control.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_OptionBasic.h"
#include "Config2Board.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "MotorParam_Y_MoveCondition_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Opens the X and Y axis pages in a host window on a test machine and checks the texts of their
// edits against the stored settings, in both directions. Each case prepares the settings first,
// since a page reads them while it is built, then calls open() and works on the edits by index.
// The built flag and the edit list describe the page opened last, so a second open() replaces
// both.
class AxisParamPage : public ::testing::Test
{
protected:
    // One case switches the length unit to inches; putting millimetres back here keeps that from
    // reaching whatever runs next, even when an assertion ends the case early.
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }

    // Keeps the result of Initialize() instead of asserting it, and shows the page either way,
    // because one case expects the build to fail.
    template <class TPage>
    TPage* open(UiTestKit::HostWindow& host)
    {
        auto* page = new TPage(host.pmp());
        m_built = page->Initialize();
        MotionTest::show(host, page);
        // The page's own edits, in row order (the embedded pages' after them).
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
    bool m_built = false;
};
} // namespace

TEST_F(AxisParamPage, XPrintReturnSpeedIsStoredWithSaveThenPushedAndStaysStoredWhenThePushFails)
{
    UiTestKit::HostWindow host;
    open<AxisParam_x_Control>(host);
    ASSERT_TRUE(m_built);
    // Guards the indexing below. It is a lower bound because edits of embedded pages may follow
    // the page's own.
    ASSERT_GE(m_edits.size(), 4u);
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"1100");
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"1300");
    // Cleared after the page is open, so the list compared below holds just what the edit itself
    // pushed.
    Config2Board::XSpeed_Kinds_Clear();
    MotionTest::ErrorMark mark;
    // Without a device the push is refused; the stored speed stays.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"2345"));
    EXPECT_EQ(Config2Board::XSpeed_Kinds_Get(), std::vector<Config2Board::EXSpeedKind>{Config2Board::EXSpeedKind::PrintReturnSpeed});
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_PrintReturn).maxFreq, 2345);
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_PrintReturn).accTime_ms, 23);

    // The manual-move speed is stored only.
    Config2Board::XSpeed_Kinds_Clear();
    // A negative speed is stored as typed, with no clamping to zero.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"-7"));
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_Origin).maxFreq, -7);
    EXPECT_TRUE(Config2Board::XSpeed_Kinds_Get().empty());
}

TEST_F(AxisParamPage, OriginOffsetsWithThreeDecimalsSurviveFocusInAndOut)
{
    SAxisPrint_X print = GC_Helper::AxisPrint().AxisPrint_x();
    print.OriginOffset_mm = 12.345f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(print, true));
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originOffset_mm = 100.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    {
        UiTestKit::HostWindow host;
        open<AxisParam_x_Control>(host);
        ASSERT_GE(m_edits.size(), 4u);
        // 12.345 mm / 25.4 = 0.486 inch, shown as 0.49. Converting that text back would give
        // 12.446 mm, so a focus change that wrote the shown text would alter the stored offset.
        EXPECT_EQ(MotionTest::text(m_edits[3]), L"0.49");
        ASSERT_TRUE(UiTestKit::click(m_edits[3]));
        // Clicking another edit takes the focus away from the offset without any typing.
        ASSERT_TRUE(UiTestKit::click(m_edits[0]));
    }
    {
        UiTestKit::HostWindow host;
        open<AxisParam_y_Control>(host);
        ASSERT_EQ(m_edits.size(), 5u);
        ASSERT_TRUE(UiTestKit::click(m_edits[4]));
        ASSERT_TRUE(UiTestKit::click(m_edits[0]));
        // A typed offset is converted from inches.
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[4], L"1"));
    }
    // Reloaded first, so that the checks see what was saved and not just values held in memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm, 12.345f);
    // The typed 1 inch replaces the 100 mm set at the start: 1 x 25.4 = 25.4 mm.
    EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_y().originOffset_mm, 25.4f, 0.001f);
}

TEST_F(AxisParamPage, XPageIsEmptyWithoutTheManualMoveProfileAndTheYPageIsNot)
{
    MotionTest::profileRemove(EMotorParamType::X_Origin);
    MotionTest::ErrorMark mark;
    UiTestKit::HostWindow host;
    auto* x = open<AxisParam_x_Control>(host);
    EXPECT_FALSE(m_built);
    // A failed build leaves no child controls behind, not a half-filled page.
    EXPECT_EQ(x->GetCount(), 0);
    EXPECT_GE(mark.Count("failure"), 3u);
    auto* y = open<AxisParam_y_Control>(host);
    EXPECT_TRUE(m_built);
    EXPECT_EQ(m_edits.size(), 5u);
    EXPECT_GT(y->GetFixedHeight(), 0);
}

TEST_F(AxisParamPage, YPageEmbedsTheMoveConditionsOnlyWhenTheyAreInUse)
{
    int heightWithout = 0;
    // The order matters: the false pass records the height that the true pass must exceed.
    for (const bool inUse : {false, true})
    {
        SMoveCondition_y conditions = GC_Helper::AxisParam().MoveCondition_y();
        // This field is what decides whether the page embeds the move conditions.
        conditions.reserve = inUse;
        ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(conditions, true));
        UiTestKit::HostWindow host;
        auto* page = open<AxisParam_y_Control>(host);
        ASSERT_TRUE(m_built);
        EXPECT_EQ(UiTestKit::findAll<MotorParam_Y_MoveCondition_Control>(page).size(), inUse ? 1u : 0u);
        if (!inUse)
            heightWithout = page->GetFixedHeight();
        else
            EXPECT_GT(page->GetFixedHeight(), heightWithout);
    }
}

TEST_F(AxisParamPage, YJumpWhiteIsReadOnlyAndAMissingProfileLeavesItsEditEmpty)
{
    // Unlike the X page without its manual-move profile, the Y page still builds with all five
    // edits; just the second stays empty.
    MotionTest::profileRemove(EMotorParamType::Y_Simulate);
    UiTestKit::HostWindow host;
    open<AxisParam_y_Control>(host);
    ASSERT_TRUE(m_built);
    ASSERT_EQ(m_edits.size(), 5u);
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"1700");
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"");
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"1800");
    EXPECT_EQ(MotionTest::text(m_edits[3]), L"2100");
    EXPECT_TRUE(m_edits[3]->IsReadOnly());
    // The result is left unchecked, as a read-only edit may refuse the typing; the stored 2100
    // below is what counts.
    UiTestKit::typeAndLeave(m_edits[3], L"5");
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::Y_JumpWhite).maxFreq, 2100);
    // The Y speeds commit with save.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"1801"));
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::Y_Origin).maxFreq, 1801);
}

TEST_F(AxisParamPage, TreesGeometryAndShots)
{
    SMoveCondition_y conditions = GC_Helper::AxisParam().MoveCondition_y();
    // Switched on before the trees are built, so that the Y page's tree and shot include the
    // embedded move conditions.
    conditions.reserve = true;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(conditions, true));
    EXPECT_UI_TREE_GOLDEN("AxisParam_x_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new AxisParam_x_Control(&pm);
        page->Initialize();
        return page;
    });
    EXPECT_UI_TREE_GOLDEN("AxisParam_y_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new AxisParam_y_Control(&pm);
        page->Initialize();
        return page;
    });
    {
        UiTestKit::HostWindow host;
        auto* page = open<AxisParam_x_Control>(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "AxisParam_x_Control");
    }
    UiTestKit::HostWindow host;
    auto* page = open<AxisParam_y_Control>(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "AxisParam_y_Control");
}
