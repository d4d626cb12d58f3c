// Positioning and homing procedures on a USB3 link: the settle bound of the carriage positioning when
// the live X never agrees with the latched one, a Y homing cut short by the height check, and the tray
// homing with its lifts off the origin input, and a tray step that homes the tray first while the
// link's tray counter still holds its start value.
#include <string>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_Resolution.h"
#include "EAxisPosition.h"
#include "CSerialize_SensorConfig.h"
#include "Fendrake.h"
#include "Motor2Origin_tray.h"
#include "ProcedureTestSupport.h"

#include "CMotor2Origin_Y.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_UnitConvert.h"
#include "DravikUsbFixture.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Motor2Pos_X.h"
#include "PS_Helper.h"
#include "TarnovelHelper.h"

namespace
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

constexpr uint32_t UsbHoming_EndBound_ms = 20000;

// The procedure's end within the bound; one that does not end is stopped and fails the test.
bool Ends(CustomThreadBase& procedure)
{
    if (procedure.Wait_Exit(UsbHoming_EndBound_ms))
        return true;
    procedure.StopAndWaitExit(UsbHoming_EndBound_ms);
    return false;
}

class UsbMotionHomingTest : public draviktest::DravikUsbTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Usb_Start());
        CEmuMotion::Instance().Enable(true);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
        SUnitFactor factor;
        factor.PulsePerMm_Y = 10.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    }

    void TearDown() override
    {
        PS_Helper::Transitions_Clear();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        // The tray homing stores its fault flag; the next test starts from the defaults.
        std::error_code error;
        std::filesystem::remove_all(proceduretest::SettingsFolder(), error);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = false;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        draviktest::DravikUsbTest::TearDown();
    }

    // X at count on the model and on the head board's live counter (the model writes it only when a
    // move ends).
    // Tray profiles, its origin sensor (on at the origin) and travel from 0.
    static void Tray_Fit(bool liftCheck, bool fault)
    {
        proceduretest::SettingsFolder_Create();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 0, 2}, false));
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Tray;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(1);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Tray);
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Tray, fixture);
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = true;
        tray.liftCheck = liftCheck;
        tray.liftDistance_pulse = 500;
        tray.trayFault = fault;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    static void X_At(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, count);
        draviktest::HeadPosition_Set(static_cast<uint32_t>(count));
    }
};

TEST_F(UsbMotionHomingTest, PositioningXFailsAtTheSettleBoundWhenTheLiveXNeverMatches)
{
    struct Case
    {
        const char* name;
        bool liveDiffers;
    };
    const Case cases[] = {{"live X agrees", false}, {"live X one pixel off", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 0.0f;
        x.gearRatio = 1.0;
        x.xLimitPos_mm = 1000.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
        X_At(1000); // 100 mm: the approach to 25 mm comes first
        if (c.liveDiffers)
            Emu().Register_HookRead_Set(0x413C, [](uint16_t, uint8_t stored) { return uint8_t(stored ^ 1u); });
        CEmuMotion::Instance().Moves_Clear();
        const uint32_t startsBefore = Emu().Motor_StartCount(EEmuMotor::X);
        const std::string mark = Log_Mark();
        Motor2CertainPos_X::SInParam in;
        in.positionKind = 3;
        in.position_mm = 20.0f;
        in.motorParam = SMotorParam{EMotorId::X, 400, 50, 0, 10};
        Motor2CertainPos_X move;
        ASSERT_TRUE(move.Create(in));
        ASSERT_TRUE(Ends(move));
        Emu().Register_HookRead_Set(0x413C, nullptr);
        const std::string log = Log_After(mark);
        const uint32_t starts = Emu().Motor_StartCount(EEmuMotor::X) - startsBefore;
        if (c.liveDiffers)
        {
            EXPECT_NE(log.find("the live X position did not settle on the reported one"), std::string::npos);
            EXPECT_NE(log.find("m_processState = 15"), std::string::npos);
            EXPECT_EQ(starts, 1u) << "only the approach ran";
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 250);
        }
        else
        {
            EXPECT_EQ(log.find("m_processState = "), std::string::npos);
            EXPECT_EQ(starts, 2u);
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 200);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(UsbMotionHomingTest, AYHomingStoppedByTheHeightCheckIsAFailure)
{
    struct Case
    {
        const char* name;
        bool heightTriggered;
    };
    const Case cases[] = {{"reaches its origin", false}, {"stopped by the height check", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originLocationMode = 1; // run towards the origin until it is reached
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.heightStopEnable = 1;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Origin,
                                                           {EMotorId::Y, 2200, 300, 0, 35}, false));
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, fixture);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Y, 1000000);
        // A homing that would take far longer than the test unless the height check stops it: a
        // stopped run has covered its share of the time, so a stop seconds late still ends far
        // from the origin.
        Emu().Motor_MoveTime_Set(EEmuMotor::Y0, c.heightTriggered ? 4000000000u : 30u);
        Emu().Register_Set(0x40B3, c.heightTriggered ? 0x10 : 0x00);
        const uint32_t stopsBefore = Emu().Motor_StopCount(EEmuMotor::Y0);
        const std::string mark = Log_Mark();
        CMotor2Origin_Y homing;
        ASSERT_TRUE(homing.Create(true, false));
        ASSERT_TRUE(Ends(homing));
        const std::string log = Log_After(mark);
        EXPECT_EQ(homing.CustomSuccess_Get(), !c.heightTriggered);
        // The Error log holds it.
        const bool reported = log.find("Y homing stopped by the height check before the origin") != std::string::npos;
        EXPECT_EQ(reported, c.heightTriggered);
        if (c.heightTriggered)
        {
            EXPECT_GE(Emu().Motor_StopCount(EEmuMotor::Y0) - stopsBefore, 1u);
            EXPECT_GT(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 0);
        }
        else
        {
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), 0);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        Emu().Register_Set(0x40B3, 0x00);
    }
}

