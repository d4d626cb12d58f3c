// The carriage to a position kind and to its limit on the packet link: the two steps computed from the
// reported position, the profiles of each step, the move stop that ends every run, the refusals.
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_SensorConfig.h"
#include "Serialize_DeviceDrive.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Motor2Pos_X.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"

using namespace tarnoveltest;

namespace
{
struct Move
{
    int direction;
    int64_t pulses;
    bool operator==(const Move&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Move& m)
{
    return out << (m.direction > 0 ? "+" : "-") << m.pulses;
}

// X moves the model made, in order (relative moves only; runs and homing as pulses 0).
std::vector<Move> X_Moves()
{
    std::vector<Move> out;
    for (const auto& m : CEmuMotion::Instance().Moves_Get())
        if (m.Axis == EEmuAxis::X)
            out.push_back({m.Direction, m.Kind == EEmuMoveKind::Relative ? m.Pulses : 0});
    return out;
}

const SMotorParam StoredLimitProfile{EMotorId::X, 800, 100, 0, 20};

class PositionXTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        // Ten pixels a millimetre and one pulse a pixel keep the figures readable.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 0.0f;
        x.gearRatio = 1.0;
        x.reboundDis_pulse = 30;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Limit, StoredLimitProfile, false));
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, fixture);
    }


    static Motor2CertainPos_X::SInParam Input(int32_t kind, float mm, int32_t maxFreq = 400)
    {
        Motor2CertainPos_X::SInParam in;
        in.positionKind = kind;
        in.position_mm = mm;
        in.motorParam = SMotorParam{EMotorId::X, maxFreq, 50, 0, 10};
        return in;
    }
};
} // namespace

TEST_F(PositionXTest, StepsToTheDestinationFromTheReportedPosition)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        float mm;
        int32_t from_px;
        bool trayMotor;
        std::vector<Move> moves;
        std::vector<uint32_t> maxFreqs; // profile writes: the first step's (input x ratio), the stored one
        int32_t to_px;
    };
    const Case cases[] = {
        // Below the approach point: no first step, the second moves 1 mm worth of pulses.
        {"3 mm from 2 mm", 3, 3.0f, 20, false, {{+1, 10}}, {800}, 30},
        // The approach point becomes 25 mm: first to it with the input profile, then on with the stored one.
        {"20 mm from 100 mm", 3, 20.0f, 1000, false, {{-1, 750}, {-1, 50}}, {400, 800}, 200},
        {"within 10 px below", 3, 3.0f, 21, false, {}, {}, 21},
        {"within 10 px above", 3, 3.0f, 39, false, {}, {}, 39},
        {"10 px off", 3, 3.0f, 40, false, {{-1, 10}}, {800}, 30},
        // The spit position is 0 mm on machines with a tray motor, whatever the spit settings say.
        {"spit kind with a tray motor", 2, 0.0f, 300, true, {{-1, 250}, {-1, 50}}, {400, 800}, 0},
        {"origin kind", 1, 0.0f, 30, false, {{-1, 30}}, {800}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = c.trayMotor;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        Axis_At(EEmuAxis::X, c.from_px);
        PS_Helper::Transitions_Clear();
        Motor2CertainPos_X procedure;
        auto in = Input(c.kind, c.mm);
        in.switchStatus = true;
        ASSERT_TRUE(procedure.Create(in));
        ASSERT_TRUE(Ends(procedure));
        EXPECT_EQ(procedure.ThreadName(), "Motor2CertainPos_X");
        EXPECT_EQ(X_Moves(), c.moves);
        EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 0)), c.maxFreqs);
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), c.to_px);
        // Every run on the packet link ends with a move stop for X.
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
        EXPECT_EQ(PS_Helper::Transitions_Get(),
                  (std::vector<std::pair<EFallowmere, EFallowmere>>{{EFallowmere::Ready, EFallowmere::Moving_X},
                                                                    {EFallowmere::Moving_X, EFallowmere::Ready}}));
    }
}

