#pragma once
// A print-data server on a free loopback port, fresh settings and hot folder, a plain blocking client
// (and one that deflates what it sends, for the compressed variant) and a consumer that drains the
// server's pool the way the network receiver does.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CDLL_Vision_Compress.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "COnlinePortMonitor_Ve2.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HotFolder.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"
#include "StreamClient.h"
#include "VisionInterface.h"

namespace servertest
{
namespace fs = std::filesystem;

using streamclient::Until;
using streamclient::CClient;
using streamclient::CDeflateClient;
using streamclient::Deflated;

inline std::vector<std::u16string> Message41_Paths()
{
    std::vector<std::u16string> paths;
    for (const auto& message : CM_Helper::Recorded_Get())
        if (message.id == EBrannochId::HotFolderFile_Received)
            paths.push_back(message.Text_Get());
    return paths;
}

inline size_t Message_Count(EBrannochId id)
{
    size_t n = 0;
    for (const auto& message : CM_Helper::Recorded_Get())
        n += message.id == id;
    return n;
}

// A shape the default machine settings print: 72 pixels of 2 bits, 4 colours, 720 x 600 dpi.
inline rastertest::SRasterShape Shape(int32_t height = 6, int32_t width = 72, int32_t bytesPerLine = 18)
{
    rastertest::SRasterShape shape;
    shape.width = width;
    shape.bytesPerLine = bytesPerLine;
    shape.height = height;
    shape.passNum = 2;
    return shape;
}

inline std::vector<uint8_t> Body(const rastertest::SRasterShape& shape)
{
    const auto file = rastertest::File_Make(shape);
    return std::vector<uint8_t>(file.begin() + rastertest::HeaderSize(shape.magic), file.end());
}

// Pops full buffers of the pool until `bytes` arrived (or the time is up), returning them at once.
inline std::vector<uint8_t> Drain(CRyxPtrQueueBuffer<ExpandBuffer>& pool, size_t bytes, int seconds = 30)
{
    std::vector<uint8_t> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (got.size() < bytes && std::chrono::steady_clock::now() < end)
    {
        ExpandBuffer* buffer = nullptr;
        if (!pool.full_pop(buffer, 50) || !buffer)
            continue;
        got.insert(got.end(), buffer->m_buffer, buffer->m_buffer + buffer->m_validLen);
        pool.empty_push(buffer, 1000);
    }
    return got;
}

inline fs::path HotFolder()
{
    return FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
}

inline size_t HotFolder_FileCount()
{
    std::error_code ec;
    size_t n = 0;
    for (auto it = fs::directory_iterator(HotFolder(), ec); !ec && it != fs::directory_iterator(); ++it)
        ++n;
    return n;
}

// A whole job: header, message 41 with the file, printing, data drained intact, completion, Ready.
template <class TClient>
void Job_ServeIntact(COnlinePortMonitor_Base& server, int port, const rastertest::SRasterShape& shape)
{
    const size_t before = Message41_Paths().size();
    TClient client(port);
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(rastertest::Header_Make(shape)));
    ASSERT_TRUE(Until([&] { return Message41_Paths().size() > before; }));
    std::wstring path;
    ASSERT_TRUE(server.HotFolderFilePath_Get(path));
    // Built before printing starts: the server counts its stall time from then on.
    const auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    std::thread sender([&] { EXPECT_TRUE(client.Send(body) && client.HalfClose()); });
    auto pool = server.OutputProcessor_Share();
    ASSERT_TRUE(pool);
    const auto got = Drain(*pool, body.size());
    sender.join();
    EXPECT_TRUE(got == body) << "received " << got.size() << " of " << body.size() << " bytes";
    EXPECT_TRUE(server.StopCurrentClientConnection());
    EXPECT_TRUE(client.ClosedByServer());
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Until([&] { return server.ProcessState_Get() == 4 && !server.IsRunningOfClient(); }));
}

// Fresh settings (server port 0), hot folder and message record; the printer Ready; the clock sped up.
class CServerSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
        std::error_code ec;
        fs::remove_all(HotFolder(), ec);
        fs::remove_all("out", ec);
        fs::create_directories("out");
        CTiberonClock::SpeedFactor_Set(10.0);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        CM_Helper::PostRefused_Set(false);
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        CTiberonClock::SpeedFactor_Set(1.0);
        GC_Helper::Store_Reload();
    }
};

