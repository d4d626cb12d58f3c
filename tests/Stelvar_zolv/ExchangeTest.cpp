// The command exchange and cmd_run against the stand-in service: connection attempts and their
// bounds, the reply's framing in chunks, replies that are cut, silent, oversized or not JSON, and the
// result codes.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CC_LocalString.h"
#include "CTiberonClock.h"
#include "ProcessCmd_zolv.h"
#include "RipClientTestSupport.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"

using namespace ripclient;
using ripstandin::SRawReply;

namespace
{
const std::wstring Exchange_Version = L"{\"arg\":{\"type\":\"version\"},\"cmd\":\"query\"}";

// A reply {"ec":0,"info":"..."} of exactly size bytes, its info a pattern that shows the order.
std::string Exchange_Reply(size_t size)
{
    const std::string head = "{\"ec\":0,\"info\":\"";
    const std::string tail = "\"}";
    std::string info;
    for (size_t i = 0; info.size() < size - head.size() - tail.size(); ++i)
        info.push_back(static_cast<char>('a' + i % 26));
    return head + info + tail;
}

std::wstring Exchange_ConnectText(const std::string& reason)
{
    return CC_LocalString().StringResource(155) + L" : " + StringUtils::string_2_wstring(reason) +
           L"(connect server failure.)";
}

class RipExchange : public CRipClientTest
{
};

class RipExchangeSilence : public CRipClientTest
{
protected:
    RipExchangeSilence() : CRipClientTest(1000.0) {}
};
} // namespace

TEST_F(RipExchange, AttemptsAreClampedToOneToTenAndPausedBetween)
{
    Port_Unused();
    const struct
    {
        int given;
        size_t made;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {25, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.given);
        const CLogMark info("Info");
        const int64_t before = CTiberonClock::Now_ms();
        ProcessCmd_zolv worker;
        ASSERT_TRUE(worker.Create(Exchange_Version, c.given));
        ASSERT_TRUE(worker.Wait_Exit(CTiberonClock::Infinite));
        EXPECT_EQ(info.Count("failed: Connection refused"), c.made) << info.Text();
        EXPECT_EQ(info.Count("next connect attempt in 1000 ms"), c.made - 1);
        EXPECT_GE(CTiberonClock::Now_ms() - before, int64_t(1000) * int64_t(c.made - 1));
        EXPECT_EQ(worker.outParam().errorText, Exchange_ConnectText("Connection refused"));
        EXPECT_EQ(worker.outParam().cmdResult.result(), Serialize_cmd_result::EResult_Failure);
    }
    EXPECT_FALSE(ProcessCmd_zolv().Create(L"", 1)) << "an empty command is not sent";
}

TEST_F(RipExchange, ServiceDownPostsTheConnectionTextAsMessage6)
{
    Port_Unused();
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    const auto texts = Messages_Of(EBrannochId::Text_Message);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text_Get(), U16(Exchange_ConnectText("Connection refused")));
    EXPECT_EQ(result.result(), Serialize_cmd_result::EResult_Failure);
}

// A listener whose queue is full drops the next connection's SYN: the attempt never completes.
TEST_F(RipExchange, AConnectionAttemptThatDoesNotCompleteFailsAfter2000ms)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ProcessCmd_zolv::ServerPort_Set(ntohs(address.sin_port));

    const int64_t before = CTiberonClock::Now_ms();
    ProcessCmd_zolv worker;
    ASSERT_TRUE(worker.Create(Exchange_Version, 1));
    ASSERT_TRUE(worker.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_GE(CTiberonClock::Now_ms() - before, int64_t(ProcessCmd_zolv::ConnectTimeout_ms));
    EXPECT_EQ(worker.outParam().errorText, Exchange_ConnectText("Connection timed out"));
    ::close(filler);
    ::close(listener);
}

