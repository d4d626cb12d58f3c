/*
 * Converts the sensor settings to and from the SensorConfig element and looks up entries by key,
 * name or motor position. Named sensors, inputs and motor sensors all store their trigger and
 * wiring through Key_Write and Key_Read, so a change to that format reaches all three. Lookups
 * scan from the front and stop at the first match, which makes the order of the lists significant.
 * MotorSensorParam_Update goes further than the lookups: it edits a copy, stores it through the
 * list setter and puts the old list back if that fails.
 */
#include "CSerialize_SensorConfig.h"

#include <algorithm>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

namespace
{
std::string Attr(const char* name)
{
    return std::string(BoostXmlHelper::Tag_Attr_Dot()) + name;
}

// The enums are stored as their numbers, so renumbering an enumerator changes the meaning of files
// already written.
void Key_Write(pt::ptree& item, ESensorTriggerType trigger, const SSensorParam_Key& key)
{
    item.put(Attr("Trigger"), static_cast<int32_t>(trigger));
    item.put(Attr("Board"), static_cast<int32_t>(key.boardType));
    item.put(Attr("BoardIndex"), key.boardIndex);
    item.put(Attr("Bit"), key.bitNumber);
}

// Missing attributes keep what the record holds; unreadable numbers throw, which fails the load.
void Key_Read(const pt::ptree& item, ESensorTriggerType& trigger, SSensorParam_Key& key)
{
    // The enum is read through an integer and assigned only when the attribute was found. The
    // number is cast as it stands, without a check that it names an enumerator.
    int32_t value = static_cast<int32_t>(trigger);
    if (BoostXmlValue::Get_Optional(item, Attr("Trigger"), value))
        trigger = static_cast<ESensorTriggerType>(value);
    // Loaded afresh from the board type, since the variable still holds the trigger number at this
    // point.
    value = static_cast<int32_t>(key.boardType);
    if (BoostXmlValue::Get_Optional(item, Attr("Board"), value))
        key.boardType = static_cast<EBoardType>(value);
    BoostXmlValue::Get_Optional(item, Attr("BoardIndex"), key.boardIndex);
    BoostXmlValue::Get_Optional(item, Attr("Bit"), key.bitNumber);
}

// The first call creates SensorConfig; later calls find it and add their sensor beneath the same
// element, because add creates only the missing parents and then appends the last part of the
// path.
void Certain_Write(pt::ptree& root, const char* name, const SCertainSensorParam& param)
{
    Key_Write(root.add(std::string("SensorConfig.") + name, ""), param.TriggerType, param.Key);
}

// Passes the current setting on to Key_Read, so an attribute missing from the element keeps its
// present value, not the default.
void Certain_Read(const pt::ptree& root, const char* name, SCertainSensorParam& param)
{
    if (const auto item = root.get_child_optional(std::string("SensorConfig.") + name))
        Key_Read(*item, param.TriggerType, param.Key);
}
} // namespace

CSerialize_SensorConfig& GC_Helper::SensorConfig()
{
    return GC_Settings_Instance<CSerialize_SensorConfig>();
}

namespace
{
// The first motor-sensor entry that matches; false (param untouched) when none does.
template <class TMatch>
bool MotorSensor_First(const std::vector<SMotorSensorParam>& entries, TMatch match, SMotorSensorParam& param)
{
    // Entries may repeat a motor and position or a key; the earliest in the list is the one
    // returned.
    const auto found = std::find_if(entries.begin(), entries.end(), match);
    if (found == entries.end())
        return false;
    param = *found;
    return true;
}
} // namespace

bool CSerialize_SensorConfig::MotorSensorParam_Get(EMotorId motor, ESensorPositionType position,
                                                   SMotorSensorParam& param) const
{
    return MotorSensor_First(
        m_motorSensors, [&](const SMotorSensorParam& entry) { return entry.MotorId == motor && entry.PositionType == position; },
        param);
}

bool CSerialize_SensorConfig::MotorSensorParam_Get(const SSensorParam_Key& key, SMotorSensorParam& param) const
{
    return MotorSensor_First(m_motorSensors, [&](const SMotorSensorParam& entry) { return entry.Key == key; }, param);
}

