// The navigation column: which buttons the machine's settings give and in what order, the channel
// label, the windows each button opens only while the printer is Ready, and the head moisturising
// thread ending at its first failed step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AdvancedSettingControl.h"
#include "AutoClean_Control.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "EFallowmere.h"
#include "EMacAddress.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "NavigationButtonControl.h"
#include "SMotorParam.h"
#include "TolvUIHelper.h"
#include "UiMachine.h"

namespace fs = std::filesystem;

namespace
{
class NavigationButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }

    // The machine with (or without) the height-measuring file, a Z axis and the special axis.
    static void Machine_Set(bool measureFile, bool zAxis, bool specialAxis)
    {
        std::wstring path;
        ASSERT_TRUE(TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path));
        std::error_code error;
        fs::remove(fs::path(path), error);
        if (measureFile)
            std::ofstream(fs::path(path)) << "<MeasureHeight/>";
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = zAxis;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        ASSERT_TRUE(GC_Helper::DPConfig().ShowSpecialAxis_Set(specialAxis, false));
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

// The top group's buttons in order, by object name.
QStringList NavigationButtonsTest_TopButtons(NavigationButtonControl& panel)
{
    auto* grid = panel.layout();
    if (grid == nullptr || grid->count() < 1 || grid->itemAt(0)->layout() == nullptr)
        return {QStringLiteral("<no top group>")};
    QLayout* top = grid->itemAt(0)->layout();
    QStringList names;
    for (int i = 0; i < top->count(); ++i)
    {
        if (QWidget* widget = top->itemAt(i)->widget())
            names << widget->objectName();
    }
    return names;
}

// The rule of every page window, over the desktop: its corner at the desktop's centre less half its
// size, each half truncated.
bool NavigationButtonsTest_OnDesktopCentre(const QWidget& window)
{
    const QRect desktop = QApplication::desktop()->geometry();
    return window.pos() == QPoint(desktop.x() + desktop.width() / 2 - window.width() / 2,
                                  desktop.y() + desktop.height() / 2 - window.height() / 2);
}

std::string NavigationButtonsTest_Mark()
{
    static int serial = 0;
    const std::string mark = "navigation-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}
} // namespace

TEST_F(NavigationButtonsTest, ButtonsFollowTheMachineInTheirOrder)
{
    const QStringList always{"button_Calibration", "button_AdvancedSetting", "button_HeadSetting",
                             "m_button_PrintClean"};
    struct SRow
    {
        bool measureFile, zAxis, specialAxis;
        QStringList extra;
    };
    const SRow rows[] = {
        {false, false, false, {}},
        {true, false, true, {"button_ShowSpecialAxis"}},
        {false, true, true, {"button_ShowSpecialAxis"}},
        {true, true, false, {"button_MeasureHeight_Style_1"}},
        {true, true, true, {"button_MeasureHeight_Style_1", "button_ShowSpecialAxis"}},
    };
    for (const SRow& r : rows)
    {
        SCOPED_TRACE(::testing::Message() << r.measureFile << r.zAxis << r.specialAxis);
        Machine_Set(r.measureFile, r.zAxis, r.specialAxis);
        NavigationButtonControl panel;
        panel.show();
        EXPECT_EQ(NavigationButtonsTest_TopButtons(panel), always + r.extra);
        EXPECT_EQ(panel.MeasureHeight_Button() != nullptr, r.measureFile && r.zAxis);
        EXPECT_EQ(panel.SpecialAxis_Button() != nullptr, r.specialAxis);
        EXPECT_EQ(panel.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // Calibration (earlier 49), Advanced + Settings, Head + Settings, Print + Clean, Measure + height.
        EXPECT_EQ(panel.findChild<QPushButton*>("button_Calibration")->text(), "S51");
        EXPECT_EQ(panel.findChild<QPushButton*>("button_AdvancedSetting")->text(), "S13 S391");
        EXPECT_EQ(panel.findChild<QPushButton*>("button_HeadSetting")->text(), "S186 S391");
        EXPECT_EQ(panel.findChild<QPushButton*>("m_button_PrintClean")->text(), "S339 S60");
        if (panel.MeasureHeight_Button() != nullptr)
        {
            EXPECT_EQ(panel.MeasureHeight_Button()->text(), "S249 S189");
        }
        if (panel.SpecialAxis_Button() != nullptr)
        {
            EXPECT_EQ(panel.SpecialAxis_Button()->text(), "Special Axis");
        }
    }
}

TEST_F(NavigationButtonsTest, LinkLabelListsTheChannelsOnePerLine)
{
    struct SRow
    {
        std::vector<SMacChannel> channels;
        QString text;
    };
    const SRow rows[] = {
        {{}, ""},
        {{{EMacAddress::Mac_2, "eth0"}}, "Mac_2"},
        {{{EMacAddress::Mac_1, "a"}, {EMacAddress::None, "b"}, {EMacAddress::Mac_9, "c"}}, "Mac_1\nNone\nMac_9"},
    };
    for (const SRow& r : rows)
    {
        SCOPED_TRACE(r.text.toStdString());
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(r.channels, false));
        NavigationButtonControl panel;
        EXPECT_EQ(panel.Link_Label()->text(), r.text);
    }
}

