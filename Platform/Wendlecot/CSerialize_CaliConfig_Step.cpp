#include "CSerialize_CaliConfig_Step.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_CaliConfig_Step& GC_Helper::CaliConfig_Step()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_Step>();
}

bool GC_Helper::Pattern_ColorGroupInfo(CColorGroupInfo& group)
{
    KLOG_SCOPE();
    CColorGroupInfo* found = nullptr;
    const std::wstring& key = CaliConfig_Step().CaliConfig().Pattern_ColorGroupKey;
    if (!ColorGroup().ItemInfo_by_Key(key, found) || !found)
    {
        KLOG(Error) << "failure: no pattern colour group " << Gbk_Of(key);
        return false;
    }
    group = *found;
    return true;
}

bool CSerialize_CaliConfig_Step::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("CaliConfig_Step", "");
    for (size_t i = 0; i < m_config.CommonData.size(); ++i)
        node.put("CommonData.Value" + std::to_string(i), m_config.CommonData[i]);
    node.put("Pattern_ColorGroupKey", Gbk_Of(m_config.Pattern_ColorGroupKey));
    node.put("UsedNozzleCount.numerator", m_config.UsedNozzleCount.Numerator());
    node.put("UsedNozzleCount.denominator", m_config.UsedNozzleCount.Denominator());
    return true;
}

bool CSerialize_CaliConfig_Step::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("CaliConfig_Step");
    if (!node)
        return true;
    for (size_t i = 0; i < m_config.CommonData.size(); ++i)
        BoostXmlValue::Get_Optional(*node, "CommonData.Value" + std::to_string(i), m_config.CommonData[i]);
    std::string key;
    if (BoostXmlValue::Get_Optional(*node, "Pattern_ColorGroupKey", key))
        m_config.Pattern_ColorGroupKey = Wide_Of(key);
    int32_t numerator = m_config.UsedNozzleCount.Numerator();
    int32_t denominator = m_config.UsedNozzleCount.Denominator();
    BoostXmlValue::Get_Optional(*node, "UsedNozzleCount.numerator", numerator);
    BoostXmlValue::Get_Optional(*node, "UsedNozzleCount.denominator", denominator);
    if (!m_config.UsedNozzleCount.Value_Set(numerator, denominator))
    {
        KLOG(Error) << "failure: unreadable used-nozzle fraction";
        return false;
    }
    return true;
}