bool CSerialize_SensorConfig::MotorSensorParam_Update(const SMotorSensorParam& param)
{
    KLOG_SCOPE();
    // The change is made on a copy, so m_motorSensors stays as it is until the setter is called,
    // and a motor sensor that is not found changes nothing.
    std::vector<SMotorSensorParam> entries = m_motorSensors;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const SMotorSensorParam& entry) {
        return entry.MotorId == param.MotorId && entry.PositionType == param.PositionType;
    });
    if (found == entries.end())
    {
        KLOG(Error) << "failure: no motor sensor of motor " << static_cast<int32_t>(param.MotorId) << ", position "
                    << static_cast<int32_t>(param.PositionType);
        return false;
    }
    *found = param;
    // Has to be taken before the setter runs, as it is the only copy of the old list from which a
    // failed write can be undone.
    const std::vector<SMotorSensorParam> before = m_motorSensors;
    if (!MotorSensorParam_list_Set(entries, true))
    {
        // The setter replaces the list before it writes: a failed write must not leave it changed.
        m_motorSensors = before;
        KLOG(Error) << "failure: the motor sensor of motor " << static_cast<int32_t>(param.MotorId) << " not stored";
        return false;
    }
    return true;
}

bool CSerialize_SensorConfig::Root_Write(pt::ptree& root) const
{
    Certain_Write(root, "ExistInk", m_existInk);
    Certain_Write(root, "Emergency", m_emergency);
    Certain_Write(root, "ExistMedia", m_existMedia);
    Certain_Write(root, "OneKeyPrint", m_oneKeyPrint);
    Certain_Write(root, "MeasureHigh", m_measureHigh);
    Certain_Write(root, "Pause", m_pause);
    Certain_Write(root, "OnLine", m_onLine);
    Certain_Write(root, "SafetyGate", m_safetyGate);
    Certain_Write(root, "LatchedPrinting", m_latchedPrinting);
    pt::ptree& inputs = root.add("SensorConfig.Inputs", "");
    for (const auto& input : m_inputs)
    {
        pt::ptree& item = inputs.add("Input", "");
        // Names are wide in memory and UTF-8 in the tree; Root_Read converts back with the same
        // character set, so the two calls must agree.
        item.put(Attr("Name"), StringUtils::wstring_2_string(input.displayName, CCharSetName::UTF_8));
        Key_Write(item, input.triggerType, input.key);
    }
    pt::ptree& motors = root.add("SensorConfig.MotorSensors", "");
    for (const auto& entry : m_motorSensors)
    {
        pt::ptree& item = motors.add("Sensor", "");
        // Motor and position are what identifies an entry, and Root_Read demands both, so they are
        // written for every sensor.
        item.put(Attr("Motor"), static_cast<int32_t>(entry.MotorId));
        item.put(Attr("Position"), static_cast<int32_t>(entry.PositionType));
        Key_Write(item, entry.TriggerType, entry.Key);
    }
    pt::ptree& media = root.add("SensorConfig.AutoMediaPosition", "");
    // Stored as child elements, not attributes, unlike the sensors above; Root_Read uses the same
    // plain names.
    media.put("SensorType", static_cast<int32_t>(m_autoMediaPosition.sensorType));
    media.put("Length_mm", m_autoMediaPosition.length_mm);
    // get_child throws when the path is missing, so this has to come after the lines that create
    // SensorConfig. The record's own result decides whether the whole write succeeds.
    return m_initParamSensor.Serialize(root.get_child("SensorConfig"));
}

