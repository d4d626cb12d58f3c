// Whole jobs of the default sender, and of the style-10 sender (its first band through the single-channel
// thread, the rest split), into the emulated printer's packet side (count-only print frames, motion
// model on with moves of no duration, real-time clock):
//   - BM_Job_BoardBytes: 256 bands of 4 MiB on two data channels; "x_memcpy" is the time of a memcpy
//     of the same bytes (band by band, in the same run) over the job's time, "board_MBps" the band
//     bytes the board took per second;
//   - BM_Job_FixedCostPerBand: 10,000 bands of one fire each; "per_band_us" is the job's time per band,
//     which is what a band costs beyond its bytes;
//   - peak RSS: "bench_quintara --rss" runs a job of 1,000 and one of 10,000 one-fire bands, each in a
//     child process of its own, and prints each child's peak resident set and their ratio, per sender.
// The records circulate through a pool of 8, as the kernel's do: the bytes stay in the record and a
// producer thread only re-labels a record it gets back before queueing it again. The emulated board
// keeps up (a band queue that never fills) and its test records are emptied as the job goes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CEmuPrinter.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "ISendPrintCmd.h"
#include "JDC_Helper.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "SendPrintCmd_VeMachine.h"
#include "Tessaline.h"

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int PoolSize = 8;
// A sender's states around its band loop.
struct SBandLoop
{
    EPrinterStyle style;
    int beforeFirstBand;
    int allBandsSent;
};
constexpr SBandLoop Ve1_Loop{EPrinterStyle::None, 31, 47};
constexpr SBandLoop Ve81_Loop{EPrinterStyle::Ve81, 39, 63};
// A job that has not ended after this long is reported as failed (10 minutes of clock time).
constexpr uint32_t JobBound_ms = 600000;

constexpr int BytesPerFire = 1024;

// Settings under which a job of these bands passes every check: a speed profile for every move, the
// fire line cut evenly into the data channels, a carriage run-up and travel that hold the longest band.
bool Settings_Set(uint8_t channels)
{
    const std::pair<EMotorParamType, EMotorId> profiles[] = {
        {EMotorParamType::X_Origin, EMotorId::X},       {EMotorParamType::X_PrintReturn, EMotorId::X},
        {EMotorParamType::X_Clean, EMotorId::X},        {EMotorParamType::Y_Move, EMotorId::Y},
        {EMotorParamType::Y_Origin, EMotorId::Y},       {EMotorParamType::Y_Simulate, EMotorId::Y},
        {EMotorParamType::Tray_Move, EMotorId::Tray},   {EMotorParamType::Tray_Origin, EMotorId::Tray},
        {EMotorParamType::Z_Move, EMotorId::Z},         {EMotorParamType::Z_Origin, EMotorId::Z},
        {EMotorParamType::Wiper_Origin, EMotorId::Wiper},
    };
    for (const auto& [type, motor] : profiles)
        if (!GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false))
            return false;
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[SDPOption_Common::Word_DataWidth] = BytesPerFire;
    if (!GC_Helper::DPOption().Common_Set(option, false) ||
        !GC_Helper::DPOption().DataWidth_Channel_list_Set(std::vector<int32_t>(channels, BytesPerFire / channels), false))
        return false;
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 10.0f;
    x.Origin_mm = 50.0f;
    x.xLimitPos_mm = 5000.0f;
    return GC_Helper::AxisParam().AxisCommon_x_Set(x, false);
}

