#pragma once
// English names of enum values and back, one names table per enum. A table is given by specialising
// EnumHelper::EnumNameTable for the enum, with the names indexed by the value from 0 upwards:
//
//     template <> struct EnumHelper::EnumNameTable<EColor>
//     {
//         static constexpr const char* Names[] = {"None", "Red", "Green"};
//     };
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

#include "CCustomBoostLog.h"
#include "StringUtils.h"

namespace EnumHelper
{
// Specialise for each enum that has names.
template <class E>
struct EnumNameTable;

// The name at the value's position; a value outside the table (negative ones included) logs
// "failure" and gives the table's first name (its "no value" name: "None" in most tables).
template <class E>
std::string Enum2String_Eng(E value)
{
    static_assert(std::is_enum_v<E>, "names exist for enums only");
    constexpr const auto& names = EnumNameTable<E>::Names;
    const auto position = static_cast<uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value));
    if (position >= std::size(names))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << static_cast<int64_t>(value);
        return names[0];
    }
    return names[position];
}

// The same name as a wide string; empty (with "failure") when it does not convert.
template <class E>
std::wstring Enum2WString_Eng(E value)
{
    const std::string name = Enum2String_Eng(value);
    std::wstring wide = StringUtils::string_2_wstring(name);
    if (wide.empty() && !name.empty())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: convert the enum name " << name;
    }
    return wide;
}

// The value whose name equals text exactly (first match from 0 upwards); otherwise logs the text and
// gives defaultValue. The flag is kept for the callers' signature; matching is always exact.
template <class E>
E String2Enum(const std::string& text, E defaultValue, bool = true)
{
    constexpr const auto& names = EnumNameTable<E>::Names;
    for (size_t i = 0; i < std::size(names); ++i)
    {
        if (text == names[i])
            return static_cast<E>(i);
    }
    KLOG_SCOPE();
    KLOG(Error) << "can not match the enum string : " << text;
    return defaultValue;
}
} // namespace EnumHelper
