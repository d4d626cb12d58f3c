// The media height measuring dialog: the rounding of move targets, the question before the measuring
// procedure and the hidden accept button on a seeded machine without a board; on the emulated packet
// board the moves to the destination (a position that cannot be read stops them, one worker at a time,
// waited for by the dialog) and the Z print origin Apply moves to and announces; on the emulated
// printer's USB face the positions shown, the moves and Apply.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EFallowmere.h"
#include "EmuMotion.h"
#include "EmuPacketWire.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "MeasureHeightControl.h"
#include "MotionPacketBoard.h"
#include "MotionPagesTestSupport.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
std::string MeasureHeightDialogTest_Mark()
{
    static int serial = 0;
    const std::string mark = "measure-height-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

void MeasureHeightDialogTest_ProfileRemove(EMotorParamType type)
{
    auto list = GC_Helper::MotorParam().MotorParam_list();
    list.erase(type);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, false));
}

void MeasureHeightDialogTest_PrintOrigin(float mm)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = mm;
    z.printHeightOffset_mm = 0.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

void MeasureHeightDialogTest_Value(QDoubleSpinBox* box, float mm)
{
    box->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm));
}

// Ten X pixels a millimetre, both origins at 0, the three move profiles, nothing to prepare before X
// moves (not saved).
void MeasureHeightDialogTest_Settings()
{
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.Origin_mm = 0.0f;
    SAxisCommon_Y y = axes.AxisCommon_y();
    y.Origin_mm = 0.0f;
    SAxisCommon_Tray tray = axes.AxisCommon_tray();
    tray.motor_exist = false;
    SAxisCommon_Wiper wiper = axes.AxisCommon_wiper();
    wiper.motor_exist = false;
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zMoveBeforeXY = false;
    ASSERT_TRUE(axes.AxisCommon_x_Set(x, false) && axes.AxisCommon_y_Set(y, false) && axes.AxisCommon_tray_Set(tray, false) &&
                axes.AxisCommon_wiper_Set(wiper, false) && axes.AxisCommon_z_Set(z, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 300, 30, 0, 10}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 2000, 200, 0, 10}, false));
}
} // namespace

TEST(MeasureHeightDialog, MoveTargetsRoundHalfAwayFromZeroAndRefuseWhatNoCounterHolds)
{
    struct SCase
    {
        double value;
        std::optional<int32_t> expected;
    };
    const SCase cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.49, 0},
        {-0.49, 0},
        {0.5, 1},
        {-0.5, -1},
        {1.4, 1},
        {-1.6, -2},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<int32_t>::min()},
        {3.0e9, std::nullopt},
        {-3.0e9, std::nullopt},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MeasureHeightControl::Round_Away(c.value), c.expected) << c.value;
}

namespace
{
// The dialog on the emulated packet board with its motion model: ten X pixels a millimetre, both
// origins at 0, the three move profiles, nothing to prepare before X moves, the printer Ready.
class MeasureHeightDialogBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_board = std::make_unique<MotionTest::PacketBoard>();
        ASSERT_TRUE(m_board->up());
        CEmuMotion::Instance().Enable(true);
        MeasureHeightDialogTest_Settings();
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        CEmuPrinter::Instance().PacketFaults_Clear();
        CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
        // The idle wait a finished sequence leaves running gives the status back.
        EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 60000));
        m_board.reset();
    }

    // The motors of the move starts (command 4) the board received since the mark, in order.
    std::vector<uint32_t> Starts() const
    {
        std::vector<uint32_t> motors;
        const auto commands = CEmuPrinter::Instance().PacketCommands_Get();
        for (size_t i = m_mark; i < commands.size(); ++i)
            if (commands[i].Code == EmuPacketWire::Cmd_MoveStart && commands[i].Payload.size() >= 4)
                motors.push_back(commands[i].Payload[0]);
        return motors;
    }
    void Mark() { m_mark = CEmuPrinter::Instance().PacketCommands_Get().size(); }
    // Every read of the register goes unanswered until the faults are cleared.
    static void ReadRefused(uint32_t reg)
    {
        CEmuPrinter::Instance().Fault_Inject({.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Count = 1000, .Register = reg});
    }
    static void Destination(MeasureHeightControl& dialog)
    {
        MeasureHeightDialogTest_Value(dialog.XDestination(), 10.0f);
        MeasureHeightDialogTest_Value(dialog.YDestination(), 5.0f);
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<MotionTest::PacketBoard> m_board;
    size_t m_mark = 0;
};
} // namespace

