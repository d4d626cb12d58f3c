#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AutoPacket_Parser.h"
#include "CAddRemove_MonitorFrame.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "Gorlestan.h"
#include "MonitorP_Base.h"
#include "PacketMatchProcedure.h"
#include "Packet_Cmd_Reply.h"

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes Report(std::initializer_list<uint32_t> words, size_t size = 44)
{
    Bytes r(size, 0);
    r[0] = static_cast<uint8_t>((size - 2) >> 8);
    r[1] = static_cast<uint8_t>(size - 2);
    r[2] = 4;
    size_t at = 4;
    for (uint32_t w : words)
    {
        for (int b = 0; b < 4; ++b)
            r[at + b] = static_cast<uint8_t>(w >> (8 * b));
        at += 4;
    }
    return r;
}

Bytes CmdReply(int32_t sequence, uint32_t code)
{
    Packet_Cmd_Reply reply;
    EXPECT_TRUE(reply.Create(sequence, static_cast<EPc2Board_Cmd>(code)));
    return Bytes(reply.m_buffer, reply.m_buffer + reply.m_validLen);
}

std::vector<SLcdKeyStatus> g_keys;
bool KeyCallback(void* user, const SLcdKeyStatus& status)
{
    ++*static_cast<int*>(user);
    g_keys.push_back(status);
    return true;
}
} // namespace

