// The ink step editors (purge, simple spit, spit, the two absorb-ink steps, wipe) and the spit
// parameters they embed: units matched byte for byte, parts present only with their axes, what is
// written back and what is kept, which changes they report, and their shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>

#include "CSerialize_AxisParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_SpitMode.h"
#include "CleaningQtSupport.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcAbsorbInkOfHead_Control.h"
#include "PwcAbsorbInkOfTray_Control.h"
#include "PwcOperationSingle_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "PwcWipeInk_Control.h"
#include "SpitConfig_Control.h"

namespace
{
// Counts run-action 1 of an editor.
class CleaningInkEditorsTest_Actions
{
public:
    // The handler captures this, so the counter has to stay at one address while the editor can
    // still raise actions; every test therefore holds it as a local declared right after its
    // editor. It returns true for every action but counts only DataChanged, so other action types
    // leave the totals below untouched.
    explicit CleaningInkEditorsTest_Actions(ISignal_RunAction& editor)
    {
        editor.connect_RunAction([this](ISignal_RunAction::EActionType action) {
            m_count += action == ISignal_RunAction::EActionType_DataChanged ? 1 : 0;
            return true;
        });
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The machine is a member, so it is constructed before SetUp writes units into the settings. Each
// test gets its own machine and seeds only what it needs beyond the two purge and two spit units.
class CleaningInkEditors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second name is given as raw bytes that are not its UTF-8 form, which makes it the
        // probe for conversion: the label has to be readable while matching and saving still use
        // these four bytes.
        ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"Purge A", ""}, {"\xC7\xE5\xCF\xB4", ""}}, false));
        std::vector<SSpitMode_Unit> units(2);
        units[0].Name = "Spit 1";
        units[1].Name = "Spit 2";
        ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set(units, false));
    }
    // The Z, tray and wiper axes present or not.
    static void Axes(bool present)
    {
        // Each axis is read as a copy, has one flag changed and is written back, so its other
        // settings survive. Call this before constructing an editor: the tests look for the axis
        // parts right after construction.
        CSerialize_AxisParam& axes = GC_Helper::AxisParam();
        SAxisCommon_Z z = axes.AxisCommon_z();
        z.zEnable = present;
        SAxisCommon_Tray tray = axes.AxisCommon_tray();
        tray.motor_exist = present;
        SAxisCommon_Wiper wiper = axes.AxisCommon_wiper();
        wiper.motor_exist = present;
        ASSERT_TRUE(axes.AxisCommon_z_Set(z, false) && axes.AxisCommon_tray_Set(tray, false) &&
                    axes.AxisCommon_wiper_Set(wiper, false));
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(CleaningInkEditors, PurgeUnitsMatchByteForByteAndOnlyTheOperatorsTogglesReport)
{
    PwcPurgeInk_Control editor;
    CleaningInkEditorsTest_Actions actions(editor);
    auto checks = editor.findChildren<QCheckBox*>();
    // One box per configured unit, in configured order, so checks[0] is "Purge A" and checks[1]
    // the unit with the raw bytes.
    ASSERT_EQ(checks.size(), 2);
    EXPECT_EQ(checks[1]->text(), QString::fromUtf8("\xE6\xB8\x85\xE6\xB4\x97"));

    CPWCParam_PurgeInk record;
    // Three near misses and hits in one list: "Gone" matches no unit, the raw bytes match the
    // second, and "purge a" differs from the first only in case, so exactly one box ends up
    // checked.
    record.m_purgeUnitNames = {"Gone", "\xC7\xE5\xCF\xB4", "purge a"};
    ASSERT_TRUE(editor.Param_Set(&record));
    EXPECT_FALSE(checks[0]->isChecked()) << "another case is another name";
    EXPECT_TRUE(checks[1]->isChecked());
    EXPECT_EQ(actions.count(), 0) << "showing a record reports nothing";

    QTest::mouseClick(checks[0], Qt::LeftButton);
    EXPECT_EQ(actions.count(), 1);
    CPWCParam_PurgeInk out;
    ASSERT_TRUE(editor.Param_Get(&out));
    // The result follows the configured order, not the record's: the raw-byte name was the
    // record's only match, yet "Purge A" comes before it once its box is checked.
    EXPECT_EQ(out.PurgeUnitName_list(), (std::vector<std::string>{"Purge A", "\xC7\xE5\xCF\xB4"}))
        << "units no longer configured are dropped";
    // A record of another class is refused through the return value, which callers have to check.
    CPWCParam_Wait wait;
    EXPECT_FALSE(editor.Param_Get(&wait));
}

TEST_F(CleaningInkEditors, SimpleSpitKeepsItsRangeAndBoundsTheFrequency)
{
    // Set before the editor exists, because the frequency limit is checked straight after
    // construction: 3000 / 2 = 1500, which also cuts the default of 2000 down to 1500.
    ASSERT_TRUE(GC_Helper::PrintSpeed().speed_value_set(3, 3000, false));
    PwcSpitSimple_Control editor;
    CleaningInkEditorsTest_Actions actions(editor);
    auto checks = editor.findChildren<QCheckBox*>();
    ASSERT_EQ(checks.size(), 2);
    EXPECT_TRUE(checks[0]->isChecked() && checks[1]->isChecked()) << "a new step spits with every unit";
    auto boxes = editor.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1]->maximum(), 1500) << "half the high print speed";
    EXPECT_EQ(boxes[1]->value(), 1500) << "2000, limited to the range";

    CPWCParam_Spit_Simple record;
    // The values are chosen to tell the fields apart, and 900 lies below the limit of 1500, so the
    // range cannot alter it on the way through the editor.
    record.m_spitParam.spitCount_Set(40);
    record.m_spitParam.frquency_Hz_Set(900);
    record.m_spitParam.interval_ms_Set(70);
    record.m_spitParam.spitRang_Min_Set(5);
    record.m_spitParam.spitRang_Max_Set(9);
    record.m_spitUnitNames = {"Spit 2"};
    ASSERT_TRUE(editor.Param_Set(&record));
    EXPECT_FALSE(checks[0]->isChecked());
    EXPECT_EQ(actions.count(), 0);
    QTest::mouseClick(checks[0], Qt::LeftButton);
    EXPECT_EQ(actions.count(), 1);
    // Selecting the text first makes the typed digits replace the 40 instead of being added to it.
    boxes[0]->selectAll();
    QTest::keyClicks(boxes[0], "41");
    // A lower bound only: the spin box may report after each key, once for 4 and again for 41, on
    // top of the one action from the click.
    EXPECT_GE(actions.count(), 2) << "the spit parameters' changes are passed on";

    // Starting from a copy of the record is what lets the range of 5 to 9 survive: Param_Get
    // overwrites the fields it shows and leaves the rest of the target alone.
    CPWCParam_Spit_Simple out = record;
    ASSERT_TRUE(editor.Param_Get(&out));
    EXPECT_EQ(out.pwcParam_SpitParam().spitCount(), 41);
    EXPECT_EQ(out.pwcParam_SpitParam().frquency_Hz(), 900);
    EXPECT_EQ(out.pwcParam_SpitParam().interval_ms(), 70);
    EXPECT_EQ(out.pwcParam_SpitParam().spitRang_Min(), 5) << "not shown, so kept";
    EXPECT_EQ(out.pwcParam_SpitParam().spitRang_Max(), 9);
    EXPECT_EQ(out.Spit_Unit_Name_list(), (std::vector<std::string>{"Spit 1", "Spit 2"}));
}

