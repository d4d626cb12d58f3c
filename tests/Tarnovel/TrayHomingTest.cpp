// Tray homing on the packet link. There the tray input is not read from the board (it stays 0) and
// the board's tray polarity counts a set input as the origin: the tray never reports its origin.
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "Motor2Origin_Tray_Confirm.h"
#include "Motor2Origin_tray.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"

namespace
{
using namespace tarnoveltest;
using namespace proceduretest;

constexpr uint32_t Tray = uint32_t(EMotorId::Tray);

class TrayHomingTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SettingsFolder_Create();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Move,
                                                           {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Origin,
                                                           {EMotorId::Tray, 3000, 100, 9, 2}, false));
        Tray_Set(true, true);
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Tray;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(1);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        TarnovelTest::TearDown();
    }

    static void Tray_Set(bool exists, bool liftCheck)
    {
        auto tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = exists;
        tray.liftCheck = liftCheck;
        tray.liftDistance_pulse = 500;
        tray.trayFault = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    static std::wstring Warning() { return CC_LocalString().StringConnect({455, 15, 1, 325, 57}) + L"...!!"; }
};

TEST_F(TrayHomingTest, ATrayThatNeverReportsItsOriginIsHomedFourTimesThenMarkedFaulty)
{
    const std::string mark = Log_Mark();
    Motor2Origin_tray homing;
    ASSERT_TRUE(homing.Create(true, true));
    ASSERT_TRUE(Ends(homing));
    // No lift (the tray is not on its origin), the homing command and three repeats.
    EXPECT_TRUE(Words_Of(Cmd_MoveStart).empty());
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin), std::vector<uint32_t>(1 + Motor2Origin_tray::HomingRepeat_Max, Tray));
    EXPECT_EQ(RegWrites_Of(ProfileReg(EMotorId::Tray, 0)), std::vector<uint32_t>{3000});
    EXPECT_EQ(Count_Of(Log_After(mark), "Tray is not at origin position."), 1 + Motor2Origin_tray::HomingRepeat_Max);
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_tray().trayFault);
    EXPECT_EQ(Texts_Of(EBrannochId::Step_Info), std::vector<std::wstring>{Warning()});
    EXPECT_EQ(Texts_Of(EBrannochId::Text_Message), std::vector<std::wstring>{Warning()});
    EXPECT_TRUE(Commands_Of(Cmd_MoveStop).empty());
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_Tray},
                                                            {EFallowmere::Moving_Tray, EFallowmere::Ready}}));
}

TEST_F(TrayHomingTest, AFaultThatCannotBeStoredEndsWithTheTrayStopAndNoMessage)
{
    // A folder where the axis settings file belongs.
    std::filesystem::create_directories(SettingsFolder() / "AxisParam.xml");
    Motor2Origin_tray homing;
    ASSERT_TRUE(homing.Create(false, true));
    ASSERT_TRUE(Ends(homing));
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{Tray});
    EXPECT_EQ(Texts_Of(EBrannochId::Step_Info), std::vector<std::wstring>{Warning()});
    EXPECT_TRUE(Texts_Of(EBrannochId::Text_Message).empty());
    std::filesystem::remove(SettingsFolder() / "AxisParam.xml");
}

TEST_F(TrayHomingTest, CreateRefusesOfflineAndStartsNothingForAnAbsentTray)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    Motor2Origin_tray offline;
    EXPECT_FALSE(offline.Create(false, true));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    Tray_Set(false, true);
    Motor2Origin_tray absent;
    EXPECT_TRUE(absent.Create(false, true));
    EXPECT_FALSE(absent.joinable());
    ::Motor2Origin_Tray_Confirm confirm;
    EXPECT_TRUE(confirm.Create(false));
    EXPECT_FALSE(confirm.joinable());
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

TEST_F(TrayHomingTest, AStopSendsTheTrayStop)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::NeverIdle);
    Motor2Origin_tray homing;
    ASSERT_TRUE(homing.Create(true, true));
    ASSERT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Moving_Tray; }));
    ASSERT_TRUE(homing.StopAndWaitExit(EndBound_ms));
    EXPECT_EQ(Words_Of(Cmd_MoveStop), std::vector<uint32_t>{Tray});
    EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::None);
}

TEST_F(TrayHomingTest, ConfirmationOfATrayOffItsOriginGoesStraightToTheForcedHoming)
{
    PWCParam_Tray_Pos protect;
    protect.m_targetPos_pulse = 1000;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Tray_Set(protect, false));
    ::Motor2Origin_Tray_Confirm confirm;
    ASSERT_TRUE(confirm.Create(true));
    ASSERT_TRUE(Ends(confirm));
    EXPECT_TRUE(Words_Of(Cmd_MoveStart).empty());
    EXPECT_EQ(Words_Of(Cmd_Motor2Origin).size(), size_t(1 + Motor2Origin_tray::HomingRepeat_Max));
    // The forced homing runs without a status switch of its own.
    using T = std::pair<EFallowmere, EFallowmere>;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_Tray},
                                                            {EFallowmere::Moving_Tray, EFallowmere::Ready}}));
}
} // namespace
