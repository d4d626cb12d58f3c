// Motion page rows that need the board: the whole stack on the emulated printer.
#include <gtest/gtest.h>

#include "AutoReportValue_Help.h"
#include "AxisParam_x_Control.h"
#include "ButtonUI_Custom.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "CSerialize_OptionBasic.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "Info_MotorMove.h"
#include "Kelmarsh.h"
#include "MotionPacketBoard.h"
#include "MotionTestSupport.h"
#include "MotorMove_Control.h"
#include "MotorParam_X_Distance_Control.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "MotorParam_Y_Distance_Control.h"
#include "MotorParam_Z_Distance_Control.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
// The moves of that motor the emulated printer ran or runs.
std::vector<SEmuMotorMove> motionStack_moves(EEmuMotor motor)
{
    // The printer's order is kept, so back() is the last move listed for this motor.
    std::vector<SEmuMotorMove> moves;
    for (const SEmuMotorMove& move : CEmuPrinter::Instance().MotorMoves_Get())
        if (move.Motor == motor)
            moves.push_back(move);
    return moves;
}

std::vector<SEmuMotorMove> motionStack_xMoves()
{
    return motionStack_moves(EEmuMotor::X);
}

// The last move of the motor ended by a stop.
bool motionStack_stopped(EEmuMotor motor)
{
    // One copy of the list serves the whole check, so the answer describes a single move. The test
    // for an empty list has to come first, as back() needs an element.
    const auto moves = motionStack_moves(motor);
    return !moves.empty() && moves.back().Ended && moves.back().Stopped;
}

// Installs the stack tier before each test. The machine is left to the tests, because some run the
// whole stack and others only the device facade on the packet board.
class MotionStack : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    DuiLib::CControlUI* button(DuiLib::CControlUI* page, const std::wstring& caption)
    {
        // A caption that is not found is recorded as a failure here, and the null pointer still
        // goes back to the caller.
        auto* found = UiTestKit::find<ButtonUI_Custom>(page, caption);
        EXPECT_NE(found, nullptr);
        return found;
    }
    // Buttons are found by these captions, so a test has to fill them with DisplayData_get before
    // its first call of button().
    Info_MotorMove::SDisplayData m_texts;
};
} // namespace

TEST_F(MotionStack, TheStatusSourceExistsOnlyWhileAStackRuns)
{
    EXPECT_FALSE(AutoReportValue_Help::Source_Exists());
    {
        // The inner scope ends the machine and with it the stack, so the last check sees the state
        // after shutdown.
        UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(machine.stackUp());
        EXPECT_TRUE(AutoReportValue_Help::Source_Exists());
    }
    EXPECT_FALSE(AutoReportValue_Help::Source_Exists());
}

