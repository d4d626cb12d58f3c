/*
 * Builds the rows of the head spacing pages and answers their notifications. The heads come from
 * HeadParam_list_get, Row_create makes one row from the reference head and another head, and
 * Layout_build places the finished rows. From then on CheckBox_Changed and Row_of_Edit find a row
 * by comparing control pointers. Rows hold plain pointers, so they must not be used once the
 * controls are destroyed.
 */
#include "CaliHeadSpace_Common.h"

#include <algorithm>
#include <memory>

#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_Setting_HeadSpaceH_Control.h"
#include "Cali_Setting_HeadSpaceV_Control.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

namespace CaliHeadSpace_Common
{
using SHeadParam = CSerialize_ActualHeadLayout::SHeadParam;

bool HeadParam_list_get(std::vector<SHeadParam>& heads)
{
    KLOG_SCOPE();
    if (!GC_Helper::ActualHeadLayout().HeadParam_list(heads, false))
        return Failure("head list");
    return true;
}

SItemParam Row_create(DuiLib::CPaintManagerUI* pm, const SHeadParam& reference, const SHeadParam& head)
{
    SItemParam row;
    row.headParam = head;
    std::wstring label = reference.headName + L" - " + head.headName;
    GeneralUnitHelper::AddCurrentUnitAbbreviation(label);
    CheckBoxUI_Custom* box = CheckBoxUI_Custom::create_instance(pm, label);
    // Box and edit start in matching states, unchecked and disabled; CheckBox_Changed keeps them
    // matched afterwards.
    box->SetCheck(false, true);
    row.checkBox = box;
    EditUI_Custom* edit = DUI_Helper::editBox_create(pm, true);
    edit->SetEnabled(false);
    row.edit = edit;
    row.shown = EditShownValue(edit, EditShownValue::Form_Length(Decimals));
    return row;
}

GridLayoutUI* Layout_build(DuiLib::CContainerUI* page, const std::vector<SItemParam>& items, DuiLib::CControlUI* extra, GridLayoutUI*& valueGrid)
{
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->SetBorderRound(SIZE{8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    // Stays null when there are no rows, so the caller must test it before use.
    valueGrid = nullptr;
    if (!items.empty())
    {
        valueGrid = new GridLayoutUI(2);
        valueGrid->Spacing(4, 4);
        valueGrid->Margins(0, 0, 0, 0);
        for (const SItemParam& row : items)
        {
            valueGrid->AddData(row.checkBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
            valueGrid->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        }
        // Sizes are fixed from the inside out: the value grid before it enters the outer grid,
        // then the outer grid once it holds everything, then the page.
        DUI_Helper::set_fixed_size(valueGrid, valueGrid->PreferredContainerSize());
        grid->AddData(valueGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    if (extra)
        grid->AddData(extra, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
    page->Add(grid);
    return grid;
}

bool CheckBox_Changed(const std::vector<SItemParam>& items, DuiLib::CControlUI* sender)
{
    for (const SItemParam& row : items)
    {
        // Without the null test a null sender would match a row that has no box.
        if (row.checkBox && row.checkBox == sender)
        {
            row.edit->SetEnabled(row.checkBox->GetCheck());
            return true;
        }
    }
    return false;
}

SItemParam* Row_of_Edit(std::vector<SItemParam>& items, DuiLib::CControlUI* sender)
{
    if (!sender)
        return nullptr;
    // The result points into items, so it is valid only until the vector is changed in a way that
    // moves its rows.
    for (SItemParam& row : items)
        if (row.edit == sender)
            return &row;
    return nullptr;
}

bool headName_list_selected(const std::vector<SHeadParam>& heads, const std::vector<SItemParam>& items, std::vector<std::wstring>& names)
{
    KLOG_SCOPE();
    if (heads.empty())
        return Failure("no heads");
    // Cleared only after the heads check, so a failure leaves the caller's list as it was.
    names.clear();
    for (const SItemParam& row : items)
        if (row.checkBox && row.checkBox->GetCheck())
            names.push_back(row.headParam.headName);
    // For heads A, B and C with only C checked the list is C, A. With nothing checked it stays
    // empty and the call still succeeds, so the caller has to test for that itself.
    if (!names.empty())
        names.push_back(heads.front().headName);
    return true;
}

bool Units_Pairable(const SHeadParam& reference, const SHeadParam& head)
{
    KLOG_SCOPE();
    if (head.unitIds.empty())
        return Failure("head " + std::to_string(head.headIndex) + " has no units");
    // The reference head may have more units: 4 against 6 pairs units 0 to 3 and leaves the last
    // two reference units without a partner.
    if (head.unitIds.size() > reference.unitIds.size())
        return Failure("head " + std::to_string(head.headIndex) + " has more units than the reference head");
    return true;
}

SIZE HostSize_Measure(DuiLib::CPaintManagerUI* pm)
{
    // Width and height are taken separately, so pages of 300 x 200 and 250 x 260 give 300 x 260, a
    // size neither has.
    const auto horizontal = std::make_unique<Cali_Setting_HeadSpaceH_Control>(pm);
    const auto vertical = std::make_unique<Cali_Setting_HeadSpaceV_Control>(pm);
    return SIZE{std::max(horizontal->GetFixedWidth(), vertical->GetFixedWidth()),
                std::max(horizontal->GetFixedHeight(), vertical->GetFixedHeight())};
}
} // namespace CaliHeadSpace_Common
