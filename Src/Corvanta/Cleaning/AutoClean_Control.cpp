#include "AutoClean_Control.h"

#include "AutoClean_BeforePrint_Control.h"
#include "AutoClean_WhenPrint_Control.h"
#include "AutoClean_WhenReady_Control.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GridLayoutUI.h"
#include "Info_AutoClean_BeforePrint.h"
#include "Info_AutoClean_WhenPrint.h"
#include "Info_SpitSlotConfig.h"
#include "PageOptionGroups.h"
#include "SpitSlotConfig_Control.h"
#include "TabPage_Family.h"
#include "UIControls.h"

// The page's grid fills the page (a grid of its own takes only its preferred size), so that the
// content area takes all the room below the strip and scrolls what does not fit.
class AutoClean_PageGrid final : public GridLayoutUI
{
public:
    using GridLayoutUI::GridLayoutUI;
    SIZE EstimateSize(SIZE) override { return SIZE{0, 0}; }
};

namespace
{
// The strip's look is the tab pages' one: group "TabPage", the tab colours, the right-hand images
// with the first tab's left-hand ones, each tab sized to its text.
const TabPage_Family::SStyle& autoClean_TabStyle()
{
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage;
        return s;
    }();
    return style;
}
} // namespace

AutoClean_Control::AutoClean_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

AutoClean_Control::~AutoClean_Control()
{
    Notifier_Remove();
}

bool AutoClean_Control::Initialize()
{
    KLOG_SCOPE();
    m_curKind = Kind_None;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the automatic cleaning page";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the automatic cleaning page's registration";
        return false;
    }
    return true;
}

bool AutoClean_Control::TabOption_list_create()
{
    KLOG_SCOPE();
    Info_AutoClean_BeforePrint::SDisplayData beforePrint;
    Info_AutoClean_WhenPrint::SDisplayData whenPrint;
    Info_SpitSlotConfig::SDisplayData spitSlot;
    if (!Info_AutoClean_BeforePrint::DisplayData_get(beforePrint) ||
        !Info_AutoClean_WhenPrint::DisplayData_get(whenPrint) || !Info_SpitSlotConfig::DisplayData_get(spitSlot))
        KLOG(Error) << "failure: the tabs' texts";
    const std::pair<int, std::wstring> tabs[] = {
        {Kind_BeforePrint, beforePrint.title},
        {Kind_WhenPrint, whenPrint.title},
        {Kind_WhenReady, CC_LocalString().StringResource(65)},
        {Kind_SpitSlot, spitSlot.title},
    };
    m_tabs.clear();
    for (const auto& [kind, text] : tabs)
        m_tabs.emplace_back(kind, TabPage_Family::Option_create(autoClean_TabStyle(), text));
    return true;
}

bool AutoClean_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!TabOption_list_create())
    {
        KLOG(Error) << "failure: the tabs";
        return false;
    }
    m_content = TabPage_Family::Content_create(autoClean_TabStyle());
    // The first tab selected before anything hears it (a page made after the window's "windowinit"
    // never receives one); then its page.
    if (!Select_Item())
        KLOG(Error) << "failure: the first tab was not selected";
    return SubPage_Show(Kind_BeforePrint);
}

bool AutoClean_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_top() || !m_content)
    {
        KLOG(Error) << "failure: the tab strip";
        return false;
    }
    auto* grid = new AutoClean_PageGrid(1);
    grid->SetChildPadding(8);
    grid->AddData(m_tabStrip, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false);
    grid->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Add(grid);
    return true;
}

bool AutoClean_Control::Initialize_Layout_top()
{
    KLOG_SCOPE();
    if (!TabPage_Family::Initialize_Layout_top(autoClean_TabStyle(), m_pm, m_tabs, m_tabStrip))
    {
        KLOG(Error) << "failure: the tab strip";
        return false;
    }
    return true;
}

bool AutoClean_Control::Select_Item()
{
    KLOG_SCOPE();
    for (const auto& [kind, option] : m_tabs)
    {
        if (kind == Kind_BeforePrint && option)
        {
            option->Selected(true, true);
            return true;
        }
    }
    KLOG(Error) << "failure: no tab of kind " << static_cast<int>(Kind_BeforePrint);
    return false;
}

bool AutoClean_Control::Notify_SelectChanged(DuiLib::COptionUI* sender)
{
    KLOG_SCOPE();
    for (const auto& [kind, option] : m_tabs)
    {
        if (option && option == sender)
            return SubPage_Show(kind);
    }
    return true;
}

bool AutoClean_Control::SubPage_Show(int kind)
{
    KLOG_SCOPE();
    if (kind == m_curKind)
        return true;
    if (!m_content)
    {
        KLOG(Error) << "failure: no content area";
        return false;
    }
    // Off its notifiers first, so that nothing reaches the old page while it goes; the layer frees
    // it once a running notification has returned.
    while (m_content->GetCount() > 0)
    {
        DuiLib::CControlUI* child = m_content->GetItemAt(m_content->GetCount() - 1);
        if (auto* notifier = dynamic_cast<ICustomNotifier*>(child))
            notifier->Notifier_Remove();
        if (!m_content->Remove(child))
        {
            KLOG(Error) << "failure: the shown page was not removed";
            return false;
        }
    }
    m_subPages.clear();
    DuiLib::CControlUI* page = SubPage_Create(kind);
    if (!page)
        return true;
    m_subPages.push_back(page);
    m_content->Add(page);
    m_curKind = kind;
    return true;
}

DuiLib::CControlUI* AutoClean_Control::SubPage_Create(int kind)
{
    KLOG_SCOPE();
    AutoClean_SubPage_Common* page = nullptr;
    switch (kind)
    {
    case Kind_BeforePrint:
        page = new AutoClean_BeforePrint_Control(m_pm);
        break;
    case Kind_WhenPrint:
        page = new AutoClean_WhenPrint_Control(m_pm);
        break;
    case Kind_WhenReady:
        page = new AutoClean_WhenReady_Control(m_pm);
        break;
    // Builds itself in its constructor.
    case Kind_SpitSlot:
        return new SpitSlotConfig_Control(m_pm);
    default:
        return nullptr;
    }
    // A page that failed its set-up is shown as far as it was built.
    if (!page->Initialize())
        KLOG(Error) << "failure: the page of tab " << kind;
    return page;
}

void AutoClean_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(dynamic_cast<DuiLib::COptionUI*>(msg.pSender));
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item();
}

bool AutoClean_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    for (int i = 0; m_content && i < m_content->GetCount(); ++i)
    {
        if (auto* notifier = dynamic_cast<ICustomNotifier*>(m_content->GetItemAt(i)))
            list.push_back(notifier);
    }
    return true;
}
