// The motor settings dialog and its two motion pages: the origin properties (settings only) and the
// axis page, whose stores reach the board first.
#include <gtest/gtest.h>

#include <sstream>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "AxisParam_Control.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Info_AxisParam.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "MotionPagesTestSupport.h"
#include "MotorOriginProperty_Control.h"
#include "MotorSettingControl.h"
#include "UiMachine.h"
#include "UiMachineStack.h"

namespace
{
std::string MotorSettingPagesTest_Mark()
{
    static int serial = 0;
    const std::string mark = "motor-setting-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// Stored origin sides and flags every row of the table below reads.
void MotorSettingPagesTest_SeedOrigins()
{
    SMotorOriginType origin;
    origin.X = ELocationType_X(2);
    origin.Y = 7; // no item carries it
    origin.Tray = 1;
    origin.Z = 2;
    origin.Wiper = 2;
    origin.Y2 = 1;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.motor_exist = true;
    x.originSensor_enable = false;
    SAxisCommon_Tray tray = axes.AxisCommon_tray();
    tray.motor_exist = false;
    tray.originSensor_enable = true;
    SAxisCommon_Y y = axes.AxisCommon_y();
    y.motor_exist = true;
    y.originSensor_enable = false;
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zEnable = false;
    z.originSensor_enable = false;
    SAxisCommon_Wiper wiper = axes.AxisCommon_wiper();
    wiper.motor_exist = false;
    wiper.originSensor_enable = false;
    SAxisCommon_Y2 y2 = axes.AxisCommon_y2();
    y2.motor_exist = true;
    y2.originSensor_enable = true;
    ASSERT_TRUE(axes.AxisCommon_x_Set(x, false) && axes.AxisCommon_y_Set(y, false) && axes.AxisCommon_tray_Set(tray, false) &&
                axes.AxisCommon_z_Set(z, false) && axes.AxisCommon_wiper_Set(wiper, false) && axes.AxisCommon_y2_Set(y2, false));
    ASSERT_TRUE(axes.Serialize());
}
} // namespace

TEST(MotorOriginPage, RowsShowTheStoredSidesAndFlagsAndLoadingStoresNothing)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorSettingPagesTest_SeedOrigins();
    const MotionPagesTest::IdTexts ids;
    const std::string motorFile = MotionPagesTest::SettingsFile("MotorParam.xml");
    const std::string axisFile = MotionPagesTest::SettingsFile("AxisParam.xml");
    MotorOriginProperty_Control page;
    EXPECT_EQ(MotionPagesTest::SettingsFile("MotorParam.xml"), motorFile);
    EXPECT_EQ(MotionPagesTest::SettingsFile("AxisParam.xml"), axisFile);
    ASSERT_EQ(page.Rows().size(), 6u);
    struct SRow
    {
        const char* name;
        const char* option;
        std::vector<int> items;
        int location;
        bool enabled;
        bool sensor;
    };
    // Y's stored side 7 is no item of its list: it is added last, and selected.
    const SRow rows[] = {
        {"X", "S302 S392", {1, 2}, 2, true, false},     {"Y", "S302 S392", {1, 2, 7}, 7, true, false},
        {"S217", "S302 S392", {2, 1}, 1, false, true}, {"Z", "S302 S392", {2, 1}, 2, false, false},
        {"S501", "S302 S392", {1, 2}, 2, false, false}, {"Y2", "S302 S392", {1, 2}, 1, true, true},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        SCOPED_TRACE(rows[i].name);
        const MotorOriginProperty_Control::SRow& row = page.Rows()[i];
        EXPECT_EQ(row.enabled->text(), QString::fromUtf8(rows[i].name));
        EXPECT_EQ(row.option->text(), QString::fromUtf8(rows[i].option));
        EXPECT_EQ(row.locationLabel->text(), QStringLiteral("S328"));
        ASSERT_EQ(row.location->count(), static_cast<int>(rows[i].items.size()));
        for (int item = 0; item < row.location->count(); ++item)
            EXPECT_EQ(row.location->itemData(item).toInt(), rows[i].items[static_cast<size_t>(item)]);
        EXPECT_EQ(row.location->currentData().toInt(), rows[i].location);
        EXPECT_EQ(row.enabled->isChecked(), rows[i].enabled);
        EXPECT_EQ(row.option->isChecked(), rows[i].sensor);
    }
    // One grid row per axis: enabled, label, combo, option.
    auto* grid = page.findChild<QGroupBox*>()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->itemAtPosition(2, 0)->widget(), page.Rows()[2].enabled);
    EXPECT_EQ(grid->itemAtPosition(2, 3)->widget(), page.Rows()[2].option);
}

