#pragma once
// What the UV page tests share: the UV lamp distance window created and shown over an owner without
// the modal loop, and closed again.
#include <memory>
#include <string>

#include "UIControls.h"

#include "UVDistanceSet_Control.h"
#include "UiTestKit.h"
#include "WinTypes.h"

namespace UVTest
{
// A window its test owns (not self-deleting); false when it was not created.
inline bool window_open(HWND owner, UVDistanceSet_Control& window)
{
    if (!window.Create(owner, L"UVDistanceSet_Control", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, RECT{0, 0, 0, 0}))
        return false;
    window.CenterWindow();
    window.ShowWindow(true);
    UiTestKit::pump();
    return true;
}

// The text typed and the edit left; an empty text (which the kit's typing cannot make) is set while
// the edit has the focus, which then goes to `next`.
inline bool typeAndLeave(DuiLib::CEditUI* edit, const std::wstring& text, DuiLib::CControlUI* next)
{
    if (!text.empty())
        return UiTestKit::typeAndLeave(edit, text);
    if (!UiTestKit::click(edit))
        return false;
    edit->SetText(L"");
    return UiTestKit::click(next);
}

inline void window_close(UVDistanceSet_Control& window)
{
    if (window.GetHWND())
        window.Close(1);
    UiTestKit::waitUntil([&window] { return window.GetHWND() == nullptr; });
}
} // namespace UVTest
