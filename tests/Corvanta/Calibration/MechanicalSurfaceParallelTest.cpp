// The mechanical surface parallel page: the stored speed and resolution brought in line with the
// machine before anything shows (nothing written when they agree, no widget when the store refuses),
// the entries, the combos storing all three values, the loop count, the read-only job width, Print
// refused and queued; tree and shot.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonUI_Custom.h"
#include "Cali_M_SurfaceParallel_FB_Control.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MechanicalTestHost.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace mechanicaltest;

namespace
{
// Adds nothing to Mechanical. SetUp there leaves speed mode 1 and resolution 360 stored while the
// machine is set to mode 2 and 720, so a page opened first in a test starts from a mismatch.
class SurfaceParallelPage : public Mechanical
{
};
} // namespace

TEST_F(SurfaceParallelPage, StoredSpeedAndResolutionFollowTheMachine)
{
    auto* page = Open<Cali_M_SurfaceParallel_FB_Control>();
    const SSurfaceParallel_Image stored = StoredMechanical().SurfaceParallel_Image();
    // SetUp stored 1 and 360, so 2 and 720 come from the rewrite done while the page was built.
    // The loop count of 3 has to survive that rewrite.
    EXPECT_EQ(stored.speedMode, 2);
    EXPECT_EQ(stored.xFireResolution, 720);
    EXPECT_EQ(stored.loopCount, 3);
    EXPECT_EQ(ComboItems(page->speedCombo()),
              (std::vector<std::pair<int, std::wstring>>{{1, L"Low"}, {2, L"Middle"}, {3, L"High"}}));
    EXPECT_EQ(ComboItems(page->resolutionCombo()),
              (std::vector<std::pair<int, std::wstring>>{{360, L"360"}, {720, L"720"}}));
    EXPECT_EQ(page->speedCombo()->GetText().str(), L"Middle");
    EXPECT_EQ(page->resolutionCombo()->GetText().str(), L"720");
    EXPECT_EQ(page->loopCountEdit()->GetText().str(), L"3");
    // The width is 20 mm per loop, so 3 loops show 60.00.
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"60.00");
    EXPECT_TRUE(page->jobWidthEdit()->IsReadOnly());

    // Agreeing with the machine: nothing written at build.
    std::filesystem::remove(MechanicalFile());
    // The first page has already brought the stored values to 2 and 720, so this second one has
    // nothing to correct. A store during its build would create the removed file again.
    UiTestKit::HostWindow again(1200, 800);
    again.add(new Cali_M_SurfaceParallel_FB_Control(again.pmp()));
    again.show();
    UiTestKit::pump();
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
}

TEST_F(SurfaceParallelPage, RefusedRewriteBuildsNoWidget)
{
    // Has to come before Open, because the rewrite happens while the page is being built.
    wendlecot_test::RecordSet_Refuse("SSurfaceParallel_Image");
    settingstest::CErrorLogMark log;
    auto* page = Open<Cali_M_SurfaceParallel_FB_Control>();
    EXPECT_TRUE(log.Has("failure: store the machine's speed mode 2")) << log.Text();
    EXPECT_TRUE(log.Has("failure: controls")) << log.Text();
    EXPECT_EQ(page->speedCombo(), nullptr);
    EXPECT_EQ(page->printButton(), nullptr);
    // The grid exists even after the failed build and merely stays empty. The check is fatal
    // because the next line dereferences the pointer.
    ASSERT_NE(page->grid(), nullptr);
    EXPECT_EQ(page->grid()->GetCount(), 0);
    EXPECT_EQ(StoredMechanical().SurfaceParallel_Image().speedMode, 1);
}

TEST_F(SurfaceParallelPage, CombosStoreAllThreeValuesAndTheLoopCountItsOwn)
{
    auto* page = Open<Cali_M_SurfaceParallel_FB_Control>();
    // A typed loop count not left yet goes with the combo's store.
    page->loopCountEdit()->SetText(L"7");
    // Pick takes a position, not the stored value: position 2 is the item tagged 3, High. The
    // resolution was not touched here, so 720 is what its combo has shown since the build.
    ASSERT_TRUE(calipagetest::Pick(page->speedCombo(), 2));
    SSurfaceParallel_Image stored = StoredMechanical().SurfaceParallel_Image();
    EXPECT_EQ(stored.speedMode, 3);
    EXPECT_EQ(stored.xFireResolution, 720);
    EXPECT_EQ(stored.loopCount, 7);
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"140.00");
    page->loopCountEdit()->SetText(L"2");
    // Position 0 is 360. Speed mode 3 from the earlier pick is stored along with it, and the 2
    // loops typed above give 2 x 20 = 40.00.
    ASSERT_TRUE(calipagetest::Pick(page->resolutionCombo(), 0));
    stored = StoredMechanical().SurfaceParallel_Image();
    EXPECT_EQ(stored.speedMode, 3);
    EXPECT_EQ(stored.xFireResolution, 360);
    EXPECT_EQ(stored.loopCount, 2);
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"40.00");

    // Left as shown: nothing; no number: 0, shown as such.
    std::filesystem::remove(MechanicalFile());
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), L"2"));
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), L"abc"));
    EXPECT_EQ(StoredMechanical().SurfaceParallel_Image().loopCount, 0);
    EXPECT_EQ(page->loopCountEdit()->GetText().str(), L"0");
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"0.00");
}

TEST_F(SurfaceParallelPage, PrintRefusedByTheQueueFailsAndAReadyOneQueues)
{
    auto* page = Open<Cali_M_SurfaceParallel_FB_Control>();
    // Set after the page is open, so only Print meets the machine that is not ready.
    m_machine.status(EFallowmere::Offline);
    page->loopCountEdit()->SetText(L"4");
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->m_button_Print_clicked());
    const std::string text = log.Text();
    // The three entries run from the inner failure to the outer one: the queue, the pattern, then
    // the click. Each position is checked against npos first, since a missing later entry would
    // otherwise count as a very large position and pass the order checks.
    const size_t queue = text.find("failure: the printer is not ready");
    const size_t print = text.find("failure: queue pattern 5");
    const size_t clicked = text.find("failure: print");
    ASSERT_NE(queue, std::string::npos) << text;
    ASSERT_NE(print, std::string::npos) << text;
    ASSERT_NE(clicked, std::string::npos) << text;
    EXPECT_LT(queue, print);
    EXPECT_LT(print, clicked);
    // Print stores the typed values before it tries to queue, so the 4 is kept although the print
    // failed.
    EXPECT_EQ(StoredMechanical().SurfaceParallel_Image().loopCount, 4);
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());

    // The same page is used again: the earlier refusal must not block a later print.
    m_machine.status(EFallowmere::Ready);
    EXPECT_TRUE(page->m_button_Print_clicked());
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_SurfaceParallel);
    // The first Next took the element, so an empty answer here proves that one click queued
    // exactly one.
    EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
}

TEST_F(SurfaceParallelPage, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN(
        "Cali_M_SurfaceParallel_FB_Control_fixture",
        [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Cali_M_SurfaceParallel_FB_Control(&pm); });
    // Created after the golden comparison, so it is alive for the page opened below but not while
    // the golden tree is built.
    const UiTestKit::WordsShown words;
    auto* page = Open<Cali_M_SurfaceParallel_FB_Control>();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
    UiTestKit::shot(page, "Cali_M_SurfaceParallel_FB_Control", "fixture");
}
