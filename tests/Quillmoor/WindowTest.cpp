// The window base: skin, resizing, the final action and self-deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "WindowImplBase_Custom.h"

namespace
{
class WindowTest_Dialog : public WindowImplBase_Custom
{
public:
    WindowTest_Dialog(bool selfDelete, int& destroyed) : WindowImplBase_Custom(selfDelete), m_destroyed(destroyed) {}
    ~WindowTest_Dialog() override { ++m_destroyed; }

private:
    int& m_destroyed;
};
} // namespace

TEST(QuillmoorWindow, ASelfDeletingWindowFiresAction1OnceAndIsFreedOnce)
{
    UiTestKit::HostWindow host;
    host.show();
    int destroyed = 0;
    int finalActions = 0;
    int otherActions = 0;
    auto* dialog = new WindowTest_Dialog(true, destroyed);
    EXPECT_EQ(dialog->GetSkinFile().str(), L"xml/MainFrameWnd.xml");
    dialog->connect_RunAction([&](int action, WindowImplBase_Custom* sender, void* data) {
        EXPECT_EQ(sender, dialog);
        EXPECT_EQ(data, nullptr);
        (action == 1 ? finalActions : otherActions) += 1;
        return true;
    });
    ASSERT_NE(dialog->Create(host.hwnd(), L"Dialog", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0), nullptr);
    ASSERT_TRUE(dialog->ChangeWindowSize(320, 200));
    const RECT client = dialog->GetClientRect();
    EXPECT_EQ(client.right - client.left, 320);
    EXPECT_EQ(client.bottom - client.top, 200);
    EXPECT_FALSE(dialog->ChangeWindowSize(0, 200));
    dialog->Close(IDOK);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return destroyed > 0; }));
    UiTestKit::pump();
    EXPECT_EQ(finalActions, 1);
    EXPECT_EQ(otherActions, 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(QuillmoorWindow, AWindowThatIsNotSelfDeletingStaysForItsCreator)
{
    UiTestKit::HostWindow host;
    host.show();
    int destroyed = 0;
    int finalActions = 0;
    auto* dialog = new WindowTest_Dialog(false, destroyed);
    dialog->connect_RunAction([&](int action, WindowImplBase_Custom*, void*) {
        finalActions += action == 1;
        return true;
    });
    ASSERT_NE(dialog->Create(host.hwnd(), L"Dialog", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0), nullptr);
    // The modal loop returns the code Close gave, and the object outlives its window.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, UiTestKit::closeWith(3));
    const UINT code = dialog->ShowModal();
    EXPECT_EQ(code, 3u);
    UiTestKit::pump();
    EXPECT_EQ(finalActions, 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(dialog->ChangeWindowSize(100, 100));
    delete dialog;
    EXPECT_EQ(destroyed, 1);
}

namespace
{
constexpr UINT WindowTest_AskMessage = WM_USER + 41;

// What a self-deleting window and its handler saw, kept outside the window (which goes).
struct SWindowTest_Log
{
    std::vector<std::string> events;
    int finalActions = 0;
    int frees = 0;
    bool windowGoneAfterBox = false;
};

// The box a handler waits in: a plain window owned by the asking window.
class WindowTest_Box : public DuiLib::WindowImplBase
{
public:
    LPCTSTR GetWindowClassName() const override { return L"WindowTest_Box"; }
    DuiLib::CDuiString GetSkinFile() override { return DuiLib::CDuiString(); }
};

// A self-deleting window whose handler (a notification, a message handler or OnClose) asks a question
// in a box it owns, as the program's dialogs and main window do.
class WindowTest_Asking : public WindowImplBase_Custom
{
public:
    enum class EHandler
    {
        Notify,
        Message,
        OnClose,
    };
    WindowTest_Asking(EHandler handler, SWindowTest_Log& log) : WindowImplBase_Custom(true), m_handler(handler), m_log(log)
    {
        connect_RunAction([&log](int action, WindowImplBase_Custom*, void*) {
            if (action == Action_FinalMessage)
            {
                ++log.finalActions;
                log.events.push_back("action 1");
            }
            return true;
        });
    }
    ~WindowTest_Asking() override
    {
        ++m_log.frees;
        m_log.events.push_back("freed");
    }
    void InitWindow() override
    {
        m_button = new DuiLib::CButtonUI();
        m_button->SetText(L"Ask");
        m_button->SetFixedHeight(30);
        auto* root = new DuiLib::CVerticalLayoutUI();
        root->Add(m_button);
        m_pm.AttachDialog(root);
    }
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (m_handler == EHandler::Notify && msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button)
            Ask();
        else
            WindowImplBase_Custom::Notify(msg);
    }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        if (m_handler != EHandler::Message || uMsg != WindowTest_AskMessage)
            return WindowImplBase_Custom::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
        bHandled = TRUE;
        Ask();
        return 0;
    }
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override
    {
        // Asks once; a close that comes while it asks goes through.
        if (m_handler == EHandler::OnClose && !m_asked)
        {
            m_asked = true;
            Ask();
        }
        return WindowImplBase_Custom::OnClose(uMsg, wParam, lParam, bHandled);
    }
    DuiLib::CButtonUI* m_button = nullptr;

private:
    void Ask()
    {
        m_log.events.push_back("asking");
        auto* box = new WindowTest_Box();
        box->Create(GetHWND(), L"Question", 0, 0, 0, 0, 200, 100);
        box->ShowModal();
        delete box;
        // Back from the box: the window may be gone meanwhile, the object is still here.
        m_log.windowGoneAfterBox = GetHWND() == nullptr;
        m_log.events.push_back("handler returned");
    }

    EHandler m_handler;
    SWindowTest_Log& m_log;
    bool m_asked = false;
};
} // namespace

