// The update procedure: one at a time, only for a file of the request's board type, its progress on its
// own thread in ten steps to 100, and the hooks that hold, fail or cut it; the release joins it.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "CM_Helper.h"
#include "CadwallowTestFiles.h"
#include "UF_Helper.h"

using namespace cadwallowtest;

namespace
{
// The progress values the bus delivered and whether each came on another thread than the test's.
struct SProgressSeen
{
    // Guards the two lists below: the update's thread appends to them while the test reads.
    // testThread is set at construction and only read afterwards, so it needs no lock.
    std::mutex mutex;
    std::vector<float> values;
    std::vector<bool> offTestThread;
    // Taken when the fixture is constructed, which gtest does on the thread that runs the test.
    std::thread::id testThread = std::this_thread::get_id();
};

// Runs on the thread that posts the value. The context is the fixture's m_seen, so that object has
// to outlive the registration. The length is checked before the copy, which takes exactly 4 bytes.
bool Progress_Record(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (id != EBrannochId::Progress_Value || length != 4)
        return true;
    auto& seen = *static_cast<SProgressSeen*>(context);
    float value = 0;
    std::memcpy(&value, data, 4);
    const std::lock_guard<std::mutex> hold(seen.mutex);
    seen.values.push_back(value);
    seen.offTestThread.push_back(std::this_thread::get_id() != seen.testThread);
    return true;
}

// The limit for waits that should succeed. Where a test asks for the state at this moment, it
// passes 0 instead.
constexpr unsigned Wait_ms = 30000;

class UpdateProcedure : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CM_Helper::Callback_Add(&m_seen, Progress_Record)); }
    // The order matters: a held update cannot end, so the hold goes first, then the wait lets the
    // thread finish, and only then is the callback removed. The thread posts into m_seen, which is
    // destroyed with the fixture.
    void TearDown() override
    {
        UF_Helper::Hold_Test_Set(false);
        EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
        CM_Helper::Callback_Remove(&m_seen, Progress_Record);
    }
    // Returns a copy made under the lock, so a test can compare it while an update is still
    // posting.
    std::vector<float> Values()
    {
        const std::lock_guard<std::mutex> hold(m_seen.mutex);
        return m_seen.values;
    }
    // Channel and head board are fixed, so two requests differ only in type and path, the two
    // things a start is checked by.
    static UpdateFWProcedure::SInParam Request(int32_t type, const std::wstring& path)
    {
        return {.channelIndex = 1, .boardType = type, .headBoardIndex = 2, .filePath = path};
    }

    SProgressSeen m_seen;
};

// The hold and the cut both act between the last two entries, so tests expect this list without
// its 100 in those cases.
const std::vector<float> AllSteps = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
} // namespace

TEST_F(UpdateProcedure, AnUpdatePostsTenStepsToAHundredFromItsOwnThread)
{
    // With nothing started yet, a wait of 0 already succeeds.
    EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(0));
    const std::wstring file = UpdateFile_Write("head.dat", 3);
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(3, file)));
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    EXPECT_EQ(Values(), AllSteps);
    // Locked only after Values() has returned, because Values() takes the same mutex and
    // std::mutex cannot be locked twice by one thread.
    const std::lock_guard<std::mutex> hold(m_seen.mutex);
    EXPECT_EQ(m_seen.offTestThread, std::vector<bool>(10, true));
    EXPECT_EQ(UF_Helper::Started_Test_Get(), std::vector<UpdateFWProcedure::SInParam>{Request(3, file)});
}

