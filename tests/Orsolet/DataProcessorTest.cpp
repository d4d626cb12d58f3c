// The RIP-file data processor with scripted colour groups: the record streams of the edge cases (first Y
// move, merged move, end move, last Y move, empty groups, late records), its failures and stops, the
// print-data cache filled and replayed, and its value operations on worked values.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "CM_Helper.h"
#include "CMaskData_Base.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "DravikFixture.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "ProcessorSupport.h"
#include "RipFile_Data_ColorGroup_Ve08.h"
#include "RipFile_Data_ColorGroup_Ve1.h"
#include "RipFile_Data_ColorGroup_Ve2.h"
#include "RipFile_Data_ColorGroup_Ve6.h"
#include "RipFile_Data_ColorGroup_Ve7.h"
#include "RipFile_Data_ColorGroup_Ve80.h"
#include "RipFile_Data_ColorGroup_Ve81.h"
#include "Tessaline.h"

using namespace processortest;

namespace
{
CPrintParamGlobal& Processor_Param()
{
    return Tessaline::PrintParam();
}

// The job's printed height, which the last Y move of kind 3 runs to (84 lines: the mask's Y divisor is 1).
int Processor_JobHeight()
{
    return Processor_Param().CurPrint_JobHeight_Get();
}

bool Processor_Has(const std::vector<int>& messages, EBrannochId id)
{
    return std::find(messages.begin(), messages.end(), int(id)) != messages.end();
}

// P = 1270 pulses an inch, 720 lines an inch: 72 lines are 127 pulses, 36 lines 63.5. A job space of
// 10 mm is 500 pulses.
constexpr float kProcessor_Space_mm = 10.0f;

using DataProcessor = ProcessorTest;

// One row per edge case of the record stream, with a colour group of 84 lines whose thread leaves the
// Y position it is given.
TEST_F(DataProcessor, RecordStreams)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    ASSERT_TRUE(Processor_Param().PrintWay_Prepare());
    ASSERT_TRUE(Processor_Param().ColorGroup_Prepare(pipeline::GroupKey(0)));
    const int h = Processor_JobHeight();
    ASSERT_EQ(h, 84);
    struct SRow
    {
        const char* what;
        EAxisPosition kind;
        bool negative;
        std::vector<SGroupScript> groups; // none: a job without colour groups
        int yAtEnd;                       // the Y position before the last Y move (no groups: set then)
        const char* expected;
    };
    const auto group = [](std::vector<BandInfo_Base> records, int yEnd) {
        SGroupScript script;
        script.records = std::move(records);
        script.yEnd = yEnd;
        return std::vector<SGroupScript>{script};
    };
    const EAxisPosition space = EAxisPosition::Space, keep = EAxisPosition::Space_Without_Backward,
                        start = EAxisPosition::PrintStartPosition_Y, distance = EAxisPosition::Distance;
    const SRow rows[] = {
        {"no colour group, kind 3: end move, last Y move", space, false, {}, h - 72, "end move, Y 127"},
        {"no colour group, kind 6", start, false, {}, 72, "end move, Y -127"},
        {"no colour group, kind 8: end move only", distance, false, {}, 72, "end move"},
        {"kind 8: no first Y move, nothing merged, no last Y move", distance, true,
         group({Script_Move(-30), Script_Band(0), Script_Band(1)}, 72), -1, "Y -30, band 0, band 1, end move"},
        {"kind 3 ending at the printed height: no last Y move", space, false, group({Script_Band(0)}, h), -1,
         "Y 500, band 0, end move"},
        {"kind 6 ending at 0: no last Y move", start, false, group({Script_Band(0)}, 0), -1, "band 0, end move"},
        {"kind 3, halves round away from zero", space, false, group({Script_Band(0)}, h - 36), -1,
         "Y 500, band 0, end move, Y 64"},
        {"kind 6, halves round away from zero", start, false, group({Script_Band(0)}, 36), -1, "band 0, end move, Y -64"},
        {"negative first group beginning with a move: merged", space, true,
         group({Script_Move(-30), Script_Flag(EBandInfoType::ColorGroup_PrintData_Start), Script_Band(0),
                Script_Flag(EBandInfoType::ColorGroup_PrintData_End)},
               h - 72),
         -1, "Y 470, start, band 0, end, end move, Y 127"},
        {"negative first group beginning with a band: a first Y move", keep, true, group({Script_Band(0)}, 72), -1,
         "Y 500, band 0, end move"},
        {"positive first group beginning with a move: a first Y move", keep, false, group({Script_Move(-30), Script_Band(0)}, 72),
         -1, "Y 500, Y -30, band 0, end move"},
        {"a group completing empty: no first Y move", space, false, group({}, h - 72), -1, "end move, Y 127"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        AfterPrint_Set(row.kind, kProcessor_Space_mm);
        GroupsYDirection_Set(row.negative);
        CScriptedGroups groups(row.groups.empty() ? std::vector<SGroupScript>{SGroupScript{}} : row.groups);
        const int yAtEnd = row.yAtEnd;
        const SProcessorRun run = Processor_Run(
            [yAtEnd](CTestProcessor&, int state) {
                if (state == 20 && yAtEnd >= 0)
                    Processor_Param().YCurPos_Pixel_Set(yAtEnd);
            },
            row.groups.empty());
        EXPECT_EQ(Records_Join(run.records), row.expected);
        EXPECT_TRUE(run.complete);
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(groups.Log()->Created(), int(row.groups.size()));
        EXPECT_EQ(run.errors.find("failure"), std::string::npos) << run.errors;
        EXPECT_EQ(Processor_Has(run.messages, EBrannochId::ColorGroup_Begin), !row.groups.empty());
        // The board bytes arrive as the colour group filled them.
        for (const BandInfo_Base& copy : run.copies)
            if (copy.type() == EBandInfoType::PrintData)
            {
                ASSERT_EQ(copy.expandBuffer().m_validLen, 64);
                EXPECT_EQ(copy.expandBuffer().m_buffer[63], copy.bandData_Property_1().Index + 1);
            }
    }
}

// Records that come after the processor saw the colour group's pool empty, with the complete mark, are
// still copied before the group is closed.
TEST_F(DataProcessor, RecordsArrivingAfterThePoolWasSeenEmpty)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    AfterPrint_Set(EAxisPosition::Space_Without_Backward, kProcessor_Space_mm);
    SGroupScript script;
    script.records = {Script_Band(0), Script_Band(1), Script_Band(2)};
    script.gateBefore = 1;
    CScriptedGroups groups({script});
    std::shared_ptr<SGroupLog> log = groups.Log();
    bool opened = false;
    const SProcessorRun run = Processor_Run([&](CTestProcessor&, int state) {
        // State 12 follows a look at the pool that found nothing: the rest and the mark come now.
        if (state == 12 && !opened)
        {
            opened = true;
            log->Gate_Open();
            EXPECT_TRUE(log->GatePassed_Wait());
        }
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(Records_Join(run.records), "Y 500, band 0, band 1, band 2, end move");
    EXPECT_TRUE(run.complete);
}

// A job space before the job with two colour groups: both print, the first Y move only before the first
// (a later group's first move is not merged), the last Y move after the last.
TEST_F(DataProcessor, TwoColourGroupsWithAJobSpace)
{
    ASSERT_TRUE(Job_Prepare(2, false));
    AfterPrint_Set(EAxisPosition::Space, kProcessor_Space_mm);
    GroupsYDirection_Set(true);
    SGroupScript first, second;
    first.records = {Script_Move(-30), Script_Band(0), Script_Band(1)};
    second.records = {Script_Move(-40), Script_Band(10), Script_Band(11)};
    second.yEnd = 84 - 72;
    CScriptedGroups groups({first, second});
    const SProcessorRun run = Processor_Run();
    EXPECT_EQ(Records_Join(run.records), "Y 470, band 0, band 1, Y -40, band 10, band 11, end move, Y 127");
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(run.errors.find("failure"), std::string::npos) << run.errors;
    EXPECT_EQ(groups.Log()->keys, (std::vector<std::wstring>{pipeline::GroupKey(0), pipeline::GroupKey(1)}));
    EXPECT_EQ(groups.Log()->destroyed, 2);
}

// Colour groups that fail: a thread that ends without marking its pool (before and after its first
// record) and a refused Create stop the processor with "failure"; its output is not marked complete.
TEST_F(DataProcessor, FailingColourGroups)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    AfterPrint_Set(EAxisPosition::Space_Without_Backward, kProcessor_Space_mm);
    struct SRow
    {
        const char* what;
        SGroupScript script;
        const char* expected;
        const char* failure;
        int state;
    };
    SGroupScript empty, partial, refused;
    empty.complete = false;
    partial.records = {Script_Band(0), Script_Band(1)};
    partial.complete = false;
    refused.createOk = false;
    const SRow rows[] = {
        {"ends unmarked before its first record", empty, "", "failure: the colour-group thread ended without completing its output", 8},
        {"ends unmarked after its records", partial, "Y 500, band 0, band 1",
         "failure: the colour-group thread ended without completing its output", 12},
        {"refuses Create", refused, "", "failure: the colour-group thread's Create", 4},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        CScriptedGroups groups({row.script});
        const SProcessorRun run = Processor_Run();
        EXPECT_EQ(Records_Join(run.records), row.expected);
        EXPECT_FALSE(run.complete);
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(draviktest::Count_Of(run.errors, row.failure), 1) << run.errors;
        EXPECT_NE(run.errors.find("m_processState = " + std::to_string(row.state)), std::string::npos) << run.errors;
        EXPECT_EQ(groups.Log()->destroyed, 1);
    }
}

// A stop seen in state 4 creates no colour group; the thread ends without the complete mark.
TEST_F(DataProcessor, StopBeforeTheColourGroupIsCreated)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    CScriptedGroups groups({SGroupScript{}});
    const SProcessorRun run = Processor_Run([](CTestProcessor& processor, int state) {
        if (state == 4)
            processor.Stop();
    });
    EXPECT_EQ(groups.Log()->Created(), 0);
    EXPECT_TRUE(run.records.empty());
    EXPECT_FALSE(run.complete);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(draviktest::Count_Of(run.info, "Stop color group processor before create it."), 1);
    EXPECT_EQ(run.errors.find("failure"), std::string::npos) << run.errors;
}

