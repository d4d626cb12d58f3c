#pragma once
// "UIConfig.xml": the look of the main program per UI style, the style in use and the items two
// calibration pages last showed. The look exists only in the file; colours and packed geometry
// values ("_hex") are opaque numbers here, stored as "0x" and eight upper-case hex digits.
// Every element is optional (absent: the value stays; in a present "SUIData_MainFrameWnd" the distance
// becomes 10, in a present "Tag_UIItem_Select" the item types become 0). Unreadable values take those
// fallbacks (colours and geometry 0), unknown style names None, and an entry without a style or with a
// record that fails is skipped; each of these keeps the file aside as unreadable.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "BoostXmlSerialize_Base.h"
#include "SUIData_Common.h"

enum class EUIStyle : int32_t
{
    None = 0,
    UIStyle_1 = 1,
    UIStyle_2 = 2,
};

struct SUIConfig_CommonData
{
    EUIStyle UIStyle = EUIStyle::UIStyle_1;
};

// Each own look record names its element (Tag) and visits its fields in file order.
struct SUIData_Common_List
{
    uint32_t color_bk_item = 0;
    static constexpr const char* Tag = "SUIData_Common_List";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f) { f("color_bk_item", s.color_bk_item); }
    bool operator==(const SUIData_Common_List&) const = default;
};

struct SUIData_Common_Menu
{
    uint32_t container_color_border = 0;
    uint32_t item_color_text_normal = 0;
    uint32_t item_color_text_hot = 0;
    static constexpr const char* Tag = "SUIData_Common_Menu";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("container_color_border", s.container_color_border);
        f("item_color_text_normal", s.item_color_text_normal);
        f("item_color_text_hot", s.item_color_text_hot);
    }
    bool operator==(const SUIData_Common_Menu&) const = default;
};

struct SUIData_Common_Dlg
{
    uint32_t color_separator_line = 0;
    uint32_t color_border = 0;
    static constexpr const char* Tag = "SUIData_Common_Dlg";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("color_separator_line", s.color_separator_line);
        f("color_border", s.color_border);
    }
    bool operator==(const SUIData_Common_Dlg&) const = default;
};

struct SUIData_MainWnd_Center
{
    uint32_t border_hex = 0;
    uint32_t margin_hex = 0;
    uint32_t spacing_hex = 0;
    static constexpr const char* Tag = "SUIData_MainWnd_Center";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("border_hex", s.border_hex);
        f("margin_hex", s.margin_hex);
        f("spacing_hex", s.spacing_hex);
    }
    bool operator==(const SUIData_MainWnd_Center&) const = default;
};

struct SUIData_MainFrameWnd
{
    uint32_t margin_hex = 0;
    int32_t distance_ToolBar2HotParamBar = 0;
    static constexpr const char* Tag = "SUIData_MainFrameWnd";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("margin_hex", s.margin_hex);
        f("distance_ToolBar2HotParamBar", s.distance_ToolBar2HotParamBar);
    }
    bool operator==(const SUIData_MainFrameWnd&) const = default;
};

struct SUIData_ViewElement
{
    uint32_t color_border_normal = 0;
    uint32_t color_border_selected = 0;
    static constexpr const char* Tag = "SUIData_ViewElement";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("color_border_normal", s.color_border_normal);
        f("color_border_selected", s.color_border_selected);
    }
    bool operator==(const SUIData_ViewElement&) const = default;
};

struct SUIData_PrintTaskItem
{
    uint32_t color_border = 0;
    static constexpr const char* Tag = "SUIData_PrintTaskItem";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f) { f("color_border", s.color_border); }
    bool operator==(const SUIData_PrintTaskItem&) const = default;
};

// The settings, advanced and calibration panels share one layout of fields.
template <int Kind>
struct SUIData_Panel
{
    uint32_t margin_hex = 0;
    uint32_t leftNavigate_border_round_hex = 0;
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("margin_hex", s.margin_hex);
        f("leftNavigate_border_round_hex", s.leftNavigate_border_round_hex);
    }
    bool operator==(const SUIData_Panel&) const = default;
};
struct SUIData_Setting : SUIData_Panel<0>
{
    static constexpr const char* Tag = "SUIData_Setting";
};
struct SUIData_Advanced : SUIData_Panel<1>
{
    static constexpr const char* Tag = "SUIData_Advanced";
};
struct SUIData_Calibration : SUIData_Panel<2>
{
    static constexpr const char* Tag = "SUIData_Calibration";
};

// The hot-parameter bar and the task manager have one margin each.
template <int Kind>
struct SUIData_Margin
{
    uint32_t margin_hex = 0;
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f) { f("margin_hex", s.margin_hex); }
    bool operator==(const SUIData_Margin&) const = default;
};
struct SUIData_HotParamBar : SUIData_Margin<0>
{
    static constexpr const char* Tag = "SUIData_HotParamBar";
};
struct SUIData_TaskManager : SUIData_Margin<1>
{
    static constexpr const char* Tag = "SUIData_TaskManager";
};

struct SUIData_GuideBar
{
    uint32_t color_text_normal = 0;
    uint32_t color_text_hot = 0;
    uint32_t color_text_selected = 0;
    uint32_t border_round_hex = 0;
    static constexpr const char* Tag = "SUIData_GuideBar";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("color_text_normal", s.color_text_normal);
        f("color_text_hot", s.color_text_hot);
        f("color_text_selected", s.color_text_selected);
        f("border_round_hex", s.border_round_hex);
    }
    bool operator==(const SUIData_GuideBar&) const = default;
};

