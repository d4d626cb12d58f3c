// A job's basic settings page and the job property dialog: rows only where the machine enables them,
// opening stores nothing, every change goes into the job's record in millimetres and is saved, an X
// origin below the allowed start is shown red and not stored, and the dialog stacks its four pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CopyConfig_Control.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "JobBasicConfig_Control.h"
#include "JobInformation.h"
#include "JobPageFixture.h"
#include "JobPropertyTestSupport.h"
#include "JobProperty_Control.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintWayConfig_Control.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// The machine settings that enable the page's rows.
void JobPropertyTest_Rows(bool enabled, int stepMotors)
{
    // Each settings record is read whole, changed and written back, so the fields not named here
    // keep the machine's values. The helper returns void because ASSERT leaves the function it
    // stands in: a failed write ends this helper, not the calling test.
    SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
    dp.FindGlobalOriginY_Enable = dp.FindGlobalLimitY_Enable = enabled;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, false));
    SAxisPrint_X x = GC_Helper::AxisPrint().AxisPrint_x();
    x.JobOrigin = enabled;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(x, false));
    SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
    y.JobOrigin = enabled;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, false));
    // The motor list is replaced as a whole: 1 gives the ids {2}, 2 gives {2, 3}. The page offers
    // a motor choice only from two motors on.
    std::vector<SStepMotorInfo> motors(stepMotors);
    for (int i = 0; i < stepMotors; ++i)
        motors[i].MotorId = 2 + i; // Y, then the tray motor
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
}

// Each test calls JobPropertyTest_Rows first and opens the page or dialog afterwards, so that the
// machine settings are in place when the rows are made.
class JobProperty : public JobPage<JobBasicConfig_Control>
{
protected:
    JobProperty() : JobPage("basic.prt") {}
};
} // namespace

// Two passes over the same job: with every setting off the row getters give null, with all of them
// on the rows show the values already in the job.
TEST_F(JobProperty, RowsAppearOnlyWhereTheMachineEnablesThemAndOpeningStoresNothing)
{
    {
        // One motor is the largest count without a choice, so the motor row must be missing even
        // though a motor exists.
        JobPropertyTest_Rows(false, 1);
        JobBasicConfig_Control* page = open();
        EXPECT_EQ(page->findGlobalOrigin_Y_Control(), nullptr);
        EXPECT_EQ(page->findGlobalLimit_Y_Control(), nullptr);
        EXPECT_EQ(page->xOrigin_Control(), nullptr);
        EXPECT_EQ(page->yOrigin_Control(), nullptr);
        EXPECT_EQ(page->stepMotor_Control(), nullptr) << "one step motor: no choice";
        ASSERT_NE(page->printTimes_Control(), nullptr);
        // The print count starts at 1, so the spin box cannot ask for no print at all.
        EXPECT_EQ(page->printTimes_Control()->minimum(), 1);
    }
    JobPropertyTest_Rows(true, 2);
    // The values go into the job in memory only. The stored record must still equal a default one
    // at the end, which shows that opening the page did not save it. X and Y differ, and only one
    // of the two check boxes is set, so mixed-up fields would show.
    SCommonJobInfo common = info().CommonJobInfo();
    common.X_Origin = 25.4f;
    common.Y_Origin = 50.8f;
    common.StepMotor = EMotorId::Tray;
    common.find_global_limit_y = true;
    info().CommonJobInfo(common);
    info().PrintTimes(4);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    // This destroys the page opened above; the block around the first pass keeps its dead pointer
    // out of reach.
    JobBasicConfig_Control* page = open();
    ASSERT_NE(page->stepMotor_Control(), nullptr);
    EXPECT_FALSE(page->findGlobalOrigin_Y_Control()->isChecked());
    EXPECT_TRUE(page->findGlobalLimit_Y_Control()->isChecked());
    // The job holds millimetres and the box shows inches: 25.4 / 25.4 = 1.0, and 50.8 / 25.4 = 2.0
    // for Y.
    EXPECT_DOUBLE_EQ(page->xOrigin_Control()->value(), 1.0);
    EXPECT_DOUBLE_EQ(page->yOrigin_Control()->value(), 2.0);
    // The combo box entry carries the motor id, not its position: the second motor has the id 2 +
    // 1 = 3.
    EXPECT_EQ(page->stepMotor_Control()->currentData().toInt(), 3);
    EXPECT_EQ(page->printTimes_Control()->value(), 4);
    EXPECT_EQ(m_dataChanged, 0) << "showing announces nothing";
    EXPECT_EQ(jobpropertytest::StoredJob()->CommonJobInfo(), SCommonJobInfo()) << "showing stores nothing";
}