TEST_F(CleaningInkEditors, SpitHasItsPositionPartsOnlyWithTheirAxes)
{
    PWCParam_Spit record;
    record.m_z.m_moveStyle = EAxisPosition(7);
    record.m_z.m_targetPos_mm = 12.0f;
    record.m_tray.m_moveStyle = EAxisPosition(1);
    record.m_tray.m_targetPos_pulse = 300;
    record.m_duration_ms = 2500;
    record.m_spitPos_IsOrigin = true;
    record.m_spitPosition_mm = 44.0f;
    record.m_purge.m_purgeUnitNames = {"Purge A"};
    record.m_spitSimple.m_spitUnitNames = {"Spit 1"};
    // The same record goes through both layouts, and a new editor is needed for each since the
    // parts are decided at construction.
    for (const bool axes : {false, true})
    {
        Axes(axes);
        PWCParam_Spit_Control editor;
        CleaningInkEditorsTest_Actions actions(editor);
        EXPECT_EQ(editor.findChild<PWCParam_Z_Pos_Control*>() != nullptr, axes);
        EXPECT_EQ(editor.findChild<PWCParam_Tray_Pos_Control*>() != nullptr, axes);
        ASSERT_TRUE(editor.Param_Set(&record));
        EXPECT_EQ(actions.count(), 0) << axes;
        // At the origin: the position box is disabled but keeps its value.
        auto* position = editor.findChildren<QDoubleSpinBox*>().back();
        // The position box is taken as the last double spin box, so the lookup holds whether or
        // not axis parts add boxes ahead of it.
        EXPECT_FALSE(position->isEnabled());
        EXPECT_DOUBLE_EQ(position->value(), 44.0);

        PWCParam_Spit out;
        ASSERT_TRUE(editor.Param_Get(&out));
        // With all axes present the target starts as a default record and must still equal the
        // source, so every compared field has to pass through the editor.
        if (axes)
        {
            EXPECT_EQ(out, record) << "a step saved unchanged keeps everything";
        }
        else
        {
            // Without a Z part nothing writes the Z position, so the target keeps its own default
            // rather than receiving style 7 and 12 mm from the source.
            EXPECT_EQ(out.pwcParam_Z_Pos_const(), PWCParam_Z_Pos{}) << "left as the record held it";
            EXPECT_EQ(out.duration_ms(), 2500);
            EXPECT_EQ(out.pwcParam_PurgeInk(), record.pwcParam_PurgeInk());
            EXPECT_EQ(out.pwcParam_Spit_Simple().Spit_Unit_Name_list(),
                      record.pwcParam_Spit_Simple().Spit_Unit_Name_list());
        }
        // The operator's choice of a position of its own enables the box and is reported.
        QCheckBox* origin = nullptr;
        // The purge and spit unit boxes belong to the embedded editors, so a direct parent of
        // &editor singles out the origin box without relying on its text or place.
        for (QCheckBox* box : editor.findChildren<QCheckBox*>())
        {
            if (box->parentWidget() == &editor)
                origin = box;
        }
        ASSERT_NE(origin, nullptr);
        // The record set the origin, so this click clears it. The count of exactly 1 afterwards
        // also shows that enabling the position box adds no report of its own.
        QTest::mouseClick(origin, Qt::LeftButton);
        EXPECT_TRUE(position->isEnabled());
        EXPECT_EQ(actions.count(), 1);
    }
}

