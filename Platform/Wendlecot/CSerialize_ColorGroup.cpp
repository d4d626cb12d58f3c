#include "CSerialize_ColorGroup.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_ColorGroup& GC_Helper::ColorGroup()
{
    return GC_Settings_Instance<CSerialize_ColorGroup>();
}

bool GC_Helper::ColorGroup_CustomColor_Get(const std::wstring& colorGroupKey, std::vector<EColorCode>& colours)
{
    KLOG_SCOPE();
    CColorGroupInfo* group = nullptr;
    if (!ColorGroup().ItemInfo_by_Key(colorGroupKey, group))
    {
        KLOG(Error) << "failure: no colour group " << Gbk_Of(colorGroupKey);
        return false;
    }
    colours = group->CustomColors;
    return true;
}

CSerialize_ColorGroup::CSerialize_ColorGroup()
{
    CColorGroupInfo group;
    group.Key = L"ColorGroup_1";
    m_groups.push_back(group);
}

bool CSerialize_ColorGroup::ItemInfo_by_Key(const std::wstring& key, CColorGroupInfo*& group)
{
    for (auto& candidate : m_groups)
    {
        if (candidate.Key == key)
        {
            group = &candidate;
            return true;
        }
    }
    group = nullptr;
    return false;
}

bool CSerialize_ColorGroup::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& group : m_groups)
    {
        pt::ptree node;
        node.add("Key", Gbk_Of(group.Key));
        node.add("YPrintDir", static_cast<int32_t>(group.Attribute.YPrintDir));
        node.add("IsMirrorX", group.Attribute.IsMirrorX);
        node.add("IsMirrorY", group.Attribute.IsMirrorY);
        node.add("UsedNozzleCount_Default.numerator", group.UsedNozzleCount_Default.Numerator());
        node.add("UsedNozzleCount_Default.denominator", group.UsedNozzleCount_Default.Denominator());
        Numbers_Write(node, "CustomColors", group.CustomColors);
        list.add_child("CColorGroupInfo", node);
    }
    root.add_child("ColorGroup_list", list);
    return true;
}

bool CSerialize_ColorGroup::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto list = root.get_child_optional("ColorGroup_list");
    if (!list)
        return true;
    m_groups.clear();
    for (const auto& [name, node] : *list)
    {
        if (name != "CColorGroupInfo")
            continue;
        CColorGroupInfo group;
        group.Key = Wide_Of(BoostXmlValue::Get<std::string>(node, "Key"));
        group.Attribute.YPrintDir = static_cast<EDirectionGeneral>(BoostXmlValue::Get<int32_t>(node, "YPrintDir"));
        BoostXmlValue::Get_Optional(node, "IsMirrorX", group.Attribute.IsMirrorX);
        BoostXmlValue::Get_Optional(node, "IsMirrorY", group.Attribute.IsMirrorY);
        int32_t numerator = 1;
        int32_t denominator = 1;
        BoostXmlValue::Get_Optional(node, "UsedNozzleCount_Default.numerator", numerator);
        BoostXmlValue::Get_Optional(node, "UsedNozzleCount_Default.denominator", denominator);
        if (!group.UsedNozzleCount_Default.Value_Set(numerator, denominator))
        {
            KLOG(Error) << "failure: unreadable default fraction of " << Gbk_Of(group.Key);
            return false;
        }
        Numbers_Read(node, "CustomColors", group.CustomColors);
        m_groups.push_back(group);
    }
    return true;
}
