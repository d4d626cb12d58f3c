// std::regex trips a false maybe-uninitialized warning in g++ 12 at -O1.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <functional>
#include <map>
#include <locale>
#include <regex>
#include <thread>

#include "BLW_Helper.h"
#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CKestrane_Global.h"
#include "KestraneLogger.h"
#include "LogFiles.h"

namespace fs = std::filesystem;
using namespace logtest;

namespace
{
// One routing case: a record of this level carries the token, and the three flags say which
// channel files must hold it afterwards.
struct SRouting
{
    ESeverityLevel level;
    const char* token;
    bool info, error, board;
};

// Opens two scopes before it writes, so that a record's header has an outer scope to shorten to
// "..." and an inner one to name.
struct CWriter
{
    static void Nested(ESeverityLevel level, const std::string& token)
    {
        KLOG_SCOPE();
        Inner(level, token);
    }
    static void Inner(ESeverityLevel level, const std::string& token)
    {
        KLOG_SCOPE();
        CCustomBoostLog::Record_Push(level, token);
    }
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

TEST(Logger, SinksAreInstalledWhenLoaded)
{
    EXPECT_TRUE(BLW_Helper::SinksInstalled());
    EXPECT_EQ(fs::current_path().wstring(), BLW_Helper::StartFolder_Get());
}

// A channel takes its own severity and those above it: the Error files hold the Error and Board
// tokens but not the Info one, and None reaches no file. The files are read while the sinks are
// still installed, so the test also needs records to be on disk without a shutdown.
TEST(Logger, RecordsReachTheChannelsOfTheirSeverityAndAbove)
{
    const SRouting cases[] = {
        {ESeverityLevel::Board, "token-board", true, true, true},
        {ESeverityLevel::Error, "token-error", true, true, false},
        {ESeverityLevel::Info, "token-info", true, false, false},
        {ESeverityLevel::None, "token-none", false, false, false},
    };
    for (const auto& c : cases)
    {
        KLOG_SCOPE();
        CCustomBoostLog::Record_Push(c.level, c.token);
    }
    const std::string info = Channel_Read("Info"), error = Channel_Read("Error"), board = Channel_Read("Board");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(c.info, Contains(info, c.token));
        EXPECT_EQ(c.error, Contains(error, c.token));
        EXPECT_EQ(c.board, Contains(board, c.token));
    }
    EXPECT_FALSE(CCustomBoostLog::Record_IsWritten(ESeverityLevel::None));
    EXPECT_TRUE(CCustomBoostLog::Record_IsWritten(ESeverityLevel::Info));
}

TEST(Logger, LineFormatNamesTheInnermostScope)
{
    CWriter::Nested(ESeverityLevel::Board, "format-check");
    {
        KLOG_SCOPE();
        KLOG(Error) << "single-scope";
    }
    // The Board text comes first, so lines[0] and lines[1] are the opening marker of a Board file
    // and the blank line after it.
    const auto lines = Lines_Split(Channel_Read("Board") + Channel_Read("Error"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("File Log : Start ...", lines[0]);
    EXPECT_EQ("", lines[1]);

    // Expects six fractional digits, a hexadecimal number in brackets, and "..." directly before
    // the location, which must name Inner and not its caller Nested.
    const std::regex header(R"(\d{4}-\d{2}-\d{2},\d{2}:\d{2}:\d{2}\.\d{6} \[0x[0-9a-f]+\] <Board> )"
                            R"(\.\.\.\[LoggerTest\.cpp,Inner,\d+\])");
    bool nested = false;
    // A record takes two lines, header then message, so the header is checked once the line after
    // it is the message. Stopping one line early keeps lines[i + 1] in range.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines[i + 1] == "format-check")
        {
            EXPECT_TRUE(std::regex_match(lines[i], header)) << lines[i];
            nested = true;
        }
    }
    // Without this flag the test would pass when the message was not found at all.
    EXPECT_TRUE(nested);
    // One scope only: no "..." before it.
    const std::string error = Channel_Read("Error");
    EXPECT_TRUE(Contains(error, "<Error> [LoggerTest.cpp,TestBody,"))
        << error;
}

TEST(Logger, SeverityNames)
{
    EXPECT_EQ("None", SeverityLevel_Name(ESeverityLevel::None));
    EXPECT_EQ("Board", SeverityLevel_Name(ESeverityLevel::Board));
    // A value without a name is given as its decimal number.
    EXPECT_EQ("7", SeverityLevel_Name(static_cast<ESeverityLevel>(7)));
}

namespace
{
struct CAnonymousMember
{
    void f() const
    {
        KLOG_SCOPE();
        KLOG(Error) << "scope-of-anonymous-member";
    }
    explicit operator bool() const
    {
        KLOG_SCOPE();
        KLOG(Error) << "scope-of-conversion";
        return true;
    }
};
} // namespace

namespace scopetest
{
// The return type and the parameter put commas, angle brackets and a second pair of parentheses
// into the full signature, so "Run" can't be found by cutting at the first such character.
template <class T>
struct CTemplate
{
    static std::map<int, T> Run(const std::function<void(int)>&)
    {
        KLOG_SCOPE();
        KLOG(Error) << "scope-of-template-member";
        return {};
    }
};

int FreeFunction(int value)
{
    KLOG_SCOPE();
    KLOG(Error) << "scope-of-free-function";
    return value;
}
} // namespace scopetest

TEST(Logger, ScopeColumnIsBoostLogsFunctionName)
{
    // The function name alone, as boost.log's "%C" gives it: no namespace, class or template around it.
    CAnonymousMember{}.f();
    (void)static_cast<bool>(CAnonymousMember{});
    // The null pointer becomes an empty std::function, which is fine because Run never calls it.
    scopetest::CTemplate<std::pair<int, int>>::Run(nullptr);
    scopetest::FreeFunction(3);
    const std::pair<const char*, const char*> cases[] = {
        {"scope-of-anonymous-member", "f"},
        {"scope-of-conversion", "operator bool"},
        {"scope-of-template-member", "Run"},
        {"scope-of-free-function", "FreeFunction"},
    };
    const auto lines = Lines_Split(Channel_Read("Error"));
    for (const auto& [token, name] : cases)
    {
        const auto at = std::find(lines.begin(), lines.end(), token);
        // The token must not be the first line, since the header is read from the line before it.
        ASSERT_TRUE(at != lines.end() && at != lines.begin()) << token;
        // The names go into the pattern unescaped, so a new case must not hold regex characters
        // such as parentheses. The bracket right after "<Error> " also rules out "...", so each
        // record must have been written with a single scope open.
        const std::regex column(std::string(R"(.* <Error> \[LoggerTest\.cpp,)") + name + R"(,\d+\])");
        EXPECT_TRUE(std::regex_match(*(at - 1), column)) << *(at - 1);
    }
}

// If two threads' output mixed, a message would follow something other than an Info header, or
// would not start its line and be missing from the count of 4 * 50 = 200.
TEST(Logger, RecordsOfThreadsDoNotInterleave)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
            {
                KLOG_SCOPE();
                KLOG(Info) << "thread-" << t << "-record-" << i;
            }
        });
    for (auto& thread : threads)
        thread.join();
    const auto lines = Lines_Split(Channel_Read("Info"));
    int records = 0;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        // Searching backwards from position 0 can only match there, which makes this a "starts
        // with" test.
        if (lines[i].rfind("thread-", 0) == 0)
        {
            ++records;
            EXPECT_TRUE(Contains(lines[i - 1], "<Info> [LoggerTest.cpp,")) << lines[i - 1];
        }
    }
    EXPECT_EQ(200, records);
}

