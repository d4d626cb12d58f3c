// Timers on the sped-up clock, posted messages through the filters, modal loops and their close codes,
// windows opened during a modal loop, the final message of a self-deleting window, and a window closed
// under a file dialog.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "CTiberonClock.h"

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
struct TimerLog : INotifyUI
{
    std::vector<std::pair<UINT, uint64_t>> ticks; // id, clock time
    CControlUI* only = nullptr;
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType == L"timer" && (!only || msg.pSender == only))
            ticks.emplace_back(static_cast<UINT>(msg.wParam), msg.dwTimestamp);
    }
};

// A dialog without a skin file; its root holds one button; OnClose keeps it a given number of times.
class TestDialog : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"TestDialog"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override
    {
        auto* root = new CVerticalLayoutUI();
        m_button = new CButtonUI();
        m_button->SetText(L"Press");
        m_button->SetFixedHeight(30);
        root->Add(m_button);
        m_pm.AttachDialog(root);
    }
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        ++m_closeCalls;
        if (m_keepCount > 0)
        {
            --m_keepCount;
            bHandled = TRUE;
            return 0;
        }
        return WindowImplBase::OnClose(uMsg, wParam, lParam, bHandled);
    }
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType == L"click" && msg.pSender == m_button)
            ++m_clicks;
        WindowImplBase::Notify(msg);
    }

    CButtonUI* m_button = nullptr;
    int m_keepCount = 0;
    int m_closeCalls = 0;
    int m_clicks = 0;
};

TestDialog* windows_Open(HWND owner, DWORD style = 0)
{
    auto* d = new TestDialog();
    d->Create(owner, L"Test", style, 0, 0, 0, 240, 120);
    return d;
}
} // namespace

// Ticks follow the clock (one per period of clock time) and stop with their control.
TEST(LayerTimers, TicksFollowTheClockAndStopWithTheirControl)
{
    HostWindow host(300, 200);
    auto* label = new CLabelUI();
    auto* other = new CLabelUI();
    host.add(label);
    host.add(other);
    host.show();
    TimerLog log;
    host.pm().AddNotifier(&log);
    ASSERT_TRUE(host.pm().SetTimer(label, 1, 1000));
    ASSERT_TRUE(host.pm().SetTimer(other, 2, 400));
    advance(3500);
    std::vector<uint64_t> labelTicks;
    size_t otherTicks = 0;
    for (const auto& t : log.ticks)
    {
        if (t.first == 1)
            labelTicks.push_back(t.second);
        else
            ++otherTicks;
    }
    EXPECT_EQ(labelTicks.size(), 3u);
    EXPECT_EQ(otherTicks, 8u);
    EXPECT_TRUE(std::is_sorted(labelTicks.begin(), labelTicks.end()));
    // The label goes: its ticks stop; the other's keep coming.
    ASSERT_TRUE(host.root()->Remove(label, false));
    log.ticks.clear();
    advance(2000);
    for (const auto& t : log.ticks)
        EXPECT_EQ(t.first, 2u);
    EXPECT_EQ(log.ticks.size(), 5u);
    EXPECT_TRUE(host.pm().KillTimer(other, 2));
    log.ticks.clear();
    advance(1000);
    EXPECT_TRUE(log.ticks.empty());
    host.pm().RemoveNotifier(&log);
}

// A window that is destroyed takes its timers with it, also while its object stays (kept by its
// creator, or waiting for a handler of its to return before it frees itself).
TEST(LayerTimers, TicksStopWithTheirWindow)
{
    TestDialog* dialog = windows_Open(nullptr, WS_VISIBLE);
    pump();
    TimerLog log;
    dialog->GetPaintManager().AddNotifier(&log);
    ASSERT_TRUE(dialog->GetPaintManager().SetTimer(dialog->m_button, 3, 100));
    advance(250);
    EXPECT_EQ(log.ticks.size(), 2u);
    dialog->Close(0);
    ASSERT_TRUE(waitUntil([&] { return dialog->GetHWND() == nullptr; }));
    log.ticks.clear();
    advance(500);
    EXPECT_TRUE(log.ticks.empty());
    dialog->GetPaintManager().RemoveNotifier(&log);
    delete dialog;
}

