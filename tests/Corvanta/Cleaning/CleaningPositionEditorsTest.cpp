// The tray and Z position editors that the spit and ready-state pages embed: their move styles, the
// target edit following the style, run action 1 on the operator's changes only (an edit left as
// shown stores nothing), the whole editor switched off, the Z target in millimetres in every unit,
// and the empty Z editor of a machine without the Z axis.
#include <gtest/gtest.h>

#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"

namespace
{
using namespace CleaningTest;

std::vector<int> tags_Of(ComboUI_Custom* combo)
{
    std::vector<int> tags;
    for (int i = 0; i < combo->GetCount(); ++i)
        tags.push_back(static_cast<int>(combo->GetItemTag(i)));
    return tags;
}

// Counts the editor's run actions and, at each, whether the target edit was enabled.
struct SActionLog
{
    template <class TEditor>
    void connect(TEditor* editor)
    {
        editor->connect_RunAction([this, editor](ISignal_RunAction::EActionType action) {
            EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
            targetEnabled.push_back(editor->Widgets_Get().targetEdit->IsEnabled());
            return true;
        });
    }
    std::vector<bool> targetEnabled;
};

class CleaningPositionEditors : public CleaningEditorFixture
{
};
} // namespace

TEST_F(CleaningPositionEditors, TheTargetFollowsTheStyleAndEveryValueIsWrittenBack)
{
    UiTestKit::HostWindow host;
    axes_Set(false, true, true);
    auto* tray = editor_In<PWCParam_Tray_Pos_Control>(host);
    auto* z = editor_In<PWCParam_Z_Pos_Control>(host);
    EXPECT_EQ(tags_Of(tray->Widgets_Get().styleCombo), (std::vector<int>{0, 1, 7}));
    EXPECT_EQ(tags_Of(z->Widgets_Get().styleCombo), (std::vector<int>{0, 1, 7, 9}));
    EXPECT_EQ(tray->Widgets_Get().titleLabel->GetText().str(), std::wstring(L"S217 S328"));

    // Nothing selected: style 0.
    PWCParam_Tray_Pos read{.m_moveStyle = EAxisPosition::Distance, .m_targetPos_pulse = 9};
    ASSERT_TRUE(tray->TrayPos_get(read));
    EXPECT_EQ(static_cast<int>(read.moveStyle()), 0);

    // Origin: the target shown in a disabled edit and still written back.
    ASSERT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::Origin, .m_targetPos_pulse = -16777217}));
    EXPECT_EQ(tray->Widgets_Get().targetEdit->GetText().str(), std::wstring(L"-16777217"));
    EXPECT_FALSE(tray->Widgets_Get().targetEdit->IsEnabled());
    ASSERT_TRUE(tray->TrayPos_get(read));
    EXPECT_EQ(read, (PWCParam_Tray_Pos{.m_moveStyle = EAxisPosition::Origin, .m_targetPos_pulse = -16777217}));

    // A style the tray does not offer keeps the item before.
    ASSERT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 5}));
    EXPECT_TRUE(tray->Widgets_Get().targetEdit->IsEnabled());
    ASSERT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::Distance, .m_targetPos_pulse = 6}));
    // The edit follows the style the combo still shows.
    EXPECT_TRUE(tray->Widgets_Get().targetEdit->IsEnabled());
    ASSERT_TRUE(tray->TrayPos_get(read));
    EXPECT_EQ(read, (PWCParam_Tray_Pos{.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 6}));

    // Switched off: all four widgets, whatever the style; the next style shown brings the edit back.
    tray->Enable_set(false);
    const PwcPos_Common::SWidgets& w = tray->Widgets_Get();
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(w.titleLabel), static_cast<DuiLib::CControlUI*>(w.styleCombo),
                                        static_cast<DuiLib::CControlUI*>(w.targetLabel), static_cast<DuiLib::CControlUI*>(w.targetEdit)})
    {
        EXPECT_FALSE(control->IsEnabled());
    }
    ASSERT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 6}));
    EXPECT_TRUE(w.targetEdit->IsEnabled());
    EXPECT_FALSE(w.styleCombo->IsEnabled());
    tray->Enable_set(true);

    // Print height on the Z editor, stored in millimetres whatever the unit shows.
    for (const auto& [unit, shown] : {std::pair{EGeneralUnit::Millimeter, L"100.08"}, {EGeneralUnit::Inch, L"3.94"}})
    {
        unit_Set(unit);
        ASSERT_TRUE(z->ZPos_set({.m_moveStyle = EAxisPosition::Print_Height, .m_targetPos_mm = 100.076f}));
        EXPECT_EQ(z->Widgets_Get().targetEdit->GetText().str(), std::wstring(shown));
        EXPECT_FALSE(z->Widgets_Get().targetEdit->IsEnabled());
        PWCParam_Z_Pos zRead;
        ASSERT_TRUE(z->ZPos_get(zRead));
        EXPECT_EQ(zRead, (PWCParam_Z_Pos{.m_moveStyle = EAxisPosition::Print_Height, .m_targetPos_mm = 100.076f}));
    }
}

