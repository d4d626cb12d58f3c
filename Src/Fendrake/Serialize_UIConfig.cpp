#include "Serialize_UIConfig.h"

#include <boost/property_tree/ptree.hpp>
#include <cctype>
#include <cstdio>
#include <optional>

#include "FendrakeEnumText.h"
#include "UIStylePalette.h"

namespace pt = boost::property_tree;
using fendrake_detail::EnumText_Get;
using fendrake_detail::EnumText_Parse;

template <>
struct EnumHelper::EnumNameTable<EUIStyle>
{
    static constexpr const char* Names[] = {"None", "UIStyle_1", "UIStyle_2"};
};

namespace
{
const char* const ItemType_ColorAlignment = "CurItemType_Cali_ColorAlignment";
const char* const ItemType_HeadSpace = "CurItemType_Cali_HeadSpace_Micro_Adjust";

std::string Hex_Get(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// Hexadecimal text: blanks before, an optional "+", an optional "0x"/"0X", then hex digits only.
// "0x" alone is 0; a sign "-", another character, more than 32 bits or an empty text do not convert.
std::optional<uint32_t> Hex_Parse(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    bool prefix = false;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
    {
        prefix = true;
        i += 2;
    }
    if (i == text.size() && !prefix)
        return std::nullopt;
    uint64_t value = 0;
    for (; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c))
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

void Field_Read(const pt::ptree& node, const char* name, uint32_t& field)
{
    KLOG_SCOPE();
    const auto text = node.get_optional<std::string>(name);
    if (!text)
        return;
    const auto value = Hex_Parse(*text);
    if (!value)
    {
        KLOG(Error) << "Attempted to access the value of an uninitialized optional object. text = " << *text;
        BoostXmlValue::Unreadable_Report(name, *text);
    }
    field = value.value_or(0);
}

// The distance is decimal; a present record without a readable value gives 10.
void Field_Read(const pt::ptree& node, const char* name, int32_t& field)
{
    field = BoostXmlValue::Get_Fallback<int32_t>(node, name, 10);
}

void Field_Write(pt::ptree& node, const char* name, uint32_t field)
{
    node.add(name, Hex_Get(field));
}

void Field_Write(pt::ptree& node, const char* name, int32_t field)
{
    node.add(name, field);
}

template <class R>
concept OwnRecord = requires { R::Tag; };

bool Record_Read(const pt::ptree& suiData, SUIData_Common& r) { return r.Deserialize_from_parentNode(suiData); }
bool Record_Read(const pt::ptree& suiData, SUIData_Common_Edit& r) { return r.Deserialize_from_parentNode(suiData); }
bool Record_Read(const pt::ptree& suiData, SUIData_Common_Combo& r) { return r.Deserialize_from_parentNode(suiData); }
bool Record_Read(const pt::ptree& suiData, SUIData_Common_Button& r) { return r.Deserialize_from_parentNode(suiData); }
bool Record_Read(const pt::ptree& suiData, SUIData_PrintJobInfo& r) { return r.Deserialize_from_parentNode(suiData); }

template <OwnRecord R>
bool Record_Read(const pt::ptree& suiData, R& record)
{
    const auto node = suiData.get_child_optional(R::Tag);
    if (node)
        R::Fields_Visit(record, [&](const char* name, auto& field) { Field_Read(*node, name, field); });
    return true;
}

template <class R>
bool Record_Write(pt::ptree& suiData, const R& record)
{
    if constexpr (OwnRecord<R>)
    {
        pt::ptree node;
        R::Fields_Visit(record, [&](const char* name, const auto& field) { Field_Write(node, name, field); });
        suiData.add_child(R::Tag, node);
        return true;
    }
    else
        return record.Serialize(suiData);
}

// Calls f on every member in the order of its position in the file; stops at the first false.
template <class Data, class F>
bool Members_InPositionOrder(Data& d, F&& f)
{
    return f(d.setting) && f(d.advanced) && f(d.hotParamBar) && f(d.calibration) && f(d.taskManager) &&
           f(d.guideBar) && f(d.toolBar) && f(d.fileTree) && f(d.common) && f(d.common_Menu) && f(d.common_List) &&
           f(d.common_Dlg) && f(d.common_Edit) && f(d.common_Combo) && f(d.common_Button) && f(d.mainWnd_Center) &&
           f(d.mainFrameWnd) && f(d.viewElement) && f(d.printTaskItem) && f(d.printJobInfo);
}
} // namespace

Serialize_UIConfig::Serialize_UIConfig() : m_list(std::make_unique<std::vector<std::pair<EUIStyle, SUIData>>>()) {}

Serialize_UIConfig::~Serialize_UIConfig() = default;

bool Serialize_UIConfig::CommonData(const SUIConfig_CommonData& data, bool save)
{
    KLOG_SCOPE();
    m_commonData.UIStyle = data.UIStyle;
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save UIConfig";
        return false;
    }
    return true;
}

