/*
 * Adapts boost's property tree to the shared document base and compiles that base once for it. The
 * codec specialisation has to stand before the instantiation at the end, which uses it.
 */
#include "JsonSerialize_Base_boost_ptree.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "JsonSerialize_Text.h"

template <>
struct JsonSerialize_Codec<boost::property_tree::ptree>
{
    static boost::property_tree::ptree New() { return boost::property_tree::ptree(); }
    static std::string Render(const boost::property_tree::ptree& root)
    {
        std::ostringstream out;
        boost::property_tree::write_json(out, root, false);
        std::string text = out.str();
        // The writer ends its text with a line break; a document's text is the JSON value alone.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }
    static bool Parse(const std::string& text, boost::property_tree::ptree& root, std::string& reason)
    {
        if (!JsonSerialize_Text::Nesting_Checked(text, JsonSerialize_Base_boost_ptree::MaxNesting, reason))
            return false;
        std::istringstream in(text);
        // Malformed text does not come back as false: read_json throws, so reason is filled only
        // for a refused depth and the caller has to catch the rest.
        boost::property_tree::read_json(in, root);
        return true;
    }
};

#include "JsonSerialize_Base_T_Impl.h"

template class JsonSerialize_Base_T<boost::property_tree::ptree, std::stringstream, std::stringstream>;
