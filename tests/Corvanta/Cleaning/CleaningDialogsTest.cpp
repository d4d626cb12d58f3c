// The cleaning tool's small dialogs: the step dialog's record per step type, the type chooser's
// items and close button, the copy dialog's choices and results, and their trees and shots.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeindex>

#include "ButtonUI_Custom.h"
#include "CleaningTestSupport.h"
#include "ComboUI_Custom.h"
#include "CommonDlgTitle_Control.h"
#include "GridLayoutUI.h"
#include "IPwcBase_Control.h"
#include "PwcCopyCleanParam_Control.h"
#include "PwcOperationType_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;

// A dialog's window over the host, run modally with the answer; the dialog is deleted after.
template <class TDialog>
void dialog_Run(HWND owner, TDialog& dialog, const wchar_t* name, const std::function<void(TDialog&)>& prepare,
                const std::function<void(TDialog&, UiTestKit::ModalContext&)>& answer)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&dialog, answer](UiTestKit::ModalContext& modal) {
        ASSERT_EQ(modal.window(), &dialog);
        answer(dialog, modal);
    });
    ASSERT_TRUE(dialog.Create(owner, name, 0x10CF0000, 0));
    if (prepare)
        prepare(dialog);
    dialog.CenterWindow();
    dialog.ShowModal();
}

// A one-label editor for the test row of the editors' table.
class CleaningDialogTestEditor : public DuiLib::CContainerUI, public IPwcBase_Control
{
public:
    CleaningDialogTestEditor()
    {
        auto* label = new DuiLib::CLabelUI();
        label->SetText(L"editor");
        label->SetFixedWidth(160);
        label->SetFixedHeight(40);
        Add(label);
        SetFixedWidth(160);
        SetFixedHeight(40);
    }
    bool Param_Get(PWCParam_Base* param) override { return dynamic_cast<CPWCParam_Wait*>(param) != nullptr; }
    bool Param_Set(const PWCParam_Base* param) override { return dynamic_cast<const CPWCParam_Wait*>(param) != nullptr; }
    DuiLib::CControlUI* Widget_Get() override { return this; }
};

class CleaningDialogs : public CleaningFixture
{
};
} // namespace

TEST_F(CleaningDialogs, TheStepDialogMakesARecordOfItsTypesClass)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::pair<int, std::type_index> rows[] = {
        {1, typeid(CPWCParam_Wait)},
        {2, typeid(PWCParam_Spit)},
        {3, typeid(CPWCParam_Spit_Simple)},
        {4, typeid(CPWCParam_AbsorbInkOfHead)},
        {5, typeid(CPWCParam_AbsorbInkOfTray)},
        {6, typeid(CPWCParam_WipeInk)},
        {7, typeid(CPWCParam_PurgeInk)},
        {8, typeid(CPWCParam_GoHome_X)},
        {9, typeid(CPWCParam_GoHome_Y)},
        {10, typeid(PWCParam_GoHome_Z)},
        {11, typeid(PWCParam_GoHome_Tray)},
        {12, typeid(PWCParam_GoHome_Wiper)},
        {13, typeid(CPWCParam_Move_X)},
        {14, typeid(CPWCParam_Move_Y)},
        {15, typeid(PWCParam_Move_Z)},
        {16, typeid(PWCParam_Move_Tray)},
        {17, typeid(PWCParam_Move_Wiper)},
        {18, typeid(CPWCParam_MoveContinue)},
        {19, typeid(PWCParam_DeviceDrive_Open)},
        {20, typeid(PWCParam_DeviceDrive_Close)},
    };
    for (const auto& [type, expected] : rows)
    {
        SCOPED_TRACE(type);
        PwcOperationSingle_Control dialog{EPwcOperationType(type)};
        ASSERT_TRUE(dialog.Create(host.hwnd(), L"PwcOperationSingle_Control", 0x10CF0000, 0));
        PWCParam_Base* record = nullptr;
        EXPECT_TRUE(dialog.PWCParam_Get(record));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::type_index(typeid(*record)), expected);
        delete record;
        dialog.Close(1);
        UiTestKit::pump();
    }
    for (const int type : {0, 21})
    {
        SCOPED_TRACE(type);
        PwcOperationSingle_Control dialog{EPwcOperationType(type)};
        ASSERT_TRUE(dialog.Create(host.hwnd(), L"PwcOperationSingle_Control", 0x10CF0000, 0));
        const LogMark mark;
        PWCParam_Base* record = nullptr;
        EXPECT_FALSE(dialog.PWCParam_Get(record));
        EXPECT_EQ(record, nullptr);
        EXPECT_TRUE(mark.Has("failure"));
        EXPECT_FALSE(dialog.PWCParam_Set(nullptr));
        dialog.Close(1);
        UiTestKit::pump();
    }
}

