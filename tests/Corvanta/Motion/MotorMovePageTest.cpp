// The manual motor move page without a board: the profile list, the stored speeds, the failure box
// for a missing profile and the refused position read; with the device facade alone on the emulated
// packet board: the stops of the consecutive moves it started.
#include <gtest/gtest.h>

#include <cstring>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "ComboUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "Info_MotorMove.h"
#include "EmuMotion.h"
#include "MessageBoxUI.h"
#include "MotionPacketBoard.h"
#include "MotionTestSupport.h"
#include "MotorMove_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The raw pointers in m_edits and m_combos belong to the page that open last built. Each test
// therefore keeps its HostWindow alive for as long as it uses them. A derived fixture picks
// another machine through the constructor's name.
class MotorMovePage : public ::testing::Test
{
protected:
    explicit MotorMovePage(const char* machine = "usb3-motion") : m_machine{machine} {}
    // Fills m_edits and m_combos from the page's control tree, so it has to run before a test
    // indexes either list. The controls are collected after the page is shown.
    MotorMove_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new MotorMove_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        // An EXPECT only records the failure and goes on. A test that wants to index the list
        // without running past its end asserts the size again first.
        EXPECT_EQ(m_edits.size(), 8u);
        EXPECT_EQ(m_combos.size(), 2u);
        return page;
    }
    // Returns null after recording the failure, and callers pass the result straight to click
    // inside an ASSERT. The message narrows the caption character by character, so it is readable
    // only for ASCII captions.
    DuiLib::CControlUI* button(MotorMove_Control* page, const std::wstring& caption)
    {
        auto* found = UiTestKit::find<ButtonUI_Custom>(page, caption);
        EXPECT_NE(found, nullptr) << std::string(caption.begin(), caption.end());
        return found;
    }
    // Indexes into m_edits, so the order must match the order in which findAll returns the page's
    // edits. The eight names run from 0 to 7 and go with the size of 8 that open expects. A field
    // added to the page in between shifts every later index.
    enum
    {
        Edit_Motor,
        Edit_Speed,
        Edit_MinSpeed,
        Edit_Distance,
        Edit_Acc,
        Edit_Start,
        Edit_Current,
        Edit_Travel,
    };
    UiTestKit::UiMachine m_machine;
    std::vector<EditUI_Custom*> m_edits;
    std::vector<ComboUI_Custom*> m_combos;
    // Captions by which the buttons are found. This fixture doesn't fill them itself: a test must
    // call DisplayData_get before it uses them, while the board fixture does so in SetUp.
    Info_MotorMove::SDisplayData m_texts;
};

// The device facade alone on the emulated packet board, its motion model on: the packet link is where
// an axis can refuse its stop.
class MotorMovePageBoard : public MotorMovePage
{
protected:
    // The base part, with its UiMachine, is constructed before m_board and destroyed after it, so
    // the board exists only while the machine does.
    MotorMovePageBoard() : MotorMovePage("packet-link") {}
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a board
    // that did not come up.
    void SetUp() override
    {
        ASSERT_TRUE(m_board.up());
        CEmuMotion::Instance().Enable(true);
        ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    }
    // The motors of the stop commands the board received since the mark, in order.
    std::vector<uint32_t> stops() const
    {
        std::vector<uint32_t> motors;
        const auto commands = CEmuPrinter::Instance().PacketCommands_Get();
        // Starts at the mark, so commands received earlier are left out: with 12 commands at the
        // mark, the first one looked at has index 12.
        for (size_t i = m_mark; i < commands.size(); ++i)
        {
            // The length check keeps the four-byte copy below inside the payload. A stop command
            // with a shorter payload would be left out of the result, not reported.
            if (commands[i].Code != 5 || commands[i].Payload.size() < 4)
                continue;
            uint32_t word = 0;
            std::memcpy(&word, commands[i].Payload.data(), 4);
            motors.push_back(word);
        }
        return motors;
    }
    void mark() { m_mark = CEmuPrinter::Instance().PacketCommands_Get().size(); }
    // Clicks Stop; `box`: the failure box is expected (and answered) once.
    void stop(MotorMove_Control* page, bool box)
    {
        // modalsSeen also holds the boxes of earlier stops in the same test, so only the
        // difference counts. Two stops with a box each go from 0 to 1 and then from 1 to 2.
        const size_t modals = UiTestKit::modalsSeen().size();
        // The answer is registered before the click, because the box can open while the click is
        // still being handled. An ASSERT that fails inside the lambda leaves only the lambda, so
        // the close is then skipped.
        if (box)
            UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
                auto* shown = dynamic_cast<MessageBoxUI*>(modal.window());
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->Param_Get().text, CC_LocalString().StringResource(155));
                modal.close(IDOK);
            });
        // Set right before the click, so that stops() returns what this one click sent and not the
        // commands of the move or of an earlier stop.
        mark();
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(UiTestKit::click(button(page, m_texts.stopText)));
        UiTestKit::pump();
        EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + (box ? 1u : 0u));
    }
    // Asks the emulated motion and not the page, so a test sees whether the axis really stopped
    // and not just whether a command was sent.
    static bool xRuns() { return CEmuMotion::Instance().IsBusy(EEmuAxis::X); }

    MotionTest::PacketBoard m_board;
    size_t m_mark = 0;
};
} // namespace