TEST(AutoPacketParserTest, DecodesEveryWordOfTheLayout)
{
    AutoPacket_Parser parser;
    const Bytes report = Report({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 50);
    ASSERT_TRUE(parser.Parse(report.data(), static_cast<int>(report.size())));
    EXPECT_EQ(parser.MotorPos_x(), 1u);
    EXPECT_EQ(parser.MotorPos_y(), 2u);
    EXPECT_EQ(parser.MotorPos_z(), 3u);
    EXPECT_EQ(parser.MainBoardSensor(), 4u);
    EXPECT_EQ(parser.HeadBoardSensor(), 5u);
    EXPECT_EQ(parser.work_status_get(), 6u);
    EXPECT_EQ(parser.warning_status(), 7u);
    EXPECT_EQ(parser.InitControl(), 8u);
    EXPECT_EQ(parser.key_status_Get().value, 9u);
    EXPECT_EQ(parser.ReportCount(), 1u);
}

TEST(AutoPacketParserTest, RefusesWhatIsNotAReportAndKeepsTheLastOne)
{
    AutoPacket_Parser parser;
    const Bytes good = Report({0xFFFFFFFF, 0x80000000});
    ASSERT_TRUE(parser.Parse(good.data(), 44));
    Bytes otherFlag = Report({7, 7});
    otherFlag[2] = 8;
    const Bytes shortOne = Report({7, 7}, 43);
    EXPECT_FALSE(parser.Parse(otherFlag.data(), 44));
    EXPECT_FALSE(parser.Parse(shortOne.data(), 43));
    EXPECT_FALSE(parser.Parse(good.data(), 43));  // a length below the report's, whatever the bytes
    EXPECT_FALSE(parser.Parse(nullptr, 44));
    EXPECT_EQ(parser.MotorPos_x(), 0xFFFFFFFFu);
    EXPECT_EQ(parser.MotorPos_y(), 0x80000000u);
    EXPECT_EQ(parser.ReportCount(), 1u);
    parser.Clear();
    EXPECT_EQ(parser.MotorPos_x(), 0u);
    EXPECT_EQ(parser.key_status_Get(), SLcdKeyStatus{});
}

TEST(AutoPacketParserTest, KeyCallbacksRunOnAChangeOfTheKeyWordOnly)
{
    AutoPacket_Parser parser;
    int calls = 0;
    g_keys.clear();
    EXPECT_FALSE(parser.LCDKeyStatusChanged_Callback_Add(&calls, nullptr));
    ASSERT_TRUE(parser.LCDKeyStatusChanged_Callback_Add(&calls, KeyCallback));
    EXPECT_TRUE(parser.LCDKeyStatusChanged_Callback_Add(&calls, KeyCallback));  // kept once
    const Bytes released = Report({0, 0, 0, 0, 0, 0, 0, 0, 0x000FFFFF});
    const Bytes pressed = Report({1, 0, 0, 0, 0, 0, 0, 0, 0x0001EFFE});
    parser.Parse(released.data(), 44);  // the key word the parser starts with: no change
    parser.Parse(pressed.data(), 44);
    parser.Parse(pressed.data(), 44);
    parser.Parse(released.data(), 44);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(g_keys.size(), 2u);
    EXPECT_EQ(g_keys[0].value, 0x0001EFFEu);
    EXPECT_TRUE(parser.LCDKeyStatusChanged_Callback_Remove(&calls, KeyCallback));
    EXPECT_TRUE(parser.LCDKeyStatusChanged_Callback_Remove(&calls, KeyCallback));  // logged, still true
    parser.Parse(pressed.data(), 44);
    EXPECT_EQ(calls, 2);
}

TEST(AutoPacketParserTest, InitializeClearsTheProcessWideParser)
{
    const Bytes report = Report({42});
    AutoPacket_Parser::Instance().Parse(report.data(), 44);
    ASSERT_TRUE(Gorlestan::Initialize());
    EXPECT_EQ(AutoPacket_Parser::Instance().MotorPos_x(), 0u);
    EXPECT_TRUE(Gorlestan::UnInitialize());
}

TEST(PacketMatchProcedureTest, EveryPacketIsOfferedToEveryWaiter)
{
    PacketMatchProcedure matcher;
    MonitorP_Cmd_Reply a, b, c;
    ASSERT_TRUE(a.Create(1, Pc2Board_Print_Job_Start));
    ASSERT_TRUE(b.Create(1, Pc2Board_Print_Job_Start));  // the same reply awaited twice
    ASSERT_TRUE(c.Create(2, Pc2Board_Print_Job_Start));
    CAddRemove_MonitorFrame fa, fb, fc;
    ASSERT_TRUE(fa.Create(matcher, &a));
    ASSERT_TRUE(fb.Create(matcher, &b));
    ASSERT_TRUE(fc.Create(matcher, &c));
    EXPECT_EQ(matcher.Monitor_Count(), 3u);

    const Bytes other = CmdReply(3, 32);
    EXPECT_EQ(matcher.Match(other.data(), static_cast<int>(other.size())), 0);
    const Bytes one = CmdReply(1, 32);
    EXPECT_EQ(matcher.Match(one.data(), static_cast<int>(one.size())), 2);
    EXPECT_TRUE(a.ManualResetEvent().IsSet());
    EXPECT_TRUE(b.ManualResetEvent().IsSet());
    EXPECT_FALSE(c.ManualResetEvent().IsSet());
    EXPECT_EQ(matcher.Match(nullptr, 16), 0);
}

TEST(PacketMatchProcedureTest, AFrameRegistersOnceAndUnregistersWhenItGoes)
{
    PacketMatchProcedure matcher;
    MonitorP_Cmd_Reply waiter;
    ASSERT_TRUE(waiter.Create(5, Pc2Board_Print_Band));
    {
        CAddRemove_MonitorFrame frame;
        ASSERT_TRUE(frame.Create(matcher, &waiter));
        EXPECT_FALSE(frame.Create(matcher, &waiter));  // one registration per frame
        CAddRemove_MonitorFrame second;
        EXPECT_FALSE(second.Create(matcher, &waiter));  // already registered
        CAddRemove_MonitorFrame none;
        EXPECT_FALSE(none.Create(matcher, nullptr));
        EXPECT_EQ(matcher.Monitor_Count(), 1u);
    }
    EXPECT_EQ(matcher.Monitor_Count(), 0u);
    const Bytes reply = CmdReply(5, 34);
    EXPECT_EQ(matcher.Match(reply.data(), 16), 0);
    EXPECT_FALSE(waiter.ManualResetEvent().IsSet());
}

namespace
{
// An expected packet whose Match blocks until released, to hold a Match in progress.
struct SGate
{
    CustomConditionVariable_Manual Entered;
    CustomConditionVariable_Manual Release;
};
SGate* g_gate = nullptr;

class BlockingPacket : public Packet_Base
{
public:
    bool Create() { return true; }
    bool Match(const unsigned char*, int) override
    {
        g_gate->Entered.Set();
        g_gate->Release.WaitOne(CTiberonClock::Infinite);
        return false;
    }
};

class BlockingMonitor : public MonitorP_Base
{
public:
    bool Create() { return m_slot.Object_Create<BlockingPacket>(); }
};
} // namespace

TEST(PacketMatchProcedureTest, RemovalWaitsOutAMatchInProgress)
{
    SGate gate;
    g_gate = &gate;
    PacketMatchProcedure matcher;
    auto monitor = std::make_unique<BlockingMonitor>();
    ASSERT_TRUE(monitor->Create());
    auto frame = std::make_unique<CAddRemove_MonitorFrame>();
    ASSERT_TRUE(frame->Create(matcher, monitor.get()));

    const Bytes packet = CmdReply(1, 1);
    std::thread receiver([&] { matcher.Match(packet.data(), 16); });
    ASSERT_TRUE(gate.Entered.WaitOne(CTiberonClock::Infinite));
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        frame.reset();
        removed = true;
    });
    // However long the remover runs, it cannot finish while the match holds the waiter.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(removed.load());
    gate.Release.Set();
    remover.join();
    receiver.join();
    EXPECT_TRUE(removed.load());
    monitor.reset();  // safe now: nothing offers it packets any more
    EXPECT_EQ(matcher.Monitor_Count(), 0u);
    g_gate = nullptr;
}
