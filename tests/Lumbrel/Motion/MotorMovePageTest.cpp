// The motor move page: its profile values and the acceleration-time check without a board, and its
// moves on the emulated packet board and on the emulated printer's USB face.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "MotionPacketBoard.h"
#include "MotionPagesTestSupport.h"
#include "MotorMove_Control.h"
#include "MotorVerify_Control.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// Writes a line to the log and returns its text, so that Log_After can be asked for what was
// logged after it. It has to be called right before the action under test, or older failures would
// count as well.
std::string MotorMovePageTest_Mark()
{
    static int serial = 0;
    // The serial number makes each mark differ from the ones before it, and the semicolon ends the
    // number: without it mark 1 would also be found inside mark 10.
    const std::string mark = "motor-move-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// Tells the colour from the style sheet text, so any "red" in it counts.
bool MotorMovePageTest_Red(QDoubleSpinBox* box)
{
    return box->styleSheet().contains(QStringLiteral("red"));
}

// Enters the text through key events, as a user would, replacing what the box holds. No Enter
// follows, so the tests rely on the page taking the value while it is typed: "2001" arrives as 2,
// 20, 200 and 2001, and the last state is what they check.
void MotorMovePageTest_Type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Changes the acceleration time of one stored profile and leaves its other values as they were. It
// returns void because ASSERT needs that.
void MotorMovePageTest_ProfileSet(EMotorParamType type, int accTime)
{
    SMotorParam profile;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, profile));
    profile.accTime_ms = accTime;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, profile, true));
}

void MotorMovePageTest_ProfileRemove(EMotorParamType type)
{
    // The list is a copy. The profile is missing from the settings once the whole list has been
    // set again; erasing an absent type changes nothing.
    auto list = GC_Helper::MotorParam().MotorParam_list();
    list.erase(type);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, true));
}

// Gives -1 for a type the box does not hold. Setting that index clears the selection, and the
// current type then reads as 0.
int MotorMovePageTest_IndexOf(QComboBox* box, int type)
{
    return box->findData(type);
}
} // namespace

TEST(MotorMovePage, ShowsTheFirstProfileAndAnotherTypeReloadsWithoutStoring)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    // Taken before the page exists, so that a write during its construction would show as a
    // difference.
    const std::string file = MotionPagesTest::SettingsFile("MotorParam.xml");
    MotorMove_Control page;
    ASSERT_NE(page.ParamType(), nullptr);
    EXPECT_EQ(MotionPagesTest::SettingsFile("MotorParam.xml"), file) << "loading stores nothing";
    EXPECT_EQ(page.ParamType()->currentData().toInt(), 1);
    EXPECT_EQ(page.MotorName()->text(), QStringLiteral("X"));
    EXPECT_EQ(page.MaxFreq()->value(), 1100);
    EXPECT_EQ(page.MinFreq()->value(), 101);
    EXPECT_FALSE(page.MinFreq()->isEnabled());
    EXPECT_DOUBLE_EQ(page.AccelerateTime()->value(), 21);
    EXPECT_EQ(page.PulseCount()->value(), 1000);
    EXPECT_EQ(page.Direction()->currentData().toInt(), 1);
    EXPECT_EQ(page.Direction()->count(), 2);
    // The distance can be negative, so its box reaches down to INT_MIN, while the start position
    // begins at 0.
    EXPECT_EQ(page.MovedDistance()->minimum(), INT_MIN);
    EXPECT_EQ(page.StartPos()->minimum(), 0);
    EXPECT_TRUE(page.StartPos()->isReadOnly() && page.CurrentPos()->isReadOnly() && page.MovedDistance()->isReadOnly());
    page.show();

    // A red acceleration time stays red across a type change; the values reload, nothing is stored.
    page.PulseCount()->setValue(777);
    // 5 is below the lower bound of 10, so the box turns red before the type changes.
    MotorMovePageTest_Type(page.AccelerateTime(), QStringLiteral("5"));
    ASSERT_TRUE(MotorMovePageTest_Red(page.AccelerateTime()));
    // Read again after the typing, so that the comparison below covers the type change alone and
    // not the edit before it.
    const std::string stored = MotionPagesTest::SettingsFile("MotorParam.xml");
    page.ParamType()->setCurrentIndex(MotorMovePageTest_IndexOf(page.ParamType(), 3));
    EXPECT_EQ(MotionPagesTest::SettingsFile("MotorParam.xml"), stored);
    EXPECT_EQ(page.MaxFreq()->value(), 1300);
    EXPECT_DOUBLE_EQ(page.AccelerateTime()->value(), 23);
    EXPECT_TRUE(MotorMovePageTest_Red(page.AccelerateTime()));
    // The pulse count typed by the user is kept across the type change, unlike the frequency and
    // the acceleration time.
    EXPECT_EQ(page.PulseCount()->value(), 777);
}

