// Jogs and idle waits against the emulated printer's axes (packet link): what each jog commands and
// what the axis does, its refusals and guards, a stop that lets the axis finish, a lost link, and the
// waits that end only once every listed motor rests.
#include <memory>

#include "AutoReportValue_Help.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CWaitMotorIdle.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "MotorWaitIdle.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace jogtest
{
using Transition = std::pair<EFallowmere, EFallowmere>;

// Start of the profile blocks, four registers a motor with motor 1 first. Motor 6 (Y2) begins at
// 104 + 4 * 5 = 124, and its pulse count is at 126.
constexpr uint32_t Reg_MotorProfile = 104;
// The bit is clear in the plain word, whose last byte is 0x04; with it the word reads 0x01020344.
constexpr uint32_t MainVersion_Wiper = 0x01020304u | 0x40u; // the version word's wiper-axis bit

// The pulse count is the third field and ends up in register base + 2; the 6000 goes to the base
// register, where the jog test looks for it.
SMotorParam Profile(EMotorId motor, int pulses)
{
    return {motor, 6000, 600, pulses, 120};
}

// Leaves motorIds as constructed. A test that wants the jog to watch further motors fills the list
// itself, and one that checks the printer status has to pass switchStatus as true.
SParam_MoveByDir Request(EMotorId motor, int pulses, EDirectionGeneral dir, bool switchStatus = false)
{
    SParam_MoveByDir request;
    request.motorParam = Profile(motor, pulses);
    request.generalDir = dir;
    request.switchStatus = switchStatus;
    return request;
}

// Y2 is reached through the default, so a motor added later would silently be taken for Y2 unless
// it gets a case here and in Jog_Of.
EEmuAxis Axis_Of(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X: return EEmuAxis::X;
    case EMotorId::Y: return EEmuAxis::Y;
    case EMotorId::Tray: return EEmuAxis::Tray;
    case EMotorId::Z: return EEmuAxis::Z;
    case EMotorId::Wiper: return EEmuAxis::Wiper;
    default: return EEmuAxis::Y2;
    }
}

// Returns the jog through its base class, so the tests can loop over the motors and use one set of
// calls; the caller owns the object.
std::unique_ptr<CMoveByDir_Base> Jog_Of(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X: return std::make_unique<CMoveByDir_X>();
    case EMotorId::Y: return std::make_unique<CMoveByDir_Y>();
    case EMotorId::Tray: return std::make_unique<MoveByDir_Tray>();
    case EMotorId::Z: return std::make_unique<MoveByDir_Z>();
    case EMotorId::Wiper: return std::make_unique<MoveByDir_Wiper>();
    default: return std::make_unique<MoveByDir_Y2>();
    }
}

class JogTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        CEmuMotion::Instance().Enable(true);
        // Every axis fitted; the board reports a wiper axis.
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        SAxisCommon_Wiper wiper;
        wiper.motor_exist = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
        // The wiper jog depends on this word: without the bit, its Create_Dir starts nothing.
        Emu().PacketReg_Set(0, 1, 0, 0, MainVersion_Wiper);
    }

    // The last value written to the main-board register, if any.
    static std::optional<uint32_t> Written(uint32_t reg)
    {
        // Reads of the register are skipped and a later write replaces an earlier one. A register
        // that was never written gives nullopt, which is not the same as a written 0.
        std::optional<uint32_t> value;
        for (const auto& access : RegAccess_Of(1, reg))
            if (access.Write)
                value = access.Value;
        return value;
    }

    // The procedures read the board's report, which shows the emulator's axis a report period later.
    static void Busy_Until(EEmuAxis axis, bool busy)
    {
        // Knows X and Y and takes any other axis for Z, so calls with the tray, wiper or Y2 would
        // watch the wrong motor.
        const EMotorId motor = axis == EEmuAxis::X ? EMotorId::X : axis == EEmuAxis::Y ? EMotorId::Y : EMotorId::Z;
        // Both views have to agree. If only the emulator were asked, a procedure started next
        // could still read the old state from the report and go ahead, or wait, wrongly.
        ASSERT_TRUE(Eventually([&] {
            return CEmuMotion::Instance().IsBusy(axis) == busy && AutoReportValue_Help::IsMotorBusy(motor) == busy;
        }));
    }
};

