#pragma once
// What the peripheral check blocks share: a small page holding one control in a one-column grid at
// the grid's size, a titled collection grid whose title spans every column, and the one-second poll
// of an indicator's timer.
#include <vector>

namespace DuiLib
{
class CContainerUI;
class CControlUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

class PeripheralPage_Kit
{
public:
    PeripheralPage_Kit() = delete;

    // The timer every live indicator polls on.
    static constexpr unsigned PollTimer_Id = 1;
    static constexpr unsigned PollTimer_ms = 1000;

    // The control fills a one-column grid (child padding 8) that becomes the page's only child; the
    // page takes the grid's preferred size as its fixed size.
    static void single_layout(DuiLib::CContainerUI* page, DuiLib::CControlUI* control);
    // The collection's grid of `columns` (child padding 8, inset 8): the title across the whole first
    // row (a null title takes no cell), then the items, each filling its cell. The page gets the
    // settings-page background and the grid's preferred size as its fixed size.
    static void collection_layout(DuiLib::CContainerUI* page, int columns, DuiLib::CControlUI* title,
                                  const std::vector<DuiLib::CControlUI*>& items);
    // (Re)starts the page's poll timer; a second start restarts it, so a page never ticks twice.
    static bool pollTimer_start(DuiLib::CPaintManagerUI* pm, DuiLib::CControlUI* page);
    // The notification is the tick of this page's poll timer.
    static bool pollTimer_is(const DuiLib::TNotifyUI& msg, const DuiLib::CControlUI* page);
};
