#pragma once
// The one board transfer of the settings image the program runs at a time. The worker belongs to the
// process, not to the page that started it: a page can be destroyed or rebuilt while a transfer goes
// on, and every page asks here whether one runs. The program joins a running transfer at exit, after
// its main window is gone and before the library stack is released.
#include <functional>
#include <string>

class SettingTransfer_Holder
{
public:
    SettingTransfer_Holder() = delete;

    // Starts the routine on the worker; false ("failure") while a transfer runs. A false result of
    // the routine is logged with its name, an escaping exception with its text ("Abnormal exception."
    // for another kind); in every case the holder is free again when the routine has ended.
    static bool Start(const std::string& name, std::function<bool()> routine);
    static bool Running();
    // Waits for a running transfer to end (the device layers' own time-outs bound it).
    static void Join();

    // Test hooks: a held transfer waits before its routine until released; the routine run in
    // place of the page's (an empty function restores the page's); how many transfers have ended.
    static void Hold_Test_Set(bool hold);
    static bool Hold_Test_WaitReached(unsigned int ms);
    static void Routine_Test_Set(std::function<bool()> routine);
    static unsigned Ended_Test_Count();
};
