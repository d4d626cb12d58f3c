#pragma once
// Hands a library's change notification, fired on any thread, to a widget's slot on the UI thread.
// The widget calls Close at the top of its destructor: a callback that has not yet posted by then
// posts nothing, and Close waits for one that is posting, so nothing reaches a destroyed widget.
#include <functional>
#include <memory>
#include <mutex>

class QObject;

class PrintJobPanel_Relay
{
public:
    // member: a no-argument slot or signal of target, checked by the compiler.
    template <class Target>
    PrintJobPanel_Relay(Target* target, void (Target::*member)()) : PrintJobPanel_Relay(target, [target, member] { (target->*member)(); })
    {
    }
    ~PrintJobPanel_Relay();
    PrintJobPanel_Relay(const PrintJobPanel_Relay&) = delete;
    PrintJobPanel_Relay& operator=(const PrintJobPanel_Relay&) = delete;

    // What a library callback keeps: posting through it is safe after the widget has gone.
    struct SState;
    std::shared_ptr<SState> State_Get() const { return m_state; }
    // Runs the call on the target's thread: at once on that thread, else queued; nothing after Close.
    static void Post(const std::shared_ptr<SState>& state);
    void Close();

private:
    PrintJobPanel_Relay(QObject* target, std::function<void()> call);

    std::shared_ptr<SState> m_state;
};