TEST_F(JogTest, EachJogLoadsItsProfileMovesItsAxisAndShowsItsMovingStatus)
{
    const struct
    {
        EMotorId motor;
        EDirectionGeneral dir;
        EFallowmere moving;
        // Signed, unlike the pulse count of the move: each axis starts at 0, so 150 pulses end at
        // 150 for Positive and at -150 for Negative.
        int32_t expected; // the axis's count after the jog
    } cases[] = {
        {EMotorId::X, EDirectionGeneral::Positive, EFallowmere::Moving_X, 150},
        {EMotorId::Y, EDirectionGeneral::Negative, EFallowmere::Moving_Y, -150},
        {EMotorId::Tray, EDirectionGeneral::Positive, EFallowmere::Moving_Tray, 150},
        {EMotorId::Z, EDirectionGeneral::Negative, EFallowmere::Moving_Z, -150},
        {EMotorId::Wiper, EDirectionGeneral::Positive, EFallowmere::Moving_Wiper, 150},
        {EMotorId::Y2, EDirectionGeneral::Negative, EFallowmere::Moving_Y2, -150},
    };
    // Taken once before the loop, because the start lines of all six jogs are looked up together
    // after it.
    const std::string mark = Log_Mark();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumHelper::Enum2String_Eng(c.motor));
        // Moves and transitions are cleared in each round, so the exact counts below belong to one
        // jog.
        CEmuMotion::Instance().Moves_Clear();
        PS_Helper::Transitions_Clear();
        auto jog = Jog_Of(c.motor);
        ASSERT_TRUE(jog->Create_Dir(Request(c.motor, 150, c.dir, true)));
        ASSERT_TRUE(Ends(*jog));
        const auto moves = CEmuMotion::Instance().Moves_Get();
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Axis, Axis_Of(c.motor));
        EXPECT_EQ(moves[0].Pulses, 150);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(Axis_Of(c.motor)), c.expected);
        // For Y2, motor 6, this gives 124; the checks then read 124 for the 6000 and 126 for the
        // 150 pulses.
        const uint32_t base = Reg_MotorProfile + 4 * (static_cast<uint32_t>(c.motor) - 1);
        EXPECT_EQ(Written(base), 6000u);
        EXPECT_EQ(Written(base + 2), 150u);
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<Transition>{{EFallowmere::Ready, c.moving}, {c.moving, EFallowmere::Ready}}));
    }
    // The start lines: short for X, tray and wiper, with count and direction for Y, Z and Y2.
    const std::string info = Log_After(mark, "Info");
    for (const char* line : {"send cmd success; motorId = X", "motorId = Y, pwmCount = 150, Dir = Negative",
                             "motorId = Tray,motorPos_cur = 0,pwmCount = 150,m_generalDir=Positive",
                             "send cmd success; motorId = Tray", "motorId = Z, pwmCount = 150, Dir = Negative",
                             "send cmd success; motorId = Wiper", "motorId = Y2, pwmCount = 150, Dir = Negative",
                             "pwmCount = 150"})
        EXPECT_NE(info.find(line), std::string::npos) << line;
}