TEST_F(MeasureHeightDialogBoard, APositionThatCannotBeReadFailsItsStepBeforeThatAxisMoves)
{
    const struct
    {
        const char* axis;
        uint32_t reg;
        std::vector<uint32_t> starts;
    } cases[] = {
        {"X", EmuPacketWire::Reg_MotorPos_X, {}},
        {"Y", EmuPacketWire::Reg_MotorPos_Y, {1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.axis);
        Mark();
        ReadRefused(c.reg);
        const std::string mark = MeasureHeightDialogTest_Mark();
        EXPECT_FALSE(MeasureHeightControl::Move2Destination({10.0, 5.0, 0.0, 0.0}));
        CEmuPrinter::Instance().PacketFaults_Clear();
        const std::string log = testlog::Log_After(mark);
        EXPECT_NE(log.find("Move2Destination"), std::string::npos) << log;
        EXPECT_NE(log.find("failure"), std::string::npos);
        EXPECT_EQ(Starts(), c.starts);
    }
}

TEST_F(MeasureHeightDialogBoard, AMoveStopsAtTheFirstAxisWithoutProfile)
{
    MeasureHeightDialogTest_ProfileRemove(EMotorParamType::X_Origin);
    Mark();
    std::string mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(MeasureHeightControl::Move2Destination({10.0, 20.0, 1.0, 2.0}));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    // A destination no counter holds fails before anything moves.
    mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(MeasureHeightControl::Move2Destination({1.0e30, 0.0, 0.0, 0.0}));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_TRUE(Starts().empty());
}

TEST_F(MeasureHeightDialogBoard, ApplyMovesZToTheNewOriginFromWhereItIsAndAnnouncesIt)
{
    MeasureHeightControl dialog;
    QSignalSpy announced(&dialog, &MeasureHeightControl::ZOrigin_pulse_Changed);
    MeasureHeightDialogTest_Value(dialog.MediaHeight(), 6.0f);
    MeasureHeightDialogTest_Value(dialog.PrintHeight(), 4.0f);
    ASSERT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 0);
    ASSERT_EQ(GC_Helper::mm_2_pulse_Z(0.0f), 0);

    // The origin where Z stands: announced, nothing moves.
    MeasureHeightDialogTest_PrintOrigin(10.0f);
    Mark();
    MotionPagesTest::Click(dialog.ApplyButton());
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toInt(), 0);

    // Print origin less media height less print height: 15 mm. Where Z stands cannot be read: no move,
    // nothing announced.
    MeasureHeightDialogTest_PrintOrigin(25.0f);
    ReadRefused(EmuPacketWire::Reg_MotorPos_Z);
    std::string mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(dialog.button_Apply_clicked());
    CEmuPrinter::Instance().PacketFaults_Clear();
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(announced.count(), 1);

    // No Z profile: the same.
    SMotorParam profile;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile));
    MeasureHeightDialogTest_ProfileRemove(EMotorParamType::Z_Move);
    mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(dialog.button_Apply_clicked());
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_TRUE(Starts().empty());

    // With the profile Z moves and the new origin goes out.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, profile, false));
    EXPECT_TRUE(dialog.button_Apply_clicked());
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(1).at(0).toInt(), GC_Helper::mm_2_pulse_Z(15.0f));
    EXPECT_NE(GC_Helper::mm_2_pulse_Z(15.0f), 0);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return Starts() == std::vector<uint32_t>{4}; }, 60000)) << Starts().size();
}

