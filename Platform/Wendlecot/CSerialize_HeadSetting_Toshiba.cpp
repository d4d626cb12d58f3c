#include "CSerialize_HeadSetting_Toshiba.h"

#include <boost/property_tree/ptree.hpp>
#include <string>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_HeadSetting_Toshiba& GC_Helper::HeadSetting_Toshiba()
{
    return GC_Settings_Instance<CSerialize_HeadSetting_Toshiba>();
}

SWaveVolTemp_Single CSerialize_HeadSetting_Toshiba::WaveVolTemp_Single_value(int index) const
{
    if (index < 0 || index >= ChannelCount)
        return {};
    return m_channels[static_cast<size_t>(index)];
}

bool CSerialize_HeadSetting_Toshiba::WaveVolTemp_Single_Update(int index, const SWaveVolTemp_Single& record)
{
    KLOG_SCOPE();
    if (index < 0 || index >= ChannelCount)
    {
        KLOG(Error) << "failure: channel index " << index;
        return false;
    }
    m_channels[static_cast<size_t>(index)] = record;
    return true;
}

bool CSerialize_HeadSetting_Toshiba::Formula_Set(int inkVoltageCurve, float exvt, int modeValue, bool save)
{
    m_inkVoltageCurve = inkVoltageCurve;
    m_exvt = exvt;
    m_modeValue = modeValue;
    return !save || Serialize();
}

bool CSerialize_HeadSetting_Toshiba::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("HeadSetting_Toshiba", "");
    node.put("InkVoltageCueve", m_inkVoltageCurve);
    node.put("ToshiBaExvt", m_exvt);
    node.put("ToshiBaModeValue", m_modeValue);
    pt::ptree& list = node.add("WaveVolTemp_Single_list", "");
    for (const SWaveVolTemp_Single& channel : m_channels)
    {
        pt::ptree& item = list.add("Channel", "");
        for (size_t i = 0; i < channel.Values.size(); ++i)
            item.put("Value_" + std::to_string(i), channel.Values[i]);
    }
    return true;
}

bool CSerialize_HeadSetting_Toshiba::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("HeadSetting_Toshiba");
    if (!node)
        return true;
    int32_t curve = m_inkVoltageCurve;
    float exvt = m_exvt;
    int32_t mode = m_modeValue;
    BoostXmlValue::Get_Optional(*node, "InkVoltageCueve", curve);
    BoostXmlValue::Get_Optional(*node, "ToshiBaExvt", exvt);
    BoostXmlValue::Get_Optional(*node, "ToshiBaModeValue", mode);
    std::vector<SWaveVolTemp_Single> channels = m_channels;
    if (const auto list = node->get_child_optional("WaveVolTemp_Single_list"))
    {
        // Channels beyond the sixteenth are ignored; missing ones keep their values.
        size_t index = 0;
        for (const auto& [key, item] : *list)
        {
            if (key != "Channel" || index >= channels.size())
                continue;
            for (size_t i = 0; i < channels[index].Values.size(); ++i)
                BoostXmlValue::Get_Optional(item, "Value_" + std::to_string(i), channels[index].Values[i]);
            ++index;
        }
    }
    m_inkVoltageCurve = curve;
    m_exvt = exvt;
    m_modeValue = mode;
    m_channels = std::move(channels);
    return true;
}
