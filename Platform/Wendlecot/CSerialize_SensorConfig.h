#pragma once
// Sensor settings: the three named sensors (ink present, emergency stop, media present), the
// origin and limit sensors of the motors, and the polarities of the machine's initialisation
// ("SInitParam_Sensor", the record's own keys). File "SensorConfig.xml"; every element is optional
// (absent: the value stays) except a motor sensor's "Motor" and "Position".
#include <cstdint>
#include <string>
#include <vector>

#include "ESensorPositionType.h"
#include "ESensorTriggerType.h"
#include "GCSerialize_Base.h"
#include "SInitParam.h"
#include "SSensorParam_Key.h"

// The shared motor ids of the data-processing library (1 X ... 6 Y2); only passed through here.
enum class EMotorId : int32_t;

// One named sensor: how it triggers, and the input it is wired to. Trigger None: no sensor.
struct SCertainSensorParam
{
    ESensorTriggerType TriggerType = ESensorTriggerType::None;
    SSensorParam_Key Key;
    bool operator==(const SCertainSensorParam&) const = default;
};

// One motor sensor entry.
struct SMotorSensorParam
{
    EMotorId MotorId = EMotorId(0);
    ESensorPositionType PositionType = ESensorPositionType::None;
    ESensorTriggerType TriggerType = ESensorTriggerType::None;
    SSensorParam_Key Key;
    bool operator==(const SMotorSensorParam&) const = default;
};

// One input the machine offers for the named sensors: its name on the pages, its key and how it
// triggers.
struct SSensorParam
{
    std::wstring displayName;
    SSensorParam_Key key;
    ESensorTriggerType triggerType = ESensorTriggerType::None;
    bool operator==(const SSensorParam&) const = default;
};

// The automatic media position: the trigger type of the media-position sensor and the length (mm)
// the medium is positioned by.
struct SAutoMediaPositionParam
{
    ESensorTriggerType sensorType = ESensorTriggerType::None;
    float length_mm = 0.0f;
    bool operator==(const SAutoMediaPositionParam&) const = default;
};

