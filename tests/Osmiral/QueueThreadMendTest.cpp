// What the queue threads do where their Parts went wrong: a cancel made before a print begins ends the
// element without that print; the Ve82 hot-folder scan passes over a file it cannot delete and one that
// may still be written; a hot-folder file that no search takes does not keep any scan style from parking;
// the printing-signal output is not left on by a thread that stopped; a hot folder that cannot be emptied
// does not keep the thread from starting.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "CSerialize_HotFolder.h"
#include "CSerialize_MotorParam.h"
#include "EmuMotion.h"
#include "FileHelper.h"
#include "LogAfter.h"
#include "PWC_Helper.h"
#include "PipelinePermissions.h"
#include "QueueThreadSupport.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"

using namespace queuetest;
using mirrowentest::EScriptForm;
namespace fs = std::filesystem;

namespace
{
std::string MendLog_Mark()
{
    static int serial = 0;
    const std::string marker = "mend-mark-" + std::to_string(++serial) + ";";
    KLOG(Info) << marker;
    KLOG(Error) << marker;
    return marker;
}

// ---- a cancel before a print begins ----

struct SQueueEarlyCancel
{
    EStyle style;
    const char* moment;
    int state;  // the cancel is made as the thread enters it (before its step), or while it waits there
    int nth;    // at that entry of the state
    bool all;   // CancelAllJob, else CancelJob of the element
    bool zPrompt; // the element waits for the operator's Z answer in state 9, given after the cancel
    int times;  // prints of the job
    size_t begins; // prints that reach the print interface
};

// The job is cancelled at the moment; no further print reaches the print interface, the element ends
// idle with the cancel named by PrintTimes_Completed, and the thread goes on to its idle cycle. A
// cancel of the job alone leaves the element behind it queued (it prints), a cancel of all removes it.
void QueueEarlyCancel_Check(CQueueSupport& rig, const SQueueEarlyCancel& c)
{
    SCOPED_TRACE(std::string(States_Of(c.style).name) + ": " + c.moment + (c.all ? ", cancel-all" : ", cancel-current"));
    const SStates& states = States_Of(c.style);
    rig.Ve6_Sensors_Clear(c.style);
    rig.ZPrompt_Set(c.zPrompt, c.zPrompt);
    rig.Feed_Set(3, 10.0f, 0.0f, 0, 0.0f, 0.0f);
    auto& print = rig.Print_Script(EScriptForm::Bands, 1, 50);
    const auto job = rig.Job(std::string(states.name) + "-early.prn", c.times);
    // Behind it an element that needs no Z answer of its own (the prompt cases answer once).
    const auto behind = rig.Pattern();
    const std::string mark = MendLog_Mark();
    rig.Queue_Make(c.style, c.zPrompt ? std::vector<std::shared_ptr<PrintElement_Base>>{job}
                                      : std::vector<std::shared_ptr<PrintElement_Base>>{job, behind});
    const auto cancel = [&rig, job, all = c.all] {
        if (all)
        {
            EXPECT_TRUE(rig.Queue().CancelAllJob());
        }
        else
        {
            EXPECT_TRUE(rig.Queue().CancelJob(job));
        }
    };
    if (!c.zPrompt)
        rig.Watch().At(c.state, c.nth, cancel);
    rig.Queue_Run();
    if (c.zPrompt)
    {
        ASSERT_TRUE(rig.Watch().Until(c.state, c.nth));
        cancel();
        EXPECT_TRUE(rig.ZAnswer_Post(10));
    }
    rig.Element_Done(1);
    ASSERT_TRUE(rig.Watch().Until(states.empty));
    rig.Queue_Stop();
    const size_t behindPrints = c.zPrompt || c.all ? 0 : 1;
    ASSERT_EQ(print.Begins_Get().size(), c.begins + behindPrints);
    for (size_t i = 0; i < c.begins; ++i)
        EXPECT_EQ(print.Begins_Get()[i].type, EPrintType::Job_Scanning);
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(behind->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(job->PrintTimes_Completed_Get(), int(c.begins) + 1);
    EXPECT_TRUE(Logged_In(mark, "PrintTimes_Completed", c.all ? "Cancel All Job!" : "Cancel Cur Job!"));
}

const std::vector<SQueueEarlyCancel>& QueueEarlyCancels()
{
    static const std::vector<SQueueEarlyCancel> cases = {
        {EStyle::Ve1, "waiting for the Z answer", 9, 1, false, true, 1, 0},
        {EStyle::Ve1, "the before-print feed", 11, 1, true, false, 1, 0},
        {EStyle::Ve1, "the head-protection stop", 10, 1, false, false, 1, 0},
        {EStyle::Ve1, "before the second print", 11, 2, true, false, 2, 1},
        {EStyle::Ve6, "the job-origin move", 15, 1, true, false, 1, 0},
        {EStyle::Ve6, "the head-protection stop", 9, 1, false, false, 1, 0},
        {EStyle::Ve6, "before the second print", 10, 2, false, false, 2, 1},
        {EStyle::Ve82, "the head-protection stop", 8, 1, true, false, 1, 0},
        {EStyle::Ve82, "before the second print", 9, 2, false, false, 2, 1},
        {EStyle::Lo2, "waiting for the Z answer", 9, 1, true, true, 1, 0},
        {EStyle::Lo2, "the before-print feed", 11, 1, false, false, 1, 0},
        {EStyle::Lo2, "the head-protection stop", 10, 1, true, false, 1, 0},
        {EStyle::Lo2, "before the second print", 11, 2, false, false, 2, 1},
        {EStyle::Lo3, "the before-print feed", 11, 1, true, false, 1, 0},
        {EStyle::Lo3, "the head-protection stop", 10, 1, false, false, 1, 0},
        {EStyle::Lo3, "before the second print", 11, 2, true, false, 2, 1},
    };
    return cases;
}

bool QueueUsb_Style(EStyle style)
{
    return style == EStyle::Lo2 || style == EStyle::Lo3;
}

// ---- the Ve82 hot-folder scan ----

fs::path MendHot(const std::string& name)
{
    return settingstest::StartFolder() / "hot" / name;
}

void MendOld_Make(const fs::path& path)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(30));
}

