// The manual paper cut on a USB link (the media-present input is a main-board input of the USB
// family): the edge trigger, the printer-status rule, unusable programme indexes, a failed run that
// ends the thread, and the thread's reasons and commands.
#include <algorithm>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_SensorConfig.h"
#include "CUmbrisk_Global.h"
#include "CutPaper_Manual.h"
#include "PWCParam_Steps.h"
#include "UmbriskFixture.h"

using namespace umbrisktest;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

namespace
{
constexpr int MediaInput = 3;

class CutPaperTest : public UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        SCertainSensorParam media;
        media.Key.bitNumber = MediaInput;
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(media, false));
        // Programme 0 of the automatic lists cuts (one short wait stands for the knife); programme 1 is
        // empty.
        CPWCConfigCleanData automatic;
        automatic.m_cleanType = EPwcCleanType::Auto;
        automatic.m_programmes.resize(2);
        CPWCParam_Wait wait;
        wait.duration_ms(10);
        automatic.m_programmes[0].Step_Add(wait);
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({automatic}, false));
        Index_Set(0);
        // The library's own threads must not act beside the one under test.
        ASSERT_TRUE(PWC_Helper::Initialize());
        EXPECT_TRUE(PWC_Helper::HeadProtect_Stop());
        CUmbrisk_Global* global = CUmbrisk_Global::instance_get();
        ASSERT_NE(global, nullptr);
        EXPECT_TRUE(global->CutPaper_Get().PowerOff());
        Emu().Input_Set(MediaInput, false);
    }

    void TearDown() override
    {
        EXPECT_TRUE(m_cut.PowerOff());
        UmbriskUsbTest::TearDown();
    }

    static void Index_Set(int index)
    {
        SBasicCommonParam common = GC_Helper::BasicConfig().BasicCommonParam();
        common.AfterPrint_CutPaperIndex = index;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(common, false));
    }

    // Runs of the cut programme so far: each run reports 0 percent before its first step.
    size_t Cuts() const
    {
        const std::vector<float> values = m_percent.Values();
        return static_cast<size_t>(std::count(values.begin(), values.end(), 0.0f));
    }

    // Runs that have reached their end (100 percent).
    size_t CutsEnded() const
    {
        const std::vector<float> values = m_percent.Values();
        return static_cast<size_t>(std::count(values.begin(), values.end(), 100.0f));
    }

    void Armed_Wait() { ASSERT_TRUE(Eventually([this] { return m_cut.IsArmed(); })); }

    static void Clock_Pass(uint32_t ms) { CTiberonClock::Sleep_ms(ms); }

    CutPaper_Manual m_cut;
};
} // namespace

// An input that is active when the thread starts does not cut; each later change to active cuts once,
// however long the input stays active afterwards.
TEST_F(CutPaperTest, CutsOncePerChangeToActive)
{
    Emu().Input_Set(MediaInput, true);
    ASSERT_TRUE(m_cut.Create());
    Clock_Pass(3000);
    EXPECT_EQ(Cuts(), 0u);
    EXPECT_FALSE(m_cut.IsArmed());

    for (size_t n = 1; n <= 2; ++n)
    {
        SCOPED_TRACE(n);
        Emu().Input_Set(MediaInput, false);
        Armed_Wait();
        Emu().Input_Set(MediaInput, true);
        ASSERT_TRUE(Eventually([&] { return CutsEnded() == n; }));
        Clock_Pass(3000);
        EXPECT_EQ(Cuts(), n);
        EXPECT_TRUE(m_cut.joinable());
    }
    // The cut leaves the printer status alone.
    EXPECT_TRUE(PS_Helper::Transitions_Get().empty());
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// A change to active while a job prints cuts once the printer is Ready again.
TEST_F(CutPaperTest, WaitsForReady)
{
    ASSERT_TRUE(m_cut.Create());
    Armed_Wait();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    Emu().Input_Set(MediaInput, true);
    Clock_Pass(3000);
    EXPECT_EQ(Cuts(), 0u);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Eventually([&] { return CutsEnded() == 1; }));
    EXPECT_EQ(Cuts(), 1u);
}

