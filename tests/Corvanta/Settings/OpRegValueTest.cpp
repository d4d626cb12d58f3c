// The register value dialog without a board: the decimal and hexadecimal twins kept in step on
// leaving an edit (the hexadecimal parse's rules), the number-base options switching the edits, the
// refusal of a field whose text gives no register number, the close button, its tree and shots.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CC_LocalString.h"
#include "EditUI_Custom.h"
#include "OpRegValue_Control.h"
#include "OptionUI_Custom_fore.h"
#include "RegisterMonitorTest.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// The fixture for the dialog tests, where each test drives its own dialog through opReg_run.
class OpRegValue : public ::testing::Test
{
protected:
    // Texts appear as their string ids while a test runs, which is what lets TreeGeometryAndShot
    // find a label by "S362/S395 S367". The switch is static, so TearDown has to put it back or
    // the tests that follow would also read ids.
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }

    UiTestKit::UiMachine m_machine{"packet-link"};
};

// The dialog as the board page opens it, over owner with these edit values; `answer` runs while it
// is open. ShowModal's result.
UINT opReg_run(HWND owner, const SOpRegParam& param, const std::function<void(OpRegValue_Control&, UiTestKit::ModalContext&)>& answer)
{
    OpRegValue_Control dialog;
    // The answer has to be registered before ShowModal, because ShowModal does not return until
    // the dialog is closed. The dialog is captured by reference, which holds because the whole
    // modal run happens inside this function.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&dialog, answer](UiTestKit::ModalContext& modal) {
        ASSERT_EQ(modal.window(), &dialog);
        answer(dialog, modal);
    });
    if (!dialog.Create(owner, L"OpRegValue_Control", 0x10CF0000, 0))
    {
        // ADD_FAILURE and a return stand here because a fatal ASSERT needs a function returning
        // void. A caller then gets 0, which differs from the 1 the close button gives.
        ADD_FAILURE() << "the dialog's window was not created";
        return 0;
    }
    dialog.opRegParam_set(param);
    // The four edits are filled one by one, since the twins otherwise follow each other only when
    // an edit is left. The cast keeps the 32 bits and reads them as signed, so 0xFFFFFFFF goes
    // into the decimal edit as -1.
    EditUI_Custom::int32_2_EditUI(static_cast<int>(param.address), dialog.AddressDec_Get());
    EditUI_Custom::int32_2_EditUI(static_cast<int>(param.value), dialog.ValueDec_Get());
    dialog.address_hex_set(param.address);
    dialog.value_hex_set(param.value);
    dialog.CenterWindow();
    return dialog.ShowModal();
}

std::wstring opReg_text(DuiLib::CEditUI* edit)
{
    return edit->GetText().str();
}
} // namespace

TEST_F(OpRegValue, AHexadecimalTextLeftPutsItsNumberOrMinusOneIntoTheDecimalEdit)
{
    // One typed text, the decimal twin's text after leaving the edit, and whether a failure must
    // be in the error log.
    struct SCase
    {
        std::wstring typed;
        std::wstring decimal;
        bool failureLogged;
    };
    // The prefix 0x or 0X is required: 0x1A gives 1 * 16 + 10 = 26, while 1A and +0x1A give -1
    // without a log entry. A character after the prefix that is no hexadecimal digit, be it a
    // space, a G or a minus, is logged as well. 0x100000000 is one past 32 bits and gives -1
    // silently, and 0xFFFFFFFF shows -1 too, its bits read as a signed number.
    const SCase cases[] = {
        {L"0x1A", L"26", false},         {L"0X1a", L"26", false},  {L"1A", L"-1", false},
        {L"0x", L"-1", false},           {L"0x100000000", L"-1", false}, {L"0xFFFFFFFF", L"-1", false},
        {L"0x1A ", L"-1", true},         {L"+0x1A", L"-1", false}, {L"0xG1", L"-1", true},
        {L"0x0000001f", L"31", false},   {L"0x-1", L"-1", true},
    };
    UiTestKit::HostWindow host;
    host.show();
    opReg_run(host.hwnd(), SOpRegParam{}, [&cases](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
        // Both pairs follow the same rule; the hexadecimal edits are typed into with "Hex" chosen.
        EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
        EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
        for (const SCase& c : cases)
        {
            for (const auto& [hex, dec] : {std::pair{dialog.AddressHex_Get(), dialog.AddressDec_Get()},
                                           std::pair{dialog.ValueHex_Get(), dialog.ValueDec_Get()}})
            {
                // No case expects 7, so each expected text must have been written by this very
                // typing and cannot be left over from the case before.
                EditUI_Custom::str_2_EditUI(L"7", dec);
                // A fresh mark for each typing: 0x0000001f expects no failure although 0xG1 just
                // before it logged one.
                const CErrorLogMark errors;
                EXPECT_TRUE(UiTestKit::typeAndLeave(hex, c.typed));
                EXPECT_EQ(opReg_text(dec), c.decimal) << std::string(c.typed.begin(), c.typed.end());
                // The narrow copy for the message goes character by character, which works because
                // the typed texts are plain ASCII.
                EXPECT_EQ(errors.Has("failure"), c.failureLogged) << std::string(c.typed.begin(), c.typed.end());
            }
        }
        // The answer has to end the modal loop itself, or ShowModal inside opReg_run would not
        // return.
        modal.close(1);
    });
    // What no keyboard of the kit types: a character beyond ASCII.
    unsigned value = 0;
    const CErrorLogMark errors;
    // A refused parse still writes its output: value goes from 0 to all ones, which read as a
    // signed number is the -1 seen in the decimal edit above.
    EXPECT_FALSE(OpRegValue_Control::hex_parse(L"0x1\u00e9", value));
    EXPECT_EQ(value, 0xFFFFFFFFu);
    EXPECT_TRUE(errors.Has("failure"));
}

