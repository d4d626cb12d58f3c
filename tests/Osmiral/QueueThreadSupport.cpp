/*
 * Runs one print queue thread at a time against the emulated printer and keeps a record the test
 * thread can wait on and compare. Queue_SetUp writes the settings and only then initialises
 * Tessaline and Belcaster; Queue_Make builds a queue, attaches its watch and adds the elements,
 * and Queue_Run starts the thread. From then on the queue reports its states through the hook into
 * CQueueWatch, while CRecordingPrint notes what each begin was given. Both are used from more than
 * one thread, so each guards its lists with its own mutex. The thread has to end before the watch,
 * the queue or the scripted print is destroyed, which is why Queue_Drop and Queue_TearDown work in
 * a fixed order.
 */
#include "QueueThreadSupport.h"

#include <chrono>
#include <cstring>
#include <filesystem>

#include "Belcaster.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "JobInformation.h"
#include "LogAfter.h"
#include "PWC_Helper.h"
#include "PrintElement_Pattern.h"
#include "PrintQueueManager_Lo2.h"
#include "PrintQueueManager_Lo3.h"
#include "PrintQueueManager_Ve1.h"
#include "PrintQueueManager_Ve6.h"
#include "PrintQueueManager_Ve82.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "Tessaline.h"

namespace queuetest
{
// The rows are positional and must follow the field order of SStates, which the column heads below
// abbreviate. Where a style prepares in the state that takes the element, take and prepare hold
// the same number, as 9 and 9 for Ve6. The tables are static, so the returned reference stays
// valid for the whole run.
const SStates& States_Of(EStyle style)
{
    //                                    take prep feed start wait compl reset flag scan empty last
    static const SStates ve1{"Ve1", 9, 10, 11, 12, 13, 17, 22, 6, 7, 8, 23};
    static const SStates ve6{"Ve6", 9, 9, -1, 19, 20, 23, 28, 6, 7, 8, 29};
    static const SStates ve82{"Ve82", 8, 8, -1, 9, 10, 13, 18, 19, 6, 7, 20};
    static const SStates lo2{"Lo2", 9, 10, 11, 12, 13, 17, 22, 6, 7, 8, 23};
    static const SStates lo3{"Lo3", 9, 10, 11, 12, 13, 17, 22, 6, 7, 8, 23};
    switch (style)
    {
    case EStyle::Ve1: return ve1;
    case EStyle::Ve6: return ve6;
    case EStyle::Ve82: return ve82;
    case EStyle::Lo2: return lo2;
    case EStyle::Lo3: return lo3;
    }
    // Reached only by a value outside the enumerators; it gives every path a return.
    return ve1;
}

std::unique_ptr<PrintQueueManager_Machine> Queue_Make(EStyle style)
{
    switch (style)
    {
    case EStyle::Ve1: return std::make_unique<PrintQueueManager_Ve1>();
    case EStyle::Ve6: return std::make_unique<PrintQueueManager_Ve6>();
    case EStyle::Ve82: return std::make_unique<PrintQueueManager_Ve82>();
    case EStyle::Lo2: return std::make_unique<PrintQueueManager_Lo2>();
    case EStyle::Lo3: return std::make_unique<PrintQueueManager_Lo3>();
    }
    return nullptr;
}

// The hook is copied under the lock but run after it is released. It may block for many seconds
// waiting for the queue thread, and that thread needs the same lock in Print_Begin. A refused
// abort returns before the hook is looked at.
bool CRecordingPrint::Print_Abort()
{
    if (!CScriptedPrint::Print_Abort())
        return false;
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_beginsLock);
        hook = m_afterAbort;
    }
    if (hook)
        hook();
    return true;
}

// Replaces the earlier hook; an empty function removes it. A hook that captures a test's locals by
// reference has to be removed before those locals go.
void CRecordingPrint::AfterAbort_Set(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(m_beginsLock);
    m_afterAbort = std::move(hook);
}

