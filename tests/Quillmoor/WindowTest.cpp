// The window base: skin, resizing, the final action and self-deletion.
#include <gtest/gtest.h>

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
