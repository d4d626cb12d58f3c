// White-ink circulation and stirring against the emulated printer (packet link, sped-up clock): the
// phases of the output, the printer statuses each thread runs in, the reasons it gives, settings
// changes, bad output names, and that only the thread's own output bit is switched.
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "CSerialize_CartUnit.h"
#include "Serialize_DeviceDrive.h"
#include "UmbriskFixture.h"
#include "WhiteInk_Loop.h"
#include "WhiteInk_Stir.h"

using namespace tarnoveltest;
using namespace umbrisktest;

namespace whiteinktest
{
constexpr uint8_t Main = 1;
constexpr uint32_t Bit_Suction = 1u << 0;
constexpr uint32_t Bit_Loop = 1u << 6;
constexpr uint32_t Bit_Stir = 1u << 7;

uint32_t MainWord()
{
    return Emu().PacketReg_Get(0, Main, 0, RegMain_DriveOutputWord);
}

// The value of one output bit in each write of the output word, in order.
std::vector<bool> BitWrites(uint32_t bit)
{
    std::vector<bool> out;
    for (const auto& access : RegAccess_Of(Main, RegMain_DriveOutputWord))
        if (access.Write)
            out.push_back((access.Value & bit) != 0);
    return out;
}

// The switches of one white-ink thread that the board accepted, as the thread reports them: the clock
// times (ms) at which its output went on and off (repeated reports of one state count once).
class OutputWatch
{
public:
    explicit OutputWatch(const WhiteInk_Base& thread) : m_thread(&thread)
    {
        std::lock_guard<std::mutex> lock(Registry_Mutex());
        Registry().push_back(this);
    }
    ~OutputWatch()
    {
        std::lock_guard<std::mutex> lock(Registry_Mutex());
        auto& all = Registry();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
    // Even entries switch-on, odd entries switch-off.
    std::vector<double> Edges() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_edges;
    }
    size_t Count() const { return Edges().size(); }

    // The one hook of the white-ink threads, handing each switch to the watches of its thread.
    static void Hook_Install()
    {
        WhiteInk_Base::Switch_Hook_Set([](const WhiteInk_Base& thread, bool on) {
            const double ms = std::chrono::duration<double, std::milli>(CTiberonClock::now().time_since_epoch()).count();
            std::lock_guard<std::mutex> lock(Registry_Mutex());
            for (OutputWatch* watch : Registry())
                if (watch->m_thread == &thread)
                    watch->Add(on, ms);
        });
    }
    static void Hook_Remove() { WhiteInk_Base::Switch_Hook_Set(nullptr); }

private:
    void Add(bool on, double ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (on == (m_edges.size() % 2 == 1))
            return;
        m_edges.push_back(ms);
    }
    static std::mutex& Registry_Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<OutputWatch*>& Registry()
    {
        static std::vector<OutputWatch*> all;
        return all;
    }

    const WhiteInk_Base* m_thread;
    mutable std::mutex m_mutex;
    std::vector<double> m_edges;
};

// The thread reads its clock just after the hook's reading: a span may look this much short.
constexpr double Sampling_ms = 50.0;

class WhiteInkTest : public UmbriskTest
{
protected:
    void SetUp() override
    {
        UmbriskTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(
            {{"Suction", {0, Bit_Suction}}, {"WhiteLoop", {0, Bit_Loop}}, {"WhiteStir", {0, Bit_Stir}},
             {"PumpGroup", {0, 0x10000}}},
            false));
        WhiteUnit_Set(true);
        Record_Set<SWhiteInk_loop>("WhiteLoop", 2, 3);
        Record_Set<SWhiteInk_stir>("WhiteStir", 2, 3);
        OutputWatch::Hook_Install();
        // Suction is on throughout: the white-ink threads must leave it alone.
        ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"Suction"}));
    }

    void TearDown() override
    {
        m_loop.reset();
        m_stir.reset();
        OutputWatch::Hook_Remove();
        UmbriskTest::TearDown();
    }

    static void WhiteUnit_Set(bool white)
    {
        std::vector<SCartUnit> units(2);
        units[0].unitId = 0;
        units[0].colorCode = static_cast<EColorCode>(1);
        units[1].unitId = 1;
        units[1].colorCode = static_cast<EColorCode>(white ? 49 : 2);
        ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    }

    template <class TRecord>
    static void Record_Set(const std::string& name, int runTime_s, int interval_s, bool enable = true)
    {
        TRecord record;
        record.Enable = enable;
        record.DriveName = name;
        record.RunTime_s = runTime_s;
        record.Interval_s = interval_s;
        if constexpr (std::is_same_v<TRecord, SWhiteInk_loop>)
            ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(record, false));
        else
            ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_stir_Set(record, false));
    }

    // Waits (real time) until the watch has seen n edges.
    static bool Edges_Reach(const OutputWatch& watch, size_t n)
    {
        return Eventually([&] { return watch.Count() >= n; });
    }

    // The clock advances for ms of clock time (the threads poll meanwhile).
    static void Clock_Pass(uint32_t ms) { CTiberonClock::Sleep_ms(ms); }

    std::unique_ptr<WhiteInk_Loop> m_loop = std::make_unique<WhiteInk_Loop>();
    std::unique_ptr<WhiteInk_Stir> m_stir = std::make_unique<WhiteInk_Stir>();
};

