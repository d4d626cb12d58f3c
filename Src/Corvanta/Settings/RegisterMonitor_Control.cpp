/*
 * Builds one page per configured board and a strip of options to switch between them. m_items
 * pairs each option with its page in the order of the board list: the strip is made from the
 * options, m_tab holds the pages, and Notify turns a selected option into its page. Initialize
 * creates the pairs first, then the layout, and adds the notifier last, so that Notify finds the
 * pairs complete.
 */
#include "RegisterMonitor_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "PageOptionGroups.h"
#include "RegisterMonitor_Board_Control.h"
#include "StringUtils.h"
#include "TabPage_Family.h"

namespace
{
// The strip in the tab pages' look: group "TabPage", options left-aligned in their cells.
const TabPage_Family::SStyle& registerMonitor_Style()
{
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage;
        s.optionHAlignment = GridLayoutHAlignment_Left;
        return s;
    }();
    return style;
}

// The family's item records: the board's place in the list, from 1.
TabPage_Family::Items registerMonitor_Items(const RegisterMonitor_Control::Items& items)
{
    TabPage_Family::Items family;
    // Boards A and B become records 1 and 2, whatever their names; Select_Item counts on the first
    // being 1.
    for (size_t i = 0; i < items.size(); ++i)
        family.emplace_back(static_cast<int>(i) + 1, items[i].first);
    return family;
}
} // namespace

RegisterMonitor_Control::RegisterMonitor_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

RegisterMonitor_Control::~RegisterMonitor_Control()
{
    // The pages are left to m_tab: a DuiLib container deletes its children by default, and m_items
    // merely refers to them.
    Notifier_Remove();
}

bool RegisterMonitor_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the register monitor's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the register monitor's layout";
        return false;
    }
    return Notifier_Add();
}

bool RegisterMonitor_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegisterMonitor::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the register-monitor settings";
        return false;
    }
    const bool listed = Initialize_Control_itemParam_list();
    m_tab = new DuiLib::CTabLayoutUI();
    // Done even if a board failed, so the pages made before it have a parent: when the third of
    // four boards fails, the first two are in m_tab.
    for (const auto& item : m_items)
        m_tab->Add(item.second);
    if (!listed)
    {
        KLOG(Error) << "failure: the board pages";
        return false;
    }
    // With no board this gives false, which is not passed on: an empty board list is no failure.
    Select_Item(0);
    return true;
}

bool RegisterMonitor_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    m_items.clear();
    for (const SRegParam_Board& board : m_display.boardList)
    {
        auto* page = new RegisterMonitor_Board_Control(m_pm);
        if (!page->Initialize(board))
        {
            KLOG(Error) << "failure: the page of board \"" << board.name << "\"";
            // Not yet in m_items or in a container, so nothing else would delete it.
            delete page;
            return false;
        }
        m_items.emplace_back(OptionUI_create(StringUtils::string_2_wstring(board.name, CCharSetName::GBK)), page);
    }
    return true;
}

DuiLib::COptionUI* RegisterMonitor_Control::OptionUI_create(const std::wstring& text)
{
    return TabPage_Family::Option_create(registerMonitor_Style(), text);
}

bool RegisterMonitor_Control::Initialize_Layout_top()
{
    KLOG_SCOPE();
    if (!TabPage_Family::Initialize_Layout_top(registerMonitor_Style(), m_pm, registerMonitor_Items(m_items), m_strip))
    {
        KLOG(Error) << "failure: the option strip";
        return false;
    }
    // Without a board the strip is an empty row of no height: not shown.
    m_strip->SetVisible(!m_items.empty());
    return true;
}

bool RegisterMonitor_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_top())
    {
        KLOG(Error) << "failure: the option strip";
        return false;
    }
    GridLayoutUI* grid = nullptr;
    if (!TabPage_Family::Initialize_Layout(registerMonitor_Style(), this, m_strip, m_tab, grid))
    {
        KLOG(Error) << "failure: the page's grid";
        return false;
    }
    grid->Spacing(8, 8);
    grid->Margins(8, 8, 8, 8);
    // Kept only after success; until then SetPos sees null and leaves the grid alone.
    m_grid = grid;
    return true;
}

void RegisterMonitor_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The board pages take all the height below the strip: the grid is given the page's size before
    // the page lays it out.
    if (m_grid)
    {
        const RECT inset = GetInset();
        // A page 800 wide with insets of 8 on both sides gives the grid 784; insets larger than
        // the page give 0 instead of a negative size.
        m_grid->SetFixedWidth(std::max<int>(0, rc.right - rc.left - inset.left - inset.right));
        m_grid->SetFixedHeight(std::max<int>(0, rc.bottom - rc.top - inset.top - inset.bottom));
    }
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
}

bool RegisterMonitor_Control::Select_Item(int)
{
    KLOG_SCOPE();
    if (m_items.empty())
    {
        KLOG(Error) << "failure: no board";
        return false;
    }
    return TabPage_Family::Select_Item(registerMonitor_Style(), registerMonitor_Items(m_items), 1);
}

void RegisterMonitor_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
    {
        // Selected again once the window is up, as the selection in Initialize_Control came before
        // Notifier_Add.
        Select_Item(0);
        return;
    }
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED || !msg.pSender || !m_tab)
        return;
    // The sender is matched by address; one that is not among these options leaves the tab as it
    // is.
    for (const auto& [option, page] : m_items)
    {
        if (option == msg.pSender)
        {
            m_tab->SelectItem(page);
            return;
        }
    }
}