// A stop while state 14 waits for a colour-group thread that does not end by itself: Stop returns
// within one of the wait's polls (it no longer waits for the thread), and the thread is stopped.
TEST_F(DataProcessor, StopWhileWaitingForTheColourGroupToEnd)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    SGroupScript script;
    script.records = {Script_Band(0)};
    script.endsByItself = false;
    CScriptedGroups groups({script});
    std::shared_ptr<SGroupLog> log = groups.Log();
    std::atomic<CTestProcessor*> running{nullptr};
    int pollsAtStop = -1, pollsAfterStop = -1;
    std::thread stopper([&] {
        // The processor is stopped in any case, or the run would wait an hour.
        EXPECT_TRUE(log->Polls_Wait(2));
        pollsAtStop = log->Polls();
        running.load()->Stop();
        pollsAfterStop = log->Polls();
    });
    const SProcessorRun run = Processor_Run([&](CTestProcessor& processor, int state) {
        if (state == 1)
            running = &processor;
    });
    stopper.join();
    EXPECT_EQ(Records_Join(run.records), "band 0");
    EXPECT_FALSE(run.complete); // stopped before its end move
    EXPECT_LE(pollsAfterStop - pollsAtStop, 1);
    EXPECT_GE(log->Stops(), 1);
    EXPECT_EQ(log->destroyed, 1);
}

