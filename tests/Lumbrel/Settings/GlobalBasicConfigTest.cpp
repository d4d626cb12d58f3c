// The global basic cell: the stored X and Y values in the operator's unit and the two drive outputs,
// every change stored at once, loading storing nothing, the empty entry storing no output.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

#include <memory>
#include <string>

#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GlobalBasicConfig_Control.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// SetUp stores two drive outputs, the signal names and the axis distances before a page exists.
// The tests then open the page, change it by key presses and check the result either from reloaded
// settings or from the raw text of the files.
class GlobalBasicPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<SDeviceDrive_Output> outputs(2);
        outputs[0].Name = "Start_Out";
        outputs[1].Name = "Done_Out";
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, true));
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.PrintStartSignal_OutputName = "Start_Out";
        // No output has this name, so the second box has nothing to select and falls back to its
        // empty entry.
        common.PrintCompleteSignal_OutputName = "Gone_Out";
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, true));
        // In inches X is exactly 1, while Y is about 118,110 and so lies above the box's limit of
        // 99,999.
        axes(25.4f, 3000000.0f);
    }
    void TearDown() override
    {
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // Each record is read, changed in one field and set again, so its other fields keep their
    // values. The helper returns void because gtest's ASSERT macros need that.
    static void axes(float x_mm, float y_mm)
    {
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xDistance_mm = x_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.yDistance_mm = y_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    }
    GlobalBasicConfig_Control* open()
    {
        m_page = std::make_unique<GlobalBasicConfig_Control>();
        m_page->show();
        return m_page.get();
    }
    static std::string file(const char* name) { return settingstest::File_Read(settingstest::SettingsFolder() / name); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<GlobalBasicConfig_Control> m_page;
};
} // namespace

TEST_F(GlobalBasicPage, ShowsTheStoredValuesClampedAndLoadingStoresNothing)
{
    // Comes before open, so that the page loads its values in inches.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    const std::string axisBefore = file("AxisParam.xml");
    const std::string driveBefore = file("DeviceDrive.xml");
    GlobalBasicConfig_Control* page = open();
    ASSERT_NE(page->x_SpinBox(), nullptr);
    EXPECT_DOUBLE_EQ(page->x_SpinBox()->value(), 1.0);
    EXPECT_DOUBLE_EQ(page->y_SpinBox()->value(), 99999.0) << "beyond the range: shown clamped";
    EXPECT_EQ(page->drive1_ComboBox()->currentText(), QStringLiteral("Start_Out"));
    EXPECT_EQ(page->drive1_ComboBox()->itemText(0), QString()) << "the empty entry leads";
    EXPECT_EQ(page->drive2_ComboBox()->currentIndex(), 0) << "a name not configured: the empty entry";
    // Storing the clamped Y would have replaced 3,000,000 mm with 99,999 inches, about 2,539,975
    // mm. Comparing the file's text catches that, and also a change to a field the test does not
    // know.
    EXPECT_EQ(file("AxisParam.xml"), axisBefore);
    EXPECT_EQ(file("DeviceDrive.xml"), driveBefore);
}

TEST_F(GlobalBasicPage, EveryChangeIsStoredAtOnceInMillimetresAndTheEmptyEntryStoresNoOutput)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    GlobalBasicConfig_Control* page = open();
    page->x_SpinBox()->setFocus();
    // The old value is selected so that the typed 2 replaces it: 2 inches are stored as 50.8 mm.
    page->x_SpinBox()->selectAll();
    QTest::keyClicks(page->x_SpinBox(), QStringLiteral("2"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_NEAR(GC_Helper::AxisParam().AxisCommon_x().xDistance_mm, 50.8f, 1e-3);

    // This box starts on the empty entry, index 0, because its stored name is unknown. One step
    // down reaches Start_Out, the first configured output.
    QTest::keyClick(page->drive2_ComboBox(), Qt::Key_Down);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::DeviceDrive().DD_CommonData().PrintCompleteSignal_OutputName, "Start_Out");
    QTest::keyClick(page->drive1_ComboBox(), Qt::Key_Up);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::DeviceDrive().DD_CommonData().PrintStartSignal_OutputName, "");
    // Both signals share one record, so changing the first must not undo the second.
    EXPECT_EQ(GC_Helper::DeviceDrive().DD_CommonData().PrintCompleteSignal_OutputName, "Start_Out");
}

TEST_F(GlobalBasicPage, ARefusedStoreIsLoggedAndTheValueStaysShown)
{
    GlobalBasicConfig_Control* page = open();
    // Set after the page is open and just before the change, so the refusal meets the store made
    // by the key press.
    wendlecot_test::Serialize_Refuse(L"DeviceDrive.xml");
    const settingstest::CErrorLogMark errors;
    QTest::keyClick(page->drive1_ComboBox(), Qt::Key_Down);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->drive1_ComboBox()->currentText(), QStringLiteral("Done_Out"));
    wendlecot_test::Serialize_Refuse(L"");
    // The reload drops what memory holds, so the next check sees the file, which still names the
    // output from SetUp.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::DeviceDrive().DD_CommonData().PrintStartSignal_OutputName, "Start_Out");
}

TEST_F(GlobalBasicPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_GlobalBasicConfig_Control", [&] { return open(); });
    LumbrelTest::Shot(open(), "GlobalBasicConfig_Control");
}
