// The RIP library's command messages in their three flavours: the texts they write, what each flavour
// reads from a text, the number forms, and the rules of the write that cannot be made.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "RipMessageTestSupport.h"
#include "Serialize_command_queryMode.h"
#include "Serialize_command_rip.h"

using ripmsg::Boost;
using ripmsg::Nlohmann;
using ripmsg::Tree;

namespace
{
// What a rip command holds, but its range list (which has no accessor: its text shows it).
struct SRipCommand_Snap
{
    // The order matters: RipCommand_Snap fills this struct by position. A member moved here
    // without its value there would mix up the two strings or the two numbers beside each other,
    // which still compiles.
    ESTV_Command command;
    std::wstring input;
    int32_t outputMode;
    std::wstring output;
    int32_t fileMode;
    std::wstring plugin;
    std::wstring driver;
    int32_t modeId;
    float scale;
    std::array<float, 4> margin;

    // Compares the floats exactly, which suits the read rows, whose values are small finite
    // numbers. A NaN in scale or margin would make a snap unequal even to itself.
    bool operator==(const SRipCommand_Snap&) const = default;
};

// gtest calls this to print both sides of a failed comparison. The wide strings go through
// PrintToString because a narrow stream does not take a std::wstring.
std::ostream& operator<<(std::ostream& out, const SRipCommand_Snap& s)
{
    return out << "command " << static_cast<int>(s.command) << ", input " << testing::PrintToString(s.input)
               << ", output mode " << s.outputMode << ", output " << testing::PrintToString(s.output) << ", file mode "
               << s.fileMode << ", plugin " << testing::PrintToString(s.plugin) << ", driver "
               << testing::PrintToString(s.driver) << ", modeId " << s.modeId << ", scale " << s.scale << ", margin "
               << s.margin[0] << " " << s.margin[1] << " " << s.margin[2] << " " << s.margin[3];
}

// Works for all three flavours because they share the accessor names. The snap holds copies, so
// one taken before a read stays as the reference while the command changes.
template <class M>
SRipCommand_Snap RipCommand_Snap(const M& m)
{
    return {m.command(),       m.input_file(),    static_cast<int32_t>(m.output_mode()), m.output_file(),
            m.output_file_mode(), m.output_plugin(), m.driver_file(), m.modeId(), m.scale(), m.margin().values};
}

// Every member set to a value of its own, so that what a read keeps shows.
template <class M>
void RipCommand_Fill(M& m)
{
    // Texts the rows read differ from these values: "d2" replaces "drv", "o3" replaces "out". A
    // new row should avoid the filled values, or a read that does nothing would pass as one that
    // worked.
    m.input_file(L"in", false);
    m.output_file(L"out", false);
    m.output_plugin(L"plug", false);
    m.driver_file(L"drv", false);
    m.modeId(7, false);
    m.output_mode(ESTV_RipOutputMode::Plugin, false);
    // Octal: 0600 is 384, so the 420 (octal 0644) of the "output file" row shows as a change.
    m.output_file_mode(0600, false);
    m.scale(50.0f, false);
    m.margin({.values = {1.0f, 2.0f, 3.0f, 4.0f}}, false);
}

// What one flavour makes of a text: whether the read succeeds, and what it changes in a filled command.
struct SRipRead_Outcome
{
    // An empty change means that the filled command must come out as it went in, whether the read
    // succeeds or not.
    bool read;
    std::function<void(SRipCommand_Snap&)> change = {};
};

// One text and its outcome in each flavour. The outcomes are found by flavour index, in the order
// boost.json, nlohmann, tree, so the order inside a row's braces carries meaning.
struct SRipRead_Row
{
    const char* name;
    std::string text;
    std::array<SRipRead_Outcome, 3> flavours;
    // A text the Error log shows after the read of logFlavour.
    std::string log = {};
    // The wording of an error belongs to one library, so the log is checked in this flavour alone.
    // A row that expects a text from nlohmann has to name it; an empty log skips the check.
    int logFlavour = Boost;
};

const SRipRead_Outcome RipRead_Unchanged{true};
// Fails and changes nothing: the refused value was met before any member was set.
const SRipRead_Outcome RipRead_Failed{false};

SRipRead_Outcome RipRead_Changes(std::function<void(SRipCommand_Snap&)> change)
{
    return {true, std::move(change)};
}

// For a read that fails part of the way. Nothing is rolled back: {"prs":"d2","modeId":1e300}
// leaves the driver at "d2" and modeId at 7, yet the read returns false.
SRipRead_Outcome RipRead_FailsAfter(std::function<void(SRipCommand_Snap&)> change)
{
    return {false, std::move(change)};
}

// The tree's read of a text without "modeId": the change, and the mode id -1.
SRipRead_Outcome RipRead_Tree(std::function<void(SRipCommand_Snap&)> change = {})
{
    // Takes change by copy, since the parameter is gone when the row runs. The mode id is set
    // last, so it is -1 whatever change did: the filled 7 does not survive a tree read without
    // "modeId".
    return {true, [change](SRipCommand_Snap& s) {
                if (change)
                    change(s);
                s.modeId = -1;
            }};
}

// Builds the table that ReadsOfEachFlavour walks. The flavours differ most where a value has an
// unexpected type. For "margin":{"b":2,"a":1} boost.json refuses, nlohmann goes through the keys
// sorted and gets 1, 2, and the tree keeps the order of the text and gets 2, 1. Where the other
// two fail on a bad number, the tree succeeds: a bad "modeId" becomes -1, and a bad scale or file
// mode leaves the member alone.
std::vector<SRipRead_Row> RipRead_Rows()
{
    // These changes are named because several flavours or rows share them; a change used once is
    // written inside its row.
    const auto driverD2 = [](SRipCommand_Snap& s) { s.driver = L"d2"; };
    // Used without RipRead_Tree in rows whose text does hold a "modeId", but one the tree cannot
    // turn into a 32-bit integer, such as "x", true, -3.9 or 2^40 + 5.
    const auto modeIdMinus1 = [](SRipCommand_Snap& s) { s.modeId = -1; };
    const auto queryFile = [](SRipCommand_Snap& s) { s.command = ESTV_Command::queryFile; };
    // Goes past Latin-1 as well, so a conversion that handles one byte per character would show.
    const auto wideInput = [](SRipCommand_Snap& s) { s.input = L"Gr\u00f6\u00dfe/\u56fe.tif"; };
    // The two assignments are joined by a comma and form one statement. 420 is octal 0644.
    const auto outputO3 = [](SRipCommand_Snap& s) { s.output = L"o3", s.fileMode = 420; };
    // The name is taken before the mode is refused, so the output changes while the file mode
    // stays at 384.
    const auto outputO4 = [](SRipCommand_Snap& s) { s.output = L"o4"; };
    // The 3 and 4 come from RipCommand_Fill: a short array leaves the remaining margins as they
    // were.
    const auto margin9834 = [](SRipCommand_Snap& s) { s.margin = {9, 8, 3, 4}; };
    const auto margin9876 = [](SRipCommand_Snap& s) { s.margin = {9, 8, 7, 6}; };
    // 100.5 has an exact float, so comparing with == holds. The row shows boost.json refusing a
    // fraction here, although its own writer puts the scale out as a whole number.
    const auto scale1005 = [](SRipCommand_Snap& s) { s.scale = 100.5f; };
    return {
        {"command RIP matches no name: the kind is kept", R"({"command":"RIP"})",
         {RipRead_Unchanged, RipRead_Unchanged, RipRead_Tree()}, "can not match the enum string : RIP"},
        {"command queryFile", R"({"command":"queryFile"})",
         {RipRead_Changes(queryFile), RipRead_Changes(queryFile), RipRead_Tree(queryFile)}},
        {"a path outside ASCII", "{\"doc\":{\"name\":\"Gr\u00f6\u00dfe/\u56fe.tif\"}}",
         {RipRead_Changes(wideInput), RipRead_Changes(wideInput), RipRead_Tree(wideInput)}},
        {"output holding only plugin changes nothing", R"({"output":{"plugin":{"name":"p2","param":"o2"}}})",
         {RipRead_Unchanged, RipRead_Unchanged, RipRead_Tree()}},
        {"output file", R"({"output":{"file":{"name":"o3","mode":420}}})",
         {RipRead_Changes(outputO3), RipRead_Changes(outputO3), RipRead_Tree(outputO3)}},
        {"margin with two items changes the first two", R"({"margin":[9,8]})",
         {RipRead_Changes(margin9834), RipRead_Changes(margin9834), RipRead_Tree(margin9834)}},
        {"margin with five items ignores the fifth", R"({"margin":[9,8,7,6,5]})",
         {RipRead_Changes(margin9876), RipRead_Changes(margin9876), RipRead_Tree(margin9876)}},
        {"margin an object: its members' values", R"({"margin":{"b":2,"a":1}})",
         {RipRead_Failed, RipRead_Changes([](SRipCommand_Snap& s) { s.margin = {1, 2, 3, 4}; }),
          RipRead_Tree([](SRipCommand_Snap& s) { s.margin = {2, 1, 3, 4}; })},
         "array required"},
        {"margin a plain value", R"({"margin":5})",
         {RipRead_Failed, RipRead_Changes([](SRipCommand_Snap& s) { s.margin = {5, 2, 3, 4}; }), RipRead_Tree()}},
        {"scale 100.5", R"({"scale":100.5})", {RipRead_Failed, RipRead_Changes(scale1005), RipRead_Tree(scale1005)},
         "not an int64"},
        {"modeId absent", R"({"prs":"d2"})",
         {RipRead_Changes(driverD2), RipRead_Changes(driverD2), RipRead_Tree(driverD2)}},
        {"modeId not a number", R"({"modeId":"x"})", {RipRead_Failed, RipRead_Failed, RipRead_Changes(modeIdMinus1)},
         "type must be number, but is string", Nlohmann},
        {"modeId with a fraction is cut toward zero", R"({"modeId":-3.9})",
         {RipRead_Failed, RipRead_Changes([](SRipCommand_Snap& s) { s.modeId = -3; }), RipRead_Changes(modeIdMinus1)}},
        {"modeId true", R"({"modeId":true})",
         {RipRead_Failed, RipRead_Changes([](SRipCommand_Snap& s) { s.modeId = 1; }), RipRead_Changes(modeIdMinus1)}},
        {"modeId 2^40 + 5 keeps its low 32 bits", R"({"modeId":1099511627781})",
         {RipRead_Changes([](SRipCommand_Snap& s) { s.modeId = 5; }),
          RipRead_Changes([](SRipCommand_Snap& s) { s.modeId = 5; }), RipRead_Changes(modeIdMinus1)}},
        {"file mode not a number", R"({"output":{"file":{"name":"o4","mode":"x"}}})",
         {RipRead_FailsAfter(outputO4), RipRead_FailsAfter(outputO4), RipRead_Tree(outputO4)}},
        {"doc not an object", R"({"doc":"x","prs":"d2"})",
         {RipRead_Failed, RipRead_Changes(driverD2), RipRead_Tree(driverD2)}, "not an object"},
        {"prs a number keeps its digits in the tree", R"({"prs":12.50})",
         {RipRead_Failed, RipRead_Failed, RipRead_Tree([](SRipCommand_Snap& s) { s.driver = L"12.50"; })},
         "not a string"},
        {"prs true", R"({"prs":true})",
         {RipRead_Failed, RipRead_Failed, RipRead_Tree([](SRipCommand_Snap& s) { s.driver = L"true"; })},
         "type must be string, but is boolean", Nlohmann},
        {"prs an object is an empty text in the tree", R"({"prs":{"a":1}})",
         {RipRead_Failed, RipRead_Failed, RipRead_Tree([](SRipCommand_Snap& s) { s.driver = L""; })}},
        {"the root an array", R"([{"prs":"d2"}])", {RipRead_Failed, RipRead_Unchanged, RipRead_Tree()},
         "the root is not an object"},
        {"modeId 1e300 has no integer", R"({"prs":"d2","modeId":1e300})",
         {RipRead_FailsAfter(driverD2), RipRead_FailsAfter(driverD2), RipRead_Tree(driverD2)},
         "does not fit a 32-bit integer", Nlohmann},
        {"modeId -1e20 has no integer", R"({"modeId":-1e20})",
         {RipRead_Failed, RipRead_Failed, RipRead_Changes(modeIdMinus1)}},
        {"scale 1e300 has no float", R"({"prs":"d2","scale":1e300})",
         {RipRead_FailsAfter(driverD2), RipRead_FailsAfter(driverD2), RipRead_Tree(driverD2)}, "does not fit a float",
         Nlohmann},
    };
}

// The rip command of the job's kind: output to the plug-in, one path outside ASCII.
template <class M>
void RipCommand_OfTheJob(M& m)
{
    // Scale, margin, mode id and range are left at their initial values, so the expected texts
    // also pin those: 100, four zeros, -1 and the single pair 1, 1.
    m.input_file(L"/Bilder/Gr\u00f6\u00dfe \u56fe.tif", false);
    m.driver_file(L"/RipDriver/x.prs", false);
    m.output_mode(ESTV_RipOutputMode::Plugin, false);
    // In plug-in mode this path is written as the plug-in's "param", not as a file name.
    m.output_file(L"/Bilder/Gr\u00f6\u00dfe \u56fe.tif.prn", false);
    m.output_plugin(L"/lib/Pashmere.so", false);
}
} // namespace