// A job of one colour group with a cache that is not ready: the cache is cleared when the group starts
// and gets every record but the end move and the last Y move; it is ready after a normal end, not after
// a failure or an abort.
TEST_F(DataProcessor, CacheFilledByAOneGroupJob)
{
    ASSERT_TRUE(Job_Prepare(1, true));
    CPrintDataCache* cache = Processor_Param().PrintDataCache();
    ASSERT_NE(cache, nullptr);
    AfterPrint_Set(EAxisPosition::Space, kProcessor_Space_mm);
    SGroupScript normal, failing;
    normal.records = {Script_Band(0), Script_Band(1)};
    normal.yEnd = 84 - 72;
    failing.records = {Script_Band(0)};
    failing.complete = false;
    struct SRow
    {
        const char* what;
        SGroupScript script;
        int stopAt; // state at which the processor is stopped, 0 for none
        const char* records;
        const char* cached;
        bool ready;
    };
    const SRow rows[] = {
        {"normal end", normal, 0, "Y 500, band 0, band 1, end move, Y 127", "Y 500, band 0, band 1", true},
        {"failed colour group", failing, 0, "Y 500, band 0", "Y 500, band 0", false},
        {"abort", normal, 18, "Y 500, band 0, band 1", "Y 500, band 0, band 1", false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        BandInfo_Base stale = Script_Band(99);
        ASSERT_TRUE(cache->Clear_AllCache());
        ASSERT_TRUE(cache->AddBandInfo(stale));
        CScriptedGroups groups({row.script});
        const int stopAt = row.stopAt;
        const SProcessorRun run = Processor_Run([stopAt](CTestProcessor& processor, int state) {
            if (state == stopAt)
                processor.Stop();
        });
        EXPECT_EQ(Records_Join(run.records), row.records);
        EXPECT_EQ(Records_Join(run.cached), row.cached);
        EXPECT_EQ(run.cacheReady, row.ready);
    }
}

// A ready cache of this job: no colour-group thread; message 15 and the colour group's preparation
// (whose band count is message 9) as before; the cached records through the processor's own two
// records, then the end move and one last Y move, from where the first print left the medium. Every
// print gives the first print's stream.
TEST_F(DataProcessor, CacheReplay)
{
    ASSERT_TRUE(Job_Prepare(1, true));
    AfterPrint_Set(EAxisPosition::Space, kProcessor_Space_mm);
    SGroupScript script;
    script.records = {Script_Band(0), Script_Band(1), Script_Band(2), Script_Band(3)};
    script.yEnd = 84 - 72;
    CScriptedGroups groups({script});
    const SProcessorRun first = Processor_Run();
    const std::string expected = "Y 500, band 0, band 1, band 2, band 3, end move, Y 127";
    ASSERT_EQ(Records_Join(first.records), expected);
    ASSERT_TRUE(first.cacheReady);
    for (int print = 2; print <= 3; ++print)
    {
        SCOPED_TRACE(print);
        const SProcessorRun replay = Processor_Run();
        EXPECT_EQ(Records_Join(replay.records), expected);
        EXPECT_TRUE(replay.complete);
        EXPECT_TRUE(replay.cacheReady);
        EXPECT_LE(replay.distinctRecords, CRipFile_Data_Base::OutputRecord_Count);
        EXPECT_TRUE(Processor_Has(replay.messages, EBrannochId::ColorGroup_Begin));
        EXPECT_TRUE(Processor_Has(replay.messages, EBrannochId::TotalBandCount));
        EXPECT_EQ(replay.errors.find("failure"), std::string::npos) << replay.errors;
        // The board bytes are the cached ones.
        ASSERT_EQ(replay.copies.size(), first.copies.size());
        for (size_t i = 0; i < replay.copies.size(); ++i)
            EXPECT_EQ(replay.copies[i].expandBuffer().m_validLen, first.copies[i].expandBuffer().m_validLen);
    }
    EXPECT_EQ(groups.Log()->Created(), 1);
}

// The cache keeps no colour-group boundaries: a job of two groups clears what was there, caches nothing
// and never marks it ready, so every print processes the file.
TEST_F(DataProcessor, CacheOfSeveralColourGroups)
{
    ASSERT_TRUE(Job_Prepare(2, true));
    CPrintDataCache* cache = Processor_Param().PrintDataCache();
    ASSERT_NE(cache, nullptr);
    BandInfo_Base stale = Script_Band(99);
    ASSERT_TRUE(cache->AddBandInfo(stale));
    cache->IsReady_AllPrintData_Set(true);
    SGroupScript first, second;
    first.records = {Script_Band(0)};
    second.records = {Script_Band(10)};
    CScriptedGroups groups({first, second});
    for (int print = 1; print <= 2; ++print)
    {
        SCOPED_TRACE(print);
        const SProcessorRun run = Processor_Run();
        EXPECT_EQ(Records_Join(run.records), "band 0, band 10, end move");
        EXPECT_TRUE(run.cached.empty());
        EXPECT_FALSE(run.cacheReady);
    }
    EXPECT_EQ(groups.Log()->Created(), 4);
}

// The cache outlives a cancelled replay and a reversed print way, and knows no job of its own: it is
// replayed only for the job and print way that filled it.
TEST_F(DataProcessor, CacheOfAnotherJobOrPrintWay)
{
    ASSERT_TRUE(Job_Prepare(1, true));
    SGroupScript script;
    script.records = {Script_Band(0), Script_Band(1)};
    CScriptedGroups groups({script});
    std::shared_ptr<SGroupLog> log = groups.Log();
    ASSERT_EQ(Records_Join(Processor_Run().records), "band 0, band 1, end move");
    // Job A's replay cancelled: the cache stays ready.
    const SProcessorRun cancelled = Processor_Run([](CTestProcessor& processor, int state) {
        if (state == 17)
            processor.Stop();
    });
    EXPECT_FALSE(cancelled.complete);
    EXPECT_TRUE(cancelled.cacheReady);
    EXPECT_EQ(log->Created(), 1);
    // Job B, the same file: processed, not replayed.
    m_job = Job_Another();
    ASSERT_TRUE(m_job);
    EXPECT_EQ(Records_Join(Processor_Run().records), "band 0, band 1, end move");
    EXPECT_EQ(log->Created(), 2);
    // Job B again: replayed.
    EXPECT_EQ(Records_Join(Processor_Run().records), "band 0, band 1, end move");
    EXPECT_EQ(log->Created(), 2);
    // The print way reversed (loop mode 3): processed in the new way.
    ASSERT_TRUE(m_job->PrintWay_2_Negative());
    EXPECT_EQ(Records_Join(Processor_Run().records), "band 0, band 1, end move");
    ASSERT_EQ(log->Created(), 3);
    EXPECT_EQ(log->keys.back(), pipeline::GroupKey(0) + L"_R");
}

// The colour-group class of each printer style; any other value, one outside the enum included, gets the
// default style's.
TEST_F(DataProcessor, ColourGroupClassByPrinterStyle)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    const auto is = [](int style) {
        std::unique_ptr<IRipFile_Data_ColorGroup> group(
            CRipFile_Data_Base::RipFile_Data_ColorGroup_Create(EPrinterStyle(style)));
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve2*>(group.get()))
            return "Ve2";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve6*>(group.get()))
            return "Ve6";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve7*>(group.get()))
            return "Ve7";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve08*>(group.get()))
            return "Ve08";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve80*>(group.get()))
            return "Ve80";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve81*>(group.get()))
            return "Ve81";
        if (dynamic_cast<RipFile_Data_ColorGroup_Ve1*>(group.get()))
            return "Ve1";
        return "none";
    };
    const std::pair<int, const char*> rows[] = {
        {0, "Ve1"},   {1, "Ve1"},   {2, "Ve2"},   {3, "Ve1"},   {4, "Ve1"},  {5, "Ve1"},  {6, "Ve6"},
        {7, "Ve7"},   {8, "Ve08"},  {9, "Ve80"},  {10, "Ve81"}, {11, "Ve6"}, {12, "Ve1"}, {13, "Ve1"},
        {14, "Ve1"},  {15, "Ve1"},  {16, "Ve1"},  {17, "Ve1"},  {18, "Ve1"}, {-1, "Ve1"},
    };
    for (const auto& [style, expected] : rows)
        EXPECT_STREQ(is(style), expected) << style;
}

