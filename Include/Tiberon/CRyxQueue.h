#pragma once
// Bounded first-in first-out list with events, the hand-over between the threads of the pipeline.
// Waits run without the lock, so a successful wait is a hint; the following pop, peek or push checks
// again under the lock. The events are set and reset only while the lock is held.
#include <cstdint>
#include <list>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CustomConditionVariable.h"

template <class T>
class CRyxQueue
{
public:
    explicit CRyxQueue(int capacity) : m_capacity(capacity < 0 ? 0 : capacity)
    {
        // Empty and with room (also at capacity 0, so a waiting pusher does not hang on the event).
        m_emptyEvent.Set();
        m_roomEvent.Set();
    }
    CRyxQueue(const CRyxQueue&) = delete;
    CRyxQueue& operator=(const CRyxQueue&) = delete;

    virtual ~CRyxQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_list.clear();
            m_count = 0;
            // Wake every waiter so that nobody sleeps on a list that is going away.
            m_roomEvent.Set();
            m_itemEvent.Set();
            m_emptyEvent.Set();
        }
    }

    // Takes the head value without waiting; false when the list is empty.
    virtual bool pop(T& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count <= 0)
            return false;
        out = std::move(m_list.front());
        m_list.pop_front();
        const bool wasFull = (m_count == m_capacity);
        --m_count;
        if (m_count == 0)
        {
            m_itemEvent.Reset();
            m_emptyEvent.Set();
        }
        if (wasFull)
            m_roomEvent.Set();
        return true;
    }

    // Waits up to ms for a value, then pops without waiting.
    virtual bool pop(T& out, uint32_t ms)
    {
        if (!m_itemEvent.WaitOne(ms))
            return false;
        return pop(out);
    }

    // Pops until the list is empty. Always true.
    virtual bool clear()
    {
        T value{};
        while (pop(value))
            value_release(value);
        return true;
    }

    // Appends at the tail without waiting; a full list refuses with "failure".
    bool push(T value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count >= m_capacity)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: push into a full queue, capacity " << m_capacity;
            return false;
        }
        m_list.push_back(std::move(value));
        ++m_count;
        if (m_count == 1)
        {
            m_emptyEvent.Reset();
            m_itemEvent.Set();
        }
        if (m_count == m_capacity)
            m_roomEvent.Reset();
        return true;
    }

    // Takes out every entry equal to value, under one lock; removed receives how many went. False when
    // nothing waits (removed 0). The events follow the new count as a pop's would.
    bool remove_equal(const T& value, int& removed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        removed = 0;
        if (m_count <= 0)
            return false;
        const bool wasFull = (m_count == m_capacity);
        for (auto it = m_list.begin(); it != m_list.end();)
        {
            if (*it == value)
            {
                it = m_list.erase(it);
                ++removed;
            }
            else
                ++it;
        }
        m_count -= removed;
        if (removed > 0 && m_count == 0)
        {
            m_itemEvent.Reset();
            m_emptyEvent.Set();
        }
        if (removed > 0 && wasFull)
            m_roomEvent.Set();
        return true;
    }

    // Waits up to ms for a value and copies the head value without removing it.
    bool peek(T& out, uint32_t ms)
    {
        if (!m_itemEvent.WaitOne(ms))
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_count <= 0)
            return false;
        out = m_list.front();
        return true;
    }

    int element_count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    // Fixed at construction, so read without the lock.
    int capacity() const { return m_capacity; }
    // Places still free in the list, read under one lock.
    int room_count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_capacity - m_count;
    }

    void complete_flag_set()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_complete = true;
    }
    bool complete_flag_get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_complete;
    }

    // Direct waits on the events: true when set within ms.
    bool empty_event_wait(uint32_t ms) { return m_emptyEvent.WaitOne(ms); }
    bool item_event_wait(uint32_t ms) { return m_itemEvent.WaitOne(ms); }
    bool room_event_wait(uint32_t ms) { return m_roomEvent.WaitOne(ms); }

protected:
    // What clear() does with a value it took out: a plain queue only lets it go.
    virtual void value_release(T&) {}

    // For owners that must empty the list in their own destructor.
    void list_take(std::list<T>& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        out.swap(m_list);
        m_list.clear();
        m_count = 0;
        m_itemEvent.Reset();
        m_emptyEvent.Set();
        m_roomEvent.Set();
    }

    // Lets an owner change the list under the lock (f takes the std::list<T>&); the count and the
    // events then follow the list's new length.
    template <class F>
    void list_edit(F&& f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        f(m_list);
        m_count = static_cast<int>(m_list.size());
        if (m_count == 0)
        {
            m_itemEvent.Reset();
            m_emptyEvent.Set();
        }
        else
        {
            m_emptyEvent.Reset();
            m_itemEvent.Set();
        }
        if (m_count < m_capacity)
            m_roomEvent.Set();
        else
            m_roomEvent.Reset();
    }

private:
    std::list<T> m_list;
    const int m_capacity;
    int m_count = 0;
    bool m_complete = false;
    CustomConditionVariable_Manual m_emptyEvent;
    CustomConditionVariable_Manual m_itemEvent;
    CustomConditionVariable_Manual m_roomEvent;
    mutable std::mutex m_mutex;
};
