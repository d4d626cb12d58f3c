#include "InitInfo_Control.h"

#include "AxisParam_x_Control.h"
#include "AxisParam_y_Control.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

InitInfo_Control::InitInfo_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

InitInfo_Control::~InitInfo_Control()
{
    Notifier_Remove();
}

void InitInfo_Control::Notify(DuiLib::TNotifyUI&) {}

bool InitInfo_Control::Initialize()
{
    KLOG_SCOPE();
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    m_grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    for (DuiLib::CControlUI* page : m_pages)
        m_grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // One row: as many columns as pages.
    m_grid->ColumnCount(m_grid->DataCount());
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool InitInfo_Control::Initialize_Control()
{
    m_pages.clear();
    auto* x = new AxisParam_x_Control(m_pm);
    x->Initialize();
    m_pages.push_back(x);
    auto* y = new AxisParam_y_Control(m_pm);
    y->Initialize();
    m_pages.push_back(y);
    return true;
}
