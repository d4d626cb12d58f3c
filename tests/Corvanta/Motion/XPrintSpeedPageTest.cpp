// The X print-speed page: firing speeds in kHz stored in Hz, the carriage speed they give, the wave
// times on head-board type 209, and the X acceleration distance stored before it is sent.
#include <gtest/gtest.h>

#include "CSerialize_AxisParam.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Checks the X print-speed page by typing into its edits, reloading the settings and comparing the
// stored numbers with the texts still shown. The head-board type decides whether wave-time edits
// sit between the speeds, so it must be set before open(), and the same edit index means different
// fields in the two layouts. No board is connected, so sending the acceleration distance fails
// while the values stored before it stay. The length unit is shared state and goes back to
// millimetres after each test.
class XPrintSpeedPage : public ::testing::Test
{
protected:
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }
    static void headBoard_Set(int type)
    {
        // The other board properties are kept by changing a copy.
        SPrinterProperty_Board board = GC_Helper::PrinterProperty().Board();
        board.HeadBoardType = static_cast<EHeadBoardType>(type);
        ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, true));
    }
    MotorParam_X_PrintSpeed_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = MotionTest::show(host, new MotorParam_X_PrintSpeed_Control(host.pmp()));
        // Without wave times, edits 0 to 2 are the three speeds and 3 is the acceleration
        // distance. With them, 1, 3 and 5 are the wave times for low, middle and high speed.
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        return page;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(XPrintSpeedPage, TypedKilohertzAreStoredInHertzAndAnotherFieldsStoreKeepsThem)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_edits.size(), 4u);
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"8.00");
    // 4.5678 kHz is 4567.8 Hz, stored rounded as 4568 and shown as 4.57.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"4.5678"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 4568);
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"4.57");
    // The carriage speed: 4568 * 25.4 / 720 mm/s, in inches per second.
    const std::wstring carriage = L"6.34(in/s)";
    // In inches the 25.4 cancels out: 4568 / 720 is 6.344, shown as 6.34.
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, carriage), nullptr);

    // The acceleration distance changes (the board is refused without a device): the shown "4.57"
    // still stands for 4568 Hz.
    MotionTest::ErrorMark mark;
    // A negative distance is stored as 0, yet the refused send leaves the typed -3 in the edit.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[3], L"-3"));
    EXPECT_TRUE(mark.Has("refused the X acceleration distance"));
    EXPECT_EQ(MotionTest::text(m_edits[3]), L"-3");
    UiTestKit::UiMachine::reloadSettings();
    // Had the page read the speed back from its shown text, 4.57 would have turned this into 4570.
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 4568);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 12000);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm, 0.0f);
}

TEST_F(XPrintSpeedPage, WaveTimesOnlyOnHeadBoardType209)
{
    headBoard_Set(209);
    SToshibaJobParam job = GC_Helper::HeadSetting_Toshiba().JobParam();
    // Put in the store, not typed, to show that the page reads a negative wave time back with its
    // sign.
    job.WaveTime_SpeedHigh = -9;
    ASSERT_TRUE(GC_Helper::HeadSetting_Toshiba().JobParam_Set(job, true));
    {
        UiTestKit::HostWindow host;
        auto* page = open(host);
        ASSERT_EQ(m_edits.size(), 7u);
        EXPECT_EQ(UiTestKit::findAll<GridLayoutUI>(page).back()->ColumnCount(), 4);
        EXPECT_EQ(MotionTest::text(m_edits[5]), L"-9");
        // 80 is above the range and is stored and shown as 63.
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"80"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[3], L"-5"));
        UiTestKit::UiMachine::reloadSettings();
        EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().JobParam().WaveTime_SpeedLow, 63);
        EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().JobParam().WaveTime_SpeedMiddle, -5);
        EXPECT_EQ(MotionTest::text(m_edits[1]), L"63");
        EXPECT_UI_TREE_GOLDEN("MotorParam_X_PrintSpeed_Control_209",
                              [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_X_PrintSpeed_Control(&pm); });
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "MotorParam_X_PrintSpeed_Control", "HeadBoard209");
    }
    // Changed after the block has closed the first window, so the next page is built for the new
    // type.
    headBoard_Set(0);
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_EQ(m_edits.size(), 4u);
    EXPECT_EQ(UiTestKit::findAll<GridLayoutUI>(page).back()->ColumnCount(), 3);
    // Index 1 was the low wave time above; here it is the second speed, and 9 kHz gives 9000 Hz.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"9"));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 9000);
    // A page without wave-time edits must leave the stored wave times alone.
    EXPECT_EQ(GC_Helper::HeadSetting_Toshiba().JobParam().WaveTime_SpeedLow, 63);
}

TEST_F(XPrintSpeedPage, ARefusedSpeedStoreWritesNothingAndKeepsTheTypedTexts)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 4u);
    MotionTest::ErrorMark mark;
    wendlecot_test::RecordSet_Refuse("SPrintSpeed");
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"20"));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(mark.Has("failure"));
    // The speeds are stored first; when that fails, the acceleration distance is not sent at all.
    EXPECT_FALSE(mark.Has("refused the X acceleration distance"));
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"20");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / "PrintSpeed.xml"));
    // Read without a reload: the value in memory also stays at 16000 instead of the typed 20 kHz.
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(3), 16000);
}

TEST_F(XPrintSpeedPage, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("MotorParam_X_PrintSpeed_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_X_PrintSpeed_Control(&pm); });
    UiTestKit::HostWindow host;
    auto* page = open(host);
    // Checked with the page shown in a host, whereas the golden tree above comes from a page built
    // for the comparison.
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_X_PrintSpeed_Control");
}
