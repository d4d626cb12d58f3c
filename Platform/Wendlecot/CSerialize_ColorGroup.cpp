#include "CSerialize_ColorGroup.h"

#include <algorithm>
#include <set>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "EColorCode.h"
#include "EnumHelper.h"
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

namespace
{
// The ink of a colour: the cart unit of its first unit (head 0, unit 0).
bool ColorCode_of_Color(const CColorGroupInfo& group, int colorIndex, EColorCode& code)
{
    SColorGroupUnitInfo item;
    SCartUnit unit;
    if (!group.ItemInfo_by_Index(colorIndex, 0, 0, item) || !GC_Helper::CartUnit().ItemInfo_by_UnitId(item.unitId, unit))
        return false;
    code = unit.colorCode;
    return true;
}
} // namespace

bool GC_Helper::ColorGroup_SplitIndex_by_ColorIndex(const CColorGroupInfo& group, int colorIndex, int& splitIndex)
{
    KLOG_SCOPE();
    if (colorIndex < 0 || colorIndex >= group.ColorCount())
    {
        KLOG(Error) << "failure: colour " << colorIndex << " of " << group.ColorCount();
        return false;
    }
    if (!group.SplitIndex_list.empty())
    {
        if (colorIndex >= static_cast<int>(group.SplitIndex_list.size()) || group.SplitIndex_list[colorIndex] < 0)
        {
            KLOG(Error) << "failure: no split index for colour " << colorIndex << " of " << Gbk_Of(group.Key);
            return false;
        }
        splitIndex = group.SplitIndex_list[colorIndex];
        return true;
    }
    // The slots of one ink share its split in colour order.
    EColorCode code{};
    if (!ColorCode_of_Color(group, colorIndex, code))
    {
        KLOG(Error) << "failure: no cart unit for colour " << colorIndex << " of " << Gbk_Of(group.Key);
        return false;
    }
    int rank = 0;
    for (int other = 0; other < colorIndex; ++other)
    {
        EColorCode otherCode{};
        if (ColorCode_of_Color(group, other, otherCode) && otherCode == code)
            ++rank;
    }
    splitIndex = rank;
    return true;
}

bool CColorGroupInfo::usedNozzleCount_fraction_set(const CFraction& fraction)
{
    UsedNozzleCount_Cur = fraction;
    return true;
}

bool CColorGroupInfo::attribute(const SAttribute& copy)
{
    Attribute = copy;
    return true;
}

bool CColorGroupInfo::adjust_yPrintDir(EDirectionGeneral direction)
{
    KLOG_SCOPE();
    if (direction != EDirectionGeneral::Positive && direction != EDirectionGeneral::Negative)
    {
        KLOG(Error) << "failure: Y print direction " << static_cast<int32_t>(direction) << " of " << Gbk_Of(Key);
        return false;
    }
    Attribute.YPrintDir = direction;
    return true;
}

bool CColorGroupInfo::Enable_Set(int colorIndex, bool enable)
{
    KLOG_SCOPE();
    if (colorIndex < 0 || colorIndex >= ColorCount())
    {
        KLOG(Error) << "failure: colour " << colorIndex << " of " << ColorCount() << " in " << Gbk_Of(Key);
        return false;
    }
    for (auto& item : Items)
        if (item.colorIndex == colorIndex)
            item.unitEnable = enable;
    return true;
}

bool CColorGroupInfo::ItemInfo_list_Set(const std::vector<SColorGroupUnitInfo>& items)
{
    Items = items;
    return true;
}

bool CColorGroupInfo::ItemInfo_by_Index(int colorIndex, int headIndex, int unitIndex, SColorGroupUnitInfo& out) const
{
    for (const auto& item : Items)
    {
        if (item.colorIndex == colorIndex && item.headIndex == headIndex && item.unitIndex == unitIndex)
        {
            out = item;
            return true;
        }
    }
    return false;
}

bool CColorGroupInfo::ItemInfo_by_UnitId(int unitId, SColorGroupUnitInfo& out) const
{
    for (const auto& item : Items)
    {
        if (item.unitId == unitId)
        {
            out = item;
            return true;
        }
    }
    return false;
}

bool CColorGroupInfo::UnitId_list_by_colorIndex(int colorIndex, std::vector<int>& unitIds) const
{
    unitIds.clear();
    if (colorIndex < 0)
        return false;
    for (const auto& item : Items)
        if (item.colorIndex == colorIndex && std::find(unitIds.begin(), unitIds.end(), item.unitId) == unitIds.end())
            unitIds.push_back(item.unitId);
    return true;
}

