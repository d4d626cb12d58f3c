#include "Init_Container_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "Init_Motor_Tray_Control.h"
#include "Init_Motor_Wiper_Control.h"
#include "Init_Motor_X_Control.h"
#include "Init_Motor_Y2_Control.h"
#include "Init_Motor_Y_Control.h"
#include "Init_Motor_Z_Control.h"
#include "Init_Other_Control.h"
#include "Init_Sensor_Control.h"
#include "Init_SettingInOut_Control.h"
#include "Init_SimulatePrint_Control.h"

namespace
{
constexpr int InitContainer_Columns = 5;

// A page built and listed whatever its Initialize answers: it shows as far as it was built.
template <class TPage>
void initContainer_page_add(DuiLib::CPaintManagerUI* pm, std::vector<DuiLib::CControlUI*>& pages)
{
    auto* page = new TPage(pm);
    page->Initialize();
    pages.push_back(page);
}
} // namespace

Init_Container_Control::Init_Container_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_grid = new GridLayoutUI(InitContainer_Columns);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    Add(m_grid);
    refresh_all_control();
    Notifier_Add();
}

void Init_Container_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    if (m_grid)
        DUI_Helper::set_fixed_size(m_grid, SIZE{std::max<LONG>(1, rc.right - rc.left), std::max<LONG>(1, rc.bottom - rc.top)});
    DuiLib::CContainerUI::SetPos(rc, bNeedInvalidate);
}

Init_Container_Control::~Init_Container_Control()
{
    Notifier_Remove();
}

void Init_Container_Control::Notify(DuiLib::TNotifyUI&) {}

bool Init_Container_Control::refresh_all_control()
{
    KLOG_SCOPE();
    if (!m_grid)
    {
        KLOG(Error) << "failure: no grid";
        return false;
    }
    // The removed pages go once the current event has been handled: the import page that asked for
    // this runs on after its signal returns.
    m_grid->ClearData(true);
    create_all_control();
    if (!create_layout_main_grid(m_grid))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Init_Container_Control::create_all_control()
{
    m_pages.clear();
    initContainer_page_add<Init_Motor_X_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Motor_Y_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Motor_Tray_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Motor_Wiper_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Motor_Z_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Motor_Y2_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Sensor_Control>(m_pm, m_pages);
    initContainer_page_add<Init_Other_Control>(m_pm, m_pages);
    initContainer_page_add<Init_SimulatePrint_Control>(m_pm, m_pages);
    m_settingInOut = new Init_SettingInOut_Control(m_pm);
    // The connection ends with the page's signal.
    m_settingInOut->connect_RunAction([this](EActionType_Init_SettingInOut_Control action, Init_SettingInOut_Control* sender, void*) {
        return Init_SettingInOut_Control_RunAction(action, sender);
    });
    m_pages.push_back(m_settingInOut);
    ++m_pagesBuilt;
    return true;
}

bool Init_Container_Control::create_layout_main_grid(GridLayoutUI* grid)
{
    KLOG_SCOPE();
    if (!grid)
    {
        KLOG(Error) << "failure: no grid";
        return false;
    }
    for (DuiLib::CControlUI* page : m_pages)
        grid->AddData(GridData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false));
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    return true;
}

bool Init_Container_Control::Init_SettingInOut_Control_RunAction(EActionType_Init_SettingInOut_Control action, Init_SettingInOut_Control* sender)
{
    if (!sender || sender != m_settingInOut)
        return false;
    if (action == EActionType_Init_SettingInOut_Control::RefreshAll)
        refresh_all_control();
    return true;
}
