/*
 * Gives callers that hold wide-string paths file operations done by POSIX calls and
 * std::filesystem on UTF-8 bytes. Paths go in through native_path_get or fs_path and come back
 * through wide_path_get, or for folder listings through listed_path_get, which refuses inexact
 * names. A temporary file runs through three steps: create returns an open descriptor and a hidden
 * name, the caller fills the file, a move gives it a free final name or a remove discards it. The
 * path-named create and move open the folder and hand over to the _at versions. The temporary-name
 * counter is the only state kept between calls.
 */
#include "FileHelper.h"

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"
#include "KestraneFile.h"
#include "StringUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

std::string FileHelper::native_path_get(const std::wstring& path)
{
    std::string native;
    std::string reason;
    if (StringUtils::wstring_2_string_checked(path, native, reason, CCharSetName::UTF_8))
        return native;
    // Dropping the character would name another file ("a\xD800b" is not "ab"): the replacement
    // character names none the program made, so the path reads as a file that is not there.
    std::wstring replaced = path;
    for (wchar_t& ch : replaced)
    {
        // The unsigned cast turns a negative wchar_t into a value far above 0x10FFFF, so the one
        // upper bound catches it too.
        const auto code = static_cast<uint32_t>(ch);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            ch = L'\uFFFD';
    }
    native = StringUtils::wstring_2_string(replaced, CCharSetName::UTF_8);
    KLOG(Error) << "failure: the path " << native << " does not convert to UTF-8: " << reason;
    return native;
}

std::wstring FileHelper::wide_path_get(const std::string& nativePath)
{
    return StringUtils::string_2_wstring(nativePath, CCharSetName::UTF_8);
}

std::filesystem::path FileHelper::fs_path(const std::wstring& path)
{
    return std::filesystem::path(native_path_get(path));
}

std::wstring FileHelper::wide_path_get(const std::filesystem::path& path)
{
    return wide_path_get(path.native());
}

bool FileHelper::listed_path_get(const std::string& nativePath, std::wstring& path, std::string& refusal)
{
    std::string reason;
    if (StringUtils::string_2_wstring_checked(nativePath, path, reason, CCharSetName::UTF_8))
        return true;
    refusal = StringUtils::utf8_escaped(nativePath) + " is passed over, its name does not convert exactly: " + reason;
    return false;
}

namespace
{
// Serves the flat and the recursive iterator alike. It advances with increment(ec) because ++
// would throw when reading a folder fails. An error can also leave the iterator at its end, so
// only the test after the loop tells a failed listing from a finished one.
template <class Iterator>
bool Files_Collect(Iterator it, std::vector<std::wstring>& paths, const std::string& folder, bool linksPassedOver)
{
    std::error_code ec;
    for (const Iterator end{}; it != end; it.increment(ec))
    {
        if (ec)
            break;
        // Type errors get their own code, so an entry whose type cannot be read is passed over and
        // does not end the listing. The link test comes first because is_regular_file follows
        // links and would accept a link to a file.
        std::error_code typeEc;
        if (linksPassedOver && it->is_symlink(typeEc))
            continue;
        if (!it->is_regular_file(typeEc))
            continue;
        std::wstring path;
        std::string refusal;
        if (FileHelper::listed_path_get(it->path().native(), path, refusal))
            paths.push_back(std::move(path));
        else
            KLOG(Error) << "failure: " << refusal;
    }
    if (ec)
    {
        KLOG(Error) << "failure: list folder " << folder << ": " << ec.message();
        return false;
    }
    return true;
}
} // namespace