// Run time 2 s and interval 3 s: on for 3 to 4 s, off for 4 to 5 s (plus the polling), again and
// again; the other outputs of the word keep their state.
TEST_F(WhiteInkTest, CirculationCyclesItsOwnOutput)
{
    OutputWatch watch(*m_loop);
    ASSERT_TRUE(m_loop->Create());
    ASSERT_TRUE(Edges_Reach(watch, 4));
    const std::vector<double> edges = watch.Edges();
    for (size_t i = 0; i + 1 < 4; ++i)
    {
        const double span = edges[i + 1] - edges[i];
        SCOPED_TRACE(i);
        if (i % 2 == 0)
            EXPECT_GE(span, 3000.0 - Sampling_ms); // on: more than the run time in whole seconds
        else
            EXPECT_GE(span, 4000.0 - Sampling_ms); // off: more than the interval in whole seconds
        EXPECT_LT(span, (i % 2 == 0 ? 3000.0 : 4000.0) + 30000.0);
    }
    const std::vector<bool> writes = BitWrites(Bit_Loop);
    EXPECT_NE(std::find(writes.begin(), writes.end(), true), writes.end());
    EXPECT_TRUE(MainWord() & Bit_Suction);
    EXPECT_TRUE(m_loop->PowerOff());
    EXPECT_FALSE(MainWord() & Bit_Loop);
    EXPECT_TRUE(MainWord() & Bit_Suction);
    EXPECT_FALSE(m_loop->joinable());
}

TEST_F(WhiteInkTest, StirringCyclesItsOwnOutput)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    OutputWatch watch(*m_stir);
    ASSERT_TRUE(m_stir->Create());
    ASSERT_TRUE(Edges_Reach(watch, 3));
    const std::vector<double> edges = watch.Edges();
    EXPECT_GE(edges[1] - edges[0], 3000.0 - Sampling_ms);
    EXPECT_GE(edges[2] - edges[1], 4000.0 - Sampling_ms);
    EXPECT_TRUE(MainWord() & Bit_Suction);
    EXPECT_TRUE(m_stir->PowerOff());
    EXPECT_FALSE(MainWord() & Bit_Stir);
    EXPECT_TRUE(MainWord() & Bit_Suction);
}

// However the thread ends while its output is on, the output goes off with it.
TEST_F(WhiteInkTest, AnEndWhileOnSwitchesTheOutputOff)
{
    Record_Set<SWhiteInk_loop>("WhiteLoop", 1000, 3);
    OutputWatch watch(*m_loop);
    ASSERT_TRUE(m_loop->Create());
    ASSERT_TRUE(Edges_Reach(watch, 1));
    m_loop->Stop();
    ASSERT_TRUE(m_loop->Wait_Exit(EndBound_ms));
    EXPECT_FALSE(MainWord() & Bit_Loop);
    EXPECT_TRUE(MainWord() & Bit_Suction);
}

// Which printer statuses let each thread run, as its reason text tells (the status is judged before
// the board is asked).
TEST_F(WhiteInkTest, PermittedStatusesAndReasons)
{
    ASSERT_TRUE(m_loop->Create());
    ASSERT_TRUE(m_stir->Create());
    const struct
    {
        EFallowmere status;
        bool loop;
        bool stir;
    } rows[] = {
        {EFallowmere::Ready, true, true},           {EFallowmere::Printing, false, true},
        {EFallowmere::Printing_Pause, true, true},  {EFallowmere::Clean, true, false},
        {EFallowmere::Error, true, false},          {EFallowmere::Offline, false, false},
        {EFallowmere::Load_Ink, true, false},
    };
    for (const auto& row : rows)
    {
        const std::wstring name = EnumHelper::Enum2WString_Eng(row.status);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        PS_Helper::Fallowmere_Test_Set(row.status);
        for (WhiteInk_Base* thread : {static_cast<WhiteInk_Base*>(m_loop.get()), static_cast<WhiteInk_Base*>(m_stir.get())})
        {
            const bool permitted = thread == m_loop.get() ? row.loop : row.stir;
            std::wstring reason = L"untouched";
            if (permitted)
            {
                // The board counts as there while its last packet is at most 100 ms (clock) old: on a
                // loaded machine a test may ask between two packets.
                EXPECT_TRUE(Eventually([&] {
                    reason = L"untouched";
                    return thread->IsMatchCondition(reason);
                })) << std::string(reason.begin(), reason.end());
                EXPECT_EQ(reason, L"untouched");
            }
            else
            {
                EXPECT_FALSE(thread->IsMatchCondition(reason));
                EXPECT_EQ(reason, L"Printer_Status = " + name);
            }
        }
    }
}

