// A window just shown: the first move of the mouse onto a control enters it (the hot look comes at
// once), and nothing has the keyboard focus until the user or the page gives it; a focused control
// that is hidden or disabled gives the focus back to its window.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
// A row of two buttons whose delegates record the pointer events they get.
struct SPointerRow
{
    SPointerRow()
    {
        auto* row = new CHorizontalLayoutUI();
        row->SetFixedHeight(40);
        for (CButtonUI*& button : buttons)
        {
            button = new CButtonUI();
            button->SetFixedWidth(80);
            button->SetHotBkColor(0xFFFF0000);
            button->SetBkColor(0xFF0000FF);
            row->Add(button);
            std::vector<int>* seen = &events[button == buttons[0] ? 0 : 1];
            button->OnEvent += CDelegate([seen](void* param) {
                const int type = static_cast<TEventUI*>(param)->Type;
                if (type == UIEVENT_MOUSEENTER || type == UIEVENT_MOUSELEAVE || type == UIEVENT_MOUSEMOVE)
                    seen->push_back(type);
                return true;
            });
        }
        host.add(row);
        host.show();
    }
    // Before the window, which goes first (its controls' delegates write here until then).
    std::vector<int> events[2];
    HostWindow host{300, 120};
    CButtonUI* buttons[2] = {};
};
} // namespace

// Straight onto a control with the first move (no move over the background before): it is entered
// before it sees the move and looks hot; the next control and leaving the window work as usual.
TEST(PointerAndFocus, TheFirstMoveIntoAShownWindowEntersTheControl)
{
    SPointerRow page;
    const POINT centre = centreOf(page.buttons[0]);
    const uint32_t normal = render(page.host.hwnd()).pixel(centre.x, centre.y);
    ASSERT_TRUE(hover(page.buttons[0]));
    EXPECT_EQ(page.events[0], (std::vector<int>{UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE}));
    EXPECT_TRUE(page.buttons[0]->IsHot());
    EXPECT_NE(render(page.host.hwnd()).pixel(centre.x, centre.y), normal) << "no hot look";

    ASSERT_TRUE(hover(page.buttons[1]));
    EXPECT_EQ(page.events[0], (std::vector<int>{UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE, UIEVENT_MOUSELEAVE}));
    EXPECT_EQ(page.events[1], (std::vector<int>{UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE}));
    EXPECT_FALSE(page.buttons[0]->IsHot());
    ASSERT_TRUE(leaveWindow(page.host.hwnd()));
    EXPECT_EQ(page.events[1], (std::vector<int>{UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE, UIEVENT_MOUSELEAVE}));
    EXPECT_FALSE(page.buttons[1]->IsHot());
    EXPECT_EQ(render(page.host.hwnd()).pixel(centre.x, centre.y), normal);
}

// Nothing has the focus when a window shows, not even its first edit; a click gives it, and an edit
// the page focuses before the show keeps it.
TEST(PointerAndFocus, AWindowShowsWithNothingFocused)
{
    for (const bool pageFocuses : {false, true})
    {
        HostWindow host(300, 120);
        auto* row = new CHorizontalLayoutUI();
        CEditUI* edits[2] = {new CEditUI(), new CEditUI()};
        for (CEditUI* edit : edits)
        {
            edit->SetFixedWidth(100);
            edit->SetFixedHeight(24);
            row->Add(edit);
        }
        host.add(row);
        if (pageFocuses)
            edits[1]->SetFocus();
        host.show();
        pump();
        EXPECT_FALSE(edits[0]->IsFocused()) << pageFocuses;
        EXPECT_EQ(edits[1]->IsFocused(), pageFocuses);
        EXPECT_EQ(host.pm().GetFocus(), pageFocuses ? edits[1] : nullptr);
        ASSERT_TRUE(click(edits[0]));
        EXPECT_TRUE(edits[0]->IsFocused());
        EXPECT_EQ(host.pm().GetFocus(), edits[0]);
    }
}

namespace
{
class PressedWindow : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"PressedWindow"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override
    {
        auto* root = new CVerticalLayoutUI();
        button = new CButtonUI();
        button->SetFixedHeight(30);
        root->Add(button);
        m_pm.AttachDialog(root);
    }
    CButtonUI* button = nullptr;
};
} // namespace

