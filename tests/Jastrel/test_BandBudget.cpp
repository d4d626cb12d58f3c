// The road's budget of band memory and the band pools that draw on it: the setting's count and its
// refusal, the bands granted whatever the budget, a band past it held back until one comes back, the
// bytes of a band that grew, every byte given back when the pools go, bands warmed ahead of use within
// the same limits, and the memory of a job's bands kept for the next job of their size.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BufferKeep.h"
#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"

namespace
{
constexpr int64_t kSourceBand = 4000;

// A band of `bytes` bytes (1 bit, one line).
void Band_Size(CBandData& band, int bytes)
{
    ASSERT_TRUE(band.Create(bytes * 8, 1, 1, 1));
}

class BandBudgetTest : public ::testing::Test
{
protected:
    void SetUp() override { CTiberonClock::SpeedFactor_Set(50); }
    void TearDown() override
    {
        while (CBandBudget::Road().Limit_Bytes() != 0)
            CBandBudget::Road().Job_End();
        CBandBudget::Kept_Release();
        CTiberonClock::SpeedFactor_Set(1);
    }
    static CBandBudget& Budget() { return CBandBudget::Road(); }
};

TEST_F(BandBudgetTest, CountsInSourceBandsOfTheJobAndRefusesACountBelowTheNeed)
{
    EXPECT_EQ(Budget().Limit_Bytes(), 0) << "no job: unbounded";
    EXPECT_TRUE(Budget().Fits(int64_t(1) << 40));
    const struct
    {
        int setting;
        bool accepted;
        int bands;
    } cases[] = {
        {0, true, CBandBudget::kDefault_SourceBands},
        {CBandBudget::kLeast_SourceBands, true, CBandBudget::kLeast_SourceBands},
        {12, true, 12},
        {-1, false, CBandBudget::kDefault_SourceBands},
        {-3, false, CBandBudget::kDefault_SourceBands},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(Budget().Job_Begin(kSourceBand, c.setting), c.accepted);
        EXPECT_EQ(Budget().Limit_Bytes(), kSourceBand * c.bands);
        EXPECT_EQ(Budget().SourceBand_Bytes(), kSourceBand);
        Budget().Job_End();
        EXPECT_EQ(Budget().Limit_Bytes(), 0);
    }
    // Two colour groups' jobs at once share one budget of the larger band; it closes with the last.
    Budget().Job_Begin(kSourceBand, 0);
    Budget().Job_Begin(2 * kSourceBand, 0);
    EXPECT_EQ(Budget().Limit_Bytes(), 2 * kSourceBand * CBandBudget::kDefault_SourceBands);
    Budget().Job_End();
    EXPECT_NE(Budget().Limit_Bytes(), 0);
    Budget().Job_End();
    EXPECT_EQ(Budget().Limit_Bytes(), 0);
}

TEST_F(BandBudgetTest, APoolMakesItsNeedWhateverTheBudgetAndFurtherBandsOnlyWithinIt)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 2)); // 8000 bytes
    const int64_t before = Budget().Used_Bytes();
    {
        auto pool = std::make_unique<CBandDataQueueBuffer>();
        ASSERT_TRUE(pool->Create_Growing("pool", 3));
        // Another holder takes the whole budget: the pool's first band still comes.
        Budget().Take_Anyway(2 * kSourceBand);
        CBandData* first = nullptr;
        ASSERT_TRUE(pool->empty_pop(first, 0));
        Band_Size(*first, 1000);
        ASSERT_TRUE(pool->full_push(first, 0));
        EXPECT_EQ(pool->Budget_Bytes(), 1000) << "a band counts its bytes once it is listed";
        // A second band of the size the pool's bands have does not fit: the get waits as at a limit.
        CBandData* second = nullptr;
        EXPECT_FALSE(pool->empty_wait_pop(0));
        EXPECT_FALSE(pool->empty_pop(second, 20));
        EXPECT_EQ(pool->element_count(), 1);
        // Room on the budget: it is made, and taken at that size before it is filled.
        Budget().Give(2 * kSourceBand);
        EXPECT_TRUE(pool->empty_wait_pop(0));
        ASSERT_TRUE(pool->empty_pop(second, 0));
        EXPECT_EQ(pool->element_count(), 2);
        EXPECT_EQ(Budget().Used_Bytes() - before, 2000);
        // It grows in use: the growth counts as it is listed again.
        Band_Size(*second, 3000);
        ASSERT_TRUE(pool->full_push(second, 0));
        EXPECT_EQ(pool->Budget_Bytes(), 4000);
        EXPECT_EQ(Budget().Used_Bytes() - before, 4000);
        // A third band, taken at 3000, fits the 4000 left.
        CBandData* third = nullptr;
        ASSERT_TRUE(pool->empty_pop(third, 0));
        EXPECT_EQ(Budget().Used_Bytes() - before, 7000);
        delete third; // a stage's own band: the pool still gives back its grant when it goes
    }
    EXPECT_EQ(Budget().Used_Bytes(), before) << "the pool gave back every byte it held";
}

