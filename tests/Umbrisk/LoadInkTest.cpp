// Ink loading on the packet link: the carriage homes, the tray rises to the absorb height of the first
// absorb-ink-of-head step of the cleaning lists, the purge outputs go on by name until the stop and off
// again; refusals, the operator's message without an absorb height, an early stop, a stop while the
// outputs are on, and the release through the maintenance API.
#include <algorithm>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UmbriskParam.h"
#include "CSerialize_UnitConvert.h"
#include "EmuMotion.h"
#include "LoadInk.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

namespace loadinktest
{
using namespace umbrisktest;
using draviktest::Log_After;
using draviktest::Log_Mark;
using Transition = std::pair<EFallowmere, EFallowmere>;

constexpr uint32_t Pumps = 0x3;     // PumpA and PumpB, the outputs of the two purge units
constexpr uint32_t Suction = 0x100; // an output of somebody else that must keep its state

// A programme as its steps: a tray height gives an absorb-ink-of-head step, -1 a wait step.
using Programme = std::vector<int>;

CPWCConfigCleanData CleanData(EPwcCleanType type, const std::vector<Programme>& programmes)
{
    CPWCConfigCleanData data;
    data.m_cleanType = type;
    for (const Programme& steps : programmes)
    {
        CPWCConfigCleanData_Sub programme;
        for (int height : steps)
        {
            if (height < 0)
            {
                programme.Step_Add(CPWCParam_Wait());
                continue;
            }
            CPWCParam_AbsorbInkOfHead absorb;
            absorb.m_inkTrayHeight_pulse = height;
            programme.Step_Add(absorb);
        }
        data.m_programmes.push_back(std::move(programme));
    }
    return data;
}

class LoadInkTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        Outputs_Define({{"PumpA", 0x1}, {"PumpB", 0x2}, {"Suction", Suction}});
        PurgeUnits_Define({{"Unit1", {"PumpA"}}, {"Unit2", {"PumpB"}}});
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        SHeadProtectParam tolerance;
        tolerance.posTolerance_XY_mm = 1.0f;
        ASSERT_TRUE(GC_Helper::UmbriskParam().HeadProtectParam_Set(tolerance, false));
        auto& motors = GC_Helper::MotorParam();
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 1500, 200, 0, 25}, false));
        ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Move, {EMotorId::Tray, 4000, 200, 0, 2}, false));
        SAxisCommon_Tray tray;
        tray.motor_exist = true;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        Lists_Set({CleanData(EPwcCleanType::Operator_1, {{-1, 500}})});
        // The carriage starts at its origin: on the packet link a fitted tray never reports its origin, so
        // the homing's move preparation would find it faulty. The homing itself is shown without a tray.
        Axis_At(EEmuAxis::X, 0);
        Axis_At(EEmuAxis::Tray, 0);
        OutputWord_Set(Suction);
    }

    static void Lists_Set(const std::vector<CPWCConfigCleanData>& lists)
    {
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set(lists, false));
    }

    static LoadInk::SInParam Input(bool switchStatus, std::vector<std::string> units = {"Unit1", "Unit2"})
    {
        LoadInk::SInParam input;
        input.switchStatus = switchStatus;
        input.purgeInk.m_purgeUnitNames = std::move(units);
        return input;
    }

    // The values written to the output word, in order.
    static std::vector<uint32_t> OutputWrites() { return tarnoveltest::RegWrites_Of(RegMain_DriveOutputWord); }

    static int32_t Position(EEmuAxis axis) { return CEmuMotion::Instance().Position_Get(axis); }
};

TEST_F(LoadInkTest, OutputsStayOnUntilTheStopAndOnlyTheyChange)
{
    LoadInk load;
    ASSERT_TRUE(load.Create(Input(true)));
    ASSERT_TRUE(Eventually([] { return OutputWord() == (Suction | Pumps); }));
    EXPECT_EQ(Position(EEmuAxis::Tray), 500);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Load_Ink);
    EXPECT_FALSE(load.Wait_Exit(500)); // still waiting for the stop

    EXPECT_TRUE(load.loadInk_stop());
    ASSERT_TRUE(Ends(load));
    EXPECT_EQ(OutputWord(), Suction);
    EXPECT_EQ(load.ThreadName(), "LoadInk");
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Load_Ink}, {EFallowmere::Load_Ink, EFallowmere::Ready}}));
}