// The size limit is changed only while no sinks are installed, and the closing UnInitialize is
// needed before reading, because it closes the last file and so gives it its end marker. The 40
// messages alone come to 2310 bytes, nearly four files of 600, and the headers add more.
TEST(Logger, RotationBySizeKeepsEveryRecordAndMarksEachFile)
{
    BLW_Helper::UnInitialize();
    BLW_Helper::RotationSize_Set(600);
    ASSERT_TRUE(BLW_Helper::Initialize());
    for (int i = 0; i < 40; ++i)
        KLOG(Info) << "rotation-record-" << i << std::string(40, 'x');
    BLW_Helper::UnInitialize();
    // Reset before the sinks come back, so the small limit does not carry over into later tests.
    BLW_Helper::RotationSize_Set(0);

    const auto files = ChannelFiles("Info");
    EXPECT_GT(files.size(), 3u);
    std::string all;
    for (const auto& file : files)
    {
        const std::string text = File_Read(file);
        EXPECT_EQ(0u, text.rfind("File Log : Start ...\n\n", 0)) << file;
        const std::string end = "File Log : End ...\n";
        // The size is compared first because the subtraction would wrap around for a file shorter
        // than the marker.
        EXPECT_TRUE(text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) << file;
        all += text;
    }
    // The "x" ends the number: without it, record 1 would also be found in "rotation-record-10".
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(Contains(all, "rotation-record-" + std::to_string(i) + "x")) << i;
    ASSERT_TRUE(BLW_Helper::Initialize());
}

TEST(Logger, InitializeTwiceInstallsOnceAndReinstallsAfterUnInitialize)
{
    ASSERT_TRUE(BLW_Helper::Initialize());
    ASSERT_TRUE(BLW_Helper::Initialize());
    KLOG(Info) << "once-only";
    const std::string text = Channel_Read("Info");
    // A second set of sinks would write the line twice, and its first and last positions would
    // then differ.
    EXPECT_EQ(text.find("once-only"), text.rfind("once-only"));

    BLW_Helper::UnInitialize();
    EXPECT_FALSE(BLW_Helper::SinksInstalled());
    EXPECT_FALSE(CCustomBoostLog::Record_IsWritten(ESeverityLevel::Board));
    // Dropped for good: a record pushed without sinks is not held back for the next Initialize.
    KLOG(Board) << "while-uninstalled";
    ASSERT_TRUE(BLW_Helper::Initialize());
    EXPECT_TRUE(BLW_Helper::SinksInstalled());
    EXPECT_FALSE(Contains(Channel_Read("Board"), "while-uninstalled"));
}

