#include "SDescription_Cali.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

bool SDescription_Cali_Multiple::Serialize(pt::ptree& parent, std::string key) const
{
    KLOG_SCOPE();
    if (key.empty())
    {
        KLOG(Error) << "failure: empty description key";
        return false;
    }
    pt::ptree node;
    for (const auto& description : m_description_list)
        node.add("Description", description.text);
    parent.add_child(key, node);
    return true;
}

bool SDescription_Cali_Multiple::Deserialize_from_parentNode(const pt::ptree& parent, std::string key)
{
    KLOG_SCOPE();
    const auto node = parent.get_child_optional(pt::ptree::path_type(key, '\0'));
    if (!node)
        return true;
    std::vector<SDescription_Cali_Common> list;
    for (const auto& [name, child] : *node)
    {
        if (name != "Description")
            continue;
        if (!child.empty())
        {
            KLOG(Error) << "failure: description of " << key << " holds elements instead of text";
            return false;
        }
        list.push_back({child.data()});
    }
    m_description_list = std::move(list);
    return true;
}
