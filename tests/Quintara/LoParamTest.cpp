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
#include "CSerialize_AxisPrint.h"
#include "DCC_Helper.h"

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
        {
            EXPECT_FALSE(outputWhileWaiting) << "the output is switched only after the signal";
        }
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
    ASSERT_TRUE(GC_Helper::HeadSetting().WaveformUsb_list_Set({1, 1, 2, 3}, false));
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

// The Toshiba CE4 head board in PrepareParam, by class: Lo1 and Lo4 program it whole and, without dry
// run, post the cancel request and the text at every call while the board has no print-head
// information; Lo2 only switches dry run and checks the information whatever the dry run, ending the job
// without a message when it is missing; Lo3 leaves the board alone.
TEST_F(LoToshibaTest, TheHeadBoardPerClass)
{
    enum class ENoInfo : uint8_t { PostsUntilAbort, Stops, GoesOn };
    struct SColumn
    {
        int lo;
        bool programs;        // fire-wave time, head selection, white dot types, wave latch
        bool switchesDryRun;  // 0x411E bit 4
        ENoInfo withoutInfo;  // no print-head information, dry run off
        ENoInfo dryRunWithoutInfo;
    };
    const SColumn columns[] = {
        {1, true, true, ENoInfo::PostsUntilAbort, ENoInfo::GoesOn},
        {2, false, true, ENoInfo::Stops, ENoInfo::Stops},
        {3, false, false, ENoInfo::GoesOn, ENoInfo::GoesOn},
        {4, true, true, ENoInfo::PostsUntilAbort, ENoInfo::GoesOn},
    };
    SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
    speed.SpeedModeCur = 2;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, false));
    const std::string toXXXX = "Initialize,Print_Job_Start,PrepareParam,PrepareParam_XXXX";
    for (const SColumn& c : columns)
    {
        for (const int run : {0, 1, 2})
        {
            // 0: information present, dry run on; 1: no information, dry run on; 2: no information, off.
            const bool info = run == 0;
            const bool dryRun = run != 2;
            SCOPED_TRACE("Lo" + std::to_string(c.lo) + " run " + std::to_string(run));
            draviktest::Emu().HeadToshiba_PrintHeadInfo_Set(info);
            DryRun_Set(dryRun);
            draviktest::Emu().Register_Set(0x411E, 0);
            const size_t cancelsBefore = Posted(EBrannochId::Print_Cancel);
            const auto mark = Log_Mark();
            const ENoInfo outcome = info ? ENoInfo::GoesOn : dryRun ? c.dryRunWithoutInfo : c.withoutInfo;
            Sender_Make(ELoStep::PrepareParam,
                        outcome == ENoInfo::PostsUntilAbort ? ELoStep::Print_Abort_Start : ELoStep::PrepareParam_XXXX,
                        c.lo);
            At({{ELoStep::PrepareParam, [] { draviktest::Emu().Records_Clear(); }}});
            ASSERT_TRUE(Job_Start({}, false));
            if (outcome == ENoInfo::PostsUntilAbort)
            {
                ASSERT_TRUE(Eventually([&] { return Posted(EBrannochId::Print_Cancel) >= cancelsBefore + 2; }));
                EXPECT_TRUE(m_sender->I_Print_Abort());
            }
            ASSERT_TRUE(Job_Ends());
            switch (outcome)
            {
            case ENoInfo::GoesOn:
                EXPECT_EQ(Join(Steps()), toXXXX);
                EXPECT_EQ(Posted(EBrannochId::Print_Cancel), cancelsBefore);
                break;
            case ENoInfo::Stops:
                EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam");
                EXPECT_EQ(Posted(EBrannochId::Print_Cancel), cancelsBefore);
                EXPECT_NE(Log_After(mark).find("failure: no print-head information"), std::string::npos);
                break;
            case ENoInfo::PostsUntilAbort:
                EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrepareParam,Print_Abort_Start");
                EXPECT_EQ(OperatorTexts().back(), CC_LocalString().StringConnect({339, 186, 311, 145}));
                break;
            }
            EXPECT_EQ((draviktest::Emu().Register_Get(0x411E) & 0x10) != 0, c.switchesDryRun && dryRun);
            if (info)
            {
                EXPECT_EQ(Writes(0x411C), c.programs ? std::vector<uint8_t>{0x44} : std::vector<uint8_t>{});
                const auto latch = Writes(0x41BF);
                if (c.programs)
                {
                    ASSERT_GE(latch.size(), 2u);
                    EXPECT_EQ(latch[latch.size() - 2], 0x81);
                    EXPECT_EQ(latch.back(), 0x01);
                }
                else
                {
                    EXPECT_TRUE(latch.empty());
                }
            }
        }
    }
}

