// The simulated print on the packet link: passes of X between the actual origin and the end of the
// printable travel with Y steps between them, a stop that lets the cycle finish, X homed at the end, the
// printer status, and its start and stop through the motion API's registry.
#include <atomic>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "CSimulatePrint.h"
#include "CTarnovel_Global.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "ProcedureTestSupport.h"
#include "Tarnovel.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"
#include "TarnovelUsbFixture.h"

using namespace tarnoveltest;
using proceduretest::Moves_Of;

namespace simulateprinttest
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

std::vector<Move> Relative_Moves(EEmuAxis axis)
{
    std::vector<Move> out;
    for (const auto& m : Moves_Of(axis))
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back({m.Direction, m.Pulses});
    return out;
}

class SimulatePrintTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        Settings_Set();
        Axis_At(EEmuAxis::X, 50);
    }

    static void Settings_Set()
    {
        // Ten pixels a millimetre (254 dpi): the passes run from 5 mm (50 px) to 100 - 20 mm (800 px).
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
        Range_Set(100.0f, 20.0f);
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
        // Pass speed: the middle speed value times 254 / 127.
        SCurValueAndList<int> fire;
        fire.CurValue = 127;
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
        Step_Set(300);
    }

    static void Range_Set(float limit_mm, float runUp_mm)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 5.0f;
        x.xLimitPos_mm = limit_mm;
        x.xAccDis_mm = runUp_mm;
        // Not applied on the packet link, where the pixel count is the pulse count.
        x.gearRatio = 2.5;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    static void Step_Set(int32_t step) { ASSERT_TRUE(GC_Helper::BasicConfig().SimulatePrint_Step_Set(step, false)); }

    // Holds X on its first pass until Pass_Release: the run is then stopped during that pass for sure.
    static void Pass_Hold() { Axis_Slow(EEmuAxis::X, true); }

    static bool Pass_Started()
    {
        return Eventually([] { return Relative_Moves(EEmuAxis::X).size() == 1 && CEmuMotion::Instance().IsBusy(EEmuAxis::X); });
    }

    // The held pass arrives at the end of the travel.
    static void Pass_Release()
    {
        Axis_Slow(EEmuAxis::X, false);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 800);
        CEmuMotion::Instance().Move_Stop(EEmuAxis::X);
    }

    // Back at the start of the passes, the actual X origin: the homing of the end finds X there.
    static bool X_AtStart() { return CEmuMotion::Instance().Position_Get(EEmuAxis::X) == 50; }

    static bool X_HomedLast()
    {
        const auto x = Moves_Of(EEmuAxis::X);
        return !x.empty() && x.back().Kind == EEmuMoveKind::Home && CEmuMotion::Instance().Position_Get(EEmuAxis::X) == 0;
    }
};

TEST_F(SimulatePrintTest, AStopDuringTheFirstPassEndsAfterThatCycleBackAtTheStartWithTheStatusBack)
{
    struct Case
    {
        const char* name;
        int32_t step;
        std::vector<Move> y;
    };
    const Case cases[] = {
        {"step 300", 300, {{+1, 300}, {+1, 300}}},
        {"step -500", -500, {{-1, 500}, {-1, 500}}},
        {"step 0", 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Step_Set(c.step);
        Axis_At(EEmuAxis::X, 50);
        PS_Helper::Transitions_Clear();
        Emu().PacketRecords_Clear();
        Pass_Hold();
        CSimulatePrint sim;
        ASSERT_TRUE(sim.Create(true));
        ASSERT_TRUE(sim.Start("SimulatePrint"));
        ASSERT_TRUE(Pass_Started());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Simulate_Print);
        sim.Stop();
        Pass_Release();
        ASSERT_TRUE(Ends(sim));
        EXPECT_EQ(Relative_Moves(EEmuAxis::X), (std::vector<Move>{{+1, 750}, {-1, 750}}));
        EXPECT_EQ(Relative_Moves(EEmuAxis::Y), c.y);
        EXPECT_TRUE(X_AtStart());
        EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<std::pair<EFallowmere, EFallowmere>>{
                                                    {EFallowmere::Ready, EFallowmere::Simulate_Print},
                                                    {EFallowmere::Simulate_Print, EFallowmere::Ready}}));
        // The passes run at the middle speed value times 254 / 127.
        const auto maxFreqs = RegWrites_Of(ProfileReg(EMotorId::X, 0));
        EXPECT_NE(std::find(maxFreqs.begin(), maxFreqs.end(),
                            uint32_t(2 * GC_Helper::PrintSpeed().speed_value_get(2))), maxFreqs.end());
    }
}

