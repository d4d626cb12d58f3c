/*
 * Puts the horizontal calibration page, limited to one sub-type, and an optional description panel
 * next to each other in a scrollable grid, all within the constructor, and takes over the grid's
 * preferred size.
 */
#include "Cali_Horizon_bidir_Container.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "Cali_Horizon_Control.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"

Cali_Horizon_bidir_Container::Cali_Horizon_bidir_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    const std::vector<int> subTypes = {5};
    m_page = new Cali_Horizon_Control(pm, &subTypes);
    const auto& descriptions = Fendrake::CaliDescription().description_Cali_bidir().description_list();
    // Without descriptions m_description stays null, and descriptionPanel() then returns that
    // null.
    if (!descriptions.empty())
        m_description = new DescriptionControl_Cali_Multiple(pm, descriptions);
    SetInset(RECT{0, 0, 0, 0});
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    m_grid->AddData(m_page, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_grid->AddData(m_description, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // One row: the panel to the right of the page.
    m_grid->ColumnCount(m_grid->DataCount());
    // Measured only now, because the column count set just above decides how wide and how high the
    // grid wants to be.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
}

Cali_Horizon_bidir_Container::~Cali_Horizon_bidir_Container()
{
    // Ends the registration made as the constructor's last step.
    Notifier_Remove();
}

void Cali_Horizon_bidir_Container::Notify(DuiLib::TNotifyUI&) {}
