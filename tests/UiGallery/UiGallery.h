#pragma once
// The gallery: one window with every control kind of the UI layer and of its custom controls, each
// in the states it can be put in without a pointer (normal, disabled, selected or checked,
// read-only, ...), in a grid with a row per kind. The controls the pointer and focus shots act on
// are handed back.
#include <vector>

#include "UILib.h"

namespace uigallery
{
struct SGalleryParts
{
    // One per row where the pointer shows: hovered for the hot shot, pressed for the pushed one.
    std::vector<DuiLib::CControlUI*> pointed;
    // Those of them that look different while the pointer is over them.
    std::vector<DuiLib::CControlUI*> hotLooks;
    // Focused one after the other for the focus shot.
    std::vector<DuiLib::CControlUI*> focusable;
};

// The gallery page, to be added to a window of pm, in the colours of UI style `style` (its skin
// is the caller's to choose); parts, when given, receives the controls above.
DuiLib::CControlUI* Gallery_Make(DuiLib::CPaintManagerUI& pm, SGalleryParts* parts = nullptr, int style = 1);
// The window size the gallery is shown at.
constexpr int GalleryWidth = 900;
constexpr int GalleryHeight = 640;
} // namespace uigallery
