#include "FrameFixture.h"

#include "CC_LocalString.h"
#include "MessageBoxUI.h"
#include "UiShot.h"

namespace corvantatest
{
MainFrameWnd* FrameTest::Frame_Open(const std::string& profile, MainFrameWnd* frame, UiTestKit::UiMachine::ETier tier)
{
    m_machine.reset();
    m_machine = m_machineSetUp ? std::make_unique<UiTestKit::UiMachine>(profile, tier, m_machineSetUp)
                               : std::make_unique<UiTestKit::UiMachine>(profile, tier);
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

namespace
{
constexpr int FrameFixture_MachineWidth = 1900;
constexpr int FrameFixture_MachineHeight = 1000;
} // namespace

void FrameTest::Frame_MachineSize()
{
    constexpr int width = FrameFixture_MachineWidth;
    constexpr int height = FrameFixture_MachineHeight;
    m_frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    m_frame->ResizeClient(width, height);
    EXPECT_TRUE(UiTestKit::waitUntil([this] { return m_frame->GetClientRect().right == width; }));
    UiTestKit::pump();
}

std::string FrameTest::Frame_Shot(const std::string& page, const std::string& state)
{
    if (!Frame_Exists())
    {
        ADD_FAILURE() << "no main window for the shot " << page << " " << state;
        return {};
    }
    const bool zoomed = m_frame->IsZoomed();
    const RECT before = m_frame->GetClientRect();
    const auto sizeIs = [this](int width, int height) {
        const RECT now = m_frame->GetClientRect();
        return now.right - now.left == width && now.bottom - now.top == height;
    };
    if (zoomed)
    {
        m_frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(UiTestKit::waitUntil([this] { return !m_frame->IsZoomed(); }));
    }
    m_frame->ResizeClient(FrameFixture_MachineWidth, FrameFixture_MachineHeight);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return sizeIs(FrameFixture_MachineWidth, FrameFixture_MachineHeight); }));
    UiTestKit::pump();
    DuiLib::CControlUI* bar = UiTestKit::find<DuiLib::CControlUI>(m_frame->GetPaintManager().GetRoot(), L"MainWnd_HotParamBar");
    EXPECT_NE(bar, nullptr) << "no hot parameter bar";
    if (bar)
    {
        const RECT client = m_frame->GetClientRect();
        const std::vector<DuiLib::CControlUI*> shown = UiTestKit::findAllControls(bar, [](DuiLib::CControlUI* c) { return c->IsVisible(); });
        for (DuiLib::CControlUI* control : shown)
        {
            const RECT pos = control->GetPos();
            EXPECT_LE(pos.right, client.right) << "the hot parameter bar is cut at its control from " << pos.left;
        }
    }
    const std::string path = UiTestKit::shot(m_frame->GetHWND(), page, state);
    if (zoomed)
    {
        m_frame->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        EXPECT_TRUE(UiTestKit::waitUntil([this] { return m_frame->IsZoomed(); }));
    }
    else
    {
        m_frame->ResizeClient(before.right - before.left, before.bottom - before.top);
    }
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return sizeIs(before.right - before.left, before.bottom - before.top); }))
        << "the window's size before the shot";
    UiTestKit::pump();
    return path;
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