TEST_F(MotionStack, MoveReadStopAndOriginReachThePrinter)
{
    // Declared before the host window, so it is destroyed after it: the page still has a running
    // stack while it goes away.
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    UiTestKit::HostWindow host;
    auto* page = new MotorMove_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    MotionTest::show(host, page);
    const auto edits = UiTestKit::findAll<EditUI_Custom>(page);
    // The edits are addressed by tree order below: 3 takes the distance, 5 shows the start
    // position, 6 the position read and 7 the travel. A changed layout has to be followed here.
    ASSERT_EQ(edits.size(), 8u);
    ASSERT_EQ(page->selectedMotorId_get(), 1);

    // Two reads without a move: no travel.
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.readPositionText)));
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.readPositionText)));
    EXPECT_EQ(MotionTest::text(edits[7]), L"0");

    // 500 pulses Positive through the motion library.
    int before = 0;
    // Read before the click, since the page shows the start position of the move and the travel is
    // measured from it.
    ASSERT_TRUE(DCC_Helper::MotorPos_Get(EMotorId::X, before));
    ASSERT_TRUE(UiTestKit::typeAndLeave(edits[3], L"500"));
    // Counted before the click. Counted afterwards, a move that had already started would be
    // included and the wait below would never see a new one.
    const size_t movesBefore = motionStack_xMoves().size();
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.moveText)));
    EXPECT_EQ(MotionTest::text(edits[5]), std::to_wstring(before));
    // The size check makes sure that back() is the new move; an earlier one that has ended would
    // otherwise satisfy the wait at once.
    ASSERT_TRUE(UiTestKit::waitUntil([&] {
        const auto moves = motionStack_xMoves();
        return moves.size() > movesBefore && moves.back().Ended;
    }, 60000));
    const SEmuMotorMove move = motionStack_xMoves().back();
    EXPECT_EQ(move.Length, 500u);
    EXPECT_EQ(move.Direction, 1);
    int after = 0;
    // The end of the move and the changed position need not be visible at the same moment, so the
    // position is polled before the read button is clicked.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return DCC_Helper::MotorPos_Get(EMotorId::X, after) && after != before; }, 60000));
    // The read shows the position and the travel since the start shown before the move.
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.readPositionText)));
    EXPECT_EQ(MotionTest::text(edits[6]), std::to_wstring(after));
    EXPECT_EQ(MotionTest::text(edits[7]), std::to_wstring(after - before));

    // A consecutive move sends the largest pulse count; the stop halts it.
    const size_t beforeConsecutive = motionStack_xMoves().size();
    // Set before the start and far above the 30 used further down, so the move is still running
    // when stop is clicked and cannot end by itself within the waits.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_xMoves().size() > beforeConsecutive; }, 60000));
    // The largest count, not the distance: the board runs it towards the end of the axis.
    EXPECT_GT(motionStack_xMoves().back().Length, 100000u);
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.stopText)));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_xMoves().back().Ended; }, 60000));
    // Ended alone would also be true of a move that ran its full length; Stopped tells the two
    // apart.
    EXPECT_TRUE(motionStack_xMoves().back().Stopped);

    // Simple move and both homings reach the printer as X moves.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    for (const std::wstring& caption : {m_texts.simpleMoveText, m_texts.gotoOriginText, m_texts.simpleGotoOriginText})
    {
        // The motor has to be at rest before its starts are counted, so that the new start belongs
        // to this caption and not to the command before it.
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X); }, 60000));
        const uint32_t starts = CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X);
        ASSERT_TRUE(UiTestKit::click(button(page, caption)));
        // An EXPECT, so one caption without effect does not keep the others from being tried.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return CEmuPrinter::Instance().Motor_StartCount(EEmuMotor::X) > starts; }, 60000))
            << std::string(caption.begin(), caption.end());
    }
    // The last homing is waited for as well, so the window does not close on a moving motor.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X); }, 60000));
    host.close();
}

TEST_F(MotionStack, APageGoneDuringAConsecutiveMoveStopsIt)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    // Both motors get a move time long enough that neither move can finish by itself before the
    // page is closed.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y0, 3600000);
    const size_t xBefore = motionStack_moves(EEmuMotor::X).size();
    const size_t yBefore = motionStack_moves(EEmuMotor::Y0).size();
    {
        UiTestKit::HostWindow host;
        auto* page = new MotorMove_Control(host.pmp());
        ASSERT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        // One on X, then one on Y: both run when the page goes.
        ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_moves(EEmuMotor::X).size() > xBefore; }, 60000));
        // The button acts on the profile shown, so after this pick the same button starts the
        // second move on Y while X goes on running.
        ASSERT_TRUE(UiTestKit::pickItem(UiTestKit::findAll<ComboUI_Custom>(page).at(0), L"Y_Move"));
        ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_moves(EEmuMotor::Y0).size() > yBefore; }, 60000));
        // Both moves must still be running just before the close; otherwise the ends seen
        // afterwards would prove nothing about the page.
        EXPECT_FALSE(motionStack_moves(EEmuMotor::X).back().Ended);
        EXPECT_FALSE(motionStack_moves(EEmuMotor::Y0).back().Ended);
        host.close();
    }
    // The waits stand outside the scope, after page and window are gone. Both motors must have
    // been stopped, not just the one whose profile was shown last.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_moves(EEmuMotor::X).back().Ended; }, 60000));
    EXPECT_TRUE(motionStack_moves(EEmuMotor::X).back().Stopped);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return motionStack_moves(EEmuMotor::Y0).back().Ended; }, 60000));
    EXPECT_TRUE(motionStack_moves(EEmuMotor::Y0).back().Stopped);
    // The stops sent while the page goes away must not put up a message box.
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    // The emulated printer is one instance shared by the tests, so the long move times must not
    // stay behind.
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
}

