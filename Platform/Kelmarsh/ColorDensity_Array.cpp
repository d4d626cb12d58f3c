#include "ColorDensity_Array.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

namespace
{
bool Density_IsValid(int32_t density)
{
    return density >= 0 && density <= 100;
}
} // namespace

bool ColorDensity_Array::ColorDensity_list(const std::vector<SColorDensity>& list)
{
    KLOG_SCOPE();
    for (const auto& entry : list)
    {
        if (!Density_IsValid(entry.Density))
        {
            KLOG(Error) << "failure: colour density " << entry.Density << " outside 0..100";
            return false;
        }
    }
    m_list = list;
    return true;
}

bool ColorDensity_Array::ColorDensity_get(EColorCode code, SColorDensity& out) const
{
    for (const auto& entry : m_list)
    {
        if (entry.ColorCode == code)
        {
            out = entry;
            return true;
        }
    }
    return false;
}

bool ColorDensity_Array::Data_Write(pt::ptree& own) const
{
    for (const auto& entry : m_list)
    {
        pt::ptree item;
        item.add("ColorCode", static_cast<int32_t>(entry.ColorCode));
        item.add("Density", entry.Density);
        item.add("DensityExtra", entry.DensityExtra);
        item.add("InkMultiple", entry.InkMultiple);
        own.add_child("ColorDensity", item);
    }
    return true;
}

bool ColorDensity_Array::Deserialize(const pt::ptree& own)
{
    KLOG_SCOPE();
    std::vector<SColorDensity> list;
    for (const auto& [name, item] : own)
    {
        if (name != "ColorDensity")
            continue;
        const auto code = item.get_optional<int32_t>("ColorCode");
        const auto density = item.get_optional<int32_t>("Density");
        if (!code || !density || *code < 0 || !Density_IsValid(*density))
        {
            KLOG(Error) << "failure: unreadable colour density entry";
            return false;
        }
        SColorDensity entry{static_cast<EColorCode>(*code), *density};
        const auto extra = item.get_optional<std::string>("DensityExtra");
        const auto multiple = item.get_optional<std::string>("InkMultiple");
        const auto extraValue = item.get_optional<int32_t>("DensityExtra");
        const auto multipleValue = item.get_optional<int32_t>("InkMultiple");
        if ((extra && !extraValue) || (multiple && !multipleValue))
        {
            KLOG(Error) << "failure: unreadable colour density entry";
            return false;
        }
        entry.DensityExtra = extraValue.value_or(0);
        entry.InkMultiple = multipleValue.value_or(1);
        list.push_back(entry);
    }
    m_list = std::move(list);
    return true;
}
