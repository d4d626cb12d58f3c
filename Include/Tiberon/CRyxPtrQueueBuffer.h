#pragma once
// A pool: reusable elements that circulate between an empty list (free elements), a full list (filled
// elements, oldest first, with the producer's complete flag) and a third list. Every element is, at any
// time, in exactly one list or held by the one stage that popped it.
// A pool is made whole (Create with its elements) or growing (Create_Growing, a maker and a limit): a
// growing pool starts without elements and makes one only when a get finds none free, so its memory
// follows the elements in flight, up to the limit; what it made stays until the pool goes. A derived pool may hold a growing pool below
// its limit (element_admit): a get then waits for an element to come back, as at the limit.
// Create and destruction are not guarded: the owner calls them while no other thread uses the pool.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/numeric/conversion/cast.hpp>

#include "CCustomBoostLog.h"
#include "CRyxPtrQueue.h"
#include "CTiberonClock.h"

// A wake for a consumer that takes from several pools in whatever order their elements come: every pool
// that watches it counts each element pushed to its full list, after the push.
class CRyxPoolWatch
{
public:
    void Signal()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
        m_cv.notify_all();
        // Called under the lock, so that once Hook_Set(nullptr) returns the hook is never called again.
        if (m_hook)
            m_hook();
    }
    // A second wake, for a consumer that waits on something else of its own meanwhile: called on every
    // push while set. It must not take this watch (it runs under its lock).
    void Hook_Set(std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = std::move(hook);
    }
    uint64_t Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    // Waits up to ms for the count to pass `seen` (a count taken before the consumer looked at the
    // pools, so that a push while it looked is not missed); true when it did.
    bool Wait(uint64_t seen, uint32_t ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return CTiberonClock::Wait_ms(m_cv, lock, ms, [&] { return m_count != seen; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    uint64_t m_count = 0;
    std::function<void()> m_hook;
};

template <class T>
class CRyxPtrQueueBuffer
{
public:
    CRyxPtrQueueBuffer() = default;
    CRyxPtrQueueBuffer(const CRyxPtrQueueBuffer&) = delete;
    CRyxPtrQueueBuffer& operator=(const CRyxPtrQueueBuffer&) = delete;

    // Deletes the elements still listed; an element a stage holds is that stage's to return or delete.
    virtual ~CRyxPtrQueueBuffer()
    {
        m_name.clear();
        m_empty.reset();
        m_full.reset();
        m_other.reset();
    }

    // Builds the three lists and fills the empty list in vector order. A capacity below the number of
    // elements grows to that number, so that every element is listed and counted. More than 2^31 - 1
    // elements throw boost's positive-overflow error.
    virtual bool Create(const std::vector<T*>& elements, const std::string& name, int capacity)
    {
        KLOG_SCOPE();
        const int count = boost::numeric_cast<int>(elements.size());
        capacity = std::max(capacity, count);
        m_empty.reset();
        m_empty = std::make_unique<CRyxPtrQueue<T>>(capacity);
        m_full.reset();
        m_full = std::make_unique<CRyxPtrQueue<T>>(capacity);
        m_other.reset();
        m_other = std::make_unique<CRyxPtrQueue<T>>(capacity);
        for (T* element : elements)
            m_empty->push(element);
        m_elementCount.store(count);
        m_make = nullptr;
        m_name = name;
        return true;
    }

    // Builds the three lists of a growing pool of at most limit elements (negative limits count as 0),
    // none made yet. False (logged "failure") without a maker.
    bool Create_Growing(std::function<T*()> make, const std::string& name, int limit)
    {
        KLOG_SCOPE();
        if (!make)
        {
            KLOG(Error) << "failure: pool " << name << " has no maker";
            return false;
        }
        if (!Create(std::vector<T*>{}, name, limit))
            return false;
        m_make = std::move(make);
        return true;
    }

    bool empty_push(T* element, uint32_t ms)
    {
        if (element != nullptr)
            element_returned(element);
        return element_push(m_empty.get(), element, ms);
    }
    // A free element; a growing pool without one makes one below its limit, and at its limit waits up
    // to ms for one to come back, as a pool made whole does.
    bool empty_pop(T*& element, uint32_t ms)
    {
        if (!m_empty)
            return false;
        if (m_empty->pop(element) || element_make(element))
            return true;
        return m_empty->pop(element, ms);
    }
    // Free elements listed (a growing pool may make more).
    int empty_element_count() const { return m_empty ? m_empty->element_count() : 0; }
    bool empty_wait_push(uint32_t ms) { return m_empty && m_empty->room_event_wait(ms); }
    // True when a get can have an element: a free one, or room for a growing pool to make one.
    bool empty_wait_pop(uint32_t ms) { return m_empty && (element_makeable() || m_empty->item_event_wait(ms)); }
    bool empty_wait_empty(uint32_t ms) { return m_empty && m_empty->empty_event_wait(ms); }

    bool full_push(T* element, uint32_t ms)
    {
        if (!element_push(m_full.get(), element, ms))
            return false;
        std::shared_ptr<CRyxPoolWatch> watch;
        {
            std::lock_guard<std::mutex> lock(m_watchMutex);
            watch = m_fullWatch;
        }
        if (watch)
            watch->Signal();
        return true;
    }
    // The watch told of every element pushed to the full list from now on; null: none.
    void full_watch_set(std::shared_ptr<CRyxPoolWatch> watch)
    {
        std::lock_guard<std::mutex> lock(m_watchMutex);
        m_fullWatch = std::move(watch);
    }
    bool full_pop(T*& element, uint32_t ms) { return m_full && m_full->pop(element, ms); }
    bool full_peek(T*& element, uint32_t ms) { return m_full && m_full->peek(element, ms); }
    int full_element_count() const { return m_full ? m_full->element_count() : 0; }
    // Places still free in the full list.
    int full_buffer_count() const { return m_full ? m_full->room_count() : 0; }
    bool full_wait_push(uint32_t ms) { return m_full && m_full->room_event_wait(ms); }
    bool full_wait_pop(uint32_t ms) { return m_full && m_full->item_event_wait(ms); }
    bool full_wait_empty(uint32_t ms) { return m_full && m_full->empty_event_wait(ms); }

    bool other_push(T* element, uint32_t ms) { return element_push(m_other.get(), element, ms); }
    bool other_pop(T*& element, uint32_t ms) { return m_other && m_other->pop(element, ms); }
    int other_element_count() const { return m_other ? m_other->element_count() : 0; }
    bool other_wait_push(uint32_t ms) { return m_other && m_other->room_event_wait(ms); }
    bool other_wait_pop(uint32_t ms) { return m_other && m_other->item_event_wait(ms); }
    bool other_wait_empty(uint32_t ms) { return m_other && m_other->empty_event_wait(ms); }

    // The producer's mark after its last element, kept on the full list.
    void complete_flag_set()
    {
        if (m_full)
            m_full->complete_flag_set();
    }
    bool complete_flag_get() const { return m_full && m_full->complete_flag_get(); }

    // Elements the pool has: all of a pool made whole, those made so far of a growing one.
    int element_count() const { return m_elementCount.load(); }
    // Most elements the lists hold: a growing pool's limit.
    int capacity() const { return m_empty ? m_empty->capacity() : 0; }
    const std::string& name() const { return m_name; }

    // Adds one new element to the pool; on false the caller keeps it.
    bool element_expand(T* element)
    {
        KLOG_SCOPE();
        if (!m_empty || m_elementCount.load() >= m_empty->capacity())
        {
            KLOG(Error) << "failure: pool " << m_name << " is at its capacity " << capacity();
            return false;
        }
        if (!m_empty->push(element))
        {
            KLOG(Error) << "failure: pool " << m_name << " refused a new element";
            return false;
        }
        m_elementCount.fetch_add(1);
        return true;
    }

    // Returns every filled element to the empty list.
    bool move_buffer_full_2_empty()
    {
        KLOG_SCOPE();
        if (!m_full || !m_empty)
            return true;
        T* element = nullptr;
        while (m_full->pop(element))
        {
            element_returned(element);
            if (!m_empty->push(element))
            {
                // Keep the element listed rather than lose it.
                m_full->push(element);
                KLOG(Error) << "failure: pool " << m_name << " empty list refused an element";
                return false;
            }
        }
        return true;
    }

protected:
    // Whether a growing pool that has made `made` elements may make one more now; a pool that may not
    // waits for an element to come back. element_admit takes what the new element is granted;
    // element_admissible only asks.
    virtual bool element_admit(int made)
    {
        (void)made;
        return true;
    }
    virtual bool element_admissible(int made) const
    {
        (void)made;
        return true;
    }
    // An element about to be listed, told on the thread that holds it.
    virtual void element_listed(T* element) { (void)element; }
    // An element given back as free (before it is listed), told on the thread that gives it back: what
    // it carried for its user goes where it belongs.
    virtual void element_returned(T* element) { (void)element; }

private:
    bool element_push(CRyxPtrQueue<T>* list, T* element, uint32_t ms)
    {
        if (element != nullptr)
            element_listed(element);
        return list_push(list, element, ms);
    }

    static bool list_push(CRyxPtrQueue<T>* list, T* element, uint32_t ms)
    {
        if (!list || !list->room_event_wait(ms))
            return false;
        return list->push(element);
    }

    bool element_makeable() const
    {
        if (!m_make || !m_empty)
            return false;
        const int count = m_elementCount.load();
        return count < m_empty->capacity() && element_admissible(count);
    }

    // Makes one element of a growing pool below its limit and hands it to the caller; the count is
    // taken first, so that getters at the same time never make more than the limit.
    bool element_make(T*& element)
    {
        if (!m_make || !m_empty)
            return false;
        int count = m_elementCount.load();
        do
        {
            if (count >= m_empty->capacity())
                return false;
        } while (!m_elementCount.compare_exchange_weak(count, count + 1));
        if (!element_admit(count))
        {
            m_elementCount.fetch_sub(1);
            return false;
        }
        T* made = nullptr;
        std::string why = "no element";
        try
        {
            made = m_make();
        }
        catch (const std::exception& e)
        {
            why = e.what();
        }
        if (!made)
        {
            m_elementCount.fetch_sub(1);
            KLOG_SCOPE();
            KLOG(Error) << "failure: pool " << m_name << " cannot make element " << count + 1 << ": " << why;
            return false;
        }
        element = made;
        return true;
    }

    std::string m_name;
    std::function<T*()> m_make; // set in a growing pool
    std::unique_ptr<CRyxPtrQueue<T>> m_empty;
    std::unique_ptr<CRyxPtrQueue<T>> m_full;
    std::unique_ptr<CRyxPtrQueue<T>> m_other;
    std::atomic<int> m_elementCount{0};
    std::mutex m_watchMutex;
    std::shared_ptr<CRyxPoolWatch> m_fullWatch;
};
