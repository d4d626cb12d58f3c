#pragma once
// The way over to the UI thread for code on other threads (bus callbacks, workers): controls are
// changed on the UI thread only.
#include <functional>

class ICustomNotifier;

namespace UiThread
{
// Queues fn to the UI thread and returns at once (also when called on the UI thread itself). fn runs
// there only if owner still exists by then; an exception it throws is logged. False (logged, fn
// dropped) without an owner or without a UI event loop.
bool post(ICustomNotifier* owner, std::function<void()> fn);
} // namespace UiThread
