// The board unplugged during a job of each flatbed class: in the band loop, in a pass, in the emergency
// back-off, in the cancel and as a pause starts. The job ends within 12 s of clock time of the unplug,
// with the printer Ready and nothing left running. The first class's other rows are in LoMachineTest.
#include "LoFixture.h"

#include "CPrintParamGlobal.h"
#include "PS_Helper.h"

namespace
{
using namespace lotest;

struct SUnplugRow
{
    const char* name;
    ELoStep at;
    bool abort = false;     // an abort made first, so the cancel runs
    bool hit = false;       // a hit warning raised first, so the emergency runs
    bool pause = false;     // a pause asked first, so the pause starts
    bool complete = true;   // the stream is complete (else the band loop waits for more)
};

class LoUnplugRunsTest : public LoTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
        Emu().HeadJetOut_WordsPerFire_Set(2);
        Signals_Up();
        // 2 s of clock time between the silence limit and the bound: a loaded machine still makes the job
        // end's steps within it.
        CTiberonClock::SpeedFactor_Set(2.0);
    }
    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        LoTest::TearDown();
    }

    // The board's link and start-print signals up (the third class waits for both before it prints).
    static void Signals_Up() { Emu().Register_Set(0x400E, static_cast<uint8_t>(Emu().Register_Get(0x400E) | 0xC0)); }

    // The board plugged in again for the next row, as the machine start-up leaves it.
    // The second class takes a pass-done report only while the carriage still moves: X moves long
    // enough for a poll to see it moving.
    void XMoves_For(int lo) { Emu().Motor_MoveTime_Set(EEmuMotor::X, lo == 2 ? 1000 : 30); }

    static void Board_Back()
    {
        Emu().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        Motion_Fast();
        EXPECT_TRUE(DLM_Helper::OpenUsbDevice(0));
        DLM_Helper::SetUsbLinkStatus(true);
        DLM_Helper::MachReadyStatus_set(1);
        Emu().HeadJetOut_WordsPerFire_Set(2);
        Signals_Up();
    }

    void Run(const SUnplugRow& row)
    {
        SCOPED_TRACE(row.name);
        const int lo = GetParam();
        Job_Renew(Lo_Make(lo));
        XMoves_For(lo);
        int64_t unplugAt = -1;
        std::vector<SAt> actions;
        if (row.abort)
            actions.push_back({ELoStep::WaitBandInfo, [this] { EXPECT_TRUE(m_sender->I_Print_Abort()); }});
        if (row.pause)
            actions.push_back({ELoStep::WaitBandInfo, [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); }});
        if (row.hit)
        {
            // Inside the band's firing span (X 1000-1016), so the pass stops and the back-off follows.
            actions.push_back({ELoStep::BandCmd_Process_CarMove2Printing,
                               [] { Emu().HitWarning_Arm({EEmuWhen::XAtLeast, 1004}); }});
            actions.push_back({ELoStep::Print_Emergency_Wait,
                               [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); }});
        }
        actions.push_back({row.at, [&] {
                               unplugAt = CTiberonClock::Now_ms();
                               Emu().Device_Unplug_At(unplugAt);
                           }});
        At(std::move(actions));
        ASSERT_TRUE(Job_Start({Band(0)}, row.complete));
        ASSERT_TRUE(Job_Ends());
        const int64_t endedAt = CTiberonClock::Now_ms();
        ASSERT_GE(unplugAt, 0) << Join(Steps());
        EXPECT_LT(endedAt - unplugAt, 12000) << Join(Steps());
        EXPECT_EQ(m_schedule.Left(), 0u) << Join(Steps());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready) << Join(Steps());
        Pool().Complete();
        Sender_End();
        Board_Back();
    }
};

TEST_P(LoUnplugRunsTest, AnUnpluggedBoardEndsTheJobWithinTwelveSeconds)
{
    const SUnplugRow rows[] = {
        {"band loop", ELoStep::WaitBandInfo, false, false, false, false},
        {"pass", ELoStep::BandCmd_Process_CarMove2Printing},
        {"emergency back-off", ELoStep::Print_Emergency_After, false, true},
        {"cancel", ELoStep::CancelJob_Wait, true},
        {"pause start", ELoStep::Print_Pause_Start, false, false, true},
    };
    for (const SUnplugRow& row : rows)
    {
        // The first class's other rows run in LoMachineTest.
        if (GetParam() == 1 && row.at != ELoStep::Print_Pause_Start)
            continue;
        Run(row);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, LoUnplugRunsTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Lo" + std::to_string(info.param); });
} // namespace