TEST(RipCommandMessage, TheRipCommandInEachFlavour)
{
    // Indexed by flavour. The first text keeps the order of writing and has whole numbers, the
    // second has its keys sorted and floats with a decimal point, the third keeps the order of
    // writing with quoted values. The comparison is exact, so a change in key order or number form
    // fails here.
    const std::array<std::string, 3> expected = {
        "{\"command\":\"rip\",\"doc\":{\"name\":\"/Bilder/Gr\u00f6\u00dfe \u56fe.tif\"},\"prs\":\"/RipDriver/x.prs\","
        "\"modeId\":-1,\"range\":[[1,1]],\"output\":{\"plugin\":{\"name\":\"/lib/Pashmere.so\","
        "\"param\":\"/Bilder/Gr\u00f6\u00dfe \u56fe.tif.prn\"}},\"scale\":100,\"margin\":[0,0,0,0]}",
        "{\"command\":\"rip\",\"doc\":{\"name\":\"/Bilder/Gr\u00f6\u00dfe \u56fe.tif\"},\"margin\":[0.0,0.0,0.0,0.0],"
        "\"modeId\":-1,\"output\":{\"plugin\":{\"name\":\"/lib/Pashmere.so\",\"param\":\"/Bilder/Gr\u00f6\u00dfe "
        "\u56fe.tif.prn\"}},\"prs\":\"/RipDriver/x.prs\",\"range\":[[1,1]],\"scale\":100.0}",
        // The tree's writer puts every value as a string and escapes "/".
        "{\"command\":\"rip\",\"doc\":{\"name\":\"\\/Bilder\\/Gr\u00f6\u00dfe \u56fe.tif\"},"
        "\"prs\":\"\\/RipDriver\\/x.prs\",\"modeId\":\"-1\",\"range\":[[\"1\",\"1\"]],\"output\":{\"plugin\":"
        "{\"name\":\"\\/lib\\/Pashmere.so\",\"param\":\"\\/Bilder\\/Gr\u00f6\u00dfe \u56fe.tif.prn\"}},"
        "\"scale\":\"100\",\"margin\":[\"0\",\"0\",\"0\",\"0\"]}",
    };
    // The type argument is just a tag; decltype(type)::type names the message class, and flavour
    // is its index into the expected texts.
    ripmsg::Flavours_Each<Serialize_command_rip_T>([&](auto type, int flavour) {
        typename decltype(type)::type command;
        RipCommand_OfTheJob(command);
        const std::string text = ripmsg::Text_Of(command);
        EXPECT_EQ(text, expected[flavour]);

        // What was written reads back into a fresh command, the output mode and plug-in excepted.
        typename decltype(type)::type back;
        // A failed ASSERT leaves this lambda call, not the whole test, so it spares the checks on
        // a command that was not read.
        ASSERT_TRUE(ripmsg::Text_Read(back, text));
        EXPECT_EQ(back.input_file(), command.input_file());
        EXPECT_EQ(back.driver_file(), command.driver_file());
        // The output mode is not part of the text as such. A command read back has mode 0, which
        // cannot be written, so a caller must set the mode before writing it again.
        EXPECT_EQ(static_cast<int>(back.output_mode()), 0);
        EXPECT_EQ(back.output_plugin(), L"");
    });
}

