#include "CSerialize_Feather.h"

#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_Feather& GC_Helper::Feather()
{
    return GC_Settings_Instance<CSerialize_Feather>();
}

namespace
{
template <class E>
void Feather_Write(pt::ptree& node, const std::string& name, const SCurValueAndList<E>& value)
{
    node.put(name, static_cast<int32_t>(value.CurValue));
    pt::ptree& list = node.add(name + "_list", "");
    for (const E item : value.List)
        list.add("Item", static_cast<int32_t>(item));
}

template <class E>
void Feather_Read(const pt::ptree& node, const std::string& name, SCurValueAndList<E>& value)
{
    int32_t current = static_cast<int32_t>(value.CurValue);
    if (BoostXmlValue::Get_Optional(node, name, current))
        value.CurValue = static_cast<E>(current);
    if (const auto list = node.get_child_optional(name + "_list"))
    {
        std::vector<E> items;
        for (const auto& [item, child] : *list)
        {
            if (item == "Item")
                items.push_back(static_cast<E>(BoostXmlValue::Of<int32_t>(child, name + "_list.Item")));
        }
        value.List = std::move(items);
    }
}
} // namespace

bool CSerialize_Feather::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("SFeatherParam", "");
    Feather_Write(node, "FeatherMode", m_param.FeatherMode);
    node.put("CommonData.Value0", m_param.CommonData.featherValue);
    Feather_Write(node, "FeatherNozzleType", m_param.FeatherNozzleType);
    return true;
}

bool CSerialize_Feather::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("SFeatherParam");
    if (!node)
        return true;
    Feather_Read(*node, "FeatherMode", m_param.FeatherMode);
    BoostXmlValue::Get_Optional(*node, "CommonData.Value0", m_param.CommonData.featherValue);
    Feather_Read(*node, "FeatherNozzleType", m_param.FeatherNozzleType);
    return true;
}
