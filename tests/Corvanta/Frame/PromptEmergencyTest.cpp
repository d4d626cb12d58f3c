// The prompt window on its own, and the emergency box: with and without the Z buttons, one button,
// its size for a short text, its results and its shots.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "MessageBoxUI_Emergency.h"
#include "Prompt_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Reads the whole Z settings, changes one field and writes them all back, so the other Z values
// stay as they were. A failed ASSERT in here leaves only this helper; the calling test runs on.
void promptEmergency_zEnable(bool enable)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = enable;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

// Shows an emergency box over host; answer runs while it is open. The result once it is closed.
int promptEmergency_show(UiTestKit::HostWindow& host, const MessageBoxUI::SParam& param,
                         const std::function<void(MessageBoxUI_Emergency&, UiTestKit::ModalContext&)>& answer)
{
    // The box exists before the expectation is set, because the answer needs its pointer, and the
    // expectation is set before ShowModal, which returns only once the box is closed.
    auto* box = new MessageBoxUI_Emergency(param);
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [box, answer](UiTestKit::ModalContext& modal) { answer(*box, modal); });
    // Stays -1 if the box can't be created. The function returns an int, so that case is reported
    // with ADD_FAILURE; the ASSERT macros need a void function.
    int result = -1;
    if (MessageBoxUI::Create_Box(box, host.hwnd()))
    {
        box->ShowModal();
        result = box->Result_Get();
    }
    else
        ADD_FAILURE() << "no emergency box";
    // The result has been read by now. The box belongs to this function, so an answer must not
    // keep the reference it was given.
    delete box;
    return result;
}

// okText and cancelText keep the defaults of SParam; the tests read them back through Param_Get
// when they click.
MessageBoxUI::SParam promptEmergency_param(const std::wstring& text, bool showCancel = true)
{
    MessageBoxUI::SParam param;
    param.title = L"Tip";
    param.text = text;
    param.showCancel = showCancel;
    return param;
}
} // namespace

// Kinds 1, 3 and 5 go in; setting 3 again changes the text at index 1 and adds no fourth item.
// Once 1 is removed, 3 moves to index 0 and 5 to index 1.
TEST(PromptWindow, ReplacingAKindKeepsItsPlaceRemovingLeavesTheOthersInOrder)
{
    Prompt_Control prompt;
    prompt.Item_Set(1, L"medium");
    prompt.Item_Set(3, L"Rip... 10.00");
    prompt.Item_Set(5, L"other");
    prompt.Item_Set(3, L"Rip... 50.00");
    ASSERT_EQ(prompt.Items_Get().size(), 3u);
    EXPECT_EQ(prompt.Items_Get()[1].kind, 3);
    EXPECT_EQ(prompt.Items_Get()[1].text, L"Rip... 50.00");
    EXPECT_TRUE(prompt.Item_Remove(1));
    // The kind is already gone: the call returns false and the two remaining items stay.
    EXPECT_FALSE(prompt.Item_Remove(1));
    ASSERT_EQ(prompt.Items_Get().size(), 2u);
    EXPECT_EQ(prompt.Items_Get()[0].kind, 3);
    EXPECT_EQ(prompt.Items_Get()[1].kind, 5);
    // Without its window there is no grid to size.
    settingstest::CErrorLogMark mark;
    EXPECT_FALSE(prompt.Update_Window_Size());
    EXPECT_TRUE(mark.Has("failure: the prompt window has no grid"));
}

TEST(PromptWindow, TreeAndGeometryOfTwoLines)
{
    UiTestKit::UiMachine machine("usb3-default");
    UiTestKit::HostWindow host(400, 300);
    host.show();
    auto* prompt = new Prompt_Control();
    ASSERT_NE(prompt->Create(host.hwnd(), L"Test_Control", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0), nullptr);
    prompt->Item_Set(1, L"No medium...");
    prompt->Item_Set(3, L"Rip... 37.50");
    // Called once after both items are set; the pump then lets pending window work finish before
    // any geometry is read.
    EXPECT_TRUE(prompt->Update_Text());
    UiTestKit::pump();
    DuiLib::CControlUI* root = prompt->GetPaintManager().GetRoot();
    UiTestKit::expectGeometryValid(root);
    // The window fits its grid.
    const RECT client = prompt->GetClientRect();
    // Compared with the client area, since the frame of an overlapped window would add to the
    // outer size.
    const SIZE grid = prompt->Grid_Get()->PreferredContainerSize();
    EXPECT_EQ(client.right - client.left, grid.cx);
    EXPECT_EQ(client.bottom - client.top, grid.cy);
    prompt->Close(1);
    // The body makes, fills and closes a window of its own, so it needs nothing from the one
    // closed above. The dump comes before Close, while the tree still exists.
    EXPECT_UI_WINDOW_TREE_GOLDEN("Prompt_Control", [&](const auto& dump) {
        auto* shown = new Prompt_Control();
        ASSERT_NE(shown->Create(host.hwnd(), L"Test_Control", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0), nullptr);
        shown->Item_Set(1, L"No medium...");
        shown->Item_Set(3, L"Rip... 37.50");
        shown->Update_Text();
        UiTestKit::pump();
        dump(shown->GetPaintManager().GetRoot());
        shown->Close(1);
        UiTestKit::pump();
    });
    host.close();
}