bool FileHelper::all_files_get(const std::wstring& folder, bool recursive, std::vector<std::wstring>& paths,
                               bool linksPassedOver)
{
    KLOG_SCOPE();
    paths.clear();
    const std::string native = native_path_get(folder);
    std::error_code ec;
    bool ok = false;
    if (recursive)
    {
        // Subfolders the process may not read are passed over. Linked folders are not entered, as
        // follow_directory_symlink is not given, so a link back to a parent cannot make the walk
        // loop.
        fs::recursive_directory_iterator it(native, fs::directory_options::skip_permission_denied, ec);
        ok = !ec && Files_Collect(std::move(it), paths, native, linksPassedOver);
    }
    else
    {
        fs::directory_iterator it(native, ec);
        ok = !ec && Files_Collect(std::move(it), paths, native, linksPassedOver);
    }
    // This ec holds only a failure to open the folder; Files_Collect logs a failure part-way
    // itself, so neither is logged twice.
    if (ec)
        KLOG(Error) << "failure: list folder " << native << ": " << ec.message();
    if (!ok)
    {
        // A partial list is dropped, so that a caller cannot take it for the whole folder.
        paths.clear();
        return false;
    }
    // Directory iteration has no defined order. The sort compares character values, so "b10" comes
    // before "b2".
    std::sort(paths.begin(), paths.end());
    return true;
}

bool FileHelper::create_directory_by_folder_path(const std::wstring& folder)
{
    KLOG_SCOPE();
    if (folder.empty())
    {
        KLOG(Error) << "failure: create folder: empty path";
        return false;
    }
    const std::string native = native_path_get(folder);
    std::error_code ec;
    fs::create_directories(native, ec);
    // Success is judged by what stands at the path now: create_directories also returns false for
    // a folder that already existed, so its result would not tell.
    if (fs::is_directory(native, ec))
        return true;
    KLOG(Error) << "failure: create folder " << native << (ec ? ": " + ec.message() : std::string());
    return false;
}

bool FileHelper::create_directory_by_file_path(const std::wstring& filePath)
{
    const fs::path parent = fs_path(filePath).parent_path();
    if (parent.empty())
        return true; // the file lies in the working folder
    return create_directory_by_folder_path(wide_path_get(parent));
}

bool FileHelper::write_file_atomic(const std::wstring& path, const void* data, size_t n, bool syncToDisk)
{
    KLOG_SCOPE();
    const fs::path target = fs_path(path);
    std::string reason;
    if (!kestrane::File_Replace(target, data, n, reason, syncToDisk))
    {
        KLOG(Error) << "failure: write file " << target.native() << ": " << reason;
        return false;
    }
    return true;
}

bool FileHelper::path_inside_folder(const std::wstring& path, const std::wstring& folder)
{
    if (path.empty() || folder.empty())
        return false;
    std::error_code error;
    // Made absolute first, since weakly_canonical can leave a path relative when no part of it
    // exists, and a relative path would never match a rooted one.
    const fs::path inner = fs::weakly_canonical(fs::absolute(fs_path(path), error), error);
    if (error)
        return false;
    const fs::path outer = fs::weakly_canonical(fs::absolute(fs_path(folder), error), error);
    if (error)
        return false;
    // Compared component by component; a trailing separator gives an empty last component.
    auto i = inner.begin();
    for (const fs::path& component : outer)
    {
        if (component.empty())
            continue;
        // For the folder /a/b, the path /a/bc fails at "bc" against "b", and /a fails because it
        // runs out first. /a/b itself matches to the end and counts as inside.
        if (i == inner.end() || component != *i)
            return false;
        ++i;
    }
    return true;
}

bool FileHelper::same_file(const std::wstring& a, const std::wstring& b)
{
    // The device and inode of both, as the file system's own equivalence test compares them.
    std::error_code error;
    const bool same = fs::equivalent(fs_path(a), fs_path(b), error);
    return !error && same;
}