// The status is looked at only before a cycle: a job that starts while the circulation runs lets the
// run time end, then the output stays off; the stirring waits while the printer cleans and starts once
// the status permits it.
TEST_F(WhiteInkTest, StatusIsJudgedBeforeEachCycle)
{
    Record_Set<SWhiteInk_loop>("WhiteLoop", 20, 0);
    OutputWatch loop(*m_loop);
    OutputWatch stir(*m_stir);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Clean);
    ASSERT_TRUE(m_loop->Create());
    ASSERT_TRUE(m_stir->Create());
    ASSERT_TRUE(Edges_Reach(loop, 1));
    Clock_Pass(1500);
    EXPECT_EQ(stir.Count(), 0u);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    ASSERT_TRUE(Edges_Reach(loop, 2));
    const std::vector<double> edges = loop.Edges();
    EXPECT_GE(edges[1] - edges[0], 21000.0 - Sampling_ms); // the run time was served in full
    ASSERT_TRUE(Edges_Reach(stir, 1));
    Clock_Pass(3000);
    EXPECT_EQ(loop.Count(), 2u); // interval 0 would restart at once, but Printing keeps it off
}

// A settings change during the run time switches the output off at the next pass and starts a new
// cycle from the run condition (circulation: command 7, stirring: command 2).
TEST_F(WhiteInkTest, ParamUpdateRestartsTheCycle)
{
    Record_Set<SWhiteInk_loop>("WhiteLoop", 1000, 3);
    Record_Set<SWhiteInk_stir>("WhiteStir", 1000, 3);
    OutputWatch loop(*m_loop);
    OutputWatch stir(*m_stir);
    ASSERT_TRUE(m_loop->Create());
    ASSERT_TRUE(m_stir->Create());
    ASSERT_TRUE(Edges_Reach(loop, 1));
    ASSERT_TRUE(Edges_Reach(stir, 1));
    // Off and at once on again (the condition still holds), long before the 1000 s run time: the
    // board sees the bit written clear, then set.
    Emu().PacketRecords_Clear();
    m_loop->Param_Update();
    m_stir->Param_Update();
    for (uint32_t bit : {Bit_Loop, Bit_Stir})
    {
        SCOPED_TRACE(bit);
        EXPECT_TRUE(Eventually([bit] {
            const std::vector<bool> writes = BitWrites(bit);
            const auto off = std::find(writes.begin(), writes.end(), false);
            return off != writes.end() && std::find(off, writes.end(), true) != writes.end();
        }));
    }
    EXPECT_TRUE(MainWord() & Bit_Suction);
    // A command neither thread knows is dropped with its log line.
    const std::string mark = Log_Mark();
    m_stir->ProcessState_Wait(7);
    ASSERT_TRUE(Eventually([&] { return m_stir->ProcessState_Wait() == 0; }));
    EXPECT_TRUE(m_stir->joinable());
    EXPECT_NE(Log_After(mark).find("processState_Wait = 7"), std::string::npos);
}

