#pragma once
// The text a log channel received after a marker line, for tests that check what a step logged: one
// definition for every test binary of the logging library (the library TestLogAfter, linked by
// printer_tests). Kept to a declaration: fixture headers of many tests include it.
#include <string>

namespace testlog
{
// Flushes the channel's files (the sinks are removed and put back), reads them in name order and
// returns what follows the last occurrence of marker; empty when the marker is not there.
std::string Log_After(const std::string& marker, const char* channel = "Error");
} // namespace testlog
