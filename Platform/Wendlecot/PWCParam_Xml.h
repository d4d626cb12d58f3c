#pragma once
// Step records as XML elements (private to this library): the programme lists and the automatic
// cleaning settings store steps the same way.
#include <boost/property_tree/ptree.hpp>
#include <memory>

#include "PWCParam_Base.h"

namespace wendlecot_pwc
{
// Writes the step's "Type" and its fields below node.
void Step_Write(boost::property_tree::ptree& node, const PWCParam_Base& step);
// The step of node's "Type" with its optional "name"; an unknown type or unreadable field throws
// BoostXmlReadError.
std::unique_ptr<PWCParam_Base> Step_Read(const boost::property_tree::ptree& node);
// The same without the name.
std::unique_ptr<PWCParam_Base> Step_Read_Fields(const boost::property_tree::ptree& node);
} // namespace wendlecot_pwc