TEST(RipCommandMessage, QueryModeCommandWithAnEmptyDriverPath)
{
    ripmsg::Flavours_Each<Serialize_command_queryMode_T>([](auto type, int) {
        typename decltype(type)::type command;
        EXPECT_EQ(command.command(), ESTV_Command::queryMode);
        // An empty driver path is written as an empty string; it does not make the write fail, as
        // an empty output path does in the rip command.
        EXPECT_EQ(ripmsg::Text_Of(command), R"({"command":"queryMode","prs":""})");

        ASSERT_TRUE(command.driver_file(L"\u56fe.prs", false));
        typename decltype(type)::type back;
        ASSERT_TRUE(ripmsg::Text_Read(back, ripmsg::Text_Of(command)));
        EXPECT_EQ(back.driver_file(), L"\u56fe.prs");
        // Reads into the command that already holds a driver path, because that is what shows the
        // absent "prs" leaving it alone. The kind is taken from the text even though this class
        // starts as queryMode.
        ASSERT_TRUE(ripmsg::Text_Read(back, R"({"command":"query"})"));
        EXPECT_EQ(back.command(), ESTV_Command::query);
        EXPECT_EQ(back.driver_file(), L"\u56fe.prs") << "an absent key keeps its member";
        // Init brings back the starting kind as well as the empty path, undoing both reads.
        back.Init();
        EXPECT_EQ(back.command(), ESTV_Command::queryMode);
        EXPECT_EQ(back.driver_file(), L"");
    });
}