TEST_F(CleaningDialogs, TheChooserOffersTheStoresTypesInItsOrderWithNoneSelected)
{
    ASSERT_TRUE(GC_Helper::PWCConfigTool().AvailableOperationList_Set(
        {EPwcOperationType::GoHome_Y, EPwcOperationType::Wait, EPwcOperationType::Move_X}, false));
    UiTestKit::HostWindow host;
    host.show();
    PwcOperationType_Control chooser;
    dialog_Run<PwcOperationType_Control>(host.hwnd(), chooser, L"opTypeControl", {}, [](PwcOperationType_Control& dialog, UiTestKit::ModalContext& modal) {
        ComboUI_Custom* combo = dialog.Type_Combo();
        ASSERT_EQ(combo->GetCount(), 3);
        const std::pair<int, const wchar_t*> items[] = {{9, L"GoHome_Y"}, {1, L"Wait"}, {13, L"Move_X"}};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(static_cast<int>(combo->GetItemTag(i)), items[i].first);
            EXPECT_EQ(std::wstring(combo->GetItemText(i).str()), items[i].second);
        }
        EXPECT_EQ(combo->GetCurSel(), -1);
        const int side = static_cast<int>(std::lround(0.8 * dialog.TitleLabel_Get()->GetFixedHeight()));
        EXPECT_EQ(dialog.CloseButton_Get()->GetFixedWidth(), side);
        EXPECT_EQ(dialog.CloseButton_Get()->GetFixedHeight(), side);
        EXPECT_TRUE(modal.clickButton(L"opTypeControl_Close"));
    });
    EXPECT_EQ(chooser.result, PwcOperationType_Control::Result_None);
}

TEST_F(CleaningDialogs, TheCopyDialogOffersTwoThreeOneAndTellsHowItClosed)
{
    UiTestKit::HostWindow host;
    host.show();
    const struct
    {
        int preset;
        std::wstring button;
        int selected;
        int result;
    } rows[] = {
        {1, Ok, 1, PwcCopyCleanParam_Control::Result_Ok},
        {7, Cancel, 2, PwcCopyCleanParam_Control::Result_Cancel},
        {3, TitleClose, 3, PwcCopyCleanParam_Control::Result_None},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.preset);
        PwcCopyCleanParam_Control dialog;
        dialog_Run<PwcCopyCleanParam_Control>(
            host.hwnd(), dialog, L"PwcCopyCleanParam_Control",
            [&row](PwcCopyCleanParam_Control& d) { ComboUI_Custom::value_2_comboBox(row.preset, d.CleanType_Combo()); },
            [&row](PwcCopyCleanParam_Control& d, UiTestKit::ModalContext& modal) {
                EXPECT_EQ(modal.record().windowClass, L"PwcCopyCleanParam_Control");
                ComboUI_Custom* combo = d.CleanType_Combo();
                ASSERT_EQ(combo->GetCount(), 3);
                const int order[] = {2, 3, 1};
                for (int i = 0; i < 3; ++i)
                {
                    EXPECT_EQ(static_cast<int>(combo->GetItemTag(i)), order[i]);
                }
                const SIZE grid = d.OuterGrid_Get()->PreferredContainerSize();
                const SIZE client = d.GetPaintManager().GetClientSize();
                EXPECT_EQ(client.cx, grid.cx);
                EXPECT_EQ(client.cy, grid.cy);
                EXPECT_TRUE(modal.clickButton(row.button));
            });
        EXPECT_EQ(ComboUI_Custom::comboBox_2_value(dialog.CleanType_Combo(), 0), row.selected);
        EXPECT_EQ(dialog.result, row.result);
    }
}

TEST_F(CleaningDialogs, TreesGeometryAndShots)
{
    UiTestKit::HostWindow host;
    host.show();
    const HWND owner = host.hwnd();
    PwcOperationSingle_Control::EditorRow_Test_Set(EPwcOperationType::Wait, [](DuiLib::CPaintManagerUI*) -> IPwcBase_Control* {
        return new CleaningDialogTestEditor();
    });
    const auto look = [](const char* name, const char* state) {
        return [name, state](UiTestKit::ModalContext& modal) {
            UiTestKit::expectGeometryValid(modal.root());
            UiTestKit::shot(modal.window()->GetHWND(), name, state);
            modal.close(1);
        };
    };
    struct SDialog
    {
        const char* golden;
        const char* shotName;
        const char* state;
        std::function<WindowImplBase_Custom*()> make;
        const wchar_t* name;
    };
    const SDialog dialogs[] = {
        {"PwcOperationType_Control", "PwcOperationType_Control", "", [] { return new PwcOperationType_Control(); }, L"opTypeControl"},
        {"PwcOperationSingle_Control_GoHome_Y", "PwcOperationSingle_Control", "GoHome_Y",
         [] { return new PwcOperationSingle_Control(EPwcOperationType::GoHome_Y); }, L"PwcOperationSingle_Control"},
        {"PwcOperationSingle_Control_TestEditor", "PwcOperationSingle_Control", "TestEditor",
         [] { return new PwcOperationSingle_Control(EPwcOperationType::Wait); }, L"PwcOperationSingle_Control"},
        {"PwcCopyCleanParam_Control", "PwcCopyCleanParam_Control", "", [] { return new PwcCopyCleanParam_Control(); },
         L"PwcCopyCleanParam_Control"},
    };
    for (const SDialog& d : dialogs)
    {
        SCOPED_TRACE(d.golden);
        const auto run = [&d, owner](const UiTestKit::ModalAnswer& answer) {
            std::unique_ptr<WindowImplBase_Custom> dialog(d.make());
            UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, answer);
            ASSERT_TRUE(dialog->Create(owner, d.name, 0x10CF0000, 0));
            dialog->CenterWindow();
            dialog->ShowModal();
        };
        EXPECT_UI_WINDOW_TREE_GOLDEN(d.golden, [&run](const auto& dump) {
            run([dump](UiTestKit::ModalContext& modal) {
                dump(modal.root());
                modal.close(1);
            });
        });
        const UiTestKit::WordsShown words;
        run(look(d.shotName, d.state));
    }
}
