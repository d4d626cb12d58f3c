#pragma once
// Test doubles around the print process:
// - CTestDataProcessor: a data-processor thread that queues scripted records into a real pool of three
//   (a producer limit can hold it back), with scripted answers; it notes how many of its records were
//   home when it was destroyed.
// - CRecordingSender: a sender that takes the process's records from its pool, copies what it saw
//   and returns each record; it can refuse I_Create, stall, end after n records, refuse pause/resume,
//   and answer aborts as the senders do (declined before its job has begun, or while it stops). As the
//   real senders, it turns the printer Printing once its job has begun, takes an abort by turning it
//   Printing_Cancel, and turns it Ready when its thread ends.
//   Everything it sees goes into a shared log that outlives it (the process deletes the sender).
// - CTestPrintProcess: a process that makes the test data processor; its preparation and parameter
//   steps run the real ones or pass records through unchanged; it records the states it runs.
// - SenderHook: installs a factory of recording senders for the scope of a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BandInfo_Base.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "EBrannochId.h"
#include "EPrinterStyle.h"
#include "GC_Helper.h"
#include "ISendPrintCmd.h"
#include "Print_Data_Base.h"
#include "PS_Helper.h"
#include "Print_Process_Base.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"
#include "VarnishExtraPass.h"

namespace printtest
{
// Waits (on the clock, at most 30 s) until the condition holds; false when it never did.
template <class TCondition> bool Until(TCondition condition, int64_t limit_ms = 30000)
{
    const int64_t deadline = CTiberonClock::Now_ms() + limit_ms;
    while (!condition())
    {
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        CTiberonClock::Sleep_ms(2);
    }
    return true;
}

// ---- records ----

inline BandInfo_Base Print_Record(int index, int yStep, int fireCount = 10, int xStart = 100,
                                  EScanDirection_X dir = EScanDirection_X::Left2Right)
{
    BandInfo_Base record(EBandInfoType::PrintData);
    CBandData::SProperty_1 property;
    property.Index = index;
    property.yStep = yStep;
    property.ScanDir_X = dir;
    record.bandData_Property_1(property);
    record.FireCount_Set(fireCount);
    record.XStartPrintPos_Set(xStart);
    record.speed_x(EPrintSpeedMode::Middle);
    return record;
}

inline BandInfo_Base Move_Record(EMotorId motor, EAxisPosition position, int distance, int target)
{
    BandInfo_Base record(EBandInfoType::Move);
    record.motorId(motor);
    record.axisPosition(position);
    record.distance(distance);
    record.targetPosition(target);
    return record;
}

inline BandInfo_Base Flag_Record(EBandInfoType type)
{
    return BandInfo_Base(type);
}

// ---- data processor ----

struct SDataAnswers
{
    bool createOk = true;
    int bitsPerPixel = 2;
    int xJobResolution = 720;
    int xFireResolution = 720;
    EPrintSpeedMode xSpeed = EPrintSpeedMode::Middle;
    EWaveformMode waveform = EWaveformMode::_None;
    EDotSizeMode dotSize = EDotSizeMode::None;
    int stepValue = 0;
    bool jobInfoOk = true;
    bool jumpWhiteX = false;
    // Ends without the complete flag once the script is queued (a producer that stops short).
    bool noCompleteFlag = false;
};

struct SDataStats
{
    std::atomic<int> queued{0};
    std::atomic<bool> destroyed{false};
    // Records in the pool's lists when it was destroyed; -1 before.
    std::atomic<int> recordsHome{-1};
    // Records queued so far may not exceed this (the producer waits); raise it to let it go on.
    std::atomic<int> limit{1 << 30};
};

class CTestDataProcessor : public Print_Data_Base
{
public:
    static constexpr int kPoolRecords = 3;

