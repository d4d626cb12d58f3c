// The print elements: the progress rule, completion, title, area, the hot-folder test and the loop
// queue's hand-out.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "CSerialize_HotFolder.h"
#include "ElementTestSupport.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "PrintElement_Pattern.h"
#include "PrintElement_Queue.h"
#include "SettingsTestSupport.h"

using namespace elementtest;

namespace
{
// Exercises single print elements, pattern and job, and the queue that hands them out in loops. A
// job element gets its data from a JobInformation record given to Initialize, so the job tests
// make a record first, change it through its own setters and read the effect back through the
// element. The hot-folder test also writes the process-wide GC_Helper store, which the element
// consults when asked where its file lies. The queue is driven in pairs of PrintElement_Get and
// PrintElement_Move2Next, and it takes a new list once the old one has been used up or cleared.
class PrintElements : public CJobListTest
{
};
} // namespace

// The difference is formed in single precision and compared with 0.01 in double, so the float nearest
// 0.01 (just below it) is dropped like 0.009; the next float up and 0.011 are stored.
TEST(PrintElement, ProgressRuleStoresChangesOf0_01AndMoreOnly)
{
    // The steps around 50 stay well clear of the limit, since subtraction in single precision is
    // slightly off there. 50 to 49.989 shows that a fall counts like a rise, and 100 to 0 that
    // progress may jump back to the start.
    const struct
    {
        float from;
        float to;
        bool stored;
    } cases[] = {
        {0.0F, 0.009F, false},
        {0.0F, 0.01F, false},
        {0.0F, std::nextafter(0.01F, 1.0F), true},
        {0.0F, 0.011F, true},
        {50.0F, 50.009F, false},
        {50.0F, 50.011F, true},
        {50.0F, 49.989F, true},
        {100.0F, 0.0F, true},
    };
    for (const auto& c : cases)
    {
        for (const bool notify : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (notify ? ", notify" : ""));
            PrintElement_Pattern element;
            // The starting value goes in before a listener is connected, so the count below
            // belongs to the tested step alone. It passes through the same rule as that step,
            // hence the assertion that it really arrived.
            element.print_progress(c.from, false);
            ASSERT_EQ(c.from, element.print_progress());
            int fired = 0;
            element.connect_DataChanged([&] { ++fired; });
            element.print_progress(c.to, notify);
            // Exact comparison is right here: the element keeps the float it was given, or the
            // earlier one untouched. From 50 to 50.009 it must still read 50.
            EXPECT_EQ(c.stored ? c.to : c.from, element.print_progress());
            // The condition reads as (stored && notify) ? 1 : 0, so a dropped change is silent
            // even when notification was asked for.
            EXPECT_EQ(c.stored && notify ? 1 : 0, fired);
        }
    }
}

TEST(PrintElement, FreshElementsAndTheSignal)
{
    PrintElement_Pattern pattern;
    EXPECT_EQ(EPrintType::None, pattern.PrintType_Get());
    EXPECT_EQ(EPrintElementStatus::Idle, pattern.Status_Get());
    EXPECT_EQ(0, pattern.PrintTimes_Completed_Get());
    pattern.PrintType_Set(EPrintType::Pattern_CheckNozzle);
    EXPECT_EQ(EPrintType::Pattern_CheckNozzle, pattern.PrintType_Get());

    // The status setter fires nothing; disconnecting cuts every listener.
    int first = 0;
    int second = 0;
    pattern.connect_DataChanged([&] { ++first; });
    pattern.connect_DataChanged([&] { ++second; });
    pattern.Status_Set(EPrintElementStatus::Queued);
    EXPECT_EQ(0, first);
    pattern.invoke_DataChanged();
    EXPECT_TRUE(pattern.disconnect_DataChanged());
    pattern.invoke_DataChanged();
    // Of the two invocations just one came before the disconnect. A listener that had survived it
    // would stand at 2.
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
}

// The two kinds take their limit from different places: a pattern is done at one print, a job at
// the PrintTimes of its record. With 3 there, the job is unfinished at 0, 1 and 2 and done at 3.
TEST_F(PrintElements, PatternCompletesAfterOnePrintAndAJobAfterItsPrintTimes)
{
    PrintElement_Pattern pattern;
    EXPECT_FALSE(pattern.IsPrintTimes_Completed());
    pattern.PrintTimes_Completed_Set(1);
    EXPECT_TRUE(pattern.IsPrintTimes_Completed());

    auto record = Record_Make("jobs/three.prn");
    ASSERT_TRUE(record);
    record->PrintTimes(3);
    PrintElement_Job job;
    ASSERT_TRUE(job.Initialize(record));
    for (int times = 0; times < 3; ++times)
    {
        job.PrintTimes_Completed_Set(times);
        EXPECT_FALSE(job.IsPrintTimes_Completed()) << times;
    }
    job.PrintTimes_Completed_Set(3);
    EXPECT_TRUE(job.IsPrintTimes_Completed());
}

