// The boost.json flavour of the RIP library's messages: its document adapter, and the four messages
// compiled over it. Numbers are 64-bit integers on the wire, floats rounded half away from zero;
// a present value must be of its member's kind, else the library raises its error ("not a string",
// "not an int64", "not an object", "array required"), which fails the read.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <boost/math/special_functions/round.hpp>

#include "RipJsonAdapter.h"

template <>
struct RipJsonAdapter<boost::json::object>
{
    using D = boost::json::object;

    static constexpr const char* Suffix = "";
    static constexpr bool TreeOfTexts = false;

    // A float in 32 bits, rounded half away from zero; a value that is not finite, or whose rounded
    // value leaves the 32-bit range, makes boost.math raise its rounding error, which fails the write.
    static std::int64_t Rounded(float value) { return boost::math::iround(value); }

    static void Text_Put(D& d, const char* key, const std::string& text) { d[key] = text; }
    static void Int_Put(D& d, const char* key, int32_t value) { d[key] = static_cast<std::int64_t>(value); }
    static void Float_Put(D& d, const char* key, float value) { d[key] = Rounded(value); }
    static void Pairs_Put(D& d, const char* key, const std::vector<SRipRange>& pairs)
    {
        boost::json::array array;
        for (const SRipRange& pair : pairs)
            array.push_back(boost::json::array{static_cast<std::int64_t>(pair.first), static_cast<std::int64_t>(pair.second)});
        d[key] = std::move(array);
    }
    static void Floats_Put(D& d, const char* key, const float* values, size_t count)
    {
        boost::json::array array;
        for (size_t i = 0; i < count; ++i)
            array.push_back(Rounded(values[i]));
        d[key] = std::move(array);
    }
    static bool Object_Put(D& d, const char* key, const std::function<bool(D&)>& fill)
    {
        D child;
        if (!fill(child))
            return false;
        d[key] = std::move(child);
        return true;
    }
    static bool Objects_Put(D& d, const char* key, size_t count, const std::function<bool(size_t, D&)>& fill)
    {
        boost::json::array array;
        for (size_t i = 0; i < count; ++i)
        {
            D entry;
            if (!fill(i, entry))
                return false;
            array.push_back(std::move(entry));
        }
        d[key] = std::move(array);
        return true;
    }

    // The member under key; a required one that is absent raises "out of range".
    static const boost::json::value* Member(const D& d, const char* key, ERipJsonAbsent absent)
    {
        return absent == ERipJsonAbsent::Required ? &d.at(key) : d.if_contains(key);
    }
    // A JSON integer within the signed 64-bit range, of which the low 32 bits are taken.
    static int32_t Int_Of(const boost::json::value& value) { return static_cast<int32_t>(value.as_int64()); }
    static float Float_Of(const boost::json::value& value) { return static_cast<float>(value.as_int64()); }

    static bool Text_Get(const D& d, const char* key, ERipJsonAbsent absent, std::string& text)
    {
        const boost::json::value* member = Member(d, key, absent);
        if (member)
            text = std::string(member->as_string());
        return member != nullptr;
    }
    static bool Int_Get(const D& d, const char* key, SRipJsonInt rule, int32_t& value)
    {
        const boost::json::value* member = Member(d, key, rule.absent);
        if (member)
            value = Int_Of(*member);
        return member != nullptr;
    }
    static bool Float_Get(const D& d, const char* key, float& value)
    {
        const boost::json::value* member = d.if_contains(key);
        if (member)
            value = Float_Of(*member);
        return member != nullptr;
    }
    static void Pairs_Get(const D& d, const char* key, std::vector<SRipRange>& pairs)
    {
        const boost::json::value* member = d.if_contains(key);
        if (!member)
            return;
        for (const boost::json::value& element : member->as_array())
        {
            const boost::json::array& items = element.as_array();
            if (items.size() >= 2)
                pairs.push_back({.first = Int_Of(items[0]), .second = Int_Of(items[1])});
        }
    }
    static void Floats_Get(const D& d, const char* key, float* values, size_t count)
    {
        const boost::json::value* member = d.if_contains(key);
        if (!member)
            return;
        const boost::json::array& items = member->as_array();
        for (size_t i = 0; i < count && i < items.size(); ++i)
            values[i] = Float_Of(items[i]);
    }
    static bool Object_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const boost::json::value* member = d.if_contains(key);
        return !member || read(member->as_object());
    }
    static bool Objects_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const boost::json::value* member = d.if_contains(key);
        if (!member)
            return true;
        for (const boost::json::value& entry : member->as_array())
        {
            if (!read(entry.as_object()))
                return false;
        }
        return true;
    }
};

#include "RipJsonMessages_Impl.h"

template class Serialize_command_queryMode_T<JsonSerialize_Base_boost>;
template class Serialize_command_rip_T<JsonSerialize_Base_boost>;
template class Serialize_result_queryMode_T<JsonSerialize_Base_boost>;
template class Serialize_result_rip_T<JsonSerialize_Base_boost>;
