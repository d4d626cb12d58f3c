/*
 * Runs a print data processor against scripted colour groups and turns what it hands out into text
 * that tests can compare. CScriptedGroups installs a factory whose groups are threads replaying
 * prepared records, and they report to the test through a shared SGroupLog guarded by one mutex.
 * Processor_Run creates the processor, drains its output pool on a second thread and then gathers
 * messages, log text and cache contents. ProcessorTest::Job_Prepare writes the settings and loads
 * a generated job, so it has to succeed before Job_Another can reopen the same file.
 */
#include "ProcessorSupport.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "CM_Helper.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintWay.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "DravikFixture.h"
#include "GC_Helper.h"
#include "IRipFile_Data_ColorGroup.h"
#include "JobInformation.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace processortest
{
namespace
{
class CProcessorScriptedGroup final : public CustomThreadBase, public IRipFile_Data_ColorGroup
{
public:
    CProcessorScriptedGroup(SGroupScript script, std::shared_ptr<SGroupLog> log) : m_script(std::move(script)), m_log(std::move(log))
    {
    }
    ~CProcessorScriptedGroup() override
    {
        // The thread has to be gone before this body ends, because OneLoop uses m_pool and
        // m_script, which are destroyed right after it.
        CustomThreadBase::Stop();
        Wait_Exit(CTiberonClock::Infinite);
        Tessaline::PrintParam().ColorGroup_Release();
        std::lock_guard<std::mutex> lock(m_log->mutex);
        ++m_log->destroyed;
    }

    bool Create(const std::wstring& key) override
    {
        {
            // The key is logged before createOk is looked at, so Created() counts refused attempts
            // too.
            std::lock_guard<std::mutex> lock(m_log->mutex);
            m_log->keys.push_back(key);
        }
        if (!m_script.createOk || !Tessaline::PrintParam().ColorGroup_Prepare(key))
            return false;
        // With two records in circulation, a third band can't be delivered until the reader has
        // given one back. The pool exists before Start, since OneLoop pops from it.
        std::vector<BandInfo_Base*> records{new BandInfo_Base(), new BandInfo_Base()};
        return m_pool.Create(records, "ScriptedGroup", 0) && Start("ScriptedGroup");
    }
    bool I_Wait_Exit(unsigned ms) override
    {
        // State 14's polls (the wait of Finally is not one).
        if (ms == CRipFile_Data_Base::PoolWait_ms)
        {
            // Counted before the wait begins, so Polls_Wait can wake a test while this poll is
            // still blocking.
            std::lock_guard<std::mutex> lock(m_log->mutex);
            ++m_log->polls;
            m_log->cv.notify_all();
        }
        return Wait_Exit(ms);
    }
    void I_Stop() override
    {
        {
            // Only stops requested through the interface count; the destructor calls
            // CustomThreadBase::Stop directly and leaves this number alone.
            std::lock_guard<std::mutex> lock(m_log->mutex);
            ++m_log->stops;
        }
        Stop();
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* I_OutputProcessor_Get() override { return &m_pool; }

    bool OneLoop() override
    {
        // The gate holds the thread before the record with this index: gateBefore 2 delivers
        // records 0 and 1, then waits. A value equal to the number of records holds back the
        // finishing step instead, and a negative one never matches.
        if (int(m_next) == m_script.gateBefore && !m_gated)
        {
            std::unique_lock<std::mutex> lock(m_log->mutex);
            // I_Stop doesn't notify the condition variable, so the 2 ms timeout is what lets a
            // stop end this wait.
            while (!m_log->gateOpen && !IsStop())
                m_log->cv.wait_for(lock, std::chrono::milliseconds(2));
            m_gated = true;
        }
        if (m_next < m_script.records.size())
        {
            BandInfo_Base* record = nullptr;
            // When no empty record comes within 100 ms, m_next stays put and the next call tries
            // the same script record again.
            if (!m_pool.empty_pop(record, 100))
                return true;
            *record = m_script.records[m_next];
            if (!m_pool.full_push(record, 100))
                return false;
            ++m_next;
            return true;
        }
        // Runs once, in the call after the last record. The Y position is set before the complete
        // flag, so whoever sees the flag also finds the final position; a negative yEnd leaves the
        // position as it was.
        if (!m_finished)
        {
            m_finished = true;
            if (m_script.yEnd >= 0)
                Tessaline::PrintParam().YCurPos_Pixel_Set(m_script.yEnd);
            if (m_script.complete)
                m_pool.complete_flag_set();
            // Raised after the complete flag, so a test woken by GatePassed_Wait knows that the
            // finishing step is done.
            if (m_gated)
            {
                std::lock_guard<std::mutex> lock(m_log->mutex);
                m_log->gatePassed = true;
                m_log->cv.notify_all();
            }
        }
        // Without endsByItself the group idles here in 100 ms waits until it is stopped, even
        // though its records are all delivered.
        if (m_script.endsByItself)
            return false;
        WaitStop(100);
        return true;
    }

private:
    SGroupScript m_script;
    std::shared_ptr<SGroupLog> m_log;
    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
    size_t m_next = 0;
    bool m_gated = false;
    bool m_finished = false;
};

// The condition runs with the log's mutex held, so it may read the fields directly but must not
// call Created(), Stops() or Polls(), which lock the same mutex. It is tested before the deadline,
// so a wait of 0 ms still succeeds if the condition already holds.
template <class TCondition> bool ProcessorSupport_Log_Wait(SGroupLog& log, int64_t ms, TCondition condition)
{
    const int64_t deadline = CTiberonClock::Now_ms() + ms;
    std::unique_lock<std::mutex> lock(log.mutex);
    while (!condition())
    {
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        log.cv.wait_for(lock, std::chrono::milliseconds(2));
    }
    return true;
}
} // namespace

int SGroupLog::Created()
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(keys.size());
}

int SGroupLog::Stops()
{
    std::lock_guard<std::mutex> lock(mutex);
    return stops;
}

int SGroupLog::Polls()
{
    std::lock_guard<std::mutex> lock(mutex);
    return polls;
}

void SGroupLog::Gate_Open()
{
    std::lock_guard<std::mutex> lock(mutex);
    gateOpen = true;
    cv.notify_all();
}

bool SGroupLog::GatePassed_Wait(int64_t ms)
{
    return ProcessorSupport_Log_Wait(*this, ms, [this] { return gatePassed; });
}

bool SGroupLog::Polls_Wait(int n, int64_t ms)
{
    return ProcessorSupport_Log_Wait(*this, ms, [this, n] { return polls >= n; });
}

CScriptedGroups::CScriptedGroups(std::vector<SGroupScript> scripts) : m_log(std::make_shared<SGroupLog>())
{
    // The counter is shared so that copies of the factory keep one common position. Scripts are
    // handed out in rotation: with two of them, the first three groups get scripts 0, 1 and 0. The
    // list must not be empty, as the index is taken modulo its size.
    auto next = std::make_shared<size_t>(0);
    CRipFile_Data_Base::ColorGroup_Factory_Set(
        [scripts = std::move(scripts), log = m_log, next](EPrinterStyle) -> IRipFile_Data_ColorGroup* {
            const size_t n = *next % scripts.size();
            ++*next;
            return new CProcessorScriptedGroup(scripts[n], log);
        });
}

CScriptedGroups::~CScriptedGroups()
{
    CRipFile_Data_Base::ColorGroup_Factory_Set(nullptr);
}

BandInfo_Base Script_Band(int index, int fill)
{
    BandInfo_Base record(EBandInfoType::PrintData);
    CBandData::SProperty_1 property;
    property.Index = index;
    property.yStep = 8;
    record.bandData_Property_1(property);
    // A fill of 0 selects index + 1, so band 0 holds 64 bytes of 1 and band 1 holds 64 bytes of 2.
    // The value is cut to eight bits, so index 255 gives zeros.
    const std::vector<uint8_t> bytes(64, uint8_t(fill == 0 ? index + 1 : fill));
    ExpandBuffer buffer;
    buffer.buffer(bytes.data(), int(bytes.size()));
    record.expandBuffer(buffer);
    return record;
}

BandInfo_Base Script_Move(int distance, EMotorId motor)
{
    BandInfo_Base record(EBandInfoType::Move);
    record.motorId(motor);
    record.axisPosition(EAxisPosition::Distance);
    record.distance(distance);
    return record;
}

BandInfo_Base Script_Flag(EBandInfoType type)
{
    return BandInfo_Base(type);
}

// Gives texts such as "band 3" or "Y2 -16". Any motor other than Y2 reads as "Y", and types
// without a case show their number, so an unexpected record still appears in a comparison.
std::string Record_Describe(const BandInfo_Base& record)
{
    switch (record.type())
    {
    case EBandInfoType::PrintData: return "band " + std::to_string(record.bandData_Property_1().Index);
    case EBandInfoType::Move:
        return std::string(record.motorId() == EMotorId::Y2 ? "Y2 " : "Y ") + std::to_string(record.distance());
    case EBandInfoType::ProcessBeforeEndMove: return "end move";
    case EBandInfoType::ColorGroup_PrintData_Start: return "start";
    case EBandInfoType::ColorGroup_PrintData_End: return "end";
    default: return "type " + std::to_string(int(record.type()));
    }
}

std::string Records_Join(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

CTestProcessor::~CTestProcessor()
{
    // Ended here, while this class's own members and overrides still exist, and not left to a base
    // destructor.
    Thread_End();
}

bool CTestProcessor::Init_Param()
{
    if (!CRipFile_Data_Base::Init_Param())
        return false;
    // The keys are emptied only after the base has succeeded, which leaves the other parameters as
    // for a normal job.
    if (noGroups)
        m_colorGroupKeys.clear();
    return true;
}

SProcessorRun Processor_Run(const std::function<void(CTestProcessor&, int state)>& hook, bool noGroups)
{
    SProcessorRun run;
    CM_Helper::Recorder_Start();
    const std::string mark = draviktest::Log_Mark();
    {
        // The processor lives in an inner scope so that messages and log lines from its shutdown
        // are included in what is read below.
        CTestProcessor processor;
        processor.noGroups = noGroups;
        processor.StateHook_Set([&processor, hook](int state) {
            if (hook)
                hook(processor, state);
        });
        if (processor.Create())
        {
            CRyxPtrQueueBuffer<BandInfo_Base>* pool = processor.OutputProcessor_Get();
            std::set<const BandInfo_Base*> seen;
            // The print process's side: each record copied and given back at once, until the pool is
            // complete and drained, or the processor ended leaving nothing.
            std::thread consumer([&] {
                for (;;)
                {
                    BandInfo_Base* record = nullptr;
                    if (pool->full_pop(record, 100))
                    {
                        // Copied before empty_push, because the processor may refill the record
                        // once it is back in the pool. The set keeps addresses only, to count how
                        // many different record objects circulate.
                        run.copies.push_back(*record);
                        run.records.push_back(Record_Describe(*record));
                        seen.insert(record);
                        pool->empty_push(record, 100);
                        continue;
                    }
                    // The flag is read before the queue is checked, so records pushed ahead of the
                    // flag are still found and popped.
                    if (pool->complete_flag_get() && !pool->full_wait_pop(0))
                        break;
                    // Covers a processor that ends without setting the complete flag; the loop
                    // would otherwise never finish.
                    if (processor.Wait_Exit(0) && !pool->full_wait_pop(0))
                        break;
                }
            });
            // The consumer fills run and seen without a lock, so they are read only after the
            // join.
            consumer.join();
            run.complete = pool->complete_flag_get();
            run.ended = processor.Wait_Exit(60000);
            run.distinctRecords = int(seen.size());
        }
    }
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        run.messages.push_back(int(message.id));
    CM_Helper::Recorder_Stop();
    run.errors = draviktest::Log_After(mark);
    run.info = draviktest::Log_After(mark, "Info");
    if (CPrintDataCache* cache = Tessaline::PrintParam().PrintDataCache())
    {
        run.cached = Cache_Text();
        run.cacheReady = cache->IsReady_AllPrintData_Get();
    }
    return run;
}

// Reads the cache from its first record and rewinds it afterwards, so it can be replayed again.
// Without a cache the result is empty, and if Out fails the records read so far are returned.
std::vector<std::string> Cache_Text()
{
    std::vector<std::string> text;
    CPrintDataCache* cache = Tessaline::PrintParam().PrintDataCache();
    if (cache == nullptr)
        return text;
    cache->Reset_BandInfoIndex();
    while (!cache->IsCompleted())
    {
        BandInfo_Base* record = nullptr;
        if (!cache->Out(record))
            break;
        text.push_back(Record_Describe(*record));
        // Records obtained from Out belong to the caller.
        delete record;
    }
    cache->Reset_BandInfoIndex();
    return text;
}

void AfterPrint_Set(EAxisPosition kind, float spaceLength_mm)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.positionAfterPrint.positionAfterPrint = kind;
    y.positionAfterPrint.spaceLength_mm = spaceLength_mm;
    // ASSERT_TRUE returns from this helper only, so the calling test carries on after a failure.
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
}

void GroupsYDirection_Set(bool negative)
{
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    // Covers the whole list, including the "_R" copies added by Job_Prepare, so both print ways
    // end up with the same direction.
    for (CColorGroupInfo& group : groups)
        group.Attribute.YPrintDir = negative ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
}

void ProcessorTest::SetUp()
{
    CTiberonClock::SpeedFactor_Set(10);
}

void ProcessorTest::TearDown()
{
    // Clears what a test that ended early may have left installed, then releases the job before
    // the library is shut down.
    CRipFile_Data_Base::ColorGroup_Factory_Set(nullptr);
    CM_Helper::Recorder_Stop();
    m_job.reset();
    Tessaline::UnInitialize();
    GC_Helper::Store_Reload();
    CTiberonClock::SpeedFactor_Set(1);
}

bool ProcessorTest::Job_Prepare(int groups, bool cache)
{
    std::string error;
    m_job.reset();
    Tessaline::UnInitialize();
    settingstest::SettingsFolder_Reset();
    GC_Helper::Store_Reload();
    pipeline::SMachine machine;
    machine.colours = groups;
    machine.groups = groups;
    machine.nozzlesPerUnit = 8;
    if (!pipeline::Machine_Write(machine, error))
    {
        ADD_FAILURE() << error;
        return false;
    }
    // The reversed print way: copies of the groups that print in Y direction 2.
    std::vector<CColorGroupInfo> infos = GC_Helper::ColorGroup().ItemInfo_list();
    std::vector<std::wstring> reversed;
    // The list grows inside the loop, so the bound is the original group count and each group is
    // copied by value before push_back can move the storage. With two groups, entries 2 and 3
    // become the reversed copies of 0 and 1.
    for (int g = 0; g < groups; ++g)
    {
        CColorGroupInfo copy = infos[size_t(g)];
        copy.Key += L"_R";
        copy.Attribute.YPrintDir = EDirectionGeneral::Negative;
        reversed.push_back(copy.Key);
        infos.push_back(copy);
    }
    std::vector<SPrintWayType> ways = GC_Helper::PrintWay().PrintWayType_list();
    ways.front().Items.push_back({L"PrintWay_2", L"Print way 2", true, reversed, {}, {}});
    SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
    common2.PrintDataCache = cache;
    // Initialize comes last in the chain, so it runs only when all three settings were accepted.
    if (!GC_Helper::ColorGroup().ItemInfo_list_Set(infos, true) || !GC_Helper::PrintWay().PrintWayType_list_Set(ways, true) ||
        !GC_Helper::DPConfig().CommonData_2_Set(common2, true) || !Tessaline::Initialize())
    {
        ADD_FAILURE() << "settings refused\n" << settingstest::ErrorLog_Read();
        return false;
    }
    pipeline::SRaster raster = pipeline::Raster_Make(machine, 16, 84);
    pipeline::Raster_Random(raster, 5, 30);
    const std::filesystem::path path = std::filesystem::current_path() / "jobs" / "processor.prt";
    std::filesystem::create_directories(path.parent_path());
    if (!pipeline::Raster_Write(raster, path.wstring(), error))
    {
        ADD_FAILURE() << error;
        return false;
    }
    m_job = pipeline::Job_Load(path.wstring(), error);
    if (!m_job || !Tessaline::PrintParam().Print_Prepare())
    {
        ADD_FAILURE() << error << "\n" << settingstest::ErrorLog_Read();
        return false;
    }
    return true;
}

// Loads the file of the current job a second time and leaves m_job in place. Job_Prepare must have
// succeeded, since m_job is dereferenced; a failed load is reported and returns null.
std::shared_ptr<JobInformation> ProcessorTest::Job_Another()
{
    std::string error;
    std::shared_ptr<JobInformation> job = pipeline::Job_Load(m_job->JobFileFullPath(), error);
    EXPECT_TRUE(job) << error;
    if (job)
    {
        EXPECT_TRUE(Tessaline::PrintParam().Print_Prepare());
    }
    return job;
}
} // namespace processortest