// ---- the four classes side by side ----

// The sources a start signal can come from: the one-key-print button, the step motor's start sensor
// (its record read as present once its trigger mode is 2, since this board reports no sensor high),
// the board's link and start-print lines.
enum class ESource : uint8_t { Button, StepMotor, BoardLine };

// What the print start of each class does: where it waits and for which source, the steps and texts
// from PrepareParam_XXXX to the first band, bus message 25, the outputs the start switches, and what a
// refused printing output does.
struct SStartColumn
{
    int lo;
    ESource own;
    ELoStep waitStep;
    std::string steps;
    std::vector<std::wstring> texts;
    std::vector<uint8_t> signals;
    bool printingOutput;
    bool completeOutput;   // with the third output entry's value 2
    bool refusedStops;     // a refused printing-output write ends the job in PrintStartSignal_Process
};

const std::string Judge_Wait = "Initialize,Print_Job_Start,PrepareParam_XXXX,PrintStartSignal_Judge,PrintStartSignal_Wait,"
                               "PrintStartSignal_Process,PrintStartSignal_Complete,Before_PrintFirstBand";

std::vector<std::wstring> WaitTexts(const std::wstring& p)
{
    return {p + L"Print Start Signal Judge!", p + L"Print Start Signal Wait!", p + L"Print Start Signal Process!",
            p + L"Print Start Signal Complete!", p + L"Before Print First Band!"};
}

const SStartColumn StartColumns[] = {
    {1, ESource::Button, ELoStep::PrintStartSignal_Wait, Judge_Wait, WaitTexts(L"Lo1:"), {1}, true, false, false},
    {2, ESource::StepMotor, ELoStep::PrintStartSignal_Wait, Judge_Wait, WaitTexts(L"Lo2:"), {0, 1}, true, false, true},
    {3, ESource::BoardLine, ELoStep::Check_startprint_io_status,
     "Initialize,Print_Job_Start,PrepareParam_XXXX,Check_startprint_io_status,PrintStartSignal_Judge,"
     "PrintStartSignal_Process,PrintStartSignal_Complete,Before_PrintFirstBand",
     {L"Lo3:Check startprint IO status!", L"Lo3:Print Start Signal Process!", L"Lo3:Print Start Signal Complete!",
      L"Lo3:Before Print First Band!"},
     {}, false, true, false},
    {4, ESource::Button, ELoStep::PrintStartSignal_Wait, Judge_Wait, WaitTexts(L"Lo4:"), {1}, true, false, false},
};

// The print-complete output as the tests name it: output 2 (0x401E bit 6).
constexpr const char* CompleteOutput = "M1_C";
constexpr int CompleteOutputNumber = 2;
constexpr int PrintingOutputNumber = 1;

class LoStartClassesTest : public LoParamTest
{
protected:
    void SetUp() override
    {
        LoParamTest::SetUp();
        if (HasFatalFailure())
            return;
        StartSignal_Set(1, StartLine, ESensorTriggerType::High);
        Complete_Set(2);
    }