// The values the print process reads: the fire resolution as the smaller of the machine's maximum and
// the job's; the X white skipping as the job parameters give it (ink stripes and spit slot switch it off).
TEST_F(DataProcessor, ValueOperations)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    CTestProcessor processor;
    ASSERT_TRUE(processor.Init_Param());
    EXPECT_EQ(processor.XJobResolution_Get(), 360);
    EXPECT_EQ(processor.BitsPerPixel(), 1);
    for (const auto& [maximum, fire] : {std::pair{720, 360}, std::pair{360, 360}, std::pair{180, 180}})
    {
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({maximum, {maximum}}, false));
        EXPECT_EQ(processor.XFireResolution_Get(), fire) << maximum;
    }
    struct SRow
    {
        bool flag;
        int stripeMode;
        bool spitSlot;
        bool expected;
    };
    for (const SRow& row : {SRow{true, 0, false, true}, SRow{false, 0, false, false}, SRow{true, 1, false, false},
                            SRow{true, 0, true, false}})
    {
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        basic.JumpWhite_X = row.flag;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, false));
        SInkStripeParam stripe = GC_Helper::InkStripe().InkStripeParam();
        stripe.mode = row.stripeMode;
        ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stripe, false));
        SSpitSlotParam slot = GC_Helper::InkStripe().SpitSlotParam();
        slot.enable = row.spitSlot;
        ASSERT_TRUE(GC_Helper::InkStripe().SpitSlotParam_Set(slot, false));
        EXPECT_EQ(processor.JumpWhite_X(), Processor_Param().jumpWhite_X());
        EXPECT_EQ(processor.JumpWhite_X(), row.expected);
    }
}

