#include "JsonSerialize_Base_nlohmann.h"

#include <nlohmann/json.hpp>

#include "JsonSerialize_Text.h"

template <>
struct JsonSerialize_Codec<nlohmann::json>
{
    static nlohmann::json New() { return nlohmann::json::object(); }
    static std::string Render(const nlohmann::json& root) { return root.dump(); }
    static bool Parse(const std::string& text, nlohmann::json& root, std::string& reason)
    {
        // The library's parser recurses once per level: deeper texts never reach it.
        if (!JsonSerialize_Text::Nesting_Checked(text, JsonSerialize_Base_nlohmann::MaxNesting, reason))
            return false;
        root = nlohmann::json::parse(text);
        return true;
    }
};

#include "JsonSerialize_Base_T_Impl.h"

template class JsonSerialize_Base_T<nlohmann::json, std::ostream, std::istream>;

std::string JsonSerialize_Base_nlohmann::formatJson(const std::string& text)
{
    // A NUL would end the parse early and lose the rest from the layout.
    if (text.find('\0') != std::string::npos || !JsonSerialize_Text::Nesting_Within(text, MaxNesting))
        return text;
    try
    {
        return nlohmann::json::parse(text).dump(2);
    }
    catch (const std::exception&)
    {
        return text;
    }
}