void MendInvalid_Write(const fs::path& path)
{
    // Longer than a raster header: a settled file the scan judges (a shorter one may still be arriving).
    settingstest::File_Write(path, "not a raster file, " + std::string(100, '-'));
    MendOld_Make(path);
}

void MendValid_Write(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    rastertest::SRasterShape shape;
    shape.width = 72;
    shape.bytesPerLine = 18;
    shape.height = 6;
    rastertest::Raster_Write(path.string(), shape);
    MendOld_Make(path);
}

std::vector<int> MendTrace_Prefix(const std::vector<int>& trace, size_t n)
{
    return std::vector<int>(trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(std::min(n, trace.size())));
}

// ---- a hot-folder file that no search takes ----

// n states of the trace from the nth entry of state on (fewer where it ends, none without that entry).
std::vector<int> MendTrace_From(const std::vector<int>& trace, int state, int nth, size_t n)
{
    int seen = 0;
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i] == state && ++seen == nth)
            return MendTrace_Prefix(std::vector<int>(trace.begin() + static_cast<std::ptrdiff_t>(i), trace.end()), n);
    return {};
}

// The start with a file in the hot folder that no search takes: the first scan offers it and looks
// again; every scan after that offers it again and goes on to the parking step.
std::vector<int> MendUnanswered_Trace(const SStates& states, int parkings)
{
    const std::vector<int> idle{5, states.complete, states.scan};
    std::vector<int> trace{3, 4};
    trace.insert(trace.end(), idle.begin(), idle.end());
    for (int i = 0; i < parkings; ++i)
    {
        trace.insert(trace.end(), idle.begin(), idle.end());
        trace.push_back(states.empty);
    }
    return trace;
}

// What the queue thread saw as it entered a state (before its step).
struct SMendSeen
{
    size_t moves = 0;
    size_t searches = 0;
    bool protecting = false;
};

