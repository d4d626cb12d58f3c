// The step editors where the operator meets them: a move and a purge step, and a spit step, added
// through the chooser and the step dialog of the operation list editor and shown again for editing; every editor in its
// step dialog (trees, geometry, shots) with all optional axes fitted and with none, and the position
// editors as their hosts embed them.
#include <gtest/gtest.h>

#include <functional>

#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "PWCConfigTool_Control.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcEdit_Common.h"
#include "PwcMoveX_Control.h"
#include "PwcOperationEdit_Control.h"
#include "PwcOperationType_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "SpitConfig_Control.h"
#include "UiShot.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using B = PwcEdit_Common;

// The chooser: the item at index, then OK.
void chooser_Pick(int index)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [index](UiTestKit::ModalContext& modal) {
        auto* chooser = dynamic_cast<PwcOperationType_Control*>(modal.window());
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(UiTestKit::pickItem(chooser->Type_Combo(), index));
        EXPECT_TRUE(modal.clickButton(Ok));
    });
}

// The step dialog: its editor of class TEditor handed to act, then the button.
template <class TEditor> void step_With(const std::function<void(TEditor&)>& act, const std::wstring& button)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [act, button](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<PwcOperationSingle_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        auto* editor = dynamic_cast<TEditor*>(dialog->Editor_Get());
        ASSERT_NE(editor, nullptr);
        act(*editor);
        EXPECT_TRUE(modal.clickButton(button));
    });
}

class CleaningEditorPages : public CleaningEditorFixture
{
};
} // namespace

TEST_F(CleaningEditorPages, StepsAddedThroughTheDialogAreStoredSummarisedAndShownForEditing)
{
    ASSERT_TRUE(GC_Helper::PWCConfigTool().AvailableOperationList_Set(
        {EPwcOperationType::Move_X, EPwcOperationType::PurgeInk}, false));
    UiTestKit::HostWindow host;
    auto* tool = new PWCConfigTool_Control(host.pmp());
    host.add(tool);
    host.show();
    PwcOperationEdit_Control* page = tool->OperationEdit_Get();
    page->InputParam_Set(EPwcCleanType::Operator_2, 0);
    const auto button = [page](int which) { return page->Buttons_Get().at(static_cast<size_t>(which)); };

    chooser_Pick(0);
    step_With<PwcMoveX_Control>(
        [](PwcMoveX_Control& x) {
            ASSERT_TRUE(UiTestKit::pickItem(x.Rows_Get().styleCombo, 0));
            ASSERT_TRUE(UiTestKit::typeAndLeave(x.Rows_Get().distanceEdit, L"10"));
        },
        Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));
    chooser_Pick(1);
    step_With<PwcPurgeInk_Control>(
        [](PwcPurgeInk_Control& purge) {
            ASSERT_TRUE(UiTestKit::toggle(purge.Units_Get()[2].second));
            ASSERT_TRUE(UiTestKit::toggle(purge.Units_Get()[1].second));
        },
        Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));

    CPWCParam_Move_X move;
    move.m_moveStyle = EAxisPosition::Distance;
    move.m_distance_mm = 10.0f;
    CPWCParam_PurgeInk purge;
    purge.m_purgeUnitNames = {"P2", "P3"};
    const Rows summaries = rows_Of(page->List_Get(), 1);
    ASSERT_EQ(summaries.size(), 5u);
    EXPECT_EQ(summaries[3], move.to_string_Content());
    EXPECT_EQ(summaries[4], purge.to_string_Content());

    // Editing the purge step (selected as the last added) shows its units.
    std::vector<bool> checked;
    step_With<PwcPurgeInk_Control>(
        [&checked](PwcPurgeInk_Control& editor) {
            for (const auto& [name, box] : editor.Units_Get())
                checked.push_back(box->GetCheck());
        },
        Cancel);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(checked, (std::vector<bool>{false, true, true, false, false, false, false, false, false}));

    // The store's file holds both (a fresh store reads them).
    UiTestKit::UiMachine::reloadSettings();
    const auto steps = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0);
    ASSERT_EQ(steps.size(), 5u);
    ASSERT_NE(dynamic_cast<const CPWCParam_Move_X*>(steps[3]), nullptr);
    EXPECT_EQ(*dynamic_cast<const CPWCParam_Move_X*>(steps[3]), move);
    ASSERT_NE(dynamic_cast<const CPWCParam_PurgeInk*>(steps[4]), nullptr);
    EXPECT_EQ(*dynamic_cast<const CPWCParam_PurgeInk*>(steps[4]), purge);
}