bool Serialize_UIConfig::SUIData_get(SUIData& out)
{
    KLOG_SCOPE();
    for (const auto& [style, data] : *m_list)
    {
        if (style == m_commonData.UIStyle)
        {
            out = data;
            return true;
        }
    }
    KLOG(Error) << "failure: no look for the UI style " << static_cast<int32_t>(m_commonData.UIStyle);
    return false;
}

const SUIData& Serialize_UIConfig::SUIData_get()
{
    KLOG_SCOPE();
    if (!m_cache)
    {
        m_cache = std::make_unique<SUIData>(SUIData_Default(m_commonData.UIStyle));
        if (!SUIData_get(*m_cache))
            KLOG(Error) << "failure: the default look is used";
    }
    return *m_cache;
}

SUIData Serialize_UIConfig::SUIData_Default(EUIStyle style)
{
    const SUIPalette& p = UIPalette_of(static_cast<int>(style));
    SUIData d;
    d.common.color_text = p.text;
    d.common.color_bk = p.surface;
    d.common_List.color_bk_item = p.raised;
    d.common_Menu = {.container_color_border = p.border, .item_color_text_normal = p.text, .item_color_text_hot = p.accent};
    d.common_Dlg = {.color_separator_line = p.border, .color_border = p.border};
    d.common_Edit.color_text = p.text;
    d.common_Edit.color_bk = p.raised;
    d.common_Edit.color_border = p.border;
    d.common_Combo.color_text = p.text;
    d.common_Combo.color_bk = p.raised;
    d.common_Combo.color_border = p.border;
    d.common_Button.color_text_normal = p.text;
    d.common_Button.color_text_hot = p.text;
    d.common_Button.color_bk_normal = p.raised;
    d.common_Button.color_bk_hot = UIPalette_HotFill(p);
    d.viewElement = {.color_border_normal = p.border, .color_border_selected = p.accent};
    d.printTaskItem.color_border = p.accent;
    // The guide bar and the navigation lists: idle items quiet, the pointed one in the accent; the
    // selected one lies on the accent fill, where plain text reads best.
    d.guideBar.color_text_normal = p.mutedText;
    d.guideBar.color_text_hot = p.accent;
    d.guideBar.color_text_selected = p.text;
    d.toolBar = {.color_text_normal = p.text, .color_text_disabled = p.mutedText, .color_text_hot = p.accent, .color_text_pushed = p.text};
    d.fileTree.color_text = p.text;
    d.printJobInfo.color_text = p.mutedText;
    d.printJobInfo.color_text_title = p.text;
    return d;
}

bool Serialize_UIConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (const auto node = root.get_child_optional("CommonData"); node && !CommonData_Read(*node))
    {
        KLOG(Error) << "failure: read CommonData";
        return false;
    }
    if (const auto node = root.get_child_optional("UIStyle_vs_Data_Array"); node && !UIStyle_vs_Data_Array_Read(*node))
    {
        KLOG(Error) << "failure: read UIStyle_vs_Data_Array";
        return false;
    }
    if (const auto node = root.get_child_optional("Tag_UIItem_Select"))
        ItemType_Read(*node);
    return true;
}

bool Serialize_UIConfig::CommonData_Read(const pt::ptree& node)
{
    if (const auto text = node.get_optional<std::string>("UIStyle"))
        m_commonData.UIStyle = EnumText_Parse<EUIStyle>("CommonData.UIStyle", *text);
    return true;
}

bool Serialize_UIConfig::ItemType_Read(const pt::ptree& node)
{
    m_CurItemType_Cali_ColorAlignment = BoostXmlValue::Get_Fallback<int32_t>(node, ItemType_ColorAlignment, 0);
    m_CurItemType_Cali_HeadSpace_Micro_Adjust = BoostXmlValue::Get_Fallback<int32_t>(node, ItemType_HeadSpace, 0);
    return true;
}