TEST_F(NavigationButtonsTest, WindowsOpenOnlyWhileReady)
{
    Machine_Set(true, true, true);
    NavigationButtonControl panel;
    panel.show();
    const char* const names[] = {"button_Calibration",           "button_AdvancedSetting", "button_HeadSetting",
                                 "m_button_PrintClean",          "button_MeasureHeight_Style_1",
                                 "button_ShowSpecialAxis"};
    const int childrenBefore = panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    for (const EFallowmere status : {EFallowmere::Busy, EFallowmere::Offline, EFallowmere::Ready})
    {
        m_machine.status(status);
        // The two without a window of their own open nothing even when Ready.
        for (const char* name : names)
        {
            if (status != EFallowmere::Ready || std::string(name) == "button_MeasureHeight_Style_1" ||
                std::string(name) == "button_ShowSpecialAxis")
                QTest::mouseClick(panel.findChild<QPushButton*>(name), Qt::LeftButton);
        }
        EXPECT_EQ(panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), childrenBefore);
        EXPECT_EQ(panel.CalibrationWindow(), nullptr);
    }

    // Ready: each of the three opens its own application-modal dialog on the desktop's centre.
    struct SOpen
    {
        const char* button;
        std::function<QWidget*()> window;
    };
    const SOpen opens[] = {
        {"button_AdvancedSetting", [&] { return panel.findChild<AdvancedSettingControl*>(); }},
        {"button_HeadSetting", [&] { return panel.findChild<QWidget*>("HeadSetting_Control", Qt::FindDirectChildrenOnly); }},
        {"m_button_PrintClean", [&] { return panel.findChild<AutoClean_Control*>(); }},
    };
    for (const SOpen& open : opens)
    {
        SCOPED_TRACE(open.button);
        QTest::mouseClick(panel.findChild<QPushButton*>(open.button), Qt::LeftButton);
        QPointer<QWidget> window = open.window();
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Dialog));
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(NavigationButtonsTest_OnDesktopCentre(*window));
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 20000));
    }
}

TEST_F(NavigationButtonsTest, OneCalibrationWindowAtATimeBesideTheMainWindow)
{
    SUIRestoreData restore = GC_Helper::GeneralConfig().UIRestoreData();
    restore.calibrationControlSize = {700, 450};
    ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(restore, false));
    NavigationButtonControl panel;
    panel.show();
    QPushButton* button = panel.findChild<QPushButton*>("button_Calibration");
    EXPECT_TRUE(panel.button_Calibration_clicked()); // refused or not, the slot says true
    QPointer<QWidget> first = panel.CalibrationWindow();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->objectName(), "Calibration_Control");
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::Dialog));
    EXPECT_EQ(first->windowModality(), Qt::NonModal);
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(first->size(), QSize(700, 450));
    EXPECT_TRUE(NavigationButtonsTest_OnDesktopCentre(*first));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(panel.CalibrationWindow(), first.data());
    EXPECT_EQ(panel.findChildren<QWidget*>("Calibration_Control", Qt::FindDirectChildrenOnly).size(), 1);

    first->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 20000));
    EXPECT_EQ(panel.CalibrationWindow(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_NE(panel.CalibrationWindow(), nullptr);
    EXPECT_TRUE(panel.CalibrationWindow()->isVisible());
    panel.CalibrationWindow()->close();
}

TEST_F(NavigationButtonsTest, HeadMoisturisingReturnsAtOnceAndEndsAtItsFirstFailure)
{
    // Without the X homing profile nothing moves.
    std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
    profiles.erase(EMotorParamType::X_Origin);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
    const std::string mark = NavigationButtonsTest_Mark();
    NavigationButtonControl panel;
    EXPECT_TRUE(panel.m_button_HeadMoisturizing_clicked());
    // Reading the log takes its sinks away for a moment: read it once the thread has ended.
    ASSERT_TRUE(QTest::qWaitFor([] { return !NavigationButtonControl::HeadMoisturizing_Running(); }, 60000));
    const std::string log = testlog::Log_After(mark);
    EXPECT_NE(log.find("failure: head moisturising, no X homing profile"), std::string::npos) << log;
}

TEST_F(NavigationButtonsTest, Shot)
{
    CSerialize_LocalString::IdText_Set(false);
    Machine_Set(true, true, true);
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set(
        {{EMacAddress::Mac_1, "a"}, {EMacAddress::Mac_2, "b"}, {EMacAddress::Mac_3, "c"}}, false));
    {
        NavigationButtonControl panel;
        panel.resize(panel.sizeHint().width(), 560);
        panel.show();
        LumbrelTest::Shot(&panel, "NavigationButtonControl", "all");
        std::unique_ptr<NavigationButtonControl> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_NavigationButtonControl_all", LumbrelTest::Maker(golden));
    }
    Machine_Set(false, false, false);
    ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({{EMacAddress::Mac_1, "a"}}, false));
    NavigationButtonControl panel;
    panel.resize(panel.sizeHint().width(), 560);
    panel.show();
    LumbrelTest::Shot(&panel, "NavigationButtonControl", "plain");
    std::unique_ptr<NavigationButtonControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_NavigationButtonControl_plain", LumbrelTest::Maker(golden));
}