TEST_F(PositionXTest, EveryFailedOrStoppedRunSendsTheXStop)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        bool dropProfile;
        bool stopByOwner;
        const char* endLine;
    };
    const Case cases[] = {
        {"unknown position kind", 4, false, false, "m_processState = 1"},
        {"no stored profile for the second step", 3, true, false, "m_processState = 17"},
        {"stopped by its owner while X runs", 3, false, true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.dropProfile)
        {
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({}, false));
        }
        Axis_At(EEmuAxis::X, 20);
        if (c.stopByOwner)
            Axis_Slow(EEmuAxis::X, true);
        const std::string mark = Log_Mark();
        Motor2CertainPos_X procedure;
        ASSERT_TRUE(procedure.Create(Input(c.kind, 3.0f)));
        if (c.stopByOwner)
        {
            ASSERT_TRUE(Eventually([] { return !Commands_Of(Cmd_MoveStart).empty(); }));
            EXPECT_FALSE(procedure.Wait_Exit(300));
            ASSERT_TRUE(procedure.StopAndWaitExit(EndBound_ms));
            Axis_Slow(EEmuAxis::X, false);
        }
        else
        {
            ASSERT_TRUE(Ends(procedure));
            EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
        }
        if (c.endLine != nullptr)
        {
            EXPECT_NE(Log_After(mark).find(c.endLine), std::string::npos);
        }
        EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Limit, StoredLimitProfile, false));
    }
}

TEST_F(PositionXTest, ArrivalAtTheSpitPositionSwitchesTheSuctionPortOff)
{
    // Output 0x10 of the main board is the suction port; 0x03 are other outputs left alone.
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"Suction", {0, 0x10}}}, false));
    SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
    drive.SuctionPort_Enable = true;
    drive.SuctionPort_OutputName = "Suction";
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 3.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    for (const auto& [kind, mm, output] : {std::tuple{2, 0.0f, 0x03u}, std::tuple{3, 8.0f, 0x13u}})
    {
        SCOPED_TRACE(kind);
        Emu().PacketReg_Set(0, 1, 0, 12, 0x13);
        Axis_At(EEmuAxis::X, 200);
        Motor2CertainPos_X procedure;
        ASSERT_TRUE(procedure.Create(Input(kind, mm)));
        ASSERT_TRUE(Ends(procedure));
        EXPECT_EQ(Emu().PacketReg_Get(0, 1, 0, 12), output);
    }
}

TEST_F(PositionXTest, TrayFoundFaultyByThePrepareStepKeepsXWhereItIs)
{
    // A fitted tray that never reports its origin on the packet link: the prepare step's tray homing
    // marks it faulty (and stores that), after which X must not move.
    proceduretest::SettingsFolder_Create();
    SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    tray.motor_exist = true;
    tray.trayFault = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 9, 2}, false));
    SMotorSensorParam sensor;
    sensor.MotorId = EMotorId::Tray;
    sensor.PositionType = ESensorPositionType(1);
    sensor.TriggerType = ESensorTriggerType(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
    Axis_At(EEmuAxis::X, 200);
    auto in = Input(3, 3.0f);
    in.prepareMove = true;
    const std::string mark = Log_Mark();
    Motor2CertainPos_X procedure;
    ASSERT_TRUE(procedure.Create(in));
    ASSERT_TRUE(Ends(procedure));
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_tray().trayFault);
    EXPECT_NE(Log_After(mark).find("m_processState = 7"), std::string::npos);
    EXPECT_TRUE(X_Moves().empty());
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 200);
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
}

TEST_F(PositionXTest, RefusedWhileOffline)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    Motor2CertainPos_X certain;
    Motor2LimitPos_X limit;
    EXPECT_FALSE(certain.Create(Input(3, 3.0f)));
    EXPECT_FALSE(limit.Create(Input(1, 0.0f)));
    EXPECT_FALSE(certain.joinable());
    EXPECT_FALSE(limit.joinable());
}

TEST_F(PositionXTest, LimitSearchGoesTo10mmRunsToTheLimitAndReboundsFromIt)
{
    Axis_At(EEmuAxis::X, 500);
    Motor2LimitPos_X procedure;
    auto in = Input(1, 0.0f);
    ASSERT_TRUE(procedure.Create(in));
    ASSERT_TRUE(Ends(procedure));
    EXPECT_EQ(procedure.ThreadName(), "Motor2LimitPos_X");
    EXPECT_EQ(X_Moves(), (std::vector<Move>{{-1, 400}, {-1, 0}, {+1, 30}}));
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::X, 2)),
              (std::vector<uint32_t>{400, uint32_t(std::numeric_limits<int32_t>::max()), 30}));
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 30);
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});

    // Its position kind is only checked: 1 to 3.
    Emu().PacketRecords_Clear();
    const std::string mark = Log_Mark();
    Motor2LimitPos_X refused;
    ASSERT_TRUE(refused.Create(Input(0, 0.0f)));
    ASSERT_TRUE(Ends(refused));
    EXPECT_NE(Log_After(mark).find("m_processState = 1"), std::string::npos);
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{1});
}
