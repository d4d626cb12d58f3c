// The X gear-ratio page: its status following through the bus, the unlock, the confirmation of the
// measurement and the check without a board; the stores on the emulated printer.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <thread>

#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GearRatio_Control.h"
#include "LogAfter.h"
#include "MotionPagesTestSupport.h"
#include "PS_Helper.h"
#include "UiMachine.h"
#include "MotionPacketBoard.h"
#include "UiTestKit.h"

namespace
{
std::string GearRatioPageTest_Mark()
{
    static int serial = 0;
    const std::string mark = "gear-ratio-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// A status change as the printer-status library posts it: from a thread of its own.
void GearRatioPageTest_PostStatus(EFallowmere status)
{
    PS_Helper::Fallowmere_Test_Set(status);
    std::thread poster([status] {
        const int32_t value = static_cast<int32_t>(status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof(value));
    });
    poster.join();
}

void GearRatioPageTest_StoredRatio(double ratio)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.gearRatio = ratio;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
}
} // namespace

TEST(GearRatioPage, LockedRatioUnlockedByDoubleClickAndStatusFromTheBus)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    GearRatioPageTest_StoredRatio(1.23456789);
    GearRatio_Control page;
    page.show();
    ASSERT_NE(page.GearRatio(), nullptr);
    EXPECT_FALSE(page.GearRatio()->isEnabled());
    EXPECT_DOUBLE_EQ(page.GearRatio()->value(), 1.2346);
    EXPECT_EQ(page.GearRatio()->decimals(), 4);
    EXPECT_EQ(page.Speed()->value(), 15000);
    EXPECT_EQ(page.Distance()->value(), 30000);
    EXPECT_EQ(page.Count()->value(), 10);
    EXPECT_EQ(page.Count()->maximum(), 10000);
    EXPECT_EQ(page.SetButton()->text(), QStringLiteral("S395 S174"));
    EXPECT_EQ(page.CheckButton()->text(), QStringLiteral("S442 S174"));
    QTest::mouseDClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(page.GearRatio()->isEnabled());

    // Not Ready: everything off; the ratio field comes back with the page.
    GearRatioPageTest_PostStatus(EFallowmere::Moving_X);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isEnabled(); }, 10000));
    EXPECT_FALSE(page.SetButton()->isEnabled());
    // Ready again: on, and the stored ratio shown (its store needs the board, refused here).
    GearRatioPageTest_StoredRatio(2.5);
    GearRatioPageTest_PostStatus(EFallowmere::Ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isEnabled(); }, 10000));
    EXPECT_TRUE(page.GearRatio()->isEnabled());
    EXPECT_DOUBLE_EQ(page.GearRatio()->value(), 2.5);
    // Other messages change nothing.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Busy);
    CM_Helper::post_message_Text(L"hello");
    QTest::qWait(0);
    EXPECT_TRUE(page.isEnabled());
}

TEST(GearRatioPage, MeasurementOnlyAfterYesAndTheCheckAtOnce)
{
    UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    GearRatio_Control page;
    page.show();
    // Not Ready without a status message yet: the page stays usable, the motion library refuses.
    machine.status(EFallowmere::Moving_X);
    // No: nothing is asked of the motion library.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    std::string mark = GearRatioPageTest_Mark();
    MotionPagesTest::Click(page.SetButton());
    ASSERT_FALSE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S395 S174?");
    EXPECT_EQ(UiTestKit::modalsSeen().back().items.size(), 2u);
    EXPECT_EQ(testlog::Log_After(mark).find("failure"), std::string::npos);
    // Yes: the measurement is asked for, and refused outside Ready.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    mark = GearRatioPageTest_Mark();
    MotionPagesTest::Click(page.SetButton());
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    // The check asks nothing first.
    const size_t modals = UiTestKit::modalsSeen().size();
    mark = GearRatioPageTest_Mark();
    MotionPagesTest::Click(page.CheckButton());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST(GearRatioPage, ARefusedRegistrationIsLoggedAndAGonePageHearsNothing)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    CM_Helper::CallbackAddRefused_Set(true);
    const std::string mark = GearRatioPageTest_Mark();
    {
        GearRatio_Control refused;
        EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    }
    CM_Helper::CallbackAddRefused_Set(false);
    {
        GearRatio_Control page;
    }
    // Both are gone: a status message reaches neither.
    GearRatioPageTest_PostStatus(EFallowmere::Ready);
    QTest::qWait(0);
}

TEST(GearRatioBoardPage, ATypedRatioReachesTheBoardAndReadyStoresItRoundedToFourDecimals)
{
    UiTestKit::UiMachine machine("packet-link");
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    machine.status(EFallowmere::Ready);
    GearRatio_Control page;
    page.show();
    QTest::mouseDClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_TRUE(page.GearRatio()->isEnabled());
    page.GearRatio()->setFocus();
    page.GearRatio()->selectAll();
    QTest::keyClicks(page.GearRatio(), "1.75");
    double sent = 0.0;
    ASSERT_TRUE(DCC_Helper::GearRatio_X_Get(sent));
    EXPECT_NEAR(sent, 1.75, 1e-6);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.75);

    // A measured ratio with more decimals: the next Ready stores it as shown.
    GearRatioPageTest_StoredRatio(1.234567891);
    GearRatioPageTest_PostStatus(EFallowmere::Ready);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.GearRatio()->value() != 1.75; }, 10000));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, static_cast<double>(1.2346f));
}