TEST_F(RipExchange, ReplyFramings)
{
    auto& service = Service_Start();
    const std::string long3000 = Exchange_Reply(3000);
    const std::string exact1023 = Exchange_Reply(1023);
    const std::string beyondReserve = Exchange_Reply(300000);
    const std::string nulInside = std::string("{\"ec\":0}") + '\0' + "{\"ec\":0,\"info\":\"after the NUL\"}" + '\0';
    const struct
    {
        const char* name;
        SRawReply raw;
        bool result;
        std::string info;    // the reply's info when it parsed
        std::string logged;  // in the Error log
        std::string shown;   // in the Info log
    } cases[] = {
        {"3000 bytes and the NUL in several chunks", {long3000 + '\0', {700, 1024, 1}, false}, true,
         long3000.substr(16, 3000 - 18), "", ""},
        {"1023 bytes and the NUL in one chunk", {exact1023 + '\0', {1024}, false}, true, exact1023.substr(16, 1023 - 18),
         "", ""},
        {"a reply beyond the buffer's reserve", {beyondReserve + '\0', {}, false}, true,
         beyondReserve.substr(16, 300000 - 18), "", ""},
        {"a NUL inside a chunk stays in the reply", {nulInside, {}, false}, false, "", "a NUL byte at offset 8",
         "after the NUL"},
        {"text that is not JSON", {std::string("this is not JSON") + '\0', {}, false}, false, "",
         "m_process_state = 7", ""},
        {"closed before the NUL", {"{\"ec\":0", {3}, false}, false, "", "m_process_state = 6", ""},
        {"more bytes than the client takes",
         {std::string(size_t(CRipReplyAssembler::Max_Bytes) + 1, 'x') + '\0', {}, false}, false, "",
         "failure: the reply exceeds 8388608 bytes", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        service.Raw_Push(c.raw);
        const CLogMark error("Error");
        const CLogMark info("Info");
        Serialize_cmd_result result;
        EXPECT_EQ(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1), c.result);
        if (c.result)
        {
            EXPECT_EQ(StringUtils::wstring_2_string(result.info()), c.info);
        }
        else
        {
            EXPECT_EQ(result.result(), Serialize_cmd_result::EResult_Failure) << "the reply in its initial state";
        }
        if (!c.logged.empty())
        {
            EXPECT_TRUE(error.Has(c.logged)) << error.Text();
        }
        if (!c.shown.empty())
        {
            EXPECT_TRUE(info.Has(c.shown));
        }
    }
    EXPECT_TRUE(service.Requests_Wait(std::size(cases)));
    for (const auto& request : service.Requests())
        EXPECT_EQ(request.text, Golden("quit")) << "one write of the text, up to its NUL";
}

TEST_F(RipExchangeSilence, ASilentServiceEndsTheExchangeAfter30sOfClock)
{
    auto& service = Service_Start();
    service.Raw_Push(SRawReply{.bytes = "", .chunks = {}, .silent = true});
    const CLogMark error("Error");
    const int64_t before = CTiberonClock::Now_ms();
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    EXPECT_GE(CTiberonClock::Now_ms() - before, int64_t(ProcessCmd_zolv::ReceiveSilence_ms));
    EXPECT_TRUE(error.Has("failure: nothing received from the RIP service for 30000 ms")) << error.Text();
    EXPECT_TRUE(error.Has("m_process_state = 6"));
}

TEST_F(RipExchange, AStopEndsAWaitingExchangeAtOnce)
{
    CTiberonClock::SpeedFactor_Set(1.0);
    auto& service = Service_Start();
    service.Raw_Push(SRawReply{.bytes = "", .chunks = {}, .silent = true});
    const CLogMark error("Error");
    ProcessCmd_zolv worker;
    ASSERT_TRUE(worker.Create(Exchange_Version, 1));
    ASSERT_TRUE(service.Requests_Wait(1));
    worker.Stop();
    ASSERT_TRUE(worker.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_TRUE(worker.outParam().errorText.empty());
    EXPECT_FALSE(error.Has("nothing received")) << "ended by the stop, not by the silence bound";
    EXPECT_FALSE(error.Has("m_process_state")) << "a stop is no failure";
}

TEST_F(RipExchange, ResultCodes)
{
    auto& service = Service_Start();
    Serialize_cmd_result result;
    EXPECT_TRUE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    EXPECT_TRUE(Messages_Of(EBrannochId::Text_Message).empty());

    service.Reply_Set("quit", R"({"ec":3,"info":"X"})");
    EXPECT_FALSE(Stelvar_zolv::cmd_run(Serialize_cmd_quit(), result, 1));
    const auto texts = Messages_Of(EBrannochId::Text_Message);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text_Get(), u"X");
    EXPECT_EQ(result.result(), 3);
    EXPECT_EQ(result.info(), L"X");
}

TEST_F(RipExchange, ACommandThatCannotBeWrittenSendsAndPostsNothing)
{
    auto& service = Service_Start();
    Serialize_cmd_result result;
    EXPECT_FALSE(Stelvar_zolv::cmd_driver_delete(L"", result));
    EXPECT_FALSE(Stelvar_zolv::cmd_driver_select(L"", result));
    EXPECT_EQ(service.Connections(), 0u);
    EXPECT_TRUE(Messages_Of(EBrannochId::Text_Message).empty());
}