// The global print parameters are read here because they change from print to print. The record is
// stored before the base class decides, so a refused begin is listed too.
bool CRecordingPrint::Print_Begin(EPrintType type, void* param)
{
    SBegin begin;
    begin.type = type;
    begin.jobIndex = Tessaline::PrintParam().JobIndex();
    begin.passMultiple = Tessaline::PrintParam().passNum_multiple();
    if (type == EPrintType::Job_Scanning && Tessaline::PrintParam().JobInformation())
        begin.printWay = Tessaline::PrintParam().JobInformation()->PrintWayKey_Get();
    {
        std::lock_guard<std::mutex> lock(m_beginsLock);
        m_begins.push_back(begin);
    }
    return CScriptedPrint::Print_Begin(type, param);
}

// Hands out a copy, so the caller can walk it while the queue thread adds further begins.
std::vector<SBegin> CRecordingPrint::Begins_Get() const
{
    std::lock_guard<std::mutex> lock(m_beginsLock);
    return m_begins;
}

// The hook captures this watch by pointer. Attaching it before the thread starts means the first
// state is not missed.
CQueueWatch::CQueueWatch(PrintQueueManager_Machine& queue) : m_queue(queue)
{
    m_queue.StateHook_Set([this](int state) { Entered(state); });
}

CQueueWatch::~CQueueWatch()
{
    m_queue.StateHook_Set({});
}

// Counting starts at 1 with the first entry since the watch was made. An action set after its nth
// entry has passed does not run, so set it before starting the queue or while the queue is held.
void CQueueWatch::At(int state, int nth, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_actions.push_back({state, nth, std::move(action)});
}

// Runs on the queue thread. Due actions are collected under the lock and called without it,
// because the mutex is not recursive and an action may itself ask the watch something.
void CQueueWatch::Entered(int state)
{
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.emplace_back(state, CTiberonClock::Now_ms());
        // The entry just added is part of the count: after 5, 9, 5 the count for 5 is 2, so an
        // action set for the second entry of 5 is due now.
        int count = 0;
        for (const auto& entry : m_entries)
            count += entry.first == state ? 1 : 0;
        for (const SAction& action : m_actions)
            if (action.state == state && action.nth == count)
                due.push_back(action.action);
    }
    // Waiters first: an action may hold the thread.
    m_cv.notify_all();
    for (const auto& action : due)
        action();
}

// The condition counts the whole history, so a state entered before the call satisfies it at once.
// Returns false when the 30 s run out.
bool CQueueWatch::Until(int state, int n)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::seconds(30), [&] {
        int count = 0;
        for (const auto& entry : m_entries)
            count += entry.first == state ? 1 : 0;
        return count >= n;
    });
}

// A later entry is the proof that the nth step has finished. With entries 5, 9, 18, waiting for
// the first 18 goes on (index 2, size 3) until another state follows. The state a thread ends in
// has no successor, so waiting for it here runs into the timeout; use Until for that one.
bool CQueueWatch::Until_Done(int state, int n)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::seconds(30), [&] {
        int count = 0;
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == state && ++count == n)
                return i + 1 < m_entries.size();
        return false;
    });
}

int CQueueWatch::Count(int state) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& entry : m_entries)
        count += entry.first == state ? 1 : 0;
    return count;
}

// The time is taken on entry, before the actions for that entry run, so a hold inside an action
// falls after it.
int64_t CQueueWatch::Time_Of(int state, int nth) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& entry : m_entries)
        if (entry.first == state && ++count == nth)
            return entry.second;
    return -1;
}

// A record is matched over two lines: the scope stands in the header line and the text must begin
// right after the next line break. Only the beginning is compared, so a shorter text also matches
// a longer message.
bool Logged_In(const std::string& marker, const char* function, const std::string& text, const char* channel)
{
    const std::string log = testlog::Log_After(marker, channel);
    // The commas on both sides keep a function name from matching inside a longer one.
    const std::string scope = std::string(",") + function + ",";
    for (size_t at = log.find(scope); at != std::string::npos; at = log.find(scope, at + 1))
    {
        // When a line break is found, line + 1 is at most the log's size, which compare accepts as
        // a position. A header without a following line is no match.
        const size_t line = log.find('\n', at);
        if (line != std::string::npos && log.compare(line + 1, text.size(), text) == 0)
            return true;
    }
    return false;
}

