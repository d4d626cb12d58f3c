// The RIP library's answers in their three flavours: what each flavour reads from an answer (the
// answers are outside input), and what the answers write.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "RipMessageTestSupport.h"
#include "Serialize_result_queryMode.h"
#include "Serialize_result_rip.h"

using ripmsg::Boost;
using ripmsg::Nlohmann;
using ripmsg::Tree;

namespace
{
struct SMode_Snap
{
    std::wstring name;
    int32_t id;
    std::wstring dpi;
    std::wstring paper;
    std::wstring ink;

    bool operator==(const SMode_Snap&) const = default;
};

// What a queryMode answer holds.
struct SQueryMode_Snap
{
    bool read = true;
    std::wstring name;
    int32_t result = 0;
    std::vector<SMode_Snap> modes;

    bool operator==(const SQueryMode_Snap&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SQueryMode_Snap& s)
{
    out << (s.read ? "read" : "refused") << ", name " << testing::PrintToString(s.name) << ", result " << s.result
        << ", modes:";
    for (const SMode_Snap& m : s.modes)
        out << " {" << testing::PrintToString(m.name) << " " << m.id << " " << testing::PrintToString(m.dpi) << " "
            << testing::PrintToString(m.paper) << " " << testing::PrintToString(m.ink) << "}";
    return out;
}

template <class M>
SQueryMode_Snap QueryMode_Snap(bool read, const M& answer)
{
    SQueryMode_Snap snap{.read = read, .name = answer.name(), .result = answer.result(), .modes = {}};
    for (const auto& mode : answer.mode_list())
        snap.modes.push_back({mode.name, mode.id, mode.dpi, mode.paper, mode.ink});
    return snap;
}

// The answer every row reads into: its values show what a read keeps.
const SMode_Snap g_oldMode{L"old", 9, L"od", L"op", L"oi"};

template <class M>
void QueryMode_Fill(M& answer)
{
    answer.name(L"old", false);
    answer.result(5, false);
    answer.mode_list({{.name = L"old", .id = 9, .dpi = L"od", .paper = L"op", .ink = L"oi"}}, false);
}

SMode_Snap Mode(const wchar_t* name, int32_t id)
{
    return {name, id, L"d", L"p", L"i"};
}

// Answers after a failed read keep the name and the code read so far; the modes before the failing
// entry stay.
SQueryMode_Snap Refused(std::vector<SMode_Snap> modes = {}, const wchar_t* name = L"old", int32_t result = 5)
{
    return {.read = false, .name = name, .result = result, .modes = std::move(modes)};
}

SQueryMode_Snap Read(std::vector<SMode_Snap> modes, const wchar_t* name = L"n", int32_t result = 0)
{
    return {.read = true, .name = name, .result = result, .modes = std::move(modes)};
}

std::string Entry(const std::string& id)
{
    return R"({"dpi":"d","id":)" + id + R"(,"ink":"i","name":"m","paper":"p"})";
}

std::string Answer(const std::string& modes)
{
    return R"({"modes":)" + modes + R"(,"name":"n","result":0})";
}

// A JSON array of the items' texts.
std::string Array(std::initializer_list<std::string> items)
{
    std::string text = "[";
    for (const std::string& item : items)
    {
        if (text.size() > 1)
            text += ',';
        text += item;
    }
    text += ']';
    return text;
}

struct SQueryMode_Row
{
    const char* name;
    std::string text;
    std::array<SQueryMode_Snap, 3> flavours;
};

// The flavour table of the queryMode answer, a row per line, the columns boost.json, nlohmann, tree.
std::vector<SQueryMode_Row> QueryMode_Rows()
{
    const SMode_Snap a = Mode(L"a", 1);
    const SMode_Snap b = Mode(L"b", 2);
    const std::string entryA = R"({"dpi":"d","id":1,"ink":"i","name":"a","paper":"p"})";
    const std::string entryB = R"({"dpi":"d","id":2,"ink":"i","name":"b","paper":"p"})";
    return {
        {"no modes: an empty list", R"({"name":"n","result":0})", {Read({}), Read({}), Read({})}},
        {"result 3.7", R"({"name":"n","result":3.7})", {Refused({}, L"n"), Read({}, L"n", 3), Read({}, L"n", -1)}},
        {"result \"12\"", R"({"name":"n","result":"12"})",
         {Refused({}, L"n"), Refused({}, L"n"), Read({}, L"n", 12)}},
        {"result -1e20", R"({"name":"n","result":-1e20})",
         {Refused({}, L"n"), Refused({}, L"n"), Read({}, L"n", -1)}},
        {"modes an array", Answer(Array({entryA, entryB})), {Read({a, b}), Read({a, b}), Read({a, b})}},
        {"modes an object: its member values", Answer(R"({"y":)" + entryB + R"(,"x":)" + entryA + "}"),
         {Refused(), Read({a, b}), Read({b, a})}},
        {"modes null", Answer("null"), {Refused(), Read({}), Read({})}},
        {"modes 5", Answer("5"), {Refused(), Refused(), Read({})}},
        {"an entry that is not an object", Answer(Array({entryA, "7"})),
         {Refused({a}), Refused({a}), Read({a, {L"", -1, L"", L"", L""}})}},
        {"an entry without \"id\"", Answer(Array({entryA, R"({"dpi":"d","ink":"i","name":"b","paper":"p"})"})),
         {Refused({a}), Refused({a}), Read({a, Mode(L"b", -1)})}},
        {"an entry without its texts", Answer(R"([{"id":3}])"), {Refused(), Refused(), Read({{L"", 3, L"", L"", L""}})}},
        {"texts holding numbers and words", Answer(R"([{"dpi":720,"id":1,"ink":true,"name":null,"paper":1.50}])"),
         {Refused(), Refused(), Read({{L"null", 1, L"720", L"1.50", L"true"}})}},
        {"texts holding objects and arrays", Answer(R"([{"dpi":{"a":1},"id":1,"ink":[1],"name":"m","paper":{}}])"),
         {Refused(), Refused(), Read({{L"m", 1, L"", L"", L""}})}},
        {"id 2^40: the low 32 bits", Answer(Array({Entry("1099511627776")})),
         {Read({Mode(L"m", 0)}), Read({Mode(L"m", 0)}), Read({Mode(L"m", -1)})}},
        {"id true", Answer(Array({Entry("true")})), {Refused(), Read({Mode(L"m", 1)}), Read({Mode(L"m", -1)})}},
        {"id \" 7 \"", Answer(Array({Entry("\" 7 \"")})), {Refused(), Refused(), Read({Mode(L"m", 7)})}},
        {"id 3.7", Answer(Array({Entry("3.7")})), {Refused(), Read({Mode(L"m", 3)}), Read({Mode(L"m", -1)})}},
        {"id 1e300 has no integer", Answer(Array({Entry("1e300")})),
         {Refused(), Refused(), Read({Mode(L"m", -1)})}},
        {"name and result absent", R"({"modes":[]})", {Read({}, L"old", 5), Read({}, L"old", 5), Read({}, L"", -1)}},
        {"name a number", R"({"name":7,"result":0})", {Refused(), Refused(), Read({}, L"7", 0)}},
        {"the root an array", Array({entryA}),
         {Refused({g_oldMode}), Read({}, L"old", 5), Read({}, L"", -1)}},
    };
}
} // namespace

TEST(RipResultMessage, QueryModeAnswersOfEachFlavour)
{
    for (const SQueryMode_Row& row : QueryMode_Rows())
    {
        SCOPED_TRACE(row.name);
        ripmsg::Flavours_Each<Serialize_result_queryMode_T>([&](auto type, int flavour) {
            typename decltype(type)::type answer;
            QueryMode_Fill(answer);
            const bool read = ripmsg::Text_Read(answer, row.text);
            EXPECT_EQ(QueryMode_Snap(read, answer), row.flavours[flavour]) << row.text;
        });
    }
}

TEST(RipResultMessage, RipAnswersOfEachFlavour)
{
    struct SRow
    {
        const char* name;
        const char* text;
        std::array<std::pair<bool, int32_t>, 3> flavours;
    };
    const SRow rows[] = {
        {"no result", R"({"info":"x"})", {{{true, 7}, {true, 7}, {true, -1}}}},
        {"result 3", R"({"result":3})", {{{true, 3}, {true, 3}, {true, 3}}}},
        {"result 3.7", R"({"result":3.7})", {{{false, 7}, {true, 3}, {true, -1}}}},
        {"result \"12\"", R"({"result":"12"})", {{{false, 7}, {false, 7}, {true, 12}}}},
        {"result 1e300", R"({"result":1e300})", {{{false, 7}, {false, 7}, {true, -1}}}},
        {"not JSON", R"({"result":)", {{{false, 7}, {false, 7}, {false, 7}}}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        ripmsg::Flavours_Each<Serialize_result_rip_T>([&](auto type, int flavour) {
            typename decltype(type)::type answer;
            answer.result(7, false);
            const bool read = ripmsg::Text_Read(answer, row.text);
            EXPECT_EQ(std::make_pair(read, answer.result()), row.flavours[flavour]);
        });
    }
}

TEST(RipResultMessage, AnswersWritten)
{
    const std::array<std::string, 3> written = {
        R"({"modes":[{"dpi":"v720x600dpi","id":1,"ink":"CMYK","name":"mode-1中文","paper":"pp"}],"name":"drv","result":13})",
        R"({"modes":[{"dpi":"v720x600dpi","id":1,"ink":"CMYK","name":"mode-1中文","paper":"pp"}],"name":"drv","result":13})",
        R"({"modes":[{"dpi":"v720x600dpi","id":"1","ink":"CMYK","name":"mode-1中文","paper":"pp"}],"name":"drv","result":"13"})",
    };
    const std::array<std::string, 3> empty = {R"({"name":"","result":0})", R"({"name":"","result":0})",
                                              R"({"name":"","result":"0"})"};
    ripmsg::Flavours_Each<Serialize_result_queryMode_T>([&](auto type, int flavour) {
        using M = typename decltype(type)::type;
        M answer;
        EXPECT_EQ(ripmsg::Text_Of(answer), empty[flavour]) << "no modes: no \"modes\"";
        answer.name(L"drv", false);
        answer.result(13, false);
        answer.mode_list({{.name = L"mode-1中文", .id = 1, .dpi = L"v720x600dpi", .paper = L"pp", .ink = L"CMYK"}}, false);
        EXPECT_EQ(ripmsg::Text_Of(answer), written[flavour]);

        // Read back into an answer that held other modes: the second answer's modes alone.
        M back;
        ASSERT_TRUE(ripmsg::Text_Read(back, Answer(Array({Entry("4"), Entry("5")}))));
        ASSERT_TRUE(ripmsg::Text_Read(back, ripmsg::Text_Of(answer)));
        EXPECT_EQ(QueryMode_Snap(true, back), QueryMode_Snap(true, answer));

        // A copy has a list of its own.
        M copy(answer);
        answer.Init();
        EXPECT_EQ(copy.mode_list().size(), 1u);
        EXPECT_TRUE(answer.mode_list().empty());
        copy.mode_list(copy.mode_list(), false);
        EXPECT_EQ(copy.mode_list().size(), 1u) << "its own list given back leaves it unchanged";
    });
    ripmsg::Flavours_Each<Serialize_result_rip_T>([&](auto type, int flavour) {
        typename decltype(type)::type answer;
        answer.result(-4, false);
        EXPECT_EQ(ripmsg::Text_Of(answer), flavour == Tree ? R"({"result":"-4"})" : R"({"result":-4})");
        answer.Init();
        EXPECT_EQ(answer.result(), 0);
    });
}