struct SUIData_ToolBar
{
    uint32_t color_text_normal = 0;
    uint32_t color_text_disabled = 0;
    uint32_t color_text_hot = 0;
    uint32_t color_text_pushed = 0;
    static constexpr const char* Tag = "SUIData_ToolBar";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f)
    {
        f("color_text_normal", s.color_text_normal);
        f("color_text_disabled", s.color_text_disabled);
        f("color_text_hot", s.color_text_hot);
        f("color_text_pushed", s.color_text_pushed);
    }
    bool operator==(const SUIData_ToolBar&) const = default;
};

struct SUIData_FileTree
{
    uint32_t color_text = 0;
    static constexpr const char* Tag = "SUIData_FileTree";
    template <class Self, class F> static void Fields_Visit(Self& s, F&& f) { f("color_text", s.color_text); }
    bool operator==(const SUIData_FileTree&) const = default;
};

struct SUIData
{
    SUIData_Common common;
    SUIData_Common_List common_List;
    SUIData_Common_Menu common_Menu;
    SUIData_Common_Dlg common_Dlg;
    SUIData_Common_Edit common_Edit;
    SUIData_Common_Combo common_Combo;
    SUIData_Common_Button common_Button;
    SUIData_MainWnd_Center mainWnd_Center;
    SUIData_MainFrameWnd mainFrameWnd;
    SUIData_ViewElement viewElement;
    SUIData_PrintTaskItem printTaskItem;
    SUIData_Setting setting;
    SUIData_Advanced advanced;
    SUIData_HotParamBar hotParamBar;
    SUIData_Calibration calibration;
    SUIData_TaskManager taskManager;
    SUIData_GuideBar guideBar;
    SUIData_ToolBar toolBar;
    SUIData_FileTree fileTree;
    SUIData_PrintJobInfo printJobInfo;

    bool operator==(const SUIData&) const = default;
};

class Serialize_UIConfig : public BoostXmlSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "CommonData/**",
        "UIStyle_vs_Data_Array",
        "UIStyle_vs_Data_Array/UIStyle_vs_Data",
        "UIStyle_vs_Data_Array/UIStyle_vs_Data/SUIData/**",
        "Tag_UIItem_Select/**",
    };

    Serialize_UIConfig();
    Serialize_UIConfig(const Serialize_UIConfig&) = delete;
    Serialize_UIConfig& operator=(const Serialize_UIConfig&) = delete;
    ~Serialize_UIConfig() override;

    const SUIConfig_CommonData& CommonData() const { return m_commonData; }
    bool CommonData(const SUIConfig_CommonData& data, bool save);

    // The look of the current style (first entry of that style); false (out unchanged) when none.
    bool SUIData_get(SUIData& out);
    // The look of the style current at the first call, cached for the object's life; a style the
    // file gives no entry for gets SUIData_Default of that style.
    const SUIData& SUIData_get();
    // The look of a style where no file gives one: every colour from the style's skin palette
    // (UIStylePalette.h), geometry as a default SUIData has it.
    static SUIData SUIData_Default(EUIStyle style);

    int32_t CurItemType_Cali_ColorAlignment_get() const { return m_CurItemType_Cali_ColorAlignment; }
    void CurItemType_Cali_ColorAlignment_set(int32_t item) { m_CurItemType_Cali_ColorAlignment = item; }
    int32_t curItemType_Cali_HeadSpace_Micro_Adjust_get() const { return m_CurItemType_Cali_HeadSpace_Micro_Adjust; }
    void curItemType_Cali_HeadSpace_Micro_Adjust_set(int32_t item) { m_CurItemType_Cali_HeadSpace_Micro_Adjust = item; }

    // The style entries as loaded, in file order.
    const std::vector<std::pair<EUIStyle, SUIData>>& UIStyle_vs_Data_List() const { return *m_list; }

protected:
    std::wstring XmlFileName() const override { return L"UIConfig.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    bool CommonData_Read(const boost::property_tree::ptree& node);
    bool CommonData_Write(boost::property_tree::ptree& root) const;
    bool ItemType_Read(const boost::property_tree::ptree& node);
    bool ItemType_Write(boost::property_tree::ptree& root) const;
    bool UIStyle_vs_Data_Array_Read(const boost::property_tree::ptree& node);
    bool UIStyle_vs_Data_Array_Write(boost::property_tree::ptree& root) const;
    bool UIStyle_vs_Data_Read(const boost::property_tree::ptree& node, std::pair<EUIStyle, SUIData>& entry);
    bool UIStyle_vs_Data_Write(boost::property_tree::ptree& array, const std::pair<EUIStyle, SUIData>& entry) const;
    bool SUIData_Read(const boost::property_tree::ptree& node, SUIData& data);
    bool SUIData_Write(boost::property_tree::ptree& entry, const SUIData& data) const;

    SUIConfig_CommonData m_commonData;
    std::unique_ptr<std::vector<std::pair<EUIStyle, SUIData>>> m_list;
    int32_t m_CurItemType_Cali_ColorAlignment = 0;
    int32_t m_CurItemType_Cali_HeadSpace_Micro_Adjust = 0;
    std::unique_ptr<SUIData> m_cache;
};
