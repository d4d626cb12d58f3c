#include "SUIData_Common.h"

#include <boost/property_tree/ptree.hpp>
#include <initializer_list>
#include <utility>

#include "CCustomBoostLog.h"

namespace pt = boost::property_tree;

namespace
{
using FieldList = std::initializer_list<std::pair<const char*, uint32_t*>>;
using ConstFieldList = std::initializer_list<std::pair<const char*, uint32_t>>;

bool Record_Write(pt::ptree& suiData, const char* tag, ConstFieldList fields)
{
    pt::ptree node;
    for (const auto& [name, value] : fields)
        node.add(name, value);
    suiData.add_child(tag, node);
    return true;
}

bool Record_Read(const pt::ptree& suiData, const char* tag, FieldList fields)
{
    KLOG_SCOPE();
    const auto node = suiData.get_child_optional(tag);
    if (!node)
        return true;
    for (const auto& [name, target] : fields)
    {
        const auto text = node->get_optional<std::string>(name);
        if (!text)
            continue;
        const auto value = node->get_optional<uint32_t>(name);
        if (!value)
        {
            KLOG(Error) << "failure: " << tag << "." << name << " = " << *text;
            return false;
        }
        *target = *value;
    }
    return true;
}
} // namespace

bool SUIData_Common::Serialize(pt::ptree& suiData) const
{
    return Record_Write(suiData, "SUIData_Common", {{"color_text", color_text}, {"color_bk", color_bk}, {"font_size", font_size}});
}

bool SUIData_Common::Deserialize_from_parentNode(const pt::ptree& suiData)
{
    return Record_Read(suiData, "SUIData_Common", {{"color_text", &color_text}, {"color_bk", &color_bk}, {"font_size", &font_size}});
}

bool SUIData_Common_Edit::Serialize(pt::ptree& suiData) const
{
    return Record_Write(suiData, "SUIData_Common_Edit",
                        {{"color_text", color_text}, {"color_bk", color_bk}, {"color_border", color_border}});
}

bool SUIData_Common_Edit::Deserialize_from_parentNode(const pt::ptree& suiData)
{
    return Record_Read(suiData, "SUIData_Common_Edit",
                       {{"color_text", &color_text}, {"color_bk", &color_bk}, {"color_border", &color_border}});
}

bool SUIData_Common_Combo::Serialize(pt::ptree& suiData) const
{
    return Record_Write(suiData, "SUIData_Common_Combo",
                        {{"color_text", color_text}, {"color_bk", color_bk}, {"color_border", color_border}});
}

bool SUIData_Common_Combo::Deserialize_from_parentNode(const pt::ptree& suiData)
{
    return Record_Read(suiData, "SUIData_Common_Combo",
                       {{"color_text", &color_text}, {"color_bk", &color_bk}, {"color_border", &color_border}});
}

bool SUIData_Common_Button::Serialize(pt::ptree& suiData) const
{
    return Record_Write(suiData, "SUIData_Common_Button",
                        {{"color_text_normal", color_text_normal},
                         {"color_text_hot", color_text_hot},
                         {"color_bk_normal", color_bk_normal},
                         {"color_bk_hot", color_bk_hot}});
}

bool SUIData_Common_Button::Deserialize_from_parentNode(const pt::ptree& suiData)
{
    return Record_Read(suiData, "SUIData_Common_Button",
                       {{"color_text_normal", &color_text_normal},
                        {"color_text_hot", &color_text_hot},
                        {"color_bk_normal", &color_bk_normal},
                        {"color_bk_hot", &color_bk_hot}});
}

bool SUIData_PrintJobInfo::Serialize(pt::ptree& suiData) const
{
    return Record_Write(suiData, "SUIData_PrintJobInfo", {{"color_text", color_text}, {"color_text_title", color_text_title}});
}

bool SUIData_PrintJobInfo::Deserialize_from_parentNode(const pt::ptree& suiData)
{
    return Record_Read(suiData, "SUIData_PrintJobInfo", {{"color_text", &color_text}, {"color_text_title", &color_text_title}});
}
