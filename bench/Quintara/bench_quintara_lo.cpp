// A whole job of each flatbed sender (Lo1-Lo4) into the emulated printer's USB face: the real device stack
// on a USB3 link, the data sink counting only, a print-data memory that the board reads at once, every
// motor move ending at its first status read and the pass done as soon as the carriage crosses the
// firing end; real-time clock. The board shows the link and start-print signals (the third class waits
// for them) and runs the fourth class's Y move before printing under its hardware control.
//   - BM_Lo_Job/lo:n: 1,000 print bands of 256 fires x 1 KiB through the sender of class n (but see the
//     second class below). "per_band_us" is the band loop's wall time per band (from the first band step
//     to the job end's first step), "cpu_per_band_us" the process's CPU
//     time per band over the same span (the emulated board runs in the process, so it counts too),
//     "job_s" the whole job from I_Create to the sender's end (job start and job end included),
//     "board_MBps" the bytes the board took per second of the job and "x_memcpy" the time of a memcpy of
//     the same bytes (band by band, in the same run) over the job's time; "pass_moves_per_band" is 1
//     when no pass was repeated. A job that does not book every band as printed fails the run.
// The second class takes a pass-done report only while the carriage still moves (an idle X drives the
// pass on again first), so its X moves last XMove_Lo2_ms of clock time and it prints Bands_Lo2 bands;
// "x_move_ms" names the X move time of the run, and its per-band wall time includes the moves.
// The band loop's waits are those of the machine: a 10 ms settle sleep while the reported X differs from
// the real-time one and a 10 ms sleep per pass-done poll that finds the pass not done. With moves that
// end at their first status read neither comes, so the figures are the host's own cost per band.
// The records circulate through a pool of 8, as the kernel's do: a producer thread re-labels a record it
// gets back and queues it again. The emulator's wire records are emptied as the job goes.
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BLW_Helper.h"
#include "BandInfo_Base.h"
#include "CEmuPrinter.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EPrintType.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "ISendPrintCmd.h"
#include "JDC_Helper.h"
#include "LoStep.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "SendPrintCmd_Lo1.h"
#include "SendPrintCmd_Lo2.h"
#include "SendPrintCmd_Lo3.h"
#include "SendPrintCmd_Lo4.h"
#include "Tessaline.h"

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int PoolSize = 8;
constexpr int Bands = 1000;
constexpr int Bands_Lo2 = 200;
constexpr uint32_t XMove_Lo2_ms = 50;
constexpr int Fires = 256;
constexpr int BytesPerFire = 1024;
// A job that has not ended after this long is reported as failed (10 minutes), and so is one whose
// machine has entered no state for a minute.
constexpr uint32_t JobBound_ms = 600000;
constexpr auto Stuck_After = std::chrono::seconds(60);

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Settings under which a Lo1 job of these bands passes every check: a speed profile for every move of
// the job start, the passes and the job end, the fire line as one data channel, a carriage run-up and
// travel that hold the band.
bool Settings_Set()
{
    const std::pair<EMotorParamType, EMotorId> profiles[] = {
        {EMotorParamType::X_Origin, EMotorId::X},        {EMotorParamType::X_Clean, EMotorId::X},
        {EMotorParamType::X_PrintPass, EMotorId::X},     {EMotorParamType::X_PrintReturn, EMotorId::X},
        {EMotorParamType::X_Limit, EMotorId::X},         {EMotorParamType::Y_Move, EMotorId::Y},
        {EMotorParamType::Y_Origin, EMotorId::Y},        {EMotorParamType::Y_Simulate, EMotorId::Y},
        {EMotorParamType::Y2_Origin, EMotorId::Y2},      {EMotorParamType::Tray_Move, EMotorId::Tray},
        {EMotorParamType::Tray_Origin, EMotorId::Tray},  {EMotorParamType::Z_Move, EMotorId::Z},
        {EMotorParamType::Z_Origin, EMotorId::Z},        {EMotorParamType::Wiper_Origin, EMotorId::Wiper},
    };
    for (const auto& [type, motor] : profiles)
        if (!GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false))
            return false;
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[SDPOption_Common::Word_DataWidth] = BytesPerFire;
    if (!GC_Helper::DPOption().Common_Set(option, false) ||
        !GC_Helper::DPOption().DataWidth_Channel_list_Set({BytesPerFire}, false))
        return false;
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 10.0f;
    x.Origin_mm = 50.0f;
    x.xLimitPos_mm = 5000.0f;
    return GC_Helper::AxisParam().AxisCommon_x_Set(x, false) && Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
}