// A self-deleting window destroyed while one of its handlers waits in a box it owns (its owner closes,
// or a posted Close arrives meanwhile) tells its opener at once and is freed once, only after that
// handler returned, which finds GetHWND() null.
TEST(QuillmoorWindow, ASelfDeletingWindowIsFreedOnlyAfterItsRunningHandlerReturned)
{
    using EHandler = WindowTest_Asking::EHandler;
    struct SCase
    {
        const char* name;
        EHandler handler;
        bool byOwner; // else by a posted Close
    };
    const SCase cases[] = {
        {"notification, closed by its owner", EHandler::Notify, true},
        {"notification, closed by a posted Close", EHandler::Notify, false},
        {"message handler, closed by its owner", EHandler::Message, true},
        {"message handler, closed by a posted Close", EHandler::Message, false},
        {"OnClose, closed by its owner", EHandler::OnClose, true},
        {"OnClose, closed by a posted Close", EHandler::OnClose, false},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        SWindowTest_Log log;
        UiTestKit::HostWindow host(400, 300);
        host.show();
        auto* window = new WindowTest_Asking(test.handler, log);
        ASSERT_NE(window->Create(host.hwnd(), L"Asking", WS_VISIBLE, 0, 0, 0, 300, 200), nullptr);
        UiTestKit::pump();
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext&) {
            if (test.byOwner)
                host.close();
            else
                window->Close(9);
        });
        if (test.handler == EHandler::Notify)
            ASSERT_TRUE(UiTestKit::click(window->m_button));
        else if (test.handler == EHandler::Message)
            ASSERT_TRUE(window->PostMessage(WindowTest_AskMessage));
        else
            window->Close(3);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return log.frees > 0; }));
        UiTestKit::pump();
        EXPECT_EQ(log.events, (std::vector<std::string>{"asking", "action 1", "handler returned", "freed"}));
        EXPECT_EQ(log.finalActions, 1);
        EXPECT_EQ(log.frees, 1);
        EXPECT_TRUE(log.windowGoneAfterBox);
    }
}
