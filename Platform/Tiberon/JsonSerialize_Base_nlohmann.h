#pragma once
// Base of every nlohmann-json document (the RIP service's commands and reply, the colour template
// file, the RIP library's messages of that flavour): the shared base of JsonSerialize_Base_T.h over
// an nlohmann value whose objects keep their keys sorted. The write's root is an empty object,
// rendered compact (no indentation: the quit command is exactly {"cmd":"quit"}); a read hands on
// whatever value the text holds.
//
// Only nlohmann/json_fwd.hpp here: the JSON library itself stays in the sources.
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "JsonSerialize_Base_T.h"

extern template class JsonSerialize_Base_T<nlohmann::json, std::ostream, std::istream>;

class JsonSerialize_Base_nlohmann : public JsonSerialize_Base_T<nlohmann::json, std::ostream, std::istream>
{
public:
    // The text laid out for reading (for log lines); a text that does not parse comes back unchanged.
    static std::string formatJson(const std::string& text);
};