TEST_F(CleaningEditorPages, ASpitStepIsStoredWithItsPartsAndShownForEditing)
{
    axes_Set(false, false, true);
    ASSERT_TRUE(GC_Helper::PWCConfigTool().AvailableOperationList_Set({EPwcOperationType::Spit}, false));
    UiTestKit::HostWindow host;
    auto* tool = new PWCConfigTool_Control(host.pmp());
    host.add(tool);
    host.show();
    PwcOperationEdit_Control* page = tool->OperationEdit_Get();
    page->InputParam_Set(EPwcCleanType::Operator_2, 0);
    const auto button = [page](int which) { return page->Buttons_Get().at(static_cast<size_t>(which)); };

    chooser_Pick(0);
    step_With<PWCParam_Spit_Control>(
        [](PWCParam_Spit_Control& spit) {
            EXPECT_EQ(spit.TrayPos_Get(), nullptr);
            ASSERT_NE(spit.ZPos_Get(), nullptr);
            ASSERT_TRUE(UiTestKit::toggle(spit.SpitSimple_Get()->Units_Get()[1].second));
            ASSERT_TRUE(
                UiTestKit::typeAndLeave(spit.SpitSimple_Get()->SpitConfig_Get()->Frequency_Get().edit, L"2500"));
            ASSERT_TRUE(UiTestKit::toggle(spit.PurgeInk_Get()->Units_Get()[2].second));
            ASSERT_TRUE(UiTestKit::pickItem(spit.ZPos_Get()->Widgets_Get().styleCombo, 2));
            ASSERT_TRUE(UiTestKit::typeAndLeave(spit.ZPos_Get()->Widgets_Get().targetEdit, L"12.5"));
            ASSERT_TRUE(UiTestKit::typeAndLeave(spit.DurationEdit_Get(), L"600"));
        },
        Ok);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Add)));

    PWCParam_Spit expected;
    expected.m_spitSimple.m_spitUnitNames = {"S1", "S3"};
    expected.m_spitSimple.m_spitParam.spitCount_Set(SpitConfig_Control::SpitCount_Usb);
    expected.m_spitSimple.m_spitParam.frquency_Hz_Set(2500);
    // The new editor's edits left empty read 0.
    expected.m_spitSimple.m_spitParam.interval_ms_Set(0);
    expected.m_purge.m_purgeUnitNames = {"P3"};
    expected.m_z = {.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_mm = 12.5f};
    expected.m_duration_ms = 600;
    const Rows summaries = rows_Of(page->List_Get(), 1);
    ASSERT_EQ(summaries.size(), 4u);
    EXPECT_EQ(summaries[3], expected.to_string_Content());

    // Editing it shows its parts.
    std::vector<bool> units;
    std::wstring frequency;
    std::wstring target;
    step_With<PWCParam_Spit_Control>(
        [&](PWCParam_Spit_Control& spit) {
            for (const auto& [name, box] : spit.SpitSimple_Get()->Units_Get())
                units.push_back(box->GetCheck());
            frequency = spit.SpitSimple_Get()->SpitConfig_Get()->Frequency_Get().edit->GetText().str();
            target = spit.ZPos_Get()->Widgets_Get().targetEdit->GetText().str();
        },
        Cancel);
    ASSERT_TRUE(UiTestKit::click(button(B::Button_Edit)));
    EXPECT_EQ(units, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(frequency, L"2500");
    EXPECT_EQ(target, L"12.50");

    // A fresh store reads it from the file.
    UiTestKit::UiMachine::reloadSettings();
    const auto steps = GC_Helper::PWCConfigTool().CleanParam_Get(EPwcCleanType::Operator_2, 0);
    ASSERT_EQ(steps.size(), 4u);
    const auto* stored = dynamic_cast<const PWCParam_Spit*>(steps[3]);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, expected);
}

