// The band-data writer over USB: bands written through SendPrintData_U into the emulated printer's
// print-data ring (count-only sink, the ring read as fast as it fills), one writer running across
// the iterations as in a job, each batch of bands timed beside memcpy of the same bytes. "x_memcpy" is
// memcpy's time over the writer's time: 1 means as fast as copying the bands once.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "BandInfo_Base.h"
#include "CEmuPrinter.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_LCDConfig.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "SendPrintData_U.h"

namespace
{
using Clock = std::chrono::steady_clock;
// The pool below holds this many records too, so a batch needs the whole pool.
constexpr int BandsPerBatch = 4;

// The USB3 stack on the emulated printer, started once for the program.
bool Stack_Get()
{
    // The static runs its lambda once, on the first call. A failed start is remembered as well, so
    // every later run is skipped instead of trying again.
    static const bool started = [] {
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.CommunicationType = ECommunicationType::USB3;
        Fendrake::CommonBasic().CommonData(data, false);
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.DDRNums = 1;
        GC_Helper::PrinterProperty().Board_Set(board, false);
        GC_Helper::LCDConfig().current_lcd_mode(ELcdMode::None, false);
        CyBackend_Select(ECyBackendKind::Emulator);
        CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
        if (!DCC_Helper::Initialize() || !DLM_Helper::OpenUsbDevice(0))
            return false;
        DLM_Helper::SetUsbLinkStatus(true);
        DLM_Helper::MachReadyStatus_set(1);
        CEmuPrinter::Instance().BulkSink_CountOnly_Set(true);
        CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        return true;
    }();
    return started;
}

void BM_BandsThroughTheWriter(benchmark::State& state)
{
    if (!Stack_Get())
    {
        state.SkipWithError("the USB stack did not start");
        return;
    }
    // The argument counts MiB: 5 becomes 5 << 20 = 5242880 bytes, and the largest, 32, gives
    // 33554432, which still fits an int.
    const int bandBytes = static_cast<int>(state.range(0)) << 20;
    std::vector<uint8_t> bytes(static_cast<size_t>(bandBytes));
    // Seeded by the size, so a given band size carries the same bytes in every run. The size is a
    // multiple of 8, so the loop leaves no tail unfilled.
    std::mt19937_64 rng(static_cast<uint64_t>(bandBytes));
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8)
    {
        const uint64_t v = rng();
        std::memcpy(bytes.data() + i, &v, 8);
    }
    std::vector<BandInfo_Base*> records;
    for (int i = 0; i < BandsPerBatch; ++i)
    {
        auto* record = new BandInfo_Base(EBandInfoType::PrintData);
        ExpandBuffer buffer;
        buffer.buffer(bytes.data(), bandBytes);
        record->expandBuffer(buffer);
        records.push_back(record);
    }
    // Declared before the writer, which is given its address, so it is destroyed after the writer.
    CRyxPtrQueueBuffer<BandInfo_Base> input;
    input.Create(records, "kernel", 0);

    SendPrintData_U writer;
    if (!writer.Create(&input))
    {
        state.SkipWithError("the writer was not created");
        return;
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* output = writer.GetProcessor_Output();
    // Counts records that have come out of the writer. It is never reset between iterations, so
    // each batch waits for a target relative to its current value.
    std::atomic<int> handedOn{0};
    std::atomic<bool> stop{false};
    // Plays the stage after the writer: takes each full record and hands it back as empty. The
    // limit on the pop lets the loop look at stop again when nothing arrives.
    std::thread sender([&] {
        while (!stop.load())
        {
            BandInfo_Base* record = nullptr;
            if (!output->full_pop(record, 10))
                continue;
            output->empty_push(record, 100);
            handedOn.fetch_add(1);
        }
    });
    writer.Start("SendPrintData_U");

    // Filling the copy touches its pages here, so the first timed memcpy does not pay for page
    // faults.
    std::vector<uint8_t> copy(bytes.size(), 1);
    double writerSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        // With 8 records already handed on, the target is 12. The previous batch was waited for in
        // the same way before this one starts.
        const int target = handedOn.load() + BandsPerBatch;
        const auto t0 = Clock::now();
        for (int i = 0; i < BandsPerBatch; ++i)
        {
            BandInfo_Base* record = nullptr;
            // Retries until an empty record is back in the input; a pop that runs out of time is
            // not an error here.
            while (!input.empty_pop(record, 100))
                ;
            input.full_push(record, 100);
        }
        // Yields instead of sleeping, so a sleep's wake-up delay is not added to the writer's
        // time.
        while (handedOn.load() < target)
            std::this_thread::yield();
        const auto t1 = Clock::now();
        for (int i = 0; i < BandsPerBatch; ++i)
        {
            std::memcpy(copy.data(), bytes.data(), bytes.size());
            // Makes the compiler assume the copy is read, so repeated copies into the same buffer
            // are not dropped.
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        const double w = std::chrono::duration<double>(t1 - t0).count();
        writerSeconds += w;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the writer's span is reported as the iteration's time; the memcpy span reaches the
        // results through the counters alone.
        state.SetIterationTime(w);
    }
    // The writer is stopped while the sender still empties its output; ending the sender first
    // could leave the writer waiting for an empty record. The join must come before the atomics
    // and the thread object go out of scope.
    writer.StopAndWaitExit(CTiberonClock::Infinite);
    stop.store(true);
    sender.join();

    const double batches = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BandsPerBatch * bandBytes);
    state.counters["bands_per_s"] = writerSeconds > 0 ? batches * BandsPerBatch / writerSeconds : 0;
    state.counters["memcpy_bands_per_s"] = copySeconds > 0 ? batches * BandsPerBatch / copySeconds : 0;
    // Both sums cover the same bytes, so the batch count cancels out: 0.02 s of copying against
    // 0.04 s of writing gives 0.5.
    state.counters["x_memcpy"] = writerSeconds > 0 ? copySeconds / writerSeconds : 0;
}
} // namespace

// The library may call the function several times per size while it looks for an iteration count
// that reaches the minimum time, so the buffers, queues and writer are built anew each time, but
// the USB stack is not.
BENCHMARK(BM_BandsThroughTheWriter)
    ->Arg(1)
    ->Arg(5)
    ->Arg(32)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

BENCHMARK_MAIN();