namespace
{
struct RecordingFilter : IMessageFilterUI
{
    std::vector<std::wstring>* order = nullptr;
    std::wstring name;
    UINT handles = 0;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) override
    {
        if (uMsg < WM_USER)
            return 0;
        order->push_back(name + L":" + std::to_wstring(uMsg - WM_USER) + L":" + std::to_wstring(wParam));
        if (uMsg == handles)
            bHandled = true;
        return 0;
    }
};

class PostWindow : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"PostWindow"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg >= WM_USER && order)
            order->push_back(L"window:" + std::to_wstring(uMsg - WM_USER) + L":" + std::to_wstring(wParam));
        return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    }
    std::vector<std::wstring>* order = nullptr;
};
} // namespace

// A message posted from another thread reaches the filters in registration order, then the window's
// HandleMessage only if no filter handled it; a post to a window that is gone runs nothing.
TEST(LayerWindows, PostedMessagesReachTheFiltersThenTheWindow)
{
    std::vector<std::wstring> order;
    auto* window = new PostWindow();
    window->order = &order;
    window->Create(nullptr, L"Post", 0, 0, 0, 0, 200, 100);
    RecordingFilter first, second;
    first.order = second.order = &order;
    first.name = L"first";
    second.name = L"second";
    first.handles = WM_USER + 3;
    second.handles = WM_USER + 2;
    window->GetPaintManager().AddMessageFilter(&first);
    window->GetPaintManager().AddMessageFilter(&second);
    const HWND hwnd = window->GetHWND();
    std::thread poster([hwnd, window] {
        EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 1, 7, 0));
        EXPECT_TRUE(window->PostMessage(WM_USER + 2, 8, 0));
        EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 3, 9, 0));
    });
    poster.join();
    ASSERT_TRUE(waitUntil([&] { return order.size() >= 6; }));
    pump();
    EXPECT_EQ(order, (std::vector<std::wstring>{L"first:1:7", L"second:1:7", L"window:1:7", L"first:2:8", L"second:2:8", L"first:3:9"}));

    // Queued while the window still exists, run after it is gone: nothing arrives.
    order.clear();
    std::thread late([hwnd] { EXPECT_TRUE(PostMessageW(hwnd, WM_USER + 4, 1, 0)); });
    late.join();
    window->GetPaintManager().RemoveMessageFilter(&first);
    window->GetPaintManager().RemoveMessageFilter(&second);
    delete window;
    pump();
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(PostMessageW(hwnd, WM_USER + 5, 1, 0));
}

// ShowModal returns the code given to Close, also from another thread and two boxes deep.
TEST(LayerWindows, ShowModalReturnsTheCloseCode)
{
    HostWindow host(400, 300);
    host.show();
    TestDialog* outer = windows_Open(host.hwnd());
    const size_t seenBefore = modalsSeen().size();
    UINT innerCode = 0;
    expectModal(EModalKind::LayerWindow, [&](ModalContext& m) {
        EXPECT_EQ(m.record().windowClass, L"TestDialog");
        TestDialog* inner = windows_Open(outer->GetHWND());
        expectModal(EModalKind::LayerWindow, [inner](ModalContext&) { std::thread([inner] { inner->Close(5); }).detach(); });
        innerCode = inner->ShowModal();
        delete inner;
        CWindowWnd* w = m.window();
        std::thread([w] { w->Close(9); }).join();
    });
    EXPECT_EQ(outer->ShowModal(), 9u);
    EXPECT_EQ(innerCode, 5u);
    delete outer;
    EXPECT_EQ(modalsSeen().size() - seenBefore, 2u);
}

