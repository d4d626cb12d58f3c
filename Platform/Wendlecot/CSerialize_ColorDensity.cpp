#include "CSerialize_ColorDensity.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_ColorDensity& GC_Helper::ColorDensityParam()
{
    return GC_Settings_Instance<CSerialize_ColorDensity>();
}

bool CSerialize_ColorDensity::ColorCodeList_2_ColorDensityList(const std::vector<EColorCode>& colours,
                                                              std::vector<SColorDensity>& densities) const
{
    KLOG_SCOPE();
    std::vector<SColorDensity> result;
    for (const EColorCode colour : colours)
    {
        int32_t density = m_settings.DefaultDensity;
        for (const auto& entry : m_settings.Densities)
        {
            if (entry.ColorCode == colour)
            {
                density = entry.Density;
                break;
            }
        }
        if (density < 0)
        {
            KLOG(Error) << "failure: no colour density for the colour code " << static_cast<int32_t>(colour);
            return false;
        }
        result.push_back({colour, density});
    }
    densities = std::move(result);
    return true;
}

bool CSerialize_ColorDensity::ColorDensity_get(EColorCode colour, SColorDensity& record) const
{
    for (const auto& entry : m_settings.Densities)
    {
        if (entry.ColorCode == colour)
        {
            record = entry;
            return true;
        }
    }
    if (m_settings.DefaultDensity < 0)
        return false;
    record = SColorDensity{};
    record.ColorCode = colour;
    record.Density = m_settings.DefaultDensity;
    return true;
}

bool CSerialize_ColorDensity::ColorDensity_set(const SColorDensity& record, bool save)
{
    SColorDensitySettings settings = m_settings;
    bool replaced = false;
    for (auto& entry : settings.Densities)
    {
        if (entry.ColorCode == record.ColorCode)
        {
            entry = record;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        settings.Densities.push_back(record);
    return Record_Set(m_settings, settings, save);
}

bool CSerialize_ColorDensity::Root_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.add("DefaultDensity", m_settings.DefaultDensity);
    for (const auto& entry : m_settings.Densities)
    {
        pt::ptree item;
        item.add("ColorCode", static_cast<int32_t>(entry.ColorCode));
        item.add("Density", entry.Density);
        item.add("DensityExtra", entry.DensityExtra);
        item.add("InkMultiple", entry.InkMultiple);
        node.add_child("SColorDensity", item);
    }
    root.add_child("SColorDensitySettings", node);
    pt::ptree dotSize;
    dotSize.add("d0", m_inkDotSize.d0);
    dotSize.add("d1", m_inkDotSize.d1);
    dotSize.add("d2", m_inkDotSize.d2);
    dotSize.add("d3", m_inkDotSize.d3);
    root.add_child("SInkDotSize", dotSize);
    root.put("ColorDensityCommonData.densityExtra_Show", m_commonData.densityExtra_Show);
    return true;
}

bool CSerialize_ColorDensity::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "ColorDensityCommonData.densityExtra_Show", m_commonData.densityExtra_Show);
    if (const auto dotSize = root.get_child_optional("SInkDotSize"))
    {
        m_inkDotSize.d0 = BoostXmlValue::Get<float>(*dotSize, "d0");
        m_inkDotSize.d1 = BoostXmlValue::Get<float>(*dotSize, "d1");
        m_inkDotSize.d2 = BoostXmlValue::Get<float>(*dotSize, "d2");
        m_inkDotSize.d3 = BoostXmlValue::Get<float>(*dotSize, "d3");
    }
    const auto node = root.get_child_optional("SColorDensitySettings");
    if (!node)
        return true;
    BoostXmlValue::Get_Optional(*node, "DefaultDensity", m_settings.DefaultDensity);
    m_settings.Densities.clear();
    for (const auto& [name, item] : *node)
    {
        if (name != "SColorDensity")
            continue;
        SColorDensity entry{static_cast<EColorCode>(BoostXmlValue::Get<int32_t>(item, "ColorCode")),
                            BoostXmlValue::Get<int32_t>(item, "Density")};
        BoostXmlValue::Get_Optional(item, "DensityExtra", entry.DensityExtra);
        BoostXmlValue::Get_Optional(item, "InkMultiple", entry.InkMultiple);
        m_settings.Densities.push_back(entry);
    }
    return true;
}
