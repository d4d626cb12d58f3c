#pragma once
// A scratch folder below the test's start folder, removed afterwards.
#include <gtest/gtest.h>

#include "CTiberonClock.h"

#include <filesystem>
#include <string>

class CTestFolder
{
public:
    CTestFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::absolute(std::string("scratch_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~CTestFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Speeds the shared clock up for one test and restores real time afterwards.
class CFastClock
{
public:
    explicit CFastClock(double factor = 1000.0) { CTiberonClock::SpeedFactor_Set(factor); }
    ~CFastClock() { CTiberonClock::SpeedFactor_Set(1.0); }
    CFastClock(const CFastClock&) = delete;
    CFastClock& operator=(const CFastClock&) = delete;
};
