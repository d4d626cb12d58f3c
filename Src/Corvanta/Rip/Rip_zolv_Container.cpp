#include "Rip_zolv_Container.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PageOptionGroups.h"
#include "Rip_zolv_Driver_Control.h"
#include "Rip_zolv_Open_Control.h"
#include "Rip_zolv_Rip_Control.h"
#include "Rip_zolv_Start_Control.h"
#include "UIControls.h"

namespace
{
const TabPage_Family::SStyle& ripContainer_Style()
{
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage;
        s.startItem = Rip_zolv_Container::EItemType_Rip;
        s.windowInitItem = Rip_zolv_Container::EItemType_Rip;
        s.missingItemFails = true;
        s.barSpacingMargins = true;
        s.sameItemIgnored = true;
        return s;
    }();
    return style;
}

bool ripContainer_Failure(const char* what)
{
    KLOG(Error) << "failure: " << what;
    return false;
}
} // namespace

Rip_zolv_Container::Rip_zolv_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Container::~Rip_zolv_Container()
{
    Notifier_Remove();
}

bool Rip_zolv_Container::Initialize()
{
    KLOG_SCOPE();
    // Built by the constructor already: an owner's Initialize after it must not add a second tab bar
    // and content area.
    if (m_layout_top)
        return true;
    m_curItem = EItemType_None;
    m_layout_top = nullptr;
    m_content = nullptr;
    if (!Initialize_Control())
        return ripContainer_Failure("the container's controls");
    if (!Initialize_Layout())
        return ripContainer_Failure("the container's layout");
    Notifier_Add();
    return true;
}

bool Rip_zolv_Container::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_item())
        return ripContainer_Failure("the tabs");
    m_content = TabPage_Family::Content_create(ripContainer_Style());
    // Not registered yet: the page is put in place here, not by the tab's "selectchanged".
    Select_Item(EItemType_Rip);
    return update_content_control(EItemType_Rip);
}

bool Rip_zolv_Container::Initialize_Control_item()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_items.clear();
    if (GC_Helper::Is_Emulate_CertainPC())
    {
        m_items.emplace_back(EItemType_Start, option_create(texts.StringResource(422)));
        m_items.emplace_back(EItemType_Open, option_create(texts.StringResource(300)));
    }
    m_items.emplace_back(EItemType_Rip, option_create(L"Rip"));
    m_items.emplace_back(EItemType_Driver, option_create(texts.StringConnect({122})));
    return true;
}

DuiLib::COptionUI* Rip_zolv_Container::option_create(const std::wstring& text)
{
    return TabPage_Family::Option_create(ripContainer_Style(), text);
}

bool Rip_zolv_Container::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_top())
        return ripContainer_Failure("the tab bar");
    // One column, bar above content area, spacing 4 and margins 8: the container's own vertical
    // layout, which gives the content area all the height below the bar (a grid in it would keep its
    // preferred size).
    SetInset(RECT{8, 8, 8, 8});
    SetChildPadding(4);
    Add(m_layout_top);
    Add(m_content);
    return true;
}

bool Rip_zolv_Container::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(ripContainer_Style(), paintManager_get(), m_items, m_layout_top);
}

bool Rip_zolv_Container::Select_Item(EItemType type)
{
    return TabPage_Family::Select_Item(ripContainer_Style(), m_items, type);
}

bool Rip_zolv_Container::update_content_control(EItemType type)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    return TabPage_Family::Item_Show(ripContainer_Style(), page, type, factory());
}

DuiLib::CContainerUI* Rip_zolv_Container::create_content_control(EItemType type)
{
    // Each page sets itself up in its constructor; one that failed is shown as far as it got.
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    switch (type)
    {
    case EItemType_Start:
        return new Rip_zolv_Start_Control(pm);
    case EItemType_Open:
        return new Rip_zolv_Open_Control(pm);
    case EItemType_Rip:
        return new Rip_zolv_Rip_Control(pm);
    case EItemType_Driver:
        return new Rip_zolv_Driver_Control(pm);
    default:
        return nullptr;
    }
}

TabPage_Family::Factory Rip_zolv_Container::factory()
{
    return [this](int item) { return create_content_control(static_cast<EItemType>(item)); };
}

bool Rip_zolv_Container::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_pages};
    if (!TabPage_Family::Notify_SelectChanged(ripContainer_Style(), page, sender, factory()))
        return ripContainer_Failure("the tab switch");
    return true;
}

void Rip_zolv_Container::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(EItemType_Rip);
}
