// The run-until-stopped carriage move on the packet link: its refusals at Create, the pulse count and
// speed in motor pulses, the park distance of a negative move, the abort, the tray fault.
#include <algorithm>

#include "CMotorMoveStart_X.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "DCC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace continuousxtest
{
using Transition = std::pair<EFallowmere, EFallowmere>;
// The count expected in the profile register when a positive move is created with a pulse count of
// 0.
constexpr uint32_t UntilStopped = uint32_t(std::numeric_limits<int32_t>::max());

class ContinuousXTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        // At ten pixels a millimetre this tolerance is 10 px, so a carriage at 5 px still counts
        // as being at the origin.
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        Axis_At(EEmuAxis::X, 300);
    }


    // The emulator's last X move has ended (there is one).
    static bool XMove_Ended()
    {
        // The list can hold moves of other axes, so it is searched from the back for the newest X
        // entry. With no X move the result is false, which lets the caller keep polling.
        const auto moves = CEmuMotion::Instance().Moves_Get();
        const auto last = std::find_if(moves.rbegin(), moves.rend(), [](const auto& m) { return m.Axis == EEmuAxis::X; });
        return last != moves.rend() && last->Ended;
    }

    // The current settings are read, two fields changed and the whole written back, so the other
    // tray values survive. A failed ASSERT here leaves just this helper, not the calling test.
    static void Tray_Set(bool motorExist, bool fault)
    {
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = motorExist;
        tray.trayFault = fault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }
};

TEST_F(ContinuousXTest, CreateStartsNothingOrRefuses)
{
    struct Case
    {
        const char* name;
        EFallowmere status;
        int32_t x_px;
        EDirectionGeneral direction;
        bool result;
    };
    // True does not mean that a move began: a negative move from 5 px is already within the 10 px
    // tolerance and succeeds with nothing to do. Printing and Busy are refusals and give false.
    const Case cases[] = {
        {"negative at the origin", EFallowmere::Ready, 5, EDirectionGeneral::Negative, true},
        {"printing", EFallowmere::Printing, 300, EDirectionGeneral::Positive, false},
        {"busy", EFallowmere::Busy, 300, EDirectionGeneral::Positive, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Axis_At(EEmuAxis::X, c.x_px);
        PS_Helper::Fallowmere_Test_Set(c.status);
        CMotorMoveStart_X move;
        EXPECT_EQ(move.Create({EMotorId::X, 1000, 100, 0, 10}, c.direction, true), c.result);
        // Not joinable means no thread was started, on success as well as on refusal.
        EXPECT_FALSE(move.joinable());
    }
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());

    // A carriage still moving: nothing is started either, and that counts as success.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::NeverIdle);
    // The busy state comes from the status report, which lags behind the emulator. Without this
    // wait Create could still see an idle X and start a move.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy_X(); }));
    CMotorMoveStart_X busy;
    EXPECT_TRUE(busy.Create({EMotorId::X, 1000, 100, 0, 10}, EDirectionGeneral::Positive, true));
    EXPECT_FALSE(busy.joinable());
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
}

TEST_F(ContinuousXTest, PositiveMoveRunsUntilAbortedAndHoldsMovingXOverAPause)
{
    // With the suction port enabled its output (0x10) is switched on before the move, others kept.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"Suction", {0, 0x10}}}, false));
    SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
    drive.SuctionPort_Enable = true;
    drive.SuctionPort_OutputName = "Suction";
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    // Bits 0x01 and 0x02 are set beforehand to stand for other outputs. Switching on suction must
    // give 0x03 | 0x10 = 0x13; a plain write of 0x10 would lose them.
    Emu().PacketReg_Set(0, 1, 0, 12, 0x03);
    // A paused print allows the move, while Printing refuses it in the test above.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    CMotorMoveStart_X move;
    ASSERT_TRUE(move.Create({EMotorId::X, 1000, 100, 0, 10}, EDirectionGeneral::Positive, true));
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Moving_X);
    EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{0x101});
    EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, 12), 0x13u);
    // The count of 0 given to Create is replaced by the unbounded one, while the speed of 1000
    // reaches its register unchanged.
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 2)), std::vector<uint32_t>{UntilStopped});
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 0)), std::vector<uint32_t>{1000});
    EXPECT_FALSE(move.Wait_Exit(300)) << "runs until stopped";
    // Abort makes the procedure send the stop itself. The stop word is the bare motor number, 1
    // for X, with no direction bit.
    move.Abort();
    ASSERT_TRUE(Ends(move));
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
    // The status goes back to the one held before the move, Printing_Pause, and not to a fixed
    // Ready.
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Printing_Pause, EFallowmere::Moving_X},
                                       {EFallowmere::Moving_X, EFallowmere::Printing_Pause}}));
}

