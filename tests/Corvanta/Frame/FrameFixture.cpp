#include "FrameFixture.h"

#include "CC_LocalString.h"
#include "MessageBoxUI.h"

namespace corvantatest
{
MainFrameWnd* FrameTest::Frame_Open(const std::string& profile, MainFrameWnd* frame, UiTestKit::UiMachine::ETier tier)
{
    m_machine.reset();
    m_machine = std::make_unique<UiTestKit::UiMachine>(profile, tier);
    if (m_beforeCreate)
        m_beforeCreate();
    m_frame = frame ? frame : new MainFrameWnd(true);
    m_alive = std::make_shared<bool>(true);
    const std::shared_ptr<bool> alive = m_alive;
    m_frame->connect_RunAction([alive](int action, WindowImplBase_Custom*, void*) {
        if (action == WindowImplBase_Custom::Action_FinalMessage)
            *alive = false;
        return true;
    });
    if (!m_frame->Create(nullptr, L"Corvanta", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, CW_USEDEFAULT, CW_USEDEFAULT, 1280, 800))
    {
        ADD_FAILURE() << "no main window";
        return nullptr;
    }
    m_open = true;
    m_frame->CenterWindow();
    UiTestKit::pump();
    return m_frame;
}

void FrameTest::Frame_Close()
{
    if (!Frame_Exists())
        return;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
    m_frame->Close(1);
    EXPECT_TRUE(UiTestKit::waitUntil([this] { return !*m_alive; }));
    m_open = false;
}
} // namespace corvantatest
