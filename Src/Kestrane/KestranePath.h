#pragma once
// Wide paths as file-system paths, and back, in UTF-8. The standard library's own wide conversion
// goes through the "C" locale and throws on any non-ASCII character. The logging library cannot
// reach the utility library's file helpers (that library links this one), so it carries these two;
// they are header-only and also serve the XML settings base, which is compiled into both.
#include <filesystem>
#include <string>

#include <boost/locale/encoding_utf.hpp>

namespace kestrane
{
inline std::filesystem::path Path_Get(const std::wstring& path)
{
    return std::filesystem::path(boost::locale::conv::utf_to_utf<char>(path));
}

inline std::wstring WidePath_Get(const std::filesystem::path& path)
{
    return boost::locale::conv::utf_to_utf<wchar_t>(path.native());
}
} // namespace kestrane
