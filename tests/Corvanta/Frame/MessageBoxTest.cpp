// The program's message box and its helpers: buttons and result codes, sizes, and the texts the
// helpers show (in the id-text mode, so the rows name the string ids).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// What an answered box showed.
struct SBoxSeen
{
    std::wstring title;
    std::wstring text;
    // These two tell whether the button existed in the box, not which one was clicked.
    bool ok = false;
    bool cancel = false;
    int width = 0;
    int height = 0;
};

// Everything is copied out before the click, since the box ends with it. The record is held by
// reference and must outlive the box, while the button name is copied into the callback.
UiTestKit::ModalAnswer messageBoxTest_seeAndClick(SBoxSeen& seen, const std::wstring& button)
{
    return [&seen, button](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        seen.title = box->Param_Get().title;
        seen.text = box->Param_Get().text;
        seen.ok = box->OkButton_Get() != nullptr;
        seen.cancel = box->CancelButton_Get() != nullptr;
        const RECT client = box->GetClientRect();
        seen.width = client.right - client.left;
        seen.height = client.bottom - client.top;
        // The button may be given by its label, such as S297, or by a control name, such as
        // MessageBoxUI_Close.
        EXPECT_TRUE(modal.clickButton(button)) << "no button " << std::string(button.begin(), button.end());
    };
}

class MessageBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switched on before a box is built, so that the buttons carry the labels S297 and S52 by
        // which the tests click them.
        CSerialize_LocalString::IdText_Set(true);
        m_host.show();
    }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
    UiTestKit::HostWindow m_host;
};
} // namespace

TEST_F(MessageBox, ConfirmAnswersOneForOkTwoForCancelZeroForTheCloseButton)
{
    const struct
    {
        const wchar_t* button;
        int result;
    } cases[] = {{L"S297", 1}, {L"S52", 2}, {L"MessageBoxUI_Close", 0}};
    for (const auto& c : cases)
    {
        SBoxSeen seen;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, messageBoxTest_seeAndClick(seen, c.button));
        // The call returns only after the box was answered, which is why the answer is registered
        // first. A failure prints the length of the button name to tell the rows apart: 4 for
        // S297, 3 for S52 and 18 for the close button.
        EXPECT_EQ(MessageBoxUI::MsgBox_Confirm(m_host.hwnd(), L"Really?", L"Tips"), c.result) << std::wstring(c.button).size();
        EXPECT_EQ(seen.text, L"Really?");
        EXPECT_TRUE(seen.ok);
        EXPECT_TRUE(seen.cancel);
    }
    // The owner is usable again after each box.
    EXPECT_TRUE(m_host.window().IsWindowEnabled());
}

TEST_F(MessageBox, HelpersShowTheirTextsWithOkOnly)
{
    const struct
    {
        // Only helpers that take nothing but the owner fit this table; MsgBox, which is given its
        // texts, is checked after the loop.
        void (*show)(HWND);
        const wchar_t* text;
    } cases[] = {
        {&MessageBoxUI::MsgBox_Success, L"S432"},
        {&MessageBoxUI::MsgBox_Failure, L"S155"},
        {&MessageBoxUI::MsgBox_ConfigChanged, L"S325 S373 S19"},
    };
    for (const auto& c : cases)
    {
        SBoxSeen seen;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, messageBoxTest_seeAndClick(seen, L"S297"));
        c.show(m_host.hwnd());
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.title, L"Tips");
        EXPECT_TRUE(seen.ok);
        EXPECT_FALSE(seen.cancel);
    }
    SBoxSeen seen;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, messageBoxTest_seeAndClick(seen, L"S297"));
    // The result is true after OK, and the title is the caller's own, unlike the fixed one of the
    // helpers above.
    EXPECT_TRUE(MessageBoxUI::MsgBox(m_host.hwnd(), L"Saved", L"Result"));
    EXPECT_EQ(seen.title, L"Result");
    EXPECT_FALSE(seen.cancel);
    // The parameters' defaults: title 446, text 78, OK 297, Cancel 52, both buttons.
    const MessageBoxUI::SParam defaults;
    EXPECT_EQ(defaults.title + defaults.text + defaults.okText + defaults.cancelText, L"S446S78S297S52");
    EXPECT_TRUE(defaults.showOk && defaults.showCancel);
}

