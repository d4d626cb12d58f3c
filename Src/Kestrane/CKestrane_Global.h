#pragma once
// The logging library's set-up: moves old log files into the channel folders and installs the three
// channel sinks. Created when the library is loaded, released at process exit.
#include <cstdint>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"

class CKestrane_Global
{
public:
    // Reads "BoostLog.xml" and installs the sinks unless file logging is off or they exist.
    static bool Create(const std::wstring& prefix);
    // Removes every sink of the logging core. Always true.
    static bool Release();
    static bool IsCreated();

    // Moves log files lying directly in the folder (the start folder by default) into its
    // "Log/<channel>" folders. Only the file name is matched, never the folders above it.
    static void OldLogFiles_Move();
    static void OldLogFiles_Move(const std::wstring& startFolder);
    // The channel folder whose pattern the file name matches, or None.
    static ESeverityLevel FileName_Channel(const std::string& fileName);
    static bool move_file(std::wstring from, std::wstring to);
    static bool File_IsMovable(const std::wstring& path);
    // Full paths of the entries directly in the folder that are not folders.
    static std::vector<std::wstring> Folder_2_FilePath_NoneRecursive(const std::wstring& folder);

    // "<prefix>_<Kind>_%Y%m%d_%H%M%S_%f.log" below "<start>/Log/<Kind>".
    static std::string LogFilePath_Make(const std::wstring& prefix, ESeverityLevel level);
    static std::string CollectorFolder_Make(ESeverityLevel level);

    static void RotationSize_Set(uint64_t bytes);

private:
    static bool Sinks_Create(const std::wstring& prefix);
    static bool Sink_Add(const std::wstring& prefix, ESeverityLevel level, bool autoFlush);
};
