#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "CRyxPtrQueueBuffer.h"
#include "CRyxQueue.h"
#include "FastClock.h"

namespace
{
// An element that counts its deletions.
struct SItem
{
    explicit SItem(int id) : m_id(id) {}
    virtual ~SItem() { ++s_deleted; }
    int m_id;
    static inline std::atomic<int> s_deleted{0};
};

std::vector<SItem*> Items_Make(int n, int firstId = 0)
{
    std::vector<SItem*> items;
    for (int i = 0; i < n; ++i)
        items.push_back(new SItem(firstId + i));
    return items;
}

using CPool = CRyxPtrQueueBuffer<SItem>;

TEST(Pool, CreateSizesTheListsFromTheCapacityOrTheElements)
{
    struct
    {
        int elements, capacity, expectedCapacity;
    } const cases[] = {{3, 0, 3}, {3, -2, 3}, {3, 5, 5}, {0, 0, 0}, {5, 2, 5} /* grows: nothing leaks */};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.elements << " elements, capacity " << c.capacity);
        const int deletedBefore = SItem::s_deleted;
        {
            CPool pool;
            ASSERT_TRUE(pool.Create(Items_Make(c.elements), "test", c.capacity));
            EXPECT_EQ(pool.capacity(), c.expectedCapacity);
            EXPECT_EQ(pool.element_count(), c.elements);
            EXPECT_EQ(pool.empty_element_count(), c.elements);
            EXPECT_FALSE(pool.complete_flag_get());
            SItem* item = nullptr;
            for (int i = 0; i < c.elements; ++i)
            {
                ASSERT_TRUE(pool.empty_pop(item, 0));
                EXPECT_EQ(item->m_id, i); // vector order
                ASSERT_TRUE(pool.empty_push(item, 0));
            }
        }
        EXPECT_EQ(SItem::s_deleted - deletedBefore, c.elements);
    }
}

TEST(Pool, ZeroCapacityRefusesEveryPushButHasRoom)
{
    CPool pool;
    ASSERT_TRUE(pool.Create({}, "zero", 0));
    EXPECT_TRUE(pool.empty_wait_push(0));
    SItem item(1);
    EXPECT_FALSE(pool.empty_push(&item, 0));
    EXPECT_FALSE(pool.full_push(&item, 0));
    EXPECT_FALSE(pool.element_expand(&item));
}

TEST(Pool, TimeOutsReturnFalse)
{
    const CTestClockSpeedUp fastClock;
    CPool pool;
    ASSERT_TRUE(pool.Create(Items_Make(2), "timeouts", 2));
    SItem* item = nullptr;
    EXPECT_FALSE(pool.full_pop(item, 0));
    EXPECT_FALSE(pool.full_pop(item, 100));
    EXPECT_FALSE(pool.full_wait_pop(100));
    EXPECT_FALSE(pool.empty_wait_empty(100));

    SItem* a = nullptr;
    SItem* b = nullptr;
    ASSERT_TRUE(pool.empty_pop(a, 0));
    ASSERT_TRUE(pool.empty_pop(b, 0));
    EXPECT_FALSE(pool.empty_pop(item, 0));
    EXPECT_TRUE(pool.empty_wait_empty(0));
    ASSERT_TRUE(pool.full_push(a, 100));
    ASSERT_TRUE(pool.full_push(b, 100));
    EXPECT_EQ(pool.full_buffer_count(), 0);
    EXPECT_FALSE(pool.full_wait_push(100));
    SItem extra(99);
    EXPECT_FALSE(pool.full_push(&extra, 100));
    EXPECT_EQ(pool.full_element_count(), 2);
}

TEST(Pool, FullListIsFirstInFirstOutAndPeekLeavesTheElement)
{
    CPool pool;
    ASSERT_TRUE(pool.Create(Items_Make(4), "fifo", 4));
    SItem* item = nullptr;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(pool.empty_pop(item, 0));
        ASSERT_TRUE(pool.full_push(item, 0));
    }
    ASSERT_TRUE(pool.full_peek(item, 0));
    EXPECT_EQ(item->m_id, 0);
    EXPECT_EQ(pool.full_element_count(), 4);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(pool.full_pop(item, 0));
        EXPECT_EQ(item->m_id, i);
        ASSERT_TRUE(pool.empty_push(item, 0));
    }
    EXPECT_TRUE(pool.full_wait_empty(0));
    EXPECT_FALSE(pool.full_peek(item, 0));
}

TEST(Pool, CompleteFlagStaysUntilTheNextCreate)
{
    CPool pool;
    EXPECT_FALSE(pool.complete_flag_get());
    ASSERT_TRUE(pool.Create(Items_Make(1), "flag", 1));
    pool.complete_flag_set();
    EXPECT_TRUE(pool.complete_flag_get());
    EXPECT_TRUE(pool.complete_flag_get());
    ASSERT_TRUE(pool.Create(Items_Make(1), "flag", 1));
    EXPECT_FALSE(pool.complete_flag_get());
}

