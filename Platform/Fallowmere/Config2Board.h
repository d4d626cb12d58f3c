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

    // The X speeds the settings hold for the board's print strokes: the print-pass speed, the
    // print-return speed and the speed-up (acceleration) time of both.
    enum class EXSpeedKind : int
    {
        PrintSpeed = 1,
        PrintReturnSpeed = 2,
        PrintReturnSpeedupTime = 3,
    };
    // Each has the board take the stored value through the installed X-speed writer; false with a text
    // in error when none is installed, the writer refuses or the test switch of Fail_Set is on. Every
    // call's kind is recorded (also the refused ones).
    static bool Config2Board_Print_Speed(std::wstring& error);
    static bool Config2Board_PrintReturn_Speed(std::wstring& error);
    static bool Config2Board_PrintReturn_SpeedupTime(std::wstring& error);
    // Installs (or, with an empty function, removes) the X-speed writer: the kind in, the error text out.
    static void XSpeed_Writer_Set(std::function<bool(EXSpeedKind kind, std::wstring& error)> writer);
    static bool XSpeed_Writer_Exists();
    static std::function<bool(EXSpeedKind kind, std::wstring& error)> XSpeed_Writer_Get();
    // The kinds of the X-speed calls so far, in order; Clear forgets them.
    static std::vector<EXSpeedKind> XSpeed_Kinds_Get();
    static void XSpeed_Kinds_Clear();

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

    // Has the board take the stored paper property of printer style 11 through the installed paper
    // writer; false with a text in error when none is installed or the writer refuses (nothing then
    // reaches the board). Every call is counted (also the refused ones).
    static bool Config2Board_SPaperProperty_Ve82(std::wstring& error);
    // Installs (or, with an empty function, removes) the paper writer: the error text out.
    static void PaperProperty_Writer_Set(std::function<bool(std::wstring& error)> writer);
    static int PaperProperty_Count_Get();
};
