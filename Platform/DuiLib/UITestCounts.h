#pragma once
// Test hooks for the UI test kit only: what a paint manager has registered, so that a test can tell
// a page that left a notifier or a message filter behind.
#include <cstddef>

namespace DuiLib
{
class CPaintManagerUI;

namespace TestHooks
{
size_t Notifiers_count(const CPaintManagerUI& manager);
size_t MessageFilters_count(const CPaintManagerUI& manager);
} // namespace TestHooks
} // namespace DuiLib
