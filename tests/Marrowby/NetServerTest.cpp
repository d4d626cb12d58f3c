// The network-board machines' station server over loopback on the emulated printer's packet face:
// 4-byte codes and their 8-byte replies, silence while Offline, the cleaning run while paused, dropped
// connections and hostile peers.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "AutoReportValue_Help.h"
#include "CSerialize_PWCConfigTool.h"
#include "PS_Helper.h"
#include "PWCParam_Steps.h"
#include "PWC_Helper.h"
#include "StationFixture.h"

namespace marrowbytest
{
namespace
{
using Reply = std::array<uint8_t, 8>;

Reply Reply_Of(uint32_t code, uint32_t word)
{
    Reply r{};
    std::memcpy(r.data(), &code, 4);
    std::memcpy(r.data() + 4, &word, 4);
    return r;
}

class NetServerTest : public StationNetTest
{
protected:
    Reply Exchange(uint32_t code)
    {
        Reply r{};
        EXPECT_TRUE(m_client.Send_Code(code));
        EXPECT_TRUE(m_client.Read_Exact(r.data(), r.size())) << "no reply to " << code;
        return r;
    }

    StationClient m_client;
};
} // namespace

TEST_F(NetServerTest, CodesAnswerTheirEightBytes)
{
    Connect(m_client);
    const uint8_t ready[8] = {0x02, 0, 0, 0, 0x04, 0, 0, 0};
    const Reply status = Exchange(2);
    EXPECT_EQ(std::memcmp(status.data(), ready, 8), 0);
    EXPECT_EQ(Exchange(1), Reply_Of(1, 0));
    // No print: pause and resume fail, abort has nothing to abort.
    EXPECT_EQ(Exchange(3), Reply_Of(3, 1));
    EXPECT_EQ(Exchange(4), Reply_Of(4, 1));
    EXPECT_EQ(Exchange(5), Reply_Of(5, 0));

    draviktest::Report_Set(EEmuReportWord::MotorPos_Y, 1234);
    const Reply y = Exchange(6);
    float mm = 0.0f;
    std::memcpy(&mm, y.data() + 4, 4);
    EXPECT_EQ(y[0], 6);
    EXPECT_EQ(mm, GC_Helper::pulse_2_mm_Y(1234));
    draviktest::Report_Set(EEmuReportWord::MainBoardSensor, 0x00A50F01);
    EXPECT_EQ(Exchange(10), Reply_Of(10, 0x00A50F01));
    EXPECT_EQ(Exchange(7), Reply_Of(7, AutoReportValue_Help::IsMotorBusy_Y() ? 1 : 0));

    // Two codes in one segment: answered in order.
    const uint32_t two[2] = {2, 1};
    ASSERT_TRUE(m_client.Send(two, sizeof two));
    Reply first{};
    Reply second{};
    ASSERT_TRUE(m_client.Read_Exact(first.data(), 8));
    ASSERT_TRUE(m_client.Read_Exact(second.data(), 8));
    EXPECT_EQ(first, Reply_Of(2, 4));
    EXPECT_EQ(second, Reply_Of(1, 0));
}

// Codes 6, 7 and 10 stay silent while Offline and keep the connection: the next code is answered.
TEST_F(NetServerTest, OfflineReadsAreSilent)
{
    Connect(m_client);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    for (const uint32_t code : {6u, 7u, 10u})
        ASSERT_TRUE(m_client.Send_Code(code));
    EXPECT_EQ(Exchange(2), Reply_Of(2, uint32_t(EFallowmere::Offline)));
}

// Codes 0, 8 and above 10 drop the connection unanswered; a client that sends 2 bytes and closes gets
// nothing; the next connection is served each time.
TEST_F(NetServerTest, UnassignedCodesAndCutRequestsDropTheConnection)
{
    for (const uint32_t code : {0u, 8u, 11u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(code);
        Connect(m_client);
        ASSERT_TRUE(m_client.Send_Code(code));
        EXPECT_TRUE(m_client.Closed_By_Server());
        Connect(m_client);
        EXPECT_EQ(Exchange(1), Reply_Of(1, 0));
    }
    const uint8_t half[2] = {2, 0};
    Connect(m_client);
    ASSERT_TRUE(m_client.Send(half, 2));
    m_client.Close();
    Connect(m_client);
    EXPECT_EQ(Exchange(2), Reply_Of(2, 4));
    EXPECT_GE(Server().Drops_Get(), 5);
}

// Code 9 starts the cleaning list (type 2, index 0, status Clean) only while a print is paused.
TEST_F(NetServerTest, CleaningOnlyWhilePaused)
{
    CPWCParam_Wait wait;
    wait.m_duration_ms = 10;
    CPWCConfigCleanData_Sub programme;
    programme.Step_Add(wait);
    CPWCConfigCleanData data;
    data.m_cleanType = EPwcCleanType::Operator_2;
    data.m_programmes = {programme};
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({data}, false));
    Connect(m_client);

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    PS_Helper::Transitions_Clear();
    EXPECT_EQ(Exchange(9), Reply_Of(9, 1));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing_Pause);
    EXPECT_EQ(Exchange(9), Reply_Of(9, 0));
    ASSERT_TRUE(Eventually([] {
        for (const auto& t : PS_Helper::Transitions_Get())
            if (t.second == EFallowmere::Clean)
                return true;
        return false;
    }));
    const auto transitions = PS_Helper::Transitions_Get();
    EXPECT_EQ(transitions.front(), std::make_pair(EFallowmere::Printing_Pause, EFallowmere::Clean));
    EXPECT_TRUE(Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause; }));
    EXPECT_TRUE(PWC_Helper::UnInitialize());
}

TEST_F(NetServerTest, StopWhileAClientIsIdleAndListeningAgainAfterAnAcceptFault)
{
    Connect(m_client);
    EXPECT_EQ(Exchange(1), Reply_Of(1, 0));
    EXPECT_TRUE(Server().StopAndWaitExit(10000));
    EXPECT_TRUE(m_client.Closed_By_Server());
    const int errors = Server().AcceptErrors_Get();
    const int listens = Server().Listens_Get();
    Server().AcceptFaults_Set(1);
    ASSERT_TRUE(Server().Start("ReportStatus"));
    ASSERT_TRUE(Eventually([&] { return Server().AcceptErrors_Get() == errors + 1; }));
    // The socket of the start, then the one made after the failed accept.
    ASSERT_TRUE(Eventually([&] { return Server().Listens_Get() == listens + 2; }));
    Connect(m_client);
    EXPECT_EQ(Exchange(2), Reply_Of(2, 4));
}
} // namespace marrowbytest