// No programme to run is not an error: the thread goes back to watching the input.
TEST_F(CutPaperTest, UnusableProgrammeRunsNothing)
{
    ASSERT_TRUE(m_cut.Create());
    for (int index : {-1, 2, 1})
    {
        SCOPED_TRACE(index);
        Index_Set(index);
        Emu().Input_Set(MediaInput, false);
        Armed_Wait();
        Emu().Input_Set(MediaInput, true);
        ASSERT_TRUE(Eventually([&] { return !m_cut.IsArmed(); }));
        Clock_Pass(2000);
        EXPECT_EQ(Cuts(), 0u);
        EXPECT_TRUE(m_cut.joinable());
    }
    // The next usable cut still happens.
    Index_Set(0);
    Emu().Input_Set(MediaInput, false);
    Armed_Wait();
    Emu().Input_Set(MediaInput, true);
    ASSERT_TRUE(Eventually([&] { return CutsEnded() == 1; }));
}

// A run that fails ends the thread with its two log lines; there is no further cut.
TEST_F(CutPaperTest, FailedRunEndsTheThread)
{
    ASSERT_TRUE(m_cut.Create());
    Armed_Wait();
    const std::string mark = Log_Mark();
    CM_Helper::PostRefused_Set(true); // the run cannot report its progress and fails
    Emu().Input_Set(MediaInput, true);
    ASSERT_TRUE(Ends(m_cut));
    CM_Helper::PostRefused_Set(false);
    const std::string log = Log_After(mark);
    EXPECT_GE(Count_Of(log, ",CutPaper_Start,"), 1);
    EXPECT_NE(log.find("m_processState = 3"), std::string::npos);
    std::wstring reason;
    EXPECT_FALSE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Running = false");
    // A later start of the library starts the thread again.
    const std::string again = Log_Mark();
    ASSERT_TRUE(m_cut.Create());
    EXPECT_TRUE(m_cut.IsRunning());
    EXPECT_EQ(Log_After(again).find("run two times."), std::string::npos);
}

// The reasons in their order, the enable flag, a second Create, and the commands of the pending word.
TEST_F(CutPaperTest, ReasonsAndCommands)
{
    std::wstring reason;
    EXPECT_FALSE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Running = false");
    EXPECT_TRUE(m_cut.PowerOff()); // nothing to stop

    ASSERT_TRUE(m_cut.Create());
    ASSERT_TRUE(Eventually([&] { return m_cut.IsRunning(); }));
    reason = L"untouched";
    EXPECT_TRUE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"untouched");

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_FALSE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Printer_Status = Printing");
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    DLM_Helper::ExistBoardPacket_Set(false);
    EXPECT_FALSE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"ExistBoardPacket = 0");
    DLM_Helper::ExistBoardPacket_Set(true);

    m_cut.Enable_Set(false);
    EXPECT_FALSE(m_cut.Enable_Get());
    EXPECT_FALSE(m_cut.IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Enable = false");

    const std::string mark = Log_Mark();
    EXPECT_TRUE(m_cut.Create()); // already running: the flag stays as it is
    EXPECT_FALSE(m_cut.Enable_Get());
    m_cut.ProcessState_Wait(5);
    ASSERT_TRUE(Eventually([&] { return m_cut.ProcessState_Wait() == 0; }));
    m_cut.Param_Update();
    ASSERT_TRUE(Eventually([&] { return m_cut.ProcessState_Wait() == 0; }));
    EXPECT_TRUE(m_cut.joinable());
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find("run two times."), std::string::npos);
    EXPECT_NE(log.find("processState_Wait = 5"), std::string::npos);
    EXPECT_EQ(log.find("processState_Wait = 2"), std::string::npos);

    m_cut.Abort();
    ASSERT_TRUE(Ends(m_cut));
}
