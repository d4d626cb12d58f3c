#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class FileHelper
{
public:
    // Full paths of the folder's files (not folders), sorted; false when it cannot be listed. paths is
    // replaced.
    static bool all_files_get(const std::wstring& folder, bool recursive, std::vector<std::wstring>& paths);
    // True when something exists at the path; false when it does not or its status cannot be read.
    static bool path_exists(const std::wstring& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool create_directory_by_folder_path(const std::wstring& folder);
    // Creates the folder that holds the file, and its missing parents.
    static bool create_directory_by_file_path(const std::wstring& filePath);
    // Replaces the file at path with the bytes through kestrane::File_Replace: a temporary file beside
    // it, flushed to the disk and renamed into place, the folder flushed after, so that neither a crash
    // nor a power cut leaves it half-written. syncToDisk false skips the flushes: only for files that
    // hold no state (debugging dumps). False with "failure" when nothing was written.
    static bool write_file_atomic(const std::wstring& path, const void* data, size_t n, bool syncToDisk = true);

    // The native (UTF-8) form of a wide path for the system calls, and back.
    static std::string native_path_get(const std::wstring& path);
    static std::wstring wide_path_get(const std::string& nativePath);
    // A wide path as a file-system path, and back. The standard library's own wide conversion goes
    // through the "C" locale and throws on any non-ASCII character: always convert through these.
    static std::filesystem::path fs_path(const std::wstring& path);
    static std::wstring wide_path_get(const std::filesystem::path& path);
};