TEST_F(JogTest, NothingToDoAndRefusedRequests)
{
    // A jog that had nothing to do has no thread, yet a wait of zero must report it as ended, or
    // an owner that polls it would never get past it.
    const auto nothing_started = [](CMoveByDir_Base& jog) {
        EXPECT_FALSE(jog.joinable());
        EXPECT_TRUE(jog.Wait_Exit(0)) << "an owner's poll finds it ended";
    };
    // A pulse count below 1 is nothing to do, on every axis.
    for (const EMotorId motor : {EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Z, EMotorId::Wiper, EMotorId::Y2})
        for (const int pulses : {0, -5})
        {
            auto jog = Jog_Of(motor);
            // True means that the request was in order, even though nothing starts; false is kept
            // for a refusal, as in the offline case below.
            EXPECT_TRUE(jog->Create_Dir(Request(motor, pulses, EDirectionGeneral::Positive, true)));
            nothing_started(*jog);
        }
    // The requests above asked for the status switch, so the pulse count is checked before the
    // status is touched.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());

    // Offline: refused, except where the axis guard answers first.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    for (const EMotorId motor : {EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Z, EMotorId::Wiper, EMotorId::Y2})
        EXPECT_FALSE(Jog_Of(motor)->Create_Dir(Request(motor, 50, EDirectionGeneral::Positive)))
            << EnumHelper::Enum2String_Eng(motor);
    // A default-constructed setting takes the place of the fitted tray from SetUp. The request
    // that was refused a moment ago now returns true without starting anything, which shows that
    // the axis guard comes before the offline check.
    SAxisCommon_Tray tray;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    auto trayJog = Jog_Of(EMotorId::Tray);
    EXPECT_TRUE(trayJog->Create_Dir(Request(EMotorId::Tray, 50, EDirectionGeneral::Positive)));
    nothing_started(*trayJog);
    Emu().PacketReg_Set(0, 1, 0, 0, 0x01020304u); // no wiper axis on the board
    auto wiperJog = Jog_Of(EMotorId::Wiper);
    EXPECT_TRUE(wiperJog->Create_Dir(Request(EMotorId::Wiper, 50, EDirectionGeneral::Positive)));
    nothing_started(*wiperJog);
    // Ready again before the next steps; left offline, the Z request below would be refused for
    // that reason and say nothing about the busy check.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    // Z busy: a second Z request is a no-op.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::NeverIdle);
    // The jog goes by the board's report, so the request has to wait until the busy Z shows there.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy_Z(); }));
    auto zJog = Jog_Of(EMotorId::Z);
    EXPECT_TRUE(zJog->Create_Dir(Request(EMotorId::Z, 50, EDirectionGeneral::Positive)));
    nothing_started(*zJog);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);

    // The status switch refused: nothing moves.
    PS_Helper::Refused_Set(EFallowmere::Moving_Y, true);
    auto yJog = Jog_Of(EMotorId::Y);
    // Unlike the offline refusal, this one is met inside the run: Create_Dir still succeeds, and
    // the outcome can be checked only after the run has ended.
    ASSERT_TRUE(yJog->Create_Dir(Request(EMotorId::Y, 50, EDirectionGeneral::Positive, true)));
    ASSERT_TRUE(Ends(*yJog));
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(JogTest, WaitsForEveryListedMotorAndAStopLetsTheAxisFinishItsPulses)
{
    // Y busy holds a Z jog that also watches Y.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::NeverIdle);
    Busy_Until(EEmuAxis::Y, true);
    SParam_MoveByDir request = Request(EMotorId::Z, 80, EDirectionGeneral::Positive, true);
    // Y does not move in this jog, but being listed is enough to hold it back.
    request.motorIds = {EMotorId::Z, EMotorId::Y};
    MoveByDir_Z zJog;
    ASSERT_TRUE(zJog.Create_Dir(request));
    EXPECT_FALSE(zJog.Wait_Exit(1000));
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty()) << "no move while a watched motor is busy";
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::None);
    ASSERT_TRUE(Ends(zJog));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 80);

    // A stop while X moves ends the jog and restores the status; no stop goes to the board.
    SEmuAxisFixture slow;
    // Long enough for the stop to arrive while X is still moving.
    slow.MoveTime_ms = 5000;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, slow);
    PS_Helper::Transitions_Clear();
    CMoveByDir_X xJog;
    ASSERT_TRUE(xJog.Create_Dir(Request(EMotorId::X, 400, EDirectionGeneral::Positive, true)));
    // Without this wait the stop could come before the move has started, and X would not reach
    // 400.
    Busy_Until(EEmuAxis::X, true);
    ASSERT_TRUE(xJog.StopAndWaitExit(EndBound_ms));
    // Checked before X comes to rest: the status goes back when the jog ends, not when the axis
    // does.
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty());
    // The position is final only after this; read earlier, it could be a count from the middle of
    // the move.
    Busy_Until(EEmuAxis::X, false);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 400) << "the axis completes its pulses";
}

