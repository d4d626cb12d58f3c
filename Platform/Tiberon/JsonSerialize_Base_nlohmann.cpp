#include "JsonSerialize_Base_nlohmann.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"

namespace fs = std::filesystem;

namespace
{
// True when no array or object of the text nests deeper than the limit; brackets inside strings do
// not count. The text need not be valid JSON: the parser judges that afterwards.
bool JsonBase_NestingWithin(const std::string& text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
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

// An exception's text as it goes into a log line: the parser quotes the token it stopped at, which a
// hostile text can make megabytes long.
std::string JsonBase_Shown(const char* text)
{
    constexpr size_t Shown = 400;
    std::string shown(text);
    if (shown.size() > Shown)
    {
        shown.resize(Shown);
        shown += "...";
    }
    return shown;
}

// Reads at most limit + 1 bytes of the stream, so that an oversized input is told apart without being
// held whole.
bool JsonBase_StreamRead(std::istream& in, uint64_t limit, std::string& text, std::string& reason)
{
    text.clear();
    char buffer[64 * 1024];
    while (in)
    {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<size_t>(in.gcount());
        if (text.size() + got > limit)
        {
            reason = "text larger than " + std::to_string(limit) + " bytes";
            return false;
        }
        text.append(buffer, got);
    }
    if (in.bad())
    {
        reason = "read error";
        return false;
    }
    return true;
}
} // namespace

bool JsonSerialize_Base_nlohmann::Text_Write(std::string& text, const std::string& target) const
{
    KLOG_SCOPE();
    try
    {
        nlohmann::json root = nlohmann::json::object();
        if (!Root_Write(root))
        {
            KLOG(Error) << "failure: write the JSON document " << target << ": Root_Write";
            return false;
        }
        text = root.dump();
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: write the JSON document " << target << ": " << JsonBase_Shown(exception.what());
    }
    catch (...)
    {
        KLOG(Error) << "failure: write the JSON document " << target << ": unknown exception";
    }
    return false;
}

bool JsonSerialize_Base_nlohmann::Text_Read(const std::string& text, const std::string& source)
{
    KLOG_SCOPE();
    // The JSON library takes a NUL byte for the end of its input and would read the text only up to
    // it; no JSON text holds one.
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": a NUL byte at offset " << nul;
        return false;
    }
    if (!JsonBase_NestingWithin(text, MaxNesting))
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": nested deeper than " << MaxNesting
                    << " levels";
        return false;
    }
    try
    {
        if (!Read_Before())
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Read_Before";
            return false;
        }
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!Root_Read(root))
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Root_Read";
            return false;
        }
        if (!Read_After())
        {
            KLOG(Error) << "failure: read the JSON document " << source << ": Read_After";
            return false;
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": " << JsonBase_Shown(exception.what());
    }
    catch (...)
    {
        KLOG(Error) << "failure: read the JSON document " << source << ": unknown exception";
    }
    return false;
}

bool JsonSerialize_Base_nlohmann::Serialize(const std::wstring& path) const
{
    KLOG_SCOPE();
    const std::string native = FileHelper::native_path_get(path);
    std::string text;
    if (!Text_Write(text, native))
        return false;
    if (!FileHelper::write_file_atomic(path, text.data(), text.size()))
    {
        KLOG(Error) << "failure: write the JSON file " << native;
        return false;
    }
    return true;
}

bool JsonSerialize_Base_nlohmann::Serialize(const std::string& path) const
{
    return Serialize(FileHelper::wide_path_get(path));
}

bool JsonSerialize_Base_nlohmann::Serialize(std::ostream& out) const
{
    KLOG_SCOPE();
    std::string text;
    if (!Text_Write(text, "(stream)"))
        return false;
    out << text;
    if (!out)
    {
        KLOG(Error) << "failure: write the JSON text to the stream";
        return false;
    }
    return true;
}

bool JsonSerialize_Base_nlohmann::Serialize() const
{
    KLOG_SCOPE();
    const std::wstring folder = XmlFilePath_Get();
    if (!FileHelper::create_directory_by_folder_path(folder))
    {
        KLOG(Error) << "failure: create the folder " << FileHelper::native_path_get(folder);
        return false;
    }
    return Serialize(FileHelper::wide_path_get(FileHelper::fs_path(folder) / FileHelper::fs_path(XmlFileName())));
}

bool JsonSerialize_Base_nlohmann::Deserialize(const std::wstring& path)
{
    KLOG_SCOPE();
    const fs::path file = FileHelper::fs_path(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
    {
        if (AllowAbsentFile())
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
    const uint64_t size = fs::file_size(file, error);
    if (error || size > MaxText_Bytes)
    {
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": "
                    << (error ? error.message() : std::to_string(size) + " bytes, more than a document may hold");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::string reason = "can not open";
    if (!in || !JsonBase_StreamRead(in, MaxText_Bytes, text, reason))
    {
        KLOG(Error) << "failure: read the JSON file " << file.native() << ": " << reason;
        return false;
    }
    return Text_Read(text, file.native());
}

bool JsonSerialize_Base_nlohmann::Deserialize(const std::string& path)
{
    return Deserialize(FileHelper::wide_path_get(path));
}

bool JsonSerialize_Base_nlohmann::Deserialize(std::istream& in)
{
    KLOG_SCOPE();
    std::string text;
    std::string reason;
    if (!JsonBase_StreamRead(in, MaxText_Bytes, text, reason))
    {
        KLOG(Error) << "failure: read the JSON stream: " << reason;
        return false;
    }
    return Text_Read(text, "(stream)");
}

bool JsonSerialize_Base_nlohmann::Deserialize()
{
    return Deserialize(FileHelper::wide_path_get(FileHelper::fs_path(XmlFilePath_Get()) / FileHelper::fs_path(XmlFileName())));
}

bool JsonSerialize_Base_nlohmann::Deserialize_from_str(const std::string& text)
{
    return Text_Read(text, "(text)");
}

std::wstring JsonSerialize_Base_nlohmann::XmlFilePath_Get() const
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable");
}

std::string JsonSerialize_Base_nlohmann::formatJson(const std::string& text)
{
    // A NUL would end the parse early and lose the rest from the layout.
    if (text.find('\0') != std::string::npos || !JsonBase_NestingWithin(text, MaxNesting))
        return text;
    try
    {
        return nlohmann::json::parse(text).dump(2);
    }
    catch (const std::exception&)
    {
        return text;
    }
}