// Switching file logging off in the settings is not an error: Initialize still returns true but
// installs nothing. The sinks are removed before the Log folder is deleted, so a folder found at
// the end can only have been made after that.
TEST(Logger, DisabledFileLoggingCreatesNoLogFolder)
{
    BLW_Helper::UnInitialize();
    const fs::path settings = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
    fs::create_directories(settings);
    {
        // The inner block closes the stream, so the settings are on disk before Initialize reads
        // them.
        std::ofstream xml(settings / "BoostLog.xml");
        xml << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode><SCommonData>"
               "<enable_log_file>false</enable_log_file><auto_flash>true</auto_flash>"
               "</SCommonData></CustomSerializeNode>\n";
    }
    fs::remove_all(fs::path(BLW_Helper::StartFolder_Get()) / "Log");

    EXPECT_TRUE(BLW_Helper::Initialize());
    EXPECT_FALSE(BLW_Helper::SinksInstalled());
    KLOG(Board) << "nowhere";
    {
        // The block ends the tracer's life here, so its end record is also attempted before the
        // folder check.
        CBLogFuncStartEnd tracer("Traced::Off");
    }
    EXPECT_FALSE(fs::exists(fs::path(BLW_Helper::StartFolder_Get()) / "Log"));

    // Left in place, the settings file would keep logging off for the tests that follow.
    fs::remove(settings / "BoostLog.xml");
    EXPECT_TRUE(BLW_Helper::Initialize());
    EXPECT_TRUE(BLW_Helper::SinksInstalled());
}

TEST(Logger, GlobalLocaleWritesClassicNumbers)
{
    // Takes a copy of the global locale; one with digit grouping would write the second number
    // with separators, such as 1,234,567.
    std::ostringstream text;
    text.imbue(std::locale());
    text << 1234.5 << ' ' << 1234567;
    EXPECT_EQ("1234.5 1234567", text.str());
    EXPECT_STREQ(".", std::localeconv()->decimal_point);
}

TEST(Tracer, WritesStartAndEndRecords)
{
    struct SCase
    {
        const char* name;
        int returnValue; // -1: not set
        const char* start;
        const char* end;
    };
    const SCase cases[] = {
        {"Trace::Plain", -1, "Trace::Plain : Start", "Trace::Plain : End"},
        {"Trace::False", 0, "Trace::False : Start", "Trace::False : End; returnValue = 0"},
        {"Trace::True", 1, "Trace::True : Start", "Trace::True : End; returnValue = 1"},
        {nullptr, -1, " : Start", " : End"},
    };
    for (const auto& c : cases)
    {
        // Destroyed at the end of each pass, which writes the end record before the files are
        // read.
        CBLogFuncStartEnd tracer(c.name);
        if (c.returnValue >= 0)
        {
            // Sets the opposite value first: for returnValue 0 the calls pass true, then false,
            // and the record must say 0.
            tracer.SetReturnValue(c.returnValue == 0); // the last value counts
            tracer.SetReturnValue(c.returnValue == 1);
        }
    }
    const auto lines = Lines_Split(Channel_Read("Info"));
    // Compares whole lines, so " : End" from the null name does not count the end lines of the
    // named tracers.
    auto count = [&](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
    for (const auto& c : cases)
    {
        EXPECT_EQ(1, count(c.start)) << c.start;
        EXPECT_EQ(1, count(c.end)) << c.end;
    }
    EXPECT_TRUE(Contains(Channel_Read("Info"), "[CBLogFuncStartEnd.cpp,LogEndInvokeFunction,"));
    EXPECT_TRUE(Channel_Read("Error").find("Trace::") == std::string::npos);
}

// The exact counts need an Info channel free of other tests' records, as the null name in
// WritesStartAndEndRecords produces the same two lines.
TEST(Tracer, DefaultConstructedWritesOnlyTheEnd)
{
    {
        CBLogFuncStartEnd tracer;
    }
    const auto lines = Lines_Split(Channel_Read("Info"));
    EXPECT_EQ(0, std::count(lines.begin(), lines.end(), " : Start"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), " : End"));
}

// The 150 messages alone come to 11890 bytes, about 39 files of 300, so well over twenty are
// written and the oldest must be deleted.
TEST(Logger, CollectorKeepsAtMostTwentyFilesPerChannel)
{
    BLW_Helper::UnInitialize();
    BLW_Helper::RotationSize_Set(300);
    ASSERT_TRUE(BLW_Helper::Initialize());
    for (int i = 0; i < 150; ++i)
        KLOG(Board) << "collector-record-" << i << std::string(60, 'y');
    BLW_Helper::UnInitialize();
    BLW_Helper::RotationSize_Set(0);

    EXPECT_EQ(20u, ChannelFiles("Board").size());
    // The newest records survive, the oldest files went.
    const std::string board = Channel_Read("Board");
    EXPECT_TRUE(Contains(board, "collector-record-149y"));
    EXPECT_FALSE(Contains(board, "collector-record-0y"));
    ASSERT_TRUE(BLW_Helper::Initialize());
}
