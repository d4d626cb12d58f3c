#include "Cali_HeadOverlap_direct_Control.h"

#include "CCustomBoostLog.h"
#include "Cali_HeadOverlap_Print_Control.h"
#include "Cali_HeadOverlap_Verify_Control.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

Cali_HeadOverlap_direct_Control::Cali_HeadOverlap_direct_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    m_pages.clear();
    Initialize();
}

Cali_HeadOverlap_direct_Control::~Cali_HeadOverlap_direct_Control()
{
    Notifier_Remove();
}

bool Cali_HeadOverlap_direct_Control::Initialize()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_print = new Cali_HeadOverlap_Print_Control(pm);
    m_verify = new Cali_HeadOverlap_Verify_Control(pm);
    m_pages = {m_print, m_verify};
    SetInset(RECT{0, 0, 0, 0});
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(8, 8);
    grid->Margins(0, 0, 0, 0);
    grid->AddData(m_print, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_verify, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    const SIZE size = grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(grid, size);
    DUI_Helper::ScrollBar_Enable_Horizontal(grid, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(grid, 16);
    // The page takes its grid's size, so that the tab's scrolled content area reaches the verify page
    // on a window narrower than both pages; a page of the area's size would cut the grid off there.
    DUI_Helper::set_fixed_size(this, size);
    Add(grid);
    Notifier_Add();
    return true;
}