TEST_F(MotionStack, StopEndsTheConsecutiveMoveWhateverProfileIsShownAndOnlyOnce)
{
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(Info_MotorMove::DisplayData_get(m_texts));
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 3600000);
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y0, 3600000);
    UiTestKit::HostWindow host;
    auto* page = new MotorMove_Control(host.pmp());
    ASSERT_TRUE(page->Initialize());
    MotionTest::show(host, page);
    ComboUI_Custom* profiles = UiTestKit::findAll<ComboUI_Custom>(page).at(0);
    // The caller passes the number of moves counted before its click, so a move already in the
    // list is not taken for the new one.
    const auto started = [&](EEmuMotor motor, size_t before) {
        return UiTestKit::waitUntil([&] { return motionStack_moves(motor).size() > before; }, 60000);
    };

    // Started on X, stopped with a Y profile shown.
    size_t before = motionStack_moves(EEmuMotor::X).size();
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(started(EEmuMotor::X, before));
    // Changing the profile between start and stop separates the motor shown from the motor that
    // moves: the stop has to go to X, where the move was started.
    ASSERT_TRUE(UiTestKit::pickItem(profiles, L"Y_Move"));
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.stopText)));
    EXPECT_TRUE(UiTestKit::waitUntil([] { return motionStack_stopped(EEmuMotor::X); }, 60000));

    // Started and stopped on Y with its own profile shown.
    before = motionStack_moves(EEmuMotor::Y0).size();
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(started(EEmuMotor::Y0, before));
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.stopText)));
    EXPECT_TRUE(UiTestKit::waitUntil([] { return motionStack_stopped(EEmuMotor::Y0); }, 60000));
    // The count is taken after Y's stop has shown its effect, so a later rise could only come from
    // a second stop.
    const uint32_t yStops = CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Y0);

    // That was Y's one stop: closing the page leaves a later simple move of Y alone, while it ends a
    // consecutive move of X still running.
    before = motionStack_moves(EEmuMotor::Y0).size();
    // A simple move on Y, with the long move time still in force, so it is running when the page
    // closes. The page must no longer treat Y as a motor it has to stop.
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.simpleMoveText)));
    ASSERT_TRUE(started(EEmuMotor::Y0, before));
    // An X profile again, so the next consecutive move runs on X beside Y's simple move and the
    // page has exactly one motor to stop when it closes.
    ASSERT_TRUE(UiTestKit::pickItem(profiles, L"X_Origin"));
    before = motionStack_moves(EEmuMotor::X).size();
    ASSERT_TRUE(UiTestKit::click(button(page, m_texts.continuousMoveText)));
    ASSERT_TRUE(started(EEmuMotor::X, before));
    host.close();
    // X's stop is awaited first, so the close has had its effect before Y is examined.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return motionStack_stopped(EEmuMotor::X); }, 60000));
    EXPECT_FALSE(motionStack_moves(EEmuMotor::Y0).back().Ended);
    // The running move and the unchanged count together show that no stop went to Y at all.
    EXPECT_EQ(CEmuPrinter::Instance().Motor_StopCount(EEmuMotor::Y0), yStops);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    // Y's move is still running with its long move time, so the test ends it directly through the
    // facade.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Y));
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, 30);
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::Y0, 30);
}

