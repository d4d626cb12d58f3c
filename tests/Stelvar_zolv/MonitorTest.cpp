// The RIP job monitor against the stand-in's scripted job statuses: what it reports on the bus and
// in the log, its pauses, its failures, and a background monitor still running when the process ends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CC_LocalString.h"
#include "CustomThreadBase.h"
#include "ProcessCmd_zolv.h"
#include "RipClientTestSupport.h"
#include "RipMonitor.h"
#include "Stelvar_zolv.h"

using namespace ripclient;

namespace
{
class RipJobMonitor : public CRipClientTest
{
protected:
    // The bus messages of the monitor (5, 6, 42) in the order posted.
    static std::vector<SBrannochMessage> Monitor_Messages()
    {
        std::vector<SBrannochMessage> found;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            if (message.id == EBrannochId::Progress_Value || message.id == EBrannochId::Text_Message ||
                message.id == EBrannochId::RipFile_Add_2_TaskList)
                found.push_back(message);
        return found;
    }

    // The clock time between consecutive status queries is a pause of 1000 ms at least.
    void Pauses_Expect(size_t queries) const
    {
        const auto status = m_service->Requests_Of("query:status");
        ASSERT_EQ(status.size(), queries);
        for (size_t i = 1; i < status.size(); ++i)
            EXPECT_GE(status[i].clock_ms - status[i - 1].clock_ms, int64_t(RipMonitor::QueryPause_ms)) << i;
    }
};

const std::vector<std::string> Monitor_Job = {
    R"({"ec":0,"status":0})",
    R"({"ec":0,"status":0})",
    R"({"ec":0,"status":1,"progress":40})",
    R"({"ec":0,"status":1,"progress":80})",
    R"({"ec":0,"status":2,"progress":100})",
};
} // namespace

TEST_F(RipJobMonitor, AFinishedJobPostsItsProgressThenThePrintFile)
{
    Service_Start().StatusScript_Set(Monitor_Job);
    EXPECT_TRUE(RipMonitor::Run(true, L"rip-1", L"/hot/a.png.prn", false));
    const auto messages = Monitor_Messages();
    ASSERT_EQ(messages.size(), 4u);
    const float progress[] = {40.0f, 80.0f, 100.0f};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(messages[i].id, EBrannochId::Progress_Value);
        EXPECT_EQ(Float_Of(messages[i]), progress[i]);
    }
    EXPECT_EQ(messages[3].id, EBrannochId::RipFile_Add_2_TaskList);
    EXPECT_EQ(messages[3].Text_Get(), u"/hot/a.png.prn");
    Pauses_Expect(5);
    for (const auto& request : m_service->Requests())
        EXPECT_EQ(request.ripId, "rip-1");
}

TEST_F(RipJobMonitor, WithoutMessagesTheReportsGoToTheLog)
{
    Service_Start().StatusScript_Set(Monitor_Job);
    const CLogMark info("Info");
    RipMonitor::EJobEnd end = RipMonitor::EJobEnd::None;
    EXPECT_TRUE(RipMonitor::Run({.ripId = L"rip-1", .prnPath = L"/hot/a.png.prn", .postMessage = false}, false, &end));
    EXPECT_EQ(end, RipMonitor::EJobEnd::Complete);
    EXPECT_TRUE(Monitor_Messages().empty());
    const std::string text = info.Text();
    size_t at = 0;
    for (const char* line : {"progress = 40", "progress = 80", "progress = 100", "/hot/a.png.prn"})
    {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " in order in\n" << text;
    }
}

TEST_F(RipJobMonitor, AFailedJobPostsTheFailureTextAndNoPrintFile)
{
    Service_Start().StatusScript_Set({R"({"ec":0,"status":1,"progress":10})", R"({"ec":0,"status":4,"info":"no ink"})"});
    RipMonitor::EJobEnd end = RipMonitor::EJobEnd::None;
    EXPECT_TRUE(RipMonitor::Run({.ripId = L"rip-1", .prnPath = L"/hot/a.prn", .postMessage = true}, false, &end))
        << "the monitor ran, whatever the job did";
    EXPECT_EQ(end, RipMonitor::EJobEnd::Failed);
    const auto messages = Monitor_Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(Float_Of(messages[0]), 10.0f);
    EXPECT_EQ(messages[1].id, EBrannochId::Text_Message);
    EXPECT_EQ(messages[1].Text_Get(), U16(CC_LocalString().StringResource(155) + L"\nno ink"));
}