SMendSeen MendSeen_Now()
{
    return {CEmuMotion::Instance().Moves_Get().size(), umbrisktest::Posted(EBrannochId::HotFolderFile_Search),
            PWC_Helper::HeadProtect_IsRunning()};
}
} // namespace

TEST_F(QueuePacketTest, ACancelBeforeAPrintBeginsEndsTheElementWithoutIt)
{
    for (const auto& c : QueueEarlyCancels())
        if (!QueueUsb_Style(c.style))
            QueueEarlyCancel_Check(*this, c);
}

TEST_F(QueueUsbTest, ACancelBeforeAPrintBeginsEndsTheElementWithoutIt)
{
    for (const auto& c : QueueEarlyCancels())
        if (QueueUsb_Style(c.style))
            QueueEarlyCancel_Check(*this, c);
}

// A file that is no RIP file is deleted, and the next look finds the folder empty and parks; a RIP
// file is offered (message 40) at each scan while it lies there.
TEST_F(QueuePacketTest, Ve82OffersRipFilesOnlyAndDeletesTheOthers)
{
    Queue_Make(EStyle::Ve82);
    // Once the start has emptied the hot folder.
    Watch().At(5, 1, [] { MendInvalid_Write(MendHot("sub/bad.txt")); });
    Queue_Run();
    ASSERT_TRUE(Watch().Until(7, 2));
    EXPECT_EQ(MendTrace_Prefix(Trace(), 11), (std::vector<int>{3, 4, 5, 19, 6, 6, 7, 5, 19, 6, 7}));
    EXPECT_FALSE(fs::exists(MendHot("sub/bad.txt")));
    EXPECT_EQ(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 0u);

    MendValid_Write(MendHot("sub/job.prn"));
    Records_Clear();
    const int taken = Watch().Count(5);
    ASSERT_TRUE(Watch().Until(5, taken + 3));
    EXPECT_GE(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 2u);
    EXPECT_TRUE(fs::exists(MendHot("sub/job.prn")));
}

