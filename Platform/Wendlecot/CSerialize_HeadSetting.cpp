#include "CSerialize_HeadSetting.h"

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

int HeadSetting_Waveform::WaveformUsb_Get(int head) const
{
    if (head < 0 || static_cast<size_t>(head) >= m_data.WaveformUsb_list.size())
        return 1;
    return m_data.WaveformUsb_list[static_cast<size_t>(head)];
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

bool HeadSetting_Waveform::WaveFormBaseVoltage_Set(int head, int voltage)
{
    if (head < 0 || head >= BaseVoltageHeads_Max)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: base voltage of head " << head;
        return false;
    }
    std::vector<int32_t>& list = m_voltTemp.WaveFormBaseVoltage_list;
    if (static_cast<size_t>(head) >= list.size())
        list.resize(static_cast<size_t>(head) + 1, 0);
    list[static_cast<size_t>(head)] = voltage;
    return true;
}

bool CSerialize_HeadSetting::Root_Write(pt::ptree& root) const
{
    pt::ptree waveform;
    Numbers_Write(waveform, "WaveformUsb_list", m_waveform.m_data.WaveformUsb_list);
    const HeadSetting_Waveform::SVoltTemp& voltTemp = m_waveform.m_voltTemp;
    HeadSetting_FloatsWrite(waveform, "VoltOffseUsb_list", voltTemp.VoltOffseUsb_list);
    Numbers_Write(waveform, "WaveFormBaseVoltage_list", voltTemp.WaveFormBaseVoltage_list);
    HeadSetting_FloatsWrite(waveform, "Temperature_target_list", voltTemp.Temperature_target_list);
    HeadSetting_FloatsWrite(waveform, "Temperature_offset_list", voltTemp.Temperature_offset_list);
    waveform.put("McuNewCommProtocol", voltTemp.McuNewCommProtocol);
    root.add_child("Waveform", waveform);
    return true;
}

bool CSerialize_HeadSetting::Root_Read(const pt::ptree& root)
{
    const auto waveform = root.get_child_optional("Waveform");
    if (!waveform)
        return true;
    // Read into copies, so that a value that cannot be read changes nothing.
    HeadSetting_Waveform::SCommonData data = m_waveform.m_data;
    HeadSetting_Waveform::SVoltTemp voltTemp = m_waveform.m_voltTemp;
    Numbers_Read(*waveform, "WaveformUsb_list", data.WaveformUsb_list);
    HeadSetting_FloatsRead(*waveform, "VoltOffseUsb_list", voltTemp.VoltOffseUsb_list);
    Numbers_Read(*waveform, "WaveFormBaseVoltage_list", voltTemp.WaveFormBaseVoltage_list);
    HeadSetting_FloatsRead(*waveform, "Temperature_target_list", voltTemp.Temperature_target_list);
    HeadSetting_FloatsRead(*waveform, "Temperature_offset_list", voltTemp.Temperature_offset_list);
    BoostXmlValue::Get_Optional(*waveform, "McuNewCommProtocol", voltTemp.McuNewCommProtocol);
    m_waveform.m_data = std::move(data);
    m_waveform.m_voltTemp = std::move(voltTemp);
    return true;
}