// The job-space step and the last band step on worked values: 1.25 pulses a pixel, 720 lines an inch,
// a band of 64 lines with step divisors 2 and 4 (8 lines), a last-band offset of 10 and a virtual job
// height of 100; halves away from zero; the failures that name the step.
TEST_F(DataProcessor, JobSpaceAndLastBandSteps)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, {4, 5.0, 0}, false));
    ASSERT_TRUE(Processor_Param().PrintWay_Prepare());
    ASSERT_TRUE(Processor_Param().ColorGroup_Prepare(pipeline::GroupKey(0)));
    ASSERT_DOUBLE_EQ(Processor_Param().PulsePerPixel_of_CurStepMotor(), 1.25);
    const auto mask_Set = [](int divisor_1, int divisor_2) {
        CMaskData_Base::SValues values;
        values.bandHeight = 64;
        values.stepDivisor_1 = divisor_1;
        values.stepDivisor_2 = divisor_2;
        values.lastBandOffset = 10;
        Processor_Param().MaskDataStorage().MaskData_Current_Set(std::make_unique<CMaskData_Base>(values));
    };
    mask_Set(2, 4);
    CTestProcessor processor;
    processor.VirtualJobHeight_Set(100);
    struct SRow
    {
        const char* what;
        EAxisPosition kind;
        float space_mm;
        int expected;
    };
    // 3.3 mm: 2376 lines / 25.4 = 93.5 -> 93; 3.32 mm: 94.1 -> 94. (93 + 8) x 1.25 = 126.25, (94 + 8) x 1.25 = 127.5.
    for (const SRow& row : {SRow{"kind 3", EAxisPosition::Space, 3.3f, 126}, SRow{"kind 4, a half", EAxisPosition::Space_Without_Backward, 3.32f, 128},
                            SRow{"no space", EAxisPosition::Space, 0.0f, 10}, SRow{"kind 6", EAxisPosition::PrintStartPosition_Y, 3.3f, 0}})
    {
        AfterPrint_Set(row.kind, row.space_mm);
        EXPECT_EQ(processor.StepValue_Of_PrepareJobSpace_Y(), row.expected) << row.what;
    }
    // The last band step: (100 - 10 - y) x 1.25, kind 3 only.
    AfterPrint_Set(EAxisPosition::Space, 0.0f);
    CBandData band;
    for (const auto& [y, expected] : {std::pair{30, 75}, std::pair{31, 74}, std::pair{138, -60}, std::pair{137, -59},
                                      std::pair{92, -3}})
    {
        band.YOffset(y);
        EXPECT_EQ(processor.LastBandStep_Get(band), expected) << y;
    }
    AfterPrint_Set(EAxisPosition::Space_Without_Backward, 0.0f);
    EXPECT_EQ(processor.LastBandStep_Get(band), 0);

    // Failures: a step divisor below 1, a Y resolution of 0, a result beyond int.
    const std::string mark = draviktest::Log_Mark();
    AfterPrint_Set(EAxisPosition::Space, 3.3f);
    mask_Set(0, 4);
    EXPECT_EQ(processor.StepValue_Of_PrepareJobSpace_Y(), 0);
    mask_Set(2, 4);
    SRipJobInfo info = Processor_Param().JobInfo();
    const SRipJobInfo saved = info;
    info.YResolution = 0;
    ASSERT_TRUE(Processor_Param().JobInfo(info));
    EXPECT_EQ(processor.StepValue_Of_PrepareJobSpace_Y(), 0);
    ASSERT_TRUE(Processor_Param().JobInfo(saved));
    AfterPrint_Set(EAxisPosition::Space, 3.0e9f);
    EXPECT_EQ(processor.StepValue_Of_PrepareJobSpace_Y(), 0);
    processor.VirtualJobHeight_Set(2000000000);
    band.YOffset(-2000000000);
    EXPECT_EQ(processor.LastBandStep_Get(band), 0);
    const std::string errors = draviktest::Log_After(mark);
    EXPECT_EQ(draviktest::Count_Of(errors, "failure: job-space step"), 3) << errors;
    EXPECT_EQ(draviktest::Count_Of(errors, "failure: last band step"), 1) << errors;
}

