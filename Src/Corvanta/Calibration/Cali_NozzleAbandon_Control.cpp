/*
 * Runs a tab with two pages, one for printing and one for settings. The option buttons, the
 * content area, the pages and the current item form the state that is handed to TabPage_Family on
 * each switch, together with a factory that makes the page for an item. Initialize has to follow
 * construction: it creates the options, puts the print page in place, builds the layout and
 * registers last. From then on "selectchanged" notifications drive the switching.
 */
#include "Cali_NozzleAbandon_Control.h"

#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_NozzleAbandon_Print_Control.h"
#include "Cali_NozzleAbandon_Setting_Control.h"
#include "GridLayoutUI.h"
#include "Info_Cali_NozzleAbandon_Print.h"
#include "Info_Cali_NozzleAbandon_Setting.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& nozzleAbandonTab_Style()
{
    return TabPage_Family::Style_Cali_NozzleAbandon_Control();
}
} // namespace

Cali_NozzleAbandon_Control::Cali_NozzleAbandon_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_NozzleAbandon_Control::~Cali_NozzleAbandon_Control()
{
    Notifier_Remove();
}

bool Cali_NozzleAbandon_Control::Initialize()
{
    KLOG_SCOPE();
    // Set before Item_Show runs, so the first page is shown from a state without a current item.
    m_curItem = Item_None;
    m_layout_top = nullptr;
    m_layout_main = nullptr;
    // The layout uses the options and the content area created here, so this step comes first. A
    // failure in either step returns before the tab is registered.
    if (!Initialize_Control())
        return Failure("controls");
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_NozzleAbandon_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_Cali_NozzleAbandon_Print::SDisplayData print;
    // Reported but not returned: missing texts do not keep the tab from being built, and the same
    // holds for the setting page below.
    if (!Info_Cali_NozzleAbandon_Print::DisplayData_get(print))
        Failure("print page texts");
    Info_Cali_NozzleAbandon_Setting::SDisplayData setting;
    if (!Info_Cali_NozzleAbandon_Setting::DisplayData_get(setting))
        Failure("setting page texts");
    m_items.emplace_back(Item_Print, TabPage_Family::Option_create(nozzleAbandonTab_Style(), print.title));
    m_items.emplace_back(Item_Setting, TabPage_Family::Option_create(nozzleAbandonTab_Style(), setting.title));
    // Has to exist before Item_Show, which passes it on as the place for the page.
    m_content = TabPage_Family::Content_create(nozzleAbandonTab_Style());
    // The tab is not registered yet: the print page is put in place here, not by "selectchanged".
    Select_Item(Item_Print);
    return Item_Show(Item_Print);
}

bool Cali_NozzleAbandon_Control::Initialize_Layout()
{
    // The order is fixed: the first call fills m_layout_top, which the second one takes. If the
    // first fails, the second is not run.
    return TabPage_Family::Initialize_Layout_top(nozzleAbandonTab_Style(), paintManager_get(), m_items, m_layout_top) &&
           TabPage_Family::Initialize_Layout(nozzleAbandonTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_NozzleAbandon_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(nozzleAbandonTab_Style(), m_items, item);
}

void Cali_NozzleAbandon_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // "windowinit" and the rest are not the tab's.
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
}

bool Cali_NozzleAbandon_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    // The sender is passed on unchecked, along with the tab's state and the page factory.
    if (!TabPage_Family::Notify_SelectChanged(nozzleAbandonTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_NozzleAbandon_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(nozzleAbandonTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_NozzleAbandon_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Captures the paint manager by value and not the tab, so the function does not depend on the
    // tab's lifetime. The page is returned as a plain pointer and nothing here keeps it.
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_Print:
            return new Cali_NozzleAbandon_Print_Control(pm);
        case Item_Setting:
        {
            // Unlike the print page, which is complete once constructed, this one is built in
            // steps: controls, then layout, then registration.
            auto* page = new Cali_NozzleAbandon_Setting_Control(pm);
            // Shown as far as it got.
            page->Initialize_Control();
            page->Initialize_Layout();
            page->Notifier_Add();
            return page;
        }
        default:
            // An item outside the two pages gives null, which the user of the factory has to
            // expect.
            return nullptr;
        }
    };
}
