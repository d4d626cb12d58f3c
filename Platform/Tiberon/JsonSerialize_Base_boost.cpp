/*
 * Supplies the boost.json codec that the shared base calls to create, render and parse a root
 * object, then compiles that base for it.
 */
#include "JsonSerialize_Base_boost.h"

#include <boost/json.hpp>

template <>
struct JsonSerialize_Codec<boost::json::object>
{
    static boost::json::object New() { return boost::json::object(); }
    static std::string Render(const boost::json::object& root) { return boost::json::serialize(root); }
    static bool Parse(const std::string& text, boost::json::object& root, std::string& reason)
    {
        boost::json::parse_options options;
        options.max_depth = JsonSerialize_Base_boost::MaxNesting;
        boost::system::error_code error;
        boost::json::value value = boost::json::parse(text, error, boost::json::storage_ptr(), options);
        if (error)
        {
            reason = error.message();
            return false;
        }
        // Valid JSON such as [1] or 5 parses without error but is refused here, because get_object
        // needs an object.
        if (!value.is_object())
        {
            reason = "the root is not an object";
            return false;
        }
        root = std::move(value.get_object());
        return true;
    }
};

#include "JsonSerialize_Base_T_Impl.h"

// Must follow the bodies included above, or there would be nothing to instantiate.
template class JsonSerialize_Base_T<boost::json::object, std::ostream, std::stringstream>;
