// The property-tree flavour of the RIP library's messages: its document adapter, and the four
// messages compiled over it. Every value is a text in the tree (integers in decimal, floats with 9
// significant digits: 0.1 gives "0.100000001"), arrays are children with empty keys. Reading never
// raises: a text is a value's text as the tree holds it (a number's digits, true, false, null; empty
// for an object or array), a number is parsed from it (white space around allowed), and what does not
// parse or is absent keeps the value or takes the fallback its rule gives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "RipJsonAdapter.h"

template <>
struct RipJsonAdapter<boost::property_tree::ptree>
{
    using D = boost::property_tree::ptree;

    static constexpr const char* Suffix = "_ptree";
    static constexpr bool TreeOfTexts = true;

    template <class T>
    static D Leaf(const T& value)
    {
        D leaf;
        leaf.put_value(value);
        return leaf;
    }
    static void Child_Add(D& d, const char* key, D child) { d.push_back(D::value_type(key, std::move(child))); }

    static void Text_Put(D& d, const char* key, const std::string& text) { Child_Add(d, key, D(text)); }
    static void Int_Put(D& d, const char* key, int32_t value) { Child_Add(d, key, Leaf(value)); }
    static void Float_Put(D& d, const char* key, float value) { Child_Add(d, key, Leaf(value)); }
    static void Pairs_Put(D& d, const char* key, const std::vector<SRipRange>& pairs)
    {
        D array;
        for (const SRipRange& pair : pairs)
        {
            D items;
            Child_Add(items, "", Leaf(pair.first));
            Child_Add(items, "", Leaf(pair.second));
            Child_Add(array, "", std::move(items));
        }
        Child_Add(d, key, std::move(array));
    }
    static void Floats_Put(D& d, const char* key, const float* values, size_t count)
    {
        D array;
        for (size_t i = 0; i < count; ++i)
            Child_Add(array, "", Leaf(values[i]));
        Child_Add(d, key, std::move(array));
    }
    static bool Object_Put(D& d, const char* key, const std::function<bool(D&)>& fill)
    {
        D child;
        if (!fill(child))
            return false;
        Child_Add(d, key, std::move(child));
        return true;
    }
    static bool Objects_Put(D& d, const char* key, size_t count, const std::function<bool(size_t, D&)>& fill)
    {
        D array;
        for (size_t i = 0; i < count; ++i)
        {
            D entry;
            if (!fill(i, entry))
                return false;
            Child_Add(array, "", std::move(entry));
        }
        Child_Add(d, key, std::move(array));
        return true;
    }

    // The first child under key, looked up as a plain key (no path).
    static const D* Member(const D& d, const char* key)
    {
        const auto it = d.find(key);
        return it == d.not_found() ? nullptr : &it->second;
    }

    static bool Text_Get(const D& d, const char* key, ERipJsonAbsent absent, std::string& text)
    {
        const D* member = Member(d, key);
        if (!member && absent == ERipJsonAbsent::Keep)
            return false;
        text = member ? member->data() : std::string();
        return true;
    }
    static bool Int_Get(const D& d, const char* key, SRipJsonInt rule, int32_t& value)
    {
        const D* member = Member(d, key);
        const auto parsed = member ? member->get_value_optional<int32_t>() : boost::none;
        if (parsed)
            value = *parsed;
        else if (rule.treeFallback && (member || rule.absent != ERipJsonAbsent::Keep))
            value = *rule.treeFallback;
        else
            return false;
        return true;
    }
    static bool Float_Get(const D& d, const char* key, float& value)
    {
        const D* member = Member(d, key);
        const auto parsed = member ? member->get_value_optional<float>() : boost::none;
        if (parsed)
            value = *parsed;
        return parsed.has_value();
    }
    // The items of a node are its children in document order; a plain value has none.
    static void Pairs_Get(const D& d, const char* key, std::vector<SRipRange>& pairs)
    {
        const D* member = Member(d, key);
        if (!member)
            return;
        for (const auto& element : *member)
        {
            const D& items = element.second;
            if (items.size() < 2)
                continue;
            auto item = items.begin();
            const int32_t first = item->second.get_value<int32_t>(1);
            ++item;
            pairs.push_back({.first = first, .second = item->second.get_value<int32_t>(1)});
        }
    }
    static void Floats_Get(const D& d, const char* key, float* values, size_t count)
    {
        const D* member = Member(d, key);
        if (!member)
            return;
        size_t i = 0;
        for (auto item = member->begin(); item != member->end() && i < count; ++item, ++i)
            values[i] = item->second.get_value<float>(values[i]);
    }
    static bool Object_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const D* member = Member(d, key);
        return !member || read(*member);
    }
    static bool Objects_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const D* member = Member(d, key);
        if (!member)
            return true;
        for (const auto& entry : *member)
        {
            if (!read(entry.second))
                return false;
        }
        return true;
    }
};

#include "RipJsonMessages_Impl.h"

template class Serialize_command_queryMode_T<JsonSerialize_Base_boost_ptree>;
template class Serialize_command_rip_T<JsonSerialize_Base_boost_ptree>;
template class Serialize_result_queryMode_T<JsonSerialize_Base_boost_ptree>;
template class Serialize_result_rip_T<JsonSerialize_Base_boost_ptree>;