class CSerialize_SensorConfig : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "SensorConfig",
        "SensorConfig/ExistInk/**",
        "SensorConfig/Emergency/**",
        "SensorConfig/ExistMedia/**",
        "SensorConfig/OneKeyPrint/**",
        "SensorConfig/MeasureHigh/**",
        "SensorConfig/Pause/**",
        "SensorConfig/OnLine/**",
        "SensorConfig/SafetyGate/**",
        "SensorConfig/LatchedPrinting/**",
        "SensorConfig/MotorSensors",
        "SensorConfig/MotorSensors/Sensor",
        "SensorConfig/MotorSensors/Sensor/@Trigger",
        "SensorConfig/MotorSensors/Sensor/@Board",
        "SensorConfig/MotorSensors/Sensor/@BoardIndex",
        "SensorConfig/MotorSensors/Sensor/@Bit",
        "SensorConfig/SInitParam_Sensor/**",
        "SensorConfig/AutoMediaPosition/**",
        "SensorConfig/MeasureHigh/**",
        "SensorConfig/Pause/**",
        "SensorConfig/OnLine/**",
        "SensorConfig/SafetyGate/**",
        "SensorConfig/LatchedPrinting/**",
        "SensorConfig/Inputs/**",
    };

    const SCertainSensorParam& SensorParam_ExistInk() const { return m_existInk; }
    const SCertainSensorParam& SensorParam_Emergency_Get() const { return m_emergency; }
    const SCertainSensorParam& SensorParam_ExistMedia() const { return m_existMedia; }
    // The operator's one-key print button (the print-start signal of the senders).
    const SCertainSensorParam& SensorParam_OneKeyPrint() const { return m_oneKeyPrint; }
    bool SensorParam_ExistInk_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_existInk, value, save);
    }
    bool SensorParam_Emergency_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_emergency, value, save);
    }
    bool SensorParam_ExistMedia_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_existMedia, value, save);
    }
    bool SensorParam_OneKeyPrint_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_oneKeyPrint, value, save);
    }
    // The sensors whose polarities the machine start-up sets besides the four above: the media-height
    // check, the pause and on-line buttons, the safety gate and the latched-printing input.
    const SCertainSensorParam& SensorParam_MeasureHigh() const { return m_measureHigh; }
    const SCertainSensorParam& SensorParam_Pause() const { return m_pause; }
    const SCertainSensorParam& SensorParam_OnLine() const { return m_onLine; }
    const SCertainSensorParam& SensorParam_SafetyGate() const { return m_safetyGate; }
    const SCertainSensorParam& SensorParam_LatchedPrinting() const { return m_latchedPrinting; }
    bool SensorParam_MeasureHigh_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_measureHigh, value, save);
    }
    bool SensorParam_Pause_Set(const SCertainSensorParam& value, bool save) { return Record_Set(m_pause, value, save); }
    bool SensorParam_OnLine_Set(const SCertainSensorParam& value, bool save) { return Record_Set(m_onLine, value, save); }
    bool SensorParam_SafetyGate_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_safetyGate, value, save);
    }
    bool SensorParam_LatchedPrinting_Set(const SCertainSensorParam& value, bool save)
    {
        return Record_Set(m_latchedPrinting, value, save);
    }
    // The inputs offered for the named sensors, in the file's order; none by default.
    const std::vector<SSensorParam>& SensorParam_list() const { return m_inputs; }
    bool SensorParam_list_Set(const std::vector<SSensorParam>& value, bool save) { return Record_Set(m_inputs, value, save); }
    // The inputs' display names in list order; false ("failure") when no input is configured.
    bool SensorParam_DisplayName_list(std::vector<std::wstring>& names) const;
    // The first input with exactly that key / name; false (the output untouched) when there is none.
    bool SensorParam_Key_2_DisplayName(const SSensorParam_Key& key, std::wstring& name) const;
    bool SensorParam_DisplayName_2_Key(const std::wstring& name, SSensorParam_Key& key) const;

    // In use: a trigger kind is set and the input is wired (its bit is not -1).
    static bool SensorParam_IsUsed(const SCertainSensorParam& sensor);

    // The first entry of the motor and position; false (param untouched) when there is none.
    bool MotorSensorParam_Get(EMotorId motor, ESensorPositionType position, SMotorSensorParam& param) const;
    // The first entry wired to that input; false (param untouched) when there is none.
    bool MotorSensorParam_Get(const SSensorParam_Key& key, SMotorSensorParam& param) const;
    // Replaces the first entry of the same motor and position and writes the file; false ("failure",
    // nothing stored, memory as before) when no entry has them or the file cannot be written.
    bool MotorSensorParam_Update(const SMotorSensorParam& param);
    const std::vector<SMotorSensorParam>& MotorSensorParam_list() const { return m_motorSensors; }
    bool MotorSensorParam_list_Set(const std::vector<SMotorSensorParam>& value, bool save)
    {
        return Record_Set(m_motorSensors, value, save);
    }

    const SAutoMediaPositionParam& AutoMediaPositionParam_Get() const { return m_autoMediaPosition; }
    // Always writes the file.
    bool AutoMediaPositionParam_Set(const SAutoMediaPositionParam& value)
    {
        return Record_Set(m_autoMediaPosition, value, true);
    }

    // The six sensor polarities the machine is initialised with.
    const SInitParam_Sensor& initParam_Sensor() const { return m_initParamSensor; }
    bool initParam_Sensor_Set(const SInitParam_Sensor& value, bool save)
    {
        return Record_Set(m_initParamSensor, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"SensorConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCertainSensorParam m_existInk;
    SCertainSensorParam m_emergency;
    SCertainSensorParam m_existMedia;
    SCertainSensorParam m_oneKeyPrint;
    SCertainSensorParam m_measureHigh;
    SCertainSensorParam m_pause;
    SCertainSensorParam m_onLine;
    SCertainSensorParam m_safetyGate;
    SCertainSensorParam m_latchedPrinting;
    std::vector<SMotorSensorParam> m_motorSensors;
    SInitParam_Sensor m_initParamSensor;
    SAutoMediaPositionParam m_autoMediaPosition;
    std::vector<SSensorParam> m_inputs;
};
