#pragma once
// What the head-alignment pages share: their labels, each fitted to its text so that a column of
// labels has a width of its own.
#include <string>

namespace DuiLib
{
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

namespace CaliHeadAlign_Common
{
DuiLib::CLabelUI* Label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
} // namespace CaliHeadAlign_Common
