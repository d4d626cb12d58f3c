// The spit and absorb-ink step editors: the simple spit's units and embedded parameters, the spit
// editor's sub-editors per fitted axis, its origin switch and the run actions that reach its host,
// and the absorb editors' rows per fitted axis, their Z switch and the values they give back.
#include <gtest/gtest.h>

#include <functional>

#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcAbsorbInkOfTray_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "SpitConfig_Control.h"

namespace
{
using namespace CleaningTest;
using Names = std::vector<std::string>;

std::wstring spitEditorText_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

// Gives the check states in the order of Units_Get, so one comparison with a literal vector covers
// both how many boxes there are and which of them are checked.
std::vector<bool> checked_Of(const PwcSpitSimple_Control& editor)
{
    std::vector<bool> checked;
    for (const auto& [name, box] : editor.Units_Get())
        checked.push_back(box->GetCheck());
    return checked;
}

// A spit step with a value in every field; the spit count is the USB links' fixed 30.
PWCParam_Spit spit_Make()
{
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = false;
    spit.m_spitPosition_mm = 55.5f;
    spit.m_duration_ms = 800;
    spit.m_z = {.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_mm = 12.5f};
    spit.m_tray = {.m_moveStyle = EAxisPosition::TargetPosition, .m_targetPos_pulse = 1200};
    spit.m_purge.m_purgeUnitNames = {"P2"};
    spit.m_spitSimple.m_spitUnitNames = {"S3"};
    // On a link without a count row the editor gives back this fixed count whatever it was shown,
    // so any other count here would fail the comparisons of whole records below.
    spit.m_spitSimple.m_spitParam.spitCount_Set(SpitConfig_Control::SpitCount_Usb);
    spit.m_spitSimple.m_spitParam.frquency_Hz_Set(1500);
    spit.m_spitSimple.m_spitParam.interval_ms_Set(250);
    spit.m_spitSimple.m_spitParam.spitRang_Max_Set(40);
    spit.m_spitSimple.m_spitParam.spitRang_Min_Set(-8);
    return spit;
}

SPWCParam_Absorb absorb_Make()
{
    SPWCParam_Absorb absorb;
    absorb.m_duration_ms = 1500;
    absorb.m_inkTrayHeight_pulse = 321;
    absorb.m_zHeight_adjust = true;
    // The third decimal matters: a value read back from a text of two decimals would come back as
    // 3.33 and fail the exact comparisons.
    absorb.m_zHeight_mm = 3.333f;
    absorb.m_purge.m_purgeUnitNames = {"P1", "P9"};
    return absorb;
}

// Either absorb editor, through what the tests need of it.
struct SAbsorbPage
{
    const char* name;
    // Makes the editor on the paint manager of the host window it is then added to.
    std::function<IPwcBase_Control*(DuiLib::CPaintManagerUI*)> make;
    std::function<std::unique_ptr<PWCParam_Base>(const SPWCParam_Absorb&)> record;
    // Expects an editor that came from the same page's make. The reference points into that editor
    // and lasts no longer than it does.
    std::function<const PwcAbsorb_Common::SWidgets&(IPwcBase_Control*)> widgets;
};

template <class TEditor, class TRecord> SAbsorbPage absorbPage_Of(const char* name)
{
    // Binds one editor type to its record type. The lambdas capture nothing, so the returned page
    // can be kept in the static table below.
    return {name, [](DuiLib::CPaintManagerUI* pm) -> IPwcBase_Control* { return new TEditor(pm); },
            [](const SPWCParam_Absorb& values) {
                auto record = std::make_unique<TRecord>();
                // Assigns only the shared absorb part, so the record keeps its own type, which is
                // the one handed to the editor.
                static_cast<SPWCParam_Absorb&>(*record) = values;
                return std::unique_ptr<PWCParam_Base>(std::move(record));
            },
            [](IPwcBase_Control* editor) -> const PwcAbsorb_Common::SWidgets& {
                // The return type of this lambda is spelled out so that the reference is passed
                // on. With a deduced type the struct would be copied and the std::function would
                // return a reference to a temporary.
                return dynamic_cast<TEditor*>(editor)->Widgets_Get();
            }};
}

const SAbsorbPage AbsorbPages[] = {
    absorbPage_Of<PwcAbsorbInkOfHead_Control, CPWCParam_AbsorbInkOfHead>("head"),
    absorbPage_Of<PwcAbsorbInkOfTray_Control, CPWCParam_AbsorbInkOfTray>("tray"),
};

class CleaningSpitEditors : public CleaningEditorFixture
{
protected:
    // Counts the editor's run actions (all of them action 1).
    void actions_Count(ISignal_RunAction& editor, std::function<void()> seen = {})
    {
        // The slot captures the fixture and adds to one counter, so a test that connects an editor
        // compares against a running total unless it resets it.
        editor.connect_RunAction([this, seen](ISignal_RunAction::EActionType action) {
            EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
            ++m_actions;
            // Runs inside the signal, so it sees the widgets as they stand while the action is
            // being raised and not after the handler has finished.
            if (seen)
                seen();
            return true;
        });
    }
    // Starts at 0 for each test, because GoogleTest builds a new fixture object for every TEST_F.
    int m_actions = 0;
};
} // namespace

