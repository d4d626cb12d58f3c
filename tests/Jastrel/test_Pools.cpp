// The band pool instance: creation, time-outs, order, the complete flag, ownership, many threads, and
// the growing pool that makes its bands on demand.
#include <gtest/gtest.h>

#include "CBandDataQueueBuffer.h"
#include "CTiberonClock.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace
{
// A band that counts its deletions, to see who deletes what.
class CountedBand : public CBandData
{
public:
    // The index doubles as the band's identity, which the tests read back to check order.
    explicit CountedBand(int id) { Index_Set(id); }
    // The pool deletes through CBandData pointers, so the count relies on the base destructor
    // being virtual.
    ~CountedBand() override { ++s_deleted; }
    static inline std::atomic<int> s_deleted{0};
};

// The bands are raw pointers owned by nobody until Create takes them; index i is also the position
// in the list.
std::vector<CBandData*> Bands_Make(int count)
{
    std::vector<CBandData*> bands;
    for (int i = 0; i < count; ++i)
        bands.push_back(new CountedBand(i));
    return bands;
}

// Fills the full list with the next count free bands, in the empty list's order.
void Pool_Fill(CBandDataQueueBuffer& pool, int count)
{
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // partly filled pool.
    for (int i = 0; i < count; ++i)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(pool.empty_pop(band, 0));
        ASSERT_TRUE(pool.full_push(band, 0));
    }
}

class BandPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factor is set by a static call and outlasts the test, so TearDown puts 1 back for
        // the tests that follow.
        CTiberonClock::SpeedFactor_Set(50);
        // The counter is shared by the tests of this file, so each one has to start it from zero.
        CountedBand::s_deleted = 0;
    }
    void TearDown() override { CTiberonClock::SpeedFactor_Set(1); }
};
} // namespace

TEST_F(BandPoolTest, CreateListsElementsInOrderAndGrowsTooSmallCapacity)
{
    struct Case
    {
        int count;
        int capacity;
        int expectedCapacity;
    };
    // A capacity below the element count grows to it, so no element is lost and the count stays true.
    for (const Case& c : {Case{3, 0, 3}, Case{3, 5, 5}, Case{4, 2, 4}, Case{0, 0, 0}})
    {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << ", capacity " << c.capacity);
        // SetUp zeroes the counter once per test, not once per case.
        CountedBand::s_deleted = 0;
        {
            // The inner block ends the pool's life before the deletions are counted.
            CBandDataQueueBuffer pool;
            ASSERT_TRUE(pool.Create(Bands_Make(c.count), "pool", c.capacity));
            EXPECT_EQ(pool.capacity(), c.expectedCapacity);
            EXPECT_EQ(pool.element_count(), c.count);
            EXPECT_EQ(pool.empty_element_count(), c.count);
            EXPECT_FALSE(pool.complete_flag_get());
            for (int i = 0; i < c.count; ++i)
            {
                CBandData* band = nullptr;
                ASSERT_TRUE(pool.empty_pop(band, 0));
                EXPECT_EQ(band->Index(), i);
                // Each band moves on to the full list, so the count after the block shows that the
                // destructor empties that list too.
                ASSERT_TRUE(pool.full_push(band, 0));
            }
        }
        EXPECT_EQ(CountedBand::s_deleted, c.count);
    }
}

TEST_F(BandPoolTest, NewPoolHasNoLocation)
{
    CBandDataQueueBuffer pool;
    // -1 marks an index as unset, because 0 is a valid one, as the unit of the location set below
    // shows.
    EXPECT_EQ(pool.DataLocation().colorIndex, -1);
    EXPECT_EQ(pool.DataLocation().headIndex, -1);
    EXPECT_EQ(pool.DataLocation().unitIndex, -1);
    pool.DataLocation(SDataLocation{2, 1, 0});
    EXPECT_EQ(pool.DataLocation().headIndex, 1);
}