// A press, the pressed window deleted (by the button's own handler while the press is delivered, or
// afterwards), a release: the button got its one lost release, the kit lets go of the mouse elsewhere,
// and the next window takes clicks as usual. A click whose press deletes the window likewise.
TEST(PointerAndFocus, AReleaseAfterThePressedWindowWasDeleted)
{
    enum EWay { ByThePress, AfterThePress, ByAClick };
    for (const EWay way : {ByThePress, AfterThePress, ByAClick})
    {
        SCOPED_TRACE(way);
        auto* window = new PressedWindow();
        window->Create(nullptr, L"Pressed", WS_VISIBLE, 0, 0, 0, 200, 100);
        pump();
        int ups = 0;
        window->button->OnEvent += CDelegate([&ups, &window, way](void* param) {
            const int type = static_cast<TEventUI*>(param)->Type;
            ups += type == UIEVENT_BUTTONUP ? 1 : 0;
            if (type == UIEVENT_BUTTONDOWN && way != AfterThePress)
                delete std::exchange(window, nullptr);
            return true;
        });
        if (way == ByAClick)
        {
            ASSERT_TRUE(click(window->button));
        }
        else
        {
            ASSERT_TRUE(press(window->button));
        }
        if (way == AfterThePress)
            delete std::exchange(window, nullptr);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(ups, 1);
        ASSERT_TRUE(releaseMouse());
        EXPECT_TRUE(releaseMouse()) << "nothing left pressed";
        EXPECT_EQ(ups, 1);

        int clicks = 0;
        SPointerRow page;
        page.buttons[0]->OnNotify += CDelegate([&clicks](void* param) {
            clicks += static_cast<TNotifyUI*>(param)->sType == DUI_MSGTYPE_CLICK ? 1 : 0;
            return true;
        });
        ASSERT_TRUE(click(page.buttons[0]));
        EXPECT_EQ(clicks, 1);
    }
}

// A control that holds the keyboard focus and is then hidden or disabled loses it to its window: no
// other control takes it (along the toolkit's tab chain the next edit would, with its whole text
// selected), no edit shows a selection, and a typed digit changes no field. A click focuses as ever.
TEST(PointerAndFocus, AHiddenOrDisabledControlLosesTheFocusToItsWindow)
{
    enum class EKind
    {
        Button,
        Edit,
        Check,
    };
    const struct
    {
        const char* name;
        EKind kind;
        bool hide;
    } rows[] = {
        {"button hidden", EKind::Button, true}, {"button disabled", EKind::Button, false}, {"edit hidden", EKind::Edit, true},
        {"edit disabled", EKind::Edit, false},  {"check box hidden", EKind::Check, true},  {"check box disabled", EKind::Check, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        HostWindow host(480, 60);
        auto* line = new CHorizontalLayoutUI();
        auto* button = new CButtonUI();
        button->SetText(L"Pause");
        auto* edit = new CEditUI();
        edit->SetText(L"12.5");
        auto* check = new CCheckBoxUI();
        check->SetText(L"Loop");
        // Next in the tab chain after all of them.
        auto* next = new CEditUI();
        next->SetText(L"30.0");
        for (CControlUI* control : std::initializer_list<CControlUI*>{button, edit, check, next})
        {
            control->SetFixedWidth(100);
            control->SetFixedHeight(24);
            line->Add(control);
        }
        host.add(line);
        host.show();
        pump();
        CControlUI* focused = row.kind == EKind::Button ? static_cast<CControlUI*>(button)
                              : row.kind == EKind::Edit ? static_cast<CControlUI*>(edit)
                                                        : static_cast<CControlUI*>(check);
        ASSERT_TRUE(click(focused));
        ASSERT_TRUE(focused->IsFocused());
        if (row.hide)
            focused->SetVisible(false);
        else
            focused->SetEnabled(false);
        pump();
        EXPECT_TRUE(windowHoldsFocus(host.hwnd()));
        EXPECT_EQ(host.pm().GetFocus(), nullptr);
        EXPECT_FALSE(next->IsFocused());
        EXPECT_EQ(selectedText(edit), L"");
        EXPECT_EQ(selectedText(next), L"");
        ASSERT_TRUE(key(host.hwnd(), '5'));
        EXPECT_EQ(edit->GetText().str(), L"12.5");
        EXPECT_EQ(next->GetText().str(), L"30.0");
        // The operator's click still focuses.
        ASSERT_TRUE(click(next));
        EXPECT_TRUE(next->IsFocused());
    }
}
