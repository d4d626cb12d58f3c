#include "HeadSetting_Control.h"

#include "CCustomBoostLog.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Waveform_Control.h"
#include "Info_HeadSetting_Waveform.h"

namespace
{
const TabPage_Family::SStyle& headSettingTab_Style()
{
    return TabPage_Family::Style_HeadSetting_Control();
}
} // namespace

HeadSetting_Control::HeadSetting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

HeadSetting_Control::~HeadSetting_Control()
{
    Notifier_Remove();
}

bool HeadSetting_Control::Initialize()
{
    KLOG_SCOPE();
    if (m_initialized)
        return true;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the head settings tab's controls";
        return false;
    }
    if (!Initialize_Layout_main())
    {
        KLOG(Error) << "failure: the head settings tab's layout";
        return false;
    }
    m_initialized = true;
    Notifier_Add();
    return true;
}

bool HeadSetting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!m_items.empty())
        return true;
    Info_HeadSetting_Waveform::SDisplayData texts;
    if (!Info_HeadSetting_Waveform::DisplayData_get(texts))
    {
        KLOG(Error) << "failure: Info_HeadSetting_Waveform::DisplayData_get";
        return false;
    }
    m_items.emplace_back(Item_Waveform, TabPage_Family::Option_create(headSettingTab_Style(), texts.title));
    m_content = TabPage_Family::Content_create(headSettingTab_Style());
    // The page is not registered yet: the waveform page is put in place here, not by "selectchanged".
    if (!Select_Item(Item_Waveform))
        return false;
    return Item_Switch(Item_Waveform);
}

bool HeadSetting_Control::Initialize_Layout_main()
{
    return TabPage_Family::Initialize_Layout_top(headSettingTab_Style(), m_pm, m_items, m_layout_top) &&
           TabPage_Family::Initialize_Layout(headSettingTab_Style(), this, m_layout_top, m_content, m_layout_main);
}

bool HeadSetting_Control::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(headSettingTab_Style(), m_items, item);
}

bool HeadSetting_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Notify_SelectChanged(headSettingTab_Style(), page, sender,
                                                [this](int item) { return Item_Page_Create(item); });
}

bool HeadSetting_Control::Item_Switch(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(headSettingTab_Style(), page, item, [this](int shown) { return Item_Page_Create(shown); });
}

DuiLib::CContainerUI* HeadSetting_Control::Item_Page_Create(int item)
{
    if (item == Item_Waveform)
        return new HeadSetting_Waveform_Control(m_pm);
    return nullptr;
}

void HeadSetting_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_Waveform);
}