TEST_F(OpRegValue, ADecimalTextLeftPutsItsThirtyTwoBitsIntoTheHexadecimalEdit)
{
    UiTestKit::HostWindow host;
    host.show();
    // The two start values cover a small number and one with the top bit set. The hexadecimal form
    // is eight digits in capitals after 0x, so 26 is shown as 0x0000001A.
    opReg_run(host.hwnd(), SOpRegParam{.address = 0x1A, .value = 0xFFFFFFFF},
              [](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
                  EXPECT_EQ(opReg_text(dialog.AddressDec_Get()), L"26");
                  EXPECT_EQ(opReg_text(dialog.AddressHex_Get()), L"0x0000001A");
                  EXPECT_EQ(opReg_text(dialog.ValueDec_Get()), L"-1");
                  EXPECT_EQ(opReg_text(dialog.ValueHex_Get()), L"0xFFFFFFFF");
                  // A negative decimal is taken by its two's complement bits: -2 becomes
                  // 0xFFFFFFFE. The decimal edits can be typed into at once, since the decimal
                  // option is the one chosen on opening.
                  const std::pair<std::wstring, std::wstring> cases[] = {{L"255", L"0x000000FF"}, {L"-2", L"0xFFFFFFFE"}};
                  for (const auto& [typed, hex] : cases)
                  {
                      EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressDec_Get(), typed));
                      EXPECT_EQ(opReg_text(dialog.AddressHex_Get()), hex);
                      EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueDec_Get(), typed));
                      EXPECT_EQ(opReg_text(dialog.ValueHex_Get()), hex);
                  }
                  modal.close(1);
              });
}

TEST_F(OpRegValue, TheOptionsSwitchTheEditsOfTheirOwnPairOnly)
{
    UiTestKit::HostWindow host;
    host.show();
    opReg_run(host.hwnd(), SOpRegParam{}, [](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
        // A newly opened dialog starts with decimal chosen, and only the edit of the chosen base
        // is enabled.
        EXPECT_TRUE(dialog.AddressDecOption_Get()->IsSelected());
        EXPECT_TRUE(dialog.AddressDec_Get()->IsEnabled());
        EXPECT_FALSE(dialog.AddressHex_Get()->IsEnabled());
        EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
        EXPECT_FALSE(dialog.AddressDecOption_Get()->IsSelected());
        EXPECT_FALSE(dialog.AddressDec_Get()->IsEnabled());
        EXPECT_TRUE(dialog.AddressHex_Get()->IsEnabled());
        EXPECT_TRUE(dialog.ValueDec_Get()->IsEnabled()) << "the value pair keeps its choice";
        EXPECT_FALSE(dialog.ValueHex_Get()->IsEnabled());
        EXPECT_TRUE(dialog.ValueDecOption_Get()->IsSelected());
        EXPECT_TRUE(UiTestKit::click(dialog.AddressDecOption_Get()));
        EXPECT_TRUE(dialog.AddressDec_Get()->IsEnabled());
        EXPECT_FALSE(dialog.AddressHex_Get()->IsEnabled());
        modal.close(1);
    });
}