TEST_F(UsbMotionHomingTest, TrayHomingLiftsFourTimesThenSetsOrClearsTheFault)
{
    struct Case
    {
        const char* name;
        bool inputStuck;   // the origin input never changes, whatever the tray does
        bool debugMode;
        bool faultBefore;
        size_t lifts;
        bool faultAfter;
    };
    const Case cases[] = {
        {"the input follows the tray", false, false, true, 1, false},
        {"input stuck: marked faulty", true, false, false, 4, true},
        {"input stuck in debug mode: fault cleared", true, true, true, 4, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tray_Fit(true, c.faultBefore);
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = c.debugMode;
        ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
        CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, c.inputStuck ? EEmuAxisFault::OriginStuckOn : EEmuAxisFault::None);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 0);
        CEmuMotion::Instance().Moves_Clear();
        CM_Helper::Recorder_Start();
        Motor2Origin_tray homing;
        ASSERT_TRUE(homing.Create(true, true));
        ASSERT_TRUE(Ends(homing));
        size_t lifts = 0;
        size_t homings = 0;
        for (const auto& m : proceduretest::Moves_Of(EEmuAxis::Tray))
        {
            lifts += m.Direction > 0 ? 1 : 0;
            homings += m.Direction < 0 ? 1 : 0;
        }
        EXPECT_EQ(lifts, c.lifts);
        EXPECT_EQ(homings, 1u);
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_tray().trayFault, c.faultAfter);
        const std::wstring warning = CC_LocalString().StringConnect({455, 15, 1, 325, 57}) + L"...!!";
        EXPECT_EQ(proceduretest::Texts_Of(EBrannochId::Text_Message),
                  c.faultAfter ? std::vector<std::wstring>{warning} : std::vector<std::wstring>{});
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        CM_Helper::Recorder_Stop();
    }
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Tray, EEmuAxisFault::None);
}

TEST_F(UsbMotionHomingTest, ATrayStepHomesTheTrayFirstWhileTheCounterHoldsItsStartValue)
{
    Tray_Fit(false, false);
    CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 200); // off its origin: the homing moves it
    CEmuMotion::Instance().Moves_Clear();
    int counter = -1;
    ASSERT_TRUE(DCC_Helper::MotorPos_Tray_Get(counter));
    ASSERT_EQ(counter, 3) << "the link's tray counter after start";
    PWCParam_Tray_Pos step;
    step.m_moveStyle = EAxisPosition::TargetPosition;
    step.m_targetPos_pulse = 1000;
    EXPECT_TRUE(TarnovelHelper::Move_Tray(step, false, true));
    auto moves = proceduretest::Moves_Of(EEmuAxis::Tray);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].Direction, -1) << "homed first";
    EXPECT_EQ(moves[0].To, 0);
    EXPECT_EQ(moves[1].Direction, +1);
    EXPECT_EQ(moves[1].Pulses, 1000) << "measured from the origin, not from the start value";
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Tray), 1000);
    ASSERT_TRUE(DCC_Helper::MotorPos_Tray_Get(counter));
    EXPECT_EQ(counter, 1000);

    // Off the start value no homing: a target within 10 pulses is not moved.
    CEmuMotion::Instance().Moves_Clear();
    step.m_targetPos_pulse = 1010;
    EXPECT_TRUE(TarnovelHelper::Move_Tray(step, false, true));
    EXPECT_TRUE(proceduretest::Moves_Of(EEmuAxis::Tray).empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}
} // namespace
