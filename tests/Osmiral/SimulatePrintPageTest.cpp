// The simulated-print page on the emulated printer's motion model: the run it starts, stops and
// releases through the page's pointer (the status while it runs, refused starts, a restart after a
// stop), the carriage position taken as the X limit, and the run's two settings.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "CSimulatePrint.h"
#include "DCC_Helper.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Info_SimulatePrint.h"
#include "Kelmarsh.h"
#include "ProcedureTestSupport.h"
#include "SettingsTestSupport.h"
#include "TarnovelFixture.h"

namespace
{
using settingstest::CErrorLogMark;
using tarnoveltest::Eventually;

// The X passes the run has made (relative moves), in order, as signed pixel counts.
std::vector<int64_t> SimulatePage_Passes()
{
    std::vector<int64_t> out;
    for (const auto& m : proceduretest::Moves_Of(EEmuAxis::X))
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back(m.Direction > 0 ? m.Pulses : -m.Pulses);
    return out;
}

class SimulatePrintPage : public tarnoveltest::TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        proceduretest::SettingsFolder_Create();
        // Ten pixels a millimetre: the passes run from 5 mm (50 px) to 100 - 20 mm (800 px).
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 5.0f;
        x.xLimitPos_mm = 100.0f;
        x.xAccDis_mm = 20.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
        SCurValueAndList<int> fire;
        fire.CurValue = 127;
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
        ASSERT_TRUE(GC_Helper::BasicConfig().SimulatePrint_Step_Set(300, false));
        Axis_At(EEmuAxis::X, 50);
    }
    void TearDown() override
    {
        if (m_run)
        {
            EXPECT_TRUE(m_run->StopAndWaitExit(tarnoveltest::EndBound_ms));
            m_run.reset();
        }
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        TarnovelTest::TearDown();
    }

    // Passes under way: at least count relative X moves since the records were cleared.
    static bool Passes_Made(size_t count)
    {
        return Eventually([count] { return SimulatePage_Passes().size() >= count; });
    }

    std::shared_ptr<CSimulatePrint> m_run;
};

TEST_F(SimulatePrintPage, ARunShowsItsStatusAndEndsAfterTheCycleUnderWay)
{
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Start(m_run));
    ASSERT_TRUE(m_run);
    ASSERT_TRUE(Passes_Made(1));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Simulate_Print);
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Stop(m_run));
    EXPECT_TRUE(m_run); // the object stays
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // Whole cycles only: out to the end and back, as often as it ran.
    const std::vector<int64_t> passes = SimulatePage_Passes();
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.size() % 2, 0u);
    for (size_t i = 0; i < passes.size(); ++i)
        EXPECT_EQ(passes[i], i % 2 == 0 ? 750 : -750) << i;
    EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<std::pair<EFallowmere, EFallowmere>>{
                                                {EFallowmere::Ready, EFallowmere::Simulate_Print},
                                                {EFallowmere::Simulate_Print, EFallowmere::Ready}}));
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Release(m_run));
    EXPECT_FALSE(m_run);
}

// A run stopped and started again on the same object cycles again (its stop event was left set).
TEST_F(SimulatePrintPage, ARestartAfterAStopRunsCyclesAgain)
{
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Start(m_run));
    ASSERT_TRUE(Passes_Made(1));
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Stop(m_run));
    Axis_At(EEmuAxis::X, 50); // back at the start after the homing; the records start afresh
    PS_Helper::Transitions_Clear();
    CSimulatePrint* const first = m_run.get();
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Start(m_run));
    EXPECT_EQ(m_run.get(), first);
    ASSERT_TRUE(Passes_Made(2));
    EXPECT_EQ(SimulatePage_Passes()[0], 750);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Simulate_Print);
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Release(m_run));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(SimulatePrintPage, RefusedStartsKeepTheObjectAndAFirstRunGoesOn)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Info_SimulatePrint::SimulatePrint_Start(m_run));
        EXPECT_TRUE(mark.Has("failure"));
    }
    ASSERT_TRUE(m_run);
    EXPECT_FALSE(m_run->IsRunning());
    // Never started: released at once.
    EXPECT_TRUE(Info_SimulatePrint::SimulatePrint_Release(m_run));
    EXPECT_FALSE(m_run);
    EXPECT_TRUE(SimulatePage_Passes().empty());

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Info_SimulatePrint::SimulatePrint_Start(m_run));
    ASSERT_TRUE(Passes_Made(1));
    EXPECT_FALSE(Info_SimulatePrint::SimulatePrint_Start(m_run));
    const size_t made = SimulatePage_Passes().size();
    EXPECT_TRUE(Passes_Made(made + 2));
    EXPECT_TRUE(m_run->IsRunning());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Simulate_Print);
}

TEST_F(SimulatePrintPage, AnEmptyPointerStopsAsAFailureAndReleasesAsNothing)
{
    std::shared_ptr<CSimulatePrint> none;
    const CErrorLogMark mark;
    EXPECT_FALSE(Info_SimulatePrint::SimulatePrint_Stop(none));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_TRUE(Info_SimulatePrint::SimulatePrint_Release(none));
    EXPECT_FALSE(none);
}

TEST_F(SimulatePrintPage, TheCarriagePositionBecomesTheLimitAndTheSettingsAreStored)
{
    Axis_At(EEmuAxis::X, 8500); // 850 mm
    ASSERT_TRUE(Info_SimulatePrint::CurrentPos_2_MaxPos());
    float board_mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::LimitPos_X_mm_Get(board_mm));
    EXPECT_FLOAT_EQ(board_mm, 850.0f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 850.0f);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Centimeter));
    Info_SimulatePrint::SCommonData data;
    ASSERT_TRUE(Info_SimulatePrint::CommonData_get(data));
    EXPECT_FLOAT_EQ(data.limitPos_X, 85.0f);

    // A negative step is stored as it is; the limit goes to the board and the record.
    ASSERT_TRUE(Info_SimulatePrint::CommonData_set({60.0f, -500}));
    ASSERT_TRUE(DCC_Helper::LimitPos_X_mm_Get(board_mm));
    EXPECT_FLOAT_EQ(board_mm, 600.0f);
    EXPECT_EQ(GC_Helper::BasicConfig().SimulatePrint_Step_Get(), -500);
    GC_Helper::Store_Reload();
    ASSERT_TRUE(Info_SimulatePrint::CommonData_get(data));
    EXPECT_FLOAT_EQ(data.limitPos_X, 60.0f);
    EXPECT_EQ(data.step, -500);
}
} // namespace
