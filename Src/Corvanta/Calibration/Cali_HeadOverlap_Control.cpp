/*
 * Builds a bar of two options above a content area and swaps the page under it, leaving creation,
 * layout and switching to the shared TabPage_Family functions under one style. The constructor
 * only passes on the paint manager; Initialize makes the controls, then the layout, and registers
 * for notifications last. From then on a "selectchanged" message runs through Notify to
 * Notify_SelectChanged, which hands the family the current item, the options, the content area,
 * the page list and a factory for new pages. Item_Show uses the same pieces to put the first page
 * in place.
 */
#include "Cali_HeadOverlap_Control.h"

#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_HeadOverlap_Print_Control.h"
#include "Cali_HeadOverlap_Verify_Control.h"
#include "GridLayoutUI.h"
#include "Info_Cali_HeadOverlap_Print.h"
#include "Info_Cali_HeadOverlap_Verify.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& headOverlapTab_Style()
{
    return TabPage_Family::Style_Cali_HeadOverlap_Control();
}
} // namespace

Cali_HeadOverlap_Control::Cali_HeadOverlap_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

// Runs whether or not Initialize got as far as Notifier_Add.
Cali_HeadOverlap_Control::~Cali_HeadOverlap_Control()
{
    Notifier_Remove();
}

bool Cali_HeadOverlap_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = Item_None;
    m_layout_top = nullptr;
    m_layout_main = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    // Needs the options in m_items and the content area, both made by the control step.
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_HeadOverlap_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Temporary records: only the titles are wanted.
    Info_Cali_HeadOverlap_Print::SDisplayData print;
    // The result of Failure is dropped on purpose of flow: missing texts do not stop the tab from
    // being built.
    if (!Info_Cali_HeadOverlap_Print::DisplayData_get(print))
        Failure("print page texts");
    Info_Cali_HeadOverlap_Verify::SDisplayData verify;
    if (!Info_Cali_HeadOverlap_Verify::DisplayData_get(verify))
        Failure("verify page texts");
    m_items.emplace_back(Item_Print, TabPage_Family::Option_create(headOverlapTab_Style(), print.title));
    m_items.emplace_back(Item_Verify, TabPage_Family::Option_create(headOverlapTab_Style(), verify.title));
    m_content = TabPage_Family::Content_create(headOverlapTab_Style());
    // The tab is not registered yet: the print page is put in place here, not by "selectchanged".
    if (!Select_Item(Item_Print))
        return Failure("select the print page");
    return Item_Show(Item_Print);
}

bool Cali_HeadOverlap_Control::Initialize_Layout()
{
    return TabPage_Family::Initialize_Layout_top(headOverlapTab_Style(), paintManager_get(), m_items, m_layout_top) &&
           TabPage_Family::Initialize_Layout(headOverlapTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_HeadOverlap_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(headOverlapTab_Style(), m_items, item);
}

void Cali_HeadOverlap_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_Print);
}

bool Cali_HeadOverlap_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(headOverlapTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_HeadOverlap_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(headOverlapTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_HeadOverlap_Control::factory()
{
    // The lambda captures this pointer by value, so the factory holds no reference to the tab
    // itself.
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_Print:
            return new Cali_HeadOverlap_Print_Control(pm);
        case Item_Verify:
            return new Cali_HeadOverlap_Verify_Control(pm);
        // An item without a page yields null instead of a page.
        default:
            return nullptr;
        }
    };
}
