#pragma once
// Helpers of the RIP protocol record tests: the golden texts, JSON values parsed and rendered (both
// compiled once, in RipJsonTestSupport.cpp), a document's text, and the Error log lines written since
// a mark.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace ripjson
{
// The golden text tests/fixtures/rip_service/<name>.json without its closing line break.
std::string Golden(const std::string& name);

nlohmann::json Json_Parse(const std::string& text);
std::string Json_Dump(const nlohmann::json& value);

// The document's compact text; "" when its serialisation fails.
template <class D>
std::string Text_Of(const D& document)
{
    std::ostringstream out;
    if (!document.Serialize(out))
        return std::string();
    return out.str();
}

// A record written into an empty parent with its one-argument Serialize.
template <class R>
std::string Stored_Text(const R& record)
{
    nlohmann::json parent;
    if (!record.Serialize(parent))
        return "(write failed)";
    return Json_Dump(parent);
}

// A scratch folder below the start folder, emptied first.
std::filesystem::path Scratch_Folder(const std::string& name);

// The Error channel's text written after construction.
class CErrorLogMark
{
public:
    CErrorLogMark();
    std::string Text() const;
    bool Has(const std::string& needle) const { return Text().find(needle) != std::string::npos; }

private:
    size_t m_size;
};
} // namespace ripjson
