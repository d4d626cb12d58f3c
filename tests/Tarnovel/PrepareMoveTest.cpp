// Move preparation against the emulated printer (packet link): spitting off always, tray and wiper
// homed and Z brought to its print height only where the settings ask, with the X and Y variants'
// different Z tolerances.
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "PrepareMove.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace
{
constexpr uint32_t Reg_HeadSpitCount = 32;
constexpr int PrintHeight_pulses = 500; // 5 mm at the default 100 pulses per mm

class PrepareMoveTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        CEmuMotion::Instance().Enable(true);
        SHeadBoardLocation headBoard;
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({headBoard}, false)); // board 0 of device 0
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, {EMotorId::Z, 4000, 400, 0, 80},
                                                           false));
        // Z with a print height, brought there before X and Y moves; no tray, no wiper.
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.zAutoHeight = true;
        z.zMoveBeforeXY = true;
        z.printOrigin_mm = 4.5f;
        z.curOriginOffset_mm = 0.5f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        SMoveCondition_y condition;
        condition.z2PrintOrigin = true;
        ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    }

    static void Z_At(int32_t pulses)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, pulses);
        ASSERT_TRUE(Eventually([&] { return static_cast<int32_t>(AutoReportValue_Help::MotorPos_z()) == pulses; }));
    }

    static bool Run(CPrepareMove_Base& prepare)
    {
        CEmuMotion::Instance().Moves_Clear();
        return prepare.Create(false) && Ends(prepare);
    }

    static std::vector<SEmuMoveRecord> Z_Moves()
    {
        std::vector<SEmuMoveRecord> out;
        for (const auto& move : CEmuMotion::Instance().Moves_Get())
            if (move.Axis == EEmuAxis::Z)
                out.push_back(move);
        return out;
    }
};
} // namespace

TEST_F(PrepareMoveTest, WithNothingToParkOnlySpittingIsSwitchedOff)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zMoveBeforeXY = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    Z_At(0);
    PrepareMove_X prepareX;
    ASSERT_TRUE(Run(prepareX));
    CPrepareMove_Y prepareY;
    ASSERT_TRUE(Run(prepareY));
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
    EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
    int spitOff = 0;
    for (const auto& access : RegAccess_Of(3, Reg_HeadSpitCount))
        spitOff += access.Write && access.Value == 0 ? 1 : 0;
    EXPECT_EQ(spitOff, 2);
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty()) << "created without the status switch";
}

TEST_F(PrepareMoveTest, XPreparationLeavesZWithinTenPulsesAndWhileThePrintingCarriageIsOut)
{
    const struct
    {
        int32_t zAt;
        bool printing;
        uint32_t xAt;
        int expectedPulses; // 0: no Z move
        int direction;
    } cases[] = {
        {PrintHeight_pulses - 10, false, 0, 0, 0},
        {PrintHeight_pulses + 10, false, 0, 0, 0},
        {PrintHeight_pulses - 11, false, 0, 11, 1},
        {PrintHeight_pulses + 11, false, 0, 11, -1},
        {0, true, 201, 0, 0},
        {0, true, 200, 500, 1},
        {0, false, 5000, 500, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.zAt) + (c.printing ? " printing at " : " at ") + std::to_string(c.xAt));
        Z_At(c.zAt);
        PosX_Set(c.xAt);
        PS_Helper::Fallowmere_Test_Set(c.printing ? EFallowmere::Printing : EFallowmere::Ready);
        PrepareMove_X prepare;
        ASSERT_TRUE(Run(prepare));
        const auto moves = Z_Moves();
        if (c.expectedPulses == 0)
        {
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Pulses, c.expectedPulses);
        EXPECT_EQ(moves[0].Direction, c.direction);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), PrintHeight_pulses);
    }

    // The offset-inclusive height replaces print origin + current offset.
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_includeOffset = true;
    z.printHeightOffset_mm = 1.0f; // 4.5 + 1.0 mm
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    Z_At(0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    PrepareMove_X prepare;
    ASSERT_TRUE(Run(prepare));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 550);
}

TEST_F(PrepareMoveTest, YPreparationMovesZUnlessExactlyAtItsPrintOrigin)
{
    const int target = 450; // the print origin alone, without the current offset
    const struct
    {
        int32_t zAt;
        int expectedPulses;
        int direction;
    } cases[] = {{target, 0, 0}, {target + 1, 1, -1}, {target - 1, 1, 1}, {0, target, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.zAt);
        Z_At(c.zAt);
        CPrepareMove_Y prepare;
        ASSERT_TRUE(Run(prepare));
        const auto moves = Z_Moves();
        if (c.expectedPulses == 0)
        {
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Pulses, c.expectedPulses);
        EXPECT_EQ(moves[0].Direction, c.direction);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), target);
    }

    // Without the Y move condition's Z flag, Z stays.
    SMoveCondition_y condition;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    Z_At(0);
    CPrepareMove_Y prepare;
    ASSERT_TRUE(Run(prepare));
    EXPECT_TRUE(Z_Moves().empty());
}

