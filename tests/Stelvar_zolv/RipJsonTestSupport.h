#pragma once
// Helpers of the RIP protocol record tests: the golden texts, JSON values parsed and rendered (both
// compiled once, in RipJsonTestSupport.cpp), a document's text, and the Error log lines written since
// a mark.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

// One text read into a document: the result expected, what the document holds afterwards, and a
// text the Error log must show.
template <class D>
struct SReadCase
{
    const char* name;
    std::string text;
    bool read;
    std::function<void(const D&)> check;
    std::string log = {};
};

// Reads each case's text into a fresh document, first given to prepare when there is one.
template <class D>
void ReadCases_Run(const std::vector<SReadCase<D>>& cases, const std::function<void(D&)>& prepare = {})
{
    for (const SReadCase<D>& c : cases)
    {
        SCOPED_TRACE(c.name);
        D document;
        if (prepare)
            prepare(document);
        const CErrorLogMark log;
        EXPECT_EQ(document.Deserialize_from_str(c.text), c.read) << c.text;
        if (c.check)
            c.check(document);
        if (!c.log.empty())
        {
            EXPECT_TRUE(log.Has(c.log)) << "expected in the Error log: " << c.log << "\n" << log.Text();
        }
    }
}
} // namespace ripjson
