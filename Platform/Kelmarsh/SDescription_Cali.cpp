/*
 * Moves the explanatory boxes of a calibration page between their records and a property tree,
 * converting texts between GBK in the file and wide strings in memory. SDescription_Cali_Multiple
 * handles the list and hands each entry to SDescription_Cali_Common, which on reading takes an
 * element without children for the plain form and on writing lets the kept plain text decide. Both
 * readers fill a separate object first and replace their own state only on success.
 */
#include "SDescription_Cali.h"

#include <boost/property_tree/ptree.hpp>
#include <iterator>

#include "BoostXmlSerialize_Base.h"
#include "CCustomBoostLog.h"
#include "ELanguageType.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

namespace
{
constexpr const char* DescriptionTitle = "Title";
constexpr const char* DescriptionText = "Text";
constexpr const char* DescriptionImage = "ImagePath";
constexpr const char* DescriptionEnable = "Enable";

std::wstring description_Wide(const std::string& gbk)
{
    return StringUtils::string_2_wstring(gbk, CCharSetName::GBK);
}

// Writes one child per text held, tagged by Enum2String_Eng; description_Texts_Read looks the tags
// up in the name table, so the two must agree. A set without texts still yields an empty element.
void description_Texts_Write(pt::ptree& parent, const char* name, const StringResourceNode& texts)
{
    pt::ptree node;
    for (const auto& [language, text] : texts.Strings_Get())
        node.add(EnumHelper::Enum2String_Eng(language), StringUtils::wstring_2_string(text, CCharSetName::GBK));
    parent.add_child(name, node);
}

bool description_Texts_Read(const pt::ptree& node, StringResourceNode& texts, std::string& reason)
{
    const auto& names = EnumHelper::EnumNameTable<ELanguageType>::Names;
    for (const auto& [name, child] : node)
    {
        // The index in the name table is taken as the enumerator's value; -1 remains when no name
        // matches.
        int language = -1;
        for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
            if (name == names[i])
                language = i;
        if (language < 0 || !child.empty())
        {
            reason = "no language text " + name;
            return false;
        }
        texts.String_Set(static_cast<ELanguageType>(language), description_Wide(child.data()));
    }
    return true;
}
} // namespace

SDescription_Cali_Common SDescription_Cali_Common::from_text(const std::string& gbkText)
{
    SDescription_Cali_Common description;
    const std::wstring text = description_Wide(gbkText);
    for (int language = 0; language < static_cast<int>(std::size(EnumHelper::EnumNameTable<ELanguageType>::Names)); ++language)
        description.m_label.String_Set(static_cast<ELanguageType>(language), text);
    // Kept in GBK as received, so Serialize puts back the same text without a second conversion;
    // each setter of the class drops it.
    description.m_plainText = gbkText;
    return description;
}

bool SDescription_Cali_Common::Serialize(pt::ptree& node) const
{
    if (m_plainText)
    {
        node.put_value(*m_plainText);
        return true;
    }
    // All four parts are written even when empty, so the element has children and is not read back
    // as plain text.
    description_Texts_Write(node, DescriptionTitle, m_groupBox);
    description_Texts_Write(node, DescriptionText, m_label);
    node.put(DescriptionImage, StringUtils::wstring_2_string(m_imagePath, CCharSetName::GBK));
    node.put(DescriptionEnable, m_enable);
    return true;
}

bool SDescription_Cali_Common::Deserialize(const pt::ptree& node, std::string& reason)
{
    // An element with neither children nor text counts as plain too: an enabled box whose text is
    // empty in every language.
    if (node.empty())
    {
        *this = from_text(node.data());
        return true;
    }
    // Starts from the defaults, not from the present values: an element with only a Title comes
    // back enabled, without text or picture.
    SDescription_Cali_Common read;
    for (const auto& [name, child] : node)
    {
        if (name == DescriptionTitle || name == DescriptionText)
        {
            if (!description_Texts_Read(child, name == DescriptionTitle ? read.m_groupBox : read.m_label, reason))
                return false;
        }
        else if (name == DescriptionImage && child.empty())
            read.m_imagePath = description_Wide(child.data());
        else if (name == DescriptionEnable && child.empty())
        {
            try
            {
                read.m_enable = BoostXmlValue::Of<bool>(child, DescriptionEnable);
            }
            catch (const BoostXmlReadError& error)
            {
                reason = error.what();
                return false;
            }
        }
        else
        {
            reason = "unknown part " + name;
            return false;
        }
    }
    *this = read;
    return true;
}

bool SDescription_Cali_Multiple::Serialize(pt::ptree& parent, std::string key) const
{
    KLOG_SCOPE();
    if (key.empty())
    {
        KLOG(Error) << "failure: empty description key";
        return false;
    }
    pt::ptree node;
    for (const auto& description : m_description_list)
    {
        pt::ptree child;
        if (!description.Serialize(child))
            return false;
        node.add_child("Description", child);
    }
    parent.add_child(key, node);
    return true;
}

bool SDescription_Cali_Multiple::Deserialize_from_parentNode(const pt::ptree& parent, std::string key)
{
    KLOG_SCOPE();
    const auto node = parent.get_child_optional(pt::ptree::path_type(key, '\0'));
    if (!node)
        return true;
    // A present element without entries clears the list, unlike an absent one. With two good
    // entries and a bad third, the log names description 2, as the index counts the entries
    // accepted so far.
    std::vector<SDescription_Cali_Common> list;
    for (const auto& [name, child] : *node)
    {
        if (name != "Description")
            continue;
        SDescription_Cali_Common description;
        std::string reason;
        if (!description.Deserialize(child, reason))
        {
            KLOG(Error) << "failure: description " << list.size() << " of " << key << ": " << reason;
            return false;
        }
        list.push_back(description);
    }
    m_description_list = std::move(list);
    return true;
}
