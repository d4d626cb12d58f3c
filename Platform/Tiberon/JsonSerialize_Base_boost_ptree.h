#pragma once
// Base of the property-tree documents (the RIP library's messages of that flavour): the shared base of
// JsonSerialize_Base_T.h over a property tree of narrow strings, turned into text and back by the
// property tree's own JSON writer and reader. That writer puts every value on the wire as a string
// (a decimal text 100 travels as "100") and arrays as children with empty keys; a tree written and
// read back gives the same tree. A read hands on whatever root the text holds (an array's items are
// children with empty keys, a plain value is the root's data). The reader recurses once per level, so
// a text nested deeper than MaxNesting never reaches it.
//
// Only boost/property_tree/ptree_fwd.hpp here: the property tree itself stays in the sources.
#include <sstream>

#include <boost/property_tree/ptree_fwd.hpp>

#include "JsonSerialize_Base_T.h"

extern template class JsonSerialize_Base_T<boost::property_tree::ptree, std::stringstream, std::stringstream>;

class JsonSerialize_Base_boost_ptree
    : public JsonSerialize_Base_T<boost::property_tree::ptree, std::stringstream, std::stringstream>
{
};