TEST_F(MotionStack, XValuesReachThePacketBoardBeforeOrAfterTheirStore)
{
    // The device facade alone on the emulated packet board: these rows need its registers, not Ready.
    UiTestKit::UiMachine machine("packet-link");
    // Declared after the settings machine, which it needs, and so destroyed before it: the facade
    // is released while the settings still exist.
    MotionTest::PacketBoard packetBoard;
    ASSERT_TRUE(packetBoard.up());
    // What the X page shows besides.
    for (const EMotorParamType type : {EMotorParamType::X_Origin, EMotorParamType::X_PrintReturn})
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, SMotorParam{.motor = EMotorId::X, .maxFreq = 1000}, true));
    UiTestKit::HostWindow host;
    auto* distance = new MotorParam_X_Distance_Control(host.pmp());
    ASSERT_TRUE(distance->Initialize());
    host.add(distance);
    auto* speed = new MotorParam_X_PrintSpeed_Control(host.pmp());
    host.add(speed);
    auto* axis = new AxisParam_x_Control(host.pmp());
    ASSERT_TRUE(axis->Initialize());
    host.add(axis);
    // The three pages share one window, one store and one board, so a limit or acceleration
    // written by one page is checked on the same registers as the next.
    host.show();
    const auto distanceEdits = UiTestKit::findAll<EditUI_Custom>(distance);
    const auto speedEdits = UiTestKit::findAll<EditUI_Custom>(speed);
    const auto axisEdits = UiTestKit::findAll<EditUI_Custom>(axis);
    // Used below by tree order: the limit is edit 1 of the distance page, the acceleration
    // distance is edit 3 of the speed page and edit 0 of the axis page.
    ASSERT_EQ(distanceEdits.size(), 2u);
    ASSERT_EQ(speedEdits.size(), 4u);
    ASSERT_GE(axisEdits.size(), 4u);

    // A new limit: on the board, then stored.
    ASSERT_TRUE(UiTestKit::typeAndLeave(distanceEdits[1], L"1234.5"));
    float mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::LimitPos_X_mm_Get(mm));
    // The value read back from the board is allowed a deviation of 0.1 mm, while the stored one
    // has to be the typed 1234.5 itself.
    EXPECT_NEAR(mm, 1234.5f, 0.1f);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 1234.5f);

    // The present position from the status reports.
    ASSERT_TRUE(UiTestKit::click(UiTestKit::findAll<ButtonUI_Custom>(distance).at(0)));
    // The expected limit is worked out from the same report the button uses, converted from the
    // motor position to millimetres. The typed 1234.5 has to be replaced by it in the store and in
    // the edit.
    const float present = GC_Helper::pixel_2_mm_X(static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr)));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, present);
    EXPECT_EQ(MotionTest::text(distanceEdits[1]), EditUI_Custom::float_2_text(present, 2));

    // The print-speed page's acceleration: stored as 0, then on the board.
    ASSERT_TRUE(DCC_Helper::AccDistance_X_mm_Set(5.0f));
    // A negative distance is not refused but taken as 0: -3 typed gives 0 on the board, 0.00 in
    // the edit and 0 in the file.
    ASSERT_TRUE(UiTestKit::typeAndLeave(speedEdits[3], L"-3"));
    ASSERT_TRUE(DCC_Helper::AccDistance_X_mm_Get(mm));
    EXPECT_FLOAT_EQ(mm, 0.0f);
    EXPECT_EQ(MotionTest::text(speedEdits[3]), L"0.00");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm, 0.0f);

    // The X page's acceleration: on the board, then stored with save; the edit shows the stored 0.
    ASSERT_TRUE(DCC_Helper::AccDistance_X_mm_Set(5.0f));
    ASSERT_TRUE(UiTestKit::typeAndLeave(axisEdits[0], L"-2"));
    ASSERT_TRUE(DCC_Helper::AccDistance_X_mm_Get(mm));
    EXPECT_FLOAT_EQ(mm, 0.0f);
    EXPECT_EQ(MotionTest::text(axisEdits[0]), L"0.00");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm, 0.0f);
    host.close();
}