    static void Complete_Set(int value)
    {
        SDD_CommonData drive = GC_Helper::DeviceDrive().DD_CommonData();
        drive.PrintCompleteSignal_OutputName = CompleteOutput;
        drive.ImpactAlarm_Value = value;
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(drive, false));
    }

    // Trigger mode 1 (high) reads as absent on this board; 2 (low) as present.
    static void StepMotor_Set(int mode)
    {
        SStepMotorInfo info;
        info.MotorId = static_cast<int32_t>(EMotorId::Y);
        info.PrintStartSignalMode = mode;
        info.Key = SSensorParam_Key(EBoardType(1), 0, 5);
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({info}, false));
    }

    // Every source off but the board's link line (so a class reading the lines sees start alone missing),
    // both outputs off.
    static void Sources_Reset()
    {
        StepMotor_Set(1);
        draviktest::Emu().UsbInputs_Script_Set({{{EEmuWhen::ClockMs, 0}, EEmuUsbInput::Line, StartLine, false},
                                                {{EEmuWhen::ClockMs, 0}, EEmuUsbInput::LinkSignal, 0, true},
                                                {{EEmuWhen::ClockMs, 0}, EEmuUsbInput::StartPrintSignal, 0, false}});
        draviktest::Emu().Register_Set(OutputRegister, 0);
    }

    static void Sources_Raise(const std::vector<ESource>& sources)
    {
        std::vector<SEmuUsbInputStep> script;
        for (ESource s : sources)
        {
            switch (s)
            {
            case ESource::Button:
                script.push_back({{EEmuWhen::ClockMs, 0}, EEmuUsbInput::Line, StartLine, true});
                break;
            case ESource::StepMotor:
                StepMotor_Set(2);
                break;
            case ESource::BoardLine:
                script.push_back({{EEmuWhen::ClockMs, 0}, EEmuUsbInput::StartPrintSignal, 0, true});
                break;
            }
        }
        if (!script.empty())
            draviktest::Emu().UsbInputs_Script_Set(script);
    }

    static std::vector<ESource> Others(ESource own)
    {
        std::vector<ESource> out;
        for (ESource s : {ESource::Button, ESource::StepMotor, ESource::BoardLine})
            if (s != own)
                out.push_back(s);
        return out;
    }
};

// Each class waits for its own source only: the other two are raised at the third call of its wait and
// change nothing; its own, raised at the sixth, lets the start go on at that call.
TEST_F(LoStartClassesTest, EachClassWaitsForItsOwnStartSource)
{
    for (const SStartColumn& c : StartColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Sources_Reset();
        const size_t signalsBefore = StartSignals().size();
        LoPrepareProbe& sender = Sender_Make(ELoStep::PrepareParam_XXXX, ELoStep::Before_PrintFirstBand, c.lo);
        std::vector<uint8_t> signalsAtFirstWait;
        sender.OnCall(c.waitStep, [&](int call) {
            if (call == 1)
            {
                const auto signals = StartSignals();
                signalsAtFirstWait.assign(signals.begin() + static_cast<std::ptrdiff_t>(signalsBefore), signals.end());
            }
            if (call == 3)
                Sources_Raise(Others(c.own));
            if (call == 6)
                Sources_Raise({c.own});
        });
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), c.steps);
        EXPECT_EQ(sender.Calls(c.waitStep), 6);
        EXPECT_EQ(ChainTexts(c.lo), c.texts);
        const auto signals = StartSignals();
        EXPECT_EQ(std::vector<uint8_t>(signals.begin() + static_cast<std::ptrdiff_t>(signalsBefore), signals.end()),
                  c.signals);
        // Lo2 tells the front end the signal is awaited before it waits.
        EXPECT_EQ(signalsAtFirstWait, c.lo == 2 ? std::vector<uint8_t>{0} : std::vector<uint8_t>{});
        EXPECT_EQ(draviktest::Emu().UsbOutput_Get(PrintingOutputNumber), c.printingOutput);
        EXPECT_EQ(draviktest::Emu().UsbOutput_Get(CompleteOutputNumber), c.completeOutput);
    }
}