// The machine is a member, so it exists before SetUp and outlives TearDown.
class EmergencyBox : public ::testing::Test
{
protected:
    // With id texts on, labels read as S179 and the like, so the checks don't depend on a
    // language. The switch is static and would reach later tests if TearDown didn't turn it off.
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};

TEST_F(EmergencyBox, WithoutZItIsThePlainTwoButtonBoxWithZTheMoveButtonsComeFirst)
{
    UiTestKit::HostWindow host(800, 600);
    host.show();
    for (const bool z : {false, true})
    {
        // Must come before the box is made, as its move buttons depend on this setting. Without Z
        // all three getters below give null, so they are dereferenced only under z.
        promptEmergency_zEnable(z);
        const int result = promptEmergency_show(host, promptEmergency_param(L"S61 S133?"), [z](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
            EXPECT_EQ(box.MoveUpButton_Get() != nullptr, z);
            EXPECT_EQ(box.MoveDownButton_Get() != nullptr, z);
            EXPECT_EQ(box.MoveGrid_Get() != nullptr, z);
            if (z)
            {
                EXPECT_EQ(box.MoveUpButton_Get()->GetText().str(), L"S179");
                EXPECT_EQ(box.MoveDownButton_Get()->GetText().str(), L"S178");
                EXPECT_EQ(box.MoveGrid_Get()->ColumnCount(), 2);
                // Up stands left of down.
                EXPECT_LT(box.MoveUpButton_Get()->GetPos().left, box.MoveDownButton_Get()->GetPos().left);
            }
            // Two columns in both rounds: the move buttons have a grid of their own and take no
            // place among OK and Cancel.
            EXPECT_EQ(box.ButtonGrid_Get()->ColumnCount(), 2);
            UiTestKit::expectGeometryValid(modal.root());
            EXPECT_TRUE(modal.clickButton(box.Param_Get().cancelText));
        });
        EXPECT_EQ(result, MessageBoxUI::Result_Cancel) << z;
        // The shot, of the box shown again in the operator's words (the texts above read the ids).
        const UiTestKit::WordsShown words;
        // The same texts 61 and 133 as in the first box, now in words. The words end with this
        // round, so the next one finds ids again.
        const std::wstring question = CC_LocalString().StringConnect({61, 133}) + L"?";
        EXPECT_EQ(promptEmergency_show(host, promptEmergency_param(question), [z](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
                      UiTestKit::expectGeometryValid(modal.root());
                      UiTestKit::shot(box.GetHWND(), "MessageBoxUI_Emergency", z ? "with_z" : "without_z");
                      EXPECT_TRUE(modal.clickButton(box.Param_Get().cancelText));
                  }),
                  MessageBoxUI::Result_Cancel)
            << z;
    }
    host.close();
}

TEST_F(EmergencyBox, ResultsOfItsButtonsOneButtonOnlyAndAtLeast300WideForOneWord)
{
    promptEmergency_zEnable(false);
    UiTestKit::HostWindow host(800, 600);
    host.show();
    const struct
    {
        // Closing is told apart from cancelling: the close button gives Result_None, while S52
        // gives Result_Cancel.
        const wchar_t* button;
        int result;
    } answers[] = {{L"MessageBoxUI_Emergency_Close", MessageBoxUI::Result_None}, {L"S297", MessageBoxUI::Result_Ok}, {L"S52", MessageBoxUI::Result_Cancel}};
    for (const auto& a : answers)
    {
        const int result = promptEmergency_show(host, promptEmergency_param(L"Stop"), [&a](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
            EXPECT_GE(box.ContentGrid_Get()->GetFixedWidth(), 300);
            EXPECT_TRUE(modal.clickButton(a.button));
        });
        EXPECT_EQ(result, a.result) << a.button;
    }
    // With showCancel false the button is not made at all, and the grid shrinks to one column with
    // one entry instead of keeping an empty cell.
    const int single = promptEmergency_show(host, promptEmergency_param(L"Stop", false), [](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
        EXPECT_EQ(box.CancelButton_Get(), nullptr);
        EXPECT_EQ(box.ButtonGrid_Get()->ColumnCount(), 1);
        EXPECT_EQ(box.ButtonGrid_Get()->DataCount(), 1);
        EXPECT_TRUE(modal.clickButton(box.Param_Get().okText));
    });
    EXPECT_EQ(single, MessageBoxUI::Result_Ok);
    host.close();
}

TEST_F(EmergencyBox, TreeGoldensWithAndWithoutZ)
{
    UiTestKit::HostWindow host(800, 600);
    host.show();
    for (const bool z : {false, true})
    {
        promptEmergency_zEnable(z);
        // Each Z state has a golden name of its own, so the two trees are never compared with the
        // same golden. The dump precedes the click, which ends the box.
        EXPECT_UI_WINDOW_TREE_GOLDEN(z ? "MessageBoxUI_Emergency_z" : "MessageBoxUI_Emergency", [&](const auto& dump) {
            promptEmergency_show(host, promptEmergency_param(L"S61 S133?"), [&dump](MessageBoxUI_Emergency& box, UiTestKit::ModalContext& modal) {
                dump(modal.root());
                EXPECT_TRUE(modal.clickButton(box.Param_Get().okText));
            });
        });
    }
    host.close();
}