    CTestDataProcessor(std::vector<BandInfo_Base> script, SDataAnswers answers, std::shared_ptr<SDataStats> stats)
        : m_script(std::move(script)), m_answers(answers), m_stats(std::move(stats))
    {
    }
    ~CTestDataProcessor() override
    {
        Thread_End();
        m_stats->recordsHome = m_pool.empty_element_count() + m_pool.full_element_count();
        m_stats->destroyed = true;
    }

    bool OneLoop() override
    {
        if (m_next >= m_script.size())
        {
            if (!m_answers.noCompleteFlag)
                m_pool.complete_flag_set();
            return false;
        }
        if (int(m_next) >= m_stats->limit.load())
        {
            WaitStop(5);
            return true;
        }
        BandInfo_Base* record = nullptr;
        if (!m_pool.empty_pop(record, 100))
            return true;
        *record = m_script[m_next];
        EXPECT_TRUE(m_pool.full_push(record, 100));
        ++m_next;
        ++m_stats->queued;
        return true;
    }

    bool Create() override
    {
        if (!m_answers.createOk)
            return false;
        std::vector<BandInfo_Base*> records;
        for (int r = 0; r < kPoolRecords; ++r)
            records.push_back(new BandInfo_Base());
        return m_pool.Create(records, "TestDataProcessor", 0) && Start("TestDataProcessor");
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* OutputProcessor_Get() override { return &m_pool; }
    int BitsPerPixel() override { return m_answers.bitsPerPixel; }
    int XJobResolution_Get() override { return m_answers.xJobResolution; }
    int XFireResolution_Get() override { return m_answers.xFireResolution; }
    EPrintSpeedMode XSpeed_Get() override { return m_answers.xSpeed; }
    EWaveformMode WaveformMode_Get() override { return m_answers.waveform; }
    EDotSizeMode DotSizeMode_Get() override { return m_answers.dotSize; }
    int StepValue_Of_PrepareJobSpace_Y() override { return m_answers.stepValue; }
    bool JobInfo_2_PrintParamGlobal() override { return m_answers.jobInfoOk; }
    bool JumpWhite_X() override { return m_answers.jumpWhiteX; }

private:
    std::vector<BandInfo_Base> m_script;
    SDataAnswers m_answers;
    std::shared_ptr<SDataStats> m_stats;
    size_t m_next = 0;
    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
};

// ---- sender ----

// What the sender saw of one record.
struct STaken
{
    EBandInfoType type = EBandInfoType::None;
    int index = 0;
    int yStep = 0;
    int fireCount = 0;
    int xStart = 0;
    int xIncrease = 0;
    EPrintSpeedMode speed = EPrintSpeedMode::None;
    EScanDirection_X dir = EScanDirection_X::None;
    int byteCountOfEachFire = 0;
    int validLen = 0;
};

struct SSenderBehaviour
{
    bool createOk = true;
    bool pauseOk = true;
    bool resumeOk = true;
    // Ends its thread after taking this many records (without returning the last one's successors).
    int endAfter = -1;
    // Answers an abort as the senders' base does: message 71 with each ask, and the abort declined
    // (false) until its job has begun (its thread has run once past startHeld).
    bool abortTakenOnceBegun = false;
    // Answers an abort as the real senders do in Printing_Cancel: message 71 with each ask; the first
    // ask once its job has begun taken, every later one declined while it stops, and one after its
    // thread has ended declined too. Its stop lasts while SSenderLog::stopHeld is set.
    bool declinesWhileStopping = false;
    // false: a sender that gives up before it prints: it never turns the printer Printing (so it
    // declines every abort when it answers as the senders do), and its thread ends by itself once
    // SSenderLog::stopHeld is clear.
    bool turnsPrinting = true;
};

struct SSenderLog
{
    std::mutex mutex;
    std::vector<STaken> taken;
    std::vector<EPrinterStyle> styles; // style of each sender made
    int creates = 0;
    int aborts = 0;
    int pauses = 0;
    int resumes = 0;
    int destroyed = 0;
    ISendPrintCmd::SInParam param;
    bool sawComplete = false;
    // Records in the process's pool when a sender was destroyed, and records the pool had made (-1 before).
    int recordsHome = -1;
    int recordsMade = -1;
    // While true the sender takes no record.
    std::atomic<bool> stalled{false};
    // While true the sender's job has not begun (its thread waits).
    std::atomic<bool> startHeld{false};
    // Set: the sender's thread ends (a test's way out when the process never stops it).
    std::atomic<bool> quit{false};
    // While true an aborted sender that declines while it stops has not stopped yet (its thread runs on).
    std::atomic<bool> stopHeld{false};
    // Aborts asked of it, and asked again after it took one.
    int asks = 0;
    int asksAfterTaken = 0;