TEST_F(LoadInkTest, CreateRefusesOutsideReadyAndWithoutPurgeUnits)
{
    struct Row
    {
        const char* name;
        EFallowmere status;
        std::vector<std::string> units;
        const char* line;
    };
    const Row rows[] = {
        {"printing", EFallowmere::Printing, {"Unit1"}, "printer status = Printing"},
        {"initialising", EFallowmere::Initializing, {"Unit1"}, "printer status = Initializing"},
        {"no unit", EFallowmere::Ready, {}, "none item is selected."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PS_Helper::Fallowmere_Test_Set(row.status);
        const std::string mark = Log_Mark();
        LoadInk load;
        EXPECT_FALSE(load.Create(Input(true, row.units)));
        EXPECT_FALSE(load.joinable());
        EXPECT_NE(Log_After(mark).find(row.line), std::string::npos);
    }
    EXPECT_TRUE(OutputWrites().empty());
}

TEST_F(LoadInkTest, WithoutAnAbsorbHeightTheOperatorIsToldAndNoOutputGoesOn)
{
    Lists_Set({CleanData(EPwcCleanType::Operator_1, {{-1}, {}})});
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(SAxisCommon_Tray{}, false));
    Axis_At(EEmuAxis::X, 800);
    const std::string mark = Log_Mark();
    LoadInk load;
    ASSERT_TRUE(load.Create(Input(true)));
    ASSERT_TRUE(Ends(load));
    const auto& texts = CC_LocalString();
    EXPECT_EQ(Texts_Of(EBrannochId::Text_Message),
              std::vector<std::wstring>{texts.StringConnect({289, 328, 74}) + L" : " + texts.StringResource(4)});
    EXPECT_NE(Log_After(mark).find("m_processState = 4"), std::string::npos);
    EXPECT_EQ(Position(EEmuAxis::X), 0); // homed before the height was looked for
    EXPECT_EQ(Position(EEmuAxis::Tray), 0);
    EXPECT_TRUE(OutputWrites().empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// A stop given right after Create counts: the outputs go on and at once off again. The height comes
// from cleaning list 2 whenever it has programmes, from list 1 otherwise; the first absorb-ink-of-head
// step in programme and step order wins.
TEST_F(LoadInkTest, AnEarlyStopStillRunsThroughAtTheHeightOfTheListsInUse)
{
    struct Row
    {
        const char* name;
        std::vector<CPWCConfigCleanData> lists;
        int32_t height; // -1: none, the operator's message
    };
    const Row rows[] = {
        {"list 1 only", {CleanData(EPwcCleanType::Operator_1, {{-1}, {-1, 600, 700}})}, 600},
        {"list 2 first",
         {CleanData(EPwcCleanType::Operator_1, {{500}}), CleanData(EPwcCleanType::Operator_2, {{-1}, {800}, {900}})},
         800},
        {"list 2 without one", {CleanData(EPwcCleanType::Operator_1, {{500}}), CleanData(EPwcCleanType::Operator_2, {{-1}})},
         -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Lists_Set(row.lists);
        Axis_At(EEmuAxis::Tray, 0);
        CM_Helper::Recorder_Start();
        LoadInk load;
        ASSERT_TRUE(load.Create(Input(false)));
        load.loadInk_stop();
        ASSERT_TRUE(Ends(load));
        EXPECT_EQ(OutputWord(), Suction);
        if (row.height < 0)
        {
            EXPECT_EQ(Posted(EBrannochId::Text_Message), 1u);
            EXPECT_TRUE(OutputWrites().empty());
            continue;
        }
        EXPECT_EQ(Position(EEmuAxis::Tray), row.height);
        // On and off again, output by output, the suction untouched throughout.
        const std::vector<uint32_t> writes = OutputWrites();
        ASSERT_FALSE(writes.empty());
        EXPECT_NE(std::find(writes.begin(), writes.end(), Suction | Pumps), writes.end());
        for (uint32_t word : writes)
            EXPECT_EQ(word & ~Pumps, Suction) << word;
        EXPECT_EQ(writes.back(), Suction);
    }
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty()); // without the switch-status flag nothing changes
}

TEST_F(LoadInkTest, AStopOfTheThreadWhileTheOutputsAreOnSwitchesThemOff)
{
    LoadInk load;
    ASSERT_TRUE(load.Create(Input(true)));
    ASSERT_TRUE(Eventually([] { return OutputWord() == (Suction | Pumps); }));
    ASSERT_TRUE(load.StopAndWaitExit(EndBound_ms));
    EXPECT_EQ(OutputWord(), Suction);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(LoadInkTest, TheApiHoldsOneLoadingUntilItsRelease)
{
    ASSERT_TRUE(PWC_Helper::loadInk_create(Input(true)));
    EXPECT_FALSE(PWC_Helper::loadInk_create(Input(true)));
    ASSERT_TRUE(Eventually([] { return OutputWord() == (Suction | Pumps); }));
    EXPECT_TRUE(PWC_Helper::loadInk_isRunning());
    EXPECT_TRUE(PWC_Helper::loadInk_release());
    EXPECT_FALSE(PWC_Helper::loadInk_isRunning());
    EXPECT_EQ(OutputWord(), Suction);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    EXPECT_TRUE(PWC_Helper::loadInk_release());
}

// USB main-board outputs: M1_K is bit 7 and M1_C bit 6 of 0x401E.
constexpr uint8_t UsbBit_K = 0x80;
constexpr uint8_t UsbBit_C = 0x40;

class UsbLoadInkTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        PurgeUnits_Define({{"Unit1", {"M1_K"}}});
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 1500, 200, 0, 25},
                                                           false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Tray_Move,
                                                           {EMotorId::Tray, 4000, 200, 0, 2}, false));
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({CleanData(EPwcCleanType::Operator_1, {{500}})}, false));
    }

    static uint8_t Outputs() { return draviktest::Emu().Register_Get(0x401E); }
};

// On USB the purge output goes on beside another output, stays on until the stop and goes off again alone.
TEST_F(UsbLoadInkTest, ThePurgeOutputGoesOnUntilTheStopAndOffAlone)
{
    ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_C"}));
    LoadInk load;
    LoadInk::SInParam input;
    input.switchStatus = true;
    input.purgeInk.m_purgeUnitNames = {"Unit1"};
    ASSERT_TRUE(load.Create(input));
    ASSERT_TRUE(Eventually([] { return (Outputs() & UsbBit_K) != 0; }));
    EXPECT_EQ(Outputs() & UsbBit_C, UsbBit_C);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Load_Ink);
    load.loadInk_stop();
    ASSERT_TRUE(Ends(load));
    EXPECT_EQ(Outputs() & (UsbBit_K | UsbBit_C), UsbBit_C);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

} // namespace loadinktest