TEST_F(CleaningInkEditors, AbsorbWritesNoHeightsWithoutTheirAxes)
{
    Axes(false);
    PwcAbsorbInkOfTray_Control bare;
    CPWCParam_AbsorbInkOfTray record;
    record.m_inkTrayHeight_pulse = 700;
    record.m_zHeight_adjust = true;
    record.m_zHeight_mm = 3.0f;
    ASSERT_TRUE(bare.Param_Set(&record));
    // Reading back into the same record proves that the heights are actively cleared: 700, true
    // and 3.0 become 0, false and 0. The spit step differs, as it leaves a missing axis's values
    // alone.
    ASSERT_TRUE(bare.Param_Get(&record));
    EXPECT_EQ(record.inkTrayHeight_pulse(), 0);
    EXPECT_FALSE(record.zHeight_adjust());
    EXPECT_EQ(record.zHeight_mm(), 0.0f);

    Axes(true);
    PwcAbsorbInkOfHead_Control editor;
    // This spy watches the signal of the common base class directly, so the counts below are
    // emissions, not run-actions.
    QSignalSpy changed(&editor, &PwcAbsorb_Base::DataChanged);
    auto* zCheck = editor.findChildren<QCheckBox*>().back();
    auto* zBox = editor.findChild<QDoubleSpinBox*>();
    auto spins = editor.findChildren<QSpinBox*>();
    // spins[0] is the duration and spins[1] the tray height, as the values read back at the end
    // confirm. The Z choice is the last check box and the purge units come first.
    ASSERT_EQ(spins.size(), 2);
    EXPECT_FALSE(zBox->isEnabled());
    // The tray and Z values report nothing; the duration, the purge units and the Z choice do.
    spins[1]->selectAll();
    QTest::keyClicks(spins[1], "12");
    EXPECT_EQ(changed.count(), 0);
    QTest::mouseClick(zCheck, Qt::LeftButton);
    EXPECT_TRUE(zBox->isEnabled());
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(editor.findChildren<QCheckBox*>().front(), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2);
    spins[0]->selectAll();
    // A single digit on purpose: one key gives one value change, so the count can be exact. Two
    // digits could raise it twice.
    QTest::keyClicks(spins[0], "5");
    EXPECT_EQ(changed.count(), 3);
    CPWCParam_AbsorbInkOfHead out;
    ASSERT_TRUE(editor.Param_Get(&out));
    EXPECT_EQ(out.duration_ms(), 5);
    // The tray height is saved although typing it reported nothing, so a silent change still
    // counts when the step is read.
    EXPECT_EQ(out.inkTrayHeight_pulse(), 12);
    EXPECT_TRUE(out.zHeight_adjust());
    EXPECT_EQ(out.pwcParam_PurgeInk().PurgeUnitName_list(), (std::vector<std::string>{"Purge A"}));
    EXPECT_FALSE(editor.Param_Set(&record)) << "the tray's record is another class";
}

