#pragma once
// The part that packet and frame waiters share: a manual-reset event and the owned expected object.
// The first received bytes that the expected object recognises fill it and set the event; after
// that the object is left alone, so the requester can read it while later packets arrive.
#include "CCustomBoostLog.h"
#include "CustomConditionVariable.h"

#include <climits>
#include <memory>
#include <mutex>
#include <utility>

template <class TObject>
class CMonitorSlot
{
public:
    CMonitorSlot() { m_event.Reset(); }
    CMonitorSlot(const CMonitorSlot&) = delete;
    CMonitorSlot& operator=(const CMonitorSlot&) = delete;

    // Builds the expected object of class T with T::Create(args...) and takes it. False (logged in the
    // caller's scope) when that fails or when an object is already held: a waiter serves one exchange.
    template <class T, class... TArgs>
    bool Object_Create(TArgs&&... args)
    {
        auto object = std::make_unique<T>();
        if (!object->Create(std::forward<TArgs>(args)...))
        {
            KLOG(Error) << "failure: building the expected reply";
            return false;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_object)
        {
            KLOG(Error) << "failure: waiter already created";
            return false;
        }
        m_object = std::move(object);
        return true;
    }

    TObject* Object_Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_object.get();
    }

    // The held object as the waiter's reply type; before a successful Create, an empty one (never
    // matched), so a reader meets an empty reply instead of a null reference.
    template <class T>
    T& Object_As() const
    {
        if (TObject* object = Object_Get())
            return static_cast<T&>(*object);
        static T empty;
        return empty;
    }

    bool Match(const unsigned char* data, unsigned int length)
    {
        if (length > static_cast<unsigned int>(INT_MAX))
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_object || m_matched)
            return false;
        if (!m_object->Match(data, static_cast<int>(length)))
            return false;
        m_matched = true;
        m_event.Set();
        return true;
    }

    CustomConditionVariable_Manual& Event() { return m_event; }

private:
    CustomConditionVariable_Manual m_event;
    std::unique_ptr<TObject> m_object;
    mutable std::mutex m_mutex;
    bool m_matched = false;
};
