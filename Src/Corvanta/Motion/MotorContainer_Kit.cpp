#include "MotorContainer_Kit.h"

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "SoftPassword.h"

DuiLib::CLabelUI* MotorContainer_Kit::title_create(DuiLib::CPaintManagerUI* pm, const std::wstring& suffix)
{
    return DUI_Helper::configTitle_create(pm, CC_LocalString().StringConnect({276, 311}) + suffix);
}

std::wstring MotorContainer_Kit::suffix_of_string(int32_t stringId)
{
    return L"(" + CC_LocalString().StringResource(stringId) + L")";
}

bool MotorContainer_Kit::permitted(int32_t function)
{
    return BI_Helper::SoftPassword_get().permit_function(EFunctionId(function));
}

GridLayoutUI* MotorContainer_Kit::grid_build(DuiLib::CContainerUI* container, bool scrollBars, int columns,
                                             std::initializer_list<SCell> cells)
{
    if (scrollBars)
    {
        DUI_Helper::ScrollBar_Enable_Vertical(container, 16);
        DUI_Helper::ScrollBar_Enable_Horizontal(container, 16);
    }
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    for (const SCell& cell : cells)
    {
        // A null control is ignored by the grid: a page not made leaves no gap.
        grid->AddData(cell.control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false,
                      cell.fullRow ? columns : 1, 1);
    }
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    container->Add(grid);
    return grid;
}