    std::vector<STaken> Taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return taken;
    }
    int Count(int SSenderLog::*field)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return this->*field;
    }
};

class CRecordingSender : public ISendPrintCmd
{
public:
    CRecordingSender(std::shared_ptr<SSenderLog> log, SSenderBehaviour behaviour)
        : m_log(std::move(log)), m_behaviour(behaviour), m_thread(*this)
    {
    }
    ~CRecordingSender() override
    {
        m_thread.StopAndWaitExit(CTiberonClock::Infinite);
        std::lock_guard<std::mutex> lock(m_log->mutex);
        ++m_log->destroyed;
        if (m_pool != nullptr)
        {
            m_log->recordsHome = m_pool->empty_element_count() + m_pool->full_element_count();
            m_log->recordsMade = m_pool->element_count();
        }
    }

    bool I_Create(const SInParam& param) override
    {
        {
            std::lock_guard<std::mutex> lock(m_log->mutex);
            ++m_log->creates;
            m_log->param = param;
        }
        if (!m_behaviour.createOk || param.bandInfoQueue == nullptr)
            return false;
        m_pool = param.bandInfoQueue;
        return m_thread.Start("CSendPrintCmd_Ve1");
    }
    bool I_Wait_Exit(unsigned int ms) override { return m_thread.Wait_Exit(ms); }
    bool I_Print_Abort() override
    {
        if (m_behaviour.abortTakenOnceBegun || m_behaviour.declinesWhileStopping)
        {
            EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Print_Abort, nullptr, 0));
            std::lock_guard<std::mutex> lock(m_log->mutex);
            ++m_log->asks;
            if (m_aborted)
                ++m_log->asksAfterTaken;
            if (!m_begun)
                return false;
            if (m_behaviour.declinesWhileStopping && (m_aborted || m_thread.Wait_Exit(0)))
                return false;
            // Taken only as the real senders take it: by the turn from printing to cancelling.
            if (!PS_Helper::Fallowmere_2_PrintingCancel())
                return false;
        }
        else
        {
            PS_Helper::Fallowmere_2_PrintingCancel();
        }
        {
            std::lock_guard<std::mutex> lock(m_log->mutex);
            ++m_log->aborts;
        }
        m_aborted = true;
        return true;
    }
    bool I_Print_Pause() override
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        ++m_log->pauses;
        return m_behaviour.pauseOk;
    }
    bool I_Print_Resume() override
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        ++m_log->resumes;
        return m_behaviour.resumeOk;
    }
    bool I_joinable() override { return m_thread.joinable(); }

