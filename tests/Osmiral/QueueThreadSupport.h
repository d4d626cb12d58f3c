#pragma once
// The print queue threads against the emulated printer, through the maintenance fixtures (the packet
// face or USB3), with prints scripted through the print interface's seam:
// - EStyle and States_Of: the five classes and the state numbers of their Parts;
// - CRecordingPrint: a scripted print that keeps what each begin was given (type, job index, pass
//   multiple, the job's print way);
// - CQueueWatch: the states a queue enters with their clock times, waits for them, and actions run on
//   the queue thread as a state is entered (before its step);
// - CQueueSupport: fresh job parameters, job list and hot folder, speed profiles, a queue of a style
//   started and stopped, settings helpers and what the emulated printer recorded.
// Bodies in QueueThreadSupport.cpp.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MirrowenTestSupport.h"
#include "PrintElement_Base.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Machine.h"
#include "QueueTestSupport.h"
#include "UmbriskFixture.h"

namespace queuetest
{
enum class EStyle
{
    Ve1,
    Ve6,
    Ve82,
    Lo2,
    Lo3,
};

// The numbers of one style's states, as its Part gives them.
struct SStates
{
    const char* name;
    int take;      // the first state of an element
    int prepare;   // PrepareBeforePrint
    int feedBefore; // FeedPaper_BeforePrint (-1: none)
    int start;     // StartPrint
    int wait;      // WaitOneJobPrintComplete
    int completed; // PrintTimes_Completed
    int reset;     // Input_Reset, the last state of an element
    int complete;  // Judge_Complete_Flag
    int scan;      // HotFolder_Scan
    int empty;     // Input_Empty
    int last;      // Last_Procedure
};
const SStates& States_Of(EStyle style);
std::unique_ptr<PrintQueueManager_Machine> Queue_Make(EStyle style);

struct SBegin
{
    EPrintType type = EPrintType::None;
    int jobIndex = 0;
    int passMultiple = 0;
    std::wstring printWay; // the job's print way (empty for a pattern)
};

class CRecordingPrint : public mirrowentest::CScriptedPrint
{
public:
    explicit CRecordingPrint(mirrowentest::EScriptForm form, int bands = 3, uint32_t band_ms = 100)
        : CScriptedPrint(form, bands, band_ms)
    {
    }
    ~CRecordingPrint() override = default;
    bool Print_Begin(EPrintType type, void* param) override;
    // An accepted abort runs the hook on the aborting thread before Print_Abort returns: a test holds
    // the caller there until the queue has taken the print's end.
    bool Print_Abort() override;
    void AfterAbort_Set(std::function<void()> hook);
    std::vector<SBegin> Begins_Get() const;

private:
    mutable std::mutex m_beginsLock;
    std::vector<SBegin> m_begins;
    std::function<void()> m_afterAbort;
};

class CQueueWatch
{
public:
    // Sets the queue's state hook; the queue's thread must have ended before the watch goes.
    explicit CQueueWatch(PrintQueueManager_Machine& queue);
    ~CQueueWatch();
    // Runs action on the queue thread when state is entered for the nth time.
    void At(int state, int nth, std::function<void()> action);
    // Waits (real time, at most 30 s) until state has been entered n times.
    bool Until(int state, int n = 1);
    // The same, and until the step of that nth entry has run (the thread has moved on).
    bool Until_Done(int state, int n = 1);
    int Count(int state) const;
    // Clock time of the nth entry of state; -1 while there is none.
    int64_t Time_Of(int state, int nth = 1) const;

private:
    void Entered(int state);