TEST_F(PrintElements, JobTakesItsRecordAndRefusesNone)
{
    PrintElement_Job job;
    const settingstest::CErrorLogMark mark;
    // A refused null leaves the element as it was, without record and with type None, and the same
    // object can still be initialized afterwards.
    EXPECT_FALSE(job.Initialize(nullptr));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_FALSE(job.JobInformation_Get());
    EXPECT_EQ(EPrintType::None, job.PrintType_Get());

    auto record = Record_Make("jobs/poster.final.prn");
    ASSERT_TRUE(record);
    ASSERT_TRUE(job.Initialize(record));
    EXPECT_EQ(record, job.JobInformation_Get());
    EXPECT_EQ(EPrintType::Job_Scanning, job.PrintType_Get());
    // The title drops the folder and the last extension only, so a dot inside the name survives.
    EXPECT_EQ(L"poster.final", job.Title_Get());
    // The element holds the caller's record itself, not a copy, so a pass number set through the
    // element shows up in the record, and the region and copy settings changed in the next test
    // reach the area.
    job.PassNum_Set(2);
    EXPECT_EQ(2, record->PassNum());
    job.print_progress_of_cart_height(42.5F);
    EXPECT_EQ(42.5F, job.print_progress_of_cart_height());
}

TEST_F(PrintElements, AreaCountsEveryCopyButNotTheSpacing)
{
    auto record = Record_Make("jobs/area.prn");
    ASSERT_TRUE(record);
    PrintElement_Job job;
    ASSERT_TRUE(job.Initialize(record));
    ASSERT_TRUE(record->RegionConfig(SRegionConfig{.Enable = true, .Width_mm = 500.0F, .Height_mm = 200.0F}));
    ASSERT_TRUE(record->CopyConfig(SCopyConfig{.xCopyCount = 2, .yCopyCount = 3, .xCopySpace_mm = 40.0F, .yCopySpace_mm = 9.0F}));
    // 0.5 m by 0.2 m is 0.1 m², times 2 x 3 copies gives 0.6. Counting the gaps would give 1.040 m
    // by 0.618 m, about 0.643, far outside the tolerance.
    EXPECT_NEAR(0.6, job.Area_m2_Get(), 1e-6);

    // Without a region the image itself counts: 72 pixels at 720 dpi by 6 lines at 600 dpi.
    ASSERT_TRUE(record->RegionConfig(SRegionConfig{}));
    // Each side is divided by 1000 in single precision and only then widened. Dividing in double
    // would give slightly different digits, and the next check allows a few units in the last
    // place at most.
    const double oneCopy = double(record->Height_mm_Get() / 1000.0F) * double(record->Width_mm_Get() / 1000.0F);
    EXPECT_DOUBLE_EQ(6.0 * oneCopy, job.Area_m2_Get());
    // 72 / 720 inch is 2.54 mm and 6 / 600 inch is 0.254 mm. The copy counts set above still
    // apply, so the single image counts six times, about 3.87e-6 m².
    EXPECT_NEAR(6.0 * 2.54e-3 * 0.254e-3, job.Area_m2_Get(), 1e-9);
}

// A hot-folder job's file is deleted after printing: only files truly inside the folder count.
TEST_F(PrintElements, HotFolderJobsAreThoseInsideTheFolder)
{
    // "hot2" begins with the same letters as "hot", so a bare text prefix is not enough, and
    // "hot/../etc" begins inside the folder but leads out of it. An empty folder and the root
    // match nothing, although each absolute path lies below the root.
    const struct
    {
        const char* file;
        const wchar_t* hotFolder;
        bool inside;
    } cases[] = {
        {"hot/a.prn", L"hot", true},
        {"hot/sub/a.prn", L"hot", true},
        {"hot2/a.prn", L"hot", false},
        {"hot/../etc/a.prn", L"hot", false},
        {"hot/a.prn", L"", false},
        {"hot/a.prn", L"/", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        auto record = Record_Make(c.file);
        ASSERT_TRUE(record);
        PrintElement_Job job;
        ASSERT_TRUE(job.Initialize(record));
        // The folder is shared state that each pass overwrites. It is set after the job took its
        // record, so the answer depends on the setting at the time of the question.
        ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{c.hotFolder}, false));
        EXPECT_EQ(c.inside, job.IsFromHotFolder());
    }
    // The folder reached through a link is the same folder.
    std::filesystem::remove(settingstest::StartFolder() / "hotlink"); // left by an earlier run in this folder
    // Creating the link throws if the name is taken. The removal before it deletes the link itself
    // and leaves the folder it points to alone.
    std::filesystem::create_directory_symlink(settingstest::StartFolder() / "hot", settingstest::StartFolder() / "hotlink");
    auto record = Record_Make("hotlink/b.prn");
    ASSERT_TRUE(record);
    PrintElement_Job job;
    ASSERT_TRUE(job.Initialize(record));
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"hot"}, false));
    EXPECT_TRUE(job.IsFromHotFolder());
    // A job that never got a record has no file to place, and the answer is false.
    PrintElement_Job none;
    EXPECT_FALSE(none.IsFromHotFolder());
}

