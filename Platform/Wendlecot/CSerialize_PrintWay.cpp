#include "CSerialize_PrintWay.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "StringUtils.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_PrintWay& GC_Helper::PrintWay()
{
    return GC_Settings_Instance<CSerialize_PrintWay>();
}

namespace
{
bool Allows(const std::vector<int32_t>& list, int32_t value)
{
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}

// The default machine prints the four-colour layout C, M, Y, K (codes 4, 7, 10, 1) with one group.
SPrintWayType DefaultType()
{
    SPrintWayType type;
    type.ColorCodes = {EColorCode(4), EColorCode(7), EColorCode(10), EColorCode(1)};
    type.Items.push_back({L"PrintWay_1", L"Print way 1", true, {L"ColorGroup_1"}, {}, {}});
    return type;
}
} // namespace

// A job finer in X than the heads fire is printed in X passes (the job's X resolution over the fire
// maximum), so the fire maximum does not rule a print way out: only the way's own lists do.
bool CPrintWayItemInfo::IsMatch(const SMFMatchParam& match) const
{
    return Allows(m_item.XResolutions, match.XResolution) && Allows(m_item.YResolutions, match.YResolution);
}

CPrintWayTypeInfo::CPrintWayTypeInfo(const SPrintWayType& type) : m_colorCodes(type.ColorCodes)
{
    for (const auto& item : type.Items)
    {
        m_items.push_back(std::make_unique<CPrintWayItemInfo>(item));
        m_list.push_back(m_items.back().get());
    }
}

CPrintWayTypeInfo::CPrintWayTypeInfo(SPrintWayType& stored) : m_colorCodes(stored.ColorCodes)
{
    for (auto& item : stored.Items)
    {
        m_items.push_back(std::make_unique<CPrintWayItemInfo>(item, &item));
        m_list.push_back(m_items.back().get());
    }
}

bool CPrintWayItemInfo::DisplayName(const std::wstring& name)
{
    KLOG_SCOPE();
    if (name.empty())
    {
        KLOG(Error) << "failure: an empty display name for print way " << Gbk_Of(m_item.Key);
        return false;
    }
    if (std::any_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; }))
    {
        KLOG(Error) << "failure: a display name with control characters for print way " << Gbk_Of(m_item.Key);
        return false;
    }
    std::string gbk;
    std::string reason;
    if (!StringUtils::wstring_2_string_checked(name, gbk, reason, CCharSetName::GBK))
    {
        KLOG(Error) << "failure: the display name of print way " << Gbk_Of(m_item.Key) << ": " << reason;
        return false;
    }
    m_item.DisplayName = name;
    if (m_stored)
        m_stored->DisplayName = name;
    return true;
}

bool CPrintWayTypeInfo::PrintWayItemInfo_by_Key(const std::wstring& key, CPrintWayItemInfo*& way) const
{
    for (auto* candidate : m_list)
    {
        if (candidate->Key() == key)
        {
            way = candidate;
            return true;
        }
    }
    way = nullptr;
    return false;
}

CSerialize_PrintWay::CSerialize_PrintWay() : m_types{DefaultType()}
{
    Infos_Build();
}

CSerialize_PrintWay::CSerialize_PrintWay(const CSerialize_PrintWay& other) : GCSerialize_Base(other), m_types(other.m_types)
{
    Infos_Build();
}

CSerialize_PrintWay& CSerialize_PrintWay::operator=(const CSerialize_PrintWay& other)
{
    if (this != &other)
    {
        GCSerialize_Base::operator=(other);
        m_types = other.m_types;
        Infos_Build();
    }
    return *this;
}

std::string CPrintWayTypeInfo::ColorInfoString() const
{
    std::string text;
    for (const EColorCode colour : m_colorCodes)
        text += EnumHelper::Enum2String_Eng(colour);
    return text;
}

std::vector<CPrintWayTypeInfo*> CSerialize_PrintWay::PrintWayTypeInfo_List() const
{
    std::vector<CPrintWayTypeInfo*> list;
    for (const auto& info : m_infos)
        list.push_back(info.get());
    return list;
}

bool CSerialize_PrintWay::PrintWayTypeInfo_by_ColorInfoString(const std::string& colorInfo,
                                                              CPrintWayTypeInfo*& type) const
{
    const int index = PrintWayType_Index(colorInfo);
    type = index < 0 ? nullptr : m_infos[static_cast<size_t>(index)].get();
    return type != nullptr;
}

int CSerialize_PrintWay::PrintWayType_Index(const std::string& colorInfo) const
{
    for (size_t i = 0; i < m_infos.size(); ++i)
    {
        if (m_infos[i]->ColorInfoString() == colorInfo)
            return static_cast<int>(i);
    }
    return -1;
}

bool CSerialize_PrintWay::PrintWayItemInfo_MoveUp(const std::string& colorInfo, int index)
{
    const int type = PrintWayType_Index(colorInfo);
    if (type < 0)
        return false;
    std::vector<SPrintWayType> types = m_types;
    std::vector<SPrintWayItem>& items = types[static_cast<size_t>(type)].Items;
    if (index <= 0 || index >= static_cast<int>(items.size()))
        return false;
    std::swap(items[static_cast<size_t>(index) - 1], items[static_cast<size_t>(index)]);
    return PrintWayType_list_Set(types, false);
}

