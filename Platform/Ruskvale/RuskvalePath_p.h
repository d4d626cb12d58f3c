#pragma once
// Private to the library (not a public header).
// Wide texts of the callers to file-system paths and back (UTF-8 on disk).
#include <filesystem>
#include <string>

#include "StringUtils.h"

namespace ruskvale_detail
{
inline std::filesystem::path Path_from_Wide(const std::wstring& text)
{
    return std::filesystem::path(StringUtils::wstring_2_string(text));
}

inline std::wstring Path_2_Wide(const std::filesystem::path& path)
{
    return StringUtils::string_2_wstring(path.string());
}
} // namespace ruskvale_detail
