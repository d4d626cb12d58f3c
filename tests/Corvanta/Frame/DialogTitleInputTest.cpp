// The dialog title bar and the text-input dialog: the bar reports its close button and nothing else;
// the dialog runs in its callers' order and answers 1 with the typed text, 2, or 0 (in the id-text
// mode, so the rows name the string ids).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "CC_LocalString.h"
#include "CommonDlgTitle_Control.h"
#include "EditUI_Custom.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class DialogTitleInput : public ::testing::Test
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
};

// What a run of the dialog gave its caller.
struct SInputRun
{
    int result = -1;
    std::wstring text;
};

// The callers' order: construct, the title (when given), the window over the owner, the edit filled
// (when given), centred, run modally, the text read on OK, deleted. `answer` runs while it is open.
SInputRun inputTest_run(HWND owner, const std::optional<std::wstring>& title, const std::optional<std::wstring>& text,
                        const std::function<void(Input_Control&, UiTestKit::ModalContext&)>& answer)
{
    auto* dialog = new Input_Control();
    if (title)
        dialog->title = *title;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [dialog, answer](UiTestKit::ModalContext& modal) {
        ASSERT_EQ(modal.window(), dialog);
        answer(*dialog, modal);
    });
    SInputRun run;
    if (!dialog->Create(owner, L"input_control", 0x10CF0000, 0))
    {
        ADD_FAILURE() << "the input dialog's window was not created";
        delete dialog;
        return run;
    }
    if (text)
        EditUI_Custom::str_2_EditUI(*text, dialog->edit);
    dialog->CenterWindow();
    dialog->ShowModal();
    run.result = dialog->result;
    if (run.result == Input_Control::Result_Ok)
        run.text = EditUI_Custom::EditUI_2_str(dialog->edit);
    delete dialog;
    return run;
}
} // namespace

TEST_F(DialogTitleInput, TitleBarReportsItsCloseButtonOnceAndNothingElse)
{
    UiTestKit::HostWindow host;
    auto* bar = new CommonDlgTitle_Control(host.pmp(), L"Rename");
    std::vector<std::tuple<int, CommonDlgTitle_Control*, void*>> seen;
    bar->connect_RunAction([&seen](int action, CommonDlgTitle_Control* sender, void* param) {
        seen.emplace_back(action, sender, param);
        return true;
    });
    // A second bar in the same window with no slot: its clicks reach nobody, not the first bar's slot.
    auto* unconnected = new CommonDlgTitle_Control(host.pmp(), L"Other");
    host.add(bar);
    host.add(unconnected);
    host.show();

    ASSERT_TRUE(UiTestKit::click(bar->CloseButton_Get()));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_tuple(1, bar, static_cast<void*>(nullptr)));
    ASSERT_TRUE(UiTestKit::click(bar->TitleLabel_Get()));
    ASSERT_TRUE(UiTestKit::click(bar->Separator_Get()));
    ASSERT_TRUE(UiTestKit::click(unconnected->CloseButton_Get()));
    EXPECT_EQ(seen.size(), 1u);
    // The bar only reports: its window stays open.
    EXPECT_TRUE(host.isOpen());

    // The row of the message boxes: a square close button of 0.8 times the title's height.
    const int side = static_cast<int>(std::lround(0.8 * bar->TitleLabel_Get()->GetFixedHeight()));
    EXPECT_EQ(bar->CloseButton_Get()->GetFixedWidth(), side);
    EXPECT_EQ(bar->CloseButton_Get()->GetFixedHeight(), side);
    EXPECT_EQ(bar->Separator_Get()->GetFixedHeight(), 1);
}

TEST_F(DialogTitleInput, SharedTitleRowIsNoneWithoutItsLabelOrItsCloseButton)
{
    UiTestKit::HostWindow host;
    DuiLib::CLabelUI* label = nullptr;
    DuiLib::CButtonUI* close = nullptr;
    DuiLib::CLabelUI* separator = nullptr;
    ASSERT_TRUE(MessageBoxUI::Initialize_Control_title(host.pmp(), L"S274", label, close, separator));
    EXPECT_EQ(MessageBoxUI::Initialize_Layout_title(nullptr, close, separator), nullptr);
    EXPECT_EQ(MessageBoxUI::Initialize_Layout_title(label, nullptr, separator), nullptr);
    // Nothing was taken over: the controls are still the caller's.
    EXPECT_EQ(label->GetParent(), nullptr);
    EXPECT_EQ(close->GetParent(), nullptr);
    delete label;
    delete close;
    delete separator;
}