// The first Y step and the last Y move that cannot be had fail their step, naming it: a Y resolution of
// 0 (an infinite last Y move), pulses beyond int.
TEST_F(DataProcessor, FirstYStepAndLastYMoveFailures)
{
    ASSERT_TRUE(Job_Prepare(1, false));
    SGroupScript script;
    script.records = {Script_Band(0)};
    script.yEnd = 72;
    CScriptedGroups groups({script});
    struct SRow
    {
        const char* what;
        EAxisPosition kind;
        float space_mm;
        double pulsesPerInch;
        bool yResolution0;
        const char* failure;
        const char* records;
        int state;
    };
    const SRow rows[] = {
        {"first Y step beyond int", EAxisPosition::Space, 1.0e9f, 1270.0, false, "failure: first Y step", "", 2},
        {"last Y move beyond int", EAxisPosition::PrintStartPosition_Y, 0.0f, 1.0e12, false, "failure: last Y move",
         "band 0, end move", 20},
        {"last Y move at Y resolution 0", EAxisPosition::PrintStartPosition_Y, 0.0f, 1270.0, true,
         "failure: last Y move: Y resolution 0", "band 0, end move", 20},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        AfterPrint_Set(row.kind, row.space_mm);
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y, row.pulsesPerInch));
        const bool zero = row.yResolution0;
        const SProcessorRun run = Processor_Run([zero](CTestProcessor&, int state) {
            if (state == 20 && zero)
            {
                SRipJobInfo info = Processor_Param().JobInfo_CurPrint();
                info.YResolution = 0;
                Processor_Param().JobInfo_CurPrint(info);
            }
        });
        EXPECT_EQ(Records_Join(run.records), row.records);
        EXPECT_FALSE(run.complete);
        EXPECT_EQ(draviktest::Count_Of(run.errors, row.failure), 1) << run.errors;
        EXPECT_NE(run.errors.find("m_processState = " + std::to_string(row.state)), std::string::npos);
    }
}

