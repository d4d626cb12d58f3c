// A 1 GiB job over loopback through the print-data server into a consumer that returns each buffer at
// once, for lines of 8 KiB and 64 KiB, beside memcpy of the same bytes in the same run: through the
// plain server, and deflated through the compressed server and its component's stand-in. Settings and
// the hot folder live below the start folder, as in the tests.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "CDLL_Vision_Compress.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "COnlinePortMonitor_Ve2.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "VisionInterface.h"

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

// Fresh settings (server port 0), an empty hot folder, the printer Ready, messages recorded.
void Settings_Prepare()
{
    GC_Helper::Store_Reload();
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    GC_Helper::DPOption().Common_Set(common, false);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(GC_Helper::DPConfig().HotFolderPath()), ec);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    CM_Helper::Recorder_Start();
}

int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return fd;
}

bool Send(int fd, const uint8_t* data, size_t n)
{
    while (n > 0)
    {
        const ssize_t k = ::send(fd, data, n, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        data += k;
        n -= size_t(k);
    }
    return true;
}

// The job's 84-byte header: JobBytes of 2-bit lines of the given length in Colours colours.
std::vector<uint8_t> Header_Make(int32_t bytesPerLine)
{
    const int32_t height = int32_t(JobBytes / (int64_t(bytesPerLine) * Colours));
    std::vector<uint8_t> header(84);
    const int32_t fields[] = {0x4557524B, 1, bytesPerLine * 4, height, Colours, 2, 720, 600, 0, bytesPerLine, 1, 2};
    std::memcpy(header.data(), fields, sizeof fields);
    return header;
}

// One job: the header is sent, the job announced, printing started, then `sendData` sends the raster
// data on its own thread while the consumer returns each buffer at once. Seconds from the first line
// to the last; negative when the job did not arrive whole.
double Job_Seconds(COnlinePortMonitor_Base& server, int fd, const std::vector<uint8_t>& header,
                   const std::function<void()>& sendData)
{
    Send(fd, header.data(), header.size());
    if (!Until(Announced))
        return -1;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    std::thread sender(sendData);
    auto pool = server.OutputProcessor_Share();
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
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sender.join();
    ::close(fd);
    server.StopCurrentClientConnection();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    Until([&] { return server.ProcessState_Get() == 4; });
    return received == JobBytes ? seconds : -1;
}

void Counters_Set(benchmark::State& state, double seconds, int32_t bytesPerLine)
{
    const double memcpySeconds = Memcpy_Seconds(bytesPerLine);
    state.counters["GB/s"] = double(JobBytes) / seconds / 1e9;
    state.counters["memcpy GB/s"] = double(JobBytes) / memcpySeconds / 1e9;
    state.counters["ratio to memcpy"] = memcpySeconds / seconds;
}

void BM_JobOverLoopback(benchmark::State& state)
{
    const int32_t bytesPerLine = int32_t(state.range(0));
    Settings_Prepare();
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
        const int fd = Connect(server->BoundPort_Get());
        seconds = Job_Seconds(*server, fd, Header_Make(bytesPerLine), [fd] {
            std::vector<uint8_t> block(size_t(4) << 20, 0xA5);
            for (int64_t sent = 0; sent < JobBytes; sent += int64_t(block.size()))
                if (!Send(fd, block.data(), block.size()))
                    break;
        });
        if (seconds < 0)
        {
            state.SkipWithError("the job did not arrive whole");
            break;
        }
        state.SetIterationTime(seconds);
    }
    Counters_Set(state, seconds, bytesPerLine);
    server->StopAndWaitExit(0xFFFFFFFFu);
    CM_Helper::Recorder_Stop();
}

// Deflates with full flushes, so that every block of the same bytes comes out the same: the stream is
// the header's piece, then the block's piece once per block. It is never finished: the server reads
// the announced bytes and closes.
class CBlockDeflater
{
public:
    CBlockDeflater() { deflateInit(&m_z, Z_BEST_SPEED); }
    ~CBlockDeflater() { deflateEnd(&m_z); }
    std::vector<uint8_t> Piece(const std::vector<uint8_t>& plain)
    {
        std::vector<uint8_t> out(compressBound(uLong(plain.size())) + 64);
        m_z.next_in = const_cast<Bytef*>(plain.data());
        m_z.avail_in = uInt(plain.size());
        m_z.next_out = out.data();
        m_z.avail_out = uInt(out.size());
        deflate(&m_z, Z_FULL_FLUSH);
        out.resize(out.size() - m_z.avail_out);
        return out;
    }

private:
    z_stream m_z{};
};

// 4 MiB of 2-bit halftone-like lines: dots of a slowly changing density, with blank stretches.
std::vector<uint8_t> Block_Make()
{
    std::vector<uint8_t> block(size_t(4) << 20);
    std::mt19937 random(11);
    for (size_t i = 0; i < block.size(); ++i)
    {
        const uint32_t r = random();
        const bool blank = (i / 3000) % 4 == 0;
        block[i] = blank ? 0 : uint8_t(r & (r >> 8) & (i & 0x4000 ? 0xFF : 0x55));
    }
    return block;
}

void BM_CompressedJobThroughTheStandIn(benchmark::State& state)
{
    const int32_t bytesPerLine = int32_t(state.range(0));
    Settings_Prepare();
    ::setenv("COMPRESS_PORT", "0", 1);
    auto server = std::make_unique<COnlinePortMonitor_Ve2>();
    if (!server->Create() || !Until([&] { return server->ProcessState_Get() == 4; }))
    {
        state.SkipWithError("the compressed server does not listen (is Compress.so beside the library?)");
        return;
    }
    int port = 0;
    if (void* module = ::dlopen(CDLL_Vision_Compress::ModulePath_Default().c_str(), RTLD_LAZY | RTLD_NOLOAD))
    {
        if (auto* get = reinterpret_cast<VisionTestBoundPort_Function*>(::dlsym(module, VisionExport_TestBoundPort)))
            port = get();
        ::dlclose(module);
    }
    CBlockDeflater deflater;
    const std::vector<uint8_t> header = deflater.Piece(Header_Make(bytesPerLine));
    const std::vector<uint8_t> block = Block_Make();
    const std::vector<uint8_t> piece = deflater.Piece(block);
    if (deflater.Piece(block) != piece)
    {
        state.SkipWithError("a block does not deflate the same twice");
        return;
    }
    double seconds = 0;
    for (auto _ : state)
    {
        const int fd = Connect(port);
        seconds = Job_Seconds(*server, fd, header, [&, fd] {
            for (int64_t sent = 0; sent < JobBytes; sent += int64_t(block.size()))
                if (!Send(fd, piece.data(), piece.size()))
                    break;
        });
        if (seconds < 0)
        {
            state.SkipWithError("the job did not arrive whole");
            break;
        }
        state.SetIterationTime(seconds);
    }
    Counters_Set(state, seconds, bytesPerLine);
    state.counters["deflate ratio"] = double(block.size()) / double(piece.size());
    server->StopAndWaitExit(0xFFFFFFFFu);
    CM_Helper::Recorder_Stop();
    ::unsetenv("COMPRESS_PORT");
}
} // namespace

BENCHMARK(BM_JobOverLoopback)->Arg(8192)->Arg(65536)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressedJobThroughTheStandIn)->Arg(8192)->Arg(65536)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