TEST(MotorOriginPage, OneClickStoresEveryAxisAndARefusedStoreKeepsTheWidgets)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    MotorSettingPagesTest_SeedOrigins();
    MotorOriginProperty_Control page;
    page.show();
    ASSERT_EQ(page.Rows().size(), 6u);
    MotionPagesTest::Click(page.Rows()[2].enabled);
    EXPECT_TRUE(page.Rows()[2].enabled->isChecked());
    UiTestKit::UiMachine::reloadSettings();
    const SMotorOriginType& origin = GC_Helper::MotorParam().MotorOriginType();
    EXPECT_EQ(static_cast<int>(origin.X), 2);
    EXPECT_EQ(origin.Y, 7) << "a side the list lacks is stored as it was";
    EXPECT_EQ(origin.Tray, 1);
    EXPECT_EQ(origin.Z, 2);
    EXPECT_EQ(origin.Wiper, 2);
    EXPECT_EQ(origin.Y2, 1);
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    EXPECT_TRUE(axes.AxisCommon_tray().motor_exist);
    EXPECT_TRUE(axes.AxisCommon_tray().originSensor_enable);
    EXPECT_TRUE(axes.AxisCommon_y2().motor_exist && axes.AxisCommon_y2().originSensor_enable);
    EXPECT_FALSE(axes.AxisCommon_x().originSensor_enable);

    // The axis file refuses: logged, the click stays on screen, the file keeps the earlier state.
    wendlecot_test::Serialize_Refuse(L"AxisParam.xml");
    const std::string mark = MotorSettingPagesTest_Mark();
    MotionPagesTest::Click(page.Rows()[0].option);
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(page.Rows()[0].option->isChecked());
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FALSE(GC_Helper::AxisParam().AxisCommon_x().originSensor_enable);
}

namespace
{
// One row as the operator reads it: the enabled box, the label, every item of the combo (value, name,
// the selected one marked) and the option box.
std::string MotorSettingPagesTest_Row(const MotorOriginProperty_Control::SRow& row)
{
    std::ostringstream out;
    const auto box = [](const QCheckBox* check) {
        return "QCheckBox \"" + check->text().toStdString() + "\"" + (check->isChecked() ? " checked" : "");
    };
    out << box(row.enabled) << '\n';
    out << "QLabel \"" << row.locationLabel->text().toStdString() << "\"\n";
    out << "QComboBox\n";
    for (int i = 0; i < row.location->count(); ++i)
        out << "  item " << row.location->itemData(i).toInt() << " \"" << row.location->itemText(i).toStdString() << "\""
            << (i == row.location->currentIndex() ? " current" : "") << '\n';
    out << box(row.option) << '\n';
    return out.str();
}
} // namespace