bool CSerialize_PrintWay::PrintWayItemInfo_MoveDown(const std::string& colorInfo, int index)
{
    const int type = PrintWayType_Index(colorInfo);
    if (type < 0)
        return false;
    std::vector<SPrintWayType> types = m_types;
    std::vector<SPrintWayItem>& items = types[static_cast<size_t>(type)].Items;
    if (index < 0 || index + 1 >= static_cast<int>(items.size()))
        return false;
    std::swap(items[static_cast<size_t>(index)], items[static_cast<size_t>(index) + 1]);
    return PrintWayType_list_Set(types, false);
}

bool CSerialize_PrintWay::PrintWayItemInfo_Delete(const std::string& colorInfo, int index)
{
    const int type = PrintWayType_Index(colorInfo);
    if (type < 0)
        return false;
    std::vector<SPrintWayType> types = m_types;
    std::vector<SPrintWayItem>& items = types[static_cast<size_t>(type)].Items;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    items.erase(items.begin() + index);
    return PrintWayType_list_Set(types, false);
}

void CSerialize_PrintWay::Infos_Build()
{
    m_infos.clear();
    for (auto& type : m_types)
        m_infos.push_back(std::make_unique<CPrintWayTypeInfo>(type));
}

bool CSerialize_PrintWay::PrintWayType_list_Set(const std::vector<SPrintWayType>& value, bool save)
{
    const bool result = Record_Set(m_types, value, save);
    Infos_Build();
    return result;
}

bool CSerialize_PrintWay::PrintWayTypeInfo_by_ColorCode(const std::vector<EColorCode>& colours,
                                                        CPrintWayTypeInfo*& type) const
{
    for (const auto& info : m_infos)
    {
        if (info->ColorCodes() == colours)
        {
            type = info.get();
            return true;
        }
    }
    type = nullptr;
    return false;
}

bool CSerialize_PrintWay::PrintWayItemInfo_Supported_Get(const std::vector<EColorCode>& colours,
                                                         const SMFMatchParam& match,
                                                         std::vector<CPrintWayItemInfo*>& ways) const
{
    KLOG_SCOPE();
    ways.clear();
    if (colours.empty())
    {
        KLOG(Error) << "failure: no colours to match print ways against";
        return false;
    }
    CPrintWayTypeInfo* type = nullptr;
    if (!PrintWayTypeInfo_by_ColorCode(colours, type))
        return true;
    for (auto* way : type->PrintWayItemInfo_List())
    {
        if (way->IsMatch(match))
            ways.push_back(way);
    }
    return true;
}

bool CSerialize_PrintWay::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const auto& type : m_types)
    {
        pt::ptree typeNode;
        Numbers_Write(typeNode, "ColorCodes", type.ColorCodes);
        for (const auto& item : type.Items)
        {
            pt::ptree node;
            node.add("Key", Gbk_Of(item.Key));
            node.add("DisplayName", Gbk_Of(item.DisplayName));
            node.add("Enable", item.Enable);
            pt::ptree groups;
            for (const auto& key : item.ColorGroupKeys)
                groups.add("Item", Gbk_Of(key));
            node.add_child("ColorGroupKeys", groups);
            Numbers_Write(node, "XResolutions", item.XResolutions);
            Numbers_Write(node, "YResolutions", item.YResolutions);
            typeNode.add_child("SPrintWayItem", node);
        }
        list.add_child("SPrintWayType", typeNode);
    }
    root.add_child("PrintWayType_list", list);
    return true;
}

bool CSerialize_PrintWay::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PrintWayType_list");
    if (!list)
        return true;
    std::vector<SPrintWayType> types;
    for (const auto& [typeName, typeNode] : *list)
    {
        if (typeName != "SPrintWayType")
            continue;
        SPrintWayType type;
        Numbers_Read(typeNode, "ColorCodes", type.ColorCodes);
        for (const auto& [itemName, node] : typeNode)
        {
            if (itemName != "SPrintWayItem")
                continue;
            SPrintWayItem item;
            item.Key = Wide_Of(BoostXmlValue::Get<std::string>(node, "Key"));
            std::string displayName;
            BoostXmlValue::Get_Optional(node, "DisplayName", displayName);
            item.DisplayName = Wide_Of(displayName);
            BoostXmlValue::Get_Optional(node, "Enable", item.Enable);
            if (const auto groups = node.get_child_optional("ColorGroupKeys"))
            {
                for (const auto& [name, key] : *groups)
                {
                    if (name == "Item")
                        item.ColorGroupKeys.push_back(Wide_Of(key.data()));
                }
            }
            Numbers_Read(node, "XResolutions", item.XResolutions);
            Numbers_Read(node, "YResolutions", item.YResolutions);
            type.Items.push_back(item);
        }
        types.push_back(type);
    }
    m_types = std::move(types);
    Infos_Build();
    return true;
}
