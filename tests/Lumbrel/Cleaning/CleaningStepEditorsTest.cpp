// The position parts and the move, wait and drive-output step editors: what a record shows, what is
// written back (clamped, truncated, left out), which rows show, what they report, and their shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

#include <cmath>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CleaningQtSupport.h"
#include "EAxisPosition.h"
#include "EMotorId.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcDeviceDrive_Control.h"
#include "PwcMoveContinue_Control.h"
#include "PwcMoveTray_Control.h"
#include "PwcMoveWiper_Control.h"
#include "PwcMoveX_Control.h"
#include "PwcMoveY_Control.h"
#include "PwcMoveZ_Control.h"
#include "PwcOperationSingle_Control.h"
#include "PwcWait_Control.h"
#include "Serialize_DeviceDrive.h"

namespace
{
using CleaningStepEditorsTest_A = EAxisPosition;

// Most editors are built directly and fed through Param_Set and Param_Get, or DataParam_Set and
// DataParam_Get for the position parts, without a stored procedure. Settings an editor reads while
// it is built, such as the unit or the drive outputs, must be set first.
class CleaningStepEditors : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"usb3-default"};
};

// Picks the combo item with that text as a user would: focus, then arrow keys.
void CleaningStepEditorsTest_Pick(QComboBox* box, const QString& text)
{
    // Home goes to the first item and each Down moves one further. The guard stops after as many
    // steps as there are items, so a text that is not in the list ends in the failed ASSERT and
    // not in an endless loop.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int guard = 0; box->currentText() != text && guard < box->count(); ++guard)
        QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), text);
}
// Gives the caption the combo shows for a style, so the tests do not depend on the language of the
// texts.
QString CleaningStepEditorsTest_Style(CleaningStepEditorsTest_A style)
{
    return QString::fromStdWString(Enum_2_String::from_EAxisPosition(style));
}
} // namespace

