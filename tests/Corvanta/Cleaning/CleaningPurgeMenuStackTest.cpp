// The manual purge page and the cleaning menu on the emulated printer: the load-ink procedure holds
// the printer at Load_Ink with the ticked unit's output on until stop or until the page goes; a
// chosen list runs with the printer at Clean; a list gone while the menu was open is not run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CSerialize_PurgeInk.h"
#include "CTiberonClock.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningMenuTestSupport.h"
#include "CleaningTestSupport.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "ManualPurgeInk_Control.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PWCParam_Steps.h"
#include "Serialize_DeviceDrive.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
using namespace CleaningMenuTest;
using Transition = std::pair<EFallowmere, EFallowmere>;

// The USB main board knows its outputs by name: "M1_K" is output 1, "M1_C" output 2.
constexpr int PurgeStack_PumpOutput = 1;
constexpr int PurgeStack_ListOutput = 2;
const std::vector<Transition> PurgeStack_LoadInk = {{EFallowmere::Ready, EFallowmere::Load_Ink}, {EFallowmere::Load_Ink, EFallowmere::Ready}};
const std::vector<Transition> PurgeStack_Clean = {{EFallowmere::Ready, EFallowmere::Clean}, {EFallowmere::Clean, EFallowmere::Ready}};

bool purgeStack_Output(int output)
{
    return CEmuPrinter::Instance().UsbOutput_Get(output);
}

class CleaningPurgeMenuStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_K", {0, 1}}, {"M1_C", {0, 2}}}, false));
        // P2 has no drive and is not offered.
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"P1", "M1_K"}, {"P2", ""}, {"P1", "M1_C"}}, false));
        // The load-ink procedure takes the tray height from the first absorb-ink-of-head step.
        CPWCParam_AbsorbInkOfHead absorb;
        absorb.m_inkTrayHeight_pulse = 0;
        lists_Store({lists_Of(EPwcCleanType::Operator_1, {programme_Of(L"X", CPWCParam_Wait()), programme_Of(L"Absorb", absorb)})});
        PS_Helper::Transitions_Clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(PWC_Helper::loadInk_release());
        m_machine.reset();
    }

    ManualPurgeInk_Control* manual_In(UiTestKit::HostWindow& host)
    {
        auto* page = new ManualPurgeInk_Control(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
    // Starts the purge of the first P1 and waits for its output.
    void purge_Start(ManualPurgeInk_Control* page)
    {
        ASSERT_TRUE(UiTestKit::toggle(page->Units_Get()[0].box));
        ASSERT_TRUE(UiTestKit::click(page->Start_Get()));
        EXPECT_FALSE(page->Start_Get()->IsEnabled());
        EXPECT_TRUE(page->Stop_Get()->IsEnabled());
        ASSERT_TRUE(UiTestKit::waitUntil([] { return purgeStack_Output(PurgeStack_PumpOutput); }, 60000));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Load_Ink);
        EXPECT_FALSE(purgeStack_Output(PurgeStack_ListOutput));
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

TEST_F(CleaningPurgeMenuStack, StartPurgesUntilStopShot)
{
    UiTestKit::HostWindow host;
    auto* page = manual_In(host);
    ASSERT_EQ(page->Units_Get().size(), 2u);
    UiTestKit::expectGeometryValid(host.root());
    UiTestKit::shot(page, "ManualPurgeInk_Control", "Idle");
    purge_Start(page);
    UiTestKit::shot(page, "ManualPurgeInk_Control", "Running");

    ASSERT_TRUE(UiTestKit::click(page->Stop_Get()));
    EXPECT_FALSE(purgeStack_Output(PurgeStack_PumpOutput));
    EXPECT_TRUE(page->Start_Get()->IsEnabled());
    EXPECT_FALSE(page->Stop_Get()->IsEnabled());
    EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(PS_Helper::Transitions_Get(), PurgeStack_LoadInk);
}

TEST_F(CleaningPurgeMenuStack, LeavingThePageWhilePurgingStopsIt)
{
    UiTestKit::HostWindow host;
    auto* page = manual_In(host);
    purge_Start(page);
    // The settings navigation destroys the page when another one is chosen.
    host.root()->Remove(page);
    UiTestKit::pump();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return !purgeStack_Output(PurgeStack_PumpOutput); }, 60000));
    EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(PS_Helper::Transitions_Get(), PurgeStack_LoadInk);
    // Released: a new purge may start.
    LoadInk::SInParam again;
    again.switchStatus = true;
    again.purgeInk.m_purgeUnitNames = {"P1"};
    EXPECT_TRUE(PWC_Helper::loadInk_create(again));
}

// "A" holds a 500 ms wait; the list without a name is list 1, whose step switches output 2 on.
TEST_F(CleaningPurgeMenuStack, AChosenItemRunsItsList)
{
    lists_Store({typeOne_Lists(), typeTwo_Lists()});
    ToolbarHost toolbar;
    const int64_t chosenAt = CTiberonClock::Now_ms();
    ASSERT_TRUE(toolbar.menu_Run(toolbar.menu_Create(), UiTestKit::chooseMenuAnswer(0)));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Transitions_Get().size() == 2; }, 60000));
    EXPECT_GE(CTiberonClock::Now_ms() - chosenAt, 500);
    EXPECT_EQ(PS_Helper::Transitions_Get(), PurgeStack_Clean);
    EXPECT_FALSE(purgeStack_Output(PurgeStack_ListOutput));

    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(toolbar.menu_Run(toolbar.menu_Create(), UiTestKit::chooseMenuAnswer(1)));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Transitions_Get().size() == 2; }, 60000));
    EXPECT_EQ(PS_Helper::Transitions_Get(), PurgeStack_Clean);
    EXPECT_TRUE(purgeStack_Output(PurgeStack_ListOutput));
    EXPECT_EQ(toolbar.chosen(), (std::vector<int>{0, 1}));
    EXPECT_EQ(toolbar.ended(), 2);
}

// The type-2 lists are emptied while the menu is open (a settings import, the station server): the
// choice "list 0 of type 2" must not run list 0 of type 1 ("X"), another procedure.
TEST_F(CleaningPurgeMenuStack, AListGoneWhileTheMenuWasOpenIsNotRun)
{
    lists_Store({typeOne_Lists(), typeTwo_Lists()});
    ToolbarHost toolbar;
    CountedMenu* menu = toolbar.menu_Create();
    const CleaningTest::LogMark mark;
    ASSERT_TRUE(toolbar.menu_Run(menu, [](UiTestKit::ModalContext& modal) {
        lists_Store({typeOne_Lists(), lists_Of(EPwcCleanType::Operator_2, {})});
        EXPECT_TRUE(modal.chooseMenuItem(0));
    }));
    EXPECT_TRUE(mark.Has("failure: cleaning list 0 of type 2 no longer exists"));
    // Nothing started: the printer stays Ready (a run of "X" would pass through Clean).
    UiTestKit::advance(1000);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