// Makes failed comparisons readable: {+1, 1000} prints as +1000 and {-1, 500} as -500.
std::ostream& operator<<(std::ostream& out, const SMoveY& move)
{
    return out << (move.direction > 0 ? "+" : "-") << move.pulses;
}

std::vector<SMoveY> Y_Moves_Of(EEmuMoveKind kind)
{
    std::vector<SMoveY> out;
    for (const auto& move : CEmuMotion::Instance().Moves_Get())
        if (move.Axis == EEmuAxis::Y && move.Kind == kind)
            out.push_back({move.Direction, move.Pulses});
    return out;
}

// An idle pass also goes through 5, so a 5 counts only when the take state follows. For Ve82, the
// trace 5, 6, 7, 5, 8, 9 has its first element at the second 5. Without a reset the result runs to
// the end of the trace; without an nth element it is empty.
std::vector<int> Element_Trace(const std::vector<int>& trace, const SStates& states, int nth)
{
    int seen = 0;
    // Adding to i rather than subtracting from size() keeps an empty trace from wrapping around.
    for (size_t i = 0; i + 1 < trace.size(); ++i)
    {
        // The order of the tests matters: seen goes up only once both states have matched.
        if (trace[i] != 5 || trace[i + 1] != states.take || ++seen != nth)
            continue;
        std::vector<int> out;
        for (size_t j = i; j < trace.size(); ++j)
        {
            out.push_back(trace[j]);
            if (trace[j] == states.reset)
                break;
        }
        return out;
    }
    return {};
}

// ---- fixture ----

namespace
{
// The key is what a print way lists to use the group, so it has to agree with the keys in
// Queue_SetUp.
CColorGroupInfo QueueGroup_Make(const std::wstring& key, EDirectionGeneral direction)
{
    CColorGroupInfo group;
    group.Key = key;
    group.Attribute.YPrintDir = direction;
    group.UsedNozzleCount_Default = CFraction(1, 2);
    return group;
}
} // namespace

// A failed ASSERT leaves only this function, with the later steps not done.
void CQueueSupport::Queue_SetUp()
{
    umbrisktest::UmbriskSupport::MotorParams_Set();
    // 100 pulses a millimetre (the default factor) keep the feed figures readable.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Move, {EMotorId::Y, 1000, 100, 0, 10}, false));
    umbrisktest::UmbriskSupport::Maintenance_Quiet();
    SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
    common.PrintDataCache = true;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, false));
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(
        {QueueGroup_Make(L"N1", EDirectionGeneral::Negative), QueueGroup_Make(L"P1", EDirectionGeneral::Positive)}, false));
    const std::vector<EColorCode> cmyk{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(
        {{cmyk, {{L"A", L"Way A", true, {L"N1"}, {}, {}}, {L"B", L"Way B", true, {L"P1"}, {}, {}}}}}, false));
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"hot"}, false));
    // This overload reports through the error code instead of throwing, and the result is ignored.
    // The create call below does throw, so a folder that can't be made still shows.
    std::error_code error;
    std::filesystem::remove_all(settingstest::StartFolder() / "hot", error);
    std::filesystem::create_directories(settingstest::StartFolder() / "hot");
    ASSERT_TRUE(Tessaline::Initialize());
    // Taken down first so that Initialize does not build on a state left from earlier.
    Belcaster::UnInitialize();
    ASSERT_TRUE(Belcaster::Initialize());
    CM_Helper::Recorder_Start();
}

// The queue thread calls into the scripted print, so the queue goes first. Belcaster and Tessaline
// then end in the reverse of their set-up order. With no queue or print made, the resets do
// nothing.
void CQueueSupport::Queue_TearDown()
{
    Queue_Drop();
    m_print.reset();
    Belcaster::UnInitialize();
    Tessaline::UnInitialize();
}