// The device stack on the emulated packet link with `channels` data channels, the printer Ready, the
// motion model on with moves that take no time, and the libraries a job uses started.
bool Stack_Open(uint8_t channels)
{
    static uint8_t opened = 0;
    if (opened == channels)
        return true;
    if (opened != 0)
        DCC_Helper::UnInitialize();
    opened = 0;
    CTiberonClock::SpeedFactor_Set(1.0);
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::NetWork;
    Fendrake::CommonBasic().CommonData(data, false);
    std::vector<SMacChannel> list;
    for (uint8_t c = 0; c < channels; ++c)
        list.push_back({static_cast<EMacAddress>(c + 1), "emu" + std::to_string(c)});
    GC_Helper::NetworkCommon().MacChannel_list_Set(list, false);
    SEmuPersonality personality;
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = channels;
    CEmuPrinter::Instance().Reset(personality);
    CEmuPrinter::Instance().PrintFrames_CountOnly_Set(true);
    if (!DDL_Helper::IsInitialized())
        DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator);
    if (!DCC_Helper::Initialize())
        return false;
    CEmuMotion::Instance().Enable(true);
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.MoveTime_ms = 0;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    if (!Tessaline::Initialize() || !JDC_Helper::Initialize() || !PWC_Helper::Initialize())
        return false;
    PWC_Helper::HeadProtect_Stop();
    opened = channels;
    return Settings_Set(channels);
}

// A print-data record of `fires` fires of `bytesPerFire` bytes (byte i = i mod 251).
BandInfo_Base* Record_Make(int fires, int bytesPerFire)
{
    auto* record = new BandInfo_Base(EBandInfoType::PrintData);
    const int64_t bytes = int64_t(fires) * bytesPerFire;
    ExpandBuffer data;
    data.buffer_valid_len(static_cast<int>(bytes), true, true);
    for (int64_t i = 0; i < bytes; ++i)
        data.m_buffer[i] = static_cast<uint8_t>(i % 251);
    record->expandBuffer(data);
    CBandData::SProperty property;
    property.Width = bytesPerFire * 8;
    property.Height = fires;
    property.BitsPerPixel = 1;
    property.BytesPerLine = bytesPerFire;
    property.AlignBytesPerLine = 1;
    record->bandData_Property(property);
    CBandData::SProperty_1 attributes;
    attributes.ScanDir_X = EScanDirection_X::Left2Right;
    attributes.fireCount = fires;
    record->bandData_Property_1(attributes);
    record->FireCount_Set(fires);
    record->ByteCountOfEachFire_Set(bytesPerFire);
    record->XStartPrintPos_Set(1000);
    record->Buffer_Valid_Len(static_cast<int>(bytes));
    return record;
}

struct SJobResult
{
    bool ended = false;
    double seconds = 0;
    double memcpySeconds = 0;
};

// One job of `bands` print bands through the default sender; the clock runs from I_Create to the
// sender's end. The producer times a memcpy of every band's bytes beside it when asked.
SJobResult Job_Run(int bands, int fires, int bytesPerFire, bool timeMemcpy, const SBandLoop& loop = Ve1_Loop)
{
    SJobResult result;
    CRyxPtrQueueBuffer<BandInfo_Base> pool;
    std::vector<BandInfo_Base*> records;
    for (int i = 0; i < PoolSize; ++i)
        records.push_back(Record_Make(fires, bytesPerFire));
    pool.Create(records, "BandInfo_Base", PoolSize);
    std::vector<uint8_t> copy(timeMemcpy ? size_t(fires) * bytesPerFire : 0);

    std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(loop.style));
    // A board that keeps up: with the motion model on, the emulated band queue lets a band go only once
    // a status report has shown its carriage sweep, so the job would mostly measure the report period.
    // The carriage stands still from the first band to the last one (the preparation and completion
    // moves still run on the model).
    if (auto* machine = dynamic_cast<CSendPrintCmd_VeMachine*>(sender.get()))
        machine->StateHook_Set([loop](int state) {
            if (state == loop.beforeFirstBand)
                CEmuMotion::Instance().Enable(false);
            else if (state == loop.allBandsSent)
                CEmuMotion::Instance().Enable(true);
        });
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
                if (!sender->I_joinable())
                {
                    producerFailed = true;
                    return;
                }
            CBandData::SProperty_1 attributes = record->bandData_Property_1();
            attributes.Index = index;
            attributes.print_progress = 100.0f * float(index + 1) / float(bands);
            record->bandData_Property_1(attributes);
            if (timeMemcpy)
            {
                const auto t0 = Clock::now();
                std::memcpy(copy.data(), record->expandBuffer().m_buffer, copy.size());
                benchmark::ClobberMemory();
                result.memcpySeconds += std::chrono::duration<double>(Clock::now() - t0).count();
            }
            // The emulator records every packet for tests; a long job must not grow by that.
            if (index % 256 == 0)
                CEmuPrinter::Instance().PacketRecords_Clear();
            if (!pool.full_push(record, JobBound_ms))
            {
                producerFailed = true;
                return;
            }
        }
        pool.complete_flag_set();
    });
    result.ended = sender->I_Wait_Exit(JobBound_ms);
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!result.ended)
        sender->I_Print_Abort();
    producer.join();
    sender.reset();
    result.ended = result.ended && !producerFailed;
    return result;
}