// The output modes that cannot be written: no text, and the root ends after "range" ("failure" from
// each writer on the way up).
TEST(RipCommandMessage, AnOutputThatCannotBeWrittenEndsTheWrite)
{
    // What had been written when the output was refused. "scale" and "margin" are missing because
    // they come after the output. In the nlohmann text the sorted keys hide this: "margin" would
    // stand before "modeId", but it had not been added yet.
    const std::array<std::string, 3> partial = {
        R"({"command":"rip","doc":{"name":""},"prs":"","modeId":-1,"range":[[1,1]]})",
        R"({"command":"rip","doc":{"name":""},"modeId":-1,"prs":"","range":[[1,1]]})",
        R"({"command":"rip","doc":{"name":""},"prs":"","modeId":"-1","range":[["1","1"]]})",
    };
    struct SCase
    {
        const char* name;
        // A plain number, so that values the write does not accept, 0 and 2, can be put through
        // the cast below.
        int32_t mode;
        const wchar_t* output;
        const wchar_t* plugin;
        // The innermost function expected in the log. Modes 0 and 2 are turned down by
        // output_write itself; 1 and 3 reach the writer for the file or the plug-in, which then
        // misses a path.
        const char* refusedIn;
    };
    // Each row with mode 1 or 3 leaves out just one needed path, so the refusal can be put down to
    // that path.
    const SCase cases[] = {
        {"never set (0)", 0, L"o.prn", L"p.so", "output_write"},
        {"2", 2, L"o.prn", L"p.so", "output_write"},
        {"3 without an output path", 3, L"", L"p.so", "output_plugin_write"},
        {"3 without a plug-in path", 3, L"o.prn", L"", "output_plugin_write"},
        {"1 without an output path", 1, L"", L"p.so", "output_file_write"},
    };
    ripmsg::Flavours_Each<Serialize_command_rip_T>([&](auto type, int flavour) {
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The probe gives access to m_partial, which the second half of the loop sets.
            ripmsg::CProbe<typename decltype(type)::type> command;
            command.output_mode(static_cast<ESTV_RipOutputMode>(c.mode), false);
            command.output_file(c.output, false);
            command.output_plugin(c.plugin, false);
            // A new mark for each case keeps the entries of the case before from satisfying the
            // search below.
            const std::string mark = ripmsg::Error_Mark();
            EXPECT_EQ(ripmsg::Text_Of(command), "(no text)");
            const std::string log = ripmsg::Error_After(mark);
            // For modes 0 and 2 the first name equals the second, so the search simply runs twice.
            // The order of the entries is not checked.
            for (const char* scope : {c.refusedIn, "output_write", "Root_Write"})
                EXPECT_NE(log.find(scope), std::string::npos) << scope << "\n" << log;
            // Now the text written up to the failure is returned. The same command is written a
            // second time, so this also shows that the failed write left nothing behind that would
            // change the next one.
            command.m_partial = true;
            EXPECT_EQ(ripmsg::Text_Of(command), partial[flavour]);
        }
    });
}