TEST(MotorMovePage, AccelerationTimeLiesIn10To2000AndXPrintNeverBelowTheYStep)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    // Both profiles are set before the page is built: 300 for type 9 (Y step) and 500 for type 2
    // (X print). They are the limits that the rows below test from both sides.
    MotorMovePageTest_ProfileSet(EMotorParamType(9), 300);
    MotorMovePageTest_ProfileSet(EMotorParamType(2), 500);
    MotorMove_Control page;
    page.show();
    struct SRow
    {
        int type;
        const char* typed;
        bool red;
    };
    // The rows share one page and run in order. Typing 300 under type 2 must leave its stored 500
    // alone: the last two rows need that 500, as 500 passes for type 9 and 501 turns red.
    const SRow rows[] = {
        {1, "9", true},    {1, "10", false},  {1, "2000", false}, {1, "2001", true}, // the range
        {2, "300", false}, {2, "299", true},  {2, "2001", true},                     // X print against Y step 300
        {9, "500", false}, {9, "501", true},                                         // Y step against X print
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + ": " + row.typed);
        page.ParamType()->setCurrentIndex(MotorMovePageTest_IndexOf(page.ParamType(), row.type));
        // Makes sure the type was found in the box. Otherwise the text would be typed with no type
        // selected and the colour would say nothing about the row.
        ASSERT_EQ(page.ParamType()->currentData().toInt(), row.type);
        MotorMovePageTest_Type(page.AccelerateTime(), QString::fromUtf8(row.typed));
        EXPECT_EQ(MotorMovePageTest_Red(page.AccelerateTime()), row.red);
    }
    // A kind without a board register of its own stores every edit, red or not; motor and pulse count
    // stay as stored.
    page.ParamType()->setCurrentIndex(MotorMovePageTest_IndexOf(page.ParamType(), 5));
    SMotorParam before;
    // Keeps the stored motor and pulse count, to show later that the edits left both alone.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(5), before));
    MotorMovePageTest_Type(page.MaxFreq(), QStringLiteral("4321"));
    MotorMovePageTest_Type(page.AccelerateTime(), QStringLiteral("5"));
    EXPECT_TRUE(MotorMovePageTest_Red(page.AccelerateTime()));
    // The settings are reloaded so that the profile below comes from what was stored and not from
    // what the edits left in memory.
    UiTestKit::UiMachine::reloadSettings();
    SMotorParam profile;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(5), profile));
    EXPECT_EQ(profile.maxFreq, 4321);
    // The 5 is stored although it lies below 10 and the box is red.
    EXPECT_EQ(profile.accTime_ms, 5);
    EXPECT_EQ(profile.motor, before.motor);
    EXPECT_EQ(profile.pulseCount, before.pulseCount);
}

TEST(MotorMovePage, AMissingProfileIsShownOrLoggedAsEachActionAsks)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorMove_Control page;
    page.show();
    // Removed after the page was built, so type 1 is still selected while its profile is gone.
    // Removing it earlier would keep it from being the page's choice.
    MotorMovePageTest_ProfileRemove(EMotorParamType(1));
    struct SRow
    {
        const char* name;
        QPushButton* button;
        bool box;
    };
    // All but one of the buttons show a message box; "simple origin" has none and reports through
    // the log.
    const SRow rows[] = {
        {"move", page.MoveButton(), true},
        {"consecutive", page.ConsecutiveMoveButton(), true},
        {"stop", page.MoveStopButton(), true},
        {"origin", page.GotoOriginButton(), true},
        {"simple", page.SimpleMoveButton(), true},
        {"simple origin", page.SimpleGotoOriginButton(), false},
        {"read", page.ReadButton(), true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const size_t before = UiTestKit::modalsSeen().size();
        // The box opens during the click and waits there for an answer, so the answer has to be
        // arranged first.
        if (row.box)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        const std::string mark = MotorMovePageTest_Mark();
        MotionPagesTest::Click(row.button);
        // Exactly one box more than before, or none: a second box for the same click would fail
        // here too.
        ASSERT_EQ(UiTestKit::modalsSeen().size(), before + (row.box ? 1 : 0));
        if (row.box)
        {
            EXPECT_EQ(UiTestKit::modalsSeen().back().text, UiTestKit::localString(155));
        }
        else
        {
            EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
        }
    }
    // A move that failed for want of a profile must not leave a position to be read at the next
    // Ready.
    EXPECT_FALSE(page.PositionPending());
}

