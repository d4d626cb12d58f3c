// Commands that fail against the stand-in service: replies read only in part, the operator's text for
// each kind of failure, a reply that drips and a service that reads nothing; after each the next
// command is served.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CTiberonClock.h"
#include "ProcessCmd_zolv.h"
#include "RipClientTestSupport.h"
#include "RipGoldenRecords.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"

using namespace ripclient;
using ripstandin::SRawReply;
using EFailure = ProcessCmd_zolv::EFailure;

namespace
{
// The clock fast enough that the 30 s and 120 s bounds pass in a fraction of a second of real time.
class RipFailure : public CRipClientTest
{
protected:
    explicit RipFailure(double clockFactor = 100.0) : CRipClientTest(clockFactor) {}

    // The texts of message 6 posted since the last call.
    std::vector<std::u16string> Texts_Taken()
    {
        std::vector<std::u16string> texts;
        const auto messages = Messages_Of(EBrannochId::Text_Message);
        for (size_t i = m_textsSeen; i < messages.size(); ++i)
            texts.push_back(messages[i].Text_Get());
        m_textsSeen = messages.size();
        return texts;
    }

    // The service still serves: a quit is answered.
    void Next_Served()
    {
        Serialize_cmd_result result;
        const CLogMark error("Error");
        EXPECT_TRUE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1)) << "the next command is served\n"
                                                                             << error.Text();
        Texts_Taken();
    }

    size_t m_textsSeen = 0;
};

// Slower, so that turning a request of 10 MB into its text takes little of the 30 s it is judged by.
class RipFailureLargeRequest : public RipFailure
{
protected:
    RipFailureLargeRequest() : RipFailure(20.0) {}
};

std::string Failure_Nul(const std::string& text)
{
    return text + '\0';
}
} // namespace