TEST_F(MeasureHeightDialogBoard, OneMoveAtATimeAndTheDialogWaitsForItsEnd)
{
    // X never comes to rest: the first move's worker waits in the motion layer.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::NeverIdle);
    MeasureHeightControl dialog;
    dialog.show();
    Destination(dialog);
    Mark();
    MotionPagesTest::Click(dialog.MoveButton());
    ASSERT_TRUE(dialog.Move_IsRunning());
    const std::string mark = MeasureHeightDialogTest_Mark();
    MotionPagesTest::Click(dialog.MoveButton());
    const std::string log = testlog::Log_After(mark);
    EXPECT_NE(log.find("button_Move2Destination_clicked"), std::string::npos) << log;
    EXPECT_NE(log.find("failure"), std::string::npos);
    // At rest again, the one sequence runs to its end: X, then Y, once each.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !dialog.Move_IsRunning(); }, 60000));
    EXPECT_EQ(Starts(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(MeasureHeightDialogBoard, ADialogDestroyedDuringAMoveReturnsOnlyAfterItsWorker)
{
    SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    x.MoveTime_ms = 5000;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
    CEmuMotion::Instance().Moves_Clear();
    auto dialog = std::make_unique<MeasureHeightControl>();
    Destination(*dialog);
    MotionPagesTest::Click(dialog->MoveButton());
    // Destroyed once X has set off (its move lasts long; where the worker then is does not matter).
    ASSERT_TRUE(UiTestKit::waitUntil(
        [] {
            for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
                if (move.Axis == EEmuAxis::X)
                    return true;
            return false;
        },
        60000));
    dialog.reset();
    // The worker's last move, Y's, had ended when the destructor returned.
    bool yEnded = false;
    for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
        yEnded = yEnded || (move.Axis == EEmuAxis::Y && move.Ended);
    EXPECT_TRUE(yEnded);
}

TEST(MeasureHeightDialog, TheMeasuringProcedureStartsOnlyOnYes)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    MeasureHeightControl dialog;
    dialog.show();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    std::string mark = MeasureHeightDialogTest_Mark();
    MotionPagesTest::Click(dialog.MeasureButton());
    ASSERT_FALSE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UiTestKit::modalsSeen().back().title, L"Title");
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S88 S328 S249 S189?");
    EXPECT_EQ(testlog::Log_After(mark).find("MultipleOperation"), std::string::npos);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    mark = MeasureHeightDialogTest_Mark();
    MotionPagesTest::Click(dialog.MeasureButton());
    // The step runner is asked (and, with no procedure file in the configuration, refuses).
    EXPECT_NE(testlog::Log_After(mark).find("MultipleOperation"), std::string::npos) << testlog::Log_After(mark);
}

TEST(MeasureHeightDialog, FromTheToolMenuTheAcceptButtonIsHiddenAndClosingRejects)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightControl dialog;
    dialog.AcceptButton_Visible_Set(false);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(dialog.AcceptButton()->isVisible());
        EXPECT_TRUE(dialog.ApplyButton()->isVisible());
        dialog.close();
    });
    EXPECT_EQ(dialog.exec(), 0);
    dialog.AcceptButton_Visible_Set(true);
    QTimer::singleShot(0, &dialog, [&] { MotionPagesTest::Click(dialog.AcceptButton()); });
    EXPECT_EQ(dialog.exec(), 1);
}

TEST(MeasureHeightDialog, Shot)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightControl dialog;
    EXPECT_FALSE(LumbrelTest::Shot(&dialog, "MeasureHeight").empty());
    dialog.AcceptButton_Visible_Set(false);
    EXPECT_FALSE(LumbrelTest::Shot(&dialog, "MeasureHeight", "toolMenu").empty());
    std::unique_ptr<MeasureHeightControl> golden;
    for (const bool menu : {false, true})
        EXPECT_UI_QT_TREE_GOLDEN(menu ? "Lumbrel_MeasureHeight_toolMenu" : "Lumbrel_MeasureHeight", LumbrelTest::Maker(golden), [menu](QWidget* page) {
            static_cast<MeasureHeightControl*>(page)->AcceptButton_Visible_Set(!menu);
        });
}

namespace
{
// The dialog on the emulated printer's USB face (the link of the seeded machine), the settings of the
// packet rows, Z free to 50 mm; the positions the USB main board's registers show after each move.
class MeasureHeightDialogUsb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        Stack_Up();
    }
    void TearDown() override
    {
        EXPECT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 60000));
        m_machine.reset();
    }
    // A fresh stack: an unanswered register takes the USB link down.
    void Stack_Up()
    {
        m_machine.reset();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
        MeasureHeightDialogTest_Settings();
    }
    static size_t Starts(EEmuMotor motor) { return CEmuPrinter::Instance().Motor_StartCount(motor); }
    static bool Idle()
    {
        return !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::X) && !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::Y0) &&
               !CEmuPrinter::Instance().Motor_IsMoving(EEmuMotor::Z);
    }
    // One relative move of the motor by the profile, waited for.
    static void Move(EMotorId motor, EMotorParamType type, int pulses)
    {
        SMotorParam profile;
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, profile));
        profile.pulseCount = pulses;
        ASSERT_TRUE(DCC_Helper::Cmd_Move_Start(motor, EDirectionGeneral::Positive, profile, false));
        ASSERT_TRUE(UiTestKit::waitUntil(&Idle, 60000));
    }

    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

