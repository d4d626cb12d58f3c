/*
 * Maps the two logging switches to and from one SCommonData node; both directions must keep the
 * same element names.
 */
#include "Serialize_BoostLog.h"

#include <boost/property_tree/ptree.hpp>

bool Serialize_BoostLog::Root_Write(boost::property_tree::ptree& root) const
{
    boost::property_tree::ptree node;
    node.put("enable_log_file", m_data.enable_log_file ? "true" : "false");
    node.put("auto_flash", m_data.auto_flash ? "true" : "false");
    root.add_child("SCommonData", node);
    return true;
}

bool Serialize_BoostLog::Root_Read(const boost::property_tree::ptree& root)
{
    const auto node = root.get_child_optional("SCommonData");
    // An absent node counts as success and leaves both switches as they are, true by default.
    if (!node)
        return true;
    BoostXmlValue::Get_Optional(*node, "enable_log_file", m_data.enable_log_file);
    BoostXmlValue::Get_Optional(*node, "auto_flash", m_data.auto_flash);
    return true;
}