// The device stack on the emulated USB3 board as the machine start-up leaves it (link, machine ready),
// the printer Ready, instant moves, and the libraries a job uses started.
bool Stack_Open()
{
    static bool opened = false;
    if (opened)
        return true;
    CTiberonClock::SpeedFactor_Set(1.0);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable",
                                        error);
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::USB3;
    if (!Fendrake::CommonBasic().CommonData(data, false) || !GC_Helper::LCDConfig().current_lcd_mode(ELcdMode::None, false))
        return false;
    CyBackend_Select(ECyBackendKind::Emulator);
    CEmuPrinter& emu = CEmuPrinter::Instance();
    emu.Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    if (!DCC_Helper::Initialize() || !DLM_Helper::OpenUsbDevice(0))
        return false;
    DLM_Helper::SetUsbLinkStatus(true);
    DLM_Helper::ExistBoardPacket_Set(true);
    DLM_Helper::MachReadyStatus_set(1);
    emu.BulkSink_CountOnly_Set(true);
    emu.PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    // The board counts half a band's bytes as jetted: no jet-out mismatch, no register dump.
    emu.HeadJetOut_WordsPerFire_Set(BytesPerFire / 2);
    for (EEmuMotor motor : {EEmuMotor::X, EEmuMotor::Tray, EEmuMotor::Y0, EEmuMotor::Y1, EEmuMotor::Z, EEmuMotor::Wiper})
        emu.Motor_MoveTime_Set(motor, 0);
    CEmuMotion::Instance().Enable(true);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    if (!Tessaline::Initialize() || !JDC_Helper::Initialize() || !PWC_Helper::Initialize())
        return false;
    PWC_Helper::HeadProtect_Stop();
    opened = Settings_Set();
    return opened;
}

// The sender of flatbed class lo (1-4).
std::unique_ptr<SendPrintCmd_LoMachine> Sender_Make(int lo)
{
    switch (lo)
    {
    case 2: return std::make_unique<SendPrintCmd_Lo2>();
    case 3: return std::make_unique<SendPrintCmd_Lo3>();
    case 4: return std::make_unique<SendPrintCmd_Lo4>();
    default: return std::make_unique<SendPrintCmd_Lo1>();
    }
}

// A print band of Fires x BytesPerFire bytes (byte i = i mod 251), left to right.
BandInfo_Base* Record_Make()
{
    auto* record = new BandInfo_Base(EBandInfoType::PrintData);
    const int bytes = Fires * BytesPerFire;
    ExpandBuffer data;
    data.buffer_valid_len(bytes, true, true);
    for (int i = 0; i < bytes; ++i)
        data.m_buffer[i] = static_cast<uint8_t>(i % 251);
    record->expandBuffer(data);
    CBandData::SProperty property;
    property.Width = BytesPerFire * 8;
    property.Height = Fires;
    property.BitsPerPixel = 1;
    property.BytesPerLine = BytesPerFire;
    property.AlignBytesPerLine = 1;
    record->bandData_Property(property);
    CBandData::SProperty_1 attributes;
    attributes.ScanDir_X = EScanDirection_X::Left2Right;
    attributes.fireCount = Fires;
    record->bandData_Property_1(attributes);
    record->FireCount_Set(Fires);
    record->ByteCountOfEachFire_Set(BytesPerFire);
    record->XStartPrintPos_Set(1000);
    record->Buffer_Valid_Len(bytes);
    return record;
}

struct SJobResult
{
    bool ended = false;
    double jobSeconds = 0;
    double loopSeconds = 0;
    double loopCpuSeconds = 0;
    double memcpySeconds = 0;
    uint64_t boardBytes = 0;
    int passMoves = 0;
    std::string lastStep;  // the step the machine was in at the end
};

// The band loop's span, marked by the state hook on the sender's thread.
struct SLoopMarks
{
    std::mutex mutex;
    bool started = false;
    bool ended = false;
    Clock::time_point start, end;
    double cpuStart = 0, cpuEnd = 0;
    int completed = 0;  // bands booked as printed
    int passMoves = 0;  // pass moves started (a repeated pass counts twice)
    Clock::time_point lastEntry = Clock::now();
    ELoStep lastStep = ELoStep::None;
};

