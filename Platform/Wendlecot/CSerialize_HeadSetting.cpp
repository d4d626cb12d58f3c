#include "CSerialize_HeadSetting.h"

#include <algorithm>
#include <typeinfo>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_HeadSetting& GC_Helper::HeadSetting()
{
    return GC_Settings_Instance<CSerialize_HeadSetting>();
}

bool HeadSetting_Waveform::commonData_Set(const SCommonData& value)
{
    if (wendlecot_detail::RecordSet_Refused(typeid(SCommonData)))
        return false;
    m_data = value;
    return true;
}

bool HeadSetting_Waveform::voltageStyleInfo_Set(const SCurValueAndList<EVoltageStyle>& value)
{
    if (wendlecot_detail::RecordSet_Refused(typeid(value)))
        return false;
    m_voltageStyle = value;
    return true;
}

bool HeadSetting_Waveform::GlobalVoltage_Set(int32_t value)
{
    if (wendlecot_detail::RecordSet_Refused(typeid(value)))
        return false;
    m_globalVoltage = value;
    return true;
}

bool HeadSetting_Waveform::Voltage_Single_Update(const SVoltage_Single& entry)
{
    if (wendlecot_detail::RecordSet_Refused(typeid(entry)))
        return false;
    const auto found = std::find_if(m_voltages.begin(), m_voltages.end(),
                                    [&](const SVoltage_Single& stored) { return stored.name == entry.name; });
    if (found == m_voltages.end())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no voltage entry " << Gbk_Of(entry.name);
        return false;
    }
    *found = entry;
    return true;
}

int HeadSetting_Waveform::Waveform2SpeedmodeUsb_Get(int)
{
    return 4;
}

int HeadSetting_Waveform::WaveformUsb_Get(int head) const
{
    if (head < 0 || static_cast<size_t>(head) >= m_waveformUsb.size())
        return 1;
    return m_waveformUsb[static_cast<size_t>(head)];
}

namespace
{
template <class T> T HeadSetting_ListValue(const std::vector<T>& values, int head)
{
    if (head < 0 || static_cast<size_t>(head) >= values.size())
        return T{};
    return values[static_cast<size_t>(head)];
}

void HeadSetting_FloatsWrite(pt::ptree& parent, const char* name, const std::vector<float>& values)
{
    pt::ptree node;
    for (const float value : values)
        node.add("Item", value);
    parent.add_child(name, node);
}

// As Numbers_Read, for decimal values: absent keeps the list, an unreadable item fails the load.
void HeadSetting_FloatsRead(const pt::ptree& parent, const char* name, std::vector<float>& values)
{
    const auto node = parent.get_child_optional(name);
    if (!node)
        return;
    values.clear();
    const std::string element = std::string(name) + ".Item";
    for (const auto& [childName, child] : *node)
    {
        if (childName == "Item")
            values.push_back(BoostXmlValue::Of<float>(child, element));
    }
}
} // namespace

float HeadSetting_Waveform::VoltOffseUsb_Get(int head) const
{
    return HeadSetting_ListValue(m_voltTemp.VoltOffseUsb_list, head);
}

int HeadSetting_Waveform::WaveFormBaseVoltage_Get(int head) const
{
    return HeadSetting_ListValue(m_voltTemp.WaveFormBaseVoltage_list, head);
}

float HeadSetting_Waveform::Temperature_target_Get(int head) const
{
    return HeadSetting_ListValue(m_voltTemp.Temperature_target_list, head);
}

float HeadSetting_Waveform::Temperature_offset_Get(int head) const
{
    return HeadSetting_ListValue(m_voltTemp.Temperature_offset_list, head);
}

namespace
{
// The list grows to the head (new entries fill); a head outside 0-127 is refused.
template <class TValue>
bool HeadSetting_ListValue_Set(std::vector<TValue>& list, int head, TValue value, const char* what, TValue fill = TValue{})
{
    if (head < 0 || head >= HeadSetting_Waveform::BaseVoltageHeads_Max)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << what << " of head " << head;
        return false;
    }
    if (static_cast<size_t>(head) >= list.size())
        list.resize(static_cast<size_t>(head) + 1, fill);
    list[static_cast<size_t>(head)] = value;
    return true;
}
} // namespace

bool HeadSetting_Waveform::WaveFormBaseVoltage_Set(int head, int voltage)
{
    return HeadSetting_ListValue_Set(m_voltTemp.WaveFormBaseVoltage_list, head, int32_t(voltage), "base voltage");
}

bool HeadSetting_Waveform::Temperature_target_Set(int head, float value)
{
    return HeadSetting_ListValue_Set(m_voltTemp.Temperature_target_list, head, value, "temperature target");
}

bool HeadSetting_Waveform::Temperature_offset_Set(int head, float value)
{
    return HeadSetting_ListValue_Set(m_voltTemp.Temperature_offset_list, head, value, "temperature offset");
}

bool HeadSetting_Waveform::VoltOffseUsb_Set(int head, float volts)
{
    return HeadSetting_ListValue_Set(m_voltTemp.VoltOffseUsb_list, head, volts, "offset voltage");
}

bool HeadSetting_Waveform::WaveformUsb_Set(int head, int waveform)
{
    // A head without an entry uses the first waveform.
    return HeadSetting_ListValue_Set(m_waveformUsb, head, int32_t(waveform), "waveform", int32_t(1));
}

std::wstring HeadSetting_Waveform::WaveformExtNameUsb_Get(int index) const
{
    if (index >= 0 && static_cast<size_t>(index) < m_waveformExtNameUsb.size())
        return m_waveformExtNameUsb[static_cast<size_t>(index)];
    return L"Wave" + std::to_wstring(index + 1);
}

