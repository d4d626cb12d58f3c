// The media height measuring dialog on a seeded machine without a board: the rounding of move targets,
// the Z print origin Apply announces, the question before the measuring procedure and the hidden accept
// button.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <limits>

#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "MeasureHeightControl.h"
#include "MotionPagesTestSupport.h"
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
std::string MeasureHeightDialogTest_Mark()
{
    static int serial = 0;
    const std::string mark = "measure-height-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

void MeasureHeightDialogTest_ProfileRemove(EMotorParamType type)
{
    auto list = GC_Helper::MotorParam().MotorParam_list();
    list.erase(type);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(list, false));
}

void MeasureHeightDialogTest_PrintOrigin(float mm)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = mm;
    z.printHeightOffset_mm = 0.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

void MeasureHeightDialogTest_Value(QDoubleSpinBox* box, float mm)
{
    box->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm));
}
} // namespace

TEST(MeasureHeightDialog, MoveTargetsRoundHalfAwayFromZeroAndRefuseWhatNoCounterHolds)
{
    struct SCase
    {
        double value;
        std::optional<int32_t> expected;
    };
    const SCase cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.49, 0},
        {-0.49, 0},
        {0.5, 1},
        {-0.5, -1},
        {1.4, 1},
        {-1.6, -2},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<int32_t>::min()},
        {3.0e9, std::nullopt},
        {-3.0e9, std::nullopt},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MeasureHeightControl::Round_Away(c.value), c.expected) << c.value;
}

TEST(MeasureHeightDialog, ApplyAnnouncesTheNewZOriginAndNeedsTheZProfileOnlyToMove)
{
    UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightControl dialog;
    QSignalSpy announced(&dialog, &MeasureHeightControl::ZOrigin_pulse_Changed);
    // Without a board Z reads 0: an origin of 0 needs no move, so no profile either.
    MeasureHeightDialogTest_ProfileRemove(EMotorParamType::Z_Move);
    MeasureHeightDialogTest_PrintOrigin(10.0f);
    MeasureHeightDialogTest_Value(dialog.MediaHeight(), 6.0f);
    MeasureHeightDialogTest_Value(dialog.PrintHeight(), 4.0f);
    ASSERT_EQ(GC_Helper::mm_2_pulse_Z(0.0f), 0);
    MotionPagesTest::Click(dialog.ApplyButton());
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).toInt(), 0);

    // A move is needed but the profile is missing: nothing announced, logged.
    MeasureHeightDialogTest_PrintOrigin(25.0f);
    std::string mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(dialog.button_Apply_clicked());
    EXPECT_EQ(announced.count(), 1);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);

    // With the profile the new origin goes out (print origin less media height less print height).
    SMotorParam profile;
    profile.motor = EMotorId::Z;
    profile.maxFreq = 2000;
    profile.minFreq = 200;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Z_Move, profile, false));
    // Outside Ready the motion layer refuses the move, which Apply does not examine.
    machine.status(EFallowmere::Moving_X);
    EXPECT_TRUE(dialog.button_Apply_clicked());
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(1).at(0).toInt(), GC_Helper::mm_2_pulse_Z(15.0f));
    EXPECT_NE(GC_Helper::mm_2_pulse_Z(15.0f), 0);
}

TEST(MeasureHeightDialog, AMoveStopsAtTheFirstAxisWithoutProfile)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightDialogTest_ProfileRemove(EMotorParamType::X_Origin);
    std::string mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(MeasureHeightControl::Move2Destination({10.0, 20.0, 1.0, 2.0}));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    // A destination no counter holds fails before anything moves.
    mark = MeasureHeightDialogTest_Mark();
    EXPECT_FALSE(MeasureHeightControl::Move2Destination({1.0e30, 0.0, 0.0, 0.0}));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST(MeasureHeightDialog, TheMeasuringProcedureStartsOnlyOnYes)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const MotionPagesTest::IdTexts ids;
    MeasureHeightControl dialog;
    dialog.show();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    std::string mark = MeasureHeightDialogTest_Mark();
    MotionPagesTest::Click(dialog.MeasureButton());
    ASSERT_FALSE(UiTestKit::modalsSeen().empty());
    EXPECT_EQ(UiTestKit::modalsSeen().back().title, L"Title");
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"S88 S328 S249 S189?");
    EXPECT_EQ(testlog::Log_After(mark).find("MultipleOperation"), std::string::npos);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    mark = MeasureHeightDialogTest_Mark();
    MotionPagesTest::Click(dialog.MeasureButton());
    // The step runner is asked (and, with no procedure file in the configuration, refuses).
    EXPECT_NE(testlog::Log_After(mark).find("MultipleOperation"), std::string::npos) << testlog::Log_After(mark);
}

TEST(MeasureHeightDialog, FromTheToolMenuTheAcceptButtonIsHiddenAndClosingRejects)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightControl dialog;
    dialog.AcceptButton_Visible_Set(false);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(dialog.AcceptButton()->isVisible());
        EXPECT_TRUE(dialog.ApplyButton()->isVisible());
        dialog.close();
    });
    EXPECT_EQ(dialog.exec(), 0);
    dialog.AcceptButton_Visible_Set(true);
    QTimer::singleShot(0, &dialog, [&] { MotionPagesTest::Click(dialog.AcceptButton()); });
    EXPECT_EQ(dialog.exec(), 1);
}

TEST(MeasureHeightDialog, Shot)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MeasureHeightControl dialog;
    EXPECT_FALSE(LumbrelTest::Shot(&dialog, "MeasureHeight").empty());
    dialog.AcceptButton_Visible_Set(false);
    EXPECT_FALSE(LumbrelTest::Shot(&dialog, "MeasureHeight", "toolMenu").empty());
    std::unique_ptr<MeasureHeightControl> golden;
    for (const bool menu : {false, true})
        EXPECT_UI_QT_TREE_GOLDEN(menu ? "Lumbrel_MeasureHeight_toolMenu" : "Lumbrel_MeasureHeight", LumbrelTest::Maker(golden), [menu](QWidget* page) {
            static_cast<MeasureHeightControl*>(page)->AcceptButton_Visible_Set(!menu);
        });
}