TEST_F(BandBudgetTest, APoolWithAWindowOfNeedMakesItWholeOnAFullBudget)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, CBandBudget::kLeast_SourceBands));
    Budget().Take_Anyway(2 * kSourceBand);
    {
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("window", 4));
        pool.Budget_Need_Set(3);
        CBandData* bands[3] = {};
        for (CBandData*& band : bands)
        {
            ASSERT_TRUE(pool.empty_pop(band, 0));
            Band_Size(*band, 500);
        }
        for (CBandData* band : bands)
            ASSERT_TRUE(pool.full_push(band, 0));
        CBandData* more = nullptr;
        EXPECT_FALSE(pool.empty_pop(more, 0)) << "the fourth is past the need and the budget";
        EXPECT_EQ(pool.Budget_Bytes(), 1500);
    }
    Budget().Give(2 * kSourceBand);
    EXPECT_EQ(Budget().Used_Bytes(), 0);
}
// A pool whose consumer gains nothing from more bands makes its need and no more, however much room
// the budget has (a closed budget included); a band back serves the next get.
TEST_F(BandBudgetTest, APoolWithAMostMakesNoMoreWhateverTheRoom)
{
    for (const bool open : {true, false})
    {
        if (open)
        {
            ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 8));
        }
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("most", 3));
        pool.Budget_Need_Set(2);
        pool.Budget_Most_Set(2);
        CBandData* bands[2] = {};
        for (CBandData*& band : bands)
        {
            ASSERT_TRUE(pool.empty_pop(band, 0));
            Band_Size(*band, 500);
        }
        CBandData* more = nullptr;
        EXPECT_FALSE(pool.empty_wait_pop(0)) << (open ? "an open budget" : "no job");
        EXPECT_FALSE(pool.empty_pop(more, 0));
        ASSERT_TRUE(pool.empty_push(bands[1], 0));
        ASSERT_TRUE(pool.empty_pop(more, 0));
        EXPECT_EQ(more, bands[1]);
        ASSERT_TRUE(pool.empty_push(more, 0));
        ASSERT_TRUE(pool.empty_push(bands[0], 0));
        EXPECT_EQ(pool.element_count(), 2);
        if (open)
            Budget().Job_End();
    }
    EXPECT_EQ(Budget().Used_Bytes(), 0);
}

TEST_F(BandBudgetTest, AHoldCountsItsSizeWhateverTheBudgetAndGivesItBack)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, CBandBudget::kLeast_SourceBands));
    Budget().Take_Anyway(2 * kSourceBand);
    {
        CBandBudget::CHold hold;
        hold.Set(3000);
        EXPECT_EQ(Budget().Used_Bytes(), 2 * kSourceBand + 3000) << "granted on a full budget";
        EXPECT_FALSE(Budget().Fits(1));
        hold.Set(1000);
        EXPECT_EQ(Budget().Used_Bytes(), 2 * kSourceBand + 1000) << "a shrunk buffer gives back the difference";
    }
    EXPECT_EQ(Budget().Used_Bytes(), 2 * kSourceBand) << "the hold gave back what it held when it went";
    Budget().Give(2 * kSourceBand);
}