TEST_F(MeasureHeightDialogUsb, TheDestinationsShowThePositionsAndTheMoveReachesXAndY)
{
    Move(EMotorId::X, EMotorParamType::X_Origin, 320);
    Move(EMotorId::Y, EMotorParamType::Y_Move, 700);
    float x_mm = 0.0f;
    float y_mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::MotorPos_X_Get_mm(x_mm));
    ASSERT_TRUE(DCC_Helper::MotorPos_Y_Get_mm(y_mm));
    ASSERT_GT(x_mm, 0.0f);
    ASSERT_GT(y_mm, 0.0f);
    MeasureHeightControl dialog;
    dialog.show();
    EXPECT_NEAR(dialog.XDestination()->value(), GeneralUnitHelper::Millimeter_2_CurrentUnitValue(x_mm), 0.01);
    EXPECT_NEAR(dialog.YDestination()->value(), GeneralUnitHelper::Millimeter_2_CurrentUnitValue(y_mm), 0.01);

    // 10 mm on X (100 pixels); 5 mm on Y by its pulses per inch, from the count the board gives (on USB
    // the pulses Y has run).
    MeasureHeightDialogTest_Value(dialog.XDestination(), 10.0f);
    MeasureHeightDialogTest_Value(dialog.YDestination(), 5.0f);
    int yCount = 0;
    ASSERT_TRUE(DCC_Helper::MotorPos_Y_Get(yCount));
    const int yTarget = *MeasureHeightControl::Round_Away(GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y) * (5.0 / 25.4));
    const size_t x = Starts(EEmuMotor::X);
    const size_t y = Starts(EEmuMotor::Y0);
    MotionPagesTest::Click(dialog.MoveButton());
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !dialog.Move_IsRunning(); }, 60000));
    EXPECT_EQ(Starts(EEmuMotor::X), x + 1);
    EXPECT_EQ(Starts(EEmuMotor::Y0), y + 1);
    int xAt = 0;
    ASSERT_TRUE(DCC_Helper::MotorPos_X_Get(xAt));
    EXPECT_EQ(xAt, 100);
    const std::vector<SEmuMotorMove> moves = CEmuPrinter::Instance().MotorMoves_Get();
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().Motor, EEmuMotor::Y0);
    EXPECT_TRUE(moves.back().Ended);
    EXPECT_EQ(moves.back().Direction, yTarget >= yCount ? 1 : -1);
    EXPECT_EQ(moves.back().Length, static_cast<uint32_t>(std::abs(yTarget - yCount)));
}

TEST_F(MeasureHeightDialogUsb, ApplyMovesZToTheNewOriginAndAnnouncesIt)
{
    MeasureHeightControl dialog;
    QSignalSpy announced(&dialog, &MeasureHeightControl::ZOrigin_pulse_Changed);
    MeasureHeightDialogTest_Value(dialog.MediaHeight(), 6.0f);
    MeasureHeightDialogTest_Value(dialog.PrintHeight(), 4.0f);
    // Print origin less media height less print height: 15 mm.
    MeasureHeightDialogTest_PrintOrigin(25.0f);
    int before = 0;
    ASSERT_TRUE(DCC_Helper::MotorPos_Z_Get(before));
    const int32_t target = GC_Helper::mm_2_pulse_Z(15.0f);
    ASSERT_NE(target, before);
    EXPECT_TRUE(dialog.button_Apply_clicked());
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toInt(), target);
    EXPECT_TRUE(UiTestKit::waitUntil(
        [&] {
            int at = 0;
            return Idle() && DCC_Helper::MotorPos_Z_Get(at) && at == target;
        },
        60000));
}

TEST_F(MeasureHeightDialogUsb, APositionTheBoardDoesNotAnswerFailsItsStepBeforeThatAxisMoves)
{
    const struct
    {
        const char* axis;
        uint16_t address;  // the register the position is read from (Y: its pulse count)
        size_t xStarts;
    } rows[] = {
        {"X", 0x417C, 0},
        {"Y", 0x4A04, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.axis);
        Stack_Up();
        const size_t x = Starts(EEmuMotor::X);
        const size_t y = Starts(EEmuMotor::Y0);
        CEmuPrinter::Instance().RegisterFault_Inject({.Address = row.address, .Count = SEmuRegisterFault::Forever});
        const std::string mark = MeasureHeightDialogTest_Mark();
        EXPECT_FALSE(MeasureHeightControl::Move2Destination({10.0, 5.0, 0.0, 0.0}));
        CEmuPrinter::Instance().RegisterFaults_Clear();
        const std::string log = testlog::Log_After(mark);
        EXPECT_NE(log.find("Move2Destination"), std::string::npos) << log;
        EXPECT_NE(log.find("failure"), std::string::npos);
        EXPECT_EQ(Starts(EEmuMotor::X) - x, row.xStarts);
        EXPECT_EQ(Starts(EEmuMotor::Y0), y);
    }
}
