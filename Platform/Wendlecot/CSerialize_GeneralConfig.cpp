#include "CSerialize_GeneralConfig.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_GeneralConfig& GC_Helper::GeneralConfig()
{
    return GC_Settings_Instance<CSerialize_GeneralConfig>();
}

bool CSerialize_GeneralConfig::ColorGroup_vs_UsedNozzleCount_get(const std::wstring& colorGroupKey,
                                                                 CFraction& fraction) const
{
    for (const auto& [key, stored] : m_usedNozzleCounts)
    {
        if (key == colorGroupKey)
        {
            fraction = stored;
            return true;
        }
    }
    return false;
}

bool CSerialize_GeneralConfig::ColorGroup_vs_UsedNozzleCount_set(const std::wstring& colorGroupKey,
                                                                 const CFraction& fraction, bool save)
{
    auto list = m_usedNozzleCounts;
    bool found = false;
    for (auto& [key, stored] : list)
    {
        if (key == colorGroupKey)
        {
            stored = fraction;
            found = true;
        }
    }
    if (!found)
        list.emplace_back(colorGroupKey, fraction);
    return Record_Set(m_usedNozzleCounts, list, save);
}

bool CSerialize_GeneralConfig::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& [key, fraction] : m_usedNozzleCounts)
    {
        pt::ptree item;
        item.add("ColorGroupKey", Gbk_Of(key));
        item.add("numerator", fraction.Numerator());
        item.add("denominator", fraction.Denominator());
        list.add_child("UsedNozzleCount", item);
    }
    root.add_child("ColorGroup_vs_UsedNozzleCount", list);
    return true;
}

bool CSerialize_GeneralConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto list = root.get_child_optional("ColorGroup_vs_UsedNozzleCount");
    if (!list)
        return true;
    m_usedNozzleCounts.clear();
    for (const auto& [name, item] : *list)
    {
        if (name != "UsedNozzleCount")
            continue;
        CFraction fraction;
        if (!fraction.Value_Set(BoostXmlValue::Get<int32_t>(item, "numerator"),
                                BoostXmlValue::Get<int32_t>(item, "denominator")))
        {
            KLOG(Error) << "failure: unreadable used-nozzle fraction";
            return false;
        }
        m_usedNozzleCounts.emplace_back(Wide_Of(BoostXmlValue::Get<std::string>(item, "ColorGroupKey")), fraction);
    }
    return true;
}