// The breakdown at the most bytes held names each pool and hold with what it held then, a negative hold
// (bytes counted twice while lent) included, and what was taken outside them as "other".
TEST_F(BandBudgetTest, TheMostBytesHeldAreBrokenDownByHolder)
{
    Budget().PeakBreakdown_Set(true);
    auto pools = std::make_unique<CBandDataQueueBuffer[]>(2);
    ASSERT_TRUE(pools[0].Create_Growing("alpha", 2));
    ASSERT_TRUE(pools[1].Create_Growing("alpha", 2));
    auto beta = std::make_unique<CBandDataQueueBuffer>();
    ASSERT_TRUE(beta->Create_Growing("beta", 2));
    CBandBudget::CHold lent("lent");
    lent.Set(-500);
    CBandData* bands[3] = {};
    CBandDataQueueBuffer* owners[3] = {&pools[0], &pools[1], beta.get()};
    const int sizes[3] = {1000, 2000, 500};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(owners[i]->empty_pop(bands[i], 0));
        Band_Size(*bands[i], sizes[i]);
        ASSERT_TRUE(owners[i]->full_push(bands[i], 0));
    }
    Budget().Take_Anyway(100);
    const int64_t peak = Budget().Peak_Bytes();
    const auto holders = Budget().Peak_Holders();
    int64_t sum = 0;
    std::map<std::string, int64_t> byName;
    for (const auto& [name, bytes] : holders)
    {
        byName[name] = bytes;
        sum += bytes;
    }
    EXPECT_EQ(sum, peak);
    EXPECT_EQ(byName["alpha x2"], 3000);
    EXPECT_EQ(byName["beta x1"], 500);
    EXPECT_EQ(byName["lent x1"], -500);
    EXPECT_EQ(byName["other"], 100);
    EXPECT_EQ(holders.front().first, "alpha x2") << "largest first";
    Budget().Give(100);
}

TEST_F(BandBudgetTest, APoolWarmsItsBandsAheadWithinItsLimitAndTheBudgetAndNeverWaits)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 2)); // 8000 bytes
    {
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("pool", 3));
        pool.Budget_Need_Set(2);
        // Another holder takes the whole budget: the need is warmed, a third band is not made.
        Budget().Take_Anyway(2 * kSourceBand);
        EXPECT_EQ(pool.Warm(5, 2000), 2);
        EXPECT_EQ(pool.element_count(), 2);
        EXPECT_EQ(pool.empty_element_count(), 2) << "warmed bands are listed free";
        EXPECT_EQ(pool.Budget_Bytes(), 4000) << "and counted at the room they were given";
        // A warmed band has its room: a band of that size uses it as it is, and its bytes are the band's.
        CBandData* band = nullptr;
        ASSERT_TRUE(pool.empty_pop(band, 0));
        ASSERT_EQ(band->buffer_capacity_get(), 2000);
        const uint8_t* room = band->m_buffer;
        Band_Size(*band, 2000);
        EXPECT_EQ(band->m_buffer, room);
        ASSERT_TRUE(pool.full_push(band, 0));
        // Warming again keeps what the free band holds and makes nothing past the limit.
        Budget().Give(2 * kSourceBand);
        EXPECT_EQ(pool.Warm(3, 1000), 2) << "the free band and one new one, not the band in the full list";
        EXPECT_EQ(pool.element_count(), 3);
        EXPECT_EQ(pool.Budget_Bytes(), 5000);
        EXPECT_EQ(pool.Warm(1, 0), 0) << "no size: nothing to warm";
    }
    EXPECT_EQ(Budget().Used_Bytes(), 0) << "the pool gave back every byte it held";
}