TEST_F(CleaningStepEditors, TrayPositionShowsOnlyItsStylesAndClampsTheTarget)
{
    PWCParam_Tray_Pos_Control editor;
    auto* style = editor.findChild<QComboBox*>();
    auto* target = editor.findChild<QSpinBox*>();
    ASSERT_TRUE(style && target);
    ASSERT_EQ(style->count(), 3);
    QSignalSpy changed(&editor, &PWCParam_Tray_Pos_Control::UIData_Changed);

    PWCParam_Tray_Pos record;
    record.m_moveStyle = CleaningStepEditorsTest_A::TargetPosition;
    record.m_targetPos_pulse = 1234;
    ASSERT_TRUE(editor.DataParam_Set(record));
    // The item data is the style's enum number; 7 is TargetPosition.
    EXPECT_EQ(style->currentData().toInt(), 7);
    EXPECT_TRUE(target->isEnabled());
    EXPECT_EQ(target->value(), 1234);

    // End is no choice here: the combo stays, the target is disabled, and the combo's style is saved.
    record.m_moveStyle = CleaningStepEditorsTest_A::End;
    record.m_targetPos_pulse = -5;
    ASSERT_TRUE(editor.DataParam_Set(record));
    EXPECT_EQ(style->currentData().toInt(), 7);
    // The enable state follows the record's style and not the combo, which still shows the target
    // position at this point.
    EXPECT_FALSE(target->isEnabled());
    EXPECT_EQ(changed.count(), 0) << "showing a record reports nothing";
    PWCParam_Tray_Pos out;
    ASSERT_TRUE(editor.DataParam_Get(out));
    EXPECT_EQ(out.moveStyle(), CleaningStepEditorsTest_A::TargetPosition);
    // -5 is raised to 0 when the box is filled, so saving writes 0.
    EXPECT_EQ(out.targetPos_pulse(), 0) << "below the box's minimum";

    // The operator's change is reported before the target's enable state follows it.
    record.m_moveStyle = CleaningStepEditorsTest_A::Origin;
    ASSERT_TRUE(editor.DataParam_Set(record));
    ASSERT_FALSE(target->isEnabled());
    // Starts as true, so the false expected below also proves that the handler ran.
    bool enabledAtReport = true;
    QObject::connect(&editor, &PWCParam_Tray_Pos_Control::UIData_Changed,
                     [&] { enabledAtReport = target->isEnabled(); });
    style->setFocus();
    // The target position follows Origin in the combo, so one Down reaches it and gives exactly
    // one report.
    QTest::keyClick(style, Qt::Key_Down);
    ASSERT_EQ(style->currentData().toInt(), 7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(enabledAtReport);
    EXPECT_TRUE(target->isEnabled());

    // No step record is a tray position.
    CPWCParam_Wait wait;
    EXPECT_FALSE(editor.Param_Set(&wait));
    EXPECT_FALSE(editor.Param_Get(&wait));
    EXPECT_EQ(editor.Widget_Get(), &editor);
}

TEST_F(CleaningStepEditors, ZPositionClampsInTheDisplayUnit)
{
    // Set before the editor is made, so that its number box works in inches.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    PWCParam_Z_Pos_Control editor;
    auto* style = editor.findChild<QComboBox*>();
    auto* target = editor.findChild<QDoubleSpinBox*>();
    ASSERT_TRUE(style && target);
    EXPECT_EQ(style->count(), 4) << "Print_Height too";
    PWCParam_Z_Pos record;
    record.m_moveStyle = CleaningStepEditorsTest_A::Print_Height;
    record.m_targetPos_mm = 50.8f;
    ASSERT_TRUE(editor.DataParam_Set(record));
    // 50.8 / 25.4 = 2. The box rounds to its decimals, so the small error of the float 50.8 does
    // not show.
    EXPECT_DOUBLE_EQ(target->value(), 2.0);
    EXPECT_FALSE(target->isEnabled());
    // 99999 is the limit in inches, not in millimetres.
    record.m_targetPos_mm = 3000000.0f;
    ASSERT_TRUE(editor.DataParam_Set(record));
    // 3000000 / 25.4 is about 118110 inches, above the limit, so the box holds 99999. If the limit
    // were applied in millimetres, about 3937 inches would be shown.
    EXPECT_DOUBLE_EQ(target->value(), 99999.0);
    PWCParam_Z_Pos out;
    ASSERT_TRUE(editor.DataParam_Get(out));
    EXPECT_EQ(out.moveStyle(), CleaningStepEditorsTest_A::Print_Height);
    // 99999 inches are 2539974.6 mm. A float of that size moves in steps of 0.25, so an exact
    // comparison would fail.
    EXPECT_NEAR(out.targetPos_mm(), 99999.0 * 25.4, 1.0);
    // Puts the unit back, since the option is shared and the other tests expect millimetres.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
}

TEST_F(CleaningStepEditors, MovesShowTheStylesRowAndWriteBothValues)
{
    PwcMoveX_Control x;
    PwcMoveY_Control y;
    PwcMoveZ_Control z;
    // X and Z take distances down to -999999, Y down to -99999 only.
    const std::pair<PwcMove_Base*, double> minima[] = {{&x, -999999}, {&y, -99999}, {&z, -999999}};
    for (const auto& [editor, minimum] : minima)
    {
        auto boxes = editor->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(boxes.size(), 2);
        // The first number box is the distance, which may be negative; the second is the target
        // position, which starts at 0.
        EXPECT_DOUBLE_EQ(boxes[0]->minimum(), minimum);
        EXPECT_DOUBLE_EQ(boxes[1]->minimum(), 0);
    }
    auto* style = x.findChild<QComboBox*>();
    auto boxes = x.findChildren<QDoubleSpinBox*>();
    EXPECT_EQ(style->currentData().toInt(), 8) << "a new step moves by a distance";
    // The editor has not been shown yet, so isVisible would be false for both rows. isVisibleTo
    // tells which row would show along with the editor.
    EXPECT_TRUE(boxes[0]->isVisibleTo(&x));
    EXPECT_FALSE(boxes[1]->isVisibleTo(&x));

    CPWCParam_Move_X record;
    record.m_moveStyle = CleaningStepEditorsTest_A::TargetPosition;
    record.m_distance_mm = -12.5f;
    record.m_targetPos_mm = 300.25f;
    ASSERT_TRUE(x.Param_Set(&record));
    EXPECT_FALSE(boxes[0]->isVisibleTo(&x));
    EXPECT_TRUE(boxes[1]->isVisibleTo(&x));
    // Origin is no move style of a move step: the combo stays on the target position.
    record.m_moveStyle = CleaningStepEditorsTest_A::Origin;
    // Accepted although the style is no choice: the return value tells whether the record type
    // fits, not whether each value was taken over.
    ASSERT_TRUE(x.Param_Set(&record));
    CPWCParam_Move_X out;
    ASSERT_TRUE(x.Param_Get(&out));
    EXPECT_EQ(out.moveStyle(), CleaningStepEditorsTest_A::TargetPosition);
    EXPECT_FLOAT_EQ(out.distance_mm(), -12.5f) << "the hidden row keeps and writes its value";
    EXPECT_FLOAT_EQ(out.targetPos_mm(), 300.25f);

    // The operator's change of style swaps the rows.
    x.show();
    CleaningStepEditorsTest_Pick(style, CleaningStepEditorsTest_Style(CleaningStepEditorsTest_A::Distance));
    EXPECT_TRUE(boxes[0]->isVisibleTo(&x));
    EXPECT_FALSE(boxes[1]->isVisibleTo(&x));

    // A record of another axis is refused, nothing changed.
    CPWCParam_Move_Y other;
    // A value to recognise: a refused Param_Get must leave the record alone, so it still reads 1.0
    // afterwards, while the box keeps -12.5.
    other.m_distance_mm = 1.0f;
    EXPECT_FALSE(x.Param_Set(&other));
    EXPECT_FALSE(x.Param_Get(&other));
    EXPECT_FLOAT_EQ(other.distance_mm(), 1.0f);
    EXPECT_DOUBLE_EQ(boxes[0]->value(), -12.5);
}

TEST_F(CleaningStepEditors, TrayAndWiperMovesKeepWholePulses)
{
    PwcMoveTray_Control tray;
    PWCParam_Move_Tray trayRecord;
    trayRecord.m_moveStyle = CleaningStepEditorsTest_A::Distance;
    // Near the lower end of a 32-bit int, so a narrower range on the distance box or a detour
    // through float would be noticed at such sizes.
    trayRecord.m_distance_pulse = -2000000000;
    trayRecord.m_targetPos_pulse = 5000000;
    ASSERT_TRUE(tray.Param_Set(&trayRecord));
    PWCParam_Move_Tray trayOut;
    ASSERT_TRUE(tray.Param_Get(&trayOut));
    EXPECT_EQ(trayOut.distance_pulse(), -2000000000);
    EXPECT_EQ(trayOut.targetPos_pulse(), 999999) << "clamped to the target's range";

    PwcMoveWiper_Control wiper;
    auto* box = wiper.findChild<QSpinBox*>();
    // Fractions are cut towards zero, so -3.7 gives -3 and not -4. Values beyond the int range
    // stop at its ends and NaN gives 0; a plain cast of these to int would be undefined.
    const std::pair<float, int> rows[] = {
        {12.9f, 12}, {-3.7f, -3}, {3.0e10f, 2147483647}, {-3.0e10f, -2147483647 - 1}, {NAN, 0}};
    for (const auto& [stored, shown] : rows)
    {
        PWCParam_Move_Wiper record;
        record.m_distance_pulse = stored;
        ASSERT_TRUE(wiper.Param_Set(&record));
        EXPECT_EQ(box->value(), shown) << stored;
        PWCParam_Move_Wiper out;
        ASSERT_TRUE(wiper.Param_Get(&out));
        // Compared as float, since 2147483647 has no exact float and becomes 2147483648.
        EXPECT_FLOAT_EQ(out.distance_pulse(), static_cast<float>(shown));
    }
}

TEST_F(CleaningStepEditors, WaitAndContinuousMoveStartOnTheirDefaults)
{
    PwcWait_Control wait;
    CPWCParam_Wait waitOut;
    // Read without a Param_Set before it, so this is the value a newly added wait step starts
    // with.
    ASSERT_TRUE(wait.Param_Get(&waitOut));
    EXPECT_EQ(waitOut.duration_ms(), 1000);

    PwcMoveContinue_Control move;
    auto boxes = move.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    ASSERT_EQ(boxes[0]->count(), 4) << "X, Y, Tray, Wiper";
    CPWCParam_MoveContinue record;
    // Sets both boxes away from their first items, so that a box falling back to its first item
    // would be noticed in the loop below.
    record.m_motorId = EMotorId::Wiper;
    record.m_direction = EDirectionGeneral::Negative;
    ASSERT_TRUE(move.Param_Set(&record));
    // Z, Y2 and a number without a motor are no choice: the boxes stay, and saving writes them.
    for (const int motor : {4, 6, 99})
    {
        record.m_motorId = static_cast<EMotorId>(motor);
        ASSERT_TRUE(move.Param_Set(&record));
        CPWCParam_MoveContinue out;
        ASSERT_TRUE(move.Param_Get(&out));
        EXPECT_EQ(out.motorId(), EMotorId::Wiper) << motor;
        EXPECT_EQ(out.direction(), EDirectionGeneral::Negative);
    }
    EXPECT_FALSE(move.Param_Set(&waitOut));
    EXPECT_FALSE(wait.Param_Set(&record));
}

TEST_F(CleaningStepEditors, DriveOutputsMatchTheirNamesByteForByte)
{
    std::vector<SDeviceDrive_Output> outputs(3);
    outputs[0].Name = "Pump";
    outputs[1].Name = "pump";
    outputs[2].Name = "\xC7\xE5\xCF\xB4"; // a GBK name
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, false));
    PwcDeviceDrive_Control editor;
    auto checks = editor.findChildren<QCheckBox*>();
    ASSERT_EQ(checks.size(), 3);
    // The caption is the name converted for display, while the record below must get the original
    // bytes back.
    EXPECT_EQ(checks[2]->text(), QString::fromUtf8("\xE6\xB8\x85\xE6\xB4\x97"));

    PWCParam_DeviceDrive_Open record;
    // Lists the names in another order than the settings, plus one that is not configured. The
    // result is "Pump" first, then the GBK name, without "Gone".
    record.m_displayNames = {"Gone", "\xC7\xE5\xCF\xB4", "Pump"};
    ASSERT_TRUE(editor.Param_Set(&record));
    EXPECT_TRUE(checks[0]->isChecked());
    EXPECT_FALSE(checks[1]->isChecked()) << "another case is another name";
    EXPECT_TRUE(checks[2]->isChecked());
    // A name no longer configured is dropped; the list order is the settings'.
    PWCParam_DeviceDrive_Close out;
    ASSERT_TRUE(editor.Param_Get(&out));
    EXPECT_EQ(out.vecDeviceDrive_DisplayName(), (std::vector<std::string>{"Pump", "\xC7\xE5\xCF\xB4"}));

    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({}, false));
    PwcDeviceDrive_Control none;
    EXPECT_TRUE(none.findChildren<QCheckBox*>().empty());
    // The record still holds two names from the check above, so an empty list proves that saving
    // replaces the names and does not add to them.
    ASSERT_TRUE(none.Param_Get(&out));
    EXPECT_TRUE(out.vecDeviceDrive_DisplayName().empty());
    CPWCParam_Wait wait;
    EXPECT_FALSE(none.Param_Get(&wait));
}

