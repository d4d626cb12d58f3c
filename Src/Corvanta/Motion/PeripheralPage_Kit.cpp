#include "PeripheralPage_Kit.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "UIManager.h"

void PeripheralPage_Kit::single_layout(DuiLib::CContainerUI* page, DuiLib::CControlUI* control)
{
    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    page->Add(grid);
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
}

void PeripheralPage_Kit::collection_layout(DuiLib::CContainerUI* page, int columns, DuiLib::CControlUI* title,
                                           const std::vector<DuiLib::CControlUI*>& items)
{
    DUI_Helper::SetBkImage_Common_Setting_Control(page);
    auto* grid = new GridLayoutUI(columns);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    if (title)
        grid->AddData(title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    for (DuiLib::CControlUI* item : items)
        grid->AddData(item, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
    page->Add(grid);
}

bool PeripheralPage_Kit::pollTimer_start(DuiLib::CPaintManagerUI* pm, DuiLib::CControlUI* page)
{
    KLOG_SCOPE();
    if (!pm || !pm->SetTimer(page, PollTimer_Id, PollTimer_ms))
    {
        KLOG(Error) << "failure: the poll timer did not start";
        return false;
    }
    return true;
}

bool PeripheralPage_Kit::pollTimer_is(const DuiLib::TNotifyUI& msg, const DuiLib::CControlUI* page)
{
    return msg.sType == DUI_MSGTYPE_TIMER && msg.pSender == page && msg.wParam == PollTimer_Id;
}