// The start-print line check of Lo3 in debug mode goes on at its first call, lines down.
TEST_F(LoStartClassesTest, DebugModePassesTheStartPrintLineCheck)
{
    Sources_Reset();
    DebugMode_Set(true);
    LoPrepareProbe& sender = Sender_Make(ELoStep::Check_startprint_io_status, ELoStep::PrintStartSignal_Judge, 3);
    ASSERT_TRUE(Job_Start({}, false));
    ASSERT_TRUE(Job_Ends());
    EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,Check_startprint_io_status,PrintStartSignal_Judge");
    EXPECT_EQ(sender.Calls(ELoStep::Check_startprint_io_status), 1);
}

// A drive-output write the board refuses (every transfer of one call, so the device layer also takes
// its link flag down until the test relinks): Lo1 and Lo4 switch the printing output again at the
// next call, Lo2 ends the job there; Lo3 switches the print-complete output and does not judge it.
TEST_F(LoStartClassesTest, ARefusedStartOutput)
{
    for (const SStartColumn& c : StartColumns)
    {
        SCOPED_TRACE("Lo" + std::to_string(c.lo));
        Sources_Reset();
        const auto mark = Log_Mark();
        LoPrepareProbe& sender = Sender_Make(ELoStep::PrintStartSignal_Process, ELoStep::PrintStartSignal_Complete, c.lo);
        sender.OnCall(ELoStep::PrintStartSignal_Process, [](int call) {
            if (call == 1)
                draviktest::Emu().RegisterFault_Inject({OutputRegister, true, 12});
        });
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Eventually([] { return !DLM_Helper::GetUsbLinkStatus(); }));
        DLM_Helper::SetUsbLinkStatus(true);
        ASSERT_TRUE(Job_Ends());
        const std::string log = Log_After(mark);
        const std::string failed = "m_processState = " + std::to_string(StateOf(ELoStep::PrintStartSignal_Process));
        if (c.refusedStops)
        {
            EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrintStartSignal_Process");
            EXPECT_NE(log.find(",PrintStartSignal_Process,"), std::string::npos);
            EXPECT_NE(log.find(failed), std::string::npos);
            continue;
        }
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrintStartSignal_Process,PrintStartSignal_Complete");
        EXPECT_EQ(log.find(failed), std::string::npos);
        EXPECT_EQ(sender.Calls(ELoStep::PrintStartSignal_Process), c.lo == 3 ? 1 : 2);
        EXPECT_EQ(draviktest::Emu().UsbOutput_Get(PrintingOutputNumber), c.printingOutput);
    }
}

// Lo3's print-complete output at the start by the third output entry's value: 1 off, 2 on, others left.
TEST_F(LoStartClassesTest, Lo3SetsThePrintCompleteOutputByTheThirdEntrysValue)
{
    struct SCase
    {
        int value;
        bool before;
        bool after;
    };
    for (const SCase& c : {SCase{1, true, false}, SCase{2, false, true}, SCase{0, true, true}, SCase{3, false, false}})
    {
        SCOPED_TRACE("value " + std::to_string(c.value));
        Sources_Reset();
        Complete_Set(c.value);
        if (c.before)
        {
            ASSERT_TRUE(DCC_Helper::DriveOutput(std::vector<std::string>{CompleteOutput}));
        }
        const size_t changesBefore = draviktest::Emu().UsbOutputChanges_Get().size();
        Sender_Make(ELoStep::PrintStartSignal_Process, ELoStep::PrintStartSignal_Complete, 3);
        ASSERT_TRUE(Job_Start({}, false));
        ASSERT_TRUE(Job_Ends());
        EXPECT_EQ(Join(Steps()), "Initialize,Print_Job_Start,PrintStartSignal_Process,PrintStartSignal_Complete");
        EXPECT_EQ(draviktest::Emu().UsbOutput_Get(CompleteOutputNumber), c.after);
        EXPECT_EQ(draviktest::Emu().UsbOutputChanges_Get().size() - changesBefore, c.before != c.after ? 1u : 0u);
        EXPECT_FALSE(draviktest::Emu().UsbOutput_Get(PrintingOutputNumber));
    }
}
} // namespace
