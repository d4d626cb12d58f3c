#pragma once
// Enum names as the settings files of this library store them: a value past its names table is
// written as the table's first name after a "failure" line.
#include <iterator>
#include <string>
#include <type_traits>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "EnumHelper.h"

namespace fendrake_detail
{
template <class E>
std::string EnumText_Get(E value)
{
    constexpr const auto& names = EnumHelper::EnumNameTable<E>::Names;
    const auto position = static_cast<uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value));
    if (position >= std::size(names))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no name for the enum value " << position;
        return names[0];
    }
    return EnumHelper::Enum2String_Eng(value);
}

// A text that names no value reads as value 0 ("can not match the enum string : " line), and the file
// is kept aside as unreadable so that the next save does not lose the original text.
template <class E>
E EnumText_Parse(const std::string& element, const std::string& text)
{
    BoostXmlValue::Name_Check(element, text, EnumHelper::EnumNameTable<E>::Names);
    return EnumHelper::String2Enum(text, static_cast<E>(0));
}
} // namespace fendrake_detail
