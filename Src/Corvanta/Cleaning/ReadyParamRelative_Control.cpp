#include "ReadyParamRelative_Control.h"

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "ReadyParamVerify_Control.h"
#include "ReadyParam_Control.h"
#include "SoftPassword.h"

ReadyParamRelative_Control::ReadyParamRelative_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParamRelative_Control::~ReadyParamRelative_Control()
{
    Notifier_Remove();
}

bool ReadyParamRelative_Control::Initialize()
{
    KLOG_SCOPE();
    Initialize_Control();
    auto* grid = new GridLayoutUI(3);
    grid->SetChildPadding(8);
    grid->SetInset({0, 0, 0, 0});
    for (DuiLib::CControlUI* page : m_pages)
        grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    DUI_Helper::ScrollBar_Enable_Vertical(grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(grid, 16);
    Add(grid);
    Notifier_Add();
    return true;
}

bool ReadyParamRelative_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_readyParam = new ReadyParam_Control(m_pm);
    m_pages.push_back(m_readyParam);
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(Function_ReadyCheck)))
    {
        m_readyParamVerify = new ReadyParamVerify_Control(m_pm);
        m_pages.push_back(m_readyParamVerify);
    }
    return true;
}

void ReadyParamRelative_Control::Notify(DuiLib::TNotifyUI&)
{
}
