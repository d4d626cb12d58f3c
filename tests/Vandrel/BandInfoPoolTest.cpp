// The band records' pool on the road's budget: its first record whatever the budget, a further one only
// within it (and then surely had by the get that was told so), a record's bytes counted as it is listed,
// following them when two pools' records swap their bytes, and all given back when the pool goes.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "CBandInfoQueueBuffer.h"
#include "CBoardBandHome.h"

namespace
{
constexpr int64_t kSourceBand = 4000;

class BandInfoPoolTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        while (CBandBudget::Road().Limit_Bytes() != 0)
            CBandBudget::Road().Job_End();
    }
    static CBandBudget& Budget() { return CBandBudget::Road(); }

    static void Bytes_Set(BandInfo_Base& record, int bytes)
    {
        ASSERT_TRUE(record.expandBuffer_Ref().buffer_valid_len(bytes, true));
    }
};

TEST_F(BandInfoPoolTest, MakesItsFirstRecordWhateverTheBudgetAndFurtherOnesOnlyWithinIt)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 1));
    CBandBudget::CHold other;
    other.Set(kSourceBand); // a band pool holds the whole budget already
    {
        CBandInfoQueueBuffer pool;
        ASSERT_TRUE(pool.Create_Growing("records", 3));
        BandInfo_Base* first = nullptr;
        ASSERT_TRUE(pool.empty_wait_pop(0));
        ASSERT_TRUE(pool.empty_pop(first, 0));
        Bytes_Set(*first, 1500);
        ASSERT_TRUE(pool.full_push(first, 0));
        EXPECT_EQ(Budget().Used_Bytes(), kSourceBand + 1500) << "the first record's bytes count as listed";
        EXPECT_FALSE(pool.empty_wait_pop(0)) << "no room for a second record";
        BandInfo_Base* none = nullptr;
        EXPECT_FALSE(pool.empty_pop(none, 0));

        // Room for one record of the size the pool's records have: the get told so has it.
        other.Set(kSourceBand - 3000);
        ASSERT_TRUE(pool.empty_wait_pop(0));
        other.Set(kSourceBand - 2000); // another pool takes room meanwhile
        BandInfo_Base* second = nullptr;
        ASSERT_TRUE(pool.empty_pop(second, 0));
        Bytes_Set(*second, 1500);
        ASSERT_TRUE(pool.full_push(second, 0));
        EXPECT_EQ(Budget().Used_Bytes(), kSourceBand - 2000 + 3000);
        EXPECT_FALSE(pool.empty_wait_pop(0));

        // A record back serves the next get, whatever the budget.
        BandInfo_Base* back = nullptr;
        ASSERT_TRUE(pool.full_pop(back, 0));
        ASSERT_TRUE(pool.empty_push(back, 0));
        ASSERT_TRUE(pool.empty_wait_pop(0));
        BandInfo_Base* again = nullptr;
        ASSERT_TRUE(pool.empty_pop(again, 0));
        EXPECT_EQ(again, back);
        ASSERT_TRUE(pool.empty_push(again, 0));
        EXPECT_EQ(pool.element_count(), 2);
    }
    EXPECT_EQ(Budget().Used_Bytes(), kSourceBand - 2000) << "the records' bytes go back with the pool";
}

TEST_F(BandInfoPoolTest, BytesSwappedBetweenTwoPoolsRecordsAreCountedOnceWhereTheyAre)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 8));
    const int64_t before = Budget().Used_Bytes();
    auto upstream = std::make_unique<CBandInfoQueueBuffer>();
    auto downstream = std::make_unique<CBandInfoQueueBuffer>();
    ASSERT_TRUE(upstream->Create_Growing("upstream", 2));
    ASSERT_TRUE(downstream->Create_Growing("downstream", 1));
    BandInfo_Base* a = nullptr;
    BandInfo_Base* b = nullptr;
    ASSERT_TRUE(upstream->empty_pop(a, 0));
    ASSERT_TRUE(downstream->empty_pop(b, 0));
    Bytes_Set(*a, 1200);
    ASSERT_TRUE(upstream->full_push(a, 0));
    ASSERT_TRUE(upstream->full_pop(a, 0));
    // The downstream stage takes the bytes and gives its record's (none) back, as the data processor does.
    std::swap(a->expandBuffer_Ref(), b->expandBuffer_Ref());
    ASSERT_TRUE(downstream->full_push(b, 0));
    ASSERT_TRUE(upstream->empty_push(a, 0));
    EXPECT_EQ(Budget().Used_Bytes(), before + 1200);
    upstream.reset();
    EXPECT_EQ(Budget().Used_Bytes(), before + 1200) << "the bytes are downstream's";
    downstream.reset();
    EXPECT_EQ(Budget().Used_Bytes(), before);
}

