/*
 * Checks the busy count kept for each kind of thread, which is shared by the whole process.
 * TSM_ThreadStatus_Add raises or lowers it, CAutoReleaseThreadBusy does both by scope, and a kind
 * is busy while its count is above zero. Because the counts outlive a test, the tests mark
 * different kinds and leave them balanced.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "CCustomThreadStatus.h"

TEST(ThreadStatus, UnmarkedKindIsIdle)
{
    EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(ECustomThreadId::UserInterface));
    EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(static_cast<ECustomThreadId>(12345)));
}

TEST(ThreadStatus, KindStaysBusyUntilTheLastHolderReleases)
{
    const auto id = ECustomThreadId::DataProcess;
    {
        CAutoReleaseThreadBusy outer(id);
        EXPECT_TRUE(TSM_ThreadStatus_IsBusy_Get(id));
        {
            CAutoReleaseThreadBusy inner(id);
            EXPECT_TRUE(TSM_ThreadStatus_IsBusy_Get(id));
        }
        // The inner holder's release only takes the count from 2 to 1.
        EXPECT_TRUE(TSM_ThreadStatus_IsBusy_Get(id));
        EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(ECustomThreadId::DataSend)); // kinds are separate
    }
    EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(id));
}

TEST(ThreadStatus, ReleaseWithoutMarkFailsAndLeavesNoDebt)
{
    const auto id = ECustomThreadId::FileParse;
    EXPECT_FALSE(TSM_ThreadStatus_Add(id, false));
    EXPECT_FALSE(TSM_ThreadStatus_Add(id, false));
    // One mark is enough again: the failed releases left the count at zero.
    EXPECT_TRUE(TSM_ThreadStatus_Add(id, true));
    EXPECT_TRUE(TSM_ThreadStatus_IsBusy_Get(id));
    EXPECT_TRUE(TSM_ThreadStatus_Add(id, false));
    EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(id));
    EXPECT_FALSE(TSM_ThreadStatus_Add(id, false));
}

TEST(ThreadStatus, ParallelHoldersBalance)
{
    const auto id = ECustomThreadId::MotorMove;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
            {
                CAutoReleaseThreadBusy busy(id);
                // This thread's own mark is still held here, so idle would mean that another
                // thread's release had cancelled it. A lost update among the 4 * 500 pairs could
                // also leave the kind busy after the joins.
                if (!TSM_ThreadStatus_IsBusy_Get(id))
                    ++failures;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_FALSE(TSM_ThreadStatus_IsBusy_Get(id));
}