private:
    class CThread : public CustomThreadBase
    {
    public:
        explicit CThread(CRecordingSender& owner) : m_owner(owner) {}
        ~CThread() override { StopAndWaitExit(CTiberonClock::Infinite); }
        bool OneLoop() override { return m_owner.Loop(); }
        void Finally() override { PS_Helper::Fallowmere_PrintingAll_2_Ready(); }

    private:
        CRecordingSender& m_owner;
    };

    bool Loop()
    {
        if (m_log->startHeld && !m_log->quit)
        {
            m_thread.WaitStop(5);
            return true;
        }
        // Begun before the printer prints: an ask that sees it printing finds the job begun.
        if (!m_begun.exchange(true) && m_behaviour.turnsPrinting)
            PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Printing);
        if (!m_behaviour.turnsPrinting && !m_log->stopHeld)
            return false;
        if (m_aborted && m_behaviour.declinesWhileStopping && m_log->stopHeld && !m_log->quit)
        {
            m_thread.WaitStop(5);
            return true;
        }
        if (m_aborted || m_log->quit)
            return false;
        if (m_log->stalled)
        {
            m_thread.WaitStop(5);
            return true;
        }
        BandInfo_Base* record = nullptr;
        if (!m_pool->full_pop(record, 10))
        {
            if (m_pool->complete_flag_get() && !m_pool->full_wait_pop(0))
            {
                std::lock_guard<std::mutex> lock(m_log->mutex);
                m_log->sawComplete = true;
                return false;
            }
            return true;
        }
        STaken seen;
        const CBandData::SProperty_1& p = record->bandData_Property_1();
        seen.type = record->type();
        seen.index = p.Index;
        seen.yStep = p.yStep;
        seen.fireCount = record->FireCount_Get();
        seen.xStart = record->XStartPrintPos_Get();
        seen.xIncrease = record->x_increaseDistance();
        seen.speed = record->speed_x();
        seen.dir = p.ScanDir_X;
        seen.byteCountOfEachFire = record->ByteCountOfEachFire_Get();
        seen.validLen = record->Buffer_Valid_Len();
        int count = 0;
        {
            std::lock_guard<std::mutex> lock(m_log->mutex);
            m_log->taken.push_back(seen);
            count = int(m_log->taken.size());
        }
        EXPECT_TRUE(m_pool->empty_push(record, 100));
        return m_behaviour.endAfter < 0 || count < m_behaviour.endAfter;
    }

    std::shared_ptr<SSenderLog> m_log;
    SSenderBehaviour m_behaviour;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_pool = nullptr;
    std::atomic<bool> m_aborted{false};
    std::atomic<bool> m_begun{false};
    CThread m_thread;
};

// Installs a factory of recording senders while it lives.
class SenderHook
{
public:
    explicit SenderHook(std::shared_ptr<SSenderLog> log, SSenderBehaviour behaviour = {})
    {
        Print_Process_Base::SendPrintCmd_Factory_Set([log, behaviour](EPrinterStyle style) -> ISendPrintCmd* {
            {
                std::lock_guard<std::mutex> lock(log->mutex);
                log->styles.push_back(style);
            }
            return new CRecordingSender(log, behaviour);
        });
    }
    ~SenderHook() { Print_Process_Base::SendPrintCmd_Factory_Set({}); }
    SenderHook(const SenderHook&) = delete;
    SenderHook& operator=(const SenderHook&) = delete;
};

// ---- process ----

struct SProcessOptions
{
    // false: Init_Param, PrepareBand_PrintData and AdjustCurBand_ByNextBandStartPos pass through
    // (true, record unchanged); true: the process's own.
    bool realPreparation = false;
    bool newDataProcessorOk = true;
    // Index of the print record whose preparation fails (-1: none).
    int failPrepareIndex = -1;
};

class CTestPrintProcess : public Print_Process_Base
{
public:
    CTestPrintProcess(std::vector<BandInfo_Base> script, SDataAnswers answers = {}, SProcessOptions options = {})
        : m_script(std::move(script)), m_answers(answers), m_options(options), m_stats(std::make_shared<SDataStats>())
    {
        StateHook_Set([this](int state) {
            {
                std::lock_guard<std::mutex> lock(m_traceMutex);
                if (m_trace.empty() || m_trace.back() != state)
                    m_trace.push_back(state);
            }
            std::function<void(int)> hook;
            {
                std::lock_guard<std::mutex> lock(m_traceMutex);
                hook = m_testHook;
            }
            if (hook)
                hook(state);
        });
    }
    ~CTestPrintProcess() override { Thread_End(); }