TEST(MotorMovePage, WithoutStoredProfilesEveryActionAsksForTypeNone)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    // Emptied before the page is built, so its type box has no entry and its current type reads as
    // 0.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, true));
    MotorMove_Control page;
    page.show();
    EXPECT_EQ(page.ParamType()->count(), 0);
    EXPECT_TRUE(page.MotorName()->text().isEmpty());
    // Type 0 has no profile: the move asks for it and shows the failure box.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    const size_t modals = UiTestKit::modalsSeen().size();
    MotionPagesTest::Click(page.MoveButton());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + 1);
    // An edit has no type to be stored under: logged, nothing written.
    const std::string file = MotionPagesTest::SettingsFile("MotorParam.xml");
    // A new mark after the move, so that a failure logged by the move is not taken for one logged
    // by the edit.
    const std::string mark = MotorMovePageTest_Mark();
    MotorMovePageTest_Type(page.MaxFreq(), QStringLiteral("5"));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(MotionPagesTest::SettingsFile("MotorParam.xml"), file);
}

TEST(MotorMovePage, UsableOnlyWhileReadyAndAMoveWithoutBoardReadsNothingLater)
{
    UiTestKit::UiMachine machine("usb3-motion");
    MotorMove_Control page;
    page.show();
    EXPECT_TRUE(page.isEnabled()) << "built in Ready";
    // Setting the status alone is not enough for the test: the page is told by the call that
    // follows, and both directions are checked.
    machine.status(EFallowmere::Moving_X);
    page.On_Fallowmere_Changed();
    EXPECT_FALSE(page.isEnabled());
    machine.status(EFallowmere::Ready);
    page.On_Fallowmere_Changed();
    EXPECT_TRUE(page.isEnabled());
    // No board: the start position cannot be read, logged only, nothing pending.
    const std::string mark = MotorMovePageTest_Mark();
    const size_t modals = UiTestKit::modalsSeen().size();
    MotionPagesTest::Click(page.MoveButton());
    // The profile exists here, so there is no box, unlike in the test with a missing profile. The
    // failed reading of the position goes to the log.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_FALSE(page.PositionPending());
}