TEST(RipCommandMessage, OutputModeOneWritesTheFileAndIgnoresThePlugin)
{
    // 436 is the decimal form of octal 0664, set below: 6*64 + 6*8 + 4. JSON has no octal numbers,
    // so the text carries the decimal one.
    const std::array<std::string, 3> output = {
        R"("output":{"file":{"name":"o.prn","mode":436}})",
        R"("output":{"file":{"mode":436,"name":"o.prn"}})",
        R"("output":{"file":{"name":"o.prn","mode":"436"}})",
    };
    ripmsg::Flavours_Each<Serialize_command_rip_T>([&](auto type, int flavour) {
        typename decltype(type)::type command;
        command.output_mode(ESTV_RipOutputMode::File, false);
        command.output_file(L"o.prn", false);
        command.output_plugin(L"p.so", false);
        command.output_file_mode(0664, false);
        const std::string text = ripmsg::Text_Of(command);
        EXPECT_NE(text.find(output[flavour]), std::string::npos) << text;
        // The search covers the whole text. It works because the paths set here do not contain the
        // word "plugin".
        EXPECT_EQ(text.find("plugin"), std::string::npos) << text;

        typename decltype(type)::type back;
        ASSERT_TRUE(ripmsg::Text_Read(back, text));
        EXPECT_EQ(back.output_file(), L"o.prn");
        EXPECT_EQ(back.output_file_mode(), 0664);
        EXPECT_EQ(static_cast<int>(back.output_mode()), 0) << "the output mode is not read back";
    });
}

