// Host-side cost of sending a band through CUSBDevice3 to the emulated board's data sink (counting
// only), in 512 KiB transfers, beside memcpy of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "CEmuPrinter.h"
#include "CUSBDevice3.h"
#include "CyAPI.h"

namespace
{
constexpr int TransferBytes = 512 * 1024;
constexpr int Transfers = 16;  // an 8 MiB band

// Both benchmarks share this body, so they differ only in the call that send makes. It takes the
// device, a pointer and a length, and its result is tested as success.
template <class Send>
void Band_Send(benchmark::State& state, Send send)
{
    CyBackend_Select(ECyBackendKind::Emulator);
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    CEmuPrinter::Instance().BulkSink_CountOnly_Set(true);
    CUSBDevice3 device;
    if (!device.USB_OpenDevice(0))
    {
        state.SkipWithError("emulated board not open");
        return;
    }
    // Filling both buffers here touches their pages before the timing, so neither the first send
    // nor the first memcpy pays for it.
    std::vector<uint8_t> band(static_cast<size_t>(TransferBytes) * Transfers, 0x5A);
    std::vector<uint8_t> copy(band.size());
    double sendNs = 0;
    double copyNs = 0;
    using clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        const auto t0 = clock::now();
        // The last transfer, i = 15, starts at byte 7,864,320 and ends at 8,388,608, exactly the
        // band's size.
        for (int i = 0; i < Transfers; ++i)
            if (!send(device, band.data() + static_cast<size_t>(i) * TransferBytes, TransferBytes))
                state.SkipWithError("transfer failed");
        const auto t1 = clock::now();
        std::memcpy(copy.data(), band.data(), band.size());
        // Nothing reads copy, so without these two barriers the compiler could drop the memcpy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t2 = clock::now();
        // The library's own iteration time spans send and memcpy together; these sums keep them
        // apart.
        sendNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    // For example, 3,200,000 ns of sending over 2 iterations is 32 transfers, or 100 us each.
    const double perTransfers = static_cast<double>(state.iterations()) * Transfers;
    state.counters["send_us_per_512KiB"] = sendNs / perTransfers / 1000.0;
    state.counters["memcpy_us_per_512KiB"] = copyNs / perTransfers / 1000.0;
    // Above 1 the send is slower than memcpy.
    state.counters["ratio_to_memcpy"] = copyNs > 0 ? sendNs / copyNs : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(band.size()));
}

void BM_DataWrite(benchmark::State& state)
{
    Band_Send(state, [](CUSBDevice3& d, uint8_t* p, int n) { return d.USB_DataWrite(p, n); });
}

void BM_DataWriteEx(benchmark::State& state)
{
    Band_Send(state, [](CUSBDevice3& d, uint8_t* p, int n) { return d.USB_DataWriteEx(p, n); });
}
} // namespace

BENCHMARK(BM_DataWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataWriteEx)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