TEST_F(ContinuousXTest, NegativeMoveWithoutPulsesGoesBackToThePark)
{
    struct Case
    {
        const char* name;
        bool trayMotor;
        bool spitAtOrigin;
        float origin_mm;
        int64_t pulses;
    };
    // The carriage starts at 300 px and the count is the distance to the park position at 10 px a
    // millimetre. A tray motor parks at 0 mm: 300 - 0 = 300. The spit position of 5 mm gives 300 -
    // 50 = 250, and the 2 mm origin gives 300 - 20 = 280. The first case also has both of the
    // other positions set, so it shows that the tray motor takes precedence.
    const Case cases[] = {
        {"tray motor: 0 mm", true, false, 2.0f, 300},
        {"spit position 5 mm", false, false, 2.0f, 250},
        {"spit at the origin 2 mm", false, true, 2.0f, 280},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tray_Set(c.trayMotor, false);
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = c.origin_mm;
        // With a ratio of 1 a motor pulse equals a pixel here, so the expected counts can be read
        // straight from the distances.
        x.gearRatio = 1.0;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = c.spitAtOrigin;
        ready.m_spitOpen.m_spit.m_spitPosition_mm = 5.0f;
        ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
        // The previous case left the carriage at its park position, so each case puts it back to
        // 300 px.
        Axis_At(EEmuAxis::X, 300);
        CMotorMoveStart_X move;
        ASSERT_TRUE(move.Create({EMotorId::X, 1000, 100, 0, 10}, EDirectionGeneral::Negative, false));
        ASSERT_TRUE(Ends(move));
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 2)), std::vector<uint32_t>{uint32_t(c.pulses)});
        EXPECT_EQ(Words_Of(Cmd_MoveStart), std::vector<uint32_t>{0x001});
        // The procedure sees the move's end in the status report, which can reach the parser late on a
        // loaded machine (a stale idle report ends it early), so the emulator's own end is waited for.
        ASSERT_TRUE(Eventually([] { return XMove_Ended(); }));
        // The end positions are 0, 50 and 20 px, which confirms that the emulator really travelled
        // the written count.
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 300 - c.pulses);
    }
}

TEST_F(ContinuousXTest, AbortDuringThePrepareStepIsTakenAfterItAndXNeverStarts)
{
    // The prepare step homes a fitted wiper; its homing lasts until the test stops the wiper.
    Wiper_Fit(400);
    Axis_Slow(EEmuAxis::Wiper, true);

    CMotorMoveStart_X move;
    ASSERT_TRUE(move.Create({EMotorId::X, 1000, 100, 0, 10}, EDirectionGeneral::Positive, false));
    // The homing command proves that the prepare step is under way, so the abort that follows
    // lands inside it and not before it.
    ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_Motor2Origin).empty(); }));
    move.Abort();
    EXPECT_FALSE(move.Wait_Exit(500));
    EXPECT_TRUE(Words_Of(Cmd_MoveStop).empty()) << "the abort waits for the prepare step";
    // Stopping the wiper ends its homing, and with it the prepare step; the pending abort is then
    // acted on.
    ASSERT_TRUE(DCC_Helper::Cmd_Move_Stop(EMotorId::Wiper));
    ASSERT_TRUE(Ends(move));
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    const auto stops = Words_Of(Cmd_MoveStop);
    // The list also holds the wiper stop sent by the test, so just the words for X are counted.
    // One stop for X is sent even though X was never started.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 1u), 1);
}

TEST_F(ContinuousXTest, TrayFaultAfterThePrepareStepEndsWithoutMovingX)
{
    // The fault alone is enough to block X; no tray motor is fitted here.
    Tray_Set(false, true);
    const std::string mark = Log_Mark();
    CMotorMoveStart_X move;
    ASSERT_TRUE(move.Create({EMotorId::X, 1000, 100, 0, 10}, EDirectionGeneral::Positive, true));
    // The move ends by itself with no stop request, unlike CMotorContinueMove, which keeps
    // retrying while the tray fault lasts.
    ASSERT_TRUE(Ends(move));
    EXPECT_NE(Log_After(mark).find("m_processState = 7"), std::string::npos);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

} // namespace continuousxtest
