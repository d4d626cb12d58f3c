// The register-polling thread against the emulated printer's packet face: one pass over a board's
// registers, each read logged and announced 100 ms apart, a read that times out, a second start
// during a pass, a stop or the object's end during a slow read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "ReadRegister_Thread.h"
#include "SettingsTestSupport.h"

using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;

namespace
{
// What the slot saw: the type, the index and the clock time of each signal.
struct SRegSignal
{
    ReadRegister_Thread::EActionType type;
    int index;
    int64_t at_ms;
};

class CRegSignals
{
public:
    explicit CRegSignals(ReadRegister_Thread& thread)
        : m_connection(thread.connect_RunAction([this](ReadRegister_Thread::EActionType type, int index) {
              const std::lock_guard lock(m_mutex);
              m_seen.push_back({type, index, CTiberonClock::Now_ms()});
              if (m_onSignal)
                  m_onSignal(index);
              return true;
          }))
    {
    }
    std::vector<SRegSignal> Seen() const
    {
        const std::lock_guard lock(m_mutex);
        return m_seen;
    }
    // Runs on the reading thread after each signal.
    void OnSignal(std::function<void(int)> action)
    {
        const std::lock_guard lock(m_mutex);
        m_onSignal = std::move(action);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<SRegSignal> m_seen;
    std::function<void(int)> m_onSignal;
    boost::signals2::scoped_connection m_connection;
};

// Main-board registers that no report drives, with their values on the emulated board.
constexpr uint32_t RegA = 0xA4, RegB = 0x1F0, RegC = 0x12345;

SRegParam_Board Board_Make(std::vector<SRegParam> registers)
{
    SRegParam_Board board;
    board.name = "Main board";
    board.deviceIndex = 0;
    board.boardType = 1;
    board.boardIndex = 0;
    board.regParam_list = std::move(registers);
    return board;
}

std::vector<SRegParam> Three_Registers()
{
    return {{"Speed", RegA, 0, false}, {"Mode", RegB, 77, false}, {"Wide", RegC, 0, false}};
}

// Bounded wait on the real clock for a condition another thread makes true.
bool RegWait_For(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

size_t Reads_Of(uint32_t reg)
{
    return draviktest::RegAccess_Of(1, reg).size();
}

class ReadRegisterThread : public draviktest::PacketStackTest
{
protected:
    void SetUp() override
    {
        PacketStackTest::SetUp();
        Emu().PacketReg_Set(0, 1, 0, RegA, 255);
        Emu().PacketReg_Set(0, 1, 0, RegB, 0x1234);
        Emu().PacketReg_Set(0, 1, 0, RegC, 0xCAFE0001u);
        Emu().PacketRecords_Clear();
    }
};
} // namespace

// Nothing to read: the pass ends at once without reading, logging or signalling.
TEST_F(ReadRegisterThread, EmptyListEndsAtOnce)
{
    ReadRegister_Thread thread;
    CRegSignals signals(thread);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(thread.Create(Board_Make({})));
    ASSERT_TRUE(thread.Wait_Exit(20000));
    EXPECT_TRUE(signals.Seen().empty());
    EXPECT_TRUE(Emu().PacketRegAccess_Get().empty());
    EXPECT_EQ(Log_After(mark, "Info").find(" : 0x"), std::string::npos) << Log_After(mark, "Info");
    EXPECT_EQ(Count_Of(Log_After(mark, "Error"), "failure"), 0) << Log_After(mark, "Error");
    EXPECT_EQ(thread.regParam_Board(), Board_Make({}));
}

// Three registers in list order: three lines, three signals 0, 1, 2 at least 100 ms apart on the clock,
// and the copy holding what the board answered (the title and the board kept as given).
TEST_F(ReadRegisterThread, ReadsEachRegisterInTurn)
{
    ReadRegister_Thread thread;
    CRegSignals signals(thread);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(thread.Create(Board_Make(Three_Registers())));
    ASSERT_TRUE(thread.Wait_Exit(60000));

    const std::vector<SRegSignal> seen = signals.Seen();
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(seen[size_t(i)].type, ReadRegister_Thread::EActionType::Register_Read);
        EXPECT_EQ(seen[size_t(i)].index, i);
        if (i > 0)
        {
            EXPECT_GE(seen[size_t(i)].at_ms - seen[size_t(i - 1)].at_ms, 100) << i;
        }
    }
    std::vector<SRegParam> expected = Three_Registers();
    expected[0].value = 255;
    expected[1].value = 0x1234;
    expected[2].value = 0xCAFE0001u;
    for (SRegParam& reg : expected)
        reg.readOk = true;
    EXPECT_EQ(thread.regParam_Board(), Board_Make(expected));

