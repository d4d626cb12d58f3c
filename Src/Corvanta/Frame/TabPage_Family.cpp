#include "TabPage_Family.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "PageOptionGroups.h"
#include "StaticHelper.h"
#include "UIControls.h"

namespace
{
const RECT tabPage_Corner{16, 16, 16, 16};
constexpr int tabPage_ScrollBar = 16;

std::wstring tabPage_Image(const std::wstring& file)
{
    return DUI_Helper::image_path_combine_str(file, false, false, nullptr, &tabPage_Corner);
}

TabPage_Family::SStyle tabPage_Style(const std::wstring& group)
{
    TabPage_Family::SStyle style;
    style.group = group;
    return style;
}

// Writes the item shown now where the tab page remembers it.
void tabPage_Remember(TabPage_Family::ERemembered remembered, int item)
{
    KLOG_SCOPE();
    Serialize_UIConfig& config = Fendrake::UIConfig();
    switch (remembered)
    {
    case TabPage_Family::ERemembered::None:
        return;
    case TabPage_Family::ERemembered::Cali_ColorAlignment:
        config.CurItemType_Cali_ColorAlignment_set(item);
        break;
    case TabPage_Family::ERemembered::Cali_HeadSpace_Micro_Adjust:
        config.curItemType_Cali_HeadSpace_Micro_Adjust_set(item);
        break;
    }
    // The switch stands even when the file is not written: the page is shown, only a restart forgets it.
    if (!config.Serialize())
        KLOG(Error) << "failure: the tab's item " << item << " was not written";
}
} // namespace

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_ColorAlignment_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_Cali_ColorAlignment_Control);
        s.remembered = ERemembered::Cali_ColorAlignment;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_Head_Vertical_Alignment_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_Cali_Head_Vertical_Alignment_Control);
        s.remembered = ERemembered::Cali_ColorAlignment;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_HeadSpace_MicroAdjust_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_Cali_HeadSpace_MicroAdjust_Control);
        s.remembered = ERemembered::Cali_HeadSpace_Micro_Adjust;
        s.windowInitItem = 3;
        s.contentScrollBars = false;
        s.barCell = GridData(nullptr, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_Setting_HeadSpace_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_Cali_Setting_HeadSpace_Control);
        s.contentScrollBars = false;
        s.barCell = GridData(nullptr, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_HeadOverlap_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_HeadOverlap);
        s.missingItemFails = true;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_M_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage_Cali_M_Control);
        s.missingItemFails = true;
        s.barSpacingMargins = true;
        s.optionHAlignment = GridLayoutHAlignment_Fill;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Cali_NozzleAbandon_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage);
        s.windowInitItem = 0;
        s.missingItemFails = true;
        s.sameItemIgnored = true;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_Wave_Data_Container_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::Wave_Data_Container_Control);
        s.missingItemFails = true;
        s.barSpacingMargins = true;
        return s;
    }();
    return style;
}

const TabPage_Family::SStyle& TabPage_Family::Style_HeadSetting_Control()
{
    static const SStyle style = [] {
        SStyle s = tabPage_Style(PageOptionGroups::TabPage);
        s.missingItemFails = true;
        s.contentScrollBars = false;
        s.gridSpacing = 8;
        s.gridInset = 8;
        return s;
    }();
    return style;
}

DuiLib::COptionUI* TabPage_Family::Option_create(const SStyle& style, const std::wstring& text)
{
    auto* option = new DuiLib::COptionUI();
    option->SetGroup(style.group.c_str());
    option->SetText(text.c_str());
    // Room around the text inside the tab image, so that sizing by the text leaves a readable tab.
    option->SetTextPadding(RECT{16, 8, 16, 8});
    option->SetTextColor(StaticHelper::rgb_2_int32(143, 144, 151, 255));
    // The selected tab lies on the style's light accent fill, as the guide bar's chosen item does:
    // its text colour, not white, which hardly showed there.
    option->SetSelectedTextColor(Fendrake::UIConfig().SUIData_get().guideBar.color_text_selected);
    option->SetAttribute(L"align", L"center");
    option->SetAttribute(L"valign", L"vcenter");
    option->SetSelectedImage(tabPage_Image(PageOptionGroups::TabImage_Selected).c_str());
    option->SetNormalImage(tabPage_Image(PageOptionGroups::TabImage_Normal).c_str());
    return option;
}

DuiLib::CVerticalLayoutUI* TabPage_Family::Content_create(const SStyle& style)
{
    auto* content = new DuiLib::CVerticalLayoutUI();
    if (style.contentScrollBars)
    {
        DUI_Helper::ScrollBar_Enable_Horizontal(content, tabPage_ScrollBar);
        DUI_Helper::ScrollBar_Enable_Vertical(content, tabPage_ScrollBar);
    }
    return content;
}

int TabPage_Family::StartItem_get(const SStyle& style)
{
    switch (style.remembered)
    {
    case ERemembered::Cali_ColorAlignment:
        return Fendrake::UIConfig().CurItemType_Cali_ColorAlignment_get();
    case ERemembered::Cali_HeadSpace_Micro_Adjust:
        return Fendrake::UIConfig().curItemType_Cali_HeadSpace_Micro_Adjust_get();
    case ERemembered::None:
        break;
    }
    return style.startItem;
}