// Follows one editor through a record, the operator's changes and a removed and renewed
// registration, then makes a second editor with no units. The counter is never reset, so each
// expected number includes the actions before it.
TEST_F(CleaningSpitEditors, SimpleSpitUnitsMatchExactlyAndReportTheOperatorsChanges)
{
    UiTestKit::HostWindow host;
    auto* simple = editor_In<PwcSpitSimple_Control>(host);
    actions_Count(*simple);
    // Fatal on a wrong size, because the lines below index into the list.
    ASSERT_EQ(simple->Units_Get().size(), 3u);
    EXPECT_EQ(checked_Of(*simple), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(spitEditorText_Of(simple->Units_Get()[1].second), L"S2");
    EXPECT_EQ(spitEditorText_Of(simple->GroupBox_Get()), L"S186 S391(Spit)");

    CPWCParam_Spit_Simple shown;
    // S9 matches none of the three boxes S1 to S3. Only S2 ends up checked, and since the list is
    // rebuilt from the boxes, S9 is missing from what comes back.
    shown.m_spitUnitNames = {"S2", "S9"};
    shown.m_spitParam = spit_Make().m_spitSimple.m_spitParam;
    ASSERT_TRUE(simple->Param_Set(&shown));
    EXPECT_EQ(checked_Of(*simple), (std::vector<bool>{false, true, false}));
    // Filling the editor from a record is not an operator's change and must raise nothing.
    EXPECT_EQ(m_actions, 0);
    CPWCParam_Spit_Simple back;
    ASSERT_TRUE(simple->Param_Get(&back));
    EXPECT_EQ(back.Spit_Unit_Name_list(), Names{"S2"});
    EXPECT_EQ(back.pwcParam_SpitParam(), shown.pwcParam_SpitParam());

    // The operator's toggle, and a changed edit of the embedded parameters: action 1 once each.
    ASSERT_TRUE(UiTestKit::toggle(simple->Units_Get()[0].second));
    EXPECT_EQ(m_actions, 1);
    EditUI_Custom* frequency = simple->SpitConfig_Get()->Frequency_Get().edit;
    // 1500 is the frequency already shown, so leaving the edit raises no action and the total
    // stays at 1.
    ASSERT_TRUE(UiTestKit::typeAndLeave(frequency, L"1500"));
    EXPECT_EQ(m_actions, 1);
    ASSERT_TRUE(UiTestKit::typeAndLeave(frequency, L"2500"));
    EXPECT_EQ(m_actions, 2);
    ASSERT_TRUE(simple->Param_Get(&back));
    EXPECT_EQ(back.Spit_Unit_Name_list(), (Names{"S1", "S2"}));
    EXPECT_EQ(back.pwcParam_SpitParam().frquency_Hz(), 2500);

    // The embedded page is registered and removed with its host.
    ASSERT_TRUE(simple->Notifier_Remove());
    ASSERT_TRUE(UiTestKit::typeAndLeave(frequency, L"3500"));
    // The value 3500 was typed while the editor was unregistered, so the total stays at 2.
    EXPECT_EQ(m_actions, 2);
    ASSERT_TRUE(simple->Notifier_Add());
    ASSERT_TRUE(UiTestKit::typeAndLeave(frequency, L"4500"));
    // One more and not two: adding the notifier again must register the embedded page a single
    // time.
    EXPECT_EQ(m_actions, 3);

    // Without spit units: no group box, an empty list stored.
    spitUnits_Store({});
    // Made after the empty unit list is stored, in the same host, while the first editor still
    // exists.
    auto* none = editor_In<PwcSpitSimple_Control>(host);
    EXPECT_EQ(none->GroupBox_Get(), nullptr);
    EXPECT_TRUE(none->Units_Get().empty());
    ASSERT_TRUE(none->Param_Set(&shown));
    ASSERT_TRUE(none->Param_Get(&back));
    // The record still held S1 and S2 from the read above, so an empty list shows that Param_Get
    // replaces the names and does not add to them.
    EXPECT_TRUE(back.Spit_Unit_Name_list().empty());
    EXPECT_EQ(back.pwcParam_SpitParam(), shown.pwcParam_SpitParam());
}

// Runs all four combinations of the two axes. A position whose axis is not fitted has no
// sub-editor, and Param_Get then leaves that part of the caller's record alone.
TEST_F(CleaningSpitEditors, SpitPositionsAreEditedOnlyForTheFittedAxes)
{
    const struct
    {
        bool z, tray;
    } rows[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    const PWCParam_Spit shown = spit_Make();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "z " << row.z << " tray " << row.tray);
        // The tray goes before Z here, the reverse of the row's fields. The axes are set before
        // the editor is made, since they decide which sub-editors it gets.
        axes_Set(false, row.tray, row.z);
        UiTestKit::HostWindow host;
        auto* spit = editor_In<PWCParam_Spit_Control>(host);
        EXPECT_EQ(spit->ZPos_Get() != nullptr, row.z);
        EXPECT_EQ(spit->TrayPos_Get() != nullptr, row.tray);
        ASSERT_TRUE(spit->Param_Set(&shown));
        PWCParam_Spit back;
        // Both positions differ from the shown ones in style and in value, so a part that was left
        // alone can be told from one that was written.
        back.m_z = {.m_moveStyle = EAxisPosition::Origin, .m_targetPos_mm = 3.0f};
        back.m_tray = {.m_moveStyle = EAxisPosition::Origin, .m_targetPos_pulse = 7};
        const PWCParam_Spit before = back;
        ASSERT_TRUE(spit->Param_Get(&back));
        PWCParam_Spit expected = shown;
        // With only Z fitted, for example, the record must hold the shown 12.5 mm for Z and keep
        // its own origin style and 7 pulses for the tray.
        expected.m_z = row.z ? shown.m_z : before.m_z;
        expected.m_tray = row.tray ? shown.m_tray : before.m_tray;
        EXPECT_EQ(back, expected);
    }
}

