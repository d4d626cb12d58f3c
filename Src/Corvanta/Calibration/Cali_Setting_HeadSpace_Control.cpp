#include "Cali_Setting_HeadSpace_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CaliHeadSpace_Common.h"
#include "CaliPageFrame.h"
#include "Cali_Setting_HeadSpaceH_Control.h"
#include "Cali_Setting_HeadSpaceV_Control.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& headSpaceTab_Style()
{
    return TabPage_Family::Style_Cali_Setting_HeadSpace_Control();
}
} // namespace

Cali_Setting_HeadSpace_Control::Cali_Setting_HeadSpace_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Cali_Setting_HeadSpace_Control::~Cali_Setting_HeadSpace_Control()
{
    Notifier_Remove();
}

bool Cali_Setting_HeadSpace_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = Item_None;
    m_layout_top = nullptr;
    m_content = nullptr;
    m_layout_main = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_Setting_HeadSpace_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    if (GC_Helper::ActualHeadLayout().HeadCount() > 1)
        m_items.emplace_back(Item_Horizontal, TabPage_Family::Option_create(headSpaceTab_Style(), strings.StringResource(196)));
    m_items.emplace_back(Item_Vertical, TabPage_Family::Option_create(headSpaceTab_Style(), strings.StringConnect({489})));
    m_content = TabPage_Family::Content_create(headSpaceTab_Style());
    DUI_Helper::set_fixed_size(m_content, CaliHeadSpace_Common::HostSize_Measure(paintManager_get()));
    // The tab is not registered yet: the page is put in place here, not by "selectchanged".
    if (!Select_Item(Item_Horizontal))
        return Failure("first item");
    return Item_Show(TabPage_Family::SelectedItem_get(m_items));
}

bool Cali_Setting_HeadSpace_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_main())
        return Failure("main grid");
    DUI_Helper::set_fixed_size(this, m_layout_main->PreferredContainerSize());
    return true;
}

bool Cali_Setting_HeadSpace_Control::Initialize_Layout_main()
{
    return Initialize_Layout_top() && TabPage_Family::Initialize_Layout(headSpaceTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_Setting_HeadSpace_Control::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(headSpaceTab_Style(), paintManager_get(), m_items, m_layout_top);
}

bool Cali_Setting_HeadSpace_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(headSpaceTab_Style(), m_items, item);
}

void Cali_Setting_HeadSpace_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_Horizontal);
}

bool Cali_Setting_HeadSpace_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(headSpaceTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_Setting_HeadSpace_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(headSpaceTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_Setting_HeadSpace_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [this, pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_Horizontal:
        {
            auto* page = new Cali_Setting_HeadSpaceH_Control(pm);
            page->connect_RunAction([this](int action, Cali_Setting_HeadSpaceH_Control* sender, void*) {
                return Cali_Setting_HeadSpaceH_Control_RunAction(action, sender);
            });
            return page;
        }
        case Item_Vertical:
        {
            auto* page = new Cali_Setting_HeadSpaceV_Control(pm);
            page->connect_RunAction([this](int action, Cali_Setting_HeadSpaceV_Control* sender, void*) {
                return Cali_Setting_HeadSpaceV_Control_RunAction(action, sender);
            });
            return page;
        }
        default:
            return nullptr;
        }
    };
}

bool Cali_Setting_HeadSpace_Control::Cali_Setting_HeadSpaceH_Control_RunAction(int action, Cali_Setting_HeadSpaceH_Control* page)
{
    KLOG_SCOPE();
    if (!page)
        return Failure("no horizontal page");
    if (action != Cali_Setting_HeadSpaceH_Control::Action_CheckChanged && action != Cali_Setting_HeadSpaceH_Control::Action_ValueWritten)
        return true;
    if (!page->headName_list_selected(m_headNames_H))
        return Failure("checked heads of the horizontal page");
    invoke_RunAction(Action_HorizontalNames, this, nullptr);
    return true;
}

bool Cali_Setting_HeadSpace_Control::Cali_Setting_HeadSpaceV_Control_RunAction(int action, Cali_Setting_HeadSpaceV_Control* page)
{
    KLOG_SCOPE();
    if (!page)
        return Failure("no vertical page");
    if (action != Cali_Setting_HeadSpaceV_Control::Action_CheckChanged && action != Cali_Setting_HeadSpaceV_Control::Action_ValueWritten)
        return true;
    if (!page->headName_list_selected(m_headNames_V))
        return Failure("checked heads of the vertical page");
    invoke_RunAction(Action_VerticalNames, this, nullptr);
    return true;
}