bool FileHelper::path_exists(const std::wstring& path)
{
    std::error_code error;
    // status follows links, so a dangling link counts as not existing.
    const auto status = std::filesystem::status(fs_path(path), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

bool FileHelper::remove_file(const std::wstring& path)
{
    KLOG_SCOPE();
    const std::string native = native_path_get(path);
    // unlink, not remove: a folder in the file's place is refused, not emptied away.
    if (::unlink(native.c_str()) != 0)
    {
        // Copied before the log calls, which may change errno.
        const int error = errno;
        KLOG(Error) << "failure: remove file " << native << ": " << std::strerror(error);
        return false;
    }
    return true;
}

namespace
{
// Names taken before get a counter up to this.
constexpr int TempFile_Suffix_Max = 9999;
// Bytes of the stem kept in a temporary's name, so that it stays within the system's name limit
// wherever the final name does.
constexpr size_t TempFile_Stem_Bytes = 64;

std::string Errno_Text(int error)
{
    return std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ")";
}

// Moves from to a free name: never replaces an entry (a link there included, dangling or not).
// 0 or the error number.
int Entry_Move_NoReplace(int fromDir, const std::string& from, int toDir, const std::string& to)
{
    if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL is the answer of a file system that does not support the flag, ENOSYS that of a
    // kernel without the call. Other errors, EEXIST among them, go back to the caller, which tries
    // the next name on EEXIST.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the no-replace rename: a hard link fails on any existing entry as well.
    if (::linkat(fromDir, from.c_str(), toDir, to.c_str(), 0) != 0)
        return errno;
    ::unlinkat(fromDir, from.c_str(), 0);
    return 0;
}

// The folder of a path-named call, opened once (links in its path followed, as the caller named it).
int Folder_Open(const fs::path& dir, std::string& reason)
{
    // An empty path is what a bare file name leaves as its folder, hence ".". O_DIRECTORY makes
    // the open fail on anything but a folder. The caller closes the descriptor.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        reason = "open the folder " + dir.native() + ": " + Errno_Text(errno);
    return fd;
}
} // namespace

bool FileHelper::temp_file_create_at(int folderFd, const std::string& stem, int& fd, std::string& tempName,
                                     std::string& reason)
{
    // Shared by all threads, so two calls in one process get different names; the process id keeps
    // processes apart. Stem "page", process 4242 and counter 7 give ".page.4242.7.tmp".
    static std::atomic<unsigned> tempCounter{0};
    fd = -1;
    std::string cut = stem;
    if (cut.size() > TempFile_Stem_Bytes)
    {
        // cut[end] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the
        // cut would split a character, so end moves back to that character's lead byte. With a
        // three-byte character at bytes 63 to 65, end goes from 64 to 63 and the whole character
        // is left out.
        size_t end = TempFile_Stem_Bytes;
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80)
            --end; // never inside a UTF-8 sequence
        cut.resize(end);
    }
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::string name = ".";
        name.append(cut).append(".").append(std::to_string(::getpid()));
        name.append(".").append(std::to_string(tempCounter++)).append(".tmp");
        // O_EXCL makes the creation itself the test for a free name, so no other process can take
        // the name between a check and the open.
        const int made = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (made >= 0)
        {
            fd = made;
            tempName = name;
            return true;
        }
        // Only a taken name is worth another attempt with the next counter value.
        if (errno != EEXIST)
        {
            reason = "create " + name + ": " + Errno_Text(errno);
            return false;
        }
    }
    reason = "create a temporary: every name tried is taken";
    return false;
}

bool FileHelper::temp_file_move_free_name_at(int fromFd, const std::string& tempName, int folderFd,
                                             const std::string& stem, const std::string& extension,
                                             std::string& finalName, std::string& reason)
{
    for (int suffix = 0; suffix <= TempFile_Suffix_Max; ++suffix)
    {
        std::string name = stem;
        if (suffix > 0)
            name.append("_").append(std::to_string(suffix));
        name.append(extension);
        // The move is itself the test for a free name; a separate check beforehand could be
        // outdated by the time of the move. With stem "page" and extension ".txt" the names tried
        // are page.txt, page_1.txt, page_2.txt and so on.
        const int rc = Entry_Move_NoReplace(fromFd, tempName, folderFd, name);
        if (rc == 0)
        {
            finalName = name;
            return true;
        }
        if (rc != EEXIST)
        {
            reason = "move " + tempName + " to " + name + ": " + Errno_Text(rc);
            return false;
        }
    }
    reason = "move " + tempName + ": every name of " + stem + extension + " is taken";
    return false;
}

