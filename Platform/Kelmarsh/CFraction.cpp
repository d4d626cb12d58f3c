#include "CFraction.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

bool CFraction::Serialize(pt::ptree& tree, const std::string& name) const
{
    pt::ptree node;
    node.add("numerator", m_numerator);
    node.add("denominator", m_denominator);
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
    return Value_Set(*numerator, *denominator);
}
