#pragma once
// Fixture of the RIP service client's tests: the clock sped up, fresh settings with their folder, the
// message bus recorded, the client pointed at a stand-in service's port; the log channels read from a
// mark; waiting for a condition on real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "RipServiceStandIn.h"

namespace ripclient
{
// The golden text tests/fixtures/rip_service/<name>.json without its closing line break.
std::string Golden(const std::string& name);

// The text written to a log channel ("Info", "Error") after construction.
class CLogMark
{
public:
    explicit CLogMark(const char* channel);
    std::string Text() const;
    bool Has(const std::string& needle) const { return Text().find(needle) != std::string::npos; }
    size_t Count(const std::string& needle) const;

private:
    std::string m_channel;
    size_t m_size;
};

// Polls pred on real time until it holds; false when timeout passed first.
bool Wait_Until(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(30));

std::filesystem::path StartFolder();
// A fresh folder below the start folder.
std::filesystem::path Scratch(const std::string& name);
void File_Write(const std::filesystem::path& path, const std::string& bytes);

// The messages of the id recorded since the fixture started.
std::vector<SBrannochMessage> Messages_Of(EBrannochId id);
// A UTF-16 text as the tests compare it.
std::u16string U16(const std::wstring& text);
float Float_Of(const SBrannochMessage& message);

class CRipClientTest : public ::testing::Test
{
protected:
    // The clock factor of the test; the default gives a 1000 ms pause 50 ms of real time.
    explicit CRipClientTest(double clockFactor = 20.0) : m_clockFactor(clockFactor) {}
    void SetUp() override;
    void TearDown() override;

    // A stand-in service on a port of its own, which the client then uses.
    ripstandin::CRipServiceStandIn& Service_Start(uint16_t port = 0);
    void Service_Stop() { m_service.reset(); }
    // Points the client at a port that no service listens on and none can take during the test (a
    // socket of the test is bound to it without listening).
    uint16_t Port_Unused();

    double m_clockFactor;
    std::unique_ptr<ripstandin::CRipServiceStandIn> m_service;
    int m_runningBefore = 0;
    int m_unusedPortFd = -1;
};
} // namespace ripclient