bool GC_Helper::ColorIndex_2_ColorName(const CColorGroupInfo& group, int colorIndex, std::wstring& name)
{
    KLOG_SCOPE();
    std::vector<int> unitIds;
    SCartUnit unit;
    if (!group.UnitId_list_by_colorIndex(colorIndex, unitIds) || unitIds.empty() ||
        !CartUnit().ItemInfo_by_UnitId(unitIds.front(), unit))
    {
        KLOG(Error) << "failure: no unit of colour " << colorIndex;
        return false;
    }
    name = EnumHelper::Enum2WString_Eng(unit.colorCode);
    return true;
}

bool GC_Helper::UnitId_2_UnitName(const CColorGroupInfo& group, int unitId, std::wstring& name)
{
    KLOG_SCOPE();
    SColorGroupUnitInfo item;
    SCartUnit unit;
    std::vector<int> unitIds;
    if (!group.ItemInfo_by_UnitId(unitId, item) || !CartUnit().ItemInfo_by_UnitId(unitId, unit) ||
        !group.UnitId_list_by_colorIndex(item.colorIndex, unitIds))
    {
        KLOG(Error) << "failure: no unit " << unitId;
        return false;
    }
    const auto place = std::find(unitIds.begin(), unitIds.end(), unitId) - unitIds.begin() + 1;
    name = EnumHelper::Enum2WString_Eng(unit.colorCode) + L"_" + std::to_wstring(place);
    return true;
}

int CColorGroupInfo::ColorCount() const
{
    int count = 0;
    for (const auto& item : Items)
        count = std::max(count, item.colorIndex + 1);
    return count;
}

int CColorGroupInfo::HeadCountOfColor(int colorIndex) const
{
    std::set<int> heads;
    for (const auto& item : Items)
        if (item.colorIndex == colorIndex)
            heads.insert(item.headIndex);
    return static_cast<int>(heads.size());
}

int CColorGroupInfo::UnitCountOfHead(int colorIndex, int headIndex) const
{
    std::set<int> units;
    for (const auto& item : Items)
        if (item.colorIndex == colorIndex && item.headIndex == headIndex)
            units.insert(item.unitIndex);
    return static_cast<int>(units.size());
}

int CColorGroupInfo::UnitCountOfColor(int colorIndex) const
{
    int count = 0;
    for (const auto& item : Items)
        if (item.colorIndex == colorIndex)
            ++count;
    return count;
}

