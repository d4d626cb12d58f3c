#include "Cali_ColorAlignment_Control.h"

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CaliPageFrame.h"
#include "Cali_HeadSpace_MicroAdjust_Control.h"
#include "Cali_Head_Vertical_Alignment_Control.h"
#include "Cali_Horizon_Control.h"
#include "Cali_LineLocation_Control.h"
#include "Cali_Setting_GroupSpace_Control.h"
#include "Cali_Setting_HeadSpace_Container.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SoftPassword.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& colorAlignTab_Style()
{
    return TabPage_Family::Style_Cali_ColorAlignment_Control();
}
} // namespace

Cali_ColorAlignment_Control::Cali_ColorAlignment_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_ColorAlignment_Control::~Cali_ColorAlignment_Control()
{
    Notifier_Remove();
}

bool Cali_ColorAlignment_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = TabPage_Family::StartItem_get(colorAlignTab_Style());
    m_layout_top = nullptr;
    m_layout_main = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_ColorAlignment_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    // The conditions are read once: a change shows only on a tab built later.
    const struct
    {
        EItemType item;
        bool offered;
        std::wstring text;
    } bar[] = {
        {Item_HeadSpace, GC_Helper::ActualHeadLayout().HeadCount() > 1, strings.StringConnect({186, 410})},
        {Item_HeadSpace_MicroAdjust, true, strings.StringConnect({68, 94})},
        {Item_Horizon, GC_Helper::Is_Emulate_Debug(), strings.StringConnect({196, 410, 270})},
        {Item_Head_Vertical_Alignment, BI_Helper::SoftPassword_get().permit_function(EFunctionId(30)),
         strings.StringConnect({strings.StringResource(489), strings.StringResource(51)})},
    };
    for (const auto& entry : bar)
        if (entry.offered)
            m_items.emplace_back(entry.item, TabPage_Family::Option_create(colorAlignTab_Style(), entry.text));
    m_content = TabPage_Family::Content_create(colorAlignTab_Style());
    // The tab is not registered yet: the page is put in place here, not by "selectchanged". A
    // remembered item that is not offered (one head, types 3 and 5, the vertical alignment tab's
    // own items) takes the first option.
    Select_Item(static_cast<EItemType>(m_curItem));
    Item_Show(TabPage_Family::SelectedItem_get(m_items));
    return true;
}

bool Cali_ColorAlignment_Control::Initialize_Layout()
{
    if (!TabPage_Family::Initialize_Layout_top(colorAlignTab_Style(), paintManager_get(), m_items, m_layout_top))
        return Failure("bar");
    return TabPage_Family::Initialize_Layout(colorAlignTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_ColorAlignment_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(colorAlignTab_Style(), m_items, item);
}

void Cali_ColorAlignment_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_HeadSpace);
}

bool Cali_ColorAlignment_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(colorAlignTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_ColorAlignment_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(colorAlignTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_ColorAlignment_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_HeadSpace:
        {
            auto* page = new Cali_Setting_HeadSpace_Container(pm);
            // Shown as far as it got.
            page->Initialize();
            return page;
        }
        case Item_HeadSpace_MicroAdjust:
        {
            auto* page = new Cali_HeadSpace_MicroAdjust_Control(pm);
            page->Initialize();
            return page;
        }
        case Item_GroupSpace:
            return new Cali_Setting_GroupSpace_Control(pm);
        case Item_Horizon:
            return new Cali_Horizon_Control(pm, nullptr);
        case Item_LineLocation:
            return new Cali_LineLocation_Control(pm);
        case Item_Head_Vertical_Alignment:
        {
            auto* page = new Cali_Head_Vertical_Alignment_Control(pm);
            page->Initialize();
            return page;
        }
        default:
            return nullptr;
        }
    };
}
