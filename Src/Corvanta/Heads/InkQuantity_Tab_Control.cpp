/*
 * Builds the tab strip of the ink estimate dialog and swaps the page under it. Initialize makes
 * the tab options and the first page, then the grid that holds bar and content, and adds the
 * notifier last. From then on a selection change arrives in Notify and goes through
 * TabPage_Family, which is given Page_create as the way to build a page. m_items, m_content,
 * m_pages and m_curItem are the state handed to those helpers, so the tabs must exist before a
 * page is shown.
 */
#include "InkQuantity_Tab_Control.h"

#include <algorithm>

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "InkQuantity_Calculate_Control.h"
#include "InkQuantity_Config_Control.h"
#include "PageOptionGroups.h"
#include "SoftPassword.h"
#include "TabPage_Family.h"
#include "UIControls.h"

namespace
{
constexpr int InkTab_ConfigFunction = 41;
// The estimate tab reads "Calculate", as the Qt tool's tab of the same page does; 50 is the text of
// cancelling a job, which the tab is not.
constexpr int InkTab_CalculateText = 48;

const TabPage_Family::SStyle& inkTab_Style()
{
    // Built once on first use and then shared, so the helper calls all work with the same settings
    // and the returned reference stays valid.
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage_InkQuantity;
        s.missingItemFails = true;
        s.contentScrollBars = false;
        s.barSpacingMargins = true;
        s.sameItemIgnored = true;
        return s;
    }();
    return style;
}
} // namespace

InkQuantity_Tab_Control::InkQuantity_Tab_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

InkQuantity_Tab_Control::~InkQuantity_Tab_Control()
{
    Notifier_Remove();
}

void InkQuantity_Tab_Control::InParam_Set(const std::wstring& ripFilePath, int copies)
{
    // Page_create reads both values when it builds an estimate page, so a later call reaches the
    // next one built and not the page on show.
    m_ripFilePath = ripFilePath;
    m_copies = copies;
}

bool InkQuantity_Tab_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = 0;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the tabs";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the tabs' layout";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the notifier";
        return false;
    }
    return true;
}

bool InkQuantity_Tab_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_items.clear();
    m_items.emplace_back(Item_Calculate, TabPage_Family::Option_create(inkTab_Style(), texts.StringResource(InkTab_CalculateText)));
    // The access level is asked once, here: without the permission the list holds no Item_Config
    // entry, so there is no such tab to select.
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(InkTab_ConfigFunction)))
        m_items.emplace_back(Item_Config, TabPage_Family::Option_create(inkTab_Style(), texts.StringResource(74)));
    m_content = TabPage_Family::Content_create(inkTab_Style());
    // Initialize adds the notifier only after this step, so the first page is not left to the
    // selection's notification: Item_Show below builds it directly.
    if (!Select_Item(Item_Calculate))
        return false;
    return Item_Show(Item_Calculate);
}

bool InkQuantity_Tab_Control::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(inkTab_Style(), m_pm, m_items, m_bar);
}

bool InkQuantity_Tab_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_top())
    {
        KLOG(Error) << "failure: the tab bar";
        return false;
    }
    // The content area is as large as the largest page made so far (at set-up: the estimate page).
    SIZE content{0, 0};
    // Relies on Initialize_Control having filled m_pages; with no page the area would come out 0
    // by 0. Width and height are maximised separately.
    for (const DuiLib::CContainerUI* page : m_pages)
    {
        content.cx = std::max(content.cx, static_cast<LONG>(page->GetFixedWidth()));
        content.cy = std::max(content.cy, static_cast<LONG>(page->GetFixedHeight()));
    }
    // Fixed before the grid is measured, because PreferredContainerSize below has to count the
    // content area in.
    DUI_Helper::set_fixed_size(m_content, content);
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(8, 8);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_bar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    return true;
}

bool InkQuantity_Tab_Control::Select_Item(EItemType kind)
{
    return TabPage_Family::Select_Item(inkTab_Style(), m_items, kind);
}

DuiLib::CContainerUI* InkQuantity_Tab_Control::Page_create(int kind)
{
    KLOG_SCOPE();
    // A page that fails its set-up is shown as far as it was built (an unreadable RIP file: empty).
    switch (kind)
    {
    case Item_Calculate: {
        auto* page = new InkQuantity_Calculate_Control(m_pm);
        page->InParam_Set(m_ripFilePath, m_copies);
        page->Initialize();
        return page;
    }
    case Item_Config: {
        auto* page = new InkQuantity_Config_Control(m_pm);
        page->Initialize();
        return page;
    }
    default: return nullptr;
    }
}

bool InkQuantity_Tab_Control::Item_Show(int kind)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(inkTab_Style(), page, kind, [this](int item) { return Page_create(item); });
}

bool InkQuantity_Tab_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Notify_SelectChanged(inkTab_Style(), page, sender, [this](int item) { return Page_create(item); });
}

void InkQuantity_Tab_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_Calculate);
}
