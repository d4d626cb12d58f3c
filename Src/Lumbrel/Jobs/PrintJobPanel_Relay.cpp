#include "PrintJobPanel_Relay.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

struct PrintJobPanel_Relay::SState
{
    std::recursive_mutex lock;
    QObject* target = nullptr;
    std::function<void()> call;
};

PrintJobPanel_Relay::PrintJobPanel_Relay(QObject* target, std::function<void()> call) : m_state(std::make_shared<SState>())
{
    m_state->target = target;
    m_state->call = std::move(call);
}

PrintJobPanel_Relay::~PrintJobPanel_Relay()
{
    Close();
}

void PrintJobPanel_Relay::Post(const std::shared_ptr<SState>& state)
{
    if (!state)
        return;
    std::unique_lock<std::recursive_mutex> guard(state->lock);
    QObject* target = state->target;
    if (!target)
        return;
    if (QThread::currentThread() == target->thread())
    {
        // The target's own thread: it cannot be destroyed meanwhile, so the call runs unlocked, at once,
        // as a direct emission would.
        guard.unlock();
        state->call();
        return;
    }
    // Another thread: queued with the target as its context while the lock keeps the target alive;
    // Qt drops the call if the target is destroyed before it runs.
    QMetaObject::invokeMethod(target, [call = state->call] { call(); }, Qt::QueuedConnection);
}

void PrintJobPanel_Relay::Close()
{
    std::lock_guard<std::recursive_mutex> guard(m_state->lock);
    m_state->target = nullptr;
}