    const std::string info = Log_After(mark, "Info");
    EXPECT_NE(info.find("Main : 0x00A4 = 255(FF), Speed,1"), std::string::npos) << info;
    EXPECT_NE(info.find("Main : 0x01F0 = 4660(1234), Mode,1"), std::string::npos) << info;
    EXPECT_NE(info.find("Main : 0x12345 = 3405643777(CAFE0001), Wide,1"), std::string::npos) << info;
    EXPECT_LT(info.find("Speed,1"), info.find("Mode,1"));
    EXPECT_LT(info.find("Mode,1"), info.find("Wide,1"));
    EXPECT_EQ(Count_Of(Log_After(mark, "Error"), "failure"), 0) << Log_After(mark, "Error");
}

// A register whose reply never comes: its result false, its value as it was, the line ending in 0, its
// signal as any other's, and the pass goes on to the next register.
TEST_F(ReadRegisterThread, AReadThatTimesOutLetsThePassGoOn)
{
    ReadRegister_Thread thread;
    CRegSignals signals(thread);
    // Right after the first register, on the reading thread: the next reply is lost.
    signals.OnSignal([](int index) {
        if (index == 0)
            Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, 0, -1, 1, 0});
    });
    const std::string mark = Log_Mark();
    ASSERT_TRUE(thread.Create(Board_Make(Three_Registers())));
    ASSERT_TRUE(thread.Wait_Exit(60000));

    ASSERT_EQ(signals.Seen().size(), 3u);
    const SRegParam_Board& board = thread.regParam_Board();
    EXPECT_TRUE(board.regParam_list[0].readOk);
    EXPECT_FALSE(board.regParam_list[1].readOk);
    EXPECT_EQ(board.regParam_list[1].value, 77u);
    EXPECT_TRUE(board.regParam_list[2].readOk);
    EXPECT_EQ(board.regParam_list[2].value, 0xCAFE0001u);
    const std::string info = Log_After(mark, "Info");
    EXPECT_NE(info.find("Main : 0x01F0 = 77(4D), Mode,0"), std::string::npos) << info;
    EXPECT_NE(info.find("Wide,1"), std::string::npos) << info;
}

// A second start while a pass runs is refused and leaves the pass alone; once it has ended a new pass
// reads every register again.
TEST_F(ReadRegisterThread, SecondCreateDuringAPassIsRefused)
{
    ReadRegister_Thread thread;
    CRegSignals signals(thread);
    ASSERT_TRUE(thread.Create(Board_Make(Three_Registers())));
    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(thread.Create(Board_Make({{"Other", 0x99, 0, false}})));
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    ASSERT_TRUE(thread.Wait_Exit(60000));
    EXPECT_EQ(signals.Seen().size(), 3u);
    EXPECT_EQ(thread.regParam_Board().regParam_list.size(), 3u);
    EXPECT_EQ(Reads_Of(0x99), 0u);

    ASSERT_TRUE(thread.Create(Board_Make(Three_Registers())));
    ASSERT_TRUE(thread.Wait_Exit(60000));
    EXPECT_EQ(signals.Seen().size(), 6u);
    EXPECT_EQ(Reads_Of(RegA), 2u);
    EXPECT_EQ(Reads_Of(RegC), 2u);
}

// The page stops the pass while a reply is late: that read still completes, is stored, logged and
// signalled, and the pass ends there.
TEST_F(ReadRegisterThread, StopDuringASlowReadEndsThePassAfterIt)
{
    ReadRegister_Thread thread;
    CRegSignals signals(thread);
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDelayed, 0, -1, 1, 1500});
    const std::string mark = Log_Mark();
    ASSERT_TRUE(thread.Create(Board_Make(Three_Registers())));
    ASSERT_TRUE(RegWait_For([] { return Reads_Of(RegA) > 0; }));
    thread.Stop();
    ASSERT_TRUE(thread.Wait_Exit(60000));

    const std::vector<SRegSignal> seen = signals.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].index, 0);
    const SRegParam_Board& board = thread.regParam_Board();
    EXPECT_TRUE(board.regParam_list[0].readOk);
    EXPECT_EQ(board.regParam_list[0].value, 255u);
    EXPECT_FALSE(board.regParam_list[1].readOk);
    EXPECT_EQ(board.regParam_list[1].value, 77u);
    EXPECT_EQ(Reads_Of(RegB), 0u);
    EXPECT_NE(Log_After(mark, "Info").find("Main : 0x00A4 = 255(FF), Speed,1"), std::string::npos);
}

// The object goes while a reply is 1500 ms late: the destructor waits for the read, so the thread never
// writes into a freed record or fires a freed signal (the sanitizer build would catch either).
TEST_F(ReadRegisterThread, DestroyedDuringASlowReadWaitsForIt)
{
    std::vector<int> indexes;
    std::mutex mutex;
    auto thread = std::make_unique<ReadRegister_Thread>();
    // Kept connected until the object goes.
    thread->connect_RunAction([&](ReadRegister_Thread::EActionType, int index) {
        const std::lock_guard lock(mutex);
        indexes.push_back(index);
        return true;
    });
    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDelayed, 0, -1, 1, 1500});
    ASSERT_TRUE(thread->Create(Board_Make(Three_Registers())));
    ASSERT_TRUE(RegWait_For([] { return Reads_Of(RegA) > 0; }));
    thread.reset();
    const std::lock_guard lock(mutex);
    EXPECT_EQ(indexes, std::vector<int>{0});
}