TEST_F(BandPoolTest, ZeroCapacityRefusesEveryPushButHasRoomEvent)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create({}, "none", 0));
    // With no capacity this wait still succeeds although the push after it is refused, so a
    // successful wait does not promise that a push will work.
    EXPECT_TRUE(pool.empty_wait_push(0));
    // The band lives on the stack. A pool that kept it after refusing it would delete an object
    // that was never made with new.
    CountedBand band(1);
    EXPECT_FALSE(pool.empty_push(&band, 0));
    EXPECT_FALSE(pool.full_push(&band, 0));
    EXPECT_FALSE(pool.element_expand(&band));
}

TEST_F(BandPoolTest, WaitsTimeOut)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create(Bands_Make(2), "pool", 2));
    CBandData* band = nullptr;
    // Create puts the bands in the empty list, so nothing can be taken from the full list yet,
    // with or without waiting.
    EXPECT_FALSE(pool.full_pop(band, 0));
    EXPECT_FALSE(pool.full_pop(band, 100));
    EXPECT_FALSE(pool.full_peek(band, 100));
    // A pop or peek that times out leaves the caller's pointer as it was.
    EXPECT_EQ(band, nullptr);

    // Fill the full list; a further push times out without taking the element.
    CBandData* a = nullptr;
    CBandData* b = nullptr;
    ASSERT_TRUE(pool.empty_pop(a, 0));
    ASSERT_TRUE(pool.empty_pop(b, 0));
    EXPECT_FALSE(pool.empty_pop(band, 100));
    // This wait asks for an empty list that has run dry, which holds once both bands are taken.
    EXPECT_TRUE(pool.empty_wait_empty(0));
    ASSERT_TRUE(pool.full_push(a, 0));
    ASSERT_TRUE(pool.full_push(b, 0));
    // This counts the free places, not the bands: with 2 bands in a capacity of 2 it is 0, while
    // full_element_count is 2.
    EXPECT_EQ(pool.full_buffer_count(), 0);
    EXPECT_FALSE(pool.full_wait_push(100));
    // A refused push leaves ownership with the caller, so a band on the stack can be used here.
    CountedBand extra(9);
    EXPECT_FALSE(pool.full_push(&extra, 100));
    EXPECT_EQ(pool.full_element_count(), 2);
}

TEST_F(BandPoolTest, FullListIsFirstInFirstOut)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create(Bands_Make(4), "pool", 4));
    Pool_Fill(pool, 4);
    CBandData* head = nullptr;
    // A peek hands out the oldest band without removing it, hence the count of 4 afterwards.
    ASSERT_TRUE(pool.full_peek(head, 0));
    EXPECT_EQ(head->Index(), 0);
    EXPECT_EQ(pool.full_element_count(), 4);
    for (int i = 0; i < 4; ++i)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(pool.full_pop(band, 0));
        EXPECT_EQ(band->Index(), i);
        // Giving the band back lets the pool delete it at the end; a band in no list would leak.
        ASSERT_TRUE(pool.empty_push(band, 0));
    }
    EXPECT_TRUE(pool.full_wait_empty(0));
}

TEST_F(BandPoolTest, CompleteFlagStaysUntilNextCreate)
{
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create(Bands_Make(1), "pool", 1));
    pool.complete_flag_set();
    // Reading the flag does not clear it, so several consumers can each see the end of the data.
    EXPECT_TRUE(pool.complete_flag_get());
    EXPECT_TRUE(pool.complete_flag_get());
    // The second Create deletes the first element with the old lists.
    ASSERT_TRUE(pool.Create(Bands_Make(1), "pool", 1));
    EXPECT_FALSE(pool.complete_flag_get());
    // Only the first pool's band is gone at this point; the second one is still listed and is
    // deleted with the pool.
    EXPECT_EQ(CountedBand::s_deleted, 1);
}

