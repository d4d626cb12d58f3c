// The sensor settings pages without a board: the motor sensor row, the print-start row and the
// general sensor page that gathers them with the media and ink sensors.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "EMotorId.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GeneralSensorConfig_Control.h"
#include "LogAfter.h"
#include "MotionPagesTestSupport.h"
#include "MotorSensor_Control.h"
#include "PrintStartSignal_Control.h"
#include "UiMachine.h"

namespace
{
std::string SensorPagesTest_Mark()
{
    static int serial = 0;
    const std::string mark = "sensor-pages-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// A machine with four named inputs, three motor sensors, two step motors and known sensor entries.
class SensorPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
        ASSERT_TRUE(sensors.SensorParam_list_Set(m_inputs, false));
        ASSERT_TRUE(sensors.MotorSensorParam_list_Set(m_motorSensors, false));
        ASSERT_TRUE(sensors.SensorParam_ExistMedia_Set({ESensorTriggerType::High, m_inputs[2].key}, false));
        ASSERT_TRUE(sensors.SensorParam_ExistInk_Set({ESensorTriggerType::Low, m_inputs[1].key}, false));
        ASSERT_TRUE(sensors.SensorParam_Pause_Set({ESensorTriggerType::Low, m_inputs[3].key}, false));
        ASSERT_TRUE(sensors.SensorParam_SafetyGate_Set({ESensorTriggerType::High, m_inputs[0].key}, false));
        ASSERT_TRUE(sensors.Serialize());
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(m_stepMotors, true));
    }
    static std::vector<int> Values(QComboBox* box)
    {
        std::vector<int> values;
        for (int i = 0; i < box->count(); ++i)
            values.push_back(box->itemData(i).toInt());
        return values;
    }
    static void Pick(QComboBox* box, int index)
    {
        // As a user: open the list, choose the row.
        box->setFocus();
        box->setCurrentIndex(index);
    }

    const UiTestKit::UiMachine m_machine{"usb3-motion"};
    const std::vector<SSensorParam> m_inputs{
        {L"IN 0", SSensorParam_Key(EBoardType(1), 0, 0), ESensorTriggerType::High},
        {L"IN 1", SSensorParam_Key(EBoardType(1), 0, 1), ESensorTriggerType::Low},
        {L"HEAD 2", SSensorParam_Key(EBoardType(3), 0, 2), ESensorTriggerType::High},
        {L"IN 5", SSensorParam_Key(EBoardType(1), 0, 5), ESensorTriggerType::Low},
    };
    const std::vector<SMotorSensorParam> m_motorSensors{
        {EMotorId::X, ESensorPositionType::Origin, ESensorTriggerType::Low, SSensorParam_Key(EBoardType(1), 0, 1)},
        {EMotorId::Y, ESensorPositionType::Limit, ESensorTriggerType::High, SSensorParam_Key(EBoardType(3), 0, 2)},
        {EMotorId::Z, ESensorPositionType::Origin, ESensorTriggerType::High, SSensorParam_Key(EBoardType(1), 0, 9)},
    };
    const std::vector<SStepMotorInfo> m_stepMotors{
        {2, 1, SSensorParam_Key(EBoardType(1), 0, 5), 7},
        {6, 2, SSensorParam_Key(EBoardType(1), 0, 30), 9},
    };
};
} // namespace

