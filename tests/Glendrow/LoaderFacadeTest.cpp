// The facade and the loader of the RIP library against the stand-in: loading once, the library that
// is missing or lacks an entry point, the answers the facade takes or refuses, and the end of the
// library with the jobs it holds.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "FileHelper.h"
#include "Glendrow.h"
#include "GlendrowTestSupport.h"
#include "Stelvar_Command_rip.h"

namespace fs = std::filesystem;
using glendrowtest::Bus_Lines;
using glendrowtest::Log_Mark;
using glendrowtest::Log_Since;

namespace
{
class GlendrowFacadeTest : public glendrowtest::CGlendrowTest
{
protected:
    std::wstring Driver() const { return FileHelper::wide_path_get(m_driverFile); }

    // The not-usable text as the bus carries it.
    static std::string NotUsable() { return "6 " + glendrowtest::Utf8(CC_LocalString().StringConnect({243, 378, 155})); }
};

const char* const g_twoModes =
    R"({"modes":[{"dpi":"720x600","id":4,"ink":"CMYK","name":"Fein \u7ec6","paper":"PP"},)"
    R"({"dpi":"360x360","id":5,"ink":"CMYKW","name":"Schnell","paper":"PVC"}],"name":"Tinte","result":0})";
} // namespace

TEST_F(GlendrowFacadeTest, QueryModeFillsTheCallersAnswerAfterItsInit)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    Answers({g_twoModes});
    Serialize_result_queryMode answer;
    answer.result(9, false);
    answer.mode_list({{.name = L"alt", .id = 1, .dpi = L"", .paper = L"", .ink = L""}}, false);
    answer.name(L"alt", false);
    ASSERT_TRUE(Glendrow::queryMode(Driver(), answer));

    EXPECT_EQ(answer.name(), L"Tinte");
    EXPECT_EQ(answer.result(), 0);
    ASSERT_EQ(answer.mode_list().size(), 2u);
    EXPECT_EQ(answer.mode_list()[0].name, L"Fein \u7ec6");
    EXPECT_EQ(answer.mode_list()[1].id, 5);
    EXPECT_EQ(answer.mode_list()[1].ink, L"CMYKW");
    // The command as the library received it: boost.json's order.
    ASSERT_EQ(StandIn().Commands().size(), 1u);
    EXPECT_EQ(StandIn().Commands()[0],
              R"({"command":"queryMode","prs":")" + glendrowtest::Utf8(Driver()) + R"("})");
    EXPECT_EQ(StandIn().Releases(), 1);

    // An answer that holds no name keeps nothing of the caller's: Init ran first.
    Answers({R"({"result":2})"});
    ASSERT_TRUE(Glendrow::queryMode(Driver(), answer));
    EXPECT_EQ(answer.name(), L"");
    EXPECT_TRUE(answer.mode_list().empty());
    EXPECT_EQ(answer.result(), 2);
    EXPECT_TRUE(Bus_Lines().empty());
}

TEST_F(GlendrowFacadeTest, AMissingDriverFileLeavesTheLibraryAlone)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    const std::string info = Log_Mark("Info");
    const std::string error = Log_Mark("Error");
    Serialize_result_queryMode answer;
    EXPECT_FALSE(Glendrow::queryMode(FileHelper::wide_path_get(m_driverFolder / "absent.prs"), answer));
    EXPECT_NE(Log_Since(error, "Error").find("failure"), std::string::npos);
    EXPECT_EQ(Log_Since(info, "Info").find("File : "), std::string::npos) << "no load attempt";
    EXPECT_EQ(StandIn().Calls(), 0);
    EXPECT_TRUE(Bus_Lines().empty());
}

// Without "stvrip.so" every use posts the not-usable text; the one load attempt is not repeated.
TEST_F(GlendrowFacadeTest, AMissingLibraryIsLookedForOnce)
{
    const std::string info = Log_Mark("Info");
    const std::string error = Log_Mark("Error");
    Serialize_result_queryMode answer;
    EXPECT_FALSE(Glendrow::queryMode(Driver(), answer));
    EXPECT_FALSE(Glendrow::queryMode(Driver(), answer));
    const std::wstring image = FileHelper::wide_path_get(m_images / "a.tif");
    EXPECT_TRUE(Glendrow::rip(false, image, L""));

    const std::string installed = (m_driverFolder / "stvrip.so").string();
    const std::string infoLog = Log_Since(info, "Info");
    EXPECT_EQ(glendrowtest::Count_Of(infoLog, "file not exist : " + installed), 1u) << infoLog;
    EXPECT_EQ(glendrowtest::Count_Of(infoLog, "File : "), 1u);
    const std::string errorLog = Log_Since(error, "Error");
    EXPECT_EQ(glendrowtest::Count_Of(errorLog, "load stelvar module failure."), 2u);
    EXPECT_NE(errorLog.find("m_processState = 6"), std::string::npos);
    EXPECT_EQ(Bus_Lines(), (std::vector<std::string>{NotUsable(), NotUsable(), "44 0", NotUsable(), "44 100"}));
}

