// Hold buttons run something from button down (13) to button up (14): every way the release can be
// lost gets one event 14 through the button's event delegates, and a normal release none extra. And
// calls from other threads: refused with "failure", except the three that are safe.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
// A page holding one hold button; the page counts what its delegate sees, as the motor pages do.
class HoldPage : public CVerticalLayoutUI
{
public:
    HoldPage()
    {
        SetFixedHeight(60);
        m_button = new CButtonUI();
        m_button->SetText(L"Hold");
        m_button->SetFixedHeight(30);
        Add(m_button);
        m_button->OnEvent += MakeDelegate(this, &HoldPage::OnHandleButtonEvent);
    }
    ~HoldPage() override { *m_destroyed = true; }
    bool OnHandleButtonEvent(void* param)
    {
        auto* event = static_cast<TEventUI*>(param);
        if (event->Type == UIEVENT_BUTTONDOWN)
            ++m_downs;
        else if (event->Type == UIEVENT_BUTTONUP)
        {
            ++m_ups;
            m_upWhilePageAlive = !*m_destroyed;
        }
        return true;
    }

    CButtonUI* m_button = nullptr;
    int m_downs = 0;
    int m_ups = 0;
    bool m_upWhilePageAlive = false;
    std::shared_ptr<bool> m_destroyed = std::make_shared<bool>(false);
};

class HoldDialog : public WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"HoldDialog"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override { m_pm.AttachDialog(new CVerticalLayoutUI()); }
};

struct SLostRelease
{
    const char* how;
    // Loses the release of the pressed button; the page may be gone afterwards (returns whether the
    // real release can still be sent).
    std::function<bool(HostWindow& host, HoldPage* page)> lose;
};
} // namespace

TEST(HoldButtons, EachLostReleaseSendsOneButtonUp)
{
    const std::vector<SLostRelease> cases = {
        {"window deactivated", [](HostWindow& host, HoldPage*) { return deactivate(host.hwnd()); }},
        {"a modal window opening",
         [](HostWindow& host, HoldPage*) {
             auto* dialog = new HoldDialog();
             dialog->Create(host.hwnd(), L"Modal", 0, 0, 0, 0, 100, 80);
             expectModal(EModalKind::LayerWindow, closeWith(1));
             EXPECT_EQ(dialog->ShowModal(), 1u);
             delete dialog;
             return true;
         }},
        {"a menu opening",
         [](HostWindow& host, HoldPage*) {
             std::vector<SPopupMenuItem> items(1);
             items[0].id = 3;
             items[0].text = L"Item";
             int chosen = 0;
             expectModal(EModalKind::Menu, chooseMenuAnswer(3));
             EXPECT_TRUE(PopupMenu_Show(host.hwnd(), POINT{10, 10}, items, [&chosen](int id) { chosen = id; }));
             EXPECT_TRUE(waitUntil([&chosen] { return chosen != 0; }));
             EXPECT_EQ(chosen, 3);
             return true;
         }},
        {"the button hidden",
         [](HostWindow&, HoldPage* page) {
             page->m_button->SetVisible(false);
             return false;
         }},
        {"the button's page hidden",
         [](HostWindow&, HoldPage* page) {
             page->SetVisible(false);
             return false;
         }},
        {"the button disabled",
         [](HostWindow&, HoldPage* page) {
             page->m_button->SetEnabled(false);
             return true;
         }},
    };
    for (const SLostRelease& c : cases)
    {
        SCOPED_TRACE(c.how);
        HostWindow host(300, 200);
        auto* page = new HoldPage();
        host.add(page);
        host.show();
        ASSERT_TRUE(press(page->m_button));
        ASSERT_EQ(page->m_downs, 1);
        ASSERT_EQ(page->m_ups, 0);
        CButtonUI* button = page->m_button;
        const bool releasable = c.lose(host, page);
        EXPECT_EQ(page->m_downs, 1);
        EXPECT_EQ(page->m_ups, 1);
        EXPECT_FALSE(button->IsPushed());
        if (releasable)
        {
            // The user's real release comes later: nothing more.
            release(button);
            EXPECT_EQ(page->m_ups, 1);
            EXPECT_FALSE(button->IsPushed());
        }
        releaseMouse();
    }
}