TEST_F(CleaningEditorPages, TreesGeometryAndShots)
{
    outputs_Store({"Pump", "Valve", "Pump", PumpGbk, "Fan"});
    UiTestKit::HostWindow host;
    host.show();
    const HWND owner = host.hwnd();
    const struct
    {
        EPwcOperationType type;
        const char* name;
        bool goldenWithoutAxes; // its rows depend on the fitted axes
    } editors[] = {
        {EPwcOperationType::Wait, "Wait", false},
        {EPwcOperationType::Spit, "Spit", true},
        {EPwcOperationType::Spit_Simple, "Spit_Simple", false},
        {EPwcOperationType::AbsorbInkOfHead, "AbsorbInkOfHead", true},
        {EPwcOperationType::AbsorbInkOfTray, "AbsorbInkOfTray", true},
        {EPwcOperationType::WipeInk, "WipeInk", true},
        {EPwcOperationType::PurgeInk, "PurgeInk", false},
        {EPwcOperationType::Move_X, "Move_X", false},
        {EPwcOperationType::Move_Y, "Move_Y", false},
        {EPwcOperationType::Move_Z, "Move_Z", false},
        {EPwcOperationType::Move_Tray, "Move_Tray", false},
        {EPwcOperationType::Move_Wiper, "Move_Wiper", false},
        {EPwcOperationType::MoveContinue, "MoveContinue", false},
        {EPwcOperationType::DeviceDrive_Open, "DeviceDrive_Open", false},
        {EPwcOperationType::DeviceDrive_Close, "DeviceDrive_Close", false},
    };
    for (const bool fitted : {true, false})
    {
        axes_Set(fitted, fitted, fitted);
        for (const auto& e : editors)
        {
            const std::string state = std::string(e.name) + (fitted ? "" : "_NoAxes");
            SCOPED_TRACE(state);
            const auto run = [&e, owner](const UiTestKit::ModalAnswer& answer) {
                PwcOperationSingle_Control dialog(e.type);
                UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, answer);
                ASSERT_TRUE(dialog.Create(owner, L"PwcOperationSingle_Control", 0x10CF0000, 0));
                dialog.CenterWindow();
                dialog.ShowModal();
            };
            if (fitted || e.goldenWithoutAxes)
            {
                EXPECT_UI_WINDOW_TREE_GOLDEN("PwcOperationSingle_Control_" + state, [&run](const auto& dump) {
                    run([dump](UiTestKit::ModalContext& modal) {
                        dump(modal.root());
                        modal.close(1);
                    });
                });
            }
            const UiTestKit::WordsShown words;
            run([&state, &e](UiTestKit::ModalContext& modal) {
                // A default record shown, so that the edits hold their numbers.
                const std::unique_ptr<PWCParam_Base> shown(PWCParam_New(e.type));
                EXPECT_TRUE(dynamic_cast<PwcOperationSingle_Control*>(modal.window())->PWCParam_Set(shown.get()));
                UiTestKit::expectGeometryValid(modal.root());
                UiTestKit::shot(modal.window()->GetHWND(), "PwcOperationSingle_Control", state);
                modal.close(1);
            });
        }
    }

    // The position editors as a host embeds them (the Z editor without its axis is empty).
    axes_Set(true, true, true);
    const std::pair<const char*, UiTestKit::PageMaker> positions[] = {
        {"PWCParam_Tray_Pos_Control", [](DuiLib::CPaintManagerUI& pm) { return new PWCParam_Tray_Pos_Control(&pm); }},
        {"PWCParam_Z_Pos_Control", [](DuiLib::CPaintManagerUI& pm) { return new PWCParam_Z_Pos_Control(&pm); }},
    };
    for (const auto& [name, make] : positions)
    {
        SCOPED_TRACE(name);
        EXPECT_UI_TREE_GOLDEN(name, make);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow shown;
        DuiLib::CControlUI* editor = make(shown.pm());
        shown.add(editor);
        shown.show();
        // A target position shown, so that the edit holds its number.
        if (auto* tray = dynamic_cast<PWCParam_Tray_Pos_Control*>(editor))
        {
            EXPECT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 1200}));
        }
        if (auto* z = dynamic_cast<PWCParam_Z_Pos_Control*>(editor))
        {
            EXPECT_TRUE(z->ZPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_mm = 12.5f}));
        }
        UiTestKit::expectGeometryValid(shown.root());
        UiTestKit::shot(editor, name);
    }
}
