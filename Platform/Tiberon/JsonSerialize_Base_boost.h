#pragma once
// Base of the boost.json documents (the RIP library's messages of that flavour): the shared base of
// JsonSerialize_Base_T.h over a boost.json object. A text whose root is not an object is refused
// ("failure"), so Root_Read always gets an object; nesting is bounded by the parser's own depth
// option. Writing keeps the order in which Root_Write puts the keys.
//
// Only boost/json/fwd.hpp here: the JSON library itself stays in the sources.
#include <iosfwd>
#include <sstream>

#include <boost/json/fwd.hpp>

#include "JsonSerialize_Base_T.h"

extern template class JsonSerialize_Base_T<boost::json::object, std::ostream, std::stringstream>;

class JsonSerialize_Base_boost : public JsonSerialize_Base_T<boost::json::object, std::ostream, std::stringstream>
{
};
