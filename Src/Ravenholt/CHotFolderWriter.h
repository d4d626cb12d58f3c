#pragma once
// Writes a received header into the hot folder as a print file named from the local time
// (YYYYMMDDTHHMMSS.prt). The bytes go to a temporary name first, which the folder scan never takes
// for a job, and are then moved into place without replacing any entry and without following a link:
// a name already taken gets "_1", "_2" … before ".prt", so a queued job is never overwritten.
#include <cstddef>
#include <ctime>
#include <string>

class CHotFolderWriter
{
public:
    // "YYYYMMDDTHHMMSS" of the given local time.
    static std::wstring FileStem_Get(const std::tm& localTime);
    // Writes n bytes as the folder's next free name for the local time, creating the folder when
    // missing. path receives the final full path. False, with "failure" logged, when the file cannot
    // be written or no folder is given (an empty path); nothing is left behind then.
    static bool File_Write(const std::wstring& folder, const std::tm& localTime, const void* data, size_t n,
                           std::wstring& path);
    // The same at the current local time.
    static bool File_Write(const std::wstring& folder, const void* data, size_t n, std::wstring& path);
    // The same under a stem of the caller's ("YYYYMMDDTHHMMSS" or that with "_<n>").
    static bool File_Write_Stem(const std::wstring& folder, const std::wstring& stem, const void* data, size_t n,
                                std::wstring& path);
};