TEST(Pool, ExpandAndMoveBack)
{
    CPool pool;
    ASSERT_TRUE(pool.Create(Items_Make(2), "expand", 3));
    auto* third = new SItem(2);
    EXPECT_TRUE(pool.element_expand(third));
    EXPECT_EQ(pool.element_count(), 3);
    SItem fourth(3);
    EXPECT_FALSE(pool.element_expand(&fourth)); // at capacity: the caller keeps it
    EXPECT_EQ(pool.element_count(), 3);

    EXPECT_TRUE(pool.move_buffer_full_2_empty()); // nothing to move
    EXPECT_EQ(pool.empty_element_count(), 3);
    SItem* item = nullptr;
    while (pool.empty_pop(item, 0))
        ASSERT_TRUE(pool.full_push(item, 0));
    EXPECT_TRUE(pool.move_buffer_full_2_empty());
    EXPECT_EQ(pool.empty_element_count(), 3);
    EXPECT_EQ(pool.full_element_count(), 0);
}

TEST(Pool, DeletionFreesListedElementsButNotHeldOnes)
{
    const int deletedBefore = SItem::s_deleted;
    SItem* held = nullptr;
    {
        CPool pool;
        ASSERT_TRUE(pool.Create(Items_Make(4), "delete", 4));
        SItem* item = nullptr;
        ASSERT_TRUE(pool.empty_pop(held, 0));
        ASSERT_TRUE(pool.empty_pop(item, 0));
        ASSERT_TRUE(pool.full_push(item, 0));
        ASSERT_TRUE(pool.empty_pop(item, 0));
        ASSERT_TRUE(pool.other_push(item, 0));
        EXPECT_EQ(pool.other_element_count(), 1);
    }
    EXPECT_EQ(SItem::s_deleted - deletedBefore, 3);
    delete held;
}

TEST(Pool, ManyProducersAndConsumersPassEachElementOnce)
{
    constexpr int Elements = 8, Producers = 4, Consumers = 4, PerProducer = 500;
    CPool pool;
    ASSERT_TRUE(pool.Create(Items_Make(Elements), "threads", Elements));
    std::atomic<int> produced{0};
    std::vector<std::vector<int>> seen(Consumers);
    std::vector<std::thread> threads;
    for (int p = 0; p < Producers; ++p)
        threads.emplace_back([&, p] {
            for (int i = 0; i < PerProducer;)
            {
                SItem* item = nullptr;
                if (!pool.empty_pop(item, 10))
                    continue;
                item->m_id = p * PerProducer + i;
                while (!pool.full_push(item, 10))
                {
                }
                ++i;
            }
            if (++produced == Producers)
                pool.complete_flag_set();
        });
    for (int c = 0; c < Consumers; ++c)
        threads.emplace_back([&, c] {
            for (;;)
            {
                SItem* item = nullptr;
                if (pool.full_pop(item, 10))
                {
                    seen[c].push_back(item->m_id);
                    while (!pool.empty_push(item, 10))
                    {
                    }
                }
                else if (pool.complete_flag_get() && pool.full_element_count() == 0)
                    return;
            }
        });
    for (auto& t : threads)
        t.join();
    std::vector<int> all;
    for (const auto& s : seen)
        all.insert(all.end(), s.begin(), s.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<size_t>(Producers * PerProducer));
    for (int i = 0; i < Producers * PerProducer; ++i)
        ASSERT_EQ(all[static_cast<size_t>(i)], i);
    EXPECT_EQ(pool.empty_element_count(), Elements);
    // Each consumer saw every producer's elements in the order they were produced.
    for (const auto& s : seen)
        for (size_t i = 1; i < s.size(); ++i)
        {
            if (s[i] / PerProducer == s[i - 1] / PerProducer)
            {
                EXPECT_LT(s[i - 1], s[i]);
            }
        }
}

