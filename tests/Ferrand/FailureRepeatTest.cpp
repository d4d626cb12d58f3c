// A failure that a poll meets every cycle: its first time and each tenfold count of the run are to be
// logged, with the count; a success ends the run; places count apart.
#include <gtest/gtest.h>

#include <vector>

#include "CFailureRepeat.h"

TEST(FailureRepeat, FirstAndEachTenfoldOfARunPerPlace)
{
    std::vector<uint64_t> logged;
    for (int i = 0; i < 1200; ++i)
        if (const uint64_t n = CFailureRepeat::Failed("poll", 1))
            logged.push_back(n);
    EXPECT_EQ(logged, (std::vector<uint64_t>{1, 10, 100, 1000}));
    // Another place has its own run; a line of the same function is another place.
    EXPECT_EQ(CFailureRepeat::Failed("other", 1), 1u);
    EXPECT_EQ(CFailureRepeat::Failed("poll", 2), 1u);
    // A success ends the run: the next failure there is the first again.
    CFailureRepeat::Succeeded("poll", 1);
    EXPECT_EQ(CFailureRepeat::Failed("poll", 1), 1u);
    EXPECT_EQ(CFailureRepeat::Failed("poll", 1), 0u);
    EXPECT_EQ(CFailureRepeat::Failed("other", 1), 0u);
    CFailureRepeat::Succeeded("unknown", 9);  // nothing to end
    // A new start-up of the device objects ends every run.
    CFailureRepeat::Runs_Clear();
    EXPECT_EQ(CFailureRepeat::Failed("other", 1), 1u);
}
