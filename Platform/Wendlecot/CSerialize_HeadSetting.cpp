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

int HeadSetting_Waveform::WaveformUsb_Get(int head) const
{
    if (head < 0 || static_cast<size_t>(head) >= m_waveformUsb.size())
        return 1;
    return m_waveformUsb[static_cast<size_t>(head)];
}

bool CSerialize_HeadSetting::Root_Write(pt::ptree& root) const
{
    pt::ptree waveform;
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
    root.add_child("Waveform", waveform);
    return true;
}

bool CSerialize_HeadSetting::Root_Read(const pt::ptree& root)
{
    const auto waveform = root.get_child_optional("Waveform");
    if (!waveform)
        return true;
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
    return true;
}