TEST_F(SensorPages, MotorSensorRowShowsItsRecordAndStoresTheChosenInput)
{
    const MotionPagesTest::IdTexts ids;
    const std::string file = MotionPagesTest::SettingsFile("SensorConfig.xml");
    MotorSensor_Control row;
    int fired = 0;
    row.connect_RunAction([&](ISignal_RunAction::EActionType action) {
        EXPECT_EQ(action, ISignal_RunAction::EActionType_DataChanged);
        ++fired;
        return true;
    });
    EXPECT_FALSE(row.TriggerType()->isEnabled());
    EXPECT_EQ(Values(row.TriggerType()), (std::vector<int>{2, 1}));
    EXPECT_EQ(Values(row.Sensor()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(row.Sensor()->itemText(2), QStringLiteral("HEAD 2"));
    // Position words: origin (1) and any other type.
    ASSERT_TRUE(row.Param_Set(m_motorSensors[0]));
    EXPECT_EQ(row.MotorLabel()->text(), QStringLiteral("X S302"));
    EXPECT_EQ(row.Sensor()->currentIndex(), 1);
    ASSERT_TRUE(row.Param_Set(m_motorSensors[1]));
    EXPECT_EQ(row.MotorLabel()->text(), QStringLiteral("Y S136"));
    EXPECT_EQ(row.TriggerType()->currentData().toInt(), 1);
    EXPECT_EQ(row.Sensor()->currentIndex(), 2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(MotionPagesTest::SettingsFile("SensorConfig.xml"), file) << "taking a record stores nothing";

    // A key no input has: logged, false, the input combo as it was.
    const std::string mark = SensorPagesTest_Mark();
    EXPECT_FALSE(row.Param_Set(m_motorSensors[2]));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(row.MotorLabel()->text(), QStringLiteral("Z S302"));
    EXPECT_EQ(row.Sensor()->currentIndex(), 2);

    // The Y limit row picks the fourth input: stored with the shown trigger type, signal fired.
    ASSERT_TRUE(row.Param_Set(m_motorSensors[1]));
    row.Sensor()->setCurrentIndex(3);
    EXPECT_EQ(fired, 1);
    UiTestKit::UiMachine::reloadSettings();
    SMotorSensorParam stored;
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId::Y, ESensorPositionType::Limit, stored));
    EXPECT_EQ(stored.Key, m_inputs[3].key);
    EXPECT_EQ(stored.TriggerType, ESensorTriggerType::High);
    SMotorSensorParam x;
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId::X, ESensorPositionType::Origin, x));
    EXPECT_EQ(x, m_motorSensors[0]);

    // The store refuses: no signal, logged.
    wendlecot_test::Serialize_Refuse(L"SensorConfig.xml");
    const std::string refused = SensorPagesTest_Mark();
    row.Sensor()->setCurrentIndex(0);
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(fired, 1);
    EXPECT_NE(testlog::Log_After(refused).find("failure"), std::string::npos);
}

TEST_F(SensorPages, MotorSensorRowWithoutInputsRefusesItsRecord)
{
    ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_list_Set({}, false));
    MotorSensor_Control row;
    EXPECT_EQ(row.Sensor()->count(), 0);
    const std::string mark = SensorPagesTest_Mark();
    EXPECT_FALSE(row.Param_Set(m_motorSensors[0]));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    // Reading the widgets keeps the given key.
    EXPECT_EQ(row.Param_Get().Key, m_motorSensors[0].Key);
}

TEST_F(SensorPages, PrintStartRowShowsItsStepMotorAndStoresEitherChoice)
{
    const std::string file = MotionPagesTest::SettingsFile("AxisPrint.xml");
    PrintStartSignal_Control row;
    int fired = 0;
    row.connect_RunAction([&](ISignal_RunAction::EActionType) { return ++fired > 0; });
    ASSERT_TRUE(row.Initialize(m_stepMotors[0]));
    EXPECT_EQ(MotionPagesTest::SettingsFile("AxisPrint.xml"), file) << "showing the record stores nothing";
    EXPECT_EQ(row.MotorLabel()->text(), QStringLiteral("Y"));
    EXPECT_EQ(Values(row.TriggerType()), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(row.TriggerType()->currentData().toInt(), 1);
    EXPECT_EQ(row.Sensor()->currentText(), QStringLiteral("IN 5"));
    row.TriggerType()->setCurrentIndex(1);
    EXPECT_EQ(fired, 1);
    UiTestKit::UiMachine::reloadSettings();
    SStepMotorInfo expected = m_stepMotors[0];
    expected.PrintStartSignalMode = 2;
    EXPECT_EQ(GC_Helper::AxisPrint().StepMotorInfo_list()[0], expected) << "the option word and the sensor kept";
    EXPECT_EQ(GC_Helper::AxisPrint().StepMotorInfo_list()[1], m_stepMotors[1]);

    // A key no input has: the first input shown, and a later change stores it.
    PrintStartSignal_Control unwired;
    const std::string mark = SensorPagesTest_Mark();
    ASSERT_TRUE(unwired.Initialize(m_stepMotors[1]));
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(unwired.MotorLabel()->text(), QStringLiteral("Y2"));
    EXPECT_EQ(unwired.Sensor()->currentIndex(), 0);
    unwired.TriggerType()->setCurrentIndex(0);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::AxisPrint().StepMotorInfo_list()[1].Key, m_inputs[0].key);
    EXPECT_EQ(GC_Helper::AxisPrint().StepMotorInfo_list()[1].PrintStartSignalMode, 0);
}

