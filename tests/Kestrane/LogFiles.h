#pragma once
// Reads what the channel files below the start folder hold, for checks on routing and format.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BLW_Helper.h"

namespace logtest
{
inline std::filesystem::path ChannelFolder(const char* channel)
{
    return std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / channel;
}

inline std::vector<std::filesystem::path> ChannelFiles(const char* channel)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ChannelFolder(channel), error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string File_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the channel, concatenated in name order.
inline std::string Channel_Read(const char* channel)
{
    std::string text;
    for (const auto& file : ChannelFiles(channel))
        text += File_Read(file);
    return text;
}

inline std::vector<std::string> Lines_Split(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace logtest