TEST_F(MotionStack, YAndZLimitsTakeTheReportedPositions)
{
    // The device facade alone on the emulated packet board: its status reports carry the positions.
    UiTestKit::UiMachine machine("packet-link");
    MotionTest::PacketBoard packetBoard;
    ASSERT_TRUE(packetBoard.up());
    // Undoes the refusal and the length unit on every way out, also when an ASSERT leaves early.
    // It is declared after the machine and the board, so its destructor runs while both still
    // exist.
    struct SRelease
    {
        ~SRelease()
        {
            wendlecot_test::RecordSet_Refuse("");
            Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        }
    } release;
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originSensor_enable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_Y, 12345);
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_Z, 2540);
    // The reports arrive with a delay, and a click before that would store an older position. Y is
    // awaited as the exact pulse count; Z comes already converted to millimetres, so any value
    // other than 0 counts as arrived.
    ASSERT_TRUE(UiTestKit::waitUntil([] { return AutoReportValue_Help::MotorPos_y() == 12345u; }, 60000));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return AutoReportValue_Help::MotorPos_z_mm() != 0.0f; }, 60000));
    // Switched before the pages are built, so they show inches from the start while the store
    // stays in millimetres. The two then differ, and a value stored in the shown unit would be
    // caught.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));

    UiTestKit::HostWindow host;
    auto* yPage = new MotorParam_Y_Distance_Control(host.pmp());
    ASSERT_TRUE(yPage->Initialize());
    host.add(yPage);
    auto* zPage = new MotorParam_Z_Distance_Control(host.pmp());
    ASSERT_TRUE(zPage->Initialize());
    host.add(zPage);
    host.show();
    const auto yEdits = UiTestKit::findAll<EditUI_Custom>(yPage);
    const auto zEdits = UiTestKit::findAll<EditUI_Custom>(zPage);
    ASSERT_EQ(yEdits.size(), 3u);
    ASSERT_EQ(zEdits.size(), 2u);

    // Y: the reported pulses in millimetres, stored and shown in the current unit.
    ASSERT_TRUE(UiTestKit::click(UiTestKit::findAll<ButtonUI_Custom>(yPage).at(0)));
    const float yMm = GC_Helper::pulse_2_mm_Y(12345);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().yLimitPos_mm, yMm);
    // Store and edit hold the same limit in different units: 25.4 mm would be stored as 25.4 and
    // shown as 1.00.
    EXPECT_EQ(MotionTest::text(yEdits[2]), EditUI_Custom::float_2_text(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(yMm), 2));

    // Z: the reported millimetres as the limit; the edit in inches with two decimals.
    auto* zButton = UiTestKit::findAll<ButtonUI_Custom>(zPage).at(0);
    ASSERT_TRUE(UiTestKit::click(zButton));
    // Reading the report after the click gives the value the button used, because the word has
    // stayed at 2540.
    const float zMm = AutoReportValue_Help::MotorPos_z_mm();
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().zLimitPos_mm, zMm);
    const std::wstring shown = EditUI_Custom::float_2_text(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(zMm), 2);
    EXPECT_EQ(MotionTest::text(zEdits[1]), shown);

    // A refused store: the previous limit stays, in the store and in the edit.
    CEmuPrinter::Instance().Report_Word_Set(EEmuReportWord::MotorPos_Z, 5080);
    // The new report has to be in before the click. Otherwise the button would offer the old limit
    // again, and a refused store would look the same as a successful one.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return AutoReportValue_Help::MotorPos_z_mm() != zMm; }, 60000));
    // The refusal covers just this one click and is lifted before the checks.
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    ASSERT_TRUE(UiTestKit::click(zButton));
    wendlecot_test::RecordSet_Refuse("");
    // The edit must still show the text from the earlier click, although the reported position has
    // moved on.
    EXPECT_EQ(MotionTest::text(zEdits[1]), shown);
    // Checked without a reload, so the record in memory must have kept the old limit too.
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().zLimitPos_mm, zMm);
    host.close();
}