// Each row read into a filled command in every flavour: what it reads, keeps and refuses.
TEST(RipCommandMessage, ReadsOfEachFlavour)
{
    for (const SRipRead_Row& row : RipRead_Rows())
    {
        SCOPED_TRACE(row.name);
        ripmsg::Flavours_Each<Serialize_command_rip_T>([&](auto type, int flavour) {
            typename decltype(type)::type command;
            RipCommand_Fill(command);
            // Taken from the filled command itself, so a row has to state just the differences and
            // not the whole result.
            SRipCommand_Snap expected = RipCommand_Snap(command);
            const SRipRead_Outcome& outcome = row.flavours[flavour];
            // Calling an empty std::function throws std::bad_function_call, hence the test before
            // the call.
            if (outcome.change)
                outcome.change(expected);
            const std::string mark = ripmsg::Error_Mark();
            EXPECT_EQ(ripmsg::Text_Read(command, row.text), outcome.read) << row.text;
            // Compared after failed reads too: this is what pins which members a failed read has
            // already changed.
            EXPECT_EQ(RipCommand_Snap(command), expected) << row.text;
            if (!row.log.empty() && flavour == row.logFlavour)
            {
                const std::string log = ripmsg::Error_After(mark);
                EXPECT_NE(log.find(row.log), std::string::npos) << row.log << "\n" << log;
            }
        });
    }
}

