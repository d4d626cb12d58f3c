/*
 * Carries JSON text between documents, streams and files, reporting failure as false or an empty
 * path plus a log line. Depth and NUL checks work on the raw text, so they can run before a parser
 * sees it. File_Read vets the path, then hands the open file to Stream_Read, which applies the
 * same limit again. Guarded turns exceptions from a caller's step into the same false.
 */
#include "JsonSerialize_Text.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"

namespace fs = std::filesystem;

bool JsonSerialize_Text::Nesting_Within(const std::string& text, int limit)
{
    // Bracket kinds are not matched against each other. A closer at depth 0 is ignored, otherwise
    // "]][[" would count back to 0 instead of reaching 2.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            // The character after a backslash is consumed unseen, so an escaped quote does not end
            // the string and a bracket following it stays uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > limit)
                return false;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return true;
}

bool JsonSerialize_Text::Nesting_Checked(const std::string& text, int limit, std::string& reason)
{
    // On success reason keeps whatever it held before.
    if (Nesting_Within(text, limit))
        return true;
    reason = "nested deeper than " + std::to_string(limit) + " levels";
    return false;
}

std::string JsonSerialize_Text::Shown(const char* text)
{
    constexpr size_t Shown = 400;
    std::string shown(text);
    if (shown.size() > Shown)
    {
        // Counts bytes: a 1000-byte message comes out as 403, the dots included.
        shown.resize(Shown);
        shown += "...";
    }
    return shown;
}

bool JsonSerialize_Text::Guarded(const char* what, const std::string& where, const std::function<bool()>& step)
{
    KLOG_SCOPE();
    try
    {
        // A false returned by step passes through without a log line from here; only exceptions
        // are logged.
        return step();
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: " << what << " " << where << ": " << Shown(exception.what());
    }
    catch (...)
    {
        KLOG(Error) << "failure: " << what << " " << where << ": unknown exception";
    }
    return false;
}

bool JsonSerialize_Text::Nul_Refused(const std::string& text, const std::string& source)
{
    // The offset is zero-based: a NUL right after "{}" is reported at 2.
    const size_t nul = text.find('\0');
    if (nul == std::string::npos)
        return false;
    KLOG_SCOPE();
    KLOG(Error) << "failure: read the JSON document " << source << ": a NUL byte at offset " << nul;
    return true;
}

bool JsonSerialize_Text::Stream_Read(std::istream& in, uint64_t limit, std::string& text)
{
    KLOG_SCOPE();
    // At most limit + 1 bytes are read, so that an oversized input is told apart without being held
    // whole.
    text.clear();
    char buffer[64 * 1024];
    while (in)
    {
        in.read(buffer, sizeof buffer);
        // The last block is usually short and sets the fail state, yet its bytes count, so they
        // are appended before the loop tests the stream again.
        const auto got = static_cast<size_t>(in.gcount());
        // Checked before appending, so text never exceeds limit. With a limit of 100000, a second
        // full block would make 131072 and is refused, leaving the first 65536 bytes in text.
        if (text.size() + got > limit)
        {
            KLOG(Error) << "failure: read the JSON stream: text larger than " << limit << " bytes";
            return false;
        }
        text.append(buffer, got);
    }
    // End of input sets eof and fail, which is normal here; only bad means a real read error.
    if (in.bad())
    {
        KLOG(Error) << "failure: read the JSON stream: read error";
        return false;
    }
    return true;
}

bool JsonSerialize_Text::Stream_Write(std::ostream& out, const std::string& text)
{
    out << text;
    // True means the stream accepted the text; nothing is flushed, so a buffered stream can still
    // fail later.
    if (out)
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: write the JSON text to the stream";
    return false;
}

bool JsonSerialize_Text::File_Read(const std::wstring& path, bool allowAbsent, uint64_t limit, bool& absent,
                                   std::string& text)
{
    KLOG_SCOPE();
    absent = false;
    const fs::path file = FileHelper::fs_path(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before error, because a missing file may set the error code as well.
    if (status.type() == fs::file_type::not_found)
    {
        // Set even when absence is a failure, so the caller can tell it from other errors. When
        // absence is allowed, text is left untouched.
        absent = true;
        if (allowAbsent)
            return true;
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": no such file";
        return false;
    }
    if (error || !fs::is_regular_file(status))
    {
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": "
                    << (error ? error.message() : std::string("not a regular file"));
        return false;
    }
    // Refuses an oversized file before opening it. The file may still grow afterwards, which is
    // why Stream_Read gets the limit too.
    const uint64_t size = fs::file_size(file, error);
    if (error || size > limit)
    {
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": "
                    << (error ? error.message() : std::to_string(size) + " bytes, more than a document may hold");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": can not open";
        return false;
    }
    if (!Stream_Read(in, limit, text))
    {
        // Stream_Read has logged the cause without knowing the path; this line adds it.
        KLOG(Error) << "failure: read the JSON file " << file.native();
        return false;
    }
    return true;
}

bool JsonSerialize_Text::File_Write(const std::wstring& path, const std::string& text)
{
    if (FileHelper::write_file_atomic(path, text.data(), text.size()))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: write the JSON file " << FileHelper::native_path_get(path);
    return false;
}

std::wstring JsonSerialize_Text::OwnFolder_Get()
{
    // Only builds the path; OwnFile_Prepare does the creating.
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable");
}

std::wstring JsonSerialize_Text::OwnFile_Prepare(const std::wstring& folder, const std::wstring& name)
{
    if (FileHelper::create_directory_by_folder_path(folder))
        return OwnFile_Get(folder, name);
    KLOG_SCOPE();
    KLOG(Error) << "failure: create the folder " << FileHelper::native_path_get(folder);
    // The empty path is the only sign of failure, so callers have to test for it before using the
    // result.
    return std::wstring();
}

std::wstring JsonSerialize_Text::OwnFile_Get(const std::wstring& folder, const std::wstring& name)
{
    // Joined by filesystem rules: an absolute name would replace folder instead of being placed
    // below it.
    return FileHelper::wide_path_get(FileHelper::fs_path(folder) / FileHelper::fs_path(name));
}