TEST_F(BandPoolTest, ExpandAndMoveFullToEmpty)
{
    CBandDataQueueBuffer pool;
    // Capacity 3 with 2 bands leaves exactly one place for element_expand.
    ASSERT_TRUE(pool.Create(Bands_Make(2), "pool", 3));
    // Moving from a full list that holds nothing counts as success.
    EXPECT_TRUE(pool.move_buffer_full_2_empty());
    EXPECT_EQ(pool.empty_element_count(), 2);

    auto* added = new CountedBand(7);
    // On success the pool owns the added band; the refused one below stays the caller's and may
    // live on the stack.
    ASSERT_TRUE(pool.element_expand(added));
    EXPECT_EQ(pool.element_count(), 3);
    CountedBand refused(8);
    EXPECT_FALSE(pool.element_expand(&refused));
    EXPECT_EQ(pool.element_count(), 3);

    Pool_Fill(pool, 3);
    EXPECT_TRUE(pool.move_buffer_full_2_empty());
    EXPECT_EQ(pool.full_element_count(), 0);
    EXPECT_EQ(pool.empty_element_count(), 3);
}

TEST_F(BandPoolTest, DeletesListedElementsButNotHeldOnes)
{
    std::unique_ptr<CBandData> held;
    {
        CBandDataQueueBuffer pool;
        ASSERT_TRUE(pool.Create(Bands_Make(4), "pool", 4));
        CBandData* band = nullptr;
        // The four bands end in four places: band 0 in the full list, 1 in the other list, 2 with
        // the caller and 3 still in the empty list. The pool deletes the three it lists, and the
        // held one goes with its unique_ptr.
        ASSERT_TRUE(pool.empty_pop(band, 0));
        ASSERT_TRUE(pool.full_push(band, 0));
        ASSERT_TRUE(pool.empty_pop(band, 0));
        ASSERT_TRUE(pool.other_push(band, 0));
        ASSERT_TRUE(pool.empty_pop(band, 0));
        held.reset(band);
    }
    EXPECT_EQ(CountedBand::s_deleted, 3);
    held.reset();
    EXPECT_EQ(CountedBand::s_deleted, 4);
}

