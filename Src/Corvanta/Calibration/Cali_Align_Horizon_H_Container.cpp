/*
 * Stacks the per-head tab page over the description of its calibration in one scrolling column.
 * The constructor does all the building: it gives the tab page its direction, initializes it, adds
 * the description panel when there are entries, measures the grid and registers last.
 */
#include "Cali_Align_Horizon_H_Container.h"

#include "CCustomBoostLog.h"
#include "Cali_Align_Horizon_H_Control.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "ECaliHorizonSubType.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"

Cali_Align_Horizon_H_Container::Cali_Align_Horizon_H_Container(DuiLib::CPaintManagerUI* pm, int subType) : ICustomNotifier(pm), m_pm(pm), m_subType(subType)
{
    KLOG_SCOPE();
    m_tabPage = new Cali_Align_Horizon_H_Control(pm);
    // Has to come before Initialize, which hands the sub-type on to the per-head page.
    m_tabPage->SubType_Set(static_cast<ECaliHorizonSubType>(subType));
    // A tab page that failed logged it and shows nothing.
    m_tabPage->Initialize();
    // The same description serves every sub-type; only the tab page depends on the direction.
    const auto& descriptions = Fendrake::CaliDescription().description_Cali_unidir_H().description_list();
    if (!descriptions.empty())
        m_description = new DescriptionControl_Cali_Multiple(pm, descriptions);
    SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    // One column: the panel below the tab page.
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_tabPage, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_grid->AddData(m_description, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // Measured after Initialize, because the tab page fixes its own size there.
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
}

Cali_Align_Horizon_H_Container::~Cali_Align_Horizon_H_Container()
{
    Notifier_Remove();
}

void Cali_Align_Horizon_H_Container::Notify(DuiLib::TNotifyUI&) {}