bool FileHelper::temp_file_remove_at(int folderFd, const std::string& tempName, std::string& reason)
{
    // A name already gone counts as removed, so a clean-up may run twice.
    if (::unlinkat(folderFd, tempName.c_str(), 0) == 0 || errno == ENOENT)
        return true;
    reason = "remove " + tempName + ": " + Errno_Text(errno);
    return false;
}

bool FileHelper::temp_file_create(const std::wstring& folder, const std::wstring& stem, int& fd,
                                  std::wstring& tempPath, std::string& reason)
{
    fd = -1;
    const fs::path dir = fs_path(folder);
    const int dirFd = Folder_Open(dir, reason);
    if (dirFd < 0)
        return false;
    std::string name;
    // The new file's descriptor does not depend on dirFd, which is closed on success and failure
    // alike. On success the caller owns fd and must close it.
    const bool made = temp_file_create_at(dirFd, native_path_get(stem), fd, name, reason);
    ::close(dirFd);
    if (!made)
    {
        reason += " in " + dir.native();
        return false;
    }
    tempPath = wide_path_get(dir / name);
    return true;
}

bool FileHelper::temp_file_move_free_name(const std::wstring& tempPath, const std::wstring& folder,
                                          const std::wstring& stem, const std::wstring& extension,
                                          std::wstring& finalPath, std::string& reason)
{
    const std::string from = native_path_get(tempPath);
    const fs::path dir = fs_path(folder);
    const int dirFd = Folder_Open(dir, reason);
    if (dirFd < 0)
        return false;
    std::string name;
    // AT_FDCWD lets from be absolute or relative to the working folder. Neither rename nor link
    // crosses file systems, so the temporary must lie on the same one as the folder.
    const bool moved =
        temp_file_move_free_name_at(AT_FDCWD, from, dirFd, native_path_get(stem), native_path_get(extension), name, reason);
    ::close(dirFd);
    if (!moved)
    {
        reason += " in " + dir.native();
        return false;
    }
    finalPath = wide_path_get(dir / name);
    return true;
}

bool FileHelper::temp_file_remove(const std::wstring& tempPath, std::string& reason)
{
    const std::string path = native_path_get(tempPath);
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    reason = "remove " + path + ": " + Errno_Text(errno);
    return false;
}

bool FileHelper::file_2_buffer(const std::wstring& path, ExpandBuffer& buffer)
{
    KLOG_SCOPE();
    buffer.buffer_clear();
    const std::string native = native_path_get(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        KLOG(Error) << "failure: open " << native << ": " << std::strerror(errno);
        return false;
    }
    // Failures in the loop clear this flag and break instead of returning, so that the descriptor
    // is closed on every way out.
    bool read = true;
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd, block, sizeof(block));
        // A signal interrupted the read before any byte arrived; nothing is lost by reading again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            KLOG(Error) << "failure: read " << native << ": " << std::strerror(errno);
            read = false;
            break;
        }
        if (n == 0)
            break;
        // The buffer takes its size as an int, so the total may not pass INT32_MAX. Testing before
        // the insert keeps the cast below from overflowing and stops a file that grows without
        // end.
        if (bytes.size() + static_cast<size_t>(n) > static_cast<size_t>(INT32_MAX))
        {
            KLOG(Error) << "failure: " << native << " is larger than a buffer holds";
            read = false;
            break;
        }
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(fd);
    if (!read)
        return false;
    if (!buffer.buffer(bytes.data(), static_cast<int>(bytes.size())))
    {
        KLOG(Error) << "failure: a buffer of " << bytes.size() << " bytes";
        buffer.buffer_clear();
        return false;
    }
    return true;
}
