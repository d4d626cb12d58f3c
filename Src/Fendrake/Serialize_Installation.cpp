#include "Serialize_Installation.h"

#include <boost/property_tree/ptree.hpp>

#include "StringUtils.h"

#ifndef FENDRAKE_INITIAL_PASSWORD
#error "FENDRAKE_INITIAL_PASSWORD is set by the build"
#endif

namespace pt = boost::property_tree;

Serialize_Installation::Serialize_Installation()
    : InitialPassword(StringUtils::string_2_wstring(FENDRAKE_INITIAL_PASSWORD, CCharSetName::UTF_8))
{
}

bool Serialize_Installation::Root_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.put("InitialPassword", StringUtils::wstring_2_string(InitialPassword, CCharSetName::GBK));
    if (!AccessLevel.empty())
        node.put("AccessLevel", StringUtils::wstring_2_string(AccessLevel, CCharSetName::GBK));
    root.add_child("SInstallation", node);
    return true;
}

bool Serialize_Installation::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("SInstallation");
    if (!node)
        return true;
    if (const auto text = node->get_optional<std::string>("InitialPassword"))
        InitialPassword = StringUtils::string_2_wstring(*text, CCharSetName::GBK);
    if (const auto text = node->get_optional<std::string>("AccessLevel"))
        AccessLevel = StringUtils::string_2_wstring(*text, CCharSetName::GBK);
    return true;
}