namespace
{
std::shared_ptr<PrintElement_Base> PrintElementTest_Pattern(EPrintType type)
{
    auto element = std::make_shared<PrintElement_Pattern>();
    element->PrintType_Set(type);
    return element;
}
} // namespace

// The loop index is -1 after loading and afterwards names the loop of the element just passed: a
// and b in loop 0, then a and b in loop 1. Initialize is refused even between the last Get and its
// Move2Next, so Get leaves the element in the queue and Move2Next takes it off.
TEST(PrintElementQueue, HandsOutItsListLoopCountTimesThenEmpties)
{
    const auto a = PrintElementTest_Pattern(EPrintType::Pattern_Test);
    const auto b = PrintElementTest_Pattern(EPrintType::Pattern_CheckNozzle);
    PrintElement_Queue queue;
    EXPECT_FALSE(queue.PrintElement_Exist());
    ASSERT_TRUE(queue.Initialize({a, b}, 2));
    EXPECT_EQ(2, queue.LoopCount_Get());
    EXPECT_EQ(-1, queue.CurLoopIndex_Get());

    const std::shared_ptr<PrintElement_Base> expected[] = {a, b, a, b};
    const int loopAfter[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        std::shared_ptr<PrintElement_Base> out;
        ASSERT_TRUE(queue.PrintElement_Get(out));
        EXPECT_EQ(expected[i], out);
        // Loading again is refused while elements remain; the running loop goes on.
        EXPECT_FALSE(queue.Initialize({b}, 5));
        EXPECT_TRUE(queue.PrintElement_Move2Next());
        EXPECT_EQ(loopAfter[i], queue.CurLoopIndex_Get());
    }
    EXPECT_FALSE(queue.PrintElement_Exist());
    // The variable is filled beforehand to show that a failed Get leaves the caller's pointer
    // alone.
    std::shared_ptr<PrintElement_Base> out = a;
    EXPECT_FALSE(queue.PrintElement_Get(out));
    EXPECT_EQ(a, out);
    EXPECT_EQ(2, queue.LoopCount_Get()) << "the counters keep their values";

    // Empty again: it loads.
    ASSERT_TRUE(queue.Initialize({b}, 1));
    EXPECT_EQ(-1, queue.CurLoopIndex_Get());
    EXPECT_TRUE(queue.PrintElement_Clear());
    EXPECT_FALSE(queue.PrintElement_Exist());
}

// Such a count does not mean endless repetition: a is handed out once, the first move empties the
// queue, and b is never reached.
TEST(PrintElementQueue, LoopCountZeroOrLessHandsOutTheFirstElementOnly)
{
    for (const int loops : {0, -3})
    {
        SCOPED_TRACE(loops);
        const auto a = PrintElementTest_Pattern(EPrintType::Pattern_Test);
        const auto b = PrintElementTest_Pattern(EPrintType::Pattern_Test);
        PrintElement_Queue queue;
        ASSERT_TRUE(queue.Initialize({a, b}, loops));
        std::shared_ptr<PrintElement_Base> out;
        ASSERT_TRUE(queue.PrintElement_Get(out));
        EXPECT_EQ(a, out);
        queue.PrintElement_Move2Next();
        EXPECT_FALSE(queue.PrintElement_Exist());
    }
}

TEST(PrintElementQueue, EmptyListLoadsNothing)
{
    PrintElement_Queue queue;
    // An empty list counts as success but leaves nothing to hand out, so it does not block the
    // load that follows.
    EXPECT_TRUE(queue.Initialize({}, 3));
    EXPECT_FALSE(queue.PrintElement_Exist());
    EXPECT_TRUE(queue.Initialize({PrintElementTest_Pattern(EPrintType::Pattern_Test)}, 1));
    EXPECT_TRUE(queue.PrintElement_Exist());
}