// Names that cannot be switched: an empty name keeps the thread testing the condition without a word;
// an unknown name or one that is not a single main-board bit fails every switch-on, and the thread
// goes on trying.
TEST_F(WhiteInkTest, UnusableOutputNames)
{
    const struct
    {
        const char* name;
        bool failures;
    } rows[] = {{"", false}, {"NoSuchOutput", true}, {"PumpGroup", true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Record_Set<SWhiteInk_loop>(row.name, 1, 1);
        Record_Set<SWhiteInk_stir>(row.name, 1, 1);
        WhiteInk_Loop loop;
        WhiteInk_Stir stir;
        const uint32_t before = MainWord();
        const std::string mark = Log_Mark();
        ASSERT_TRUE(loop.Create());
        ASSERT_TRUE(stir.Create());
        Clock_Pass(5500);
        EXPECT_TRUE(loop.PowerOff());
        EXPECT_TRUE(stir.PowerOff());
        EXPECT_EQ(MainWord(), before);
        const std::string log = Log_After(mark);
        if (row.failures)
        {
            // Retried, about once a second (a missed board packet skips a second), never back to back.
            for (const char* scope : {",work_process_start,", ",run_stir_start,"})
            {
                SCOPED_TRACE(scope);
                EXPECT_GE(Count_Of(log, scope), 1);
                EXPECT_LE(Count_Of(log, scope), 12);
            }
        }
        else
        {
            EXPECT_EQ(Count_Of(log, ",work_process_start,"), 0);
            EXPECT_EQ(Count_Of(log, ",run_stir_start,"), 0);
        }
    }
}

// The thread's life: no white unit starts nothing, a second Create is refused politely, the enable
// flag holds the thread in its condition test, and Abort ends it with the output off.
TEST_F(WhiteInkTest, Lifecycle)
{
    WhiteUnit_Set(false);
    EXPECT_FALSE(WhiteInk_Loop::IsPermit_Create_Thread());
    EXPECT_TRUE(m_loop->Create());
    EXPECT_FALSE(m_loop->joinable());
    std::wstring reason;
    EXPECT_FALSE(m_loop->IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Running = false");
    EXPECT_TRUE(m_loop->PowerOff());

    WhiteUnit_Set(true);
    EXPECT_TRUE(WhiteInk_Stir::IsPermit_Create_Thread());
    Record_Set<SWhiteInk_stir>("WhiteStir", 2, 3, false);
    ASSERT_TRUE(m_stir->Create());
    const std::string mark = Log_Mark();
    EXPECT_TRUE(m_stir->Create());
    EXPECT_NE(Log_After(mark).find("run two times."), std::string::npos);

    // The enable flag holds the thread in its condition test (the record is enabled only once the
    // flag is down, so that nothing ran before). The flag goes down while the thread is held between
    // two loops: a condition test under way could have read the flag before and the record after.
    m_stir->Pause();
    ASSERT_TRUE(m_stir->Wait_Paused(EndBound_ms));
    m_stir->Enable_Set(false);
    m_stir->Resume();
    EXPECT_FALSE(m_stir->Enable_Get());
    EXPECT_FALSE(m_stir->IsMatchCondition(reason));
    EXPECT_EQ(reason, L"Thead_Enable = false");
    OutputWatch watch(*m_stir);
    Record_Set<SWhiteInk_stir>("WhiteStir", 2, 3, true);
    Clock_Pass(3000);
    EXPECT_EQ(watch.Count(), 0u);
    m_stir->Enable_Set(true);
    EXPECT_TRUE(Eventually([&] {
        reason = L"untouched";
        return m_stir->IsMatchCondition(reason);
    }));
    EXPECT_EQ(reason, L"untouched");
    ASSERT_TRUE(Edges_Reach(watch, 1));
    m_stir->Abort();
    EXPECT_FALSE(MainWord() & Bit_Stir);
    ASSERT_TRUE(m_stir->Wait_Exit(EndBound_ms));
    EXPECT_FALSE(MainWord() & Bit_Stir);
    EXPECT_TRUE(MainWord() & Bit_Suction);
}

class WhiteInkUsbTest : public UmbriskUsbTest
{
};

// On a USB link the threads cycle without touching the board: an output name that the USB family
// would switch stays as it is, and no switch reports a failure.
TEST_F(WhiteInkUsbTest, CyclesWithoutEffect)
{
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({{"M1_K", {0, 0x0001}}}, false));
    std::vector<SCartUnit> units(1);
    units[0].colorCode = static_cast<EColorCode>(49);
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    SWhiteInk_loop record;
    record.Enable = true;
    record.DriveName = "M1_K";
    record.RunTime_s = 0;
    record.Interval_s = 0;
    ASSERT_TRUE(GC_Helper::DeviceDrive().WhiteInk_loop_Set(record, false));
    const uint8_t before = Emu().Register_Get(0x401E);
    const std::string mark = Log_Mark();
    WhiteInk_Loop loop;
    ASSERT_TRUE(loop.Create());
    std::wstring reason;
    ASSERT_TRUE(Eventually([&] { return loop.IsMatchCondition(reason); }));
    CTiberonClock::Sleep_ms(5000); // a cycle takes 2 to 4 s
    EXPECT_TRUE(loop.PowerOff());
    EXPECT_EQ(Emu().Register_Get(0x401E), before);
    EXPECT_EQ(Log_After(mark).find("failure"), std::string::npos);
    // The same name through the facade does reach the board: the check above can see a switch.
    ASSERT_TRUE(DCC_Helper::DriveOutput_openCertain({"M1_K"}));
    EXPECT_NE(Emu().Register_Get(0x401E), before);
}

} // namespace whiteinktest