namespace
{
// The fixture for tests on the emulated packet board. The emulator's records keep growing, so a
// test calls Mark() before an action, and Commands() and Written() then look at what came after
// it. Each test brings up its own PacketBoard, which is gone before m_machine is.
class MotorMoveBoard : public ::testing::Test
{
protected:
    // The commands of that code the board took since the mark, as their first payload word.
    std::vector<uint32_t> Commands(uint32_t code) const
    {
        std::vector<uint32_t> words;
        const auto commands = CEmuPrinter::Instance().PacketCommands_Get();
        for (size_t i = m_commandMark; i < commands.size(); ++i)
        {
            // A payload shorter than four bytes has no full first word and is skipped, which also
            // keeps the copy below inside the payload.
            if (commands[i].Code != code || commands[i].Payload.size() < 4)
                continue;
            uint32_t word = 0;
            std::memcpy(&word, commands[i].Payload.data(), 4);
            words.push_back(word);
        }
        return words;
    }
    // Compares the value alone and not the register, so a test needs a number that no other write
    // since the mark would carry, such as 4321.
    bool Written(uint32_t value) const
    {
        const auto accesses = CEmuPrinter::Instance().PacketRegAccess_Get();
        for (size_t i = m_regMark; i < accesses.size(); ++i)
            if (accesses[i].Write && accesses[i].Value == value)
                return true;
        return false;
    }
    // Both marks are record counts, so they are also the index of the first record still to come.
    void Mark()
    {
        m_commandMark = CEmuPrinter::Instance().PacketCommands_Get().size();
        m_regMark = CEmuPrinter::Instance().PacketRegAccess_Get().size();
    }
    // The motion test window on the board, its motion model on, and its motor move page.
    MotorMove_Control* WindowOpen(QPointer<MotorVerify_Control>& window)
    {
        // The motion model goes on and the status becomes Ready before the window is built, since
        // the page takes its usable state from the status it finds then.
        CEmuMotion::Instance().Enable(true);
        m_machine.status(EFallowmere::Ready);
        window = new MotorVerify_Control;
        // Closing then deletes the window, and the QPointer turns null, which is how WindowClose
        // knows it is gone.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window->MotorMove();
    }
    static void WindowClose(QPointer<MotorVerify_Control>& window)
    {
        ASSERT_TRUE(window->close());
        // The deletion happens later in the event loop, so it has to be waited for; the stops sent
        // by the close are counted after that.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    }
    static void Pick(MotorMove_Control* page, int type)
    {
        page->ParamType()->setCurrentIndex(page->ParamType()->findData(type));
        // Fails when the type is not in the box, where findData gives -1.
        ASSERT_EQ(page->ParamType()->currentData().toInt(), type);
    }
    static bool Runs(EEmuAxis axis) { return CEmuMotion::Instance().IsBusy(axis); }
    // The last move of the axis ended by a stop command.
    static bool Stopped(EEmuAxis axis)
    {
        const auto moves = CEmuMotion::Instance().Moves_Get();
        // Searches from the newest move back, so that the latest one of the axis decides. An axis
        // that has not moved gives false.
        for (auto move = moves.rbegin(); move != moves.rend(); ++move)
            if (move->Axis == axis)
                return move->Ended && move->Stopped;
        return false;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    size_t m_commandMark = 0;
    size_t m_regMark = 0;
};
} // namespace

TEST_F(MotorMoveBoard, DirectCommandsReachTheMainBoard)
{
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    // Set before the page is built, as in WindowOpen.
    m_machine.status(EFallowmere::Ready);
    MotorMove_Control page;
    page.show();
    ASSERT_GT(page.ParamType()->count(), 0);
    SMotorParam profile;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(page.ParamType()->currentData().toInt()), profile));
    // The command words carry the number of the motor and not that of the profile type, so it is
    // taken from the selected profile.
    const uint32_t motor = static_cast<uint32_t>(profile.motor);
    page.PulseCount()->setValue(4321);

    struct SRow
    {
        const char* name;
        QPushButton* button;
        int direction; // index of the direction item
        uint32_t code;
        uint32_t word;
        int32_t pulses; // 0: no profile write
    };
    // A start carries the motor in its word, plus 256 for the first direction item: motor 1 gives
    // 257. The second item or no selection gives the bare motor number. The consecutive move
    // writes INT_MAX as its pulse count instead of the 4321 in the box.
    const SRow rows[] = {
        {"simple move positive", page.SimpleMoveButton(), 0, 4, motor + 256, 4321},
        {"simple move negative", page.SimpleMoveButton(), 1, 4, motor, 4321},
        {"simple move without direction", page.SimpleMoveButton(), -1, 4, motor, 4321},
        {"consecutive", page.ConsecutiveMoveButton(), 0, 4, motor + 256, INT_MAX},
        {"stop", page.MoveStopButton(), 0, 5, motor, 0},
        {"simple origin", page.SimpleGotoOriginButton(), 0, 3, motor, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        page.Direction()->setCurrentIndex(row.direction);
        // Marked after the direction was chosen, so that just the click is measured.
        Mark();
        const size_t modals = UiTestKit::modalsSeen().size();
        MotionPagesTest::Click(row.button);
        // Compares the whole list, so a command sent twice fails as well as a missing one.
        EXPECT_EQ(Commands(row.code), std::vector<uint32_t>{row.word});
        if (row.pulses != 0)
        {
            EXPECT_TRUE(Written(static_cast<uint32_t>(row.pulses)));
        }
        EXPECT_EQ(UiTestKit::modalsSeen().size(), modals);
    }
    // Read: the position the board reports, the distance from the previous reading.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 1200);
    MotionPagesTest::Click(page.ReadButton());
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 1500);
    MotionPagesTest::Click(page.ReadButton());
    // The second reading moves the first one, 1200, to the start box and shows 1500 as the current
    // position, so the distance is 300.
    EXPECT_EQ(page.StartPos()->value(), 1200);
    EXPECT_EQ(page.CurrentPos()->value(), 1500);
    EXPECT_EQ(page.MovedDistance()->value(), 300);
    // A position below 0 shows as 0; a distance beyond int stops at the box's bound, not wrapped.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 2000000000u);
    MotionPagesTest::Click(page.ReadButton());
    // As a signed number this word is -2147483648. From 2000000000 that is a distance of
    // -4147483648, which an int cannot hold: wrapped it would show as 147483648, while the box
    // must show INT_MIN.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 0x80000000u);
    MotionPagesTest::Click(page.ReadButton());
    EXPECT_EQ(page.StartPos()->value(), 2000000000);
    EXPECT_EQ(page.CurrentPos()->value(), 0);
    EXPECT_EQ(page.MovedDistance()->value(), INT_MIN);

