#include "CFraction.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

bool CFraction::Serialize(pt::ptree& tree, const std::string& name) const
{
    pt::ptree node;
    node.add("numerator", m_numerator);
    node.add("denominator", m_denominator);
    if (!m_unitId_shutdown.empty())
    {
        pt::ptree& list = node.add("UnitId_shutdown", "");
        for (const int32_t unitId : m_unitId_shutdown)
            list.add("Item", unitId);
    }
    tree.add_child(pt::ptree::path_type(name, '\0'), node);
    return true;
}

bool CFraction::Deserialize(const pt::ptree& fractionTree)
{
    KLOG_SCOPE();
    const auto numerator = fractionTree.get_optional<int32_t>("numerator");
    const auto denominator = fractionTree.get_optional<int32_t>("denominator");
    if (!numerator || !denominator)
    {
        KLOG(Error) << "failure: fraction without readable numerator and denominator";
        return false;
    }
    std::vector<int32_t> unitIds;
    if (const auto list = fractionTree.get_child_optional("UnitId_shutdown"))
        for (const auto& [name, item] : *list)
        {
            if (name != "Item")
                continue;
            const auto unitId = item.get_value_optional<int32_t>();
            if (!unitId)
            {
                KLOG(Error) << "failure: unreadable UnitId_shutdown.Item \"" << item.data() << "\"";
                return false;
            }
            unitIds.push_back(*unitId);
        }
    if (!Value_Set(*numerator, *denominator))
        return false;
    m_unitId_shutdown = std::move(unitIds);
    return true;
}