TEST(RipCommandMessage, RangeReadsAddPairsAndInitRestoresOne)
{
    // The text read below holds [2], [3,4,5] and []. Just the middle one adds a pair, 3 and 4: the
    // others have fewer than two numbers, and the 5 is ignored. The initial pair 1, 1 stays in
    // front, since a read adds to the list and does not replace it.
    const std::array<std::string, 3> read = {R"("range":[[1,1],[3,4]])", R"("range":[[1,1],[3,4]])",
                                             R"("range":[["1","1"],["3","4"]])"};
    const std::array<std::string, 3> initial = {R"("range":[[1,1]])", R"("range":[[1,1]])",
                                                R"("range":[["1","1"]])"};
    ripmsg::Flavours_Each<Serialize_command_rip_T>([&](auto type, int flavour) {
        typename decltype(type)::type command;
        ASSERT_TRUE(ripmsg::Text_Read(command, R"({"range":[[2],[3,4,5],[]]})"));
        // The range can be seen only in a written text, and without a writable output mode and a
        // path there would be no text.
        command.output_mode(ESTV_RipOutputMode::File, false);
        command.output_file(L"o", false);
        EXPECT_NE(ripmsg::Text_Of(command).find(read[flavour]), std::string::npos) << ripmsg::Text_Of(command);
        // Called twice to show that Init puts back one pair and does not add another at each call.
        command.Init();
        command.Init();
        // The path is set again but the output mode is not, so the next check also relies on Init
        // leaving a mode that can be written.
        command.output_file(L"o", false);
        EXPECT_NE(ripmsg::Text_Of(command).find(initial[flavour]), std::string::npos) << ripmsg::Text_Of(command);
    });
}

TEST(RipCommandMessage, AReadKindIsWrittenBack)
{
    ripmsg::Flavours_Each<Serialize_command_rip_T>([](auto type, int) {
        typename decltype(type)::type command;
        RipCommand_OfTheJob(command);
        // The text holds nothing but the kind, so the paths and the output mode set before stay
        // and the command can still be written.
        ASSERT_TRUE(ripmsg::Text_Read(command, R"({"command":"queryFile"})"));
        // rfind with position 0 looks at the start of the text alone, so a result of 0 means that
        // the text begins with this.
        EXPECT_EQ(ripmsg::Text_Of(command).rfind(R"({"command":"queryFile",)", 0), 0u) << ripmsg::Text_Of(command);
    });
}

