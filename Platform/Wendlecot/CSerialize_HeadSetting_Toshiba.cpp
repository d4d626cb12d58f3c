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

std::vector<SWaveVolTemp_Single> CSerialize_HeadSetting_Toshiba::WaveVolTemp_Single_list() const
{
    std::lock_guard<std::mutex> lock(m_channelsLock.mutex);
    return m_channels;
}

SWaveVolTemp_Single CSerialize_HeadSetting_Toshiba::WaveVolTemp_Single_value(int index) const
{
    if (index < 0 || index >= ChannelCount)
        return {};
    std::lock_guard<std::mutex> lock(m_channelsLock.mutex);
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
    std::lock_guard<std::mutex> lock(m_channelsLock.mutex);
    m_channels[static_cast<size_t>(index)] = record;
    return true;
}

bool CSerialize_HeadSetting_Toshiba::WaveVolTemp_Single_Field_Set(int index, int field, float value)
{
    KLOG_SCOPE();
    if (index < 0 || index >= ChannelCount || field < 0 || field >= static_cast<int>(SWaveVolTemp_Single{}.Values.size()))
    {
        KLOG(Error) << "failure: channel " << index << ", value " << field;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_channelsLock.mutex);
    m_channels[static_cast<size_t>(index)].Values[static_cast<size_t>(field)] = value;
    return true;
}

bool CSerialize_HeadSetting_Toshiba::Serialize() const
{
    std::lock_guard<std::mutex> lock(m_channelsLock.mutex);
    return GCSerialize_Base::Serialize();
}

bool CSerialize_HeadSetting_Toshiba::Formula_Set(int inkVoltageCurve, float exvt, int modeValue, bool save)
{
    m_inkVoltageCurve = inkVoltageCurve;
    m_exvt = exvt;
    m_modeValue = modeValue;
    return !save || Serialize();
}

namespace
{
// The board takes the base voltage in twentieths of a volt, in one byte.
bool ToshibaBaseVolt_Fits(float volts)
{
    return volts >= 0.0f && volts * 20.0f < 256.0f;
}
} // namespace

bool CSerialize_HeadSetting_Toshiba::ToshibaBaseVoltfor5v_Set(float volts, bool save)
{
    if (!ToshibaBaseVolt_Fits(volts))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: base voltage " << volts << " V";
        return false;
    }
    return Record_Set(m_baseVoltFor5v, volts, save);
}

bool CSerialize_HeadSetting_Toshiba::headselected_get(int head) const
{
    return head >= 0 && static_cast<size_t>(head) < m_job.HeadSelected.size() &&
           m_job.HeadSelected[static_cast<size_t>(head)];
}

int CSerialize_HeadSetting_Toshiba::InkPointIndex_Get(int head) const
{
    if (head < 0 || static_cast<size_t>(head) >= m_job.InkPointIndex.size())
        return 0;
    return m_job.InkPointIndex[static_cast<size_t>(head)];
}

namespace
{
bool ToshibaHead_Valid(int head, const char* what)
{
    if (head >= 0 && head < static_cast<int>(SToshibaJobParam{}.HeadSelected.size()))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << what << " of head " << head;
    return false;
}
} // namespace

bool CSerialize_HeadSetting_Toshiba::headselected_set(int head, bool selected)
{
    if (!ToshibaHead_Valid(head, "selection"))
        return false;
    m_job.HeadSelected[static_cast<size_t>(head)] = selected;
    return true;
}

bool CSerialize_HeadSetting_Toshiba::InkPointIndex_Set(int head, int index)
{
    if (!ToshibaHead_Valid(head, "ink point index"))
        return false;
    m_job.InkPointIndex[static_cast<size_t>(head)] = index;
    return true;
}

bool CSerialize_HeadSetting_Toshiba::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("HeadSetting_Toshiba", "");
    pt::ptree& job = node.add("JobParam", "");
    job.put("WaveTime_SpeedLow", m_job.WaveTime_SpeedLow);
    job.put("WaveTime_SpeedMiddle", m_job.WaveTime_SpeedMiddle);
    job.put("WaveTime_SpeedHigh", m_job.WaveTime_SpeedHigh);
    job.put("DryRun", m_job.DryRun);
    for (size_t i = 0; i < m_job.HeadSelected.size(); ++i)
    {
        job.put("HeadSelected_" + std::to_string(i), m_job.HeadSelected[i]);
        job.put("InkPointIndex_" + std::to_string(i), m_job.InkPointIndex[i]);
    }
    node.put("InkVoltageCueve", m_inkVoltageCurve);
    node.put("ToshiBaExvt", m_exvt);
    node.put("ToshiBaModeValue", m_modeValue);
    node.put("ToshibaBaseVoltfor5v", m_baseVoltFor5v);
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
    float baseVolt = m_baseVoltFor5v;
    BoostXmlValue::Get_Optional(*node, "ToshibaBaseVoltfor5v", baseVolt);
    if (!ToshibaBaseVolt_Fits(baseVolt))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: base voltage " << baseVolt << " V";
        return false;
    }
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
    SToshibaJobParam jobParam = m_job;
    if (const auto job = node->get_child_optional("JobParam"))
    {
        BoostXmlValue::Get_Optional(*job, "WaveTime_SpeedLow", jobParam.WaveTime_SpeedLow);
        BoostXmlValue::Get_Optional(*job, "WaveTime_SpeedMiddle", jobParam.WaveTime_SpeedMiddle);
        BoostXmlValue::Get_Optional(*job, "WaveTime_SpeedHigh", jobParam.WaveTime_SpeedHigh);
        BoostXmlValue::Get_Optional(*job, "DryRun", jobParam.DryRun);
        for (size_t i = 0; i < jobParam.HeadSelected.size(); ++i)
        {
            BoostXmlValue::Get_Optional(*job, "HeadSelected_" + std::to_string(i), jobParam.HeadSelected[i]);
            BoostXmlValue::Get_Optional(*job, "InkPointIndex_" + std::to_string(i), jobParam.InkPointIndex[i]);
        }
    }
    m_job = jobParam;
    m_inkVoltageCurve = curve;
    m_exvt = exvt;
    m_modeValue = mode;
    m_baseVoltFor5v = baseVolt;
    m_channels = std::move(channels);
    return true;
}

bool CSerialize_HeadSetting_Toshiba::WaveTime_speedlow_set(int32_t value, bool save)
{
    SToshibaJobParam copy = m_job;
    copy.WaveTime_SpeedLow = value;
    return JobParam_Set(copy, save);
}

bool CSerialize_HeadSetting_Toshiba::WaveTime_speedmiddle_set(int32_t value, bool save)
{
    SToshibaJobParam copy = m_job;
    copy.WaveTime_SpeedMiddle = value;
    return JobParam_Set(copy, save);
}

bool CSerialize_HeadSetting_Toshiba::WaveTime_speedhigh_set(int32_t value, bool save)
{
    SToshibaJobParam copy = m_job;
    copy.WaveTime_SpeedHigh = value;
    return JobParam_Set(copy, save);
}