void BM_Job_BoardBytes(benchmark::State& state, const SBandLoop& loop)
{
    constexpr int Bands = 256, Fires = (4 << 20) / BytesPerFire;
    if (!Stack_Open(2))
    {
        state.SkipWithError("device stack did not start");
        return;
    }
    double jobSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const SJobResult job = Job_Run(Bands, Fires, BytesPerFire, true, loop);
        if (!job.ended)
        {
            state.SkipWithError("job did not end");
            return;
        }
        jobSeconds += job.seconds;
        copySeconds += job.memcpySeconds;
        state.SetIterationTime(job.seconds);
    }
    const double bytes = double(Bands) * Fires * BytesPerFire * double(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["board_MBps"] = bytes / jobSeconds / 1e6;
    state.counters["x_memcpy"] = copySeconds / jobSeconds;
}

void BM_Job_FixedCostPerBand(benchmark::State& state, const SBandLoop& loop)
{
    const int bands = static_cast<int>(state.range(0));
    if (!Stack_Open(2))
    {
        state.SkipWithError("device stack did not start");
        return;
    }
    double jobSeconds = 0;
    for (auto _ : state)
    {
        const SJobResult job = Job_Run(bands, 1, BytesPerFire, false, loop);
        if (!job.ended)
        {
            state.SkipWithError("job did not end");
            return;
        }
        jobSeconds += job.seconds;
        state.SetIterationTime(job.seconds);
    }
    state.counters["per_band_us"] = jobSeconds * 1e6 / (double(bands) * double(state.iterations()));
}

// Runs one job of `bands` one-fire bands in a child process; its peak resident set in KiB (-1: failed).
long PeakRss_Child_KiB(int bands, const SBandLoop& loop)
{
    const pid_t child = fork();
    if (child == 0)
    {
        const bool ok = Stack_Open(2) && Job_Run(bands, 1, BytesPerFire, false, loop).ended;
        _exit(ok ? 0 : 1);
    }
    if (child < 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

int PeakRss_Report()
{
    const std::pair<const char*, SBandLoop> senders[] = {{"default sender", Ve1_Loop}, {"style 10", Ve81_Loop}};
    for (const auto& [name, loop] : senders)
    {
        const long small = PeakRss_Child_KiB(1000, loop);
        const long large = PeakRss_Child_KiB(10000, loop);
        std::printf("%s: peak RSS, 1,000 bands: %ld KiB\n%s: peak RSS, 10,000 bands: %ld KiB\n", name, small, name,
                    large);
        if (small <= 0 || large <= 0)
        {
            std::printf("a job did not end\n");
            return 1;
        }
        std::printf("%s: ratio 10,000 / 1,000: %.3f\n", name, double(large) / double(small));
    }
    return 0;
}
} // namespace

BENCHMARK_CAPTURE(BM_Job_BoardBytes, Ve1, Ve1_Loop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Job_BoardBytes, Ve81, Ve81_Loop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Job_FixedCostPerBand, Ve1, Ve1_Loop)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Job_FixedCostPerBand, Ve81, Ve81_Loop)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv)
{
    // Before anything starts a thread: the children are forked from a single-threaded process.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--rss") == 0)
            return PeakRss_Report();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