// boost.json writes "scale" and the margins rounded half away from zero into 32 bits; a value that is
// not finite or leaves the range fails the write with boost.math's rounding error, inside the base.
TEST(RipCommandMessage, BoostJsonRoundsScaleAndMargins)
{
    struct SCase
    {
        float value;
        const char* written;
    };
    // The halves 2.5, -2.5 and 99.5 have exact floats, so they really are ties: 2.5 gives 3 and
    // not the 2 of rounding to even, and -2.5 gives -3.
    const SCase cases[] = {{2.5f, "3"}, {-2.5f, "-3"}, {2.4f, "2"}, {99.5f, "100"}, {0.49f, "0"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.value);
        Serialize_command_rip command;
        RipCommand_OfTheJob(command);
        command.scale(c.value, false);
        // The first and the last margin carry the value, so rounding is checked at both ends of
        // the array.
        command.margin({.values = {c.value, 0.0f, 0.0f, c.value}}, false);
        const std::string text = ripmsg::Text_Of(command);
        // The comma after the number keeps a longer one from matching: "3" must not be found in
        // "30". It relies on "margin" following "scale" in this flavour.
        EXPECT_NE(text.find(std::string("\"scale\":") + c.written + ","), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("\"margin\":[") + c.written + ",0,0," + c.written + "]"), std::string::npos)
            << text;
    }
    // 3e9 and -3e9 are finite but lie outside the 32-bit range, which ends at 2147483647 and
    // -2147483648.
    for (const float bad : {std::nanf(""), 3e9f, -3e9f, std::numeric_limits<float>::infinity()})
    {
        SCOPED_TRACE(bad);
        // Puts the bad value into the scale or into one margin, never both, so each of the two
        // writes has to fail by itself.
        for (const bool inMargin : {false, true})
        {
            Serialize_command_rip command;
            RipCommand_OfTheJob(command);
            if (inMargin)
                command.margin({.values = {0.0f, 0.0f, bad, 0.0f}}, false);
            else
                command.scale(bad, false);
            const std::string mark = ripmsg::Error_Mark();
            // One bad number costs the whole text, not just its own key.
            EXPECT_EQ(ripmsg::Text_Of(command), "(no text)");
            EXPECT_NE(ripmsg::Error_After(mark).find("can not be represented in the target integer type"),
                      std::string::npos);
        }
    }
}

TEST(RipCommandMessage, NumberFormsOfTheOtherFlavours)
{
    Serialize_command_rip_ptree tree;
    RipCommand_OfTheJob(tree);
    // 0.1 has no exact float. Nine significant digits, enough to tell any two floats apart, show
    // the nearest one as 0.100000001.
    tree.scale(0.1f, false);
    EXPECT_NE(ripmsg::Text_Of(tree).find(R"("scale":"0.100000001")"), std::string::npos) << ripmsg::Text_Of(tree);
    Serialize_command_rip_nlohmann nlohmann;
    RipCommand_OfTheJob(nlohmann);
    nlohmann.scale(2.5f, false);
    // The closing brace in the search holds because the keys are sorted and "scale" is the last.
    // The value keeps its fraction, where boost.json would write 3.
    EXPECT_NE(ripmsg::Text_Of(nlohmann).find(R"("scale":2.5})"), std::string::npos) << ripmsg::Text_Of(nlohmann);
}

TEST(RipCommandMessage, CopiesAreIndependent)
{
    // Held by a pointer so that it can be destroyed before the copies are looked at.
    auto original = std::make_unique<Serialize_command_rip_nlohmann>();
    RipCommand_OfTheJob(*original);
    Serialize_command_rip_nlohmann copy(*original);
    copy.input_file(L"other", false);
    EXPECT_EQ(original->input_file(), L"/Bilder/Gr\u00f6\u00dfe \u56fe.tif");
    Serialize_command_rip_nlohmann assigned;
    // Assigned after the input changed and before the output does, so assigned must show "other"
    // but not "changed".
    assigned = copy;
    copy.output_file(L"changed", false);
    EXPECT_EQ(assigned.output_file(), original->output_file());
    // A copy that still leaned on the original's memory would have nothing valid left from here
    // on.
    original.reset();
    EXPECT_EQ(assigned.input_file(), L"other");
    // Writes the assigned command as well, so the text too must come from its own members and not
    // from those of copy.
    EXPECT_EQ(ripmsg::Text_Of(assigned).find("changed"), std::string::npos);
}
