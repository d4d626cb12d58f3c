#pragma once
// Runs part of a test in a child process whose files cannot grow beyond a limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored, so that a write past it fails with EFBIG rather than ending the process; root
// cannot bypass it). The test process's own limit and signal disposition are never touched, so
// nothing leaks into later tests. Call it while the test process runs no other thread.
#include <cstdint>
#include <functional>
#include <string>

namespace filelimit
{
// The text work returned (what it saw, for the test to compare); false, with the reason in report,
// when the child did not end normally. The child sets the limit, runs work, restores the limit and
// ends with _exit, running no exit handler of the test process.
bool Child_Run(int64_t limitBytes, const std::function<std::string()>& work, std::string& report);
} // namespace filelimit