TEST_F(SimulatePrintTest, AnEmptyRangeOrAMissingSettingRunsNoPassButStillHomesX)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool failure;
    };
    const Case cases[] = {
        // 100 - 95 mm is the actual origin itself.
        {"range ends at the origin", [] { Range_Set(100.0f, 95.0f); }, false},
        {"range ends before the origin", [] { Range_Set(10.0f, 8.0f); }, false},
        {"no Y profile", [] { ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set({{EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}}}, false)); }, true},
        {"no firing resolution", [] { ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({}, false)); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GC_Helper::Store_Reload();
        Settings_Set();
        c.arrange();
        Axis_At(EEmuAxis::X, 300);
        const std::string mark = Log_Mark();
        CSimulatePrint sim;
        ASSERT_TRUE(sim.Create(false));
        ASSERT_TRUE(sim.Start("SimulatePrint"));
        ASSERT_TRUE(Ends(sim));
        EXPECT_TRUE(Relative_Moves(EEmuAxis::X).empty());
        EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty());
        EXPECT_TRUE(X_HomedLast());
        EXPECT_EQ(Log_After(mark).find("m_processState = 1") != std::string::npos, c.failure);
        EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    }
}

class SimulatePrintApiTest : public SimulatePrintTest
{
protected:
    void SetUp() override
    {
        SimulatePrintTest::SetUp();
        ASSERT_TRUE(Tarnovel::Initialize());
    }
    void TearDown() override
    {
        EXPECT_TRUE(Tarnovel::UnInitialize());
        SimulatePrintTest::TearDown();
    }

    static CSimulatePrint* Registered() { return Tarnovel::Global_Get()->SimulatePrint_Get(); }
};

TEST_F(SimulatePrintApiTest, AStartWhileOneRunsAsksItToStopAndTheNextStartReplacesItOnceEnded)
{
    Pass_Hold();
    ASSERT_TRUE(TarnovelHelper::SimulatePrint_Start(true));
    CSimulatePrint* first = Registered();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Pass_Started());

    // A second press: refused while the first still runs, which is asked to stop.
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::SimulatePrint_Start(true));
    EXPECT_EQ(Registered(), first);
    EXPECT_NE(Log_After(mark).find(",SimulatePrint_Start,"), std::string::npos);
    // A stop without waiting leaves it registered.
    EXPECT_TRUE(TarnovelHelper::SimulatePrint_Stop(0));
    EXPECT_EQ(Registered(), first);

    Pass_Release();
    ASSERT_TRUE(Eventually([first] { return !first->IsRunning(); })) << "the first run ends after its cycle";
    EXPECT_EQ(Relative_Moves(EEmuAxis::X).size(), 2u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

    CEmuMotion::Instance().Moves_Clear();
    ASSERT_TRUE(TarnovelHelper::SimulatePrint_Start(true));
    ASSERT_NE(Registered(), nullptr);
    ASSERT_TRUE(Eventually([] { return !Relative_Moves(EEmuAxis::X).empty(); }));
    EXPECT_TRUE(TarnovelHelper::SimulatePrint_Stop(EndBound_ms));
    EXPECT_EQ(Registered(), nullptr);
    EXPECT_TRUE(X_AtStart());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(TarnovelHelper::SimulatePrint_Stop(0)) << "an empty slot";
}

TEST_F(SimulatePrintApiTest, AStartOutsideReadyLeavesNothingBehind)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(TarnovelHelper::SimulatePrint_Start(true));
    EXPECT_EQ(Registered(), nullptr);
    EXPECT_NE(Log_After(mark).find(",SimulatePrint_Start,"), std::string::npos);
    EXPECT_TRUE(Moves_Of(EEmuAxis::X).empty());
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
}

class SimulatePrintUsbTest : public tarnovelusbtest::TarnovelUsbTest
{
protected:
    void SetUp() override
    {
        TarnovelUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        SimulatePrintTest_Settings();
        // The mechanics take 2.5 pulses a pixel, as the settings say.
        CEmuMotion::Instance().Ratio_X_Set(2.5);
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, 50);
        draviktest::HeadPosition_Set(50);
        for (uint16_t i = 0; i < 4; ++i)
            draviktest::Emu().Register_Set(static_cast<uint16_t>(0x417C + i), static_cast<uint8_t>(50u >> (8 * i)));
        CEmuMotion::Instance().Moves_Clear();
    }

    static void SimulatePrintTest_Settings()
    {
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 5.0f;
        x.xLimitPos_mm = 100.0f;
        x.xAccDis_mm = 20.0f;
        x.gearRatio = 2.5;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
        SCurValueAndList<int> fire; // a pass speed of twice the speed value, 254 / 127
        fire.CurValue = 127;
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
        ASSERT_TRUE(GC_Helper::BasicConfig().SimulatePrint_Step_Set(0, false));
    }
};

TEST_F(SimulatePrintUsbTest, OnUsbThePassesGiveTheBoardPixelsTimesTheGearRatio)
{
    CSimulatePrint sim;
    ASSERT_TRUE(sim.Create(false));
    ASSERT_TRUE(sim.Start("SimulatePrint"));
    ASSERT_TRUE(Eventually([] { return Relative_Moves(EEmuAxis::X).size() >= 2; }));
    sim.Stop();
    ASSERT_TRUE(Ends(sim));
    // 750 pixels each way, as 1875 pulses; the carriage covers the pixels.
    const auto x = Relative_Moves(EEmuAxis::X);
    ASSERT_GE(x.size(), 2u);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_EQ(x[i], (Move{i % 2 == 0 ? +1 : -1, 1875})) << i;
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 50);
}

} // namespace simulateprinttest