TEST(MotorOriginPage, StoredSidesTheListsLackAreKeptAsAddedItemsThroughAStoreOfAnotherRow)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    // A fresh store: X on its left side, the five others on 0, which no list offers.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(SMotorOriginType{}, true));
    const MotionPagesTest::IdTexts ids;
    MotorOriginProperty_Control page;
    page.show();
    ASSERT_EQ(page.Rows().size(), 6u);
    // Each axis names the side by its own location type (the tray's and Z's lists are Z's).
    const struct
    {
        const char* axis;
        std::vector<int> items;
        const wchar_t* added;
    } rows[] = {
        {"X", {1, 2}, nullptr}, {"Y", {1, 2, 0}, L"None"},  {"tray", {2, 1, 0}, L"None"},
        {"Z", {2, 1, 0}, L"None"}, {"wiper", {1, 2, 0}, L"None"}, {"Y2", {1, 2, 0}, L"None"},
    };
    const auto expectRows = [&] {
        for (size_t i = 0; i < std::size(rows); ++i)
        {
            SCOPED_TRACE(rows[i].axis);
            QComboBox* combo = page.Rows()[i].location;
            ASSERT_EQ(combo->count(), static_cast<int>(rows[i].items.size()));
            for (int item = 0; item < combo->count(); ++item)
                EXPECT_EQ(combo->itemData(item).toInt(), rows[i].items[static_cast<size_t>(item)]);
            if (rows[i].added != nullptr)
            {
                EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
                EXPECT_EQ(combo->currentText(), QString::fromWCharArray(rows[i].added));
            }
        }
    };
    expectRows();
    EXPECT_UI_TEXT_GOLDEN("Lumbrel_MotorOriginProperty_Control_row_sideNotOffered", MotorSettingPagesTest_Row(page.Rows()[1]));

    MotionPagesTest::Click(page.Rows()[0].enabled);
    UiTestKit::UiMachine::reloadSettings();
    const SMotorOriginType& origin = GC_Helper::MotorParam().MotorOriginType();
    EXPECT_EQ(static_cast<int>(origin.X), 1);
    EXPECT_EQ(std::vector<int>({origin.Y, origin.Tray, origin.Z, origin.Wiper, origin.Y2}), std::vector<int>(5, 0));
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().motor_exist, page.Rows()[0].enabled->isChecked());
    // The added items stay for the page's life; an offered side can still be picked, and is stored.
    expectRows();
    page.Rows()[3].location->setCurrentIndex(0);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::MotorParam().MotorOriginType().Z, 2);
    EXPECT_EQ(page.Rows()[3].location->count(), 3);

    // A store whose sides the lists all offer: nothing is added.
    SMotorOriginType offered;
    offered.Y = 2;
    offered.Tray = 1;
    offered.Z = 2;
    offered.Wiper = 1;
    offered.Y2 = 2;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(offered, true));
    MotorOriginProperty_Control plain;
    ASSERT_EQ(plain.Rows().size(), 6u);
    for (const MotorOriginProperty_Control::SRow& row : plain.Rows())
        EXPECT_EQ(row.location->count(), 2);
    EXPECT_EQ(plain.Rows()[1].location->currentData().toInt(), 2);
    EXPECT_EQ(plain.Rows()[2].location->currentData().toInt(), 1);
}

namespace
{
class AxisPage : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    // A machine whose Y and Z axes are fitted or not, with known stored positions.
    static std::function<void()> Axes(bool y, bool z)
    {
        return [y, z] {
            CSerialize_AxisParam& axes = GC_Helper::AxisParam();
            SAxisCommon_X x = axes.AxisCommon_x();
            x.xAccDis_mm = 12.5f;
            x.xInitPos_mm = 40.25f;
            SAxisCommon_Y yAxis = axes.AxisCommon_y();
            yAxis.motor_exist = y;
            yAxis.Origin_mm = 33.5f;
            SAxisCommon_Z zAxis = axes.AxisCommon_z();
            zAxis.zEnable = z;
            zAxis.initPos_pulse = static_cast<float>(GC_Helper::mm_2_pulse_Z(6.0f));
            ASSERT_TRUE(axes.AxisCommon_x_Set(x, false) && axes.AxisCommon_y_Set(yAxis, false) && axes.AxisCommon_z_Set(zAxis, false));
            ASSERT_TRUE(axes.Serialize());
        };
    }
};
} // namespace

