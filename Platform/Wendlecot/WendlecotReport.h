#pragma once
// How the settings store tells the operator that a job does not fit the machine (private to this
// library).
#include <string>

namespace wendlecot_report
{
// Logs the text and posts it as operator text (message 6); true only when the post was delivered.
bool Mismatch_Report(const std::string& text);
} // namespace wendlecot_report
