#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class ExpandBuffer;

class FileHelper
{
public:
    // Full paths of the folder's files (not folders), sorted; false when it cannot be listed. paths is
    // replaced. A symbolic link to a file counts as a file unless linksPassedOver is set (an open
    // would follow the link wherever it leads, out of the folder too). A file whose name does not
    // convert exactly is left out with a log line naming it (listed_path_get).
    static bool all_files_get(const std::wstring& folder, bool recursive, std::vector<std::wstring>& paths,
                              bool linksPassedOver = false);
    // Whether path is folder or lies below it, compared by whole path components after both are made
    // absolute and resolved (links followed as far as the path exists; "a/bc" is not inside "a/b").
    // False when either is empty or cannot be resolved.
    static bool path_inside_folder(const std::wstring& path, const std::wstring& folder);
    // Whether the two paths name one existing file, however each is written (a relative form, a
    // symbolic or a hard link); false when either cannot be resolved.
    static bool same_file(const std::wstring& a, const std::wstring& b);
    // True when something exists at the path; false when it does not or its status cannot be read.
    static bool path_exists(const std::wstring& path);
    // Deletes the file (a link itself, never what it points at; never a folder); false with the reason
    // logged when nothing was removed.
    static bool remove_file(const std::wstring& path);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool create_directory_by_folder_path(const std::wstring& folder);
    // Creates the folder that holds the file, and its missing parents.
    static bool create_directory_by_file_path(const std::wstring& filePath);
    // Replaces the file at path with the bytes through kestrane::File_Replace: a temporary file beside
    // it, flushed to the disk and renamed into place, the folder flushed after, so that neither a crash
    // nor a power cut leaves it half-written. syncToDisk false skips the flushes: only for files that
    // hold no state (debugging dumps). False with "failure" when nothing was written.
    static bool write_file_atomic(const std::wstring& path, const void* data, size_t n, bool syncToDisk = true);
    // The whole file into the buffer (replaced). False with "failure", the buffer emptied, for a file
    // that cannot be opened or read, or one larger than a buffer can hold.
    static bool file_2_buffer(const std::wstring& path, ExpandBuffer& buffer);

    // Files written under a hidden temporary name and moved into place only when whole, so that a
    // folder scan never takes a half-written file and a file already there is never replaced.
    // Creates a new, empty file in folder for a file of the given stem, under a hidden name that does
    // not end in the final name's extension ("." + stem cut to 64 bytes + "." + process id + "." +
    // counter + ".tmp"), without following a link; fd is write-only and close-on-exec. False with the
    // reason when it cannot be made.
    static bool temp_file_create(const std::wstring& folder, const std::wstring& stem, int& fd,
                                 std::wstring& tempPath, std::string& reason);
    // Moves the temporary (made by temp_file_create in folder) to folder / stem + extension or, when
    // that name is taken by any entry (a link, dangling or not, included), the first free of
    // stem + "_1" + extension, stem + "_2" + extension … stem + "_9999" + extension; never replaces
    // and never follows an entry. finalPath receives the path taken. False with the reason; the
    // temporary is then left to the caller.
    static bool temp_file_move_free_name(const std::wstring& tempPath, const std::wstring& folder,
                                         const std::wstring& stem, const std::wstring& extension,
                                         std::wstring& finalPath, std::string& reason);
    // Removes a temporary; false with the reason when it is still there.
    static bool temp_file_remove(const std::wstring& tempPath, std::string& reason);
    // The same relative to open folders (names in native bytes), so that a folder checked once is the
    // folder used, whatever is put under its name meanwhile. The move takes tempName relative to fromFd
    // (AT_FDCWD: a path) into folderFd; finalName receives the name taken there.
    static bool temp_file_create_at(int folderFd, const std::string& stem, int& fd, std::string& tempName,
                                    std::string& reason);
    static bool temp_file_move_free_name_at(int fromFd, const std::string& tempName, int folderFd,
                                            const std::string& stem, const std::string& extension,
                                            std::string& finalName, std::string& reason);
    static bool temp_file_remove_at(int folderFd, const std::string& tempName, std::string& reason);

    // The native (UTF-8) form of a wide path for the system calls, and back. A character with no UTF-8
    // form (a lone surrogate) becomes U+FFFD with one failure line naming the path: never dropped, which
    // would name another file, and never thrown.
    static std::string native_path_get(const std::wstring& path);
    static std::wstring wide_path_get(const std::string& nativePath);
    // The wide form of a path as a folder listing gives it, only when its bytes convert exactly: the
    // lossy form of "nu_\xFF.prn" is "nu_.prn", another file's name (printed, or deleted, in its
    // place). False with the line that names it, its bad bytes escaped, and says why.
    static bool listed_path_get(const std::string& nativePath, std::wstring& path, std::string& refusal);
    // A wide path as a file-system path, and back. The standard library's own wide conversion goes
    // through the "C" locale and throws on any non-ASCII character: always convert through these.
    static std::filesystem::path fs_path(const std::wstring& path);
    static std::wstring wide_path_get(const std::filesystem::path& path);
};
