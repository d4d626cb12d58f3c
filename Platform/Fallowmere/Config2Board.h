#pragma once
// Writes the machine configuration from the settings to the board (a board that has just been powered
// on holds none). The printer-status library cannot reach the board itself, so the device layer's user
// installs the writer; without one, Execute fails.
#include <functional>
#include <string>
#include <vector>

class Config2Board
{
public:
    // Runs the installed writer; false when none is installed, the writer refuses, or a test made it
    // fail (the caller logs).
    static bool Execute();
    // Installs (or, with an empty function, removes) the writer.
    static void Writer_Set(std::function<bool()> writer);
    static bool Writer_Exists();
    // Test hook: every Execute and every waveform write fails (nothing is written) while set.
    static void Fail_Set(bool fail);
    // Executes run so far (also the failed ones).
    static int ExecuteCount_Get();

    // Has the boards take the stored waveform and voltages through the installed waveform writer; false
    // with a text in error when no writer is installed, the writer refuses or the test switch of Fail_Set
    // is on.
    static bool Config2Board_Waveform_and_Voltage(std::wstring& error);
    // Installs (or, with an empty function, removes) the waveform writer: the error text out.
    static void Waveform_Writer_Set(std::function<bool(std::wstring& error)> writer);
    static bool Waveform_Writer_Exists();
    // The installed waveform writer (empty: none), for a test that puts its own in for a while.
    static std::function<bool(std::wstring& error)> Waveform_Writer_Get();

    // Writes the UV lamp parameters of a colour group (its key) to the board through the installed UV
    // writer; false with a text for the log in message when the writer or the test switch refuses.
    // Without a writer nothing is written and the result is true. Every call's key is recorded.
    static bool Config2Board_UVParam(const std::wstring& key, std::wstring& message);
    // Installs (or, with an empty function, removes) the UV writer: the key in, the message out.
    static void UVParam_Writer_Set(std::function<bool(const std::wstring& key, std::wstring& message)> writer);
    // Test hook: while set, every UV write is refused with this message (the writer is not called).
    static void UVParam_Refuse_Set(bool refuse, const std::wstring& message = L"the UV parameters were refused");
    // The keys of the UV writes so far, in order (also the refused ones); Clear forgets them.
    static std::vector<std::wstring> UVParam_Keys_Get();
    static void UVParam_Keys_Clear();
};
