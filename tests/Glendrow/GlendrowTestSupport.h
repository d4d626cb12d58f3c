#pragma once
// Fixture of the RIP library wrapper's tests against the stand-in RIP library: fresh settings with
// the RIP's driver file and mode, a driver folder of its own below the start folder, the bus recorded,
// the plug-in path fixed; the stand-in copied into the driver folder and its control bound; the log
// channels read from a mark. The bodies are in GlendrowTestSupport.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StandInRipControl.h"
#include "StandInRipModule.h"

namespace glendrowtest
{
// Which build of the stand-in goes into the driver folder.
enum class EStandIn
{
    Full,
    WithoutCancel,
};

// The recorded bus messages, one line each: "44 0" (progress), "42 <path>", "6 <text>" (UTF-8), or
// "<id> (<n> bytes)" for any other.
std::vector<std::string> Bus_Lines();
// Whether the recorded messages hold the line.
bool Bus_Has(const std::string& line);

// Writes a marker into a log channel; Log_Since gives what the channel received behind it.
std::string Log_Mark(const char* channel);
std::string Log_Since(const std::string& marker, const char* channel);
size_t Count_Of(const std::string& text, const std::string& needle);

std::string Utf8(const std::wstring& text);

class CGlendrowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the stand-in's build into the driver folder as "stvrip.so" and binds its control; the
    // wrapper then loads the same module. Call under ASSERT_NO_FATAL_FAILURE.
    void StandIn_Install(EStandIn build = EStandIn::Full);
    IStandInRipControl& StandIn() { return *m_control; }
    // Scripts one answer of each text, in order.
    void Answers(const std::vector<std::string>& texts);

    // The start folder, the driver folder and the driver file the settings name.
    std::filesystem::path m_start;
    std::filesystem::path m_driverFolder;
    std::filesystem::path m_driverFile;
    // A folder for the tests' images and print files.
    std::filesystem::path m_images;

    static constexpr const wchar_t* PluginPath = L"/opt/plug-ins/Pashmere.so";

private:
    std::unique_ptr<standinripmodule::CStandInRipModule> m_module;
    IStandInRipControl* m_control = nullptr;
};
} // namespace glendrowtest