// Both axes are fitted so that every sub-editor exists. The first half checks the order of events
// behind the origin switch, the second half that changes in nested editors arrive at the outer
// editor's signal exactly once.
TEST_F(CleaningSpitEditors, SpitOriginSwitchAndSubEditorsRaiseOneActionEach)
{
    axes_Set(false, true, true);
    UiTestKit::HostWindow host;
    auto* spit = editor_In<PWCParam_Spit_Control>(host);
    EditUI_Custom* position = spit->PositionEdit_Get();
    // The slot sees the position edit as the switch left it.
    std::vector<bool> enabledAtAction;
    actions_Count(*spit, [&enabledAtAction, position] { enabledAtAction.push_back(position->IsEnabled()); });

    PWCParam_Spit shown = spit_Make();
    shown.m_spitPos_IsOrigin = true;
    // 42.25 is exact both as a float and with two decimals, so the record can be compared whole
    // even though its position edit is disabled.
    shown.m_spitPosition_mm = 42.25f;
    ASSERT_TRUE(spit->Param_Set(&shown));
    EXPECT_EQ(m_actions, 0);
    EXPECT_FALSE(position->IsEnabled());
    EXPECT_EQ(spitEditorText_Of(position), L"42.25");
    PWCParam_Spit back;
    ASSERT_TRUE(spit->Param_Get(&back));
    EXPECT_EQ(back, shown);

    ASSERT_TRUE(UiTestKit::toggle(spit->OriginCheck_Get()));
    ASSERT_TRUE(UiTestKit::toggle(spit->OriginCheck_Get()));
    // The switch starts checked. The first toggle clears it and the edit is already enabled when
    // the action arrives; the second sets it and the edit is already disabled. A host reacting to
    // the action can therefore rely on the edit's state.
    EXPECT_EQ(enabledAtAction, (std::vector<bool>{true, false}));
    // A third toggle leaves the origin off and the position edit enabled for the typing below. The
    // toggles have been counted too, hence the reset.
    ASSERT_TRUE(UiTestKit::toggle(spit->OriginCheck_Get()));
    m_actions = 0;

    // Every sub-editor's change reaches the host once; edits left as shown raise nothing.
    ASSERT_TRUE(UiTestKit::toggle(spit->PurgeInk_Get()->Units_Get()[4].second));
    EXPECT_EQ(m_actions, 1);
    ASSERT_TRUE(UiTestKit::toggle(spit->SpitSimple_Get()->Units_Get()[0].second));
    EXPECT_EQ(m_actions, 2);
    ASSERT_TRUE(UiTestKit::typeAndLeave(spit->SpitSimple_Get()->SpitConfig_Get()->Interval_Get().edit, L"600"));
    EXPECT_EQ(m_actions, 3);
    // Item 1 of the style list is the origin, as the record read at the end shows.
    ASSERT_TRUE(UiTestKit::pickItem(spit->ZPos_Get()->Widgets_Get().styleCombo, 1));
    EXPECT_EQ(m_actions, 4);
    // 1200 is the tray target already shown, so the total stays at 4.
    ASSERT_TRUE(UiTestKit::typeAndLeave(spit->TrayPos_Get()->Widgets_Get().targetEdit, L"1200"));
    EXPECT_EQ(m_actions, 4);
    ASSERT_TRUE(UiTestKit::typeAndLeave(spit->DurationEdit_Get(), L"800"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(position, L"42.25"));
    EXPECT_EQ(m_actions, 4);
    ASSERT_TRUE(UiTestKit::typeAndLeave(spit->DurationEdit_Get(), L"900"));
    EXPECT_EQ(m_actions, 5);
    ASSERT_TRUE(UiTestKit::typeAndLeave(position, L"10"));
    EXPECT_EQ(m_actions, 6);

    // One read must gather the changes from all the nested editors: P5 joins P2, S1 joins S3, and
    // the origin flag is off after three toggles.
    ASSERT_TRUE(spit->Param_Get(&back));
    EXPECT_EQ(back.pwcParam_PurgeInk().PurgeUnitName_list(), (Names{"P2", "P5"}));
    EXPECT_EQ(back.pwcParam_Spit_Simple().Spit_Unit_Name_list(), (Names{"S1", "S3"}));
    EXPECT_EQ(back.pwcParam_Spit_Simple().pwcParam_SpitParam().interval_ms(), 600);
    EXPECT_EQ(back.pwcParam_Z_Pos_const().moveStyle(), EAxisPosition::Origin);
    EXPECT_EQ(back.duration_ms(), 900);
    EXPECT_FALSE(back.spitPos_IsOrigin());
    EXPECT_EQ(back.spitPosition_mm(), 10.0f);
}

// Unlike the spit editor, an absorb editor writes the fields of rows it does not have: they become
// 0 or false, whatever the record held.
TEST_F(CleaningSpitEditors, AbsorbRowsFollowTheFittedAxesAndMissingRowsStoreDefaults)
{
    const struct
    {
        bool tray, z;
    } rows[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const SAbsorbPage& page : AbsorbPages)
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE(testing::Message() << page.name << " tray " << row.tray << " z " << row.z);
            axes_Set(false, row.tray, row.z);
            UiTestKit::HostWindow host;
            IPwcBase_Control* editor = page.make(host.pmp());
            host.add(editor->Widget_Get());
            host.show();
            const PwcAbsorb_Common::SWidgets& widgets = page.widgets(editor);
            EXPECT_NE(widgets.durationEdit, nullptr);
            EXPECT_NE(widgets.purgeInk, nullptr);
            EXPECT_EQ(widgets.inkTrayHeightEdit != nullptr, row.tray);
            EXPECT_EQ(widgets.zHeightCheck != nullptr, row.z);
            EXPECT_EQ(widgets.zHeightEdit != nullptr, row.z);
            // The duration edit is there in each case and each fitted axis adds one, so the count
            // runs from 1 to 3. The search covers the whole tree, so an edit added anywhere in the
            // page breaks it.
            EXPECT_EQ(UiTestKit::findAll<EditUI_Custom>(editor->Widget_Get()).size(), 1u + row.tray + row.z);

            const auto shown = page.record(absorb_Make());
            ASSERT_TRUE(editor->Param_Set(shown.get()));
            SPWCParam_Absorb held = absorb_Make();
            // 99 and 9.0 are neither the shown values nor the defaults, so a result of 0 proves
            // that the field was overwritten and not merely kept.
            held.m_inkTrayHeight_pulse = 99;
            held.m_zHeight_mm = 9.0f;
            const auto back = page.record(held);
            ASSERT_TRUE(editor->Param_Get(back.get()));
            const auto& values = dynamic_cast<const SPWCParam_Absorb&>(*back);
            EXPECT_EQ(values.duration_ms(), 1500);
            EXPECT_EQ(values.pwcParam_PurgeInk().PurgeUnitName_list(), (Names{"P1", "P9"}));
            EXPECT_EQ(values.inkTrayHeight_pulse(), row.tray ? 321 : 0);
            // Both the shown and the held record have the flag set, so false without a Z axis can
            // only come from the editor.
            EXPECT_EQ(values.zHeight_adjust(), row.z);
            EXPECT_EQ(values.zHeight_mm(), row.z ? 3.333f : 0.0f);
        }
    }
}