bool TabPage_Family::Initialize_Layout_top(const SStyle& style, DuiLib::CPaintManagerUI* pm, const Items& items, GridLayoutUI*& bar)
{
    KLOG_SCOPE();
    for (const auto& [item, option] : items)
    {
        if (!option)
        {
            KLOG(Error) << "failure: item " << item << " has no option";
            return false;
        }
    }
    bar = new GridLayoutUI(std::max<int>(1, static_cast<int>(items.size())));
    if (style.barSpacingMargins)
    {
        bar->Spacing(0, 0);
        bar->Margins(0, 0, 0, 0);
    }
    else
    {
        bar->SetChildPadding(0);
        bar->SetInset(RECT{0, 0, 0, 0});
    }
    bar->SetBkImage(tabPage_Image(L"Common/TabPage_Whole_Bk.png").c_str());
    return Bar_Fill(style, pm, items, bar);
}

bool TabPage_Family::Bar_Fill(const SStyle& style, DuiLib::CPaintManagerUI* pm, const Items& items, GridLayoutUI* bar)
{
    KLOG_SCOPE();
    if (!bar)
    {
        KLOG(Error) << "failure: no tab bar";
        return false;
    }
    bar->ClearData(true);
    bar->ColumnCount(std::max<int>(1, static_cast<int>(items.size())));
    if (!items.empty())
    {
        DuiLib::COptionUI* first = items.front().second;
        first->SetSelectedImage(tabPage_Image(L"Common/Option/bk_selected.png").c_str());
        first->SetNormalImage(tabPage_Image(L"Common/Option/bk_normal.png").c_str());
    }
    for (const auto& entry : items)
    {
        DUI_Helper::Update_FixedSize_by_Text(pm, entry.second);
        bar->AddData(entry.second, style.optionHAlignment, GridLayoutVAlignment_Fill);
    }
    DUI_Helper::set_fixed_size(bar, bar->PreferredContainerSize());
    return true;
}

bool TabPage_Family::Initialize_Layout(const SStyle& style, DuiLib::CContainerUI* tabPage, GridLayoutUI* bar, DuiLib::CContainerUI* content,
                                       GridLayoutUI*& grid)
{
    KLOG_SCOPE();
    if (!tabPage || !bar || !content)
    {
        KLOG(Error) << "failure: the tab page, its bar or its content area is missing";
        return false;
    }
    grid = new GridLayoutUI(1);
    grid->Spacing(style.gridSpacing, style.gridSpacing);
    grid->Margins(style.gridInset, style.gridInset, style.gridInset, style.gridInset);
    GridData barCell = style.barCell;
    barCell.control = bar;
    grid->AddData(barCell);
    grid->AddData(content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // The grid fills the tab page, the content area all below the bar.
    tabPage->Add(grid);
    return true;
}

bool TabPage_Family::Select_Item(const SStyle& style, const Items& items, int item)
{
    KLOG_SCOPE();
    if (items.empty())
    {
        KLOG(Error) << "failure: the tab has no items";
        return false;
    }
    DuiLib::COptionUI* option = nullptr;
    for (const auto& entry : items)
    {
        if (entry.first == item)
        {
            option = entry.second;
            break;
        }
    }
    if (!option)
    {
        if (style.missingItemFails)
        {
            KLOG(Error) << "failure: the tab has no item " << item;
            return false;
        }
        option = items.front().second;
    }
    if (!option)
    {
        KLOG(Error) << "failure: the item has no option";
        return false;
    }
    option->Selected(true, true);
    return true;
}

int TabPage_Family::SelectedItem_get(const Items& items)
{
    for (const auto& [item, option] : items)
    {
        if (option && option->IsSelected())
            return item;
    }
    return 0;
}

bool TabPage_Family::Item_Show(const SStyle& style, SPage& page, int item, const Factory& factory)
{
    KLOG_SCOPE();
    if (!page.content)
    {
        KLOG(Error) << "failure: the tab has no content area";
        return false;
    }
    if (item == page.curItem && (!page.pages.empty() || style.sameItemIgnored))
        return true;
    // The old page goes before the new one is made, so that two pages over the same settings never
    // live at once. It is freed here, not after the running event: the bar's option that sent the
    // event is not inside it.
    for (DuiLib::CContainerUI* old : page.pages)
    {
        if (page.content->Remove(old, true))
            delete old;
    }
    page.pages.clear();
    page.content->RemoveAll();
    DuiLib::CContainerUI* made = factory ? factory(item) : nullptr;
    if (!made)
        return true;
    page.pages.push_back(made);
    page.content->Add(made);
    page.curItem = item;
    tabPage_Remember(style.remembered, item);
    return true;
}

bool TabPage_Family::Notify_SelectChanged(const SStyle& style, SPage& page, DuiLib::CControlUI* sender, const Factory& factory)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    for (const auto& [item, option] : page.items)
    {
        if (option == sender)
        {
            if (!Item_Show(style, page, item, factory))
            {
                KLOG(Error) << "failure: item " << item << " was not shown";
                return false;
            }
            return true;
        }
    }
    return true;
}