TEST_F(BandPoolTest, ManyProducersAndConsumersPassEachElementOnce)
{
    constexpr int Producers = 3;
    constexpr int Consumers = 3;
    constexpr int PerProducer = 400;
    CBandDataQueueBuffer pool;
    // Six bands carry 1200 items, so each band has to go round many times and both lists run empty
    // and full on the way.
    ASSERT_TRUE(pool.Create(Bands_Make(6), "pool", 6));

    std::vector<std::atomic<int>> seen(Producers * PerProducer);
    std::atomic<int> producersLeft{Producers};
    std::vector<std::thread> threads;
    for (int p = 0; p < Producers; ++p)
    {
        threads.emplace_back([&, p] {
            // The index moves on only after a successful push, so a time-out repeats the same item
            // instead of skipping it.
            for (int i = 0; i < PerProducer;)
            {
                CBandData* band = nullptr;
                if (!pool.empty_pop(band, 100))
                    continue;
                // Each producer has its own range of numbers: producer 2 at i = 399 writes 2 * 400
                // + 399 = 1199, the last place in seen.
                band->Index_Set(p * PerProducer + i);
                while (!pool.full_push(band, 100))
                {
                }
                ++i;
            }
            // The atomic decrement reaches 0 for one thread only, after the last push of all
            // producers. Setting the flag earlier could end consumers while items are still to
            // come.
            if (--producersLeft == 0)
                pool.complete_flag_set();
        });
    }
    for (int c = 0; c < Consumers; ++c)
    {
        threads.emplace_back([&] {
            for (;;)
            {
                // The flag is read before the wait. Once it is set no more bands are pushed, so a
                // wait that then fails means the work is done; in the reverse order, a band pushed
                // between the two steps could be missed.
                if (pool.complete_flag_get() && !pool.full_wait_pop(100))
                    return;
                CBandData* band = nullptr;
                // Another consumer may take the band between the wait and this pop, so a failed
                // pop only starts another round.
                if (!pool.full_pop(band, 100))
                    continue;
                // The index has to be read before the band goes back, because a producer may then
                // take the band and renumber it.
                ++seen[size_t(band->Index())];
                while (!pool.empty_push(band, 100))
                {
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const std::atomic<int>& n) { return n == 1; }));
    EXPECT_EQ(pool.empty_element_count(), 6);
    EXPECT_EQ(pool.element_count(), 6);
}

// A growing pool makes a band only when a get finds none free, up to its limit, and hands out the
// bands it made before it makes another; at the limit a get waits as in a pool made whole.
TEST_F(BandPoolTest, GrowingPoolMakesBandsOnDemandUpToItsLimitAndReusesThem)
{
    int made = 0;
    {
        CBandDataQueueBuffer pool;
        // The maker refers to made, which is declared outside the block and so outlives the pool.
        ASSERT_TRUE(pool.Create_Growing(
            [&] {
                ++made;
                return new CountedBand(made);
            },
            "growing", 3));
        EXPECT_EQ(pool.capacity(), 3);
        EXPECT_EQ(pool.element_count(), 0);
        EXPECT_EQ(pool.empty_element_count(), 0);
        EXPECT_TRUE(pool.empty_wait_pop(0)) << "a band can be had: the pool may make one";

        // One band in flight at a time: the pool never makes a second.
        CBandData* first = nullptr;
        for (int round = 0; round < 4; ++round)
        {
            CBandData* band = nullptr;
            ASSERT_TRUE(pool.empty_pop(band, 0));
            if (round == 0)
                first = band;
            // The returned band is handed out again in every round, so made stays at 1 however
            // often the loop runs.
            EXPECT_EQ(band, first);
            ASSERT_TRUE(pool.full_push(band, 0));
            ASSERT_TRUE(pool.full_pop(band, 0));
            ASSERT_TRUE(pool.empty_push(band, 0));
        }
        EXPECT_EQ(made, 1);
        EXPECT_EQ(pool.element_count(), 1);

        // Three in flight: two more are made, then the limit holds.
        std::vector<CBandData*> held(3, nullptr);
        // The loop variable is a reference, so each pop fills its place in held.
        for (CBandData*& band : held)
            ASSERT_TRUE(pool.empty_pop(band, 0));
        EXPECT_EQ(held[0], first) << "the free band before a new one";
        EXPECT_EQ(made, 3);
        EXPECT_EQ(pool.element_count(), 3);
        CBandData* beyond = nullptr;
        // With 3 of 3 bands out, the wait no longer succeeds on the promise of a new band, as it
        // did when the pool was fresh.
        EXPECT_FALSE(pool.empty_wait_pop(0));
        EXPECT_FALSE(pool.empty_pop(beyond, 100));
        EXPECT_EQ(beyond, nullptr);
        EXPECT_EQ(made, 3);

        // Given back, the bands are handed out again, nothing new made and nothing freed.
        for (CBandData* band : held)
            ASSERT_TRUE(pool.empty_push(band, 0));
        EXPECT_EQ(pool.empty_element_count(), 3);
        for (CBandData*& band : held)
            ASSERT_TRUE(pool.empty_pop(band, 0));
        EXPECT_EQ(made, 3);
        EXPECT_EQ(CountedBand::s_deleted, 0);
        ASSERT_TRUE(pool.empty_push(held[0], 0));
        ASSERT_TRUE(pool.full_push(held[1], 0));
        delete held[2]; // held by a stage: its own to delete
    }
    // Two of the three deletions come from the pool, one band from the empty list and one from the
    // full list; the third is the delete above.
    EXPECT_EQ(CountedBand::s_deleted, 3) << "the pool deletes what its lists hold";
}

// At its limit a get waits for a band to come back and ends when one does, with that band.
TEST_F(BandPoolTest, GrowingPoolAtItsLimitWaitsUntilABandComesBack)
{
    CBandDataQueueBuffer pool;
    // This form takes no maker: the pool supplies its own bands.
    ASSERT_TRUE(pool.Create_Growing("growing", 1));
    CBandData* held = nullptr;
    ASSERT_TRUE(pool.empty_pop(held, 0));
    std::atomic<int> got{0};
    std::thread getter([&] {
        CBandData* band = nullptr;
        // A pop that times out is simply tried again, so the thread ends only when a band has
        // really come back.
        while (!pool.empty_pop(band, 100))
        {
        }
        // The band must be the very one given back. The main thread does not write held after
        // starting the getter, so reading it here needs no lock.
        EXPECT_EQ(band, held);
        ++got;
        EXPECT_TRUE(pool.empty_push(band, 1000));
    });
    CTiberonClock::Sleep_ms(300);
    EXPECT_EQ(got, 0) << "no band beyond the limit";
    ASSERT_TRUE(pool.empty_push(held, 0));
    getter.join();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(pool.element_count(), 1);
}

// A maker that fails or throws gives no band and no count; the next get may make one.
TEST_F(BandPoolTest, GrowingPoolWhoseMakerFailsGivesNoBand)
{
    int calls = 0;
    CBandDataQueueBuffer pool;
    // The limit is 2 and two calls fail first. If failures were counted, the limit would be used
    // up and the third get would find nothing.
    ASSERT_TRUE(pool.Create_Growing(
        [&]() -> CBandData* {
            ++calls;
            if (calls == 1)
                return nullptr;
            if (calls == 2)
                throw std::bad_alloc();
            return new CountedBand(calls);
        },
        "failing", 2));
    CBandData* band = nullptr;
    EXPECT_FALSE(pool.empty_pop(band, 0));
    // The maker throws here, and the exception must not leave empty_pop: the caller sees only
    // false.
    EXPECT_FALSE(pool.empty_pop(band, 0));
    EXPECT_EQ(band, nullptr);
    EXPECT_EQ(pool.element_count(), 0);
    ASSERT_TRUE(pool.empty_pop(band, 0));
    EXPECT_EQ(pool.element_count(), 1);
    ASSERT_TRUE(pool.empty_push(band, 0));
    // An empty std::function is refused at creation, before any get could call it.
    EXPECT_FALSE(pool.Create_Growing(std::function<CBandData*()>(), "no maker", 2));
}

// Many getters at once never make more than the limit, and every band made goes round.
TEST_F(BandPoolTest, GrowingPoolUnderManyThreadsStaysWithinItsLimit)
{
    constexpr int Limit = 4;
    constexpr int Threads = 8;
    constexpr int Rounds = 300;
    std::atomic<int> made{0};
    CBandDataQueueBuffer pool;
    ASSERT_TRUE(pool.Create_Growing(
        [&] {
            ++made;
            return new CountedBand(0);
        },
        "threads", Limit));
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < Rounds;)
            {
                CBandData* band = nullptr;
                if (!pool.empty_pop(band, 100))
                    continue;
                // The index counts the rounds of this band. It is a plain read and write, right
                // only while a single thread holds the band; two holders at once could lose a step
                // and spoil the sum below.
                band->Index_Set(band->Index() + 1);
                while (!pool.empty_push(band, 100))
                {
                }
                ++i;
            }
        });
    for (auto& t : threads)
        t.join();
    // Fewer than Limit is also right, since the number made depends on how many threads held a
    // band at the same time.
    EXPECT_LE(made, Limit);
    EXPECT_EQ(pool.element_count(), made);
    EXPECT_EQ(pool.empty_element_count(), made);
    int rounds = 0;
    CBandData* band = nullptr;
    std::vector<CBandData*> all;
    // The count is checked first because a pop on an empty list would make another band while the
    // limit is not reached, and the loop would then collect bands that no thread had used.
    while (pool.empty_element_count() > 0 && pool.empty_pop(band, 0))
    {
        rounds += band->Index();
        all.push_back(band);
    }
    // Every round added 1 to some band, so the sum over all bands is 8 * 300 = 2400.
    EXPECT_EQ(rounds, Threads * Rounds);
    // The bands go back so that the pool deletes them.
    for (CBandData* b : all)
        ASSERT_TRUE(pool.empty_push(b, 0));
}