TEST_F(MotorMovePage, BuiltWithEveryProfileInTypeOrderAndTheFirstShown)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_combos.size(), 2u);
    ASSERT_EQ(m_edits.size(), 8u);
    // The numbers skip 4, so list index and type number part ways from the fourth item on: index 3
    // holds type 5 and index 4 holds type 6, which is X_CcdScan.
    const int types[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    ASSERT_EQ(m_combos[0]->GetCount(), static_cast<int>(std::size(types)));
    for (int i = 0; i < static_cast<int>(std::size(types)); ++i)
        EXPECT_EQ(std::wstring(m_combos[0]->GetItemText(i).str()), Enum_2_String::from_EMotorParamType(EMotorParamType(types[i])));
    EXPECT_EQ(std::wstring(m_combos[0]->GetItemText(4).str()), L"X_CcdScan");
    EXPECT_EQ(page->selectedMotorId_get(), 1);
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Motor]), L"X");
    EXPECT_TRUE(m_edits[Edit_Motor]->IsReadOnly());
    // The expected speeds differ by type: 1100 and 101 for type 1 here, 1700 and 107 for type 7 in
    // the next test. A field left over from another profile would therefore be noticed.
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Speed]), L"1100");
    EXPECT_EQ(MotionTest::text(m_edits[Edit_MinSpeed]), L"101");
    EXPECT_FALSE(m_edits[Edit_MinSpeed]->IsEnabled());
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Acc]), L"21.00");
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Distance]), L"1000");
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(m_combos[1]), 1);
}

TEST_F(MotorMovePage, AnotherProfileReloadsTheFieldsAndATruncatedAccelerationIsStored)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_edits.size(), 8u);
    // Typed only so that the change of profile has something to undo: the distance must be back at
    // 1000 afterwards.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Distance], L"77"));
    // Y_Move (7) has no live board value: the store alone decides.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], L"Y_Move"));
    EXPECT_EQ(page->selectedMotorId_get(), 7);
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Motor]), L"Y");
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Speed]), L"1700");
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Distance]), L"1000");
    // The field takes a fraction but the profile holds whole milliseconds, so 37.9 is stored as 37
    // and not rounded to 38. The two speeds checked below must come through the same write
    // unchanged.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Acc], L"37.9"));
    const SMotorParam stored = MotionTest::storedProfile(EMotorParamType::Y_Move);
    EXPECT_EQ(stored.accTime_ms, 37);
    EXPECT_EQ(stored.maxFreq, 1700);
    EXPECT_EQ(stored.minFreq, 107);
}

TEST_F(MotorMovePage, AMissingProfileOnMoveOrStopShowsTheFailureBox)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    // Removed after the page is open, so the page still has X_Origin selected and the lookup fails
    // only when a button is clicked.
    MotionTest::profileRemove(EMotorParamType::X_Origin);
    const std::wstring failureText = CC_LocalString().StringResource(155);
    for (const std::wstring& caption : {m_texts.moveText, m_texts.stopText})
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Param_Get().text, failureText);
            EXPECT_EQ(box->Param_Get().title, L"Tips");
            modal.close(IDOK);
        });
        ASSERT_TRUE(UiTestKit::click(button(page, caption)));
        UiTestKit::pump();
    }
    // Each pass registers one expected box. A button that failed silently would leave its
    // expectation pending.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(MotorMovePage, ARefusedPositionReadIsLoggedWithoutABox)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    // Taken once the page is open, so that only what the two clicks log is counted.
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.moveText)));
    // The move stops before the start position is shown.
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Start]), L"");
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.readPositionText)));
    UiTestKit::pump();
    // One failure comes from the move, which reads the position first, and one from the read
    // button. The lower bound leaves room for further lines with the same text.
    EXPECT_GE(mark.Count("failure: position"), 2u);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Current]), L"");
}

TEST_F(MotorMovePageBoard, ARefusedStopShowsTheBoxOnceAndKeepsTheMotorForTheNextStop)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(xRuns());
    // The move was started on X, and now Y is selected. Stop then has two motors to deal with: the
    // selected one and the one the page remembers having started.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], L"Y_Move"));
    // X refuses: Y's stop was taken, and still one box for the click.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::Refused);
    stop(page, true);
    // The selected motor 2 comes first, then the remembered motor 1. X's command is listed
    // although the axis refused it, because the list holds what the board received.
    EXPECT_EQ(stops(), (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(xRuns());
    // The next Stop sends X's again, which now ends the move.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
    stop(page, false);
    EXPECT_EQ(stops(), (std::vector<uint32_t>{2, 1}));
    EXPECT_FALSE(xRuns());
    // Stopped, X is no longer the page's to stop.
    stop(page, false);
    // An accepted stop makes the page forget the motor, so only the selected Y is sent a stop.
    // Without that, X would get one at every later click.
    EXPECT_EQ(stops(), std::vector<uint32_t>{2});
    host.close();
}

TEST_F(MotorMovePageBoard, ASelectedProfileMissingFromTheStoreStillStopsTheRememberedMotor)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(xRuns());
    // The move is already running, so the page has to stop X from what it remembers, with no
    // profile to look up.
    MotionTest::profileRemove(EMotorParamType::X_Origin);
    stop(page, true);
    // The click both shows the box and stops X: the failed lookup must not end the handling before
    // the remembered motors are stopped.
    EXPECT_EQ(stops(), std::vector<uint32_t>{1});
    EXPECT_FALSE(xRuns());
    // Nothing is left to stop; the missing profile is still shown as a failure.
    stop(page, true);
    // X was forgotten after the first stop, and without a profile there is no selected motor to
    // address, so the click sends nothing.
    EXPECT_TRUE(stops().empty());
    host.close();
}

TEST_F(MotorMovePage, TreeGeometryAndShot)
{
    // The golden comparison builds a page of its own on the paint manager it is handed. The
    // geometry check and the shot use a second page in a real host window.
    EXPECT_UI_TREE_GOLDEN("MotorMove_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new MotorMove_Control(&pm);
        page->Initialize();
        return page;
    });
    UiTestKit::HostWindow host;
    auto* page = open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorMove_Control");
}
