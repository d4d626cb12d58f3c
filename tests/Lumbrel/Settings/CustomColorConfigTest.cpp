// The custom colour dialog: it shows the job's parameters of one colour, operation 1 alone takes the
// dot size and the others the RIP colours, OK needs a colour for those, writes the job and saves the
// job list, and Cancel leaves the job as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "BandEnums.h"
#include "CustomColorConfig_Control.h"
#include "JobInformation.h"
#include "JobPropertyTestSupport.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintWayPagesTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Each test gets a running job list holding one job, custom.prt. The tests seed and check the job
// through its JobInformation, open shows the dialog on it, and param reads back what it holds
// afterwards.
class CustomColorConfigTest : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests use m_job without
    // checking it. TearDown still runs then, and resetting an empty pointer does nothing.
    void SetUp() override
    {
        printwaytest::Settings_Write();
        ASSERT_TRUE(printwaytest::JobList_Start());
        m_job = printwaytest::Job_Add("custom.prt");
        ASSERT_TRUE(m_job);
    }
    void TearDown() override
    {
        // The dialog was given the job as a raw pointer, so it goes before the fixture drops its
        // reference to the job, and both go before the job list stops.
        m_dialog.reset();
        m_job.reset();
        printwaytest::JobList_Stop();
    }
    // Returns a copy, so a value taken earlier does not follow later changes to the job. A failed
    // lookup is recorded as a failure but does not stop the test, which then compares a
    // default-constructed record.
    SCustomColorParam param(EColorCode colour) const
    {
        SCustomColorParam out;
        EXPECT_TRUE(m_job->JobInformation_Get()->CustomColorParam_Get(printwaytest::Group1, colour, out));
        return out;
    }
    // m_dialog owns the dialog and the returned pointer is only borrowed: it is valid until the
    // next open or TearDown, since opening again destroys the dialog before it.
    CustomColorConfig_Control* open(EColorCode colour)
    {
        m_dialog = std::make_unique<CustomColorConfig_Control>();
        EXPECT_TRUE(m_dialog->Initialize(m_job.get(), printwaytest::Group1, colour));
        m_dialog->show();
        return m_dialog.get();
    }
    static void choose(QRadioButton* radio)
    {
        // QTest clicks a widget's centre by default. A radio button stretched by its layout reacts
        // only around its indicator and text, so the click goes 6 pixels from the left edge at
        // half height.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    // Declared first, so it is built before the job and the dialog and destroyed after them.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    std::unique_ptr<CustomColorConfig_Control> m_dialog;
};
} // namespace

TEST_F(CustomColorConfigTest, OperationOneTakesTheDotSizeAndTheOthersTheRipColours)
{
    SCustomColorParam stored = param(EColorCode::W);
    stored.Operation = ECustomColorOperation::FF;
    stored.DotSizeMode = EDotSizeMode::_3_Big;
    // M is stored although operation FF does not use the RIP colours. The loop below can thus
    // check that the boxes show the stored colour even while their group is disabled.
    stored.ColorCodes = {EColorCode::M};
    ASSERT_TRUE(m_job->JobInformation_Get()->CustomColorParam_Update(printwaytest::Group1, stored));
    CustomColorConfig_Control* dialog = open(EColorCode::W);
    EXPECT_TRUE(dialog->Operation(1)->isChecked());
    EXPECT_TRUE(dialog->DotSize()->isEnabled());
    EXPECT_EQ(dialog->DotSize()->currentData().toInt(), 3);
    EXPECT_FALSE(dialog->RipColor_Group()->isEnabled());
    ASSERT_EQ(dialog->RipColors().size(), 4u) << "the RIP file's colours C, M, Y, K";
    for (QCheckBox* box : dialog->RipColors())
        EXPECT_EQ(box->isChecked(), box->property("ColorCode").toInt() == static_cast<int>(EColorCode::M))
            << box->text().toStdString();

    // Going to operation 4 and back to 1 checks that a click switches both controls in both
    // directions, not just that loading sets them.
    choose(dialog->Operation(4));
    EXPECT_FALSE(dialog->DotSize()->isEnabled());
    EXPECT_TRUE(dialog->RipColor_Group()->isEnabled());
    choose(dialog->Operation(1));
    EXPECT_TRUE(dialog->DotSize()->isEnabled());
    EXPECT_FALSE(dialog->RipColor_Group()->isEnabled());
    // Nothing reaches the job before OK; Cancel keeps it so.
    QTest::mouseClick(dialog->Cancel(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(param(EColorCode::W), stored);
}

TEST_F(CustomColorConfigTest, OkNeedsAColourForTheCombiningOperationsAndWritesTheJob)
{
    CustomColorConfig_Control* dialog = open(EColorCode::V);
    choose(dialog->Operation(2));
    // Which boxes start ticked depends on the job's own values for V, so the loop clears what it
    // finds instead of assuming a state.
    for (QCheckBox* box : dialog->RipColors())
    {
        if (box->isChecked())
            tick(box);
    }
    // Registered before the click, because the message box is modal: mouseClick does not return
    // until something has answered it.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(dialog->OK(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    // Nothing pending means that the expected message box did appear and was answered.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);

    // Box 3 is ticked before box 1 on purpose: the stored list is expected in the order of the
    // boxes, 1 then 3, not in the order of the clicks.
    tick(dialog->RipColors()[3]);
    tick(dialog->RipColors()[1]);
    QTest::mouseClick(dialog->OK(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const SCustomColorParam written = param(EColorCode::V);
    EXPECT_EQ(written.OriginRipColorInfo, EColorCode::V);
    EXPECT_EQ(written.Operation, ECustomColorOperation::Or);
    const std::vector<EColorCode> expected = {
        static_cast<EColorCode>(dialog->RipColors()[1]->property("ColorCode").toInt()),
        static_cast<EColorCode>(dialog->RipColors()[3]->property("ColorCode").toInt())};
    EXPECT_EQ(written.ColorCodes, expected);
    // The job list file holds it too.
    const std::shared_ptr<JobInformation> saved = jobpropertytest::StoredJob();
    ASSERT_TRUE(saved);
    SCustomColorParam reread;
    ASSERT_TRUE(saved->CustomColorParam_Get(printwaytest::Group1, EColorCode::V, reread));
    EXPECT_EQ(reread, written);
}

TEST_F(CustomColorConfigTest, CustomColorConfigShot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_CustomColorConfig_Control", [&] { return open(EColorCode::W); });
    LumbrelTest::Shot(open(EColorCode::W), "CustomColorConfig_Control");
}