// A board band lent to a record: its bytes travel with the record from pool to pool uncopied and are
// counted once, on the band pool's part; the band stays out of its pool until the last record comes back
// free, then returns with its own bytes. A band that comes back after its pool's owner closed the home
// is freed (the leak check sees it).
TEST_F(BandInfoPoolTest, ALentBoardBandTravelsWithTheRecordsAndGoesBackWhenTheLastComesBackFree)
{
    ASSERT_TRUE(Budget().Job_Begin(kSourceBand, 8));
    const int64_t before = Budget().Used_Bytes();
    CBandDataQueueBuffer board;
    ASSERT_TRUE(board.Create_Growing("board", 2));
    auto home = std::make_shared<CBoardBandHome>(&board);
    auto upstream = std::make_unique<CBandInfoQueueBuffer>();
    auto downstream = std::make_unique<CBandInfoQueueBuffer>();
    ASSERT_TRUE(upstream->Create_Growing("upstream", 1));
    ASSERT_TRUE(downstream->Create_Growing("downstream", 1));

    CBandData* band = nullptr;
    ASSERT_TRUE(board.empty_pop(band, 0));
    ASSERT_TRUE(band->Create(1200 * 8, 1, 1, 1));
    band->m_buffer[7] = 0x5A;
    ASSERT_TRUE(board.full_push(band, 0));
    ASSERT_TRUE(board.full_pop(band, 0));
    const uint8_t* bytes = band->m_buffer;
    const int length = band->m_validLen;
    const int64_t counted = Budget().Used_Bytes();
    EXPECT_GE(counted, before + 1200);

    BandInfo_Base* a = nullptr;
    BandInfo_Base* b = nullptr;
    ASSERT_TRUE(upstream->empty_pop(a, 0));
    ASSERT_TRUE(downstream->empty_pop(b, 0));
    a->BandData_Lend(*band, home);
    EXPECT_EQ(a->expandBuffer().m_buffer, bytes);
    EXPECT_EQ(a->expandBuffer().m_validLen, length);
    EXPECT_EQ(a->bandData_Property().BytesPerLine, band->Property().BytesPerLine);
    ASSERT_TRUE(upstream->full_push(a, 0));
    ASSERT_TRUE(upstream->full_pop(a, 0));
    b->Record_Take(*a);
    ASSERT_TRUE(upstream->empty_push(a, 0));
    ASSERT_TRUE(downstream->full_push(b, 0));
    EXPECT_EQ(b->expandBuffer().m_buffer, bytes) << "moved on, not copied";
    EXPECT_FALSE(a->BandData_Lent());
    EXPECT_EQ(home->Lent_Count(), 1);
    EXPECT_EQ(board.empty_element_count(), 0) << "the band is still out on the record";
    EXPECT_EQ(Budget().Used_Bytes(), counted) << "the bytes count once, on the band pool";

    ASSERT_TRUE(downstream->full_pop(b, 0));
    ASSERT_TRUE(downstream->empty_push(b, 0));
    EXPECT_EQ(home->Lent_Count(), 0);
    ASSERT_EQ(board.empty_element_count(), 1);
    CBandData* back = nullptr;
    ASSERT_TRUE(board.empty_pop(back, 0));
    EXPECT_EQ(back, band);
    EXPECT_EQ(back->m_buffer, bytes);
    EXPECT_EQ(back->m_validLen, length);
    EXPECT_EQ(back->m_buffer[7], 0x5A);
    EXPECT_EQ(b->expandBuffer().m_buffer, nullptr) << "the record keeps no bytes of the band";
    EXPECT_EQ(Budget().Used_Bytes(), counted);

    // Lent again, the home closed (its pool about to go), the record deleted with the band still on it.
    ASSERT_TRUE(downstream->empty_pop(b, 0));
    b->BandData_Lend(*back, home);
    ASSERT_TRUE(board.element_count() == 1);
    home->Close();
    delete b;
    EXPECT_EQ(board.empty_element_count(), 0) << "freed, not listed in a pool that may be gone";
    upstream.reset();
    downstream.reset();
}

TEST_F(BandInfoPoolTest, WithoutAJobMakesRecordsUpToItsLimit)
{
    CBandInfoQueueBuffer pool;
    ASSERT_TRUE(pool.Create_Growing("records", 2));
    BandInfo_Base* records[3] = {};
    ASSERT_TRUE(pool.empty_pop(records[0], 0));
    Bytes_Set(*records[0], 100000);
    ASSERT_TRUE(pool.full_push(records[0], 0));
    ASSERT_TRUE(pool.empty_pop(records[1], 0));
    EXPECT_FALSE(pool.empty_pop(records[2], 0)) << "the limit";
    ASSERT_TRUE(pool.empty_push(records[1], 0));
}
} // namespace
