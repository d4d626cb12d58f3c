/*
 * Builds the tab bar and the content area, then steers between them and the waveform settings.
 * Construction shows the MN page first and registers for notifications last. From then on a tab
 * change travels from Notify into TabPage_Family, which gets its pages through
 * create_content_control. Edits inside a page come up through relay_RunAction, and news of a
 * changed waveform goes down through wave_changed.
 */
#include "Wave_Data_Container_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "UIControls.h"
#include "Wave_DotData_Control.h"
#include "Wave_MN_Control.h"

Wave_Data_Container_Control::Wave_Data_Container_Control(DuiLib::CPaintManagerUI* pm, Serialize_Waveform_Ricoh* waveform)
    : ICustomNotifier(pm), m_pm(pm), m_waveform(waveform)
{
    Initialize();
}

Wave_Data_Container_Control::~Wave_Data_Container_Control()
{
    Notifier_Remove();
}

// Starts from item 0 (None) and no page. The constructor drops the result, so a failed build shows
// only in the log.
bool Wave_Data_Container_Control::Initialize()
{
    KLOG_SCOPE();
    m_curItem = 0;
    m_bar = nullptr;
    m_content = nullptr;
    m_pages.clear();
    // The order matters: the layout places m_content and builds the bar from m_items, and both
    // come from Initialize_Control.
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the waveform data container";
        return false;
    }
    // Registered last, so a container whose build failed is not added as a notifier.
    Notifier_Add();
    return true;
}

bool Wave_Data_Container_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const TabPage_Family::SStyle& style = TabPage_Family::Style_Wave_Data_Container_Control();
    // Each tab is keyed by its enum number, which tab_get and the helper calls use to name it.
    m_items = {{static_cast<int>(EItemType::MN), TabPage_Family::Option_create(style, L"MN")},
               {static_cast<int>(EItemType::DotData), TabPage_Family::Option_create(style, CC_LocalString().StringConnect({495, 117}))}};
    m_content = TabPage_Family::Content_create(style);
    m_content->SetFixedHeight(Content_Height);
    // The container is not registered yet, so the first page is asked for directly instead of
    // through a selection message.
    if (!Select_Item(EItemType::MN))
        return false;
    return update_content_control(EItemType::MN);
}

bool Wave_Data_Container_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    // Must run before the grid is filled: m_bar is null until this call sets it.
    if (!Initialize_Layout_top())
        return false;
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_bar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    Add(m_grid);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

bool Wave_Data_Container_Control::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(TabPage_Family::Style_Wave_Data_Container_Control(), m_pm, m_items, m_bar);
}

DuiLib::COptionUI* Wave_Data_Container_Control::tab_get(EItemType type) const
{
    for (const auto& [item, option] : m_items)
    {
        if (item == static_cast<int>(type))
            return option;
    }
    return nullptr;
}

bool Wave_Data_Container_Control::Select_Item(EItemType type)
{
    return TabPage_Family::Select_Item(TabPage_Family::Style_Wave_Data_Container_Control(), m_items, static_cast<int>(type));
}

// Makes a new page on each call. The settings go in before the action is connected, so building
// the rows cannot reach relay_RunAction. The callbacks hold this container's pointer, so a page
// must not raise actions after the container is gone.
DuiLib::CContainerUI* Wave_Data_Container_Control::create_content_control(EItemType type)
{
    KLOG_SCOPE();
    switch (type)
    {
    case EItemType::MN: {
        auto* page = new Wave_MN_Control(m_pm);
        page->inParam({m_waveform});
        page->connect_RunAction([this](int action, Wave_MN_Control*, void*) { return relay_RunAction(action); });
        return page;
    }
    case EItemType::DotData: {
        auto* page = new Wave_DotData_Control(m_pm);
        page->inParam({m_waveform});
        page->connect_RunAction([this](int action, Wave_DotData_Control*, void*) { return relay_RunAction(action); });
        return page;
    }
    case EItemType::None:
        break;
    }
    KLOG(Error) << "failure: no page of type " << static_cast<int>(type);
    return nullptr;
}

bool Wave_Data_Container_Control::update_content_control(EItemType type)
{
    KLOG_SCOPE();
    // None is refused here, before the helper could be asked to show a page that cannot be made.
    if (type != EItemType::MN && type != EItemType::DotData)
    {
        KLOG(Error) << "failure: no page of type " << static_cast<int>(type);
        return false;
    }
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(TabPage_Family::Style_Wave_Data_Container_Control(), page, static_cast<int>(type),
                                     [this](int item) { return create_content_control(static_cast<EItemType>(item)); });
}

bool Wave_Data_Container_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Notify_SelectChanged(TabPage_Family::Style_Wave_Data_Container_Control(), page, sender,
                                                [this](int item) { return create_content_control(static_cast<EItemType>(item)); });
}

void Wave_Data_Container_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(EItemType::MN);
}

bool Wave_Data_Container_Control::wave_changed()
{
    KLOG_SCOPE();
    // Without a page this is null, both casts give null, and the call does nothing but return
    // true.
    DuiLib::CContainerUI* shown = content_get();
    if (auto* mn = dynamic_cast<Wave_MN_Control*>(shown))
        mn->wave_changed();
    else if (auto* dots = dynamic_cast<Wave_DotData_Control*>(shown))
        dots->wave_changed();
    return true;
}

bool Wave_Data_Container_Control::relay_RunAction(int action)
{
    // The page's number is compared with the container's own constant, so the pages' change action
    // must keep the value 1. Listeners get the container as sender, not the page.
    if (action == Action_Changed)
        invoke_RunAction(Action_Changed, this, nullptr);
    return true;
}
