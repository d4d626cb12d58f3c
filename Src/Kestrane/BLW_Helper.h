#pragma once
#include <cstdint>
#include <string>

class BLW_Helper
{
public:
    // Reads "BoostLog.xml" and installs the three channel sinks unless they exist or file logging is
    // off; false when a sink cannot be created.
    static bool Initialize();
    // Removes the sinks. Always true.
    static bool UnInitialize();

    // The start folder: the working directory when this library was loaded (recorded once).
    static std::wstring StartFolder_Get();

    // Test hooks: the rotation size of sinks created afterwards (default 10 MiB), and whether the
    // sinks are installed.
    static void RotationSize_Set(uint64_t bytes);
    static bool SinksInstalled();
};
