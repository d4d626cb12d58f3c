// The RIP job thread against the stand-in library: its reports on the bus, the command it sends, the
// failure texts of the result codes, the stale print file, and jobs that run at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_NoneImportProperty.h"
#include "FileHelper.h"
#include "Glendrow.h"
#include "GlendrowTestSupport.h"
#include "Kelmarsh.h"

namespace fs = std::filesystem;
using glendrowtest::Bus_Lines;
using glendrowtest::Log_Mark;
using glendrowtest::Log_Since;
using glendrowtest::Utf8;

namespace
{
class GlendrowJobTest : public glendrowtest::CGlendrowTest
{
protected:
    void SetUp() override
    {
        CGlendrowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StandIn_Install());
        m_image = FileHelper::wide_path_get(m_images / "Gr\u00f6\u00dfe \u56fe.tif");
        m_print = m_image + L".prn";
    }

    // The reports of a job that ends without one of its own.
    static std::vector<std::string> Silent() { return {"44 0", "44 100"}; }
    std::vector<std::string> Succeeded(const std::wstring& print) const { return {"44 0", "42 " + Utf8(print), "44 100"}; }

    std::wstring m_image;
    std::wstring m_print;
};
} // namespace

TEST_F(GlendrowJobTest, ASuccessfulJobAndTheCommandItSent)
{
    Answers({R"({"result":0})"});
    ASSERT_TRUE(Glendrow::rip(false, m_image, L""));
    EXPECT_EQ(Bus_Lines(), Succeeded(m_print)) << "a blocking rip returns after the reports";

    // The command as the library received it: the nlohmann flavour, keys in byte order, the floats
    // as floating-point numbers, the paths in UTF-8.
    ASSERT_EQ(StandIn().Commands().size(), 1u);
    const std::string driver = Utf8(FileHelper::wide_path_get(m_driverFolder / "Tinte.prs"));
    EXPECT_EQ(StandIn().Commands()[0],
              R"({"command":"rip","doc":{"name":")" + Utf8(m_image) +
                  R"("},"margin":[0.0,0.0,0.0,0.0],"modeId":2,"output":{"plugin":{"name":"/opt/plug-ins/Pashmere.so",)"
                  R"("param":")" + Utf8(m_print) + R"("}},"prs":")" + driver + R"(","range":[[1,1]],"scale":100.0})");
    EXPECT_EQ(StandIn().Releases(), 1);
    EXPECT_EQ(StandIn().Cancels(), 0) << "bound, never called";

    // A print file named by the caller.
    CM_Helper::Recorder_Start();
    Answers({R"({"result":0})"});
    const std::wstring named = FileHelper::wide_path_get(m_images / "named.prn");
    ASSERT_TRUE(Glendrow::rip(false, m_image, named));
    EXPECT_EQ(Bus_Lines(), Succeeded(named));
}

// The failure text: "Rip" and text 155, the code, a line feed, and the code's text in the language of
// the run (none for a code without one).
TEST_F(GlendrowJobTest, FailureTextsOfTheResultCodes)
{
    struct SCase
    {
        const char* answer;
        ELanguageType language;
        const char* text;
    };
    const SCase cases[] = {
        {R"({"result":3})", ELanguageType::English, "Rip Operation failed : result = 3\n*.prs file does not exist"},
        {R"({"result":3})", ELanguageType::Chinese_Simplified,
         "Rip Operation failed : result = 3\n\u6ca1\u6709\u627e\u5230\u76f8\u5e94\u7684prs\u6587\u4ef6(*.prs)"},
        {R"({"result":22})", ELanguageType::Japanese, "Rip Operation failed : result = 22\noutput failure."},
        {R"({"result":99})", ELanguageType::Chinese_Simplified, "Rip Operation failed : result = 99\n"},
        // An answer without "result": the library made no print file.
        {R"({"info":"done"})", ELanguageType::English, "Rip Operation failed : result = -1\n"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Kelmarsh::NoneImportProperty().LanguageType_Set(c.language);
        CM_Helper::Recorder_Start();
        Answers({c.answer});
        ASSERT_TRUE(Glendrow::rip(false, m_image, L""));
        EXPECT_EQ(Bus_Lines(), (std::vector<std::string>{"44 0", std::string("6 ") + c.text, "44 100"}));
    }
}

// A print file left from an earlier run is gone before the library is called; a link goes itself,
// never its target.
TEST_F(GlendrowJobTest, AStalePrintFileIsDeletedFirst)
{
    const fs::path target = m_images / "target.prn";
    std::ofstream(target) << "kept";
    const fs::path link = m_images / "link.prn";
    fs::create_symlink(target, link);
    std::ofstream(FileHelper::fs_path(m_print)) << "stale";
    StandIn().Gate_Close();
    Answers({R"({"result":0})", R"({"result":0})"});
    ASSERT_TRUE(Glendrow::rip(true, m_image, L""));
    ASSERT_TRUE(Glendrow::rip(true, m_image, FileHelper::wide_path_get(link)));
    ASSERT_TRUE(StandIn().Inside_Wait(2, 30000));
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileHelper::fs_path(m_print))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_regular_file(target));
    StandIn().Gate_Open();
    EXPECT_TRUE(Glendrow::UnInitialize());
    const std::vector<std::string> lines = Bus_Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("42 ", 0) == 0; }), 2);
}