TEST_F(SensorPages, GeneralPageGathersItsRowsAndStoresOnlyMediaAndInk)
{
    const MotionPagesTest::IdTexts ids;
    const std::string sensorFile = MotionPagesTest::SettingsFile("SensorConfig.xml");
    GeneralSensorConfig_Control page;
    EXPECT_EQ(MotionPagesTest::SettingsFile("SensorConfig.xml"), sensorFile) << "loading stores nothing";
    EXPECT_EQ(page.windowTitle(), QStringLiteral("S392 S399"));
    ASSERT_EQ(page.MotorSensors().size(), 3u);
    ASSERT_EQ(page.PrintStartSignals().size(), 2u);
    EXPECT_EQ(page.MotorSensors()[1]->MotorLabel()->text(), QStringLiteral("Y S136"));
    EXPECT_EQ(page.PrintStartSignals()[1]->MotorLabel()->text(), QStringLiteral("Y2"));
    // Three motor sensors: two to a row, the third alone in the first column of the second row.
    auto* motorGrid = qobject_cast<QGridLayout*>(page.MotorSensorGroup()->layout());
    ASSERT_NE(motorGrid, nullptr);
    EXPECT_EQ(motorGrid->itemAtPosition(0, 1)->widget(), page.MotorSensors()[1]);
    EXPECT_EQ(motorGrid->itemAtPosition(1, 0)->widget(), page.MotorSensors()[2]);
    EXPECT_EQ(motorGrid->itemAtPosition(1, 1), nullptr);
    EXPECT_EQ(page.MotorSensorGroup()->title(), QStringLiteral("S276"));
    EXPECT_EQ(page.PrintStartGroup()->title(), QStringLiteral("S339 S422 S400"));
    EXPECT_EQ(page.PrintStartSignals()[0]->parentWidget(), page.PrintStartGroup());
    // The type combos list 0, then 2, then 1; the stored entries are shown.
    EXPECT_EQ(Values(page.MediaType()), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(page.mediaSensor_Type_get(), ESensorTriggerType::High);
    EXPECT_EQ(page.mediaSensor_DisplayName_get(), L"HEAD 2");
    EXPECT_EQ(page.inkSensor_Type_get(), ESensorTriggerType::Low);
    EXPECT_EQ(page.inkSensor_DisplayName_get(), L"IN 1");

    // Another media input: media and ink stored as shown, the other six entries as they were.
    page.MediaName()->setCurrentIndex(3);
    UiTestKit::UiMachine::reloadSettings();
    const CSerialize_SensorConfig& sensors = GC_Helper::SensorConfig();
    EXPECT_EQ(sensors.SensorParam_ExistMedia(), (SCertainSensorParam{ESensorTriggerType::High, m_inputs[3].key}));
    EXPECT_EQ(sensors.SensorParam_ExistInk(), (SCertainSensorParam{ESensorTriggerType::Low, m_inputs[1].key}));
    EXPECT_EQ(sensors.SensorParam_Pause(), (SCertainSensorParam{ESensorTriggerType::Low, m_inputs[3].key}));
    EXPECT_EQ(sensors.SensorParam_SafetyGate(), (SCertainSensorParam{ESensorTriggerType::High, m_inputs[0].key}));
    // No type selected stores trigger type 0.
    page.InkType()->setCurrentIndex(-1);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::SensorConfig().SensorParam_ExistInk().TriggerType, ESensorTriggerType::None);
}

TEST_F(SensorPages, GeneralPageWithoutMotorSensorsOrStepMotorsStartsWithTheSensorRow)
{
    ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({}, false));
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({}, false));
    GeneralSensorConfig_Control page;
    EXPECT_EQ(page.MotorSensorGroup(), nullptr);
    EXPECT_EQ(page.PrintStartGroup(), nullptr);
    auto* grid = qobject_cast<QGridLayout*>(page.layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->itemAtPosition(0, 0), nullptr);
    EXPECT_NE(grid->itemAtPosition(0, 0)->layout(), nullptr) << "the media and ink row comes first";
    EXPECT_EQ(grid->rowCount(), 1);
}
