// A 1 GiB job over loopback through the print-data server into a consumer that returns each buffer at
// once, for lines of 8 KiB and 64 KiB, beside memcpy of the same bytes in the same run. Settings and
// the hot folder live below the start folder, as in the tests.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

namespace
{
constexpr int64_t JobBytes = int64_t(1) << 30;
constexpr int32_t Colours = 4;

using Clock = std::chrono::steady_clock;

bool Until(const std::function<bool()>& pred)
{
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (!pred())
    {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Announced()
{
    for (const auto& message : CM_Helper::Recorded_Get())
        if (message.id == EBrannochId::HotFolderFile_Received)
            return true;
    return false;
}

// memcpy of JobBytes in pieces of one line, from and to buffers larger than the caches.
double Memcpy_Seconds(int32_t bytesPerLine)
{
    constexpr size_t Span = size_t(64) << 20;
    std::vector<uint8_t> from(Span, 0x5A), to(Span);
    const auto start = Clock::now();
    size_t at = 0;
    for (int64_t done = 0; done < JobBytes; done += bytesPerLine)
    {
        std::memcpy(to.data() + at, from.data() + at, size_t(bytesPerLine));
        at = (at + size_t(bytesPerLine)) % Span;
    }
    benchmark::DoNotOptimize(to.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_JobOverLoopback(benchmark::State& state)
{
    const int32_t bytesPerLine = int32_t(state.range(0));
    const int32_t width = bytesPerLine * 4; // 2 bits per pixel
    const int32_t height = int32_t(JobBytes / (int64_t(bytesPerLine) * Colours));

    GC_Helper::Store_Reload();
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    GC_Helper::DPOption().Common_Set(common, false);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(GC_Helper::DPConfig().HotFolderPath()), ec);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CM_Helper::Recorder_Start();

    auto server = std::make_unique<COnlinePortMonitor_Ve1>();
    server->Create();
    if (!Until([&] { return server->ProcessState_Get() == 4; }))
    {
        state.SkipWithError("the server does not listen");
        return;
    }
    double seconds = 0;
    for (auto _ : state)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(server->BoundPort_Get()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        uint8_t header[84] = {};
        const int32_t fields[] = {0x4557524B, 1, width, height, Colours, 2, 720, 600, 0, bytesPerLine, 1, 2};
        std::memcpy(header, fields, sizeof fields);
        ::send(fd, header, sizeof header, MSG_NOSIGNAL);
        if (!Until(Announced))
        {
            state.SkipWithError("the job was not announced");
            ::close(fd);
            break;
        }
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        std::thread sender([&] {
            std::vector<uint8_t> block(size_t(4) << 20, 0xA5);
            for (int64_t sent = 0; sent < JobBytes;)
            {
                const ssize_t k = ::send(fd, block.data(), size_t(std::min<int64_t>(JobBytes - sent, int64_t(block.size()))), MSG_NOSIGNAL);
                if (k <= 0)
                    break;
                sent += k;
            }
        });
        auto pool = server->OutputProcessor_Share();
        // The server sees the printing status within its 1 s status wait: time from the first line.
        pool->full_wait_pop(10000);
        const auto start = Clock::now();
        int64_t received = 0;
        while (received < JobBytes)
        {
            ExpandBuffer* buffer = nullptr;
            if (!pool->full_pop(buffer, 5000) || !buffer)
                break;
            received += buffer->m_validLen;
            pool->empty_push(buffer, 1000);
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        sender.join();
        ::close(fd);
        server->StopCurrentClientConnection();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        Until([&] { return server->ProcessState_Get() == 4; });
        if (received != JobBytes)
            state.SkipWithError("the job did not arrive whole");
    }
    const double memcpySeconds = Memcpy_Seconds(bytesPerLine);
    state.counters["GB/s"] = double(JobBytes) / seconds / 1e9;
    state.counters["memcpy GB/s"] = double(JobBytes) / memcpySeconds / 1e9;
    state.counters["ratio to memcpy"] = memcpySeconds / seconds;
    server->StopAndWaitExit(0xFFFFFFFFu);
    CM_Helper::Recorder_Stop();
}
} // namespace

BENCHMARK(BM_JobOverLoopback)->Arg(8192)->Arg(65536)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
