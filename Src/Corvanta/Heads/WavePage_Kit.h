#pragma once
// What the waveform editor's pages share: a label as wide as its text, and the data pages' one
// scrollable grid that fills the page.
#include <string>

namespace DuiLib
{
class CContainerUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class GridLayoutUI;

namespace wavePage
{
DuiLib::CLabelUI* label_fitted(DuiLib::CPaintManagerUI* pm, const std::wstring& text);
// The settings background on the page and a one-column grid (spacing 4, margins 8, both scroll
// bars 16) as its only child, the page fixed to the grid's size.
GridLayoutUI* grid_attach(DuiLib::CContainerUI* page);
} // namespace wavePage