TEST_F(CleaningStepEditors, Shot)
{
    std::vector<SDeviceDrive_Output> outputs(6);
    // Names the outputs "Output 1" to "Output 6", which gives the drive-output editor a fixed set
    // of check boxes for its picture.
    for (size_t i = 0; i < outputs.size(); ++i)
        outputs[i].Name = "Output " + std::to_string(i + 1);
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, false));
    for (const EPwcOperationType type :
         {EPwcOperationType::Wait, EPwcOperationType::Move_X, EPwcOperationType::Move_Tray,
          EPwcOperationType::Move_Wiper, EPwcOperationType::MoveContinue, EPwcOperationType::DeviceDrive_Open})
    {
        // Each type gets a new dialog, and Initialize chooses its editor. The type's number goes
        // into the shot and golden names, so renumbering the enum would change them.
        PwcOperationSingle_Control dialog;
        dialog.Initialize(type);
        LumbrelTest::Shot(&dialog, "PwcOperationSingle_Control", std::to_string(static_cast<int>(type)));
        std::unique_ptr<PwcOperationSingle_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PwcOperationSingle_Control_" + std::to_string(static_cast<int>(type)), LumbrelTest::Maker(golden),
                                 [type](QWidget* page) { static_cast<PwcOperationSingle_Control*>(page)->Initialize(type); });
    }
    PWCParam_Tray_Pos_Control tray;
    LumbrelTest::Shot(&tray, "PWCParam_Tray_Pos_Control");
    PWCParam_Z_Pos_Control z;
    LumbrelTest::Shot(&z, "PWCParam_Z_Pos_Control");
    std::unique_ptr<PWCParam_Tray_Pos_Control> trayGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PWCParam_Tray_Pos_Control", LumbrelTest::Maker(trayGolden));
    std::unique_ptr<PWCParam_Z_Pos_Control> zGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PWCParam_Z_Pos_Control", LumbrelTest::Maker(zGolden));
}
