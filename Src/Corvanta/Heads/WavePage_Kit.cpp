#include "WavePage_Kit.h"

#include "DUI_Helper.h"
#include "GridLayoutUI.h"

namespace wavePage
{
DuiLib::CLabelUI* label_fitted(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, false);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

GridLayoutUI* grid_attach(DuiLib::CContainerUI* page)
{
    constexpr int scrollBar = 16;
    DUI_Helper::SetBkImage_Common_Setting_Control(page);
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::ScrollBar_Enable_Horizontal(grid, scrollBar);
    DUI_Helper::ScrollBar_Enable_Vertical(grid, scrollBar);
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
    page->Add(grid);
    return grid;
}
} // namespace wavePage