// A print file that no search takes (nobody answers message 40) stays in the hot folder: the thread
// still parks, once per idle period (the carriage parked and head protection started once, nothing
// again while protection runs), and goes on asking for a search at every idle cycle. An element
// queued as the thread enters its scan, or its parking step, is taken once that step's wait is over,
// with no further idle cycle; after its print the thread parks again.
TEST_F(QueuePacketTest, AFileNoSearchTakesLetsTheThreadPark)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
    {
        SCOPED_TRACE(States_Of(style).name);
        const SStates& states = States_Of(style);
        Ve6_Sensors_Clear(style);
        Print_Script(EScriptForm::Bands, 1, 50);
        const auto atScan = Pattern();
        const auto atPark = Pattern();
        Axis_At(EEmuAxis::X, 1000);
        Records_Clear();
        std::map<std::string, SMendSeen> seen;
        Queue_Make(style);
        // Once the start has emptied the hot folder.
        Watch().At(5, 1, [] { MendValid_Write(MendHot("sub/stays.prn")); });
        Watch().At(states.empty, 1, [&seen] { seen["park 1"] = MendSeen_Now(); });
        Watch().At(states.empty, 2, [&seen] { seen["park 2"] = MendSeen_Now(); });
        // The fifth scan would go on to park a fourth time.
        Watch().At(states.scan, 5, [this, &seen, atScan] {
            seen["scan 5"] = MendSeen_Now();
            EXPECT_TRUE(Queue().PrintElement_Add(atScan));
        });
        // After the print: the first parking step parks again, the next only waits.
        Watch().At(states.empty, 4, [&seen] { seen["park 4"] = MendSeen_Now(); });
        Watch().At(states.empty, 5, [this, &seen, atPark] {
            seen["park 5"] = MendSeen_Now();
            EXPECT_TRUE(Queue().PrintElement_Add(atPark));
        });
        Queue_Run();
        Element_Done(2);
        Queue_Stop();
        const std::vector<int> trace = Trace();
        SCOPED_TRACE(::testing::PrintToString(trace));
        EXPECT_EQ(MendTrace_Prefix(trace, 17), MendUnanswered_Trace(states, 3));
        EXPECT_EQ(MendTrace_From(trace, states.scan, 5, 3), (std::vector<int>{states.scan, 5, states.take}));
        EXPECT_EQ(MendTrace_From(trace, states.reset, 1, 8),
                  (std::vector<int>{states.reset, 5, states.complete, states.scan, 5, states.complete, states.scan, states.empty}));
        EXPECT_EQ(MendTrace_From(trace, states.empty, 5, 3), (std::vector<int>{states.empty, 5, states.take}));
        EXPECT_GE(Watch().Time_Of(states.take, 1) - Watch().Time_Of(states.scan, 5), 1000) << "the scan's wait ran out";
        EXPECT_GE(Watch().Time_Of(states.take, 2) - Watch().Time_Of(states.empty, 5), 1000);

        ASSERT_EQ(seen.size(), 5u);
        EXPECT_FALSE(seen["park 1"].protecting);
        EXPECT_TRUE(seen["park 2"].protecting);
        const std::vector<SEmuMoveRecord> moves = CEmuMotion::Instance().Moves_Get();
        ASSERT_GE(moves.size(), seen["scan 5"].moves);
        EXPECT_TRUE(std::any_of(moves.begin() + std::ptrdiff_t(seen["park 1"].moves), moves.begin() + std::ptrdiff_t(seen["park 2"].moves),
                                [](const SEmuMoveRecord& m) { return m.Axis == EEmuAxis::X; }))
            << "the carriage parks";
        EXPECT_EQ(seen["scan 5"].moves, seen["park 2"].moves) << "parked once while protection runs";
        EXPECT_TRUE(seen["scan 5"].protecting);
        EXPECT_EQ(seen["scan 5"].searches, 4u) << "one search request at each idle cycle";
        EXPECT_FALSE(seen["park 4"].protecting) << "the print stopped protection";
        EXPECT_TRUE(seen["park 5"].protecting) << "parked again after the print";
        EXPECT_TRUE(fs::exists(MendHot("sub/stays.prn")));
    }
}

