#pragma once
// Text helpers of the settings classes that hold lists and wide keys (private to this library).
#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "BoostXmlSerialize_Base.h"
#include "ELanguageType.h"
#include "EnumHelper.h"
#include "StringResourceNode.h"
#include "StringUtils.h"

namespace wendlecot_text
{
// A list of numbers as one "Item" child each.
template <class T>
void Numbers_Write(boost::property_tree::ptree& parent, const char* name, const std::vector<T>& values)
{
    boost::property_tree::ptree node;
    for (const T value : values)
        node.add("Item", static_cast<int64_t>(value));
    parent.add_child(name, node);
}

// Reads the "Item" children of parent's element name; absent element (optional): the list is kept.
// An unreadable number throws BoostXmlReadError naming the element, which fails the load.
template <class T>
void Numbers_Read(const boost::property_tree::ptree& parent, const char* name, std::vector<T>& values)
{
    const auto node = parent.get_child_optional(name);
    if (!node)
        return;
    values.clear();
    const std::string element = std::string(name) + ".Item";
    for (const auto& [childName, child] : *node)
    {
        if (childName == "Item")
            values.push_back(static_cast<T>(BoostXmlValue::Of<int32_t>(child, element)));
    }
}

inline std::string Gbk_Of(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::GBK);
}

inline std::wstring Wide_Of(const std::string& gbk)
{
    return StringUtils::string_2_wstring(gbk, CCharSetName::GBK);
}
// A text per language, one element named by the language each.
inline boost::property_tree::ptree Labels_Write(const StringResourceNode& labels)
{
    boost::property_tree::ptree node;
    for (const auto& [language, text] : labels.Strings_Get())
        node.add(EnumHelper::Enum2String_Eng(language), Gbk_Of(text));
    return node;
}

inline void Labels_Read(const boost::property_tree::ptree& node, const std::string& element, StringResourceNode& labels)
{
    for (const auto& [languageName, text] : node)
    {
        // A language this build does not know is kept aside with the file, not guessed.
        if (!BoostXmlValue::Name_Check(element, languageName, EnumHelper::EnumNameTable<ELanguageType>::Names))
            continue;
        labels.String_Set(EnumHelper::String2Enum(languageName, ELanguageType::None),
                          Wide_Of(BoostXmlValue::Of<std::string>(text, languageName)));
    }
}
} // namespace wendlecot_text
