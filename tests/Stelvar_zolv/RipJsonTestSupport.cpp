#include "RipJsonTestSupport.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "BLW_Helper.h"
#include "JsonSerialize_Base_nlohmann.h"

namespace
{
// Parses and renders through the document base, whose library already holds the JSON library's
// parser and writer: compiling them again here would double the test binary's build.
class CRipJsonSupport_Value : public JsonSerialize_Base_nlohmann
{
public:
    nlohmann::json m_value;

protected:
    std::wstring XmlFileName() const override { return L"value.json"; }
    bool Root_Write(nlohmann::json& root) const override
    {
        root = m_value;
        return true;
    }
    bool Root_Read(const nlohmann::json& root) override
    {
        m_value = root;
        return true;
    }
};

std::string RipJsonSupport_FileRead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RipJsonSupport_ErrorLog()
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto& file : files)
        text += RipJsonSupport_FileRead(file);
    return text;
}
} // namespace

namespace ripjson
{
std::string Golden(const std::string& name)
{
    std::string text = RipJsonSupport_FileRead(std::filesystem::path(PRINTER_FIXTURES) / "rip_service" / (name + ".json"));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    EXPECT_FALSE(text.empty()) << "no golden text " << name;
    return text;
}

nlohmann::json Json_Parse(const std::string& text)
{
    CRipJsonSupport_Value value;
    EXPECT_TRUE(value.Deserialize_from_str(text)) << text;
    return value.m_value;
}

std::string Json_Dump(const nlohmann::json& value)
{
    CRipJsonSupport_Value holder;
    holder.m_value = value;
    std::ostringstream out;
    EXPECT_TRUE(holder.Serialize(out));
    return out.str();
}

std::filesystem::path Scratch_Folder(const std::string& name)
{
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "scratch" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

CErrorLogMark::CErrorLogMark() : m_size(RipJsonSupport_ErrorLog().size())
{
}

std::string CErrorLogMark::Text() const
{
    const std::string text = RipJsonSupport_ErrorLog();
    return text.size() > m_size ? text.substr(m_size) : std::string();
}
} // namespace ripjson