    // The board does not answer the start: a simple move shows the failure box, a consecutive move
    // only logs it.
    SEmuPacketFault fault;
    // Code 4 is the start command of the rows above, and two starts follow: the simple and the
    // consecutive move.
    fault.Command = 4;
    fault.Count = 2;
    CEmuPrinter::Instance().Fault_Inject(fault);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    const size_t modals = UiTestKit::modalsSeen().size();
    MotionPagesTest::Click(page.SimpleMoveButton());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + 1);
    const std::string mark = MotorMovePageTest_Mark();
    MotionPagesTest::Click(page.ConsecutiveMoveButton());
    // Still the one box of the simple move: the consecutive move adds none.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + 1);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    // The emulated printer is shared by the tests, so a fault left in place could reach the next
    // one.
    CEmuPrinter::Instance().PacketFaults_Clear();
}

TEST_F(MotorMoveBoard, AMeasuredMoveShowsItsTravelAtTheNextReady)
{
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    m_machine.status(EFallowmere::Ready);
    MotorMove_Control page;
    page.show();
    // Set before the click, because the move takes its start position from this report.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 1000);
    page.PulseCount()->setValue(500);
    // Cleared so that the wait for the return to Ready cannot be met by a transition from before
    // the move.
    PS_Helper::Transitions_Clear();
    Mark();
    MotionPagesTest::Click(page.MoveButton());
    EXPECT_EQ(page.StartPos()->value(), 1000);
    ASSERT_TRUE(page.PositionPending());
    // The jog reaches the board as a move of X, and the procedure gives the status back at its end.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !Commands(4).empty(); }, 60000));
    // Motor 1 with 256 added for the first direction item, 257 in all.
    EXPECT_EQ(Commands(4).front(), 1u + 256u);
    EXPECT_TRUE(Written(500));
    // Looks at the recorded transitions and not at the current status, which may still be Ready
    // because the procedure has not begun yet.
    ASSERT_TRUE(UiTestKit::waitUntil([&] {
        for (const auto& [from, to] : PS_Helper::Transitions_Get())
            if (from != EFallowmere::Ready && to == EFallowmere::Ready)
                return true;
        return false;
    }, 60000));
    // A status other than Ready reads nothing; the next Ready reads once.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 1500);
    m_machine.status(EFallowmere::Moving_X);
    page.On_Fallowmere_Changed();
    // The page was told of a status other than Ready, so the box still holds 0 and the reading
    // stays pending.
    EXPECT_EQ(page.CurrentPos()->value(), 0);
    m_machine.status(EFallowmere::Ready);
    page.On_Fallowmere_Changed();
    EXPECT_FALSE(page.PositionPending());
    EXPECT_EQ(page.CurrentPos()->value(), 1500);
    EXPECT_EQ(page.MovedDistance()->value(), 500);
    // A third position makes a second reading visible: the page would then show 1700 instead of
    // 1500.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_X, 1700);
    page.On_Fallowmere_Changed();
    EXPECT_EQ(page.CurrentPos()->value(), 1500) << "read once";
}

