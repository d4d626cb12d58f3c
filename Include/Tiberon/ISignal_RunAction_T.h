#pragma once
// The per-object action signal: an owner connects a handler bool(action, sender, parameter) to the
// object, and the object fires it when something its owner must know happened. Slots run
// synchronously on the firing thread in connection order; the combined result is the last slot's
// (empty when no slot is connected).
#include <boost/optional.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>

template <class TAction, class TSender, class TParam>
class ISignal_RunAction_T
{
public:
    using signal_type = boost::signals2::signal<bool(TAction, TSender, TParam), boost::signals2::optional_last_value<bool>>;
    using slot_type = typename signal_type::slot_type;

    ISignal_RunAction_T() { Initialize(); }
    virtual ~ISignal_RunAction_T() { UnInitialize(); }
    ISignal_RunAction_T(const ISignal_RunAction_T&) = delete;
    ISignal_RunAction_T& operator=(const ISignal_RunAction_T&) = delete;

    boost::signals2::connection connect_RunAction(const slot_type& slot) { return m_signal->connect(slot); }
    // Fires the signal; always true.
    bool invoke_RunAction(TAction action, TSender sender, TParam param)
    {
        (*m_signal)(action, sender, param);
        return true;
    }
    // The combined result of the slots (the last one's), for callers that need it.
    boost::optional<bool> invoke_RunAction_result(TAction action, TSender sender, TParam param) { return (*m_signal)(action, sender, param); }

protected:
    void Initialize_Variable() { m_signal = std::make_unique<signal_type>(); }

private:
    bool Initialize()
    {
        Initialize_Variable();
        return true;
    }
    bool UnInitialize()
    {
        m_signal.reset();
        return true;
    }

    std::unique_ptr<signal_type> m_signal;
};

// The plain action signal: handlers take only the action.
class ISignal_RunAction
{
public:
    enum EActionType : int
    {
        EActionType_None = 0,
        EActionType_DataChanged = 1,
    };
    using signal_type = boost::signals2::signal<bool(EActionType), boost::signals2::optional_last_value<bool>>;
    using slot_type = signal_type::slot_type;

    ISignal_RunAction() : m_signal(std::make_unique<signal_type>()) {}
    virtual ~ISignal_RunAction() = default;
    ISignal_RunAction(const ISignal_RunAction&) = delete;
    ISignal_RunAction& operator=(const ISignal_RunAction&) = delete;

    boost::signals2::connection connect_RunAction(const slot_type& slot) { return m_signal->connect(slot); }
    // Fires the signal; always true.
    bool invoke_RunAction(EActionType action)
    {
        (*m_signal)(action);
        return true;
    }

private:
    std::unique_ptr<signal_type> m_signal;
};