bool CColorGroupInfo::MF_SplitResParam_Get(int xResolution, int yResolution, int fireResolution,
                                           int headResolution_Y, SSplitResParam& out) const
{
    const auto matches = [](int32_t stored, int value) { return stored == 0 || stored == value; };
    for (const auto& entry : SplitRes_list)
    {
        if (matches(entry.xResolution, xResolution) && matches(entry.yResolution, yResolution) &&
            matches(entry.fireResolution, fireResolution) && matches(entry.headResolution_Y, headResolution_Y))
        {
            out = entry.splitRes;
            return true;
        }
    }
    return false;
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
        // Empty: the key shows, as in files without the element.
        node.add("DisplayName", Gbk_Of(group.DisplayName));
        node.add("YPrintDir", static_cast<int32_t>(group.Attribute.YPrintDir));
        node.add("IsMirrorX", group.Attribute.IsMirrorX);
        node.add("IsMirrorY", group.Attribute.IsMirrorY);
        node.add("UsedNozzleCount_Default.numerator", group.UsedNozzleCount_Default.Numerator());
        node.add("UsedNozzleCount_Default.denominator", group.UsedNozzleCount_Default.Denominator());
        node.add("UsedNozzleCount_FractionEnabled", group.UsedNozzleCount_FractionEnabled);
        Numbers_Write(node, "CustomColors", group.CustomColors);
        node.add("ColorInfo", Gbk_Of(group.ColorInfo));
        node.add("XPrintDir", static_cast<int32_t>(group.Attribute.XPrintDir));
        pt::ptree& items = node.add("Items", "");
        for (const auto& item : group.Items)
        {
            pt::ptree& entry = items.add("SColorGroupUnitInfo", "");
            entry.put("colorIndex", item.colorIndex);
            entry.put("headIndex", item.headIndex);
            entry.put("unitIndex", item.unitIndex);
            entry.put("unitId", item.unitId);
            entry.put("colorDataSource", item.colorDataSource);
            entry.put("mirrorX", item.mirrorX);
            entry.put("marginFront", item.marginFront);
            entry.put("marginBack", item.marginBack);
            entry.put("multiUse", item.multiUse);
            entry.put("unitEnable", item.unitEnable);
            entry.put("abandonPlacement", item.abandonPlacement);
        }
        pt::ptree& splits = node.add("SplitRes_list", "");
        for (const auto& split : group.SplitRes_list)
        {
            pt::ptree& entry = splits.add("SSplitResEntry", "");
            entry.put("xResolution", split.xResolution);
            entry.put("yResolution", split.yResolution);
            entry.put("fireResolution", split.fireResolution);
            entry.put("headResolution_Y", split.headResolution_Y);
            entry.put("splitRes_X", split.splitRes.splitRes_X);
            entry.put("splitRes_Y", split.splitRes.splitRes_Y);
        }
        Numbers_Write(node, "SplitIndex_list", group.SplitIndex_list);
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
        std::string displayName;
        if (BoostXmlValue::Get_Optional(node, "DisplayName", displayName))
            group.DisplayName = Wide_Of(displayName);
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
        BoostXmlValue::Get_Optional(node, "UsedNozzleCount_FractionEnabled", group.UsedNozzleCount_FractionEnabled);
        Numbers_Read(node, "CustomColors", group.CustomColors);
        std::string colorInfo;
        if (BoostXmlValue::Get_Optional(node, "ColorInfo", colorInfo))
            group.ColorInfo = Wide_Of(colorInfo);
        int32_t xPrintDir = static_cast<int32_t>(group.Attribute.XPrintDir);
        BoostXmlValue::Get_Optional(node, "XPrintDir", xPrintDir);
        group.Attribute.XPrintDir = static_cast<EDirectionGeneral>(xPrintDir);
        if (const auto items = node.get_child_optional("Items"))
        {
            for (const auto& [itemName, entry] : *items)
            {
                if (itemName != "SColorGroupUnitInfo")
                    continue;
                SColorGroupUnitInfo item;
                item.colorIndex = BoostXmlValue::Get<int32_t>(entry, "colorIndex");
                item.headIndex = BoostXmlValue::Get<int32_t>(entry, "headIndex");
                item.unitIndex = BoostXmlValue::Get<int32_t>(entry, "unitIndex");
                item.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
                item.colorDataSource = BoostXmlValue::Get<int32_t>(entry, "colorDataSource");
                BoostXmlValue::Get_Optional(entry, "mirrorX", item.mirrorX);
                BoostXmlValue::Get_Optional(entry, "marginFront", item.marginFront);
                BoostXmlValue::Get_Optional(entry, "marginBack", item.marginBack);
                BoostXmlValue::Get_Optional(entry, "multiUse", item.multiUse);
                BoostXmlValue::Get_Optional(entry, "unitEnable", item.unitEnable);
                BoostXmlValue::Get_Optional(entry, "abandonPlacement", item.abandonPlacement);
                group.Items.push_back(item);
            }
        }
        if (const auto splits = node.get_child_optional("SplitRes_list"))
        {
            group.SplitRes_list.clear();
            for (const auto& [splitName, entry] : *splits)
            {
                if (splitName != "SSplitResEntry")
                    continue;
                SSplitResEntry split;
                split.xResolution = BoostXmlValue::Get<int32_t>(entry, "xResolution");
                split.yResolution = BoostXmlValue::Get<int32_t>(entry, "yResolution");
                split.fireResolution = BoostXmlValue::Get<int32_t>(entry, "fireResolution");
                split.headResolution_Y = BoostXmlValue::Get<int32_t>(entry, "headResolution_Y");
                split.splitRes.splitRes_X = BoostXmlValue::Get<int32_t>(entry, "splitRes_X");
                split.splitRes.splitRes_Y = BoostXmlValue::Get<int32_t>(entry, "splitRes_Y");
                group.SplitRes_list.push_back(split);
            }
        }
        Numbers_Read(node, "SplitIndex_list", group.SplitIndex_list);
        m_groups.push_back(group);
    }
    return true;
}

const std::wstring& CColorGroupInfo::Key_Pattern_Layout()
{
    static const std::wstring key = L"Pattern_Layout";
    return key;
}

const std::wstring& CColorGroupInfo::Key_InkStripe_Layout()
{
    static const std::wstring key = L"InkStripe_Layout";
    return key;
}

bool CColorGroupInfo::UnitId_Exist(int unitId) const
{
    return std::any_of(Items.begin(), Items.end(), [unitId](const SColorGroupUnitInfo& item) { return item.unitId == unitId; });
}
