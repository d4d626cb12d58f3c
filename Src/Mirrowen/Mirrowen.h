#pragma once
// The one entry through which a print of any print type is begun, paused, resumed, aborted, awaited
// and ended, one print at a time, after checks of a job's size against the machine's travel; beside
// it the raster-file queries and the writing of a test raster file. Every print operation goes
// through the process-wide print procedure (CPrintProcedure) under its lock; this class holds no
// state.
#include <cstdint>
#include <string>
#include <vector>

#include "EColorCode.h"
#include "EPrintType.h"

class IMirrowen_Print;

class Mirrowen
{
public:
    Mirrowen() = default;
    ~Mirrowen() = default;
    Mirrowen& operator=(const Mirrowen&) { return *this; }

    // The job's width and height checks (job prints only), then the print procedure's Print.
    static bool Print_Begin(EPrintType type, void* param);
    // Under the procedure's lock; true without a process.
    static bool Print_Abort();
    static bool Print_IsAbort_Get();
    // The procedure's Pause and Resume: false with "failure" without a process.
    static bool Print_Pause();
    static bool Print_Resume();
    // Waits up to ms (0 polls, 0xFFFFFFFF without limit) for the print thread, holding the lock the
    // whole time; true when it ended or there is no process.
    static bool Print_WaitExit(uint32_t ms);
    // Waits up to 1000 ms for the print thread and releases the process; false when it still runs.
    static bool Print_End();

    // True when a raster reader opens the file; nothing is logged.
    static bool IsValidRipFile(const std::wstring& path);
    // The reader's completeness of the file; false with "failure" when it does not open (or no path).
    static bool IsContentComplete(const wchar_t* path);
    // A hot-folder file that may still be arriving and is not judged yet: shorter than the raster header
    // its type word names (84, 90 or 48 bytes; fewer than 4 bytes hold no type word), however long it
    // stays so, or changed within HotFolderFile_Settled_s. Logged once while it stays so.
    static constexpr int HotFolderFile_Settled_s = 2;
    static bool HotFolderFile_IsArriving(const std::wstring& path);
    // The file's colour channels into colors; on failure "failure", the list untouched.
    static bool RipColorInfoList_Get(std::wstring path, std::vector<EColorCode>& colors);
    // Writes the source-pattern test raster file and waits for it; true only for a whole, closed file.
    static bool CreateRipFile(const std::wstring& path);

    static bool Initialize();
    static bool UnInitialize();
    static bool TestFunc(int unused);

    // ---- test seam ----
    // Puts an object in place of the print procedure behind the print operations (checks included);
    // null restores the procedure. The caller keeps it alive until it is replaced; a replacement waits
    // for the calls in flight inside the old one to return. Production never sets it.
    static void PrintStandIn_Test_Set(IMirrowen_Print* standIn);

private:
    friend struct Mirrowen_TestAccess;

    // The checks and the procedure's begin behind Print_Begin.
    static bool Print_Begin_Procedure(EPrintType type, void* param);

    static bool Check_JobWidth(EPrintType type);
    static bool Check_JobHeight(EPrintType type);
    static bool Check_ErrorCode();
};