// The consecutive moves the page started end with its Stop whatever profile is shown, or with the
// window; each gets one stop.
TEST_F(MotorMoveBoard, EveryConsecutiveMoveStartedEndsWithStopOrTheWindow)
{
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    // These are profile types. The motors they drive have the numbers 1 and 2, which are the ones
    // in the stop lists below.
    constexpr int XOrigin = 1;
    constexpr int YMove = 7;
    struct SRow
    {
        const char* name;
        std::vector<int> starts;            // the profiles consecutive moves are started under, in order
        int shownAtStop;                    // the profile shown when Stop is clicked; 0: no Stop
        std::vector<uint32_t> clickStops;   // the motors the click stops, in order
        std::vector<uint32_t> closeStops;   // the motors the window's close stops, in order
    };
    // A click on Stop reaches the motor of the shown profile first and then the others still
    // running: with Y shown and X running that is {2, 1}. With X itself shown it is {1}, so no
    // motor gets two stops. Closing the window stops what is left, in the order it was started.
    const SRow rows[] = {
        {"X started, stopped with Y shown", {XOrigin}, YMove, {2, 1}, {}},
        {"X then Y started, the window closed", {XOrigin, YMove}, 0, {}, {1, 2}},
        {"X stopped with its own profile shown, the window closed", {XOrigin}, XOrigin, {1}, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        QPointer<MotorVerify_Control> window;
        MotorMove_Control* page = WindowOpen(window);
        const size_t modals = UiTestKit::modalsSeen().size();
        for (const int type : row.starts)
        {
            Pick(page, type);
            MotionPagesTest::Click(page->ConsecutiveMoveButton());
        }
        ASSERT_TRUE(Runs(EEmuAxis::X));
        if (row.shownAtStop != 0)
        {
            Pick(page, row.shownAtStop);
            // Marked after the profile was picked, so the list holds the stops of this click
            // alone.
            Mark();
            MotionPagesTest::Click(page->MoveStopButton());
            EXPECT_EQ(Commands(5), row.clickStops);
        }
        // A new mark separates the stops of the close from those of the click. After a Stop click
        // this list has to be empty.
        Mark();
        WindowClose(window);
        EXPECT_EQ(Commands(5), row.closeStops);
        EXPECT_TRUE(Stopped(EEmuAxis::X));
        EXPECT_FALSE(Runs(EEmuAxis::X));
        EXPECT_FALSE(Runs(EEmuAxis::Y));
        EXPECT_EQ(UiTestKit::modalsSeen().size(), modals);
    }
    // The third row starts X alone, so the latest Y move is still that of the second row.
    EXPECT_TRUE(Stopped(EEmuAxis::Y)) << "the second row's Y move";
}

// A stop the board refuses shows the failure box and stays the page's to send again.
TEST_F(MotorMoveBoard, ARefusedStopIsShownAndSentAgainByTheNextStop)
{
    MotionTest::PacketBoard board;
    ASSERT_TRUE(board.up());
    QPointer<MotorVerify_Control> window;
    MotorMove_Control* page = WindowOpen(window);
    MotionPagesTest::Click(page->ConsecutiveMoveButton());
    ASSERT_TRUE(Runs(EEmuAxis::X));
    // Shows the Y profile, so that the stop goes to motor 2 first and the refused one for X comes
    // second.
    Pick(page, 7);
    // Just X refuses. The stop for Y is taken, which lets the test tell the two apart.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::Refused);
    const size_t modals = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    const std::string mark = MotorMovePageTest_Mark();
    Mark();
    MotionPagesTest::Click(page->MoveStopButton());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + 1) << "one box for the click";
    // Both stops were sent, and the log names motor 1 as the one that failed.
    EXPECT_EQ(Commands(5), (std::vector<uint32_t>{2, 1}));
    EXPECT_NE(testlog::Log_After(mark).find("failure: motor 1"), std::string::npos);
    // The refused stop changed nothing on the board, so the page must still count X among its
    // running moves.
    EXPECT_TRUE(Runs(EEmuAxis::X));
    // Taken now: X stops, and the window's close has nothing left to stop.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
    Mark();
    MotionPagesTest::Click(page->MoveStopButton());
    // Motor 2 is stopped again as the motor of the shown profile, and motor 1 because its move is
    // still open.
    EXPECT_EQ(Commands(5), (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(Stopped(EEmuAxis::X));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals + 1);
    Mark();
    WindowClose(window);
    // Once the stop was taken X is no longer the page's to stop, so the close sends none.
    EXPECT_TRUE(Commands(5).empty());
}

namespace
{
// The motion test window on the emulated printer's USB face (the link of the seeded machine), the
// printer Ready: its moves through the device facade, seen in the USB main board's motor records.
class MotorMoveUsb : public ::testing::Test
{
protected:
    // The stack is installed before the machine that runs on it. The machine is held by a pointer
    // because it can be made no earlier than here, and a failed ASSERT in SetUp keeps the test
    // body from running.
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
    }
    // Runs after a failed test as well, so the long move time of a consecutive move does not stay
    // on the shared emulated printer.
    void TearDown() override
    {
        for (const EEmuMotor motor : {EEmuMotor::X, EEmuMotor::Y0})
            CEmuPrinter::Instance().Motor_MoveTime_Set(motor, 30);
        m_machine.reset();
    }
    // Keeps the order of the records, so back() is the latest move of the motor. Callers compare
    // the size first, as back() needs at least one record.
    static std::vector<SEmuMotorMove> Moves(EEmuMotor motor)
    {
        std::vector<SEmuMotorMove> moves;
        for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
            if (move.Motor == motor)
                moves.push_back(move);
        return moves;
    }
    // Reads the position through the device facade, independent of the page. A failed reading is
    // recorded as a failure, since ASSERT cannot be used in a function that returns a value.
    static int XPosition()
    {
        int position = 0;
        EXPECT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::X, position));
        return position;
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

TEST_F(MotorMoveUsb, EveryButtonReachesTheUsbBoardWithoutAFailureBox)
{
    constexpr int XOrigin = 1;
    constexpr int YMove = 7;
    using Act = std::function<void(MotorMove_Control*, QPointer<MotorVerify_Control>&)>;
    // The ASSERT leaves this lambda alone; the row goes on with the failure recorded.
    const auto pick = [](MotorMove_Control* page, int type) {
        page->ParamType()->setCurrentIndex(page->ParamType()->findData(type));
        ASSERT_EQ(page->ParamType()->currentData().toInt(), type);
    };
    // A consecutive move on X, running until something stops it.
    const auto runX = [](MotorMove_Control* page) {
        // Far longer than the waits of this test, so the move cannot end by itself and an end seen
        // later comes from a stop.
        CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
        const size_t before = Moves(EEmuMotor::X).size();
        MotionPagesTest::Click(page->ConsecutiveMoveButton());
        // The move reaches the board some time after the click, so a new record is awaited before
        // back() is read.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return Moves(EEmuMotor::X).size() > before; }, 60000));
        EXPECT_GT(Moves(EEmuMotor::X).back().Length, 100000u) << "the largest count, not the distance";
        EXPECT_FALSE(Moves(EEmuMotor::X).back().Ended);
    };
    // The rows run in order on one machine, each with its own window. The reading row relies on
    // the measured move before it, which left X at a position above 0.
    const struct
    {
        const char* name;
        bool moves;    // false: the row only reads
        bool stopped;  // the move ends by a stop
        Act act;
    } rows[] = {
        {"simple move", true, false,
         [](MotorMove_Control* page, QPointer<MotorVerify_Control>&) {
             page->Direction()->setCurrentIndex(0);
             page->PulseCount()->setValue(500);
             const size_t before = Moves(EEmuMotor::X).size();
             MotionPagesTest::Click(page->SimpleMoveButton());
             ASSERT_TRUE(UiTestKit::waitUntil([&] { return Moves(EEmuMotor::X).size() > before; }, 60000));
             EXPECT_EQ(Moves(EEmuMotor::X).back().Length, 500u);
             // The first direction item arrives as direction 1 in the board's record.
             EXPECT_EQ(Moves(EEmuMotor::X).back().Direction, 1);
         }},
        {"consecutive move, then Stop with the Y profile shown", true, true,
         [&](MotorMove_Control* page, QPointer<MotorVerify_Control>&) {
             runX(page);
             // The Y profile is shown when Stop is clicked, so X has to be stopped because the
             // page started it and not because it is selected.
             pick(page, YMove);
             MotionPagesTest::Click(page->MoveStopButton());
         }},
        {"consecutive move, then the window closed", true, true,
         [&](MotorMove_Control* page, QPointer<MotorVerify_Control>& window) {
             runX(page);
             // This row closes the window itself, which is why the loop's end checks whether the
             // window still exists.
             ASSERT_TRUE(window->close());
             ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
         }},
        {"measured move, read back at the next Ready", true, false,
         [&](MotorMove_Control* page, QPointer<MotorVerify_Control>&) {
             const int before = XPosition();
             page->PulseCount()->setValue(500);
             // Cleared before the click, so that the return to Ready found below belongs to this
             // move.
             PS_Helper::Transitions_Clear();
             MotionPagesTest::Click(page->MoveButton());
             EXPECT_EQ(page->StartPos()->value(), before);
             ASSERT_TRUE(page->PositionPending());
             // The procedure gives the status back at its end; the window hears it as the bus tells it.
             ASSERT_TRUE(UiTestKit::waitUntil([] {
                 for (const auto& [from, to] : PS_Helper::Transitions_Get())
                     if (from != EFallowmere::Ready && to == EFallowmere::Ready)
                         return true;
                 return false;
             }, 60000));
             const int32_t ready = static_cast<int32_t>(EFallowmere::Ready);
             // The test posts the status message itself, and it reaches the window through the bus
             // and not by a direct call. The reading therefore comes later and has to be awaited.
             ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &ready, sizeof(ready)));
             ASSERT_TRUE(UiTestKit::waitUntil([&] { return !page->PositionPending(); }, 60000));
             const int after = XPosition();
             EXPECT_NE(after, before);
             // The page must agree with a separate reading through the facade. The travel is not
             // fixed in advance: it only has to differ from 0 and match the two positions.
             EXPECT_EQ(page->CurrentPos()->value(), after);
             EXPECT_EQ(page->MovedDistance()->value(), after - before);
         }},
        {"read twice: the position, no travel", false, false,
         [](MotorMove_Control* page, QPointer<MotorVerify_Control>&) {
             MotionPagesTest::Click(page->ReadButton());
             // The second reading makes the first one the start position. X stands still, so both
             // boxes agree and the distance is 0.
             MotionPagesTest::Click(page->ReadButton());
             const int position = XPosition();
             EXPECT_GT(position, 0) << "where the measured move left X";
             EXPECT_EQ(page->StartPos()->value(), position);
             EXPECT_EQ(page->CurrentPos()->value(), position);
             EXPECT_EQ(page->MovedDistance()->value(), 0);
         }},
        {"simple go to origin", true, false,
         [](MotorMove_Control* page, QPointer<MotorVerify_Control>&) {
             // Waits for the start count to grow; the end of the move is awaited in the loop
             // below, as for the other rows that move.
             const uint32_t starts = CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X);
             MotionPagesTest::Click(page->SimpleGotoOriginButton());
             EXPECT_TRUE(UiTestKit::waitUntil(
                 [&] { return CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X) > starts; }, 60000));
         }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The row before may still be finishing. A new page is usable just in Ready, and a move
        // still running would spoil the counts taken below.
        ASSERT_TRUE(UiTestKit::waitUntil(
            [] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X); },
            60000));
        QPointer<MotorVerify_Control> window = new MotorVerify_Control;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        MotorMove_Control* page = window->MotorMove();
        ASSERT_TRUE(page->isEnabled());
        pick(page, XOrigin);
        // Taken before the row acts, so that the checks after it concern a move of this row.
        const size_t moves = Moves(EEmuMotor::X).size();
        const size_t modals = UiTestKit::modalsSeen().size();
        row.act(page, window);
        if (row.moves)
        {
            // The size is compared first, so a finished move of an earlier row cannot pass for
            // this one.
            ASSERT_TRUE(UiTestKit::waitUntil(
                [&] { return Moves(EEmuMotor::X).size() > moves && Moves(EEmuMotor::X).back().Ended; }, 60000));
            EXPECT_EQ(Moves(EEmuMotor::X).back().Stopped, row.stopped);
        }
        else
        {
            EXPECT_EQ(Moves(EEmuMotor::X).size(), moves);
        }
        EXPECT_EQ(UiTestKit::modalsSeen().size(), modals) << "no failure box";
        // Undoes the long time set by runX, so the next row's move ends soon.
        CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
        // Null when the row has closed the window already; otherwise it is closed here, before the
        // next row opens its own.
        if (window)
        {
            ASSERT_TRUE(window->close());
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
        }
    }
}