// A consumer of several pools sleeps on one watch: each push to a watching pool's full list wakes it
// (the count taken before it looked, so a push meanwhile is not missed), a push to another list or a
// refused push does not count, and a pool no longer watching tells nothing.
TEST(Pool, AWatchWakesOnEveryPushToTheFullListsOfThePoolsThatWatchIt)
{
    CPool a;
    CPool b;
    ASSERT_TRUE(a.Create(Items_Make(2), "a", 2));
    ASSERT_TRUE(b.Create(Items_Make(1, 10), "b", 1));
    auto watch = std::make_shared<CRyxPoolWatch>();
    a.full_watch_set(watch);
    b.full_watch_set(watch);
    SItem* item = nullptr;
    ASSERT_TRUE(a.empty_pop(item, 0));
    uint64_t seen = watch->Count();
    ASSERT_TRUE(a.empty_push(item, 0));
    EXPECT_FALSE(watch->Wait(seen, 0)) << "a free element is no band for the consumer";
    std::thread producer([&] {
        SItem* held = nullptr;
        EXPECT_TRUE(b.empty_pop(held, 1000));
        EXPECT_TRUE(b.full_push(held, 1000));
    });
    EXPECT_TRUE(watch->Wait(seen, CTiberonClock::Infinite));
    producer.join();
    EXPECT_EQ(watch->Count(), seen + 1);
    seen = watch->Count();
    // b's full list is at its capacity: the refused push tells nothing.
    SItem extra(99);
    EXPECT_FALSE(b.full_push(&extra, 0));
    EXPECT_EQ(watch->Count(), seen);
    a.full_watch_set(nullptr);
    ASSERT_TRUE(a.empty_pop(item, 0));
    ASSERT_TRUE(a.full_push(item, 0));
    EXPECT_EQ(watch->Count(), seen);
}

TEST(Queue, ValuesWithWaitsAndAFullList)
{
    const CTestClockSpeedUp fastClock;
    CRyxQueue<int> queue(2);
    EXPECT_EQ(queue.capacity(), 2);
    EXPECT_TRUE(queue.empty_event_wait(0));
    EXPECT_TRUE(queue.room_event_wait(0));
    EXPECT_FALSE(queue.item_event_wait(0));
    int value = 0;
    EXPECT_FALSE(queue.pop(value, 50));
    EXPECT_TRUE(queue.push(1));
    EXPECT_TRUE(queue.push(2));
    EXPECT_FALSE(queue.push(3));
    EXPECT_FALSE(queue.room_event_wait(50));
    EXPECT_EQ(queue.element_count(), 2);
    EXPECT_TRUE(queue.peek(value, 0));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(queue.pop(value, 0));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(queue.room_event_wait(0));
    EXPECT_TRUE(queue.clear());
    EXPECT_EQ(queue.element_count(), 0);
    EXPECT_TRUE(queue.empty_event_wait(0));
}

// Every entry equal to the value goes at once; the events follow the count as pops would.
TEST(Queue, RemovalOfEveryEqualEntryKeepsOrderCountAndEvents)
{
    CRyxQueue<int> queue(4);
    int removed = -1;
    EXPECT_FALSE(queue.remove_equal(1, removed)) << "nothing waits";
    EXPECT_EQ(0, removed);
    for (const int v : {1, 2, 1, 3})
        ASSERT_TRUE(queue.push(v));
    EXPECT_FALSE(queue.room_event_wait(0));
    EXPECT_TRUE(queue.remove_equal(1, removed));
    EXPECT_EQ(2, removed);
    EXPECT_EQ(2, queue.element_count());
    EXPECT_TRUE(queue.room_event_wait(0));
    EXPECT_TRUE(queue.item_event_wait(0));
    EXPECT_TRUE(queue.remove_equal(7, removed)) << "a value that does not wait";
    EXPECT_EQ(0, removed);
    EXPECT_EQ(2, queue.element_count());

    int value = 0;
    ASSERT_TRUE(queue.pop(value));
    EXPECT_EQ(2, value);
    EXPECT_TRUE(queue.remove_equal(3, removed));
    EXPECT_EQ(1, removed);
    EXPECT_EQ(0, queue.element_count());
    EXPECT_FALSE(queue.item_event_wait(0));
    EXPECT_TRUE(queue.empty_event_wait(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(queue.push(9)) << "the freed places take values again";
    EXPECT_FALSE(queue.push(9));
}

TEST(Queue, WaitingPopWakesOnPush)
{
    CRyxQueue<int> queue(1);
    std::thread producer([&] {
        CTiberonClock::Sleep_ms(20);
        queue.push(7);
    });
    int value = 0;
    EXPECT_TRUE(queue.pop(value, CTiberonClock::Infinite));
    EXPECT_EQ(value, 7);
    producer.join();
}

TEST(Queue, PlainPointerQueueNeverDeletesButOwningQueueDoes)
{
    const int deletedBefore = SItem::s_deleted;
    SItem kept(1);
    {
        CRyxQueue<SItem*> plain(2);
        plain.push(&kept);
        plain.clear();
        plain.push(&kept);
    }
    EXPECT_EQ(SItem::s_deleted, deletedBefore);
    {
        CRyxPtrQueue<SItem> owning(3);
        owning.push(new SItem(2));
        owning.push(nullptr);
        owning.clear();
        EXPECT_EQ(SItem::s_deleted - deletedBefore, 1);
        owning.push(new SItem(3));
    }
    EXPECT_EQ(SItem::s_deleted - deletedBefore, 2);
}
} // namespace