TEST_F(DialogTitleInput, TitleReplacedBeforeCreateTextFilledAfterIt)
{
    UiTestKit::HostWindow host;
    host.show();
    const struct
    {
        std::optional<std::wstring> title;
        std::optional<std::wstring> text;
        const wchar_t* shownTitle;
        const wchar_t* shownText;
    } cases[] = {
        {L"S274", L"Clean A", L"S274", L"Clean A"},
        {std::nullopt, std::nullopt, L"S221", L""}, // the defaults: title 221, an empty edit
    };
    for (const auto& c : cases)
    {
        inputTest_run(host.hwnd(), c.title, c.text, [&c](Input_Control& dialog, UiTestKit::ModalContext& modal) {
            EXPECT_EQ(dialog.TitleBar_Get()->TitleLabel_Get()->GetText().str(), c.shownTitle);
            EXPECT_EQ(dialog.edit->GetText().str(), c.shownText);
            EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S285"), nullptr);
            EXPECT_EQ(dialog.OkButton_Get()->GetText().str(), L"S297");
            EXPECT_EQ(dialog.CancelButton_Get()->GetText().str(), L"S52");
            modal.close(1);
        });
    }
    EXPECT_TRUE(host.window().IsWindowEnabled());
}

TEST_F(DialogTitleInput, OkGivesOneAndTheTextCancelTwoTheCloseButtonAndEscapeZero)
{
    UiTestKit::HostWindow host;
    host.show();
    using Answer = std::function<void(Input_Control&, UiTestKit::ModalContext&)>;
    const auto typeThen = [](const wchar_t* typed, const wchar_t* button) -> Answer {
        return [typed, button](Input_Control& dialog, UiTestKit::ModalContext& modal) {
            EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.edit, typed));
            EXPECT_TRUE(modal.clickButton(button));
        };
    };
    const struct
    {
        const char* row;
        std::optional<std::wstring> filled;
        Answer answer;
        int result;
        const wchar_t* text;
    } cases[] = {
        {"OK with a text", L"start", typeThen(L"abc", L"S297"), 1, L"abc"},
        {"OK with an empty edit", std::nullopt, [](Input_Control&, UiTestKit::ModalContext& modal) { EXPECT_TRUE(modal.clickButton(L"S297")); }, 1, L""},
        {"Cancel after typing", L"start", typeThen(L"abc", L"S52"), 2, L""},
        {"title-bar close", L"start", typeThen(L"abc", L"CommonDlgTitle_Close"), 0, L""},
        {"Escape", L"start",
         [](Input_Control& dialog, UiTestKit::ModalContext&) {
             EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.edit, L"abc"));
             EXPECT_TRUE(UiTestKit::key(dialog.GetHWND(), VK_ESCAPE));
         },
         0, L""},
    };
    for (const auto& c : cases)
    {
        const SInputRun run = inputTest_run(host.hwnd(), L"S274", c.filled, c.answer);
        EXPECT_EQ(run.result, c.result) << c.row;
        EXPECT_EQ(run.text, c.text) << c.row;
    }
}

TEST_F(DialogTitleInput, EnterInTheEditKeepsTheDialogOpen)
{
    UiTestKit::HostWindow host;
    host.show();
    const SInputRun run = inputTest_run(host.hwnd(), std::nullopt, std::nullopt, [](Input_Control& dialog, UiTestKit::ModalContext& modal) {
        EXPECT_TRUE(UiTestKit::typeAndReturn(dialog.edit, L"abc"));
        UiTestKit::pump();
        EXPECT_NE(dialog.GetHWND(), nullptr);
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(dialog.result, Input_Control::Result_None);
        EXPECT_TRUE(modal.clickButton(L"S297"));
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.text, L"abc");
}

TEST_F(DialogTitleInput, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("CommonDlgTitle_Control", [](DuiLib::CPaintManagerUI& pm) { return new CommonDlgTitle_Control(&pm, L"S274"); });
    {
        // The title as a caller passes it: the word of the id the golden shows.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(320, 120);
        auto* bar = new CommonDlgTitle_Control(host.pmp(), UiTestKit::localString(274));
        host.add(bar);
        host.show();
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(bar, "CommonDlgTitle_Control");
    }

    UiTestKit::HostWindow host;
    host.show();
    {
        const UiTestKit::WordsShown words;
        inputTest_run(host.hwnd(), UiTestKit::localString(274), L"Clean A", [](Input_Control& dialog, UiTestKit::ModalContext& modal) {
            UiTestKit::expectGeometryValid(modal.root());
            // The field stands out from the dialog's ground: the line just above it is drawn in another
            // colour than the ground a few pixels higher, along its whole width.
            UiTestKit::pump();
            const UiTestKit::RenderedImage picture = UiTestKit::render(dialog.GetHWND());
            const RECT field = dialog.edit->GetPos();
            ASSERT_GE(field.top, 4);
            for (const LONG x : {field.left + 2, (field.left + field.right) / 2, field.right - 3})
            {
                EXPECT_NE(picture.pixel(x, field.top - 1), picture.pixel(x, field.top - 4)) << x;
            }
            UiTestKit::shot(dialog.GetHWND(), "Input_Control");
            modal.close(1);
        });
    }
    const HWND owner = host.hwnd();
    EXPECT_UI_WINDOW_TREE_GOLDEN("Input_Control", [owner](const auto& dump) {
        inputTest_run(owner, L"S274", L"Clean A", [dump](Input_Control&, UiTestKit::ModalContext& modal) {
            dump(modal.root());
            modal.close(1);
        });
    });
}
