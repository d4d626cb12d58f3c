#pragma once
// What the RIP pages share for their labels: a label sized to its text, at least as wide as asked;
// an empty label takes the height of a line, so that a value shown later has its room.
#include <string>

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

namespace RipPage_Kit
{
DuiLib::CLabelUI* label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, int minWidth = 0);
} // namespace RipPage_Kit
