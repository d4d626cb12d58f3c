#include "Cali_Head_Vertical_Alignment_Control.h"

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_ColorPosition_Control.h"
#include "Cali_HeadOverlap_direct_Control.h"
#include "Cali_OnePass_VHeadPos_Control.h"
#include "GridLayoutUI.h"
#include "SoftPassword.h"

using CaliPageFrame::Failure;

namespace
{
const TabPage_Family::SStyle& headVerticalTab_Style()
{
    return TabPage_Family::Style_Cali_Head_Vertical_Alignment_Control();
}
} // namespace

Cali_Head_Vertical_Alignment_Control::Cali_Head_Vertical_Alignment_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_Head_Vertical_Alignment_Control::~Cali_Head_Vertical_Alignment_Control()
{
    Notifier_Remove();
}

bool Cali_Head_Vertical_Alignment_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = TabPage_Family::StartItem_get(headVerticalTab_Style());
    m_layout_top = nullptr;
    m_layout_main = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    if (!Initialize_Layout())
        return Failure("layout");
    Notifier_Add();
    return true;
}

bool Cali_Head_Vertical_Alignment_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    const struct
    {
        EItemType item;
        int function;
        std::wstring text;
    } offered[] = {
        {Item_OnePass_VHeadPos, 29, strings.StringConnect({186, 489})},
        {Item_HeadOverlap, 27, strings.StringConnect({186, 307})},
        {Item_ColorPosition, 28, strings.StringConnect({67, 328})},
    };
    for (const auto& entry : offered)
        if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(entry.function)))
            m_items.emplace_back(entry.item, TabPage_Family::Option_create(headVerticalTab_Style(), entry.text));
    m_content = TabPage_Family::Content_create(headVerticalTab_Style());
    // The remembered value is the colour alignment tab's too: one that is no item here takes the
    // first option.
    Select_Item(static_cast<EItemType>(m_curItem));
    Item_Show(TabPage_Family::SelectedItem_get(m_items));
    return true;
}

bool Cali_Head_Vertical_Alignment_Control::Initialize_Layout()
{
    if (!TabPage_Family::Initialize_Layout_top(headVerticalTab_Style(), paintManager_get(), m_items, m_layout_top))
        return Failure("bar");
    // A level that grants none of the functions leaves no option: no empty strip above the content.
    m_layout_top->SetVisible(!m_items.empty());
    return TabPage_Family::Initialize_Layout(headVerticalTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool Cali_Head_Vertical_Alignment_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(headVerticalTab_Style(), m_items, item);
}

void Cali_Head_Vertical_Alignment_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_OnePass_VHeadPos);
}

bool Cali_Head_Vertical_Alignment_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(headVerticalTab_Style(), page, sender, factory()))
        return Failure("switch");
    return true;
}

bool Cali_Head_Vertical_Alignment_Control::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(headVerticalTab_Style(), page, item, factory());
}

TabPage_Family::Factory Cali_Head_Vertical_Alignment_Control::factory()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    return [pm](int item) -> DuiLib::CContainerUI* {
        switch (item)
        {
        case Item_OnePass_VHeadPos:
        {
            auto* page = new Cali_OnePass_VHeadPos_Control(pm);
            // Shown as far as it got.
            page->Initialize_Control();
            page->Initialize_Layout();
            page->Clear_EditValues();
            page->Notifier_Add();
            return page;
        }
        case Item_HeadOverlap:
            return new Cali_HeadOverlap_direct_Control(pm);
        case Item_ColorPosition:
            return new Cali_ColorPosition_Control(pm);
        default:
            return nullptr;
        }
    };
}