SJobResult Job_Run(int lo, int bands)
{
    SJobResult result;
    CEmuPrinter& emu = CEmuPrinter::Instance();
    CRyxPtrQueueBuffer<BandInfo_Base> pool;
    std::vector<BandInfo_Base*> records;
    for (int i = 0; i < PoolSize; ++i)
        records.push_back(Record_Make());
    pool.Create(records, "BandInfo_Base", PoolSize);
    std::vector<uint8_t> copy(size_t(Fires) * BytesPerFire);

    std::unique_ptr<SendPrintCmd_LoMachine> sender = Sender_Make(lo);
    SLoopMarks marks;
    SendPrintCmd_LoMachine* machine = sender.get();
    sender->StateHook_Set([&marks, machine](int state) {
        const ELoStep step = machine->Step_Of(state);
        std::lock_guard<std::mutex> lock(marks.mutex);
        marks.lastEntry = Clock::now();
        marks.lastStep = step;
        marks.completed += step == ELoStep::BandCmd_Process_BandInfo_Complete ? 1 : 0;
        marks.passMoves += step == ELoStep::BandCmd_Process_CarMove2Printing ? 1 : 0;
        if (!marks.started && step == ELoStep::BandCmd_IsMotorBusy_X)
        {
            marks.started = true;
            marks.start = Clock::now();
            marks.cpuStart = CpuSeconds();
        }
        else if (marks.started && !marks.ended && step == ELoStep::AllBandSendCompleted)
        {
            marks.ended = true;
            marks.end = Clock::now();
            marks.cpuEnd = CpuSeconds();
        }
    });
    emu.Records_Clear();
    emu.Flatbed_Records_Clear();
    // Link and start-print signals up (0x400E bits 6-7).
    emu.Register_Set(0x400E, static_cast<uint8_t>(emu.Register_Get(0x400E) | 0xC0));
    ISendPrintCmd::SInParam param;
    param.frequencyDivision = 2;
    param.bandInfoQueue = &pool;
    const auto start = Clock::now();
    if (!sender->I_Create(param))
        return result;

    std::atomic<bool> producerFailed{false};
    std::thread producer([&] {
        for (int index = 0; index < bands; ++index)
        {
            BandInfo_Base* record = nullptr;
            while (!pool.empty_pop(record, 100))
                if (!sender->I_joinable() || sender->I_Wait_Exit(0))
                {
                    producerFailed = true;
                    return;
                }
            CBandData::SProperty_1 attributes = record->bandData_Property_1();
            attributes.Index = index;
            attributes.print_progress = 100.0f * float(index + 1) / float(bands);
            record->bandData_Property_1(attributes);
            const auto t0 = Clock::now();
            std::memcpy(copy.data(), record->expandBuffer().m_buffer, copy.size());
            benchmark::ClobberMemory();
            result.memcpySeconds += std::chrono::duration<double>(Clock::now() - t0).count();
            // The emulator records every register access for tests; a long job must not grow by that.
            if (index % 64 == 0)
            {
                emu.WireRecords_Clear();
                emu.Flatbed_Records_Clear();
            }
            if (!pool.full_push(record, JobBound_ms))
            {
                producerFailed = true;
                return;
            }
        }
        pool.complete_flag_set();
    });
    for (;;)
    {
        result.ended = sender->I_Wait_Exit(1000);
        if (result.ended || Clock::now() - start > std::chrono::milliseconds(JobBound_ms))
            break;
        std::lock_guard<std::mutex> lock(marks.mutex);
        if (Clock::now() - marks.lastEntry > Stuck_After)
            break;
    }
    result.jobSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!result.ended)
        sender->I_Print_Abort();
    producer.join();
    sender->StateHook_Set(nullptr);
    sender.reset();
    {
        std::lock_guard<std::mutex> lock(marks.mutex);
        result.ended = result.ended && !producerFailed && marks.ended && marks.completed == bands;
        result.passMoves = marks.passMoves;
        result.lastStep = LoStep_Name(marks.lastStep);
        result.loopSeconds = std::chrono::duration<double>(marks.end - marks.start).count();
        result.loopCpuSeconds = marks.cpuEnd - marks.cpuStart;
    }
    result.boardBytes = emu.BulkSink_Bytes();
    return result;
}

void BM_Lo_Job(benchmark::State& state)
{
    const int lo = static_cast<int>(state.range(0));
    const int bands = lo == 2 ? Bands_Lo2 : Bands;
    const uint32_t xMove_ms = lo == 2 ? XMove_Lo2_ms : 0;
    if (!Stack_Open())
    {
        state.SkipWithError("device stack did not start");
        return;
    }
    CEmuPrinter::Instance().Motor_MoveTime_Set(EEmuMotor::X, xMove_ms);
    double jobSeconds = 0, loopSeconds = 0, loopCpu = 0, copySeconds = 0, boardBytes = 0, passMoves = 0;
    for (auto _ : state)
    {
        const SJobResult job = Job_Run(lo, bands);
        if (!job.ended)
        {
            const std::string error = "job did not end with every band printed (last step " + job.lastStep + ")";
            state.SkipWithError(error.c_str());
            return;
        }
        jobSeconds += job.jobSeconds;
        loopSeconds += job.loopSeconds;
        loopCpu += job.loopCpuSeconds;
        copySeconds += job.memcpySeconds;
        boardBytes += double(job.boardBytes);
        passMoves += job.passMoves;
        state.SetIterationTime(job.jobSeconds);
    }
    const double bandsRun = double(bands) * double(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(boardBytes));
    state.counters["per_band_us"] = loopSeconds * 1e6 / bandsRun;
    state.counters["cpu_per_band_us"] = loopCpu * 1e6 / bandsRun;
    state.counters["job_s"] = jobSeconds / double(state.iterations());
    state.counters["board_MBps"] = boardBytes / jobSeconds / 1e6;
    state.counters["x_memcpy"] = copySeconds / jobSeconds;
    state.counters["x_move_ms"] = xMove_ms;
    state.counters["pass_moves_per_band"] = passMoves / bandsRun;
}
} // namespace

BENCHMARK(BM_Lo_Job)->ArgName("lo")->DenseRange(1, 4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