// A running Ve1 server listening on its port.
class CServerTest : public CServerSettings
{
protected:
    void SetUp() override
    {
        CServerSettings::SetUp();
        server = std::make_unique<COnlinePortMonitor_Ve1>();
        ASSERT_TRUE(server->Create());
        ASSERT_TRUE(Until([&] { return server->BoundPort_Get() != 0 && server->ProcessState_Get() == 4; }));
        port = server->BoundPort_Get();
    }
    void TearDown() override
    {
        if (server)
        {
            EXPECT_TRUE(server->StopAndWaitExit(CTiberonClock::Infinite));
        }
        server.reset();
        CServerSettings::TearDown();
    }

    void Job_ServeIntact(const rastertest::SRasterShape& shape) { servertest::Job_ServeIntact<CClient>(*server, port, shape); }

    std::unique_ptr<COnlinePortMonitor_Ve1> server;
    int port = 0;
};

// The compression component's test export: the port its object listens on (0 when none).
inline int VisionPort_Get()
{
    const std::string path = CDLL_Vision_Compress::ModulePath_Default().string();
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!module)
        return 0;
    int port = 0;
    if (auto* get = reinterpret_cast<VisionTestBoundPort_Function*>(::dlsym(module, VisionExport_TestBoundPort)))
        port = get();
    ::dlclose(module);
    return port;
}

// An in-process component: it accepts `accepts` clients, each handing out `stream` as a stream that
// has ended, and counts its entry point calls.
class CFakeVision final : public VisionInterface
{
public:
    bool Server_Start() override { return start; }
    bool Client_Close() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        return true;
    }
    bool Client_Accept() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (accepts <= 0)
            return false;
        --accepts;
        m_closed = false;
        m_at = 0;
        return true;
    }
    int64_t Data_Available() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_closed ? 0 : int64_t(stream.size() - m_at);
    }
    bool Data_Read(void* destination, int32_t count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed || count < 0 || size_t(count) > stream.size() - m_at)
            return false;
        std::memcpy(destination, stream.data() + m_at, size_t(count));
        m_at += size_t(count);
        return true;
    }
    int64_t Client_Error() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_closed ? VisionClient_Closed : VisionClient_Ended;
    }

    bool start = true;
    int accepts = 0;
    std::vector<uint8_t> stream;

private:
    std::mutex m_mutex;
    bool m_closed = true;
    size_t m_at = 0;
};

struct SFakeComponent
{
    std::unique_ptr<CDLL_Vision_Compress> Binding()
    {
        return std::make_unique<CDLL_Vision_Compress>(
            [this]() -> VisionInterface* {
                ++creates;
                return giveNull ? nullptr : &vision;
            },
            [this] { ++releases; });
    }
    CFakeVision vision;
    bool giveNull = false;
    std::atomic<int> creates{0};
    std::atomic<int> releases{0};
};

// A running compressed server, its component listening on a free port.
class CVisionServerTest : public CServerSettings
{
protected:
    void SetUp() override
    {
        CServerSettings::SetUp();
        ::setenv("COMPRESS_PORT", "0", 1);
        server = std::make_unique<COnlinePortMonitor_Ve2>();
        ASSERT_TRUE(server->Create());
        ASSERT_TRUE(Until([&] { return server->ProcessState_Get() == 4 && VisionPort_Get() != 0; }));
        port = VisionPort_Get();
    }
    void TearDown() override
    {
        if (server)
        {
            EXPECT_TRUE(server->StopAndWaitExit(CTiberonClock::Infinite));
        }
        server.reset();
        ::unsetenv("COMPRESS_PORT");
        CServerSettings::TearDown();
    }
    void Job_ServeIntact(const rastertest::SRasterShape& shape)
    {
        servertest::Job_ServeIntact<CDeflateClient>(*server, port, shape);
    }

    std::unique_ptr<COnlinePortMonitor_Ve2> server;
    int port = 0;
};
} // namespace servertest
