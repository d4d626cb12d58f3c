#pragma once
// The stand-in RIP library put in a driver folder as "stvrip.so" and loaded from there, so that the
// library wrapper, which loads the same path, is served by the same module; its control bound.
// Tests that need a RIP library behind the wrapper hold one while the wrapper may call it (join the
// wrapper's jobs before it goes: it unloads the module).
#include <filesystem>
#include <string>

#include "StandInRipControl.h"

namespace standinripmodule
{
class CStandInRipModule
{
public:
    CStandInRipModule() = default;
    ~CStandInRipModule();
    CStandInRipModule(const CStandInRipModule&) = delete;
    CStandInRipModule& operator=(const CStandInRipModule&) = delete;

    // Copies the built module into the folder and loads it there; false with the reason in error.
    bool Install(const std::filesystem::path& built, const std::filesystem::path& folder, std::string& error);
    // Null until installed.
    IStandInRipControl* Control() const { return m_control; }

private:
    void* m_library = nullptr;
    IStandInRipControl* m_control = nullptr;
};
} // namespace standinripmodule