TEST_F(CleaningPositionEditors, OnlyTheOperatorsChangesRaiseActionOneBeforeTheEditFollows)
{
    UiTestKit::HostWindow host;
    axes_Set(false, true, true);
    unit_Set(EGeneralUnit::Inch);
    auto* tray = editor_In<PWCParam_Tray_Pos_Control>(host);
    auto* z = editor_In<PWCParam_Z_Pos_Control>(host);
    SActionLog trayLog;
    trayLog.connect(tray);
    SActionLog zLog;
    zLog.connect(z);

    ASSERT_TRUE(tray->TrayPos_set({.m_moveStyle = EAxisPosition::Origin, .m_targetPos_pulse = 40}));
    ASSERT_TRUE(z->ZPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_mm = 100.076f}));
    EXPECT_TRUE(trayLog.targetEnabled.empty());
    EXPECT_TRUE(zLog.targetEnabled.empty());

    // TargetPosition picked: the host hears it while the edit is still disabled.
    ASSERT_TRUE(UiTestKit::pickItem(tray->Widgets_Get().styleCombo, 2));
    EXPECT_EQ(trayLog.targetEnabled, std::vector<bool>{false});
    EXPECT_TRUE(tray->Widgets_Get().targetEdit->IsEnabled());

    // The Z target left as shown ("3.94" in): nothing raised, the exact millimetres kept.
    ASSERT_TRUE(UiTestKit::typeAndLeave(z->Widgets_Get().targetEdit, L"3.94"));
    EXPECT_TRUE(zLog.targetEnabled.empty());
    PWCParam_Z_Pos zRead;
    ASSERT_TRUE(z->ZPos_get(zRead));
    EXPECT_EQ(zRead.targetPos_mm(), 100.076f);
    // Changed: raised once, stored converted; left again unchanged: nothing more.
    ASSERT_TRUE(UiTestKit::typeAndLeave(z->Widgets_Get().targetEdit, L"4"));
    EXPECT_EQ(zLog.targetEnabled, std::vector<bool>{true});
    ASSERT_TRUE(z->ZPos_get(zRead));
    EXPECT_NEAR(zRead.targetPos_mm(), 101.6f, 1e-4);
    // It shows the stored value in its form, and that text stands for it.
    EXPECT_EQ(z->Widgets_Get().targetEdit->GetText().str(), L"4.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(z->Widgets_Get().targetEdit, L"4.00"));
    EXPECT_EQ(zLog.targetEnabled.size(), 1u);

    // Pulses typed and left: exact also beyond a float's whole numbers, before and after the action.
    PWCParam_Tray_Pos trayRead;
    tray->connect_RunAction([tray, &trayRead](ISignal_RunAction::EActionType) { return tray->TrayPos_get(trayRead); });
    ASSERT_TRUE(UiTestKit::typeAndLeave(tray->Widgets_Get().targetEdit, L"16777217"));
    EXPECT_EQ(trayLog.targetEnabled.size(), 2u);
    EXPECT_EQ(trayRead.targetPos_pulse(), 16777217);
    ASSERT_TRUE(tray->TrayPos_get(trayRead));
    EXPECT_EQ(trayRead, (PWCParam_Tray_Pos{.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 16777217}));
}

TEST_F(CleaningPositionEditors, WithoutTheZAxisTheZEditorIsEmptyAndChangesNothing)
{
    UiTestKit::HostWindow host;
    auto* z = editor_In<PWCParam_Z_Pos_Control>(host);
    EXPECT_EQ(z->Widgets_Get().styleCombo, nullptr);
    EXPECT_EQ(z->Widgets_Get().targetEdit, nullptr);
    ASSERT_EQ(z->GetCount(), 1);
    auto* grid = dynamic_cast<GridLayoutUI*>(z->GetItemAt(0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCount(), 0);
    const PWCParam_Z_Pos stored{.m_moveStyle = EAxisPosition::Print_Height, .m_targetPos_mm = 7.5f};
    PWCParam_Z_Pos read = stored;
    EXPECT_TRUE(z->ZPos_set({.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_mm = 1.0f}));
    EXPECT_TRUE(z->ZPos_get(read));
    EXPECT_EQ(read, stored);
    z->Enable_set(false);
    z->Enable_set(true);
}