TEST_F(AxisPage, WithoutYAndZTwoRowsAndAStoreKeepsTheirStoredPositions)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, Axes(false, false));
    ASSERT_TRUE(machine.stackUp());
    std::unique_ptr<AxisParam_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AxisParam_withoutYAndZ", LumbrelTest::Maker(golden));
    golden.reset();
    const float zBefore = GC_Helper::AxisParam().AxisCommon_z().initPos_pulse;
    const std::string axisFile = MotionPagesTest::SettingsFile("AxisParam.xml");
    AxisParam_Control page;
    EXPECT_EQ(MotionPagesTest::SettingsFile("AxisParam.xml"), axisFile) << "loading stores nothing";
    ASSERT_NE(page.AccDistance_X(), nullptr);
    EXPECT_EQ(page.InitPos_Y(), nullptr);
    EXPECT_EQ(page.InitPos_Z(), nullptr);
    EXPECT_EQ(page.findChildren<QDoubleSpinBox*>().size(), 2);
    EXPECT_EQ(page.findChildren<QCheckBox*>().size(), 3);
    EXPECT_DOUBLE_EQ(page.AccDistance_X()->value(), 12.5);
    EXPECT_DOUBLE_EQ(page.InitPos_X()->value(), 40.25);
    EXPECT_EQ(page.AccDistance_X()->maximum(), 999999);
    EXPECT_EQ(page.AccDistance_X()->decimals(), 3);
    EXPECT_EQ(page.InitPos_X()->maximum(), 99999);
    EXPECT_EQ(page.InitPos_X()->decimals(), 2);
    page.show();

    page.AccDistance_X()->setValue(250.125);
    UiTestKit::UiMachine::reloadSettings();
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    EXPECT_FLOAT_EQ(axes.AxisCommon_x().xAccDis_mm, 250.125f);
    EXPECT_FLOAT_EQ(axes.AxisCommon_x().xInitPos_mm, 40.25f);
    EXPECT_FLOAT_EQ(axes.AxisCommon_y().Origin_mm, 33.5f);
    EXPECT_FLOAT_EQ(axes.AxisCommon_z().initPos_pulse, zBefore) << "an axis the machine lacks keeps its position";
    MotionPagesTest::Click(page.MoveCondition(1));
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::AxisParam().MoveCondition_y().z2PrintOrigin);
}

TEST_F(AxisPage, EveryAxisShownAndAStoreShowsTheValuesAsStored)
{
    const UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack, Axes(true, true));
    ASSERT_TRUE(machine.stackUp());
    std::unique_ptr<AxisParam_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AxisParam_everyAxis", LumbrelTest::Maker(golden));
    golden.reset();
    AxisParam_Control page;
    ASSERT_NE(page.InitPos_Y(), nullptr);
    ASSERT_NE(page.InitPos_Z(), nullptr);
    EXPECT_DOUBLE_EQ(page.InitPos_Y()->value(), 33.5);
    page.show();
    // Z goes through whole pulses: what is shown afterwards is the stored position, not the typed one.
    page.InitPos_Z()->setValue(7.37);
    Info_AxisParam::SCommonData stored;
    ASSERT_TRUE(Info_AxisParam::CommonData_get(stored));
    EXPECT_FLOAT_EQ(static_cast<float>(page.InitPos_Z()->value()), static_cast<float>(QString::number(stored.initPos_Z, 'f', 2).toDouble()));
    EXPECT_NEAR(stored.initPos_Z, 7.37, 0.05);
    EXPECT_DOUBLE_EQ(page.InitPos_Y()->value(), 33.5);
}

TEST(AxisPageWithoutBoard, ARefusedStoreLogsAndKeepsTheTypedValue)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const std::string axisFile = MotionPagesTest::SettingsFile("AxisParam.xml");
    AxisParam_Control page;
    ASSERT_NE(page.InitPos_X(), nullptr);
    const std::string mark = MotorSettingPagesTest_Mark();
    page.InitPos_X()->setValue(77.5);
    EXPECT_DOUBLE_EQ(page.InitPos_X()->value(), 77.5);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(MotionPagesTest::SettingsFile("AxisParam.xml"), axisFile);
}

TEST(MotorSettingDialog, HoldsItsPagesTwoByTwoAndStoresNothingByItself)
{
    const UiTestKit::UiMachine machine("usb3-motion");
    const std::string motorFile = MotionPagesTest::SettingsFile("MotorParam.xml");
    const std::string axisFile = MotionPagesTest::SettingsFile("AxisParam.xml");
    {
        const MotionPagesTest::IdTexts ids;
        MotorSettingControl dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("S276 S391"));
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->spacing(), 4);
        ASSERT_NE(grid->itemAtPosition(0, 0), nullptr);
        EXPECT_NE(qobject_cast<AxisParam_Control*>(grid->itemAtPosition(0, 0)->widget()), nullptr);
        ASSERT_NE(grid->itemAtPosition(1, 0), nullptr);
        EXPECT_NE(dynamic_cast<MotorOriginProperty_Control*>(grid->itemAtPosition(1, 0)->widget()), nullptr);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.close();
    }
    EXPECT_EQ(MotionPagesTest::SettingsFile("MotorParam.xml"), motorFile);
    EXPECT_EQ(MotionPagesTest::SettingsFile("AxisParam.xml"), axisFile);
}
