#pragma once
// What the settings hosts share (the pages whose work is to choose and hold other pages): their
// navigation buttons, the switch of the content area, and the placing of a grid over a whole page.
#include <string>

#include "UIContainer.h"

class GridLayoutUI;
class OptionUI_Custom_fore;

namespace SettingsHost_Kit
{
// One navigation button on the default look: the item's text and its three icon images, the
// selected background, the icon 14 pixels in with insets of 10, 14 to the right of the text, in the
// option group (one button selected at a time), left aligned.
OptionUI_Custom_fore* navOption_create(DuiLib::CPaintManagerUI* pm, const std::wstring& group, const std::wstring& selectedBkImage,
                                       const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                       const std::wstring& selectedImage);
// The host's navigation column: one column, child padding 8, inset 10, 20, 10, 0, the background
// image with 4-pixel corners, the rounded corners given, a vertical scroll bar of 4.
GridLayoutUI* navigation_create(const std::wstring& bkImage, SIZE borderRound);
// Empties the content area. A page leaves the window's notifications before it is taken out: the
// layer destroys it only after the current event, and until then no notification may reach it.
void content_clear(DuiLib::CContainerUI* content);
// Places the grid over the page's rectangle less its inset (a vertical layout would give a grid only
// its preferred height). Nothing when the grid is not a child of the page.
void grid_fill(DuiLib::CContainerUI* page, GridLayoutUI* grid, RECT rc, bool bNeedInvalidate);
// A page of a host that failed to set itself up is shown as far as it got; this logs it.
void page_setupFailed(const char* page);
} // namespace SettingsHost_Kit
