#pragma once
// The way over to the UI thread for code on other threads (bus callbacks, workers, signal slots):
// controls are changed on the UI thread only.
#include <functional>
#include <memory>

class ICustomNotifier;

namespace UiThread
{
// Queues fn to the UI thread and returns at once (also when called on the UI thread itself). fn runs
// there only if owner still exists by then; an exception it throws is logged. False (logged, fn
// dropped) without an owner or without a UI event loop.
// Safe where owner cannot be destroyed during the call, since the page is read on the calling thread:
// on the UI thread, or in a bus callback that the page removes in its destructor
// (CM_Helper::Callback_Remove waits for a running callback). Elsewhere (a slot of a boost.signals2
// signal fired on another thread: ending a connection does not wait for a slot already running; a
// worker thread) use the token form.
bool post(ICustomNotifier* owner, std::function<void()> fn);

// The same with a copy of the page's lifetime token (ICustomNotifier::lifetime_get()), taken on the UI
// thread when the page is built or connects its slot: the poster touches nothing of the page, and fn
// runs on the UI thread only while the token lives. False without fn, for a token that never belonged
// to a page (logged), for one whose page is gone already (fn dropped), or without a UI event loop.
bool post(std::weak_ptr<const void> token, std::function<void()> fn);
} // namespace UiThread
