// The flatbed sender's job parameters and print-start signal on the emulated printer: the start-signal
// rows (mode, one-key-print input, printing output, bus message 25), a failed input read, a refused
// acceleration distance, the waveform selection, and the Toshiba CE4 head board's programming.
#include "LoPrepareFixture.h"

#include <atomic>
#include <cstdint>

#include "CC_LocalString.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"

namespace
{
using namespace loprepare;

// The drive output the tests name as the printing output: output 1, bit 7 of 0x401E.
constexpr const char* PrintingOutput = "M1_K";
constexpr uint16_t OutputRegister = 0x401E;
constexpr uint8_t OutputBit = 0x80;
// The one-key-print button's input line; its state is bit 7 - line of 0x4A0C.
constexpr int StartLine = 3;

// The bytes of bus message 25 posted so far.
std::vector<uint8_t> StartSignals()
{
    std::vector<uint8_t> out;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == EBrannochId::PrintStart_Signal)
            out.push_back(m.payload.empty() ? 0xFF : m.payload[0]);
    return out;
}

class LoParamTest : public LoPrepareTest
{
protected:
    void SetUp() override
    {
        LoPrepareTest::SetUp();
        if (HasFatalFailure())
            return;
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.PrintStartSignal_OutputName = PrintingOutput;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }

    static void StartSignal_Set(int mode, int input, ESensorTriggerType trigger)
    {
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.PrintStartSignal_Mode = mode;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
        SCertainSensorParam sensor = GC_Helper::SensorConfig().SensorParam_OneKeyPrint();
        sensor.TriggerType = trigger;
        sensor.Key.bitNumber = input;
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_OneKeyPrint_Set(sensor, false));
    }

    static bool PrintingOutputOn() { return (draviktest::Emu().Register_Get(OutputRegister) & OutputBit) != 0; }

    static void Button(bool pressed, int64_t atClockMs = 0)
    {
        draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, atClockMs}, EEmuUsbInput::Line, StartLine, pressed}});
    }
};

TEST_F(LoParamTest, StartSignalByModeAndOneKeyInput)
{
    struct SCase
    {
        const char* name;
        int mode;
        int input;
        ESensorTriggerType trigger;
        std::string steps;
        std::vector<uint8_t> signals;
    };
    const std::string head = "Initialize,Print_Job_Start,PrintStartSignal_Judge,";
    const SCase cases[] = {
        {"mode 0: no wait, no output", 0, StartLine, ESensorTriggerType::High,
         head + "PrintStartSignal_Complete,Before_PrintFirstBand", {}},
        {"mode 1 without an input: output on, no message", 1, -1, ESensorTriggerType::High,
         head + "PrintStartSignal_Process,PrintStartSignal_Complete,Before_PrintFirstBand", {}},
        {"mode 1 with an input but no trigger kind: as without", 1, StartLine, ESensorTriggerType::None,
         head + "PrintStartSignal_Process,PrintStartSignal_Complete,Before_PrintFirstBand", {}},
        {"mode 1 with the button: waits, then message 25 once", 1, StartLine, ESensorTriggerType::High,
         head + "PrintStartSignal_Wait,PrintStartSignal_Process,PrintStartSignal_Complete,Before_PrintFirstBand", {1}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Set(c.mode, c.input, c.trigger);
        draviktest::Emu().Register_Set(OutputRegister, 0);
        Button(false);
        const size_t signalsBefore = StartSignals().size();
        Sender_Make(ELoStep::PrintStartSignal_Judge, ELoStep::Before_PrintFirstBand);
        // The button is pressed a while after the wait has begun; until then the step only waits.
        std::atomic<bool> outputWhileWaiting{true};
        At({{ELoStep::PrintStartSignal_Wait, [&] {
                 Button(true, CTiberonClock::Now_ms() + 1000);
             }},
            {ELoStep::PrintStartSignal_Process, [&] { outputWhileWaiting = PrintingOutputOn(); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), c.steps);
        const auto signals = StartSignals();
        EXPECT_EQ(std::vector<uint8_t>(signals.begin() + static_cast<std::ptrdiff_t>(signalsBefore), signals.end()),
                  c.signals);
        EXPECT_EQ(PrintingOutputOn(), c.mode == 1);
        if (!c.signals.empty())
            EXPECT_FALSE(outputWhileWaiting) << "the output is switched only after the signal";
        const auto texts = ChainTexts();
        EXPECT_TRUE(HasText(texts, L"Lo1:Before Print First Band!"));
    }
}

TEST_F(LoParamTest, AFailedInputReadIsNoStartSignal)
{
    StartSignal_Set(1, StartLine, ESensorTriggerType::High);
    Sender_Make(ELoStep::PrintStartSignal_Judge, ELoStep::Before_PrintFirstBand);
    const size_t signalsBefore = StartSignals().size();
    // The button is pressed, but the board refuses every try of the next read: the device layer gives
    // up and takes its link flag down.
    At({{ELoStep::PrintStartSignal_Wait, [] {
             Button(true);
             draviktest::Emu().RegisterFault_Inject({0x4A0C, false, 12});
         }}});
    ASSERT_TRUE(Job_Start({}, false));
    ASSERT_TRUE(Eventually([] { return !DLM_Helper::GetUsbLinkStatus(); }));
    EXPECT_EQ(StartSignals().size(), signalsBefore) << "a failed read was taken for the signal";
    EXPECT_EQ(Count(Steps(), "PrintStartSignal_Process"), 0u);
    // The link back: the next read sees the button.
    DLM_Helper::SetUsbLinkStatus(true);
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(StartSignals().size(), signalsBefore + 1);
    EXPECT_EQ(Count(Steps(), "PrintStartSignal_Process"), 1u);
}

TEST_F(LoParamTest, ARefusedAccelerationDistanceEndsTheJobInPrepareParam)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 1.0f;  // below 2 mm
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    const size_t cancelsBefore = Posted(EBrannochId::Print_Cancel);
    const auto mark = Log_Mark();
    Sender_Make(ELoStep::PrepareParam, ELoStep::PrepareParam_XXXX);
    ASSERT_TRUE(Job_Start({}, false));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam");
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel) - cancelsBefore, 1u);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find(",PrepareParam,"), std::string::npos);
    EXPECT_NE(log.find("m_processState = " + std::to_string(StateOf(ELoStep::PrepareParam))), std::string::npos);
}