TEST_F(PrepareMoveTest, NoZProfileEndsThePreparationAndAStatusSwitchGoesFromReady)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
    Z_At(0);
    const std::string mark = Log_Mark();
    PrepareMove_X prepare;
    ASSERT_TRUE(prepare.Create(true));
    ASSERT_TRUE(Ends(prepare));
    EXPECT_NE(Log_After(mark).find("m_processState = 10"), std::string::npos);
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<std::pair<EFallowmere, EFallowmere>>{{EFallowmere::Ready, EFallowmere::Moving_X},
                                                                {EFallowmere::Moving_X, EFallowmere::Ready}}));
    EXPECT_TRUE(Z_Moves().empty());

    // From any status but Ready the switch is refused and nothing is parked.
    PS_Helper::Transitions_Clear();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    CPrepareMove_Y prepareY;
    ASSERT_TRUE(prepareY.Create(true));
    ASSERT_TRUE(Ends(prepareY));
    EXPECT_FALSE(prepareY.PrepareResult());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

TEST_F(PrepareMoveTest, AnXJogWithItsPreparationEndsWithoutMovingWhileTheTrayIsFaulty)
{
    SAxisCommon_Tray tray;
    tray.trayFault = true; // no tray motor: the preparation leaves the tray alone
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    Z_At(PrintHeight_pulses);
    const std::string mark = Log_Mark();
    CMoveByDir_X jog;
    SParam_MoveByDir request;
    request.motorParam = {EMotorId::X, 6000, 600, 300, 100};
    request.generalDir = EDirectionGeneral::Positive;
    request.prepareMove = true;
    ASSERT_TRUE(jog.Create_Dir(request));
    ASSERT_TRUE(Ends(jog));
    EXPECT_NE(Log_After(mark).find("m_processState = 5"), std::string::npos);
    EXPECT_TRUE(CEmuMotion::Instance().Moves_Get().empty());
    EXPECT_FALSE(RegAccess_Of(3, Reg_HeadSpitCount).empty()) << "the preparation ran";
}

TEST_F(PrepareMoveTest, TheWiperIsHomedWhereTheSettingsAskAndAnAbsentOneIsPassedOver)
{
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Wiper_Origin, {EMotorId::Wiper, 3000, 300, 0, 50},
                                                       false));
    SAxisCommon_Wiper wiper;
    wiper.motor_exist = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
    Emu().PacketReg_Set(0, 1, 0, 0, 0x01020304u | 0x40u); // the board has a wiper axis
    Z_At(PrintHeight_pulses);
    CEmuMotion::Instance().Position_Set(EEmuAxis::Wiper, 300);
    PrepareMove_X prepareX;
    ASSERT_TRUE(Run(prepareX));
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>{5});
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Wiper), 0);

    // The Y preparation asks the wiper homing whatever the wiper's own flag; an absent wiper ends at
    // once and the preparation goes on to Z.
    wiper.motor_exist = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_wiper_Set(wiper, false));
    SMoveCondition_y condition;
    condition.wiper2Origin = true;
    condition.z2PrintOrigin = true;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    Emu().PacketRecords_Clear();
    Z_At(0);
    CPrepareMove_Y prepareY;
    ASSERT_TRUE(Run(prepareY));
    EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Z), 450);
}

TEST_F(PrepareMoveTest, AFittedTrayIsHomedBeforeCarriageMovesAndBeforeMediumMovesThatAskForIt)
{
    for (const EMotorParamType type : {EMotorParamType::Tray_Move, EMotorParamType::Tray_Origin})
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {EMotorId::Tray, 3000, 300, 0, 50}, false));
    SAxisCommon_Tray tray;
    tray.motor_exist = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    Z_At(PrintHeight_pulses);
    CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 800);
    const auto homings_after = [](const std::string& mark) {
        return Count_Of(Log_After(mark, "Info"), "thread Motor2Origin_tray started");
    };

    std::string mark = Log_Mark();
    PrepareMove_X prepareX;
    ASSERT_TRUE(Run(prepareX));
    EXPECT_EQ(homings_after(mark), 1);

    mark = Log_Mark();
    CPrepareMove_Y withoutCondition;
    ASSERT_TRUE(Run(withoutCondition));
    EXPECT_EQ(homings_after(mark), 0);

    SMoveCondition_y condition;
    condition.tray2Origin = true;
    ASSERT_TRUE(GC_Helper::AxisParam().MoveCondition_y_Set(condition, false));
    mark = Log_Mark();
    CPrepareMove_Y withCondition;
    ASSERT_TRUE(Run(withCondition));
    EXPECT_EQ(homings_after(mark), 1);
}