TEST_F(CleaningInkEditors, AnEditedStepKeepsWhatItsEditorDoesNotShow)
{
    Axes(false);
    CPWCParam_WipeInk wipe;
    wipe.name(L"brush pass");
    wipe.m_brush_drive_name = L"Brush";
    wipe.m_brushPosition_pulse = 80;
    wipe.m_headWipe_mm = 25.0f;
    wipe.m_inkTrayHeight_pulse = 9;
    PwcOperationSingle_Control dialog;
    // Initialize picks the editor for the operation type, so it has to come before Editor_Get and
    // before any record is set.
    dialog.Initialize(EPwcOperationType::WipeInk);
    auto* editor = dynamic_cast<PwcWipeInk_Control*>(dialog.Editor_Get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChildren<QSpinBox*>().size(), 1u) << "the tray height row alone, without a wiper";
    ASSERT_TRUE(dialog.PWCParam_Set(&wipe));
    PWCParam_Base* out = nullptr;
    ASSERT_TRUE(dialog.PWCParam_Get(out));
    // PWCParam_Get hands back an object through the reference, and the caller takes ownership of
    // it; the unique_ptr releases it even if a later assertion ends the test.
    const std::unique_ptr<PWCParam_Base> record(out);
    const auto* saved = dynamic_cast<const CPWCParam_WipeInk*>(record.get());
    ASSERT_NE(saved, nullptr);
    // The brush name and the step name have no field in this layout, so they can only come from
    // the record given to the dialog. The brush position is different: 80 is replaced by 0.
    EXPECT_EQ(saved->brush_drive_name(), L"Brush");
    EXPECT_EQ(saved->name(), L"brush pass");
    EXPECT_EQ(saved->brushPosition_pulse(), 0) << "no wiper axis: written as 0";
    EXPECT_FLOAT_EQ(saved->headWipe_mm(), 25.0f);
    EXPECT_EQ(saved->inkTrayHeight_pulse(), 9);
}

TEST_F(CleaningInkEditors, Shot)
{
    Axes(true);
    for (const EPwcOperationType type :
         {EPwcOperationType::Spit, EPwcOperationType::Spit_Simple, EPwcOperationType::AbsorbInkOfHead,
          EPwcOperationType::WipeInk, EPwcOperationType::PurgeInk})
    {
        PwcOperationSingle_Control dialog;
        dialog.Initialize(type);
        // The number of the type is part of the shot's and the golden's names, so renumbering
        // EPwcOperationType would make this test look for different goldens.
        LumbrelTest::Shot(&dialog, "PwcOperationSingle_Control", std::to_string(static_cast<int>(type)));
        std::unique_ptr<PwcOperationSingle_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PwcOperationSingle_Control_" + std::to_string(static_cast<int>(type)), LumbrelTest::Maker(golden),
                                 [type](QWidget* page) { static_cast<PwcOperationSingle_Control*>(page)->Initialize(type); });
    }
}