bool CSerialize_HeadSetting::Root_Write(pt::ptree& root) const
{
    pt::ptree waveform;
    waveform.put("Enable", m_waveform.m_enable);
    Numbers_Write(waveform, "WaveformUsb_list", m_waveform.m_waveformUsb);
    const HeadSetting_Waveform::SCommonData& data = m_waveform.m_data;
    waveform.put("CommonData.waveformMode", static_cast<int32_t>(data.waveformMode));
    waveform.put("CommonData.customWaveform", data.customWaveform);
    waveform.put("CommonData.customWaveformName", Gbk_Of(data.customWaveformName));
    waveform.put("VoltageStyle", static_cast<int32_t>(m_waveform.m_voltageStyle.CurValue));
    Numbers_Write(waveform, "VoltageStyle_list", m_waveform.m_voltageStyle.List);
    waveform.put("GlobalVoltage", m_waveform.m_globalVoltage);
    pt::ptree voltages;
    for (const SVoltage_Single& entry : m_waveform.m_voltages)
    {
        pt::ptree item;
        item.put("Name", Gbk_Of(entry.name));
        Numbers_Write(item, "Values", entry.values);
        voltages.add_child("Item", item);
    }
    waveform.add_child("Voltage_Single_list", voltages);
    const HeadSetting_Waveform::SVoltTemp& voltTemp = m_waveform.m_voltTemp;
    HeadSetting_FloatsWrite(waveform, "VoltOffseUsb_list", voltTemp.VoltOffseUsb_list);
    Numbers_Write(waveform, "WaveFormBaseVoltage_list", voltTemp.WaveFormBaseVoltage_list);
    HeadSetting_FloatsWrite(waveform, "Temperature_target_list", voltTemp.Temperature_target_list);
    HeadSetting_FloatsWrite(waveform, "Temperature_offset_list", voltTemp.Temperature_offset_list);
    waveform.put("McuNewCommProtocol", voltTemp.McuNewCommProtocol);
    pt::ptree names;
    for (const std::wstring& name : m_waveform.m_waveformExtNameUsb)
        names.add("Item", Gbk_Of(name));
    waveform.add_child("WaveformExtNameUsb_list", names);
    root.add_child("Waveform", waveform);
    return true;
}

bool CSerialize_HeadSetting::Root_Read(const pt::ptree& root)
{
    const auto waveform = root.get_child_optional("Waveform");
    if (!waveform)
        return true;
    BoostXmlValue::Get_Optional(*waveform, "Enable", m_waveform.m_enable);
    Numbers_Read(*waveform, "WaveformUsb_list", m_waveform.m_waveformUsb);
    HeadSetting_Waveform::SCommonData& data = m_waveform.m_data;
    int32_t mode = static_cast<int32_t>(data.waveformMode);
    if (BoostXmlValue::Get_Optional(*waveform, "CommonData.waveformMode", mode))
        data.waveformMode = static_cast<EWaveformMode>(mode);
    BoostXmlValue::Get_Optional(*waveform, "CommonData.customWaveform", data.customWaveform);
    std::string name;
    if (BoostXmlValue::Get_Optional(*waveform, "CommonData.customWaveformName", name))
        data.customWaveformName = Wide_Of(name);
    int32_t style = static_cast<int32_t>(m_waveform.m_voltageStyle.CurValue);
    if (BoostXmlValue::Get_Optional(*waveform, "VoltageStyle", style))
        m_waveform.m_voltageStyle.CurValue = static_cast<EVoltageStyle>(style);
    Numbers_Read(*waveform, "VoltageStyle_list", m_waveform.m_voltageStyle.List);
    BoostXmlValue::Get_Optional(*waveform, "GlobalVoltage", m_waveform.m_globalVoltage);
    if (const auto voltages = waveform->get_child_optional("Voltage_Single_list"))
    {
        std::vector<SVoltage_Single> entries;
        for (const auto& [itemName, item] : *voltages)
        {
            if (itemName != "Item")
                continue;
            SVoltage_Single entry;
            std::string entryName;
            if (BoostXmlValue::Get_Optional(item, "Name", entryName))
                entry.name = Wide_Of(entryName);
            Numbers_Read(item, "Values", entry.values);
            entries.push_back(std::move(entry));
        }
        m_waveform.m_voltages = std::move(entries);
    }
    HeadSetting_Waveform::SVoltTemp& voltTemp = m_waveform.m_voltTemp;
    HeadSetting_FloatsRead(*waveform, "VoltOffseUsb_list", voltTemp.VoltOffseUsb_list);
    Numbers_Read(*waveform, "WaveFormBaseVoltage_list", voltTemp.WaveFormBaseVoltage_list);
    HeadSetting_FloatsRead(*waveform, "Temperature_target_list", voltTemp.Temperature_target_list);
    HeadSetting_FloatsRead(*waveform, "Temperature_offset_list", voltTemp.Temperature_offset_list);
    BoostXmlValue::Get_Optional(*waveform, "McuNewCommProtocol", voltTemp.McuNewCommProtocol);
    if (const auto names = waveform->get_child_optional("WaveformExtNameUsb_list"))
    {
        std::vector<std::wstring> read;
        for (const auto& [itemName, item] : *names)
            if (itemName == "Item")
                read.push_back(Wide_Of(item.get_value<std::string>()));
        m_waveform.m_waveformExtNameUsb = std::move(read);
    }
    return true;
}