TEST_F(JobProperty, EveryChangeGoesIntoTheJobInMillimetresAndIsSaved)
{
    // Two motors are needed here, as with one there is no combo box to send the Down key to.
    JobPropertyTest_Rows(true, 2);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    JobBasicConfig_Control* page = open();
    SettingsCheckBoxClick(page->findGlobalOrigin_Y_Control());
    SettingsCheckBoxClick(page->findGlobalLimit_Y_Control());
    JobPage_Type(page->xOrigin_Control(), QStringLiteral("2"));
    JobPage_Type(page->yOrigin_Control(), QStringLiteral("3"));
    QTest::keyClick(page->stepMotor_Control(), Qt::Key_Down);
    // Checked before the print count is typed, so the single notice counted below can only come
    // from that count and not from the five edits above.
    EXPECT_EQ(m_dataChanged, 0);
    JobPage_Type(page->printTimes_Control(), QStringLiteral("7"));
    EXPECT_EQ(m_dataChanged, 1) << "the job list shows the new count";
    // The stored record is asked rather than info(), because the job in memory would hold the new
    // values even if no save had happened.
    const std::shared_ptr<JobInformation> stored = jobpropertytest::StoredJob();
    ASSERT_TRUE(stored);
    const SCommonJobInfo& common = stored->CommonJobInfo();
    EXPECT_TRUE(common.find_global_origin_y);
    EXPECT_TRUE(common.find_global_limit_y);
    // Typed in inches, kept in millimetres: 2 x 25.4 = 50.8 and 3 x 25.4 = 76.2, with a small
    // tolerance for the float conversion.
    EXPECT_NEAR(common.X_Origin, 50.8f, 1e-3);
    EXPECT_NEAR(common.Y_Origin, 76.2f, 1e-3);
    EXPECT_EQ(common.StepMotor, EMotorId::Tray);
    EXPECT_EQ(stored->PrintTimes(), 7);
}

// An X origin is accepted when origin + xDistance_mm reaches xMinOriginPos_mm. With 10 and 50 set
// below, 39 gives 49 and is refused, while 40 gives exactly 50 and is stored.
TEST_F(JobProperty, AnXOriginBeforeTheAllowedStartIsShownRedAndNotStored)
{
    JobPropertyTest_Rows(true, 1);
    SAxisCommon_X axis = GC_Helper::AxisParam().AxisCommon_x();
    axis.xDistance_mm = 10.0f;
    axis.xMinOriginPos_mm = 50.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(axis, false));
    // Written straight into the job, past the page's check: 20 + 10 = 30 is below 50, so the page
    // has to mark it on opening.
    SCommonJobInfo common = info().CommonJobInfo();
    common.X_Origin = 20.0f;
    info().CommonJobInfo(common);
    JobBasicConfig_Control* page = open();
    // Reads the style sheet anew at each call and looks for the word itself, so a page that wrote
    // the colour another way would fail here.
    const auto red = [page] { return page->xOrigin_Control()->styleSheet().contains(QStringLiteral("red")); };
    EXPECT_TRUE(red()) << "a stored origin that fails is shown red";
    // The first digit alone, 3 here and 4 below, fails the rule too, so it cannot replace the
    // stored 20 while the number is being typed.
    JobPage_Type(page->xOrigin_Control(), QStringLiteral("39"));
    EXPECT_TRUE(red());
    EXPECT_FLOAT_EQ(info().CommonJobInfo().X_Origin, 20.0f);
    JobPage_Type(page->xOrigin_Control(), QStringLiteral("40"));
    EXPECT_FALSE(red()) << "40 + 10 reaches the allowed start";
    EXPECT_FLOAT_EQ(jobpropertytest::StoredJob()->CommonJobInfo().X_Origin, 40.0f);
}

