#include "CSerialize_HeadSetting.h"

#include <boost/property_tree/ptree.hpp>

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

bool CSerialize_HeadSetting::Root_Write(pt::ptree& root) const
{
    pt::ptree waveform;
    Numbers_Write(waveform, "WaveformUsb_list", m_waveform.m_data.WaveformUsb_list);
    root.add_child("Waveform", waveform);
    return true;
}

bool CSerialize_HeadSetting::Root_Read(const pt::ptree& root)
{
    if (const auto waveform = root.get_child_optional("Waveform"))
        Numbers_Read(*waveform, "WaveformUsb_list", m_waveform.m_data.WaveformUsb_list);
    return true;
}
