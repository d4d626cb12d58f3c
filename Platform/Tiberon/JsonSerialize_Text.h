#pragma once
// The text, stream and file handling of the JSON document bases (JsonSerialize_Base_T.h), compiled
// once for the three of them. Each operation logs its own "failure" line; none raises.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class JsonSerialize_Text
{
public:
    // True when no array or object of the text nests deeper than limit; brackets inside strings do
    // not count. The text need not be valid JSON: the parser judges that afterwards.
    static bool Nesting_Within(const std::string& text, int limit);
    // The same, with the reason a parser refuses such a text.
    static bool Nesting_Checked(const std::string& text, int limit, std::string& reason);
    // An exception's text as it goes into a log line: a parser quotes the token it stopped at, which a
    // hostile text can make megabytes long.
    static std::string Shown(const char* text);
    // Runs step; an exception from it is logged as "failure: <what> <where>: <its text>" and, like
    // a false from step, gives false.
    static bool Guarded(const char* what, const std::string& where, const std::function<bool()>& step);
    // A JSON text never holds a NUL byte; true (with "failure" naming source) when this one does.
    static bool Nul_Refused(const std::string& text, const std::string& source);

    // The whole stream, at most limit bytes; false with "failure" when it is longer or unreadable.
    static bool Stream_Read(std::istream& in, uint64_t limit, std::string& text);
    static bool Stream_Write(std::ostream& out, const std::string& text);
    // The file's bytes, at most limit. A file that does not exist sets absent and succeeds when
    // allowAbsent; anything that is not a regular file, or is larger, fails.
    static bool File_Read(const std::wstring& path, bool allowAbsent, uint64_t limit, bool& absent,
                          std::string& text);
    static bool File_Write(const std::wstring& path, const std::string& text);

    // The own file's folder, the settings folder below the start folder.
    static std::wstring OwnFolder_Get();
    // name in folder, the folder created first; empty (with "failure") when it cannot be.
    static std::wstring OwnFile_Prepare(const std::wstring& folder, const std::wstring& name);
    static std::wstring OwnFile_Get(const std::wstring& folder, const std::wstring& name);
};