// Failures that reach the log alone: the job ends with its progress and nothing else.
TEST_F(GlendrowJobTest, JobsThatEndSilently)
{
    struct SCase
    {
        const char* name;
        std::function<void()> arrange;
        const char* logged;
        int calls;
        bool folderStays = false;
    };
    const fs::path print = FileHelper::fs_path(m_print);
    const SCase cases[] = {
        {"an empty folder at the print file's path", [&] { fs::create_directories(print); }, "m_processState = 2", 0, true},
        {"a folder with files at the path",
         [&] {
             fs::create_directories(print);
             std::ofstream(print / "inner") << "x";
         },
         "FilePath : ", 0, true},
        {"no answer",
         [&] { StandIn().Answers_Add({{.kind = SStandInRipAnswer::EKind::Null, .text = "", .lengthGiven = 0}}); },
         "m_processState = 4", 1},
        {"an answer that does not read", [&] { Answers({R"({"result":"0"})"}); }, "m_processState = 5", 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(print);
        StandIn().Reset();
        c.arrange();
        CM_Helper::Recorder_Start();
        const std::string error = Log_Mark("Error");
        ASSERT_TRUE(Glendrow::rip(false, m_image, L""));
        EXPECT_EQ(Bus_Lines(), Silent());
        EXPECT_NE(Log_Since(error, "Error").find(c.logged), std::string::npos) << c.logged;
        EXPECT_EQ(StandIn().Calls(), c.calls);
        EXPECT_EQ(fs::is_directory(print), c.folderStays) << "a folder is never deleted";
    }
}

TEST_F(GlendrowJobTest, AFailureTextThatCannotBePosted)
{
    Answers({R"({"result":3})"});
    CM_Helper::PostRefused_Set(true);
    const std::string error = Log_Mark("Error");
    ASSERT_TRUE(Glendrow::rip(false, m_image, L""));
    CM_Helper::PostRefused_Set(false);
    const std::string log = Log_Since(error, "Error");
    EXPECT_NE(log.find("failure: post the failure text"), std::string::npos) << log;
    EXPECT_NE(log.find("m_processState = 6"), std::string::npos) << log;
}

TEST_F(GlendrowJobTest, AnAsynchronousRipReturnsWhileTheJobWaits)
{
    Answers({R"({"result":0})"});
    StandIn().Gate_Close();
    ASSERT_TRUE(Glendrow::rip(true, m_image, L""));
    ASSERT_TRUE(StandIn().Inside_Wait(1, 30000));
    EXPECT_EQ(Bus_Lines(), std::vector<std::string>{"44 0"});
    StandIn().Gate_Open();
    EXPECT_TRUE(Glendrow::UnInitialize());
    EXPECT_EQ(Bus_Lines(), Succeeded(m_print));
}

// A second job for a print file that a running job produces ends before the library is called, so
// that it cannot delete the file being written; with another print file both run at once.
TEST_F(GlendrowJobTest, JobsForOnePrintFileAreKeptApart)
{
    Answers({R"({"result":0})", R"({"result":0})"});
    StandIn().Gate_Close();
    ASSERT_TRUE(Glendrow::rip(true, m_image, L""));
    ASSERT_TRUE(StandIn().Inside_Wait(1, 30000));
    const std::wstring sameFile = FileHelper::wide_path_get(m_images / "." / "Gr\u00f6\u00dfe \u56fe.tif.prn");
    const std::string error = Log_Mark("Error");
    ASSERT_TRUE(Glendrow::rip(false, FileHelper::wide_path_get(m_images / "other.tif"), sameFile));
    EXPECT_EQ(Bus_Lines(), (std::vector<std::string>{"44 0", "44 0", "44 100"}));
    EXPECT_NE(Log_Since(error, "Error").find("m_processState = 2"), std::string::npos);
    EXPECT_EQ(StandIn().Calls(), 1);

    const std::wstring otherPrint = FileHelper::wide_path_get(m_images / "other.prn");
    ASSERT_TRUE(Glendrow::rip(true, m_image, otherPrint));
    ASSERT_TRUE(StandIn().Inside_Wait(2, 30000)) << "two jobs inside the library at once";
    StandIn().Gate_Open();
    EXPECT_TRUE(Glendrow::UnInitialize());
    const std::vector<std::string> lines = Bus_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "42 " + Utf8(m_print)), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "42 " + Utf8(otherPrint)), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "44 100"), 3);

    // Once the first has ended, its print file is free again.
    CM_Helper::Recorder_Start();
    Answers({R"({"result":0})"});
    ASSERT_TRUE(Glendrow::rip(false, m_image, sameFile));
    EXPECT_EQ(Bus_Lines(), Succeeded(sameFile));
}