TEST_F(GlendrowFacadeTest, ALibraryWithoutCancelIsNotUsable)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install(glendrowtest::EStandIn::WithoutCancel));
    Answers({g_twoModes});
    const std::string error = Log_Mark("Error");
    Serialize_result_queryMode answer;
    EXPECT_FALSE(Glendrow::queryMode(Driver(), answer));
    EXPECT_NE(Log_Since(error, "Error").find("StelvarRipCancel"), std::string::npos) << "the lookup's error";
    EXPECT_EQ(StandIn().Calls(), 0);
    EXPECT_EQ(Bus_Lines(), std::vector<std::string>{NotUsable()});
}

// Answers the facade refuses: every non-null one is given back all the same.
TEST_F(GlendrowFacadeTest, AnswersOutsideTheirLengthsAreRefusedAndReleased)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    struct SCase
    {
        const char* name;
        SStandInRipAnswer answer;
        int releases;
    };
    const SCase cases[] = {
        {"no buffer", {.kind = SStandInRipAnswer::EKind::Null, .text = "", .lengthGiven = 0}, 0},
        {"length 0", {.kind = SStandInRipAnswer::EKind::Length, .text = g_twoModes, .lengthGiven = 0}, 1},
        {"length 1048576", {.kind = SStandInRipAnswer::EKind::Length, .text = g_twoModes, .lengthGiven = 1048576}, 1},
        {"an answer that does not read", {.kind = SStandInRipAnswer::EKind::Text, .text = R"({"modes":5})", .lengthGiven = 0}, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int before = StandIn().Releases();
        StandIn().Answers_Add({c.answer});
        Serialize_result_queryMode answer;
        const std::string error = Log_Mark("Error");
        EXPECT_FALSE(Glendrow::queryMode(Driver(), answer));
        EXPECT_NE(Log_Since(error, "Error").find("failure"), std::string::npos);
        EXPECT_EQ(StandIn().Releases() - before, c.releases);
    }
    EXPECT_EQ(StandIn().UnknownReleases(), 0);
    // The longest answer taken.
    const std::string head = R"({"name":")";
    const std::string tail = R"(","result":0})";
    const size_t name = 1048575 - head.size() - tail.size();
    Answers({head + std::string(name, 'x') + tail});
    Serialize_result_queryMode answer;
    EXPECT_TRUE(Glendrow::queryMode(Driver(), answer));
    EXPECT_EQ(answer.name().size(), name);
}

TEST_F(GlendrowFacadeTest, UnInitializeUnloadsAndTheNextUseLoadsAgain)
{
    EXPECT_TRUE(Glendrow::UnInitialize()) << "without a use";
    EXPECT_TRUE(Glendrow::Initialize());
    EXPECT_TRUE(Glendrow::Initialize());
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    Answers({g_twoModes, g_twoModes, g_twoModes});
    const std::string info = Log_Mark("Info");
    Serialize_result_queryMode answer;
    EXPECT_TRUE(Glendrow::queryMode(Driver(), answer));
    EXPECT_TRUE(Glendrow::queryMode(Driver(), answer));
    EXPECT_TRUE(Glendrow::UnInitialize());
    EXPECT_TRUE(Glendrow::queryMode(Driver(), answer));
    EXPECT_EQ(glendrowtest::Count_Of(Log_Since(info, "Info"), "load success : "), 2u);
    EXPECT_EQ(StandIn().Calls(), 3);
}

// UnInitialize joins the jobs the library holds before the library goes: what the bus holds when it
// returns includes the end of the job that waited at the gate.
TEST_F(GlendrowFacadeTest, UnInitializeReturnsAfterTheHeldJobs)
{
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    Answers({R"({"result":0})"});
    StandIn().Gate_Close();
    const std::wstring image = FileHelper::wide_path_get(m_images / "a.tif");
    ASSERT_TRUE(Glendrow::rip(true, image, L""));
    ASSERT_TRUE(StandIn().Inside_Wait(1, 30000));

    std::atomic<bool> returned{false};
    std::vector<std::string> atReturn;
    std::thread end([&] {
        Glendrow::UnInitialize();
        atReturn = Bus_Lines();
        returned = true;
    });
    ASSERT_TRUE(StandIn().Inside_Wait(1, 0)) << "the job still waits at the gate";
    EXPECT_FALSE(returned.load());
    StandIn().Gate_Open();
    end.join();
    EXPECT_EQ(atReturn, (std::vector<std::string>{"44 0", "42 " + glendrowtest::Utf8(image) + ".prn", "44 100"}));
}

// The plug-in the job names lies beside the library, whatever the start folder holds.
TEST_F(GlendrowFacadeTest, APluginPlantedInTheStartFolderIsNeverNamed)
{
    std::ofstream(m_start / "Pashmere.so") << "planted";
    Stelvar_Command_rip::OutputPlugin_TestSet(L"");
    ASSERT_NO_FATAL_FAILURE(StandIn_Install());
    Answers({R"({"result":0})"});
    ASSERT_TRUE(Glendrow::rip(false, FileHelper::wide_path_get(m_images / "a.tif"), L""));
    ASSERT_EQ(StandIn().Commands().size(), 1u);
    const std::string command = StandIn().Commands()[0];
    const std::string beside = (fs::path(GLENDROW_LIBRARY_DIR) / "Pashmere.so").string();
    EXPECT_NE(command.find(R"("plugin":{"name":")" + beside + R"(")"), std::string::npos) << command;
    EXPECT_EQ(command.find((m_start / "Pashmere.so").string()), std::string::npos) << command;
    EXPECT_EQ(Stelvar_Command_rip::OutputPlugin_Path(), FileHelper::wide_path_get(beside));
}
