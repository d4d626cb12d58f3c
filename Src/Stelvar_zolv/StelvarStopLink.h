#pragma once
// How a stop reaches the thread a procedure waits for. A procedure that waits on its own thread for
// another one (the automatic RIP for its job monitor, a monitor for its command exchange) attaches
// that thread to its link while it waits; stopping the link stops the attached thread too, and any
// thread attached after the stop at once. Each procedure's thread makes its link the thread's
// current one, which the facade's commands and the monitor's blocking run attach to.
#include <mutex>

class CustomThreadBase;

class CStelvarStopLink
{
public:
    CStelvarStopLink() = default;
    CStelvarStopLink(const CStelvarStopLink&) = delete;
    CStelvarStopLink& operator=(const CStelvarStopLink&) = delete;

    // From now on the link is stopped; the attached thread is stopped.
    void Stop();
    bool IsStopped() const;
    // The thread (not owned) is stopped with the link until detached; a stopped link stops it at once.
    void Attach(CustomThreadBase* thread);
    // Afterwards the link no longer reaches the thread, which its owner may then destroy.
    void Detach(CustomThreadBase* thread);

    // The link of the calling thread; null outside a procedure's thread.
    static CStelvarStopLink* Current();
    static void Current_Set(CStelvarStopLink* link);

private:
    mutable std::mutex m_mutex;
    bool m_stopped = false;
    CustomThreadBase* m_attached = nullptr;
};