// An OnClose that keeps the window keeps its modal loop; the next close ends it with its code.
TEST(LayerWindows, OnCloseThatKeepsTheWindowKeepsItsLoop)
{
    HostWindow host(400, 300);
    host.show();
    TestDialog* dialog = windows_Open(host.hwnd());
    dialog->m_keepCount = 1;
    expectModal(EModalKind::LayerWindow, [](ModalContext& m) {
        m.close(3);
        m.close(4);
    });
    EXPECT_EQ(dialog->ShowModal(), 4u);
    EXPECT_EQ(dialog->m_closeCalls, 2);
    delete dialog;
}

// During a modal loop only the owner is disabled: a window opened meanwhile takes input.
TEST(LayerWindows, AWindowOpenedDuringAModalLoopTakesInputTheOwnerNone)
{
    HostWindow host(400, 300);
    auto* hostButton = new CButtonUI();
    hostButton->SetText(L"Host");
    hostButton->SetFixedHeight(30);
    host.add(hostButton);
    host.show();
    struct Clicks : INotifyUI
    {
        int count = 0;
        void Notify(TNotifyUI& msg) override
        {
            if (msg.sType == L"click")
                ++count;
        }
    } hostClicks;
    host.pm().AddNotifier(&hostClicks);
    TestDialog* modal = windows_Open(host.hwnd());
    int otherClicks = -1;
    expectModal(EModalKind::LayerWindow, [&](ModalContext& m) {
        TestDialog* other = windows_Open(host.hwnd(), WS_VISIBLE);
        pump();
        click(other->m_button);
        otherClicks = other->m_clicks;
        click(hostButton);
        delete other;
        m.close(1);
    });
    EXPECT_EQ(modal->ShowModal(), 1u);
    delete modal;
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(hostClicks.count, 0);
    // After the loop the owner takes input again.
    click(hostButton);
    EXPECT_EQ(hostClicks.count, 1);
    host.pm().RemoveNotifier(&hostClicks);
}

namespace
{
class SelfDeleting : public WindowImplBase
{
public:
    SelfDeleting(int& finals, int& frees) : m_finals(finals), m_frees(frees) {}
    ~SelfDeleting() override { ++m_frees; }
    LPCTSTR GetWindowClassName() const override { return L"SelfDeleting"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void OnFinalMessage(HWND hWnd) override
    {
        ++m_finals;
        WindowImplBase::OnFinalMessage(hWnd);
        delete this;
    }
    int& m_finals;
    int& m_frees;
};
} // namespace

// A window that frees itself on its final message gets that message once and is freed once, also
// when closed twice and when its owner closes with it.
TEST(LayerWindows, ASelfDeletingWindowGetsItsFinalMessageOnce)
{
    int finals = 0;
    int frees = 0;
    {
        HostWindow host(300, 200);
        host.show();
        auto* first = new SelfDeleting(finals, frees);
        first->Create(host.hwnd(), L"first", WS_VISIBLE, 0, 0, 0, 100, 100);
        first->Close(1);
        first->Close(2);
        ASSERT_TRUE(waitUntil([&] { return frees == 1; }));
        auto* owned = new SelfDeleting(finals, frees);
        owned->Create(host.hwnd(), L"owned", WS_VISIBLE, 0, 0, 0, 100, 100);
        pump();
    }
    pump();
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(frees, 2);
}

namespace
{
// Closes itself at once (not posted) from inside the input handling of one of its controls, and
// frees itself then.
class ClosingFromItsControl : public TestDialog
{
public:
    enum class EFrom
    {
        ButtonClick,
        ButtonReleaseDelegate,
        OptionClick,
    };
    ClosingFromItsControl(EFrom from, int& frees) : m_from(from), m_frees(frees) {}
    ~ClosingFromItsControl() override { ++m_frees; }
    void InitWindow() override
    {
        TestDialog::InitWindow();
        m_option = new COptionUI();
        m_option->SetText(L"Option");
        m_option->SetFixedHeight(30);
        static_cast<CContainerUI*>(m_pm.GetRoot())->Add(m_option);
        m_button->OnEvent += CDelegate([this](void* param) {
            if (m_from == EFrom::ButtonReleaseDelegate && static_cast<TEventUI*>(param)->Type == UIEVENT_BUTTONUP)
                SendMessage(WM_CLOSE, 0, 0);
            return true;
        });
    }
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType == L"click" && ((m_from == EFrom::ButtonClick && msg.pSender == m_button) || (m_from == EFrom::OptionClick && msg.pSender == m_option)))
            SendMessage(WM_CLOSE, 0, 0);
    }
    void OnFinalMessage(HWND hWnd) override
    {
        TestDialog::OnFinalMessage(hWnd);
        delete this;
    }
    COptionUI* m_option = nullptr;

private:
    EFrom m_from;
    int& m_frees;
};
} // namespace