TEST_F(RipJobMonitor, EveryReplyThatDoesNotEndTheJobIsFollowedByAPause)
{
    Service_Start().StatusScript_Set({R"({"ec":0})", R"({"ec":0,"status":3})", R"({"ec":0,"status":7})",
                                      R"({"ec":0,"status":2})"});
    EXPECT_TRUE(RipMonitor::Run(true, L"rip-1", L"/hot/a.prn", false));
    Pauses_Expect(4);
}

TEST_F(RipJobMonitor, AFailedQueryEndsTheMonitorWithoutAPrintFile)
{
    auto& service = Service_Start();
    service.StatusScript_Set({R"({"ec":0,"status":0})", R"({"ec":7,"info":"gone"})"});
    const CLogMark error("Error");
    RipMonitor::EJobEnd end = RipMonitor::EJobEnd::None;
    EXPECT_TRUE(RipMonitor::Run({.ripId = L"rip-1", .prnPath = L"/hot/a.prn", .postMessage = true}, false, &end));
    EXPECT_EQ(end, RipMonitor::EJobEnd::Unknown);
    const auto messages = Monitor_Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text_Get(), u"gone");
    EXPECT_TRUE(error.Has("m_process_state = 2")) << error.Text();
    EXPECT_EQ(service.Requests_Of("query:status").size(), 2u);
}

TEST_F(RipJobMonitor, CreateRefusesAnEmptyJobIdOrPrintFile)
{
    Service_Start();
    const int running = CustomThreadBase::RunningCount();
    const CLogMark error("Error");
    RipMonitor monitor;
    EXPECT_FALSE(monitor.Create({.ripId = L"", .prnPath = L"/hot/a.prn", .postMessage = true}));
    EXPECT_FALSE(monitor.Create({.ripId = L"rip-1", .prnPath = L"", .postMessage = true}));
    EXPECT_FALSE(RipMonitor::Run(true, L"", L"/hot/a.prn", false));
    EXPECT_FALSE(RipMonitor::Run(true, L"rip-1", L"", true));
    EXPECT_TRUE(error.Has("failure"));
    EXPECT_EQ(CustomThreadBase::RunningCount(), running);
    EXPECT_EQ(m_service->Connections(), 0u);
    EXPECT_TRUE(Monitor_Messages().empty());
}

TEST_F(RipJobMonitor, SingleImageRipFollowsItsJobBlockingAndWithoutMessages)
{
    auto& service = Service_Start();
    service.StatusScript_Set({R"({"ec":0,"status":1,"progress":50})", R"({"ec":0,"status":2})"});
    Stelvar_zolv::SRipParam param;
    param.image = L"/in/a.png";
    param.prn = L"/hot/a.png.prn";
    param.monitor = true;
    RipMonitor::EJobEnd end = RipMonitor::EJobEnd::None;
    EXPECT_TRUE(Stelvar_zolv::cmd_rip(param, &end));
    EXPECT_EQ(end, RipMonitor::EJobEnd::Complete);
    const auto status = service.Requests_Of("query:status");
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].ripId, "rip-1") << "the job the rip reply named";
    EXPECT_TRUE(Monitor_Messages().empty());
}

// The process ends while a background monitor still follows its job: the library stops and joins it
// (a crash, a hang or a leak would change the exit), before the objects made ahead of it end.
TEST_F(RipJobMonitor, ABackgroundMonitorRunningAtTheEndOfTheProcessIsStoppedAndJoined)
{
    // No thread runs before the statement, so the forked child is whole.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            // Registered first, so it runs after the library's end-of-process work.
            std::atexit([] {
                if (CustomThreadBase::RunningCount() != 0)
                    std::_Exit(4);
            });
            // Made before the monitor, so it outlives that work too.
            static ripstandin::CRipServiceStandIn service;
            service.StatusScript_Set({R"({"ec":0,"status":0})"});
            ProcessCmd_zolv::ServerPort_Set(service.Port());
            if (!RipMonitor::Run(true, L"rip-1", L"/hot/a.prn", true) || !service.Key_Wait("query:status", 2))
                std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
