#include "Cali_HeadSpace_MicroAdjust_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CaliHeadSpace_Common.h"
#include "CaliPageFrame.h"
#include "Cali_Align_Horizon_Container.h"
#include "Cali_Align_Horizon_H_Container.h"
#include "Cali_Align_Vertical_Container.h"
#include "Cali_OnePassLine_Control.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& microAdjustTab_Style()
{
    return TabPage_Family::Style_Cali_HeadSpace_MicroAdjust_Control();
}

std::wstring microAdjust_SubTypeName(int subType)
{
    return Enum_2_String::from_ECaliHorizonSubType(static_cast<ECaliHorizonSubType>(subType));
}
} // namespace

Cali_HeadSpace_MicroAdjust_Control::Cali_HeadSpace_MicroAdjust_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_HeadSpace_MicroAdjust_Control::~Cali_HeadSpace_MicroAdjust_Control()
{
    Notifier_Remove();
}

bool Cali_HeadSpace_MicroAdjust_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = TabPage_Family::StartItem_get(microAdjustTab_Style());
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

bool Cali_HeadSpace_MicroAdjust_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const TabPage_Family::SStyle& style = microAdjustTab_Style();
    m_items.emplace_back(Item_HeadRight2Left, TabPage_Family::Option_create(style, microAdjust_SubTypeName(4)));
    m_items.emplace_back(Item_HeadLeft2Right, TabPage_Family::Option_create(style, microAdjust_SubTypeName(3)));
    m_items.emplace_back(Item_Vertical, TabPage_Family::Option_create(style, CC_LocalString().StringResource(489)));
    m_items.emplace_back(Item_UnitRight2Left, TabPage_Family::Option_create(style, microAdjust_SubTypeName(2)));
    m_items.emplace_back(Item_UnitLeft2Right, TabPage_Family::Option_create(style, microAdjust_SubTypeName(1)));
    if (GC_Helper::Is_Emulate_CertainPC())
        m_items.emplace_back(Item_OnePassLine, TabPage_Family::Option_create(style, CC_LocalString().StringConnect({488, 241})));
    m_content = TabPage_Family::Content_create(style);
    DUI_Helper::set_fixed_size(m_content, CaliHeadSpace_Common::HostSize_Measure(paintManager_get()));
    // The tab is not registered yet: the page is put in place here, not by "selectchanged".
    if (!Select_Item(static_cast<EItemType>(m_curItem)))
        return Failure("remembered item");
    return Item_Show(TabPage_Family::SelectedItem_get(m_items));
}

bool Cali_HeadSpace_MicroAdjust_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_main())
        return Failure("main grid");
    return true;
}

bool Cali_HeadSpace_MicroAdjust_Control::Initialize_Layout_main()
{
    return Initialize_Layout_top() && TabPage_Family::Initialize_Layout(microAdjustTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_HeadSpace_MicroAdjust_Control::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(microAdjustTab_Style(), paintManager_get(), m_items, m_layout_top);
}

bool Cali_HeadSpace_MicroAdjust_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(microAdjustTab_Style(), m_items, item);
}

void Cali_HeadSpace_MicroAdjust_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_Vertical);
}

bool Cali_HeadSpace_MicroAdjust_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(microAdjustTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_HeadSpace_MicroAdjust_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(microAdjustTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_HeadSpace_MicroAdjust_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_HeadRight2Left:
            return new Cali_Align_Horizon_H_Container(pm, 4);
        case Item_HeadLeft2Right:
            return new Cali_Align_Horizon_H_Container(pm, 3);
        case Item_Vertical:
        {
            auto* page = new Cali_Align_Vertical_Container(pm);
            page->Initialize();
            return page;
        }
        case Item_UnitRight2Left:
            return new Cali_Align_Horizon_Container(pm, 2);
        case Item_UnitLeft2Right:
            return new Cali_Align_Horizon_Container(pm, 1);
        case Item_OnePassLine:
        {
            auto* page = new Cali_OnePassLine_Control(pm);
            // Shown as far as it got.
            page->Initialize_Control();
            page->Initialize_Layout();
            page->Notifier_Add();
            return page;
        }
        default:
            return nullptr;
        }
    };
}