    PrintQueueManager_Machine& m_queue;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::pair<int, int64_t>> m_entries;
    struct SAction
    {
        int state;
        int nth;
        std::function<void()> action;
    };
    std::vector<SAction> m_actions;
};

// The text of an Info record of the scope (a function name) written after the marker, e.g.
// Logged_In(mark, "PrintTimes_Completed", "Cancel Cur Job!").
bool Logged_In(const std::string& marker, const char* function, const std::string& text, const char* channel = "Info");

struct SMoveY
{
    int direction;
    int64_t pulses;
    bool operator==(const SMoveY&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SMoveY& move);
// The Y moves of one kind the emulated printer made, in order.
std::vector<SMoveY> Y_Moves_Of(EEmuMoveKind kind = EEmuMoveKind::Relative);
// The part of a trace from the Input_Apply (5) that took the nth element to that element's reset.
std::vector<int> Element_Trace(const std::vector<int>& trace, const SStates& states, int nth = 1);

// Public: the per-class checks of the tests take it as their rig.
class CQueueSupport
{
public:
    // Fresh job parameters (with a print-data cache), job list and hot folder ("hot"), the speed
    // profiles, the maintenance global quiet, two print ways (A with a negative colour group, B with a
    // positive one).
    void Queue_SetUp();
    void Queue_TearDown();

    // A print of that form is in place of the print procedure until the next call or tear-down.
    CRecordingPrint& Print_Script(mirrowentest::EScriptForm form, int bands = 3, uint32_t band_ms = 100);
    // Makes the queue of the style with its watch and queues the elements (not started).
    PrintQueueManager_Machine& Queue_Make(EStyle style, const std::vector<std::shared_ptr<PrintElement_Base>>& waiting = {});
    // Starts the queue made last ("PrintQueueManager").
    void Queue_Run();
    // Both.
    PrintQueueManager_Machine& Queue_Start(EStyle style, const std::vector<std::shared_ptr<PrintElement_Base>>& waiting = {});
    // Stops the queue's thread (if any); the queue and its watch stay readable until the next queue is
    // made. Head protection is stopped so that the next queue parks again.
    void Queue_Stop();
    // Stops and drops the queue with its watch.
    void Queue_Drop();
    PrintQueueManager_Machine& Queue() { return *m_queue; }
    CQueueWatch& Watch() { return *m_watch; }
    std::vector<int> Trace() const { return m_queue->StateTrace_Get(); }
    // The element's trace once the queue has reset it (waits for the nth reset step to have run).
    std::vector<int> Element_Done(int nth = 1);

    // A job element (its raster file below "jobs/") printed times times.
    static std::shared_ptr<PrintElement_Job> Job(const std::string& name, int times = 1);
    static std::shared_ptr<PrintElement_Base> Pattern(EPrintType type = EPrintType::Pattern_CheckNozzle);

    // Settings.
    static void Feed_Set(int beforeMode, float beforeForward_mm, float beforeBack_mm, int afterMode,
                         float afterForward_mm, float afterBack_mm);
    static void ZPrompt_Set(bool first, bool second);
    static void LoopMode_Set(int mode);
    static void DualTube_Set(bool printOnly, int mode);
    static void PrintingSignal_Set(const std::string& name);
    static void Suction_Set(const std::string& name);
    // The Y sensors of the packet face: origin on main-board sensor bit 3, limit on bit 4 (both read
    // high), Y's travel 0 to travelMax; the job origins of the positive and the negative side.
    static void YSensors_Fit(int32_t travelMax, int32_t positiveOrigin, int32_t negativeOrigin);
    // For Ve6: its sensors fitted with both job origins clear of them (nothing for the other styles).
    static void Ve6_Sensors_Clear(EStyle style);
    // Posts message 70 with the given payload bytes.
    static bool ZAnswer_Post(const std::vector<uint8_t>& payload);
    static bool ZAnswer_Post(int32_t answer);
    // Records and log mark from here on.
    static void Records_Clear();

    std::unique_ptr<CRecordingPrint> m_print;
    std::unique_ptr<PrintQueueManager_Machine> m_queue;
    std::unique_ptr<CQueueWatch> m_watch;
    EStyle m_style = EStyle::Ve1;
};

// The packet face (styles Ve1, Ve6 and Ve82).
class QueuePacketTest : public umbrisktest::UmbriskTest, public CQueueSupport
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// USB3 (styles Lo2, Lo3 and once Ve1).
class QueueUsbTest : public umbrisktest::UmbriskUsbTest, public CQueueSupport
{
protected:
    void SetUp() override;
    void TearDown() override;
};
} // namespace queuetest