TEST_F(JobProperty, OnlyAFailedSaveAfterAYOriginChangeIsTold)
{
    JobPropertyTest_Rows(true, 1);
    JobBasicConfig_Control* page = open();
    // Refused only for this one file and until TearDown lifts it. The check box is clicked before
    // a message box is scripted, the Y origin typed after, which separates the silent failure from
    // the told one.
    wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
    SettingsCheckBoxClick(page->findGlobalOrigin_Y_Control());
    EXPECT_TRUE(info().CommonJobInfo().find_global_origin_y) << "kept in the job, the save failing silently";
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    // A single digit makes one change, matching the one scripted answer.
    JobPage_Type(page->yOrigin_Control(), QStringLiteral("5"));
    // Nothing pending means that the scripted box did appear and was answered.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_FLOAT_EQ(info().CommonJobInfo().Y_Origin, 5.0f);
}

TEST_F(JobProperty, TheDialogStacksItsFourPagesBoundToTheJob)
{
    JobPropertyTest_Rows(true, 2);
    // A local dialog is gone before TearDown releases the job whose raw pointer it was given.
    JobProperty_Control dialog;
    ASSERT_TRUE(dialog.Initialize(m_job.get()));
    EXPECT_FALSE(dialog.windowTitle().isEmpty());
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    ASSERT_NE(grid, nullptr);
    // The order of this list is the expected order of the grid rows, top to bottom.
    const std::vector<QWidget*> pages{dialog.jobBasic(), dialog.copyConfig(), dialog.regionConfig(),
                                      dialog.printWayConfig()};
    for (int row = 0; row < 4; ++row)
    {
        ASSERT_NE(grid->itemAtPosition(row, 0), nullptr) << row;
        EXPECT_EQ(grid->itemAtPosition(row, 0)->widget(), pages[row]) << row;
    }
    dialog.show();
    JobPage_Type(dialog.jobBasic()->printTimes_Control(), QStringLiteral("3"));
    JobPage_Type(dialog.copyConfig()->xCount_SpinBox(), QStringLiteral("2"));
    EXPECT_EQ(info().PrintTimes(), 3);
    EXPECT_EQ(info().CopyConfig().xCopyCount, 2);
    // The combo box entry carries the print way's key, so the comparison does not depend on its
    // caption.
    EXPECT_EQ(dialog.printWayConfig()->printWay_Control()->currentData().toString(),
              QString::fromStdWString(info().PrintWayKey_Get()));
}

TEST_F(JobProperty, Shot)
{
    JobPropertyTest_Rows(true, 2);
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_JobBasicConfig_Control_all_rows", [&] { return open(); });
    LumbrelTest::Shot(open(), "JobBasicConfig_Control", "all_rows");
    JobProperty_Control dialog;
    ASSERT_TRUE(dialog.Initialize(m_job.get()));
    LumbrelTest::Shot(&dialog, "JobProperty_Control");
    // Declared outside the maker, which hands out only a raw pointer: the dialog must outlive the
    // call, and a further call replaces it.
    std::unique_ptr<JobProperty_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_JobProperty_Control", [&] {
        golden = std::make_unique<JobProperty_Control>();
        EXPECT_TRUE(golden->Initialize(m_job.get()));
        return golden.get();
    });
}