// A file that is no RIP file and cannot be deleted (a folder without write permission) is passed over
// for the rest of the scan: the thread parks as if the folder were empty, and looks at it again in its
// next idle period instead of staying in the scan. The failure is logged once while the file stays: by
// the scan for a file that came during the run, by the start alone for one left from before it.
TEST_F(QueuePacketTest, Ve82PassesOverAFileItCannotDelete)
{
    const struct
    {
        const char* what;
        bool beforeStart;
    } cases[] = {{"came during the run", false}, {"left from before the start", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Records_Clear();
        const auto layOut = [] {
            MendInvalid_Write(MendHot("locked/bad.txt"));
            fs::permissions(MendHot("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        };
        if (c.beforeStart)
            layOut();
        const std::string mark = MendLog_Mark();
        Queue_Make(EStyle::Ve82);
        if (!c.beforeStart)
            Watch().At(5, 1, layOut);
        {
            const pipeline::CThreadPermissionsKept kept;
            ASSERT_TRUE(kept.Dropped());
            Queue_Run();
        }
        const bool parked = Watch().Until(7, 2);
        Queue_Stop();
        fs::permissions(MendHot("locked"), fs::perms::owner_all, fs::perm_options::add);
        ASSERT_TRUE(parked) << ::testing::PrintToString(Trace());
        EXPECT_EQ(MendTrace_Prefix(Trace(), 12), (std::vector<int>{3, 4, 5, 19, 6, 6, 7, 5, 19, 6, 6, 7}));
        EXPECT_TRUE(fs::exists(MendHot("locked/bad.txt")));
        const std::string log = testlog::Log_After(mark, "Error");
        const auto times = [&log](const std::string& named) {
            size_t n = 0;
            for (size_t at = log.find(named); at != std::string::npos; at = log.find(named, at + 1))
                ++n;
            return n;
        };
        const std::string path = MendHot("locked/bad.txt").string();
        EXPECT_EQ(times("failure: " + path + " is no RIP file and was not deleted"), c.beforeStart ? 0u : 1u) << log;
        EXPECT_EQ(times("left from before the start and not deletable, not printed while unchanged: " + path), c.beforeStart ? 1u : 0u)
            << log;
        EXPECT_EQ(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 0u);
        fs::remove_all(MendHot("locked"));
    }
}

// A file written less than 2 s ago is not judged: the scan takes the next file; once the file is old
// enough it is judged (and, being no RIP file, deleted) before the next file, whose second request
// (the first led to no element) goes on to the parking step.
TEST_F(QueuePacketTest, Ve82LeavesAFileThatMayStillBeWritten)
{
    Queue_Make(EStyle::Ve82);
    // Once the start has emptied the hot folder.
    Watch().At(5, 1, [] {
        MendInvalid_Write(MendHot("sub/a.txt"));
        MendValid_Write(MendHot("sub/b.prn"));
    });
    Watch().At(6, 1, [] { fs::last_write_time(MendHot("sub/a.txt"), fs::file_time_type::clock::now()); });
    Watch().At(5, 2, [] { MendOld_Make(MendHot("sub/a.txt")); });
    Queue_Run();
    ASSERT_TRUE(Watch().Until(5, 3));
    Queue_Stop();
    EXPECT_EQ(MendTrace_Prefix(Trace(), 10), (std::vector<int>{3, 4, 5, 19, 6, 5, 19, 6, 6, 7}));
    EXPECT_FALSE(fs::exists(MendHot("sub/a.txt")));
    EXPECT_TRUE(fs::exists(MendHot("sub/b.prn")));
    EXPECT_GE(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 2u);
}

// A file too short for its raster header may be a copy whose first piece has just arrived: 40 bytes
// (shorter than any header) or 60 bytes of an 84-byte header. However old it is, the scan never judges
// (never deletes) it, and the next file is offered meanwhile.
TEST_F(QueuePacketTest, Ve82NeverDeletesAFileTooShortForAHeader)
{
    Queue_Make(EStyle::Ve82);
    // Once the start has emptied the hot folder.
    Watch().At(5, 1, [] {
        settingstest::File_Write(MendHot("sub/a.prn"), std::string(40, 'x'));
        MendValid_Write(MendHot("sub/a60.prn"));
        settingstest::File_Write(MendHot("sub/a60.prn"), settingstest::File_Read(MendHot("sub/a60.prn")).substr(0, 60));
        for (const char* name : {"sub/a.prn", "sub/a60.prn"})
            MendOld_Make(MendHot(name));
        MendValid_Write(MendHot("sub/b.prn"));
    });
    Queue_Run();
    ASSERT_TRUE(Watch().Until(5, 3));
    Queue_Stop();
    EXPECT_TRUE(fs::exists(MendHot("sub/a.prn")));
    EXPECT_EQ(fs::file_size(MendHot("sub/a60.prn")), 60u);
    EXPECT_TRUE(fs::exists(MendHot("sub/b.prn")));
    EXPECT_GE(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 2u);
}

// Names that do not convert exactly ("nu_\xFF.prn" would read "nu_.prn", the file beside it) are left
// out of the scan and named once, their bad bytes escaped, while they stay: the Ve82 scan deletes the
// file that is no RIP file under its own name and no other, and neither scan offers a file it cannot
// name, so the thread parks.
TEST_F(QueuePacketTest, HotFolderScansLeaveOutNamesThatDoNotConvertExactly)
{
    const struct
    {
        EStyle style;
        bool besideNoRipFile; // "nu_.prn", no RIP file, lies beside them (deleted by the Ve82 scan)
    } cases[] = {{EStyle::Ve82, true}, {EStyle::Ve1, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(States_Of(c.style).name);
        Records_Clear();
        const std::string mark = MendLog_Mark();
        Queue_Make(c.style);
        // Once the start has emptied the hot folder.
        std::string odd;
        Watch().At(5, 1, [&odd, beside = c.besideNoRipFile] {
            if (beside)
                MendInvalid_Write(MendHot("sub/nu_.prn"));
            MendValid_Write(MendHot("sub/nu_\xFF.prn"));
            MendValid_Write(MendHot("alone/nu2_\xFE\xFE.prn"));
            odd = settingstest::File_Read(MendHot("sub/nu_\xFF.prn"));
        });
        Queue_Run();
        const bool parked = Watch().Until(States_Of(c.style).empty, 3);
        Queue_Stop();
        ASSERT_TRUE(parked) << ::testing::PrintToString(Trace());
        EXPECT_EQ(umbrisktest::Posted(EBrannochId::HotFolderFile_Search), 0u);
        EXPECT_FALSE(fs::exists(MendHot("sub/nu_.prn")));
        EXPECT_EQ(settingstest::File_Read(MendHot("sub/nu_\xFF.prn")), odd);
        EXPECT_FALSE(odd.empty());
        EXPECT_TRUE(fs::exists(MendHot("alone/nu2_\xFE\xFE.prn")));
        const std::string log = testlog::Log_After(mark, "Error");
        for (const std::string shown : {"sub/nu_\\xFF.prn", "alone/nu2_\\xFE\\xFE.prn"})
        {
            const std::string named = "failure: " + MendHot(shown).string() + " is passed over";
            size_t times = 0;
            for (size_t at = log.find(named); at != std::string::npos; at = log.find(named, at + 1))
                ++times;
            EXPECT_EQ(times, 1u) << named << "\n" << log;
        }
        EXPECT_EQ(log.find(MendHot("alone/nu2_.prn").string()), std::string::npos) << log;
    }
}

// A hot folder that cannot be emptied at the start (its setting names a file) is logged and the
// thread goes on to print.
TEST_F(QueuePacketTest, AHotFolderThatCannotBeEmptiedDoesNotStopTheStart)
{
    settingstest::File_Write(settingstest::StartFolder() / "hotfile", "x");
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"hotfile"}, false));
    auto& print = Print_Script(EScriptForm::Bands, 1, 50);
    const std::string mark = MendLog_Mark();
    Queue_Start(EStyle::Ve1, {Pattern()});
    Element_Done(1);
    ASSERT_TRUE(Watch().Until(8));
    Queue_Stop();
    EXPECT_EQ(MendTrace_Prefix(Trace(), 3), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(Logged_In(mark, "PrepareParam_HotFolder", "failure: the hot folder was not emptied", "Error"));
    EXPECT_EQ(print.Begins_Get().size(), 1u);
}

namespace
{
// The Lo3 printing-signal output of these tests: output 1 of the USB main board, bit 7 of 0x401E.
constexpr const char* Lo3Signal_Name = "M1_K";
bool Lo3Signal_On()
{
    return (draviktest::Emu().Register_Get(0x401E) & 0x80) != 0;
}
} // namespace

// A step that fails while an element prints (here the after-print feed: no Y move profile) stops the
// thread with "m_processState = " 17, and the thread does not leave the printing signal on.
TEST_F(QueueUsbTest, Lo3SwitchesThePrintingSignalOffWhenAStepStopsIt)
{
    PrintingSignal_Set(Lo3Signal_Name);
    Feed_Set(0, 0.0f, 0.0f, 3, 10.0f, 0.0f);
    auto profiles = GC_Helper::MotorParam().MotorParam_list();
    profiles.erase(EMotorParamType::Y_Move);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
    Print_Script(EScriptForm::Bands, 1, 50);
    const std::string mark = MendLog_Mark();
    bool onWhilePrinting = false;
    Queue_Make(EStyle::Lo3, {Job("lo3-stop.prn")});
    Watch().At(13, 1, [&onWhilePrinting] { onWhilePrinting = Lo3Signal_On(); });
    Queue_Run();
    EXPECT_TRUE(Queue().Wait_Exit(60000));
    EXPECT_TRUE(onWhilePrinting);
    EXPECT_FALSE(Lo3Signal_On());
    EXPECT_TRUE(Logged_In(mark, "OneLoop", "m_processState = 17", "Error"));
}
