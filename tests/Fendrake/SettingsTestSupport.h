#pragma once
// Helpers for settings tests: a clean settings folder below the start folder, files written and
// read as bytes, and the Error log lines written since a mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BLW_Helper.h"

namespace settingstest
{
inline std::filesystem::path StartFolder()
{
    return std::filesystem::path(BLW_Helper::StartFolder_Get());
}

inline std::filesystem::path SettingsFolder()
{
    return StartFolder() / "AssemblyData" / "Variable";
}

// Empties the settings folder (it exists afterwards).
inline void SettingsFolder_Reset()
{
    std::filesystem::remove_all(SettingsFolder());
    std::filesystem::create_directories(SettingsFolder());
}

inline std::string File_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void File_Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A settings file with the given content below the root element.
inline std::string SettingsXml(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode>" + body + "</CustomSerializeNode>\n";
}

// Every line of a log channel ("Error", "Info") so far, its files in the order they were begun.
inline std::string LogChannel_Read(const char* channel)
{
    std::string text;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(StartFolder() / "Log" / channel, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        text += File_Read(file);
    return text;
}

inline std::string ErrorLog_Read()
{
    return LogChannel_Read("Error");
}

inline std::string InfoLog_Read()
{
    return LogChannel_Read("Info");
}

// The Error channel's text written after construction.
class CErrorLogMark
{
public:
    CErrorLogMark() : m_size(ErrorLog_Read().size()) {}
    std::string Text() const
    {
        const std::string text = ErrorLog_Read();
        return text.size() > m_size ? text.substr(m_size) : std::string();
    }
    bool Has(const std::string& needle) const { return Text().find(needle) != std::string::npos; }
    size_t Count(const std::string& needle) const
    {
        const std::string text = Text();
        size_t n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
            ++n;
        return n;
    }

private:
    size_t m_size;
};

// Each case: bad bytes written as a settings file.
struct SBrokenFile
{
    const char* name;
    std::string bytes;
};

inline std::vector<SBrokenFile> BrokenFiles(const std::string& validBody)
{
    const std::string valid = SettingsXml(validBody);
    return {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"malformed", "<?xml version=\"1.0\"?>\n<CustomSerializeNode><a x=></a></CustomSerializeNode>"},
        {"wrong_root", "<?xml version=\"1.0\"?>\n<OtherRoot>" + validBody + "</OtherRoot>\n"},
        {"not_xml", std::string("\x00\x01\xff garbage", 12)},
    };
}
} // namespace settingstest
