#pragma once
// Private to the library (not a public header).
// Wide texts of the callers to file-system paths and back (UTF-8 on disk).
#include <filesystem>
#include <string>

#include "FileHelper.h"

namespace ruskvale_detail
{
inline std::filesystem::path Path_from_Wide(const std::wstring& text)
{
    return FileHelper::fs_path(text);
}

inline std::wstring Path_2_Wide(const std::filesystem::path& path)
{
    return FileHelper::wide_path_get(path);
}
} // namespace ruskvale_detail