TEST_F(CleaningSpitEditors, AbsorbZSwitchUnitsAndExactHeights)
{
    axes_Set(false, true, true);
    for (const SAbsorbPage& page : AbsorbPages)
    {
        SCOPED_TRACE(page.name);
        // The pass for the previous page ended in inches, so the unit is set back before anything
        // is built.
        unit_Set(EGeneralUnit::Millimeter);
        UiTestKit::HostWindow host;
        IPwcBase_Control* editor = page.make(host.pmp());
        host.add(editor->Widget_Get());
        host.show();
        const PwcAbsorb_Common::SWidgets& widgets = page.widgets(editor);
        // The head page appends the unit helper's abbreviations, the tray page its own literals.
        const bool head = std::string(page.name) == "head";
        EXPECT_EQ(spitEditorText_Of(widgets.durationLabel),
                  L"S128" +
                      (head ? GeneralUnitHelper::Abbreviation_Get(EGeneralUnit::Millisecond) : std::wstring(L"(ms)")));
        EXPECT_EQ(spitEditorText_Of(widgets.inkTrayHeightLabel),
                  L"S217 S189" +
                      (head ? GeneralUnitHelper::Abbreviation_Get(EGeneralUnit::Pulse) : std::wstring(L"(pulse)")));
        EXPECT_EQ(spitEditorText_Of(widgets.zHeightCheck), L"Z S24 S189(mm)");

        // Unchecked: the Z edit disabled, its value still stored; the switch enables it.
        SPWCParam_Absorb values = absorb_Make();
        values.m_zHeight_adjust = false;
        // The temporary record is destroyed at the end of this statement, so the editor has to
        // have taken over its values by then.
        ASSERT_TRUE(editor->Param_Set(page.record(values).get()));
        EXPECT_FALSE(widgets.zHeightEdit->IsEnabled());
        auto back = page.record({});
        ASSERT_TRUE(editor->Param_Get(back.get()));
        EXPECT_EQ(dynamic_cast<const SPWCParam_Absorb&>(*back), values);
        ASSERT_TRUE(UiTestKit::toggle(widgets.zHeightCheck));
        EXPECT_TRUE(widgets.zHeightEdit->IsEnabled());
        ASSERT_TRUE(UiTestKit::toggle(widgets.zHeightCheck));
        EXPECT_FALSE(widgets.zHeightEdit->IsEnabled());

        // In inches the Z height shows rounded and comes back exact until typed.
        unit_Set(EGeneralUnit::Inch);
        // A second host and editor are made after the unit changes, so labels and values are built
        // in inches. From here on the editor variable means the new one, while widgets still
        // refers to the old.
        UiTestKit::HostWindow inchHost;
        editor = page.make(inchHost.pmp());
        inchHost.add(editor->Widget_Get());
        inchHost.show();
        const PwcAbsorb_Common::SWidgets& inch = page.widgets(editor);
        EXPECT_EQ(spitEditorText_Of(inch.zHeightCheck), L"Z S24 S189(in)");
        values = absorb_Make();
        values.m_zHeight_mm = 100.0f;
        ASSERT_TRUE(editor->Param_Set(page.record(values).get()));
        EXPECT_TRUE(inch.zHeightEdit->IsEnabled());
        // 100 mm is 3.937 inches, shown as 3.94. Converting that text back would give 100.076 mm,
        // so the equality below holds only if the editor keeps the exact value beside the text.
        EXPECT_EQ(spitEditorText_Of(inch.zHeightEdit), L"3.94");
        back = page.record({});
        ASSERT_TRUE(editor->Param_Get(back.get()));
        EXPECT_EQ(dynamic_cast<const SPWCParam_Absorb&>(*back), values);
        ASSERT_TRUE(UiTestKit::typeAndLeave(inch.zHeightEdit, L"1"));
        ASSERT_TRUE(editor->Param_Get(back.get()));
        // A typed text does replace the kept value: 1 inch is stored as 25.4 mm.
        EXPECT_EQ(dynamic_cast<const SPWCParam_Absorb&>(*back).zHeight_mm(), 25.4f);
    }
}