// A field whose text gives no register number sends nothing and reports nothing: the failure box.
TEST_F(OpRegValue, AFieldWhoseTextGivesNoNumberIsRefusedWithTheFailureBox)
{
    UiTestKit::HostWindow host;
    host.show();
    int actions = 0;
    opReg_run(host.hwnd(), SOpRegParam{}, [&actions](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
        // The handler would accept whatever it is sent, so the count staying at 0 shows that the
        // dialog refused before asking its owner.
        dialog.connect_RunAction([&actions](OpRegValue_Control::EActionType, const SOpRegParam&) {
            ++actions;
            return true;
        });
        // The box must be expected before the click, because it opens and is answered while the
        // click is still running. The button is found by its own shown text.
        const auto refused = [&modal](DuiLib::CControlUI* button) {
            regmonitortest::FailureBox_Expect();
            const CErrorLogMark errors;
            EXPECT_TRUE(modal.clickButton(button->GetText().str()));
            EXPECT_TRUE(errors.Has("failure"));
        };
        EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
        // The decimal twin then shows -1, the same text that a valid 0xFFFFFFFF gives, so that
        // text alone does not tell a refused entry from a real one.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueHex_Get(), L"0x1G"));
        EXPECT_EQ(opReg_text(dialog.ValueDec_Get()), L"-1");
        // Both buttons refuse, the read one too, although it is the value field and not the
        // address that is wrong.
        refused(dialog.WriteButton_Get());
        refused(dialog.ReadButton_Get());
        EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressHex_Get(), L"zz"));
        // A hexadecimal text that parses clears the value's refusal; the address's stays.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueHex_Get(), L"0x10"));
        refused(dialog.ReadButton_Get());
        // A decimal text that is no 32-bit number.
        EXPECT_TRUE(UiTestKit::click(dialog.AddressDecOption_Get()));
        // 4294967296 is 2 to the 32nd, one past the largest unsigned 32-bit number. The value
        // field holds a good 0x10 by now, so the address alone causes this refusal and the next.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressDec_Get(), L"4294967296"));
        refused(dialog.WriteButton_Get());
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressDec_Get(), L"12x"));
        refused(dialog.ReadButton_Get());
        modal.close(1);
    });
    EXPECT_EQ(actions, 0);
}

TEST_F(OpRegValue, TheCloseButtonEndsTheModalLoopWithOne)
{
    UiTestKit::HostWindow host;
    host.show();
    // This answer does not call modal.close: the click itself has to end the loop, and the 1
    // returned comes from the button.
    const UINT result = opReg_run(host.hwnd(), SOpRegParam{}, [](OpRegValue_Control& dialog, UiTestKit::ModalContext&) {
        EXPECT_TRUE(UiTestKit::click(dialog.CloseButton_Get()));
    });
    EXPECT_EQ(result, 1u);
    // The owner must be usable again once the modal loop has ended.
    EXPECT_TRUE(host.window().IsWindowEnabled());
}

TEST_F(OpRegValue, TreeGeometryAndShot)
{
    UiTestKit::HostWindow host;
    host.show();
    opReg_run(host.hwnd(), SOpRegParam{.address = 0x4A50, .value = 0x12345678},
              [](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
                  UiTestKit::expectGeometryValid(modal.root());
                  EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S362/S395 S367"), nullptr);
                  EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
                  EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
                  UiTestKit::expectGeometryValid(modal.root());
                  modal.close(1);
              });
    // The shots, of the dialog opened again in the operator's words (the label above is found by its ids).
    {
        // The object lives only to the end of this block, so the trees dumped further down are
        // built without it.
        const UiTestKit::WordsShown words;
        opReg_run(host.hwnd(), SOpRegParam{.address = 0x4A50, .value = 0x12345678},
                  [](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
                      UiTestKit::expectGeometryValid(modal.root());
                      UiTestKit::shot(dialog.GetHWND(), "OpRegValue_Control", "Dec");
                      EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
                      EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
                      UiTestKit::expectGeometryValid(modal.root());
                      UiTestKit::shot(dialog.GetHWND(), "OpRegValue_Control", "Hex");
                      modal.close(1);
                  });
    }
    const HWND owner = host.hwnd();
    for (const bool hex : {false, true})
    {
        // The dump must run inside the answer, while the dialog is open, because the dialog is a
        // local of opReg_run and its tree is gone once that returns. Each base is compared with a
        // golden tree of its own.
        const auto build = [owner, hex](const auto& dump) {
            opReg_run(owner, SOpRegParam{.address = 0x4A50, .value = 0x12345678},
                      [dump, hex](OpRegValue_Control& dialog, UiTestKit::ModalContext& modal) {
                          if (hex)
                          {
                              EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
                              EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
                          }
                          dump(modal.root());
                          modal.close(1);
                      });
        };
        EXPECT_UI_WINDOW_TREE_GOLDEN(hex ? "OpRegValue_Control_Hex" : "OpRegValue_Control", build);
    }
}