TEST_F(MessageBox, WidthAtLeast300ForOneWordWiderForLongTextNoButtonRowWidth)
{
    SBoxSeen oneWord;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, messageBoxTest_seeAndClick(oneWord, L"S297"));
    MessageBoxUI::MsgBox(m_host.hwnd(), L"Done", L"Tips");
    // Content at least 300 wide, inside the root's inset of 10 on each side.
    EXPECT_GE(oneWord.width, 320);

    const std::wstring longLine(120, L'W');
    SBoxSeen longText;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, messageBoxTest_seeAndClick(longText, L"S297"));
    // Three lines of 120, 120 and 3 characters, so the box has to grow both ways against the
    // single word.
    MessageBoxUI::MsgBox(m_host.hwnd(), longLine + L"\n" + longLine + L"\nend", L"Tips");
    // Compared with the one-word box instead of a fixed number, as the width of a line depends on
    // the font.
    EXPECT_GT(longText.width, oneWord.width + 200);
    EXPECT_GT(longText.height, oneWord.height);

    // No buttons: the row holds no cell and takes no width; the box still closes by its close button.
    MessageBoxUI::SParam bare;
    bare.text = L"Done";
    bare.showOk = false;
    bare.showCancel = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->OkButton_Get(), nullptr);
        EXPECT_EQ(box->CancelButton_Get(), nullptr);
        // The row itself is still there without buttons; it is just empty and zero wide, so
        // callers can use it without asking first.
        ASSERT_NE(box->ButtonRow_Get(), nullptr);
        EXPECT_EQ(box->ButtonRow_Get()->DataCount(), 0);
        EXPECT_EQ(box->ButtonRow_Get()->GetFixedWidth(), 0);
        EXPECT_TRUE(modal.clickButton(L"MessageBoxUI_Close"));
    });
    // True although no OK was clicked: Show does not tell which way the box ended, whereas
    // MsgBox_Confirm gives 0 for the same close button.
    EXPECT_TRUE(MessageBoxUI::Show(m_host.hwnd(), bare));
}

TEST_F(MessageBox, CloseButtonIsASquareOfFourFifthsOfTheTitleHeight)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        const int titleHeight = box->TitleLabel_Get()->GetFixedHeight();
        // With a height of 0 the expected side would be 0 too, and the comparison would pass on a
        // title that was never laid out.
        ASSERT_GT(titleHeight, 0);
        // Rounded to the nearest pixel, not cut off: a title height of 36 gives 28.8 and so a side
        // of 29.
        const int side = static_cast<int>(std::lround(0.8 * titleHeight));
        EXPECT_EQ(box->CloseButton_Get()->GetFixedWidth(), side);
        EXPECT_EQ(box->CloseButton_Get()->GetFixedHeight(), side);
        // Ends the box without a button, as the test is about its layout and not about an answer.
        modal.close(1);
    });
    MessageBoxUI::MsgBox(m_host.hwnd(), L"Done", L"A title of some length");
}

TEST_F(MessageBox, TreeGeometryAndShot)
{
    {
        // Real words for the picture only; the block ends before the trees are compared, which
        // show string ids.
        const UiTestKit::WordsShown words;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            UiTestKit::expectGeometryValid(modal.root());
            UiTestKit::shot(box->GetHWND(), "MessageBoxUI", "confirm");
            modal.close(1);
        });
        MessageBoxUI::MsgBox_Confirm(m_host.hwnd(), L"Cancel all jobs and exit?", L"Tips");
    }
    const HWND owner = m_host.hwnd();
    // Registers an answer that dumps the tree while the box is open and then closes it. The dump
    // function is captured by value, because the answer runs after this helper has returned.
    const auto dumpAndClose = [](const std::function<void(DuiLib::CControlUI*)>& dump) {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [dump](UiTestKit::ModalContext& modal) {
            dump(modal.root());
            modal.close(1);
        });
    };
    EXPECT_UI_WINDOW_TREE_GOLDEN("MessageBoxUI_confirm", [&](const auto& dump) {
        // Has to come before the box is shown: the next call does not return until an answer
        // closes it.
        dumpAndClose(dump);
        MessageBoxUI::MsgBox_Confirm(owner, L"Cancel all jobs and exit?", L"Tips");
    });
    // The second tree covers the box with OK alone, the first the one with both buttons.
    EXPECT_UI_WINDOW_TREE_GOLDEN("MessageBoxUI_ok", [&](const auto& dump) {
        dumpAndClose(dump);
        MessageBoxUI::MsgBox_Success(owner);
    });
}
