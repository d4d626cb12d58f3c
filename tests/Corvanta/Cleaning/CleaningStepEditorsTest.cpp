// The step editors of the step dialog: every editor's own record shown and given back unchanged
// (lengths exact in every unit), every other record refused (the other absorb type among them); the move and wait
// editors' rows, styles, units and conversions; the device-drive editors' outputs; the purge editor's units and run
// action; the wipe editor's rows per fitted axis.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeindex>

#include "CheckBoxUI_Custom.h"
#include "CleaningEditorSupport.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "IPwcBase_Control.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcAbsorbInkOfTray_Control.h"
#include "PwcDeviceDrive_Close_Control.h"
#include "PwcDeviceDrive_Open_Control.h"
#include "PwcMoveContinue_Control.h"
#include "PwcMoveTray_Control.h"
#include "PwcMoveWiper_Control.h"
#include "PwcMoveX_Control.h"
#include "PwcMoveY_Control.h"
#include "PwcMoveZ_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "PwcWait_Control.h"
#include "PwcWipeInk_Control.h"
#include "UiTree.h"

namespace
{
using namespace CleaningTest;
using Names = std::vector<std::string>;

// Turns a plain type number into an owned record with its default values. The refusal loop
// dereferences the result without a check, so every number from 1 to 20 has to yield a record.
std::unique_ptr<PWCParam_Base> record_New(int type)
{
    return std::unique_ptr<PWCParam_Base>(PWCParam_New(EPwcOperationType(type)));
}

// The casts are to references, so a record of another class throws std::bad_cast and fails the
// test instead of comparing as different. The name is compared on top of the class's own
// operator==.
template <class TRecord> bool record_Same(const PWCParam_Base& a, const PWCParam_Base& b)
{
    return dynamic_cast<const TRecord&>(a) == dynamic_cast<const TRecord&>(b) && a.name() == b.name();
}

std::wstring text_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

// One row of the editors' table: the editor, the record it is shown, the classes it accepts.
struct SEditorRow
{
    // Goes into the trace together with the unit, so a failure inside the shared loop can be
    // assigned to its editor.
    const char* name;
    // A factory and not an editor, because an editor needs the paint manager of a host window that
    // the loop makes anew for each row.
    std::function<IPwcBase_Control*(DuiLib::CPaintManagerUI*)> make;
    std::function<std::unique_ptr<PWCParam_Base>()> record; // null: the editor has no record class
    // Type numbers the refusal loop skips. An empty set, as for the tray and Z position editors,
    // means that all twenty types must be refused.
    std::set<int> accepted;
    // Called only when the row has a record, so it may stay empty in the rows without one.
    std::function<bool(const PWCParam_Base&, const PWCParam_Base&)> same;
};

// Gives each editor class a function with one common signature, whose address fits the table.
// Nothing here deletes the raw pointer; the caller hands the editor's widget to a host window.
template <class TEditor> IPwcBase_Control* editor_Make(DuiLib::CPaintManagerUI* pm)
{
    return new TEditor(pm);
}

// Fills both the distance and the target although the style uses only the target, so an editor
// that drops the value of the disabled row is caught. Neither length survives rounding to two
// decimals: 12.345 is shown as 12.35 in millimetres.
template <class TRecord, int Type> std::unique_ptr<PWCParam_Base> move_mm()
{
    auto move = std::make_unique<TRecord>();
    move->m_moveStyle = EAxisPosition::TargetPosition;
    move->m_distance_mm = 12.345f;
    move->m_targetPos_mm = -100.076f;
    return move;
}

// Both absorb editors get the same field values, so only the class of the record tells the two
// types apart when the other one has to be refused.
template <class TRecord> std::unique_ptr<PWCParam_Base> absorb_Record()
{
    auto r = std::make_unique<TRecord>();
    r->m_duration_ms = 1234;
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. An editor that passed the
    // pulses through a float would give back 16777216.
    r->m_inkTrayHeight_pulse = 16777217;
    r->m_zHeight_adjust = true;
    r->m_zHeight_mm = -100.076f;
    r->m_purge.m_purgeUnitNames = {"P4"};
    return r;
}

// A simple spit on the USB link of the fixture: its count is the fixed 30.
CPWCParam_Spit_Simple spitSimple_Record()
{
    CPWCParam_Spit_Simple r;
    r.m_spitUnitNames = {"S1", "S3"};
    r.m_spitParam.spitCount_Set(30);
    r.m_spitParam.frquency_Hz_Set(4000);
    r.m_spitParam.interval_ms_Set(2147483647);
    r.m_spitParam.spitRang_Max_Set(64);
    // The smallest int. It is written as a subtraction because 2147483648 does not fit an int, so
    // the plain negative literal would have a wider type.
    r.m_spitParam.spitRang_Min_Set(-2147483647 - 1);
    return r;
}

// Builds the whole table anew on each call, once per unit in the test. The records are factories
// too, so each pass shows an untouched record and no state leaks from one unit into the next.
std::vector<SEditorRow> editor_Rows()
{
    return {
        {"Spit",
         &editor_Make<PWCParam_Spit_Control>,
         [] {
             auto r = std::make_unique<PWCParam_Spit>();
             r->m_spitPos_IsOrigin = false;
             r->m_spitPosition_mm = 12.345f;
             r->m_duration_ms = 777;
             // The members not named here keep their defaults. The nested Z and tray positions use
             // styles other than TargetPosition, yet their targets are filled in, since a target
             // must survive whatever the style is.
             r->m_z = {.m_moveStyle = EAxisPosition::Print_Height, .m_targetPos_mm = -3.333f};
             r->m_tray = {.m_moveStyle = EAxisPosition::Origin, .m_targetPos_pulse = 16777217};
             r->m_purge.m_purgeUnitNames = {"P1", "P8"};
             r->m_spitSimple = spitSimple_Record();
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {2},
         &record_Same<PWCParam_Spit>},
        {"Spit_Simple",
         &editor_Make<PwcSpitSimple_Control>,
         [] { return std::unique_ptr<PWCParam_Base>(std::make_unique<CPWCParam_Spit_Simple>(spitSimple_Record())); },
         {3},
         &record_Same<CPWCParam_Spit_Simple>},
        {"AbsorbInkOfHead",
         &editor_Make<PwcAbsorbInkOfHead_Control>,
         &absorb_Record<CPWCParam_AbsorbInkOfHead>,
         {4},
         &record_Same<CPWCParam_AbsorbInkOfHead>},
        {"AbsorbInkOfTray",
         &editor_Make<PwcAbsorbInkOfTray_Control>,
         &absorb_Record<CPWCParam_AbsorbInkOfTray>,
         {5},
         &record_Same<CPWCParam_AbsorbInkOfTray>},
        {"Wait",
         &editor_Make<PwcWait_Control>,
         [] {
             auto r = std::make_unique<CPWCParam_Wait>();
             // The largest int, which shows that the duration is read back as a whole number over
             // the full range.
             r->m_duration_ms = 2147483647;
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {1},
         &record_Same<CPWCParam_Wait>},
        {"WipeInk",
         &editor_Make<PwcWipeInk_Control>,
         [] {
             // The brush drive name stays at its default on purpose. The round trip runs with a
             // wiper fitted, where the editor gives back an empty name, so a name such as "Valve"
             // set here would not come back.
             auto r = std::make_unique<CPWCParam_WipeInk>();
             r->name(L"Wipe one");
             r->m_headPrepare_mm = 12.345f;
             r->m_headWipe_mm = -333.337f;
             r->m_brushPosition_pulse = -1234;
             r->m_inkTrayHeight_pulse = 56789;
             r->m_zHeight_adjust = true;
             r->m_zHeight_mm = 3.333f;
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {6},
         &record_Same<CPWCParam_WipeInk>},
        {"PurgeInk",
         &editor_Make<PwcPurgeInk_Control>,
         [] {
             auto r = std::make_unique<CPWCParam_PurgeInk>();
             // Listed in the order of the configured units, because the editor returns the checked
             // units in that order and not in the record's. P9 is also the one unit that sits in
             // the second grid row.
             r->m_purgeUnitNames = {"P2", "P9"};
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {7},
         &record_Same<CPWCParam_PurgeInk>},
        {"Move_X",
         &editor_Make<PwcMoveX_Control>,
         &move_mm<CPWCParam_Move_X, 13>,
         {13},
         &record_Same<CPWCParam_Move_X>},
        {"Move_Y",
         &editor_Make<PwcMoveY_Control>,
         &move_mm<CPWCParam_Move_Y, 14>,
         {14},
         &record_Same<CPWCParam_Move_Y>},
        {"Move_Z", &editor_Make<PwcMoveZ_Control>, &move_mm<PWCParam_Move_Z, 15>, {15}, &record_Same<PWCParam_Move_Z>},
        {"Move_Tray",
         &editor_Make<PwcMoveTray_Control>,
         [] {
             auto r = std::make_unique<PWCParam_Move_Tray>();
             r->m_moveStyle = EAxisPosition::Distance;
             // The distance takes the lower end of int and is the active value; the target below
             // it belongs to the disabled row and must come back just as exactly.
             r->m_distance_pulse = -2147483647 - 1;
             r->m_targetPos_pulse = 16777217; // no float holds it
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {16},
         &record_Same<PWCParam_Move_Tray>},
        {"Move_Wiper",
         &editor_Make<PwcMoveWiper_Control>,
         [] {
             auto r = std::make_unique<PWCParam_Move_Wiper>();
             // The field is a float, but the editor shows whole pulses and stores what it shows. A
             // fraction such as 12.9 would come back as 12, so an exact round trip needs a whole
             // number.
             r->m_distance_pulse = -4321.0f;
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {17},
         &record_Same<PWCParam_Move_Wiper>},
        {"MoveContinue",
         &editor_Make<PwcMoveContinue_Control>,
         [] {
             auto r = std::make_unique<CPWCParam_MoveContinue>();
             // Has to be one of the four motors the editor offers. A motor without an entry, such
             // as Z, selects nothing and would come back as None.
             r->m_motorId = EMotorId::Wiper;
             r->m_direction = EDirectionGeneral::Negative;
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {18},
         &record_Same<CPWCParam_MoveContinue>},
        {"DeviceDrive_Open",
         &editor_Make<PwcDeviceDrive_Open_Control>,
         [] {
             auto r = std::make_unique<PWCParam_DeviceDrive_Open>();
             // Both the choice and the order matter: the names follow the order of the configured
             // outputs, and "Pump" is avoided because two outputs carry it and it would come back
             // twice.
             r->m_displayNames = {"Valve", PumpGbk};
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {19},
         &record_Same<PWCParam_DeviceDrive_Open>},
        {"DeviceDrive_Close",
         &editor_Make<PwcDeviceDrive_Close_Control>,
         [] {
             auto r = std::make_unique<PWCParam_DeviceDrive_Close>();
             // The accepted set below holds 19 beside 20, so the loop does not expect this editor
             // to refuse an open step.
             r->m_displayNames = {"Valve", PumpGbk};
             return std::unique_ptr<PWCParam_Base>(std::move(r));
         },
         {19, 20},
         &record_Same<PWCParam_DeviceDrive_Close>},
        {"Tray_Pos", &editor_Make<PWCParam_Tray_Pos_Control>, {}, {}, {}},
        {"Z_Pos", &editor_Make<PWCParam_Z_Pos_Control>, {}, {}, {}},
    };
}

class CleaningStepEditors : public CleaningEditorFixture
{
};
} // namespace

TEST_F(CleaningStepEditors, EveryEditorGivesItsRecordBackExactlyAndRefusesEveryOtherClass)
{
    // The wiper and tray rows of the wipe editor exist; its brush drive is then not made (empty name).
    axes_Set(true, true, true);
    // Inches are the harder pass: the shown text is a rounded conversion, while the stored
    // millimetres still have to compare equal.
    for (const EGeneralUnit unit : {EGeneralUnit::Millimeter, EGeneralUnit::Inch})
    {
        unit_Set(unit);
        for (const SEditorRow& row : editor_Rows())
        {
            SCOPED_TRACE(std::string(row.name) + (unit == EGeneralUnit::Inch ? " in inch" : " in mm"));
            // A new window for each row, so that the tree dump and the log checks concern one
            // editor only.
            UiTestKit::HostWindow host;
            IPwcBase_Control* editor = row.make(host.pmp());
            host.add(editor->Widget_Get());
            host.show();
            // The cast goes sideways from the step interface to the control base. It requires the
            // editor to be its own widget rather than a holder of some other control.
            EXPECT_EQ(editor->Widget_Get(), dynamic_cast<DuiLib::CControlUI*>(editor));
            // Rows without a record skip the round trip but still run through all the refusals
            // below.
            if (row.record)
            {
                const std::unique_ptr<PWCParam_Base> shown = row.record();
                ASSERT_TRUE(editor->Param_Set(shown.get()));
                // A fresh default record of the same type, so whatever makes it equal to the shown
                // one must have come out of the editor.
                std::unique_ptr<PWCParam_Base> back = record_New(static_cast<int>(shown->type()));
                ASSERT_TRUE(editor->Param_Get(back.get()));
                EXPECT_TRUE(row.same(*shown, *back)) << "stored: " << testing::PrintToString(back->to_string_Content());
            }
            // Taken after the record has been shown, so the later comparisons prove that a refused
            // record leaves the displayed values alone and not just an empty editor.
            const std::string widgets = UiTestKit::treeDump(editor->Widget_Get());
            // Also covers 8 to 12, which no editor in the table accepts.
            for (int type = 1; type <= 20; ++type)
            {
                if (row.accepted.count(type))
                    continue;
                SCOPED_TRACE(type);
                std::unique_ptr<PWCParam_Base> other = record_New(type);
                // The text of the content stands for the record's state, and a refused Param_Get
                // must leave it untouched.
                const std::wstring before = other->to_string_Content();
                {
                    // Each call has its own block and its own mark. With one shared mark, the
                    // failure logged by Param_Set would also satisfy the check meant for
                    // Param_Get.
                    const LogMark mark;
                    EXPECT_FALSE(editor->Param_Set(other.get()));
                    EXPECT_TRUE(mark.Has("failure"));
                }
                {
                    const LogMark mark;
                    EXPECT_FALSE(editor->Param_Get(other.get()));
                    EXPECT_TRUE(mark.Has("failure"));
                }
                EXPECT_EQ(other->to_string_Content(), before);
                EXPECT_EQ(UiTestKit::treeDump(editor->Widget_Get()), widgets);
            }
        }
    }
}

TEST_F(CleaningStepEditors, PositionedMovesEnableTheRowOfTheirStyleAndWriteBothValues)
{
    UiTestKit::HostWindow host;
    auto* x = editor_In<PwcMoveX_Control>(host);
    const PwcMove_Common::SRows& rows = x->Rows_Get();
    const auto enabled = [&rows] {
        // First the distance row, then the target row. A row counts as on only if both its label
        // and its edit are enabled, so false means that at least one of the two is off.
        return std::pair{rows.distanceLabel->IsEnabled() && rows.distanceEdit->IsEnabled(),
                         rows.targetLabel->IsEnabled() && rows.targetEdit->IsEnabled()};
    };
    ASSERT_EQ(rows.styleCombo->GetCount(), 2);
    // The entries are not in numeric order: index 0 is Distance with tag 8, index 1 is
    // TargetPosition with tag 7. The picks by index further down depend on this.
    EXPECT_EQ(static_cast<int>(rows.styleCombo->GetItemTag(0)), 8);
    EXPECT_EQ(static_cast<int>(rows.styleCombo->GetItemTag(1)), 7);

    // Origin on a fresh editor: nothing selected, both rows off, style 0 stored.
    CPWCParam_Move_X origin;
    origin.m_moveStyle = EAxisPosition::Origin;
    origin.m_distance_mm = 1.5f;
    origin.m_targetPos_mm = 2.5f;
    ASSERT_TRUE(x->Param_Set(&origin));
    EXPECT_EQ(rows.styleCombo->GetCurSel(), -1);
    EXPECT_EQ(enabled(), std::pair(false, false));
    CPWCParam_Move_X back;
    ASSERT_TRUE(x->Param_Get(&back));
    // Origin has no entry in the combo. With nothing selected the editor writes 0 instead of the
    // style it was shown, whereas both lengths are still written from their disabled edits.
    EXPECT_EQ(static_cast<int>(back.moveStyle()), 0);
    EXPECT_EQ(back.distance_mm(), 1.5f);
    EXPECT_EQ(back.targetPos_mm(), 2.5f);

    // Distance: only its row; the disabled target still written back.
    CPWCParam_Move_X distance;
    distance.m_moveStyle = EAxisPosition::Distance;
    distance.m_targetPos_mm = 7.125f;
    ASSERT_TRUE(x->Param_Set(&distance));
    EXPECT_EQ(enabled(), std::pair(true, false));
    ASSERT_TRUE(x->Param_Get(&back));
    // Compares the whole record, so the 7.125 in the disabled target row has to be there as well.
    EXPECT_EQ(back, distance);
    // Origin after Distance keeps Distance.
    ASSERT_TRUE(x->Param_Set(&origin));
    // Param_Set does not clear the selection for a style it has no entry for. The result therefore
    // depends on what the editor showed before: this same record gave no selection on the fresh
    // editor.
    EXPECT_EQ(enabled(), std::pair(true, false));
    ASSERT_TRUE(x->Param_Get(&back));
    EXPECT_EQ(static_cast<int>(back.moveStyle()), 8);

    // TargetPosition as a record and as the operator's pick.
    CPWCParam_Move_X target;
    target.m_moveStyle = EAxisPosition::TargetPosition;
    ASSERT_TRUE(x->Param_Set(&target));
    EXPECT_EQ(enabled(), std::pair(false, true));
    // Puts the combo back on Distance first. Otherwise TargetPosition would still be selected and
    // the pick below would change nothing.
    ASSERT_TRUE(x->Param_Set(&distance));
    ASSERT_TRUE(UiTestKit::pickItem(rows.styleCombo, 1));
    EXPECT_EQ(enabled(), std::pair(false, true));
    ASSERT_TRUE(x->Param_Get(&back));
    EXPECT_EQ(static_cast<int>(back.moveStyle()), 7);

    // The same routine serves the other three.
    auto* tray = editor_In<PwcMoveTray_Control>(host);
    PWCParam_Move_Tray trayTarget;
    trayTarget.m_moveStyle = EAxisPosition::TargetPosition;
    ASSERT_TRUE(tray->Param_Set(&trayTarget));
    EXPECT_FALSE(tray->Rows_Get().distanceEdit->IsEnabled());
    EXPECT_TRUE(tray->Rows_Get().targetEdit->IsEnabled());
    // Index 0 is Distance here too, so the pick must swap the two rows that the record had just
    // set.
    ASSERT_TRUE(UiTestKit::pickItem(tray->Rows_Get().styleCombo, 0));
    EXPECT_TRUE(tray->Rows_Get().distanceEdit->IsEnabled());
    EXPECT_FALSE(tray->Rows_Get().targetEdit->IsEnabled());
}

TEST_F(CleaningStepEditors, LengthsShowInTheOperatorsUnitAndComeBackExactUntilTyped)
{
    UiTestKit::HostWindow host;
    CPWCParam_Move_X move;
    move.m_moveStyle = EAxisPosition::Distance;
    move.m_distance_mm = 12.345f;
    const struct
    {
        EGeneralUnit unit;
        // The text at two decimals: 12.345 / 25.4 is 0.486, shown as 0.49. Converting that text
        // back would give 12.446 mm, so the editor cannot rebuild an untouched length from what it
        // shows.
        const wchar_t* shown;
        const wchar_t* typed;
        // The stored millimetres after typing: 1 inch gives 25.4, and a text that is no number
        // gives 0.
        float typed_mm;
    } rows[] = {
        {EGeneralUnit::Millimeter, L"12.35", L"10", 10.0f},
        {EGeneralUnit::Inch, L"0.49", L"1", 25.4f},
        {EGeneralUnit::Millimeter, L"12.35", L"abc", 0.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.typed)));
        // The unit is set before the editor is made, and every row makes a new editor, so each one
        // is tested in a single unit from the start.
        unit_Set(row.unit);
        auto* x = editor_In<PwcMoveX_Control>(host);
        ASSERT_TRUE(x->Param_Set(&move));
        EXPECT_EQ(text_Of(x->Rows_Get().distanceEdit), row.shown);
        CPWCParam_Move_X back;
        ASSERT_TRUE(x->Param_Get(&back));
        // Compared exactly, without a tolerance, because nothing has been typed yet.
        EXPECT_EQ(back.distance_mm(), 12.345f);
        ASSERT_TRUE(UiTestKit::typeAndLeave(x->Rows_Get().distanceEdit, row.typed));
        ASSERT_TRUE(x->Param_Get(&back));
        // From here the value comes from the typed text and its conversion, so a small tolerance
        // replaces the exact comparison.
        EXPECT_NEAR(back.distance_mm(), row.typed_mm, 1e-4);
    }
}

TEST_F(CleaningStepEditors, WiperContinuousAndWaitEditorsConvertAsTheyShow)
{
    UiTestKit::HostWindow host;
    // The wiper's fractional pulses: truncated toward zero, stored as shown.
    auto* wiper = editor_In<PwcMoveWiper_Control>(host);
    // -12.9 must become -12, where rounding down would give -13. 3.0e10 lies beyond the int range
    // and stops at the largest int instead of wrapping.
    for (const auto& [stored, shown] : {std::pair{12.9f, L"12"}, {-12.9f, L"-12"}, {3.0e10f, L"2147483647"}})
    {
        SCOPED_TRACE(stored);
        PWCParam_Move_Wiper move;
        move.m_distance_pulse = stored;
        ASSERT_TRUE(wiper->Param_Set(&move));
        EXPECT_EQ(text_Of(wiper->DistanceEdit_Get()), shown);
        PWCParam_Move_Wiper back;
        ASSERT_TRUE(wiper->Param_Get(&back));
        // The expected text goes through a float as well. 2147483647 is not a float value and
        // rounds to 2147483648, so both sides have to be rounded alike to compare equal.
        EXPECT_EQ(back.distance_pulse(), std::stof(shown));
    }

    // The continuous move: X, Y, Tray, Wiper and the two directions; Z and Y2 select nothing new.
    auto* cont = editor_In<PwcMoveContinue_Control>(host);
    ComboUI_Custom* motors = cont->MotorCombo_Get();
    ComboUI_Custom* directions = cont->DirectionCombo_Get();
    ASSERT_EQ(motors->GetCount(), 4);
    // The tags are not consecutive: the fourth entry carries 5. Code that took the list index plus
    // one for the motor would be wrong for Wiper.
    const std::pair<int, const wchar_t*> motorItems[] = {{1, L"X"}, {2, L"Y"}, {3, L"Tray"}, {5, L"Wiper"}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(static_cast<int>(motors->GetItemTag(i)), motorItems[i].first);
        EXPECT_EQ(std::wstring(motors->GetItemText(i).str()), motorItems[i].second);
    }
    ASSERT_EQ(directions->GetCount(), 2);
    EXPECT_EQ(static_cast<int>(directions->GetItemTag(0)), 1);
    EXPECT_EQ(static_cast<int>(directions->GetItemTag(1)), 2);
    CPWCParam_MoveContinue move;
    move.m_motorId = EMotorId::Z;
    move.m_direction = EDirectionGeneral::None;
    CPWCParam_MoveContinue back;
    // Starts as X so that the None expected below can only have been written by the editor.
    back.m_motorId = EMotorId::X;
    ASSERT_TRUE(cont->Param_Set(&move));
    ASSERT_TRUE(cont->Param_Get(&back));
    EXPECT_EQ(back.motorId(), EMotorId::None);
    EXPECT_EQ(back.direction(), EDirectionGeneral::None);
    move.m_motorId = EMotorId::Tray;
    move.m_direction = EDirectionGeneral::Negative;
    ASSERT_TRUE(cont->Param_Set(&move));
    // A motor without an entry keeps the earlier selection, so Tray comes back although the record
    // shown last says Y2. On the fresh editor above, the same kind of record gave None.
    move.m_motorId = EMotorId::Y2;
    ASSERT_TRUE(cont->Param_Set(&move));
    ASSERT_TRUE(cont->Param_Get(&back));
    EXPECT_EQ(back.motorId(), EMotorId::Tray);
    ASSERT_TRUE(UiTestKit::pickItem(motors, L"Wiper"));
    ASSERT_TRUE(cont->Param_Get(&back));
    EXPECT_EQ(back.motorId(), EMotorId::Wiper);

    // The wait: whole milliseconds at both ends; a text that is no number stores 0.
    auto* wait = editor_In<PwcWait_Control>(host);
    for (const int duration : {0, 2147483647})
    {
        CPWCParam_Wait step;
        step.m_duration_ms = duration;
        ASSERT_TRUE(wait->Param_Set(&step));
        EXPECT_EQ(text_Of(wait->DurationEdit_Get()), std::to_wstring(duration));
        CPWCParam_Wait read;
        // Starts at 5, a value neither pass expects, so that even the 0 must have been written by
        // the editor.
        read.m_duration_ms = 5;
        ASSERT_TRUE(wait->Param_Get(&read));
        EXPECT_EQ(read.duration_ms(), duration);
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(wait->DurationEdit_Get(), L"abc"));
    CPWCParam_Wait read;
    read.m_duration_ms = 5;
    ASSERT_TRUE(wait->Param_Get(&read));
    EXPECT_EQ(read.duration_ms(), 0);
}

TEST_F(CleaningStepEditors, DeviceDrivesStoreTheCheckedOutputsInTheirOwnOrder)
{
    UiTestKit::HostWindow host;
    auto* open = editor_In<PwcDeviceDrive_Open_Control>(host);
    // Reads the boxes at the moment of the call, in the order of the configured outputs, so one
    // lambda serves every row below.
    const auto checked = [open] {
        std::vector<bool> out;
        for (const auto& [name, box] : open->Outputs_Get())
            out.push_back(box->GetCheck());
        return out;
    };
    // Has to stop the test when it fails, because the next line indexes the fourth output.
    ASSERT_EQ(open->Outputs_Get().size(), 4u);
    // The caption is the converted, readable text, while the step stores the name as the bytes in
    // PumpGbk. The last row of the table depends on that difference.
    EXPECT_EQ(text_Of(open->Outputs_Get()[3].second), L"泵");
    const struct
    {
        const char* what;
        Names shown;
        // One flag per output. The rows show the order: outputs 0 and 2 are both "Pump", 1 is
        // "Valve" and 3 is PumpGbk.
        std::vector<bool> checked;
        Names stored;
    } rows[] = {
        {"the outputs' order", {PumpGbk, "Valve"}, {false, true, false, true}, {"Valve", PumpGbk}},
        {"an unknown name dropped", {"Fan", "Valve"}, {false, true, false, false}, {"Valve"}},
        {"both outputs of one name", {"Pump"}, {true, false, true, false}, {"Pump", "Pump"}},
        {"names compared as stored, not converted", {"泵", "pump"}, {false, false, false, false}, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        PWCParam_DeviceDrive_Open step;
        step.m_displayNames = row.shown;
        // The same editor serves all rows, so Param_Set must also clear the boxes the previous row
        // had checked.
        ASSERT_TRUE(open->Param_Set(&step));
        EXPECT_EQ(checked(), row.checked);
        PWCParam_DeviceDrive_Open back;
        // The old list has to be replaced, not extended; this shows best in the last row, where
        // the result is empty.
        back.m_displayNames = {"stale"};
        ASSERT_TRUE(open->Param_Get(&back));
        EXPECT_EQ(back.vecDeviceDrive_DisplayName(), row.stored);
    }

    // The close editor edits an open step too; the open editor refuses a close step.
    auto* close = editor_In<PwcDeviceDrive_Close_Control>(host);
    PWCParam_DeviceDrive_Open openStep;
    openStep.m_displayNames = {"Valve"};
    ASSERT_TRUE(close->Param_Set(&openStep));
    // Checks only the first "Pump". The second output of that name stays unchecked, so the name is
    // stored once here, while showing a step that names "Pump" checks both.
    ASSERT_TRUE(UiTestKit::toggle(close->Outputs_Get()[0].second));
    ASSERT_TRUE(close->Param_Get(&openStep));
    EXPECT_EQ(openStep.vecDeviceDrive_DisplayName(), (Names{"Pump", "Valve"}));
    PWCParam_DeviceDrive_Close closeStep;
    const LogMark mark;
    EXPECT_FALSE(open->Param_Get(&closeStep));
    EXPECT_TRUE(mark.Has("failure"));

    // No outputs configured: an empty group box and an empty list.
    outputs_Store({});
    // A new editor is made after the store was emptied, so its boxes are built from the empty
    // list.
    auto* none = editor_In<PwcDeviceDrive_Close_Control>(host);
    EXPECT_TRUE(none->Outputs_Get().empty());
    EXPECT_TRUE(UiTestKit::findAll<CheckBoxUI_Custom>(none->GroupBox_Get()).empty());
    // With no output to match, the name is dropped and the step comes back empty; a record can
    // thus lose names just by being shown and read back.
    closeStep.m_displayNames = {"Pump"};
    ASSERT_TRUE(none->Param_Set(&closeStep));
    ASSERT_TRUE(none->Param_Get(&closeStep));
    EXPECT_TRUE(closeStep.vecDeviceDrive_DisplayName().empty());
}

TEST_F(CleaningStepEditors, PurgeUnitsMatchExactlyWrapAfterEightAndReportOnlyTheOperatorsToggles)
{
    UiTestKit::HostWindow host;
    auto* purge = editor_In<PwcPurgeInk_Control>(host);
    int actions = 0;
    // Counts the reports. Param_Set must raise none, or showing a step would look like an edit by
    // the operator.
    purge->connect_RunAction([&actions](ISignal_RunAction::EActionType action) {
        EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
        ++actions;
        return true;
    });
    const PwcPurgeInk_Control::Units& units = purge->Units_Get();
    ASSERT_EQ(units.size(), 9u);
    // Eight in the first row, the ninth alone in the second.
    for (size_t i = 0; i < units.size(); ++i)
    {
        GridCell cell;
        // Looks the cell up by its check box. The ninth unit, index 8, gives row 8 / 8 = 1 and
        // column 8 % 8 = 0.
        ASSERT_TRUE(purge->UnitGrid_Get()->Cell_get(units[i].second, cell));
        EXPECT_EQ(cell.row, static_cast<int>(i / 8));
        EXPECT_EQ(cell.column, static_cast<int>(i % 8));
    }
    CPWCParam_PurgeInk step;
    // "p1" differs from P1 in case and "Gone" is no unit, so only P3 at index 2 and P9 at index 8
    // get checked.
    step.m_purgeUnitNames = {"P9", "p1", "Gone", "P3"};
    ASSERT_TRUE(purge->Param_Set(&step));
    EXPECT_EQ(actions, 0);
    for (size_t i = 0; i < units.size(); ++i)
    {
        EXPECT_EQ(units[i].second->GetCheck(), i == 2 || i == 8) << i;
    }
    ASSERT_TRUE(purge->Param_Get(&step));
    // The order is that of the units: P9 came first in the step but is stored last.
    EXPECT_EQ(step.PurgeUnitName_list(), (Names{"P3", "P9"}));
    ASSERT_TRUE(UiTestKit::toggle(units[0].second));
    EXPECT_EQ(actions, 1);
    // This toggle switches P9 off while the one before switched P1 on; both directions report
    // once, and P1 and P3 remain.
    ASSERT_TRUE(UiTestKit::toggle(units[8].second));
    EXPECT_EQ(actions, 2);
    ASSERT_TRUE(purge->Param_Get(&step));
    EXPECT_EQ(step.PurgeUnitName_list(), (Names{"P1", "P3"}));

    // No units: an empty box and an empty list.
    purgeUnits_Store({});
    auto* none = editor_In<PwcPurgeInk_Control>(host);
    EXPECT_TRUE(none->Units_Get().empty());
    // The grid keeps one column even without units, though it holds no data.
    EXPECT_EQ(none->UnitGrid_Get()->ColumnCount(), 1);
    EXPECT_EQ(none->UnitGrid_Get()->DataCount(), 0);
    // The step still names P1 and P3 from above, so the empty result shows that names without a
    // unit are dropped.
    ASSERT_TRUE(none->Param_Set(&step));
    ASSERT_TRUE(none->Param_Get(&step));
    EXPECT_TRUE(step.PurgeUnitName_list().empty());
}

TEST_F(CleaningStepEditors, WipeRowsFollowTheFittedAxesAndMissingRowsStoreDefaults)
{
    const struct
    {
        // All eight combinations are listed, so every row of the editor is tested both present and
        // absent beside each of the others.
        bool wiper, tray, z;
    } rows[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
        {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
    };
    CPWCParam_WipeInk shown;
    shown.name(L"named");
    shown.m_headPrepare_mm = 1.25f;
    shown.m_headWipe_mm = -2.5f;
    shown.m_brushPosition_pulse = 300;
    // Set together with the brush position although an editor has a row for only one of the two.
    // Which one survives depends on the wiper.
    shown.m_brush_drive_name = L"Valve";
    shown.m_inkTrayHeight_pulse = 400;
    shown.m_zHeight_adjust = true;
    shown.m_zHeight_mm = 5.5f;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "wiper " << row.wiper << " tray " << row.tray << " z " << row.z);
        axes_Set(row.wiper, row.tray, row.z);
        UiTestKit::HostWindow host;
        auto* wipe = editor_In<PwcWipeInk_Control>(host);
        EXPECT_EQ(wipe->BrushPositionEdit_Get() != nullptr, row.wiper);
        // The brush row takes one of two forms: an edit for the position with a wiper, or a combo
        // for the drive without one.
        EXPECT_EQ(wipe->BrushDriveCombo_Get() != nullptr, !row.wiper);
        EXPECT_EQ(wipe->InkTrayHeightEdit_Get() != nullptr, row.tray);
        EXPECT_EQ(wipe->ZHeightCheck_Get() != nullptr, row.z);
        EXPECT_EQ(wipe->ZHeightEdit_Get() != nullptr, row.z);
        // Name, prepare and wipe always, one brush row, then the tray and Z rows.
        EXPECT_EQ(UiTestKit::findAll<EditUI_Custom>(wipe).size(), 3u + row.wiper + row.tray + row.z);
        ASSERT_TRUE(wipe->Param_Set(&shown));
        CPWCParam_WipeInk back;
        // The drive name and the Z switch start with values that must go away, so a missing row
        // has to write its default and may not just leave the field alone.
        back.m_brush_drive_name = L"stale";
        back.m_zHeight_adjust = true;
        ASSERT_TRUE(wipe->Param_Get(&back));
        EXPECT_EQ(back.name(), L"named");
        EXPECT_EQ(back.headPrepare_mm(), 1.25f);
        EXPECT_EQ(back.headWipe_mm(), -2.5f);
        // A value without its row is lost when the step is read back: 300 pulses become 0 on a
        // machine without a wiper.
        EXPECT_EQ(back.brushPosition_pulse(), row.wiper ? 300 : 0);
        EXPECT_EQ(back.brush_drive_name(), row.wiper ? L"" : L"Valve");
        EXPECT_EQ(back.inkTrayHeight_pulse(), row.tray ? 400 : 0);
        EXPECT_EQ(back.zHeight_adjust(), row.z);
        EXPECT_EQ(back.zHeight_mm(), row.z ? 5.5f : 0.0f);
    }
}

TEST_F(CleaningStepEditors, WipeDriveNameZSwitchAndName)
{
    UiTestKit::HostWindow host;
    axes_Set(false, false, true);
    auto* wipe = editor_In<PwcWipeInk_Control>(host);
    ComboUI_Custom* drives = wipe->BrushDriveCombo_Get();
    // The empty entry plus the four outputs. "Pump" appears twice, at 1 and 3, which puts "Valve"
    // at 2 and the last output at 4.
    ASSERT_EQ(drives->GetCount(), 5);
    EXPECT_EQ(std::wstring(drives->GetItemText(0).str()), L"");
    EXPECT_EQ(std::wstring(drives->GetItemText(4).str()), L"泵");
    CPWCParam_WipeInk back;
    ASSERT_TRUE(UiTestKit::pickItem(drives, 2)); // "Valve", after the empty entry and "Pump"
    ASSERT_TRUE(wipe->Param_Get(&back));
    EXPECT_EQ(back.brush_drive_name(), L"Valve");
    ASSERT_TRUE(UiTestKit::pickItem(drives, 0));
    ASSERT_TRUE(wipe->Param_Get(&back));
    EXPECT_EQ(back.brush_drive_name(), L"");

    // The Z switch leaves the edit as the last shown record set it.
    CPWCParam_WipeInk shown;
    shown.m_zHeight_adjust = false;
    ASSERT_TRUE(wipe->Param_Set(&shown));
    EXPECT_FALSE(wipe->ZHeightEdit_Get()->IsEnabled());
    ASSERT_TRUE(UiTestKit::toggle(wipe->ZHeightCheck_Get()));
    EXPECT_TRUE(wipe->ZHeightCheck_Get()->GetCheck());
    // The toggle alone does not enable the edit; only Param_Set does. The switch is still stored,
    // so showing the record again below enables it.
    EXPECT_FALSE(wipe->ZHeightEdit_Get()->IsEnabled());
    ASSERT_TRUE(wipe->Param_Get(&back));
    EXPECT_TRUE(back.zHeight_adjust());
    ASSERT_TRUE(wipe->Param_Set(&back));
    EXPECT_TRUE(wipe->ZHeightEdit_Get()->IsEnabled());

    // The typed name is the step's, and its title follows it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(wipe->NameEdit_Get(), L"brush A"));
    ASSERT_TRUE(wipe->Param_Get(&back));
    EXPECT_EQ(back.name(), L"brush A");
    CPWCParam_WipeInk unnamed;
    // Compared with the title of an unnamed step, so the name must really change the title besides
    // being found in it.
    EXPECT_NE(back.to_string_Title(), unnamed.to_string_Title());
    EXPECT_NE(back.to_string_Title().find(L"brush A"), std::wstring::npos);
}