bool Serialize_UIConfig::UIStyle_vs_Data_Array_Read(const pt::ptree& node)
{
    // One working entry for the whole array: what an entry leaves out keeps the previous entry's value.
    std::pair<EUIStyle, SUIData> working{EUIStyle::None, SUIData()};
    for (const auto& [name, child] : node)
    {
        if (name == "UIStyle_vs_Data" && UIStyle_vs_Data_Read(child, working))
            m_list->push_back(working);
    }
    return true;
}

bool Serialize_UIConfig::UIStyle_vs_Data_Read(const pt::ptree& node, std::pair<EUIStyle, SUIData>& entry)
{
    KLOG_SCOPE();
    const auto style = node.get_optional<std::string>(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "UIStyle");
    if (!style)
    {
        // The entry is skipped; the file is kept aside so that the next save does not lose it.
        BoostXmlValue::Unreadable_Report("UIStyle_vs_Data.UIStyle", "");
        return false;
    }
    entry.first = EnumText_Parse<EUIStyle>("UIStyle_vs_Data.UIStyle", *style);
    const auto data = node.get_child_optional("SUIData");
    if (!data)
        return true;
    if (!SUIData_Read(*data, entry.second))
    {
        KLOG(Error) << "failure: read SUIData";
        BoostXmlValue::Unreadable_Report("UIStyle_vs_Data.SUIData", *style);
        return false;
    }
    return true;
}

bool Serialize_UIConfig::SUIData_Read(const pt::ptree& node, SUIData& data)
{
    KLOG_SCOPE();
    return Members_InPositionOrder(data, [&](auto& record) {
        if (Record_Read(node, record))
            return true;
        KLOG(Error) << "failure: read a record of SUIData";
        return false;
    });
}

bool Serialize_UIConfig::Root_Write(pt::ptree& root) const
{
    KLOG_SCOPE();
    if (!CommonData_Write(root))
    {
        KLOG(Error) << "failure: write CommonData";
        return false;
    }
    if (!UIStyle_vs_Data_Array_Write(root))
    {
        KLOG(Error) << "failure: write UIStyle_vs_Data_Array";
        return false;
    }
    ItemType_Write(root);
    return true;
}

bool Serialize_UIConfig::CommonData_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.add("UIStyle", EnumText_Get(m_commonData.UIStyle));
    root.add_child("CommonData", node);
    return true;
}

bool Serialize_UIConfig::ItemType_Write(pt::ptree& root) const
{
    pt::ptree node;
    node.add(ItemType_ColorAlignment, m_CurItemType_Cali_ColorAlignment);
    node.add(ItemType_HeadSpace, m_CurItemType_Cali_HeadSpace_Micro_Adjust);
    root.add_child("Tag_UIItem_Select", node);
    return true;
}

bool Serialize_UIConfig::UIStyle_vs_Data_Array_Write(pt::ptree& root) const
{
    KLOG_SCOPE();
    pt::ptree array;
    for (const auto& entry : *m_list)
    {
        if (!UIStyle_vs_Data_Write(array, entry))
        {
            KLOG(Error) << "failure: write a UIStyle_vs_Data entry";
            return false;
        }
    }
    root.add_child("UIStyle_vs_Data_Array", array);
    return true;
}

bool Serialize_UIConfig::UIStyle_vs_Data_Write(pt::ptree& array, const std::pair<EUIStyle, SUIData>& entry) const
{
    KLOG_SCOPE();
    pt::ptree node;
    node.put(std::string(BoostXmlHelper::Tag_Attr_Dot()) + "UIStyle", EnumText_Get(entry.first));
    if (!SUIData_Write(node, entry.second))
    {
        KLOG(Error) << "failure: write SUIData";
        return false;
    }
    array.add_child("UIStyle_vs_Data", node);
    return true;
}

bool Serialize_UIConfig::SUIData_Write(pt::ptree& entry, const SUIData& data) const
{
    KLOG_SCOPE();
    pt::ptree node;
    const bool written = Members_InPositionOrder(data, [&](const auto& record) {
        if (Record_Write(node, record))
            return true;
        KLOG(Error) << "failure: write a record of SUIData";
        return false;
    });
    if (!written)
        return false;
    entry.add_child("SUIData", node);
    return true;
}