CRecordingPrint& CQueueSupport::Print_Script(mirrowentest::EScriptForm form, int bands, uint32_t band_ms)
{
    // Assigning alone would construct the new print before destroying the old one, and the two
    // would overlap. References returned earlier are dead from here on.
    m_print.reset();
    m_print = std::make_unique<CRecordingPrint>(form, bands, band_ms);
    return *m_print;
}

PrintQueueManager_Machine& CQueueSupport::Queue_Make(EStyle style,
                                                     const std::vector<std::shared_ptr<PrintElement_Base>>& waiting)
{
    Queue_Drop();
    m_style = style;
    // The qualified name is needed because the member function hides the free one.
    m_queue = queuetest::Queue_Make(style);
    m_watch = std::make_unique<CQueueWatch>(*m_queue);
    for (const auto& element : waiting)
        EXPECT_TRUE(m_queue->PrintElement_Add(element));
    return *m_queue;
}

// Needs a queue from Queue_Make. EXPECT does not return, so Start is tried even if Create failed.
void CQueueSupport::Queue_Run()
{
    EXPECT_TRUE(m_queue->Create());
    EXPECT_TRUE(m_queue->Start("PrintQueueManager"));
}

PrintQueueManager_Machine& CQueueSupport::Queue_Start(EStyle style,
                                                      const std::vector<std::shared_ptr<PrintElement_Base>>& waiting)
{
    Queue_Make(style, waiting);
    Queue_Run();
    return *m_queue;
}

// Often runs twice for one queue, once from the test and again through Queue_Drop, so
// StopAndWaitExit has to succeed for a thread that has already ended.
void CQueueSupport::Queue_Stop()
{
    if (m_queue)
    {
        EXPECT_TRUE(m_queue->StopAndWaitExit(60000));
    }
    PWC_Helper::HeadProtect_Stop();
}

void CQueueSupport::Queue_Drop()
{
    Queue_Stop();
    // The watch first: it takes its hook back from the queue.
    m_watch.reset();
    m_queue.reset();
}

// Uses one number for the nth reset and the nth take, which holds as long as each element taken is
// also reset. After a timeout the failure is noted and the trace so far is still returned.
std::vector<int> CQueueSupport::Element_Done(int nth)
{
    EXPECT_TRUE(m_watch->Until_Done(States_Of(m_style).reset, nth)) << States_Of(m_style).name;
    return Element_Trace(Trace(), States_Of(m_style), nth);
}

std::shared_ptr<PrintElement_Job> CQueueSupport::Job(const std::string& name, int times)
{
    const auto job = osmiraltest::Job_Make("jobs/" + name);
    if (job && job->JobInformation_Get())
        job->JobInformation_Get()->PrintTimes(times);
    return job;
}

std::shared_ptr<PrintElement_Base> CQueueSupport::Pattern(EPrintType type)
{
    auto pattern = std::make_shared<PrintElement_Pattern>();
    pattern->PrintType_Set(type);
    return pattern;
}

// At 100 pulses a millimetre, the tests' Feed_Set(3, 10, 0, 2, 0, 5) shows as +1000 before a print
// and -500 after it.
void CQueueSupport::Feed_Set(int beforeMode, float beforeForward_mm, float beforeBack_mm, int afterMode,
                             float afterForward_mm, float afterBack_mm)
{
    ASSERT_TRUE(GC_Helper::BasicConfig().preStepParam_Set(
        SPreStepParam{beforeMode, beforeForward_mm, beforeBack_mm, afterMode, afterForward_mm, afterBack_mm}, false));
}

// Reads the current values and changes two fields, because DualTube_Set edits the same structure;
// the two can be combined in either order.
void CQueueSupport::ZPrompt_Set(bool first, bool second)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zOriginConfirm_1 = first;
    z.zOriginConfirm_2 = second;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

void CQueueSupport::LoopMode_Set(int mode)
{
    SCurValueAndList<ELoopMode> loop = GC_Helper::DPConfig().LoopModeInfo();
    loop.CurValue = static_cast<ELoopMode>(mode);
    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set(loop, false));
}

