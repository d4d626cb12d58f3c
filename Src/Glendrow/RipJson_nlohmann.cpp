// The nlohmann flavour of the RIP library's messages: its document adapter, and the four messages
// compiled over it. Objects keep their keys sorted by bytes; floats travel as doubles. A value that is
// not an object has no members, so nothing is read from it (an entry of "modes" excepted, whose keys
// are required). Texts must be strings (type error 302); numbers take any number or boolean, a
// fraction cut toward zero, integers to their low 32 bits; a floating number the member cannot hold
// (1e300, -1e20 into an integer) has no conversion and fails the read as a wrong type does.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RipJsonAdapter.h"

template <>
struct RipJsonAdapter<nlohmann::json>
{
    using D = nlohmann::json;

    static constexpr const char* Suffix = "_nlohmann";
    static constexpr bool TreeOfTexts = false;

    static void Text_Put(D& d, const char* key, const std::string& text) { d[key] = text; }
    static void Int_Put(D& d, const char* key, int32_t value) { d[key] = value; }
    static void Float_Put(D& d, const char* key, float value) { d[key] = static_cast<double>(value); }
    static void Pairs_Put(D& d, const char* key, const std::vector<SRipRange>& pairs)
    {
        D array = D::array();
        for (const SRipRange& pair : pairs)
            array.push_back(D::array({pair.first, pair.second}));
        d[key] = std::move(array);
    }
    static void Floats_Put(D& d, const char* key, const float* values, size_t count)
    {
        D array = D::array();
        for (size_t i = 0; i < count; ++i)
            array.push_back(static_cast<double>(values[i]));
        d[key] = std::move(array);
    }
    static bool Object_Put(D& d, const char* key, const std::function<bool(D&)>& fill)
    {
        D child = D::object();
        if (!fill(child))
            return false;
        d[key] = std::move(child);
        return true;
    }
    static bool Objects_Put(D& d, const char* key, size_t count, const std::function<bool(size_t, D&)>& fill)
    {
        D array = D::array();
        for (size_t i = 0; i < count; ++i)
        {
            D entry = D::object();
            if (!fill(i, entry))
                return false;
            array.push_back(std::move(entry));
        }
        d[key] = std::move(array);
        return true;
    }

    // The member under key, none when d is no object; a required one raises the library's error when
    // d is no object (304) or lacks it (403).
    static const D* Member(const D& d, const char* key, ERipJsonAbsent absent)
    {
        if (absent == ERipJsonAbsent::Required)
            return &d.at(key);
        if (!d.is_object())
            return nullptr;
        const auto it = d.find(key);
        return it == d.end() ? nullptr : &*it;
    }
    [[noreturn]] static void Range_Throw(double number, const char* type)
    {
        char text[32];
        const char* end = std::to_chars(text, text + sizeof text, number).ptr;
        throw std::out_of_range("the number " + std::string(text, static_cast<size_t>(end - text)) + " does not fit " + type);
    }
    static int32_t Int_Of(const D& value)
    {
        if (!value.is_number_float())
            return value.get<int32_t>();
        const double number = value.get<double>();
        // Truncation toward zero must land in the range; beyond it the conversion is undefined.
        if (!(number > -2147483649.0 && number < 2147483648.0))
            Range_Throw(number, "a 32-bit integer");
        return static_cast<int32_t>(number);
    }
    static float Float_Of(const D& value)
    {
        if (!value.is_number_float())
            return value.get<float>();
        const double number = value.get<double>();
        if (!(std::fabs(number) <= static_cast<double>(FLT_MAX)))
            Range_Throw(number, "a float");
        return static_cast<float>(number);
    }

    static bool Text_Get(const D& d, const char* key, ERipJsonAbsent absent, std::string& text)
    {
        const D* member = Member(d, key, absent);
        if (member)
            text = member->get<std::string>();
        return member != nullptr;
    }
    static bool Int_Get(const D& d, const char* key, SRipJsonInt rule, int32_t& value)
    {
        const D* member = Member(d, key, rule.absent);
        if (member)
            value = Int_Of(*member);
        return member != nullptr;
    }
    static bool Float_Get(const D& d, const char* key, float& value)
    {
        const D* member = Member(d, key, ERipJsonAbsent::Keep);
        if (member)
            value = Float_Of(*member);
        return member != nullptr;
    }
    // The items of a value as the library walks it: an array's elements, an object's member values in
    // key order, a plain value once, null none.
    static void Pairs_Get(const D& d, const char* key, std::vector<SRipRange>& pairs)
    {
        const D* member = Member(d, key, ERipJsonAbsent::Keep);
        if (!member)
            return;
        for (const D& element : *member)
        {
            if (element.size() < 2)
                continue;
            auto item = element.begin();
            const int32_t first = Int_Of(*item);
            pairs.push_back({.first = first, .second = Int_Of(*++item)});
        }
    }
    static void Floats_Get(const D& d, const char* key, float* values, size_t count)
    {
        const D* member = Member(d, key, ERipJsonAbsent::Keep);
        if (!member)
            return;
        size_t i = 0;
        for (auto item = member->begin(); item != member->end() && i < count; ++item)
            values[i++] = Float_Of(*item);
    }
    static bool Object_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const D* member = Member(d, key, ERipJsonAbsent::Keep);
        return !member || !member->is_object() || read(*member);
    }
    static bool Objects_Get(const D& d, const char* key, const std::function<bool(const D&)>& read)
    {
        const D* member = Member(d, key, ERipJsonAbsent::Keep);
        if (!member)
            return true;
        for (const D& entry : *member)
        {
            if (!read(entry))
                return false;
        }
        return true;
    }
};

#include "RipJsonMessages_Impl.h"

template class Serialize_command_queryMode_T<JsonSerialize_Base_nlohmann>;
template class Serialize_command_rip_T<JsonSerialize_Base_nlohmann>;
template class Serialize_result_queryMode_T<JsonSerialize_Base_nlohmann>;
template class Serialize_result_rip_T<JsonSerialize_Base_nlohmann>;
