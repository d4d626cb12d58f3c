#include "SerializeData_Base.h"

#include <boost/property_tree/ptree.hpp>

namespace pt = boost::property_tree;

bool SerializeData_Base::Serialize(pt::ptree& parent) const
{
    pt::ptree own;
    if (!Data_Write(own))
        return false;
    parent.add_child(pt::ptree::path_type(xml_tag(), '\0'), own);
    return true;
}
