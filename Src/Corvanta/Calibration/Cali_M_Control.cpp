/*
 * Runs a bar of three options with one page below it, and leaves the building and switching to
 * TabPage_Family, which is given this tab's style, state and page factory. Initialize makes the
 * options and the first page, then the layout, and registers last. From then on a "selectchanged"
 * passes through Notify_SelectChanged to the shared code, which gets the new page from the
 * factory.
 */
#include "Cali_M_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_M_HeadAlignH_Control.h"
#include "Cali_M_HeadAlignV_Control.h"
#include "Cali_M_SurfaceParallel_FB_Container.h"
#include "GridLayoutUI.h"
#include "Info_Cali_M_HeadAlignH.h"
#include "Info_Cali_M_HeadAlignV.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& mechanicalTab_Style()
{
    return TabPage_Family::Style_Cali_M_Control();
}
} // namespace

Cali_M_Control::Cali_M_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_M_Control::~Cali_M_Control()
{
    Notifier_Remove();
}

bool Cali_M_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = Item_None;
    if (!Initialize_Control())
        return Failure("controls");
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_M_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    // The alignment pages' titles; a line list that cannot be read leaves its title as far as it got.
    Info_Cali_M_HeadAlignH::SDisplayData horizontal;
    if (!Info_Cali_M_HeadAlignH::DisplayData_get(horizontal))
        Failure("texts of the horizontal head alignment");
    Info_Cali_M_HeadAlignV::SDisplayData vertical;
    if (!Info_Cali_M_HeadAlignV::DisplayData_get(vertical))
        Failure("texts of the vertical head alignment");
    const std::wstring parallel = strings.StringConnect({433, 310}) + L"(" + strings.StringConnect({173, 29}) + L")";
    // Each option is paired with its item number, which is not its position: the second option is
    // item 3 and the third item 4.
    m_items.emplace_back(Item_SurfaceParallel_FB, TabPage_Family::Option_create(mechanicalTab_Style(), parallel));
    m_items.emplace_back(Item_HeadAlignH, TabPage_Family::Option_create(mechanicalTab_Style(), horizontal.title));
    m_items.emplace_back(Item_HeadAlignV, TabPage_Family::Option_create(mechanicalTab_Style(), vertical.title));
    m_content = TabPage_Family::Content_create(mechanicalTab_Style());
    // The tab is not registered yet: item 1 is put in place here, not by "selectchanged".
    Select_Item(Item_SurfaceParallel_FB);
    return Item_Show(Item_SurfaceParallel_FB);
}

bool Cali_M_Control::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(mechanicalTab_Style(), paintManager_get(), m_items, m_layout_top);
}

bool Cali_M_Control::Initialize_Layout()
{
    return Initialize_Layout_top() &&
           TabPage_Family::Initialize_Layout(mechanicalTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_M_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(mechanicalTab_Style(), m_items, item);
}

// By the time "windowinit" arrives here the tab is registered, so the "selectchanged" of this
// selection can come back through the first branch.
void Cali_M_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_SurfaceParallel_FB);
}

void Cali_M_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base class goes first because it also places the grid, by its own rules; the call
    // further down then overrides that position.
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (!m_layout_main || GetItemIndex(m_layout_main) < 0)
        return;
    const RECT inset = GetInset();
    // The maxima keep the rectangle from turning inside out in a tiny tab. With left 0, right 10
    // and insets of 8, the right edge would be 2; it becomes 8, giving width 0.
    m_layout_main->SetPos(RECT{rc.left + inset.left, rc.top + inset.top,
                               std::max(rc.left + inset.left, rc.right - inset.right),
                               std::max(rc.top + inset.top, rc.bottom - inset.bottom)},
                          bNeedInvalidate);
}

bool Cali_M_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(mechanicalTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_M_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(mechanicalTab_Style(), page, item, factory());
}

// The returned function captures the paint manager and not the tab, so it does not depend on the
// tab's lifetime. A number without a page, such as 0 or 2, yields null.
TabPage_Family::Factory Cali_M_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_SurfaceParallel_FB: {
            auto* container = new Cali_M_SurfaceParallel_FB_Container(pm);
            // This page needs a separate build call, while the other two are returned straight
            // from their constructors. Its result is not looked at, so the container is returned
            // either way.
            container->Initialize();
            return container;
        }
        case Item_HeadAlignH:
            return new Cali_M_HeadAlignH_Control(pm);
        case Item_HeadAlignV:
            return new Cali_M_HeadAlignV_Control(pm);
        default:
            return nullptr;
        }
    };
}