// Each refused request is wrong in one way: a good file of another type, or no file at all.
// Refused starts run nothing, post nothing and are not listed.
TEST_F(UpdateProcedure, OnlyAFileOfTheRequestsTypeStarts)
{
    const std::wstring main = UpdateFile_Write("main.dat", 1);
    const std::wstring motion = UpdateFile_Write("motion.dat", 4);
    EXPECT_FALSE(UF_Helper::Cadwallow_Start(Request(3, main)));
    EXPECT_FALSE(UF_Helper::Cadwallow_Start(Request(1, motion)));
    EXPECT_FALSE(UF_Helper::Cadwallow_Start(Request(1, L"/no/such/file.dat")));
    EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(0));
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());
    EXPECT_TRUE(Values().empty());
    // The update is left running on purpose of the fixture's TearDown, which waits for it.
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(4, motion)));
}

TEST_F(UpdateProcedure, HeldUpdateRefusesASecondStartAndRunsOnWhenReleased)
{
    const std::wstring file = UpdateFile_Write("main.dat", 1);
    UF_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(1, file)));
    // Without this wait the checks below would race with the update's thread; once the hold is
    // reached, the nine values up to 90 have been posted.
    ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(Wait_ms));
    EXPECT_FALSE(UF_Helper::Cadwallow_WaitExit(0));
    EXPECT_FALSE(UF_Helper::Cadwallow_Start(Request(1, file)));
    EXPECT_EQ(Values(), std::vector<float>(AllSteps.begin(), AllSteps.end() - 1));
    UF_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    EXPECT_EQ(Values(), AllSteps);
    // The refused second start is not recorded, so one entry remains.
    EXPECT_EQ(UF_Helper::Started_Test_Get().size(), 1u);
    // Another may start once it ended.
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(1, file)));
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    // The recorder is not cleared between the runs: two full runs of ten steps make 20 values.
    EXPECT_EQ(Values().size(), 20u);
}

TEST_F(UpdateProcedure, TheFailHooksRefuseOneStartAndCutOneUpdate)
{
    const std::wstring file = UpdateFile_Write("head.dat", 3);
    UF_Helper::NextStart_Test_Fail();
    EXPECT_FALSE(UF_Helper::Cadwallow_Start(Request(3, file)));
    EXPECT_TRUE(UF_Helper::Started_Test_Get().empty());

    UF_Helper::NextUpdate_Test_Unfinished();
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(3, file)));
    // The wait succeeds although the update was cut, because it only tells that the thread ended.
    // Completion shows in the 100, which is absent here.
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    EXPECT_EQ(Values(), std::vector<float>(AllSteps.begin(), AllSteps.end() - 1));

    // Each hook takes one start or update only.
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(3, file)));
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    EXPECT_EQ(Values().back(), 100.0f);
}

TEST_F(UpdateProcedure, TheReleaseJoinsARunningUpdate)
{
    const std::wstring file = UpdateFile_Write("main.dat", 1);
    UF_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(1, file)));
    ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(Wait_ms));
    // The hold is still on, so the release has to wake the held thread before joining it, or this
    // call would not return.
    ASSERT_TRUE(UF_Helper::UnInitialize());
    // Joined: nothing runs, and the held last step never came.
    EXPECT_TRUE(UF_Helper::Cadwallow_WaitExit(0));
    EXPECT_EQ(Values().size(), 9u);
    // The library starts again after its release.
    UF_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(UF_Helper::Initialize());
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(1, file)));
    ASSERT_TRUE(UF_Helper::Cadwallow_WaitExit(Wait_ms));
    EXPECT_EQ(Values().back(), 100.0f);
}

TEST_F(UpdateProcedure, AProcessEndingDuringAHeldUpdateExitsCleanly)
{
    const std::wstring file = UpdateFile_Write("main.dat", 1);
    UF_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(UF_Helper::Cadwallow_Start(Request(1, file)));
    ASSERT_TRUE(UF_Helper::Hold_Test_WaitReached(Wait_ms));
    // std::exit does not return to gtest, so TearDown never runs and the callback has to be
    // removed here. The hold stays on, which leaves the update waiting when the process ends.
    CM_Helper::Callback_Remove(&m_seen, Progress_Record);
    // The thread is ended and joined by the library when the process ends.
    std::exit(0);
}