// When the page or its window goes, the release reaches the button's delegates while the page still
// exists (a delegate counting into a survivor sees it).
TEST(HoldButtons, ReleaseReachesTheDelegateBeforeThePageGoes)
{
    for (bool closeWindow : {false, true})
    {
        SCOPED_TRACE(closeWindow ? "window closed" : "page removed");
        HostWindow host(300, 200);
        auto* page = new HoldPage();
        host.add(page);
        host.show();
        std::shared_ptr<bool> destroyed = page->m_destroyed;
        int ups = 0;
        bool beforeDestroyed = false;
        page->m_button->OnEvent += CDelegate([&ups, &beforeDestroyed, destroyed](void* param) {
            if (static_cast<TEventUI*>(param)->Type == UIEVENT_BUTTONUP)
            {
                ++ups;
                beforeDestroyed = !*destroyed;
            }
            return true;
        });
        ASSERT_TRUE(press(page->m_button));
        if (closeWindow)
            host.close();
        else
            ASSERT_TRUE(host.root()->Remove(page, false));
        pump();
        releaseMouse();
        EXPECT_EQ(ups, 1);
        EXPECT_TRUE(beforeDestroyed);
        if (!closeWindow)
        {
            EXPECT_TRUE(*destroyed);
        }
    }
}

TEST(HoldButtons, ANormalReleaseSendsOneButtonUpAndAClick)
{
    HostWindow host(300, 200);
    auto* page = new HoldPage();
    host.add(page);
    host.show();
    struct Clicks : INotifyUI
    {
        int count = 0;
        void Notify(TNotifyUI& msg) override
        {
            if (msg.sType == L"click")
                ++count;
        }
    } clicks;
    host.pm().AddNotifier(&clicks);
    ASSERT_TRUE(press(page->m_button));
    EXPECT_TRUE(page->m_button->IsPushed());
    ASSERT_TRUE(release(page->m_button));
    deactivate(host.hwnd());
    page->m_button->SetVisible(false);
    EXPECT_EQ(page->m_downs, 1);
    EXPECT_EQ(page->m_ups, 1);
    EXPECT_EQ(clicks.count, 1);
    host.pm().RemoveNotifier(&clicks);
}

// A lost release is no click.
TEST(HoldButtons, ALostReleaseIsNoClick)
{
    HostWindow host(300, 200);
    auto* page = new HoldPage();
    host.add(page);
    host.show();
    struct Clicks : INotifyUI
    {
        int count = 0;
        void Notify(TNotifyUI& msg) override
        {
            if (msg.sType == L"click")
                ++count;
        }
    } clicks;
    host.pm().AddNotifier(&clicks);
    ASSERT_TRUE(press(page->m_button));
    deactivate(host.hwnd());
    releaseMouse();
    EXPECT_EQ(page->m_ups, 1);
    EXPECT_EQ(clicks.count, 0);
    host.pm().RemoveNotifier(&clicks);
}

// A layer call from another thread logs "failure" and does nothing; PostMessage, Close and NeedUpdate
// are the calls that are safe from any thread.
TEST(UiThread, CallsFromOtherThreadsAreRefused)
{
    HostWindow host(300, 200);
    auto* label = new CLabelUI();
    label->SetText(L"before");
    auto* combo = new CComboUI();
    combo->AddItem(L"a");
    combo->AddItem(L"b");
    host.add(label);
    host.add(combo);
    host.show();
    std::vector<std::string> refused;
    std::mutex refusedMutex;
    TestHooks::ThreadViolation_Handler_Set([&](const char* call) {
        std::lock_guard<std::mutex> lock(refusedMutex);
        refused.emplace_back(call);
    });
    std::thread other([&] {
        label->SetText(L"after");
        label->SetVisible(false);
        EXPECT_FALSE(combo->SelectItem(1, false, false));
        EXPECT_FALSE(host.pm().SetTimer(label, 1, 100));
        // The safe three.
        label->NeedUpdate();
        EXPECT_TRUE(host.window().PostMessage(WM_USER + 9, 0, 0));
    });
    other.join();
    pump();
    // The kit's own handler again: any further call off the UI thread fails the test.
    TestHooks::ThreadViolation_Handler_Set([](const char* call) { ADD_FAILURE() << "UI layer call off the UI thread: " << call; });
    EXPECT_EQ(label->GetText(), L"before");
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(combo->GetCurSel(), -1);
    std::lock_guard<std::mutex> lock(refusedMutex);
    EXPECT_EQ(refused.size(), 4u);
    std::thread closer([&] { host.window().Close(0); });
    closer.join();
    EXPECT_TRUE(waitUntil([&] { return !host.isOpen(); }));
}