TEST_F(JogTest, ARefusedStartEndsNormallyAndALostLinkEndsY2BeforeItMoves)
{
    const std::string mark = Log_Mark();
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::Refused);
    MoveByDir_Tray trayJog;
    ASSERT_TRUE(trayJog.Create_Dir(Request(EMotorId::Tray, 60, EDirectionGeneral::Positive, true)));
    ASSERT_TRUE(Ends(trayJog));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 0);
    const std::string errors = Log_After(mark);
    // The refusal leaves a line from Process, but none that reports a process state, and the run
    // still hands the status back.
    EXPECT_NE(errors.find(",Process,"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("m_processState = "), std::string::npos) << "a refused start is not a failed step";

    CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::None);
    CEmuMotion::Instance().Link_Drop(true);
    // Waits until no board packet has come in for the given time, so the jog finds the link
    // already lost when it starts.
    ASSERT_TRUE(Eventually([] { return !DCC_Helper::ExistBoardPacket(2000); }));
    const std::string mark2 = Log_Mark();
    MoveByDir_Y2 y2Jog;
    ASSERT_TRUE(y2Jog.Create_Dir(Request(EMotorId::Y2, 60, EDirectionGeneral::Positive, true)));
    ASSERT_TRUE(Ends(y2Jog));
    CEmuMotion::Instance().Link_Drop(false);
    EXPECT_NE(Log_After(mark2).find("Network disconnect"), std::string::npos);
    // 104 + 4 * 5 + 2 = 126 is Y2's pulse register. The tray jog above wrote to a block of its
    // own, so any value here would come from the Y2 jog.
    EXPECT_TRUE(Written(Reg_MotorProfile + 4 * 5 + 2) == std::nullopt) << "no profile went out";
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(JogTest, IdleWaitsEndOnlyOnceEveryListedMotorRests)
{
    std::vector<EMotorId> motors = {EMotorId::X, EMotorId::Y};
    // X rests all the while, so a wait that ended as soon as one listed motor was idle would fail
    // here.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::NeverIdle);
    Busy_Until(EEmuAxis::Y, true);
    CWaitMotorIdle wait;
    ASSERT_TRUE(wait.Create(motors, true));
    EXPECT_FALSE(wait.Wait_Exit(1000));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::None);
    ASSERT_TRUE(Ends(wait));
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Moving},
                                                                     {EFallowmere::Moving, EFallowmere::Ready}}));

    // The stand-alone wait starts only when its creator starts it, and a stop cuts a wait short.
    MotorWaitIdle standAlone;
    ASSERT_TRUE(standAlone.Create({EMotorId::Z}));
    EXPECT_FALSE(standAlone.joinable());
    // Before Start there is no thread, and a wait of zero already counts it as ended; that result
    // therefore does not tell whether the wait has taken place.
    EXPECT_TRUE(standAlone.Wait_Exit(0));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::NeverIdle);
    Busy_Until(EEmuAxis::Z, true);
    // Started only after Z shows busy in the report; otherwise the wait could find Z at rest and
    // end at once.
    ASSERT_TRUE(standAlone.Start("MotorWaitIdle"));
    EXPECT_FALSE(standAlone.Wait_Exit(1000));
    // Z is still held busy here, so it is the stop that ends the wait; the fault is lifted
    // afterwards.
    EXPECT_TRUE(standAlone.StopAndWaitExit(EndBound_ms));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Z, EEmuAxisFault::None);
    MotorWaitIdle idle;
    ASSERT_TRUE(idle.Create({}));
    ASSERT_TRUE(idle.Start("MotorWaitIdle"));
    EXPECT_TRUE(Ends(idle)) << "an empty list passes its checks at once";

    // The status switch refused: no wait takes place.
    PS_Helper::Transitions_Clear();
    PS_Helper::Refused_Set(EFallowmere::Moving, true);
    CWaitMotorIdle refused;
    ASSERT_TRUE(refused.Create(motors, true));
    ASSERT_TRUE(Ends(refused));
    // Create and the end of the run look the same as for a wait that was carried out;
    // PrepareResult is what tells the owner that it was not.
    EXPECT_FALSE(refused.PrepareResult());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(JogTest, AProfileTheBoardRefusesEndsZButXTriesAgain)
{
    const auto refuse_next_reply = [] {
        SEmuPacketFault fault;
        fault.Kind = EEmuPacketFaultKind::ReplyDropped; // the first profile write goes unanswered
        Emu().Fault_Inject(fault);
    };
    std::string mark = Log_Mark();
    refuse_next_reply();
    MoveByDir_Z zJog;
    ASSERT_TRUE(zJog.Create_Dir(Request(EMotorId::Z, 90, EDirectionGeneral::Positive, true)));
    ASSERT_TRUE(Ends(zJog));
    // For Z one unanswered profile write is final: the run ends in this state, sends no move and
    // gives the status back.
    EXPECT_NE(Log_After(mark).find("m_processState = 4"), std::string::npos);
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

    mark = Log_Mark();
    // Armed again, so X meets the same lost reply as Z did and the two outcomes can be compared.
    refuse_next_reply();
    CMoveByDir_X xJog;
    ASSERT_TRUE(xJog.Create_Dir(Request(EMotorId::X, 90, EDirectionGeneral::Positive)));
    ASSERT_TRUE(Ends(xJog));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 90);
    const std::string errors = Log_After(mark);
    // The failed first attempt is logged by Prepare_Param, but since a later one succeeds, no
    // process state is reported and X still makes its 90 pulses.
    EXPECT_NE(errors.find(",Prepare_Param,"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("m_processState = "), std::string::npos);
    EXPECT_NE(Log_After(mark, "Info").find("pwmCount = 90"), std::string::npos);
}

} // namespace jogtest
