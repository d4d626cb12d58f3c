#include "RipClientTestSupport.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "AutoRipProcedure.h"
#include "BLW_Helper.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "GC_Helper.h"
#include "ProcessCmd_zolv.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace ripclient
{
namespace
{
std::string RipClient_FileRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RipClient_Channel(const std::string& channel)
{
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(StartFolder() / "Log" / channel, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto& file : files)
        text += RipClient_FileRead(file);
    return text;
}
} // namespace

std::string Golden(const std::string& name)
{
    std::string text = RipClient_FileRead(fs::path(PRINTER_FIXTURES) / "rip_service" / (name + ".json"));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    EXPECT_FALSE(text.empty()) << "no golden text " << name;
    return text;
}

CLogMark::CLogMark(const char* channel) : m_channel(channel), m_size(RipClient_Channel(channel).size())
{
}

std::string CLogMark::Text() const
{
    const std::string text = RipClient_Channel(m_channel);
    return text.size() > m_size ? text.substr(m_size) : std::string();
}

size_t CLogMark::Count(const std::string& needle) const
{
    const std::string text = Text();
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

bool Wait_Until(const std::function<bool()>& pred, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

fs::path StartFolder()
{
    return fs::path(BLW_Helper::StartFolder_Get());
}

fs::path Scratch(const std::string& name)
{
    const fs::path folder = StartFolder() / "scratch" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void File_Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<SBrannochMessage> Messages_Of(EBrannochId id)
{
    std::vector<SBrannochMessage> found;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        if (message.id == id)
            found.push_back(message);
    return found;
}

std::u16string U16(const std::wstring& text)
{
    return StringUtils::wstring_2_u16string(text);
}

float Float_Of(const SBrannochMessage& message)
{
    float value = -1;
    if (message.payload.size() == sizeof value)
        std::memcpy(&value, message.payload.data(), sizeof value);
    return value;
}

void CRipClientTest::SetUp()
{
    m_runningBefore = CustomThreadBase::RunningCount();
    CTiberonClock::SpeedFactor_Set(m_clockFactor);
    const fs::path settings = StartFolder() / "AssemblyData" / "Variable";
    fs::remove_all(settings);
    fs::create_directories(settings);
    ASSERT_TRUE(GC_Helper::Store_Reload());
    CM_Helper::Recorder_Start();
}

void CRipClientTest::TearDown()
{
    AutoRipProcedure::RemoveRefused_Set(false);
    AutoRipProcedure::ScanHook_Set({});
    m_service.reset();
    CM_Helper::Recorder_Stop();
    ProcessCmd_zolv::ServerPort_Set(0);
    if (m_unusedPortFd >= 0)
        ::close(m_unusedPortFd);
    m_unusedPortFd = -1;
    CTiberonClock::SpeedFactor_Set(1.0);
}

ripstandin::CRipServiceStandIn& CRipClientTest::Service_Start(uint16_t port)
{
    m_service.reset();
    m_service = std::make_unique<ripstandin::CRipServiceStandIn>(port);
    ProcessCmd_zolv::ServerPort_Set(m_service->Port());
    return *m_service;
}

uint16_t CRipClientTest::Port_Unused()
{
    if (m_unusedPortFd < 0)
    {
        m_unusedPortFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_unusedPortFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    EXPECT_EQ(::getsockname(m_unusedPortFd, reinterpret_cast<sockaddr*>(&bound), &length), 0);
    const uint16_t port = ntohs(bound.sin_port);
    ProcessCmd_zolv::ServerPort_Set(port);
    return port;
}
} // namespace ripclient