void CQueueSupport::DualTube_Set(bool printOnly, int mode)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.dualTube_PrintOnly = printOnly;
    z.dualTubeSensorMode = mode;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

// Shares its structure with Suction_Set, so it too changes one field and writes the rest back.
void CQueueSupport::PrintingSignal_Set(const std::string& name)
{
    SDD_CommonData data = GC_Helper::DeviceDrive().DD_CommonData();
    data.PrintStartSignal_OutputName = name;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(data, false));
}

void CQueueSupport::Suction_Set(const std::string& name)
{
    SDD_CommonData data = GC_Helper::DeviceDrive().DD_CommonData();
    data.SuctionPort_OutputName = name;
    ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(data, false));
}

// The emulator and the settings must describe the same wiring: bits 3 and 4 appear in the fixture
// and again in the sensor keys, and active high goes with the High trigger.
void CQueueSupport::YSensors_Fit(int32_t travelMax, int32_t positiveOrigin, int32_t negativeOrigin)
{
    SEmuAxisFixture y = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
    y.Origin = 0;
    y.TravelMax = travelMax;
    y.OriginBit = 3;
    y.LimitBit = 4;
    y.SensorActiveHigh = true;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, y);
    CEmuMotion::Instance().JobOrigin_Y_Set(true, positiveOrigin);
    CEmuMotion::Instance().JobOrigin_Y_Set(false, negativeOrigin);
    SMotorSensorParam origin;
    origin.MotorId = EMotorId::Y;
    origin.PositionType = ESensorPositionType::Origin;
    origin.TriggerType = ESensorTriggerType::High;
    origin.Key = SSensorParam_Key(EBoardType(1), 0, 3);
    // Copied so that the motor and the trigger stay the same for both sensors; only type and key
    // differ.
    SMotorSensorParam limit = origin;
    limit.PositionType = ESensorPositionType::Limit;
    limit.Key = SSensorParam_Key(EBoardType(1), 0, 4);
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({origin, limit}, false));
}

void CQueueSupport::Ve6_Sensors_Clear(EStyle style)
{
    if (style == EStyle::Ve6)
        YSensors_Fit(100000, 5000, 8000);
}

// Takes raw bytes, so a payload of another length than an int32_t can be posted as well.
bool CQueueSupport::ZAnswer_Post(const std::vector<uint8_t>& payload)
{
    return CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Answer, payload.data(), int(payload.size()));
}

bool CQueueSupport::ZAnswer_Post(int32_t answer)
{
    std::vector<uint8_t> payload(sizeof answer);
    std::memcpy(payload.data(), &answer, sizeof answer);
    return ZAnswer_Post(payload);
}

// Call it before starting a queue when a test loops over styles; otherwise the moves of the style
// before would be counted with the new ones.
void CQueueSupport::Records_Clear()
{
    CM_Helper::Recorder_Start();
    CEmuMotion::Instance().Moves_Clear();
    draviktest::Emu().PacketRecords_Clear();
    draviktest::Emu().Records_Clear();
}

void QueuePacketTest::SetUp()
{
    // A fatal failure in the base SetUp only returns from that function, hence the check.
    // GoogleTest still calls TearDown afterwards, so Queue_TearDown has to cope with a set-up that
    // never ran.
    umbrisktest::UmbriskTest::SetUp();
    if (HasFatalFailure())
        return;
    Queue_SetUp();
}

void QueuePacketTest::TearDown()
{
    // The queue side ends while the emulated printer of the base fixture is still there.
    Queue_TearDown();
    umbrisktest::UmbriskTest::TearDown();
}

void QueueUsbTest::SetUp()
{
    umbrisktest::UmbriskUsbTest::SetUp();
    if (HasFatalFailure())
        return;
    Queue_SetUp();
}

void QueueUsbTest::TearDown()
{
    Queue_TearDown();
    umbrisktest::UmbriskUsbTest::TearDown();
}
} // namespace queuetest
