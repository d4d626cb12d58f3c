#include "Cali_Motor_Control_tab.h"

#include <algorithm>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotorParam_Tray_Control.h"
#include "MotorParam_Wiper_Control.h"
#include "MotorParam_X_Control.h"
#include "MotorParam_Y2_Control.h"
#include "MotorParam_Y_Container.h"
#include "MotorParam_Z_Control.h"
#include "PageOptionGroups.h"
#include "TabPage_Family.h"
#include "UIControls.h"

namespace
{
const TabPage_Family::SStyle& motorTab_Style()
{
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage;
        s.missingItemFails = true;
        s.barCell = GridData(nullptr, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
        s.barSpacingMargins = true;
        s.optionHAlignment = GridLayoutHAlignment_Fill;
        s.sameItemIgnored = true;
        return s;
    }();
    return style;
}

// A container whose set-up failed is shown as far as it was built (its steps logged the failure).
template <class TContainer> DuiLib::CContainerUI* motorTab_Staged(DuiLib::CPaintManagerUI* pm)
{
    auto* container = new TContainer(pm);
    if (container->Initialize_Control() && container->Initialize_Layout())
        container->Notifier_Add();
    return container;
}
} // namespace

Cali_Motor_Control_tab::Cali_Motor_Control_tab(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_Motor_Control_tab::~Cali_Motor_Control_tab()
{
    Notifier_Remove();
}

bool Cali_Motor_Control_tab::Initialize()
{
    KLOG_SCOPE();
    m_curItem = Item_None;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool Cali_Motor_Control_tab::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    const TabPage_Family::SStyle& style = motorTab_Style();
    m_items.clear();
    m_items.emplace_back(Item_X, TabPage_Family::Option_create(style, L"X"));
    m_items.emplace_back(Item_Y, TabPage_Family::Option_create(style, L"Y"));
    if (axes.AxisCommon_y2().motor_exist)
        m_items.emplace_back(Item_Y2, TabPage_Family::Option_create(style, L"Y2"));
    if (axes.AxisCommon_z().zEnable)
        m_items.emplace_back(Item_Z, TabPage_Family::Option_create(style, L"Z"));
    if (axes.AxisCommon_tray().motor_exist)
        m_items.emplace_back(Item_Tray, TabPage_Family::Option_create(style, texts.StringResource(455)));
    if (axes.AxisCommon_wiper().motor_exist)
        m_items.emplace_back(Item_Wiper, TabPage_Family::Option_create(style, texts.StringResource(501)));
    m_content = new DuiLib::CContainerUI();
    // The tab hears no notification before Initialize registers it: X is put in place here rather
    // than by its option's "selectchanged".
    Select_Item(Item_X);
    return Item_Show(Item_X);
}

bool Cali_Motor_Control_tab::Initialize_Layout_top()
{
    return TabPage_Family::Initialize_Layout_top(motorTab_Style(), m_pm, m_items, m_bar);
}

bool Cali_Motor_Control_tab::Initialize_Layout()
{
    KLOG_SCOPE();
    SetInset(RECT{0, 0, 0, 0});
    if (!Initialize_Layout_top())
    {
        KLOG(Error) << "failure: the bar";
        return false;
    }
    return TabPage_Family::Initialize_Layout(motorTab_Style(), this, m_bar, m_content, m_grid);
}

void Cali_Motor_Control_tab::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (!m_grid || GetItemIndex(m_grid) < 0)
        return;
    const RECT inset = GetInset();
    m_grid->SetPos(RECT{rc.left + inset.left, rc.top + inset.top,
                        std::max(rc.left + inset.left, rc.right - inset.right),
                        std::max(rc.top + inset.top, rc.bottom - inset.bottom)},
                   bNeedInvalidate);
}

bool Cali_Motor_Control_tab::Select_Item(EItemType item)
{
    return TabPage_Family::Select_Item(motorTab_Style(), m_items, item);
}

DuiLib::CContainerUI* Cali_Motor_Control_tab::Container_create(int item)
{
    switch (item)
    {
    case Item_X:
        return motorTab_Staged<MotorParam_X_Control>(m_pm);
    case Item_Y: {
        auto* container = new MotorParam_Y_Container(m_pm);
        container->Initialize();
        return container;
    }
    case Item_Y2:
        return motorTab_Staged<MotorParam_Y2_Control>(m_pm);
    case Item_Z:
        return motorTab_Staged<MotorParam_Z_Control>(m_pm);
    case Item_Tray:
        return new MotorParam_Tray_Control(m_pm);
    case Item_Wiper:
        return new MotorParam_Wiper_Control(m_pm);
    default:
        return nullptr;
    }
}

bool Cali_Motor_Control_tab::Item_Show(int item)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_containers};
    return TabPage_Family::Item_Show(motorTab_Style(), page, item, [this](int made) { return Container_create(made); });
}

bool Cali_Motor_Control_tab::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    TabPage_Family::SPage page{m_curItem, m_items, m_content, m_containers};
    return TabPage_Family::Notify_SelectChanged(motorTab_Style(), page, sender,
                                                [this](int made) { return Container_create(made); });
}

void Cali_Motor_Control_tab::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Item_X);
}