    // States run so far, each run of one state once.
    std::vector<int> Trace()
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        return m_trace;
    }
    bool Visited(int state)
    {
        const std::vector<int> trace = Trace();
        return std::find(trace.begin(), trace.end(), state) != trace.end();
    }
    // Runs on the process thread before each step (after the trace); may block.
    void TestHook_Set(std::function<void(int)> hook)
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        m_testHook = std::move(hook);
    }
    const std::shared_ptr<SDataStats>& Stats() const { return m_stats; }
    // Adjustments asked for, as (held index, next index).
    std::vector<std::pair<int, int>> Adjustments()
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        return m_adjustments;
    }

    using Print_Process_Base::Log_BandInfo;
    using Print_Process_Base::New_SendPrintCmd;
    using Print_Process_Base::SendPrintCmd_Get;
    int XStep() const { return m_xStep; }
    bool HasPlanner() const { return m_varnishExtraPass != nullptr; }
    const VarnishExtraPass* Planner() const { return m_varnishExtraPass.get(); }

protected:
    bool Init_Param() override { return m_options.realPreparation ? Print_Process_Base::Init_Param() : true; }
    bool New_DataProcessor() override
    {
        if (!m_options.newDataProcessorOk)
            return false;
        m_dataProcessor = new CTestDataProcessor(m_script, m_answers, m_stats);
        return true;
    }
    bool PrepareBand_PrintData(BandInfo_Base& band) override
    {
        if (band.bandData_Property_1().Index == m_options.failPrepareIndex)
            return false;
        return m_options.realPreparation ? Print_Process_Base::PrepareBand_PrintData(band) : true;
    }
    bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next) override
    {
        {
            std::lock_guard<std::mutex> lock(m_traceMutex);
            m_adjustments.emplace_back(current.bandData_Property_1().Index, next.bandData_Property_1().Index);
        }
        return m_options.realPreparation ? Print_Process_Base::AdjustCurBand_ByNextBandStartPos(current, next) : true;
    }

private:
    std::vector<BandInfo_Base> m_script;
    SDataAnswers m_answers;
    SProcessOptions m_options;
    std::shared_ptr<SDataStats> m_stats;
    std::mutex m_traceMutex;
    std::vector<int> m_trace;
    std::vector<std::pair<int, int>> m_adjustments;
    std::function<void(int)> m_testHook;
};

// Lets a test hold the process thread in a state: the hook blocks there until Release.
class StateGate
{
public:
    explicit StateGate(int state) : m_state(state) {}
    // For TestHook_Set: blocks the first time the state is reached.
    void operator()(int state)
    {
        if (state != m_state)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_used)
            return;
        m_used = true;
        m_reached = true;
        m_cv.notify_all();
        CTiberonClock::Wait_ms(m_cv, lock, 30000, [this] { return m_released; });
    }
    bool Wait_Reached()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return CTiberonClock::Wait_ms(m_cv, lock, 30000, [this] { return m_reached; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }

private:
    const int m_state;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_used = false;
    bool m_reached = false;
    bool m_released = false;
};

// Create, then the whole print (bounded); false when either failed to happen.
inline bool RunPrint(CTestPrintProcess& process)
{
    if (!process.Create())
        return false;
    return process.Wait_Exit(60000);
}

// Fresh settings, job parameters, the printer ready, bus messages recorded, the sped-up clock.
class PrintProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(5);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Tessaline::Initialize());
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        Print_Process_Base::SendPrintCmd_Factory_Set({});
        CM_Helper::Recorder_Stop();
        CM_Helper::PostRefused_Set(false);
        Tessaline::UnInitialize();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        GC_Helper::Store_Reload();
        CTiberonClock::SpeedFactor_Set(1);
    }

    // Ids of the recorded bus messages among 13, 14 and 71, in order.
    static std::vector<int> ProcessMessages()
    {
        std::vector<int> ids;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        {
            const int id = int(message.id);
            if (id == 13 || id == 14 || id == 71)
            {
                EXPECT_TRUE(message.payload.empty()) << "message " << id;
                ids.push_back(id);
            }
        }
        return ids;
    }
};
} // namespace printtest