bool CSerialize_SensorConfig::Root_Read(const pt::ptree& root)
{
    Certain_Read(root, "ExistInk", m_existInk);
    Certain_Read(root, "Emergency", m_emergency);
    Certain_Read(root, "ExistMedia", m_existMedia);
    Certain_Read(root, "OneKeyPrint", m_oneKeyPrint);
    Certain_Read(root, "MeasureHigh", m_measureHigh);
    Certain_Read(root, "Pause", m_pause);
    Certain_Read(root, "OnLine", m_onLine);
    Certain_Read(root, "SafetyGate", m_safetyGate);
    Certain_Read(root, "LatchedPrinting", m_latchedPrinting);
    if (const auto inputs = root.get_child_optional("SensorConfig.Inputs"))
    {
        // An Inputs element without entries therefore empties the list, while a missing element
        // leaves it alone. The motor sensors below work the same way.
        std::vector<SSensorParam> entries;
        for (const auto& [name, item] : *inputs)
        {
            if (name != "Input")
                continue;
            // Starts from defaults, so an attribute missing here gives the default value, whereas
            // a named sensor keeps its earlier one.
            SSensorParam entry;
            std::string text;
            if (BoostXmlValue::Get_Optional(item, Attr("Name"), text))
                entry.displayName = StringUtils::string_2_wstring(text, CCharSetName::UTF_8);
            Key_Read(item, entry.triggerType, entry.key);
            entries.push_back(entry);
        }
        m_inputs = entries;
    }
    if (const auto motors = root.get_child_optional("SensorConfig.MotorSensors"))
    {
        std::vector<SMotorSensorParam> entries;
        for (const auto& [name, item] : *motors)
        {
            if (name != "Sensor")
                continue;
            SMotorSensorParam entry;
            // Get, not Get_Optional: an entry without its motor or position fails the load, and
            // m_motorSensors is not yet replaced at that point.
            entry.MotorId = static_cast<EMotorId>(BoostXmlValue::Get<int32_t>(item, Attr("Motor")));
            entry.PositionType = static_cast<ESensorPositionType>(BoostXmlValue::Get<int32_t>(item, Attr("Position")));
            Key_Read(item, entry.TriggerType, entry.Key);
            entries.push_back(entry);
        }
        m_motorSensors = entries;
    }
    if (const auto initParam = root.get_child_optional("SensorConfig.SInitParam_Sensor"))
        m_initParamSensor.Deserialize(*initParam);
    if (const auto media = root.get_child_optional("SensorConfig.AutoMediaPosition"))
    {
        // Preset with the current type, as in Key_Read, and written back only when the element is
        // present.
        int32_t type = static_cast<int32_t>(m_autoMediaPosition.sensorType);
        if (BoostXmlValue::Get_Optional(*media, "SensorType", type))
            m_autoMediaPosition.sensorType = static_cast<ESensorTriggerType>(type);
        BoostXmlValue::Get_Optional(*media, "Length_mm", m_autoMediaPosition.length_mm);
    }
    return true;
}

// Both conditions are needed: a trigger kind with bit -1 is not in use, nor is bit 3 with trigger
// None. Bit 0 is an ordinary input and counts as wired.
bool CSerialize_SensorConfig::SensorParam_IsUsed(const SCertainSensorParam& sensor)
{
    return sensor.TriggerType != ESensorTriggerType::None && sensor.Key.bitNumber != -1;
}

bool CSerialize_SensorConfig::SensorParam_DisplayName_list(std::vector<std::wstring>& names) const
{
    KLOG_SCOPE();
    // Cleared before the check, so a false return leaves no names from an earlier call. On
    // success, index i in names belongs to index i in SensorParam_list, with repeated names kept.
    names.clear();
    if (m_inputs.empty())
    {
        KLOG(Error) << "failure: no sensor inputs configured";
        return false;
    }
    for (const SSensorParam& input : m_inputs)
        names.push_back(input.displayName);
    return true;
}

// Does not log a miss, unlike the name list above; the return value is the only sign of it.
bool CSerialize_SensorConfig::SensorParam_Key_2_DisplayName(const SSensorParam_Key& key, std::wstring& name) const
{
    for (const SSensorParam& input : m_inputs)
        if (input.key == key)
        {
            name = input.displayName;
            return true;
        }
    return false;
}

// The text must match exactly, including case. If two inputs share a display name, this gives the
// key of the first, so turning the second one's key into a name and back yields a different key.
bool CSerialize_SensorConfig::SensorParam_DisplayName_2_Key(const std::wstring& name, SSensorParam_Key& key) const
{
    for (const SSensorParam& input : m_inputs)
        if (input.displayName == name)
        {
            key = input.key;
            return true;
        }
    return false;
}