// Init_Param's failures: no print way for the job's colours, a file that cannot be opened, an X
// resolution the machine does not support (its own log line and the operator's report).
TEST_F(DataProcessor, InitParamFailures)
{
    struct SRow
    {
        const char* what;
        std::function<void(JobInformation&)> spoil;
        const char* line;
    };
    const SRow rows[] = {
        {"no print way", [](JobInformation&) { ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({}, false)); },
         "failure: no print way for the job's colours"},
        {"unopenable file", [](JobInformation& job) { std::filesystem::remove(job.JobFileFullPath()); },
         "failure: the RIP file cannot be opened"},
        {"unsupported X resolution",
         [](JobInformation&) {
             ASSERT_TRUE(GC_Helper::Resolution().JobResolution_Set({{720}, {720}}, false));
         },
         "X Job Resolution is not supported : xRes = 360"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(Job_Prepare(1, false));
        row.spoil(*m_job);
        CM_Helper::Recorder_Start();
        const std::string mark = draviktest::Log_Mark();
        {
            CTestProcessor processor;
            EXPECT_FALSE(processor.Create());
            EXPECT_FALSE(processor.joinable());
        }
        const std::string errors = draviktest::Log_After(mark);
        EXPECT_NE(errors.find(row.line), std::string::npos) << errors;
        EXPECT_NE(errors.find("failure: Init_Param"), std::string::npos);
        bool reported = false;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            reported = reported || (message.id == EBrannochId::Text_Message &&
                                    message.Text_Get().find(u"X job resolution") != std::u16string::npos);
        CM_Helper::Recorder_Stop();
        EXPECT_EQ(reported, std::string(row.what) == "unsupported X resolution");
    }
}
} // namespace
