#pragma once
// Writes the machine configuration from the settings to the board (a board that has just been powered
// on holds none). The printer-status library cannot reach the board itself, so the device layer's user
// installs the writer; without one, Execute fails.
#include <functional>

class Config2Board
{
public:
    // Runs the installed writer; false when none is installed, the writer refuses, or a test made it
    // fail (the caller logs).
    static bool Execute();
    // Installs (or, with an empty function, removes) the writer.
    static void Writer_Set(std::function<bool()> writer);
    static bool Writer_Exists();
    // Test hook: every Execute fails (nothing is written) while set.
    static void Fail_Set(bool fail);
    // Executes run so far (also the failed ones).
    static int ExecuteCount_Get();
};