// The bands that go with a job's pools keep their memory for the next job, within the job's budget
// beside what the road still holds (here a hold of 1 MiB): the next job of the same source band takes
// that very memory back; one of another source band, or a take that finds the road at its budget,
// gives it back to the system; between jobs no more than the budget is kept.
TEST_F(BandBudgetTest, AJobsBandsAreKeptWithinItsBudgetForTheNextJobOfTheirSize)
{
    constexpr int kMiB = 1 << 20;
    constexpr int kBand = 3 * kMiB / 2;
    constexpr int64_t kSource = 2 * kMiB; // a budget of 2 source bands: 4 MiB
    // A job's pool of three granted bands of kBand bytes, gone at the job's end; their memory.
    const auto pool_Run = [&](std::set<const uint8_t*>& memory) {
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("pool", 3));
        pool.Budget_Need_Set(3);
        std::vector<CBandData*> bands(3, nullptr);
        for (CBandData*& band : bands)
        {
            ASSERT_TRUE(pool.empty_pop(band, 0));
            Band_Size(*band, kBand);
            memory.insert(band->m_buffer);
        }
        for (CBandData* band : bands)
            ASSERT_TRUE(pool.empty_push(band, 0));
    };

    ASSERT_TRUE(Budget().Job_Begin(kSource, 2));
    std::set<const uint8_t*> first;
    {
        CBandBudget::CHold hold("ring");
        hold.Set(kMiB);
        pool_Run(first);
        EXPECT_EQ(Budget().Kept_Bytes(), 2 * kBand) << "two bands fit the budget beside the hold, the third does not";
    }
    Budget().Job_End();
    EXPECT_EQ(Budget().Kept_Bytes(), 2 * kBand) << "kept between jobs";
    EXPECT_LE(Budget().Kept_Bytes(), 2 * kSource);

    ASSERT_TRUE(Budget().Job_Begin(kSource, 2));
    std::set<const uint8_t*> second;
    {
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("pool", 2));
        pool.Budget_Need_Set(2);
        CBandData* bands[2] = {};
        for (CBandData*& band : bands)
        {
            ASSERT_TRUE(pool.empty_pop(band, 0));
            Band_Size(*band, kBand);
            EXPECT_EQ(first.count(band->m_buffer), 1u) << "the next job's band has the last job's memory";
            second.insert(band->m_buffer);
        }
        EXPECT_EQ(second.size(), 2u);
        EXPECT_EQ(Budget().Kept_Bytes(), 0) << "all of it taken back";
        for (CBandData* band : bands)
            ASSERT_TRUE(pool.full_push(band, 0));
    }
    Budget().Job_End();
    EXPECT_EQ(Budget().Kept_Bytes(), 2 * kBand);

    // A job of another source band: its bands' sizes would not fit, the memory goes as it opens.
    ASSERT_TRUE(Budget().Job_Begin(2 * kSource, 2));
    EXPECT_EQ(Budget().Kept_Bytes(), 0);
    std::set<const uint8_t*> third;
    pool_Run(third);
    Budget().Job_End();
    EXPECT_EQ(Budget().Kept_Bytes(), 3 * kBand) << "its bands fit its budget of 8 MiB";

    // The same source band again, whose stages ask for other sizes: the memory stays until the road is
    // at its budget, then goes.
    ASSERT_TRUE(Budget().Job_Begin(2 * kSource, 2));
    EXPECT_EQ(Budget().Kept_Bytes(), 3 * kBand);
    EXPECT_TRUE(Budget().Take(3 * kSource));
    EXPECT_FALSE(Budget().Take(2 * kSource));
    EXPECT_EQ(Budget().Kept_Bytes(), 0);
    Budget().Give(3 * kSource);
    Budget().Job_End();
    EXPECT_EQ(Budget().Used_Bytes(), 0);
}
} // namespace