TEST_F(RipFailure, EveryFacadeCommandOnAReplyReadOnlyInPartFailsWithItsOutArgumentsUntouched)
{
    auto& service = Service_Start();
    // "ec" reads 0, a later key does not: a number beyond its 32-bit field, a float beyond a float,
    // a number far below an int, a text where a number belongs. (An integer keeps its low 32 bits by
    // the records' rule: that reads.)
    const std::vector<std::string> replies = {
        R"({"ec":0,"version":"9.9","status":3e9})",
        R"({"ec":0,"version":"9.9","propertiesInfo":{"width":1e300,"height":297}})",
        R"({"ec":0,"version":"9.9","status":-1e20})",
        R"({"ec":0,"version":"9.9","ripId":"job-1","progress":"forty"})",
    };
    std::wstring version = L"untouched";
    Serialize_cmd_result result;
    result.info(L"untouched", false);
    SFileProperties properties;
    properties.width(7.0f);
    SDriverPropertyTable table;
    table.curColorCorrectionGroupIndex(7);
    Stelvar_zolv::SRipParam rip;
    rip.image = L"/in/photo.tif";
    rip.prn = L"/out/photo.prn";
    const std::vector<std::pair<const char*, std::function<bool()>>> commands = {
        {"cmd_query_version", [&] { return Stelvar_zolv::cmd_query_version(version); }},
        {"cmd_query_status", [&] { return Stelvar_zolv::cmd_query_status(L"job-1", result); }},
        {"cmd_query_fileProperties", [&] { return Stelvar_zolv::cmd_query_fileProperties(L"/i.tif", properties); }},
        {"cmd_query_driverPropertyTable (table)",
         [&] { return Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv::English, table); }},
        {"cmd_query_driverPropertyTable (result)",
         [&] { return Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv::English, result); }},
        {"cmd_query_driverList", [&] { return Stelvar_zolv::cmd_query_driverList(result, 1); }},
        {"cmd_driver_delete", [&] { return Stelvar_zolv::cmd_driver_delete(L"D1", result); }},
        {"cmd_driver_select", [&] { return Stelvar_zolv::cmd_driver_select(L"D1", result); }},
        {"cmd_driver_install", [&] { return Stelvar_zolv::cmd_driver_install(L"/d.drv", result); }},
        {"cmd_start", [&] { return Stelvar_zolv::cmd_start(L"/o.prn", {L"/a.tif"}, result); }},
        {"cmd_modifyDriverPropertyTable (result)",
         [&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D1", 0, result); }},
        {"cmd_modifyDriverPropertyTable (list)",
         [&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D1", 0, std::vector<SDynamicProperty>{}); }},
        {"cmd_modifyDriverPropertyTable", [&] { return Stelvar_zolv::cmd_modifyDriverPropertyTable(L"D1", 0); }},
        {"cmd_rip (command)", [&] { return Stelvar_zolv::cmd_rip(ripgolden::Rip_OneImage(), result); }},
        {"cmd_rip (image)", [&] { return Stelvar_zolv::cmd_rip(rip); }},
    };
    const std::u16string unreadable = U16(ProcessCmd_zolv::Failure_Text(EFailure::Unreadable));
    for (const std::string& reply : replies)
    {
        for (const auto& [name, command] : commands)
        {
            SCOPED_TRACE(std::string(name) + " on " + reply);
            service.Raw_Push(SRawReply{.bytes = Failure_Nul(reply)});
            const CLogMark error("Error");
            EXPECT_FALSE(command());
            EXPECT_TRUE(error.Has("failure: parse the reply")) << error.Text();
            EXPECT_EQ(Texts_Taken(), std::vector<std::u16string>{unreadable});
        }
    }
    EXPECT_EQ(version, L"untouched");
    EXPECT_EQ(result.info(), L"untouched");
    EXPECT_EQ(properties.width(), 7.0f);
    EXPECT_EQ(table.curColorCorrectionGroupIndex(), 7);
    // The reply record itself went back to its initial state.
    service.Raw_Push(SRawReply{.bytes = Failure_Nul(replies[0])});
    ProcessCmd_zolv worker;
    ASSERT_TRUE(worker.Create(L"{\"cmd\":\"quit\"}", 1));
    ASSERT_TRUE(worker.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_EQ(worker.outParam().failure, EFailure::Unreadable);
    EXPECT_EQ(worker.outParam().cmdResult.result(), Serialize_cmd_result::EResult_Failure);
    EXPECT_TRUE(worker.outParam().cmdResult.version().empty());
    Next_Served();
}

TEST_F(RipFailure, Message6TellsTheReasonOfEveryFailureTheServiceGaveNoTextFor)
{
    auto& service = Service_Start();
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct
    {
        const char* what;
        SRawReply raw;
        EFailure failure;
    } rows[] = {
        {"silence", {.silent = true}, EFailure::Silence},
        {"garbage", {.bytes = Failure_Nul("this is not JSON")}, EFailure::Unreadable},
        {"a key that does not read", {.bytes = Failure_Nul(R"({"ec":0,"status":-1e20})")}, EFailure::Unreadable},
        {"text that is not UTF-8", {.bytes = Failure_Nul("{\"ec\":0,\"info\":\"\xFF\xFE\"}")}, EFailure::Unreadable},
        {"a reply nested too deep", {.bytes = Failure_Nul(deep)}, EFailure::Unreadable},
        {"cut before its NUL", {.bytes = R"({"ec":0)"}, EFailure::ConnectionEnded},
        {"longer than 8 MiB", {.bytes = Failure_Nul(std::string(size_t(CRipReplyAssembler::Max_Bytes) + 1, 'x'))},
         EFailure::TooLong},
        {"refused without a text", {.bytes = Failure_Nul(R"({"ec":3})")}, EFailure::Refused},
    };
    std::set<std::u16string> distinct;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        service.Raw_Push(row.raw);
        Serialize_cmd_result result;
        EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
        const std::u16string expected = U16(ProcessCmd_zolv::Failure_Text(row.failure));
        EXPECT_EQ(Texts_Taken(), std::vector<std::u16string>{expected});
        EXPECT_EQ(expected.rfind(U16(CC_LocalString().StringResource(155)) + u" : ", 0), 0u) << "the program's failure text first";
        distinct.insert(expected);
    }
    // A service that gave its text keeps it.
    service.Raw_Push(SRawReply{.bytes = Failure_Nul(R"({"ec":3,"info":"no ink"})")});
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    EXPECT_EQ(Texts_Taken(), std::vector<std::u16string>{u"no ink"});
    // Every kind has a text of its own from the string table (none of the "[id]" of a missing one).
    for (const EFailure failure : {EFailure::Stopped, EFailure::Send, EFailure::SendStalled, EFailure::ExchangeTooLong})
        distinct.insert(U16(ProcessCmd_zolv::Failure_Text(failure)));
    EXPECT_EQ(distinct.size(), 9u);
    for (const std::u16string& text : distinct)
        EXPECT_EQ(text.find(u'['), std::u16string::npos);
    EXPECT_TRUE(ProcessCmd_zolv::Failure_Text(EFailure::None).empty());
    Next_Served();
}

TEST_F(RipFailure, AReplyDrippingOneByteASecondEndsAtTheExchangeBound)
{
    auto& service = Service_Start();
    // 400 bytes, one a second of clock: never 30 s silent, whole only after 400 s.
    std::string reply = R"({"ec":0,"info":")" + std::string(380, 'd') + R"("})";
    reply.push_back('\0');
    service.Raw_Push(SRawReply{.bytes = reply, .chunks = std::vector<size_t>(reply.size(), 1), .chunkPause_ms = 1000});
    const CLogMark error("Error");
    const int64_t before = CTiberonClock::Now_ms();
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    const int64_t elapsed = CTiberonClock::Now_ms() - before;
    EXPECT_GE(elapsed, int64_t(ProcessCmd_zolv::Exchange_ms));
    EXPECT_LT(elapsed, int64_t(reply.size()) * 1000) << "ended before the reply was whole";
    EXPECT_TRUE(error.Has("failure: the exchange with the RIP service passed 120000 ms")) << error.Text();
    EXPECT_EQ(Texts_Taken(), std::vector<std::u16string>{U16(ProcessCmd_zolv::Failure_Text(EFailure::ExchangeTooLong))});
    EXPECT_EQ(result.result(), Serialize_cmd_result::EResult_Failure);
    Next_Served();
}

TEST_F(RipFailureLargeRequest, AServiceThatReadsNothingEndsALargeRequest30sAfterTheSendStalls)
{
    auto& service = Service_Start();
    service.Raw_Push(SRawReply{.readNothing = true});
    // 60,000 images, about 10 MB of request.
    std::vector<std::wstring> images;
    for (int i = 0; i < 60000; ++i)
        images.push_back(L"/images/" + std::wstring(130, L'p') + L"/photo_" + std::to_wstring(i) + L".tif");
    const CLogMark error("Error");
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_start(L"/out/all.prn", images, result));
    const int64_t ended = CTiberonClock::Now_ms();
    ASSERT_TRUE(service.Key_Wait("unread", 1));
    const int64_t connected = service.Requests_Of("unread").front().clock_ms;
    // The send stalls within moments of the connection (a few kilobytes go); it ends 30 s later, long
    // before the exchange bound.
    EXPECT_GE(ended - connected, int64_t(ProcessCmd_zolv::SendStall_ms));
    EXPECT_LT(ended - connected, int64_t(ProcessCmd_zolv::Exchange_ms));
    EXPECT_TRUE(error.Has("failure: the RIP service took nothing of the command for 30000 ms")) << error.Text();
    EXPECT_EQ(Texts_Taken(), std::vector<std::u16string>{U16(ProcessCmd_zolv::Failure_Text(EFailure::SendStalled))});
    service.Raw_Release();
    Next_Served();
}
