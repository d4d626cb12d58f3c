#pragma once
// One drive output that an operator holds on with a button of a peripheral check page (both front
// ends): the press switches that output on by its name, the release switches it off again, and every
// other output of its device (the ink pumps included) keeps its state. A hold whose button goes while
// held down still ends with one release: the main program's layer sends it, the Qt button's owner gives
// it from its destructor; a second release switches nothing.
#include <cstdint>
#include <string>
#include <vector>

struct SDeviceDrive_Output;

class DriveOutput_Hold
{
public:
    // A switch of the device facade by output names (both front ends), which picks the machine's link.
    using Switch = bool (*)(const std::vector<std::string>& names);

    DriveOutput_Hold(Switch on, Switch off);

    void Output_Set(const SDeviceDrive_Output& output);
    // Both log a failure in the caller's scope, with the output's name, device and stored word. A press
    // holds even when refused (the release still switches off what part of it reached the board); a
    // release without a hold switches nothing and gives true.
    bool Press();
    bool Release();
    bool Held() const { return m_held; }
    const std::string& Name() const { return m_name; }

private:
    bool Log_Failure(const char* what) const;

    Switch m_on;
    Switch m_off;
    std::string m_name;  // GBK, as stored: the name the device layer switches by
    int32_t m_device = 0;
    uint32_t m_output = 0;  // the stored output word (for the log)
    bool m_held = false;
};