// A window closed while a file dialog runs its loop over it, or over a window it owns: the dialog ends
// as cancelled, and the windows go once the loop and the call that ran it have returned. A window
// object deleted meanwhile cannot wait: its dialog is no longer its widget's and is freed by its own
// frame.
TEST(LayerWindows, AWindowClosedUnderAFileDialogGoesAfterTheDialogsLoop)
{
    HostWindow host(400, 300);
    host.show();
    enum class EEnd
    {
        CloseWindow,
        CloseOwner,
        DeleteObject,
    };
    for (const EEnd end : {EEnd::CloseWindow, EEnd::CloseOwner, EEnd::DeleteObject})
    {
        SCOPED_TRACE(static_cast<int>(end));
        TestDialog* window = windows_Open(host.hwnd(), WS_VISIBLE);
        TestDialog* owned = end == EEnd::CloseOwner ? windows_Open(window->GetHWND(), WS_VISIBLE) : nullptr;
        const HWND windowHwnd = window->GetHWND();
        const HWND ownedHwnd = owned ? owned->GetHWND() : nullptr;
        expectModal(EModalKind::FileDialog, [&](ModalContext&) {
            if (end == EEnd::DeleteObject)
            {
                delete window;
                window = nullptr;
            }
            else
                window->Close(1);
        });
        SFileDialogRequest request;
        request.startPath = std::filesystem::current_path().wstring();
        std::vector<std::wstring> chosen = {L"left over"};
        EXPECT_FALSE(FileDialog_Run(owned ? ownedHwnd : windowHwnd, request, chosen));
        EXPECT_TRUE(chosen.empty());
        if (end != EEnd::DeleteObject)
        {
            // Still there when the call returns; gone after it.
            EXPECT_NE(TestHooks::Window_of(windowHwnd), nullptr);
            ASSERT_TRUE(waitUntil([&] { return TestHooks::Window_of(windowHwnd) == nullptr; }));
            EXPECT_EQ(TestHooks::Window_of(ownedHwnd), nullptr);
            EXPECT_EQ(window->m_closeCalls, 1);
        }
        EXPECT_EQ(TestHooks::Window_of(windowHwnd), nullptr);
        delete owned;
        delete window;
        pump();
    }
}

// A window that goes from inside the input handling of one of its own controls (a notification, an
// event delegate) takes its controls with it there and then; the control's own handling stops there
// and its widget outlives the toolkit handler it is still in.
TEST(LayerWindows, AWindowClosedFromItsOwnControlGoesWithItsControls)
{
    using EFrom = ClosingFromItsControl::EFrom;
    for (const EFrom from : {EFrom::ButtonClick, EFrom::ButtonReleaseDelegate, EFrom::OptionClick})
    {
        SCOPED_TRACE(static_cast<int>(from));
        int frees = 0;
        auto* dialog = new ClosingFromItsControl(from, frees);
        dialog->Create(nullptr, L"closing", WS_VISIBLE, 0, 0, 0, 200, 100);
        pump();
        CControlUI* control = from == EFrom::OptionClick ? static_cast<CControlUI*>(dialog->m_option) : dialog->m_button;
        bool controlGone = false;
        control->OnDestroy += CDelegate([&controlGone](void*) {
            controlGone = true;
            return true;
        });
        ASSERT_TRUE(click(control));
        EXPECT_EQ(frees, 1);
        EXPECT_TRUE(controlGone);
        pump();
    }
}
