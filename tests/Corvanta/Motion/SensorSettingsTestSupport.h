#pragma once
// What the sensor settings page tests share: the peripheral pages' seven configured sensors and two
// motor sensors (Y origin on "Feed", X limit on "Carriage"), two step motors (Y, Y2), and the eight
// sensor functions each stored with its own input and trigger type; texts in the id-text mode.
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Info_GeneralSensorConfig.h"
#include "MotionTestSupport.h"
#include "PeripheralTestSupport.h"
#include "UiMachine.h"

namespace SensorSettingsTest
{
using SCommonData = Info_GeneralSensorConfig::SCommonData;

// The configured sensors' keys by name (PeripheralTest::sensors_Seven).
inline SSensorParam_Key key(const std::wstring& name)
{
    for (const SSensorParam& sensor : PeripheralTest::sensors_Seven())
        if (sensor.displayName == name)
            return sensor.key;
    ADD_FAILURE() << "no sensor of that name";
    return SSensorParam_Key();
}

// An input no configured sensor has.
inline const SSensorParam_Key Unconfigured_Key{PeripheralTest::MainBoard, 0, 30};

inline SCertainSensorParam certain(ESensorTriggerType trigger, const std::wstring& name)
{
    return SCertainSensorParam{.TriggerType = trigger, .Key = key(name)};
}

// The eight functions as seeded, in the record's order.
inline SCommonData stored_Seed()
{
    return SCommonData{
        .existMedia = certain(ESensorTriggerType::Low, L"Media"),
        .existInk = certain(ESensorTriggerType::High, L"Ink"),
        .oneKeyPrint = certain(ESensorTriggerType::Low, L"Cover"),
        .measureHigh = certain(ESensorTriggerType::High, L"Head temp"),
        .pause = certain(ESensorTriggerType::None, L"Feed"),
        .onLine = certain(ESensorTriggerType::Low, L"Carriage"),
        .safetyGate = certain(ESensorTriggerType::High, L"Media"),
        .latchedPrinting = certain(ESensorTriggerType::Low, L"Ink"),
    };
}

inline std::vector<SStepMotorInfo> stepMotors_Two()
{
    return {
        SStepMotorInfo{.MotorId = 2, .PrintStartSignalMode = 1, .Key = key(L"Media"), .OptionWord = 0},
        SStepMotorInfo{.MotorId = 6, .PrintStartSignalMode = 2, .Key = key(L"Cover"), .OptionWord = 0},
    };
}

inline void stored_Set(const SCommonData& data)
{
    ASSERT_TRUE(Info_GeneralSensorConfig::CommonData_set(data));
}

// The record as a fresh store reads it from the file.
inline SCommonData stored_Read()
{
    UiTestKit::UiMachine::reloadSettings();
    SCommonData data;
    Info_GeneralSensorConfig::CommonData_get(data);
    return data;
}

inline std::vector<int> tags(DuiLib::CComboUI* combo)
{
    std::vector<int> out;
    for (int i = 0; i < combo->GetCount(); ++i)
        out.push_back(static_cast<int>(combo->GetItemTag(i)));
    return out;
}

// The selected item's text; empty without a selection.
inline std::wstring selected(DuiLib::CComboUI* combo)
{
    return combo->GetCurSel() < 0 ? std::wstring() : std::wstring(combo->GetItemText(combo->GetCurSel()).str());
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        PeripheralTest::settings_Seed();
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(stepMotors_Two(), true));
        stored_Set(stored_Seed());
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    UiTestKit::UiMachine m_machine{"usb3-motion"};
};
} // namespace SensorSettingsTest