TEST_F(LoParamTest, TheWaveformSelectionIsEachHeadsModeLessOne)
{
    SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
    board.HeadNums = 4;
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform_Set({{1, 1, 2, 3}}, false));
    std::array<unsigned short, 128> expected{};
    expected[2] = 1;
    expected[3] = 2;
    EXPECT_EQ(SendPrintCmd_LoMachine::WaveSelection_Get(), expected);
}

// The Toshiba CE4 head board (type 209, four heads) on the emulated printer.
class LoToshibaTest : public LoParamTest
{
protected:
    void SetUp() override
    {
        // The device stack takes its head board from the printer properties when it starts.
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(209);
        board.HeadNums = 4;
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
        LoParamTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(static_cast<int>(DLM_Helper::GetHeadBoardIndex()), 209);
        SToshibaJobParam job;
        job.WaveTime_SpeedLow = 0x22;
        job.WaveTime_SpeedMiddle = 0x44;
        job.WaveTime_SpeedHigh = 0x66;
        job.HeadSelected = {true, true, false, true};
        job.InkPointIndex = {1, 2, 3, 0x104};
        ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().JobParam_Set(job, false));
    }

    void TearDown() override
    {
        LoParamTest::TearDown();
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = SPrinterProperty_Board{}.HeadBoardType;
        EXPECT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));
    }

    static void DryRun_Set(bool on)
    {
        SToshibaJobParam job = GC_Helper::HeadSetting_Toshiba().JobParam();
        job.DryRun = on;
        ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().JobParam_Set(job, false));
    }

    // The values written to a register, in order.
    static std::vector<uint8_t> Writes(uint16_t address)
    {
        std::vector<uint8_t> out;
        for (const SEmuRegisterAccess& a : draviktest::Emu().RegisterAccess_Get())
            if (a.Write && a.Address == address)
                out.push_back(a.Value);
        return out;
    }
};

TEST_F(LoToshibaTest, FireWaveTimeBySpeedThenTheWaveLatch)
{
    struct SCase
    {
        int speed;
        std::vector<uint8_t> waveTime;
    };
    const SCase cases[] = {{0, {}}, {1, {0x22}}, {2, {0x44}}, {3, {0x66}}};
    draviktest::Emu().HeadToshiba_PrintHeadInfo_Set(true);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("speed mode " + std::to_string(c.speed));
        SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
        speed.SpeedModeCur = c.speed;
        ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, false));
        Sender_Make(ELoStep::PrepareParam, ELoStep::PrepareParam_XXXX);
        At({{ELoStep::PrepareParam, [] { draviktest::Emu().Records_Clear(); }}});
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam,PrepareParam_XXXX");
        EXPECT_EQ(Writes(0x411C), c.waveTime);
        // The wave word's high byte: 0x81 (latch), then 0x01.
        const auto latch = Writes(0x41BF);
        ASSERT_GE(latch.size(), 2u);
        EXPECT_EQ(latch[latch.size() - 2], 0x81);
        EXPECT_EQ(latch.back(), 0x01);
        // White dot types: the low byte of each head's ink point index (the board packs two a byte).
        EXPECT_EQ(Writes(0x4120), (std::vector<uint8_t>{0x21}));
        EXPECT_EQ(Writes(0x4121), (std::vector<uint8_t>{0x43}));
    }
}

TEST_F(LoToshibaTest, WithoutPrintHeadInformationTheStepPostsCancelAndTextUntilTheAbort)
{
    draviktest::Emu().HeadToshiba_PrintHeadInfo_Set(false);
    struct SCase
    {
        const char* name;
        bool dryRun;
    };
    for (const SCase& c : {SCase{"dry run: no check, the job goes on", true}, SCase{"checked: cancel and text", false}})
    {
        SCOPED_TRACE(c.name);
        DryRun_Set(c.dryRun);
        const size_t cancelsBefore = Posted(EBrannochId::Print_Cancel);
        const size_t textsBefore = OperatorTexts().size();
        Sender_Make(ELoStep::PrepareParam, c.dryRun ? ELoStep::PrepareParam_XXXX : ELoStep::Print_Abort_Start);
        ASSERT_TRUE(Job_Start({}, false));
        if (c.dryRun)
        {
            ASSERT_TRUE(Job_Ends());
            EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam,PrepareParam_XXXX");
            EXPECT_EQ(Posted(EBrannochId::Print_Cancel), cancelsBefore);
            continue;
        }
        // Asked again at every call: the front end's abort takes the sender out of it.
        ASSERT_TRUE(Eventually([&] { return Posted(EBrannochId::Print_Cancel) >= cancelsBefore + 2; }));
        EXPECT_TRUE(m_sender->I_Print_Abort());
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam,Print_Abort_Start");
        const auto texts = OperatorTexts();
        ASSERT_GE(texts.size(), textsBefore + 2);
        EXPECT_EQ(texts.back(), CC_LocalString().StringConnect({339, 186, 311, 145}));
    }
}
} // namespace
