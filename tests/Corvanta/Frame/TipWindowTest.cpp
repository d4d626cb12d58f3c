// The tip window of the shutdown: no buttons, no close button, the heartbeat tick while it is open,
// and closing once the release reports its end from another thread, before or after the window runs.
#include <gtest/gtest.h>

#include <thread>

#include "CC_LocalString.h"
#include "TipWndBeforeExitApp.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class TipWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_host.show();
    }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
    UiTestKit::HostWindow m_host;
};
} // namespace

TEST_F(TipWindow, NoButtonsNoCloseButtonTicksAndClosesWhenTheReleaseEndsElsewhereShot)
{
    auto* tip = new TipWndBeforeExitApp(TipWndBeforeExitApp::Param_Default());
    const std::shared_ptr<TipWndBeforeExitApp::ReleaseLink> link = tip->ReleaseLink_Get();
    ASSERT_NE(MessageBoxUI::Create_Box(tip, m_host.hwnd()), nullptr);
    int ticks = 0;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* shown = dynamic_cast<TipWndBeforeExitApp*>(modal.window());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Param_Get().title, L"Title");
        EXPECT_EQ(shown->Param_Get().text, L"S434 S19 S150...");
        EXPECT_EQ(shown->OkButton_Get(), nullptr);
        EXPECT_EQ(shown->CancelButton_Get(), nullptr);
        EXPECT_FALSE(shown->CloseButton_Get()->IsVisible());
        // Two heartbeat ticks of 500 ms.
        UiTestKit::advance(1000);
        ticks = shown->TickCount_Get();
        std::thread release([link] { link->Release_Ended(); });
        release.join();
    });
    EXPECT_EQ(tip->ShowModal(), 1u);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(link->Ended_Get());
    // The window freed itself; a late end report reaches nothing.
    link->Release_Ended();

    // The shot: a tip of its own in the operator's words (the one above shows ids), closed the same way.
    const UiTestKit::WordsShown words;
    auto* worded = new TipWndBeforeExitApp(TipWndBeforeExitApp::Param_Default());
    const std::shared_ptr<TipWndBeforeExitApp::ReleaseLink> wordedLink = worded->ReleaseLink_Get();
    ASSERT_NE(MessageBoxUI::Create_Box(worded, m_host.hwnd()), nullptr);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        UiTestKit::shot(modal.window()->GetHWND(), "TipWndBeforeExitApp");
        std::thread release([wordedLink] { wordedLink->Release_Ended(); });
        release.join();
    });
    EXPECT_EQ(worded->ShowModal(), 1u);
}

TEST_F(TipWindow, AnEndReportedBeforeTheWindowRunsClosesItAtOnce)
{
    auto* tip = new TipWndBeforeExitApp(TipWndBeforeExitApp::Param_Default());
    const std::shared_ptr<TipWndBeforeExitApp::ReleaseLink> link = tip->ReleaseLink_Get();
    bool gone = false;
    tip->connect_RunAction([&gone](int action, WindowImplBase_Custom*, void*) {
        gone = gone || action == WindowImplBase_Custom::Action_FinalMessage;
        return true;
    });
    std::thread release([link] { link->Release_Ended(); });
    release.join();
    // Created after the end was reported: the window closes by itself, no loop needed.
    ASSERT_NE(tip->Create(m_host.hwnd(), L"MessageBox", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0), nullptr);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return gone; }));
}

TEST_F(TipWindow, Tree)
{
    EXPECT_UI_WINDOW_TREE_GOLDEN("TipWndBeforeExitApp", [this](const auto& dump) {
        auto* tip = new TipWndBeforeExitApp(TipWndBeforeExitApp::Param_Default());
        const std::shared_ptr<TipWndBeforeExitApp::ReleaseLink> link = tip->ReleaseLink_Get();
        ASSERT_NE(MessageBoxUI::Create_Box(tip, m_host.hwnd()), nullptr);
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&dump, link](UiTestKit::ModalContext& modal) {
            dump(modal.root());
            link->Release_Ended();
        });
        EXPECT_EQ(tip->ShowModal(), 1u);
    });
}
