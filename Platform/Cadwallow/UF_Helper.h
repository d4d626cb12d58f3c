#pragma once
// The firmware-update library stand-in: its start and release, the converter of raw images into update
// files (FirmwareFileConverter.h), and the update procedure. An update runs on the library's own
// thread, one at a time, and posts its progress as bus message 5 (a 4-byte float) in ten steps up to
// 100; the board protocol behind it is the library's and outside the system, so nothing reaches a board.
// Calls may come from any thread.
#include <string>
#include <vector>

#include "FirmwareFileConverter.h"
#include "UpdateFWProcedure.h"

class UF_Helper
{
public:
    UF_Helper() = delete;
    // Both always succeed and count their calls. UnInitialize ends a running update (a held one without
    // its last step) and joins its thread.
    static bool Initialize();
    static bool UnInitialize();

    // Starts an update: false ("failure"), nothing started, while one runs or when the file does not
    // read as an update file of the request's board type.
    static bool Cadwallow_Start(const UpdateFWProcedure::SInParam& param);
    // Waits up to ms of clock time for a running update to end (0 only asks): true when none runs.
    static bool Cadwallow_WaitExit(unsigned int ms);
    // FirmwareFileConverter::RawFile2UpdateFile; false for a null destination.
    static bool RawFirmwareFile2UpdateFile(const SFirmwareFileHeader& header, const std::wstring& source,
                                           const wchar_t* destination);

    // Test hooks: calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
    // Test hooks of the update: the requests of the starts that succeeded, in order; hold an update
    // before its last step until released (false releases); wait up to ms of clock time for an update
    // to reach the hold; the next start fails; the next update ends without its last step (no 100).
    static std::vector<UpdateFWProcedure::SInParam> Started_Test_Get();
    static void Hold_Test_Set(bool hold);
    static bool Hold_Test_WaitReached(unsigned int ms);
    static void NextStart_Test_Fail();
    static void NextUpdate_Test_Unfinished();
};
