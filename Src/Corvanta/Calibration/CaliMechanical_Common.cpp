/*
 * Builds the label and field rows of the mechanical calibration pages and stores the base head
 * chosen on each line. BaseHeadRows_create makes the rows, BaseHeadRows_cells turns them into grid
 * cells and Page_Layout places them. When a combo changes, BaseHead_Store finds its row,
 * translates the selection into a head index and passes that to the config. A combo position is an
 * index into the row's heads, so the two must keep the same order and length.
 */
#include "CaliMechanical_Common.h"

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditShownValue.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "Info_Cali_M_HeadAlignH.h"

namespace CaliMechanical_Common
{
std::vector<SBaseHeadRow> BaseHeadRows_create(DuiLib::CPaintManagerUI* pm, const std::vector<SLineItem>& lines)
{
    std::vector<SBaseHeadRow> rows;
    for (const SLineItem& line : lines)
    {
        SBaseHeadRow row;
        row.label = DUI_Helper::label_create(line.name);
        DUI_Helper::Update_FixedSize_by_Text(pm, row.label);
        std::vector<std::wstring> names;
        // Names are added in the order of line.heads, which lets BaseHeadRow_head use the combo's
        // selection as an index.
        for (const auto& head : line.heads)
            names.push_back(head.second);
        row.combo = ComboUI_Custom::create_instance(pm, names);
        row.lineIndex = line.lineIndex;
        row.baseHeadIndex = line.baseHeadIndex;
        row.heads = line.heads;
        // The combo is selected by position, not by head index: with heads 2, 5 and 7 and base
        // head 5 the loop stops at 1, and with base head 9 it stops at 3.
        int position = 0;
        while (position < static_cast<int>(row.heads.size()) &&
               row.heads[static_cast<size_t>(position)].first != row.baseHeadIndex)
            ++position;
        // One past the last entry when no head matches: refused, the combo keeps no selection.
        row.combo->SelectItem(position, false, true);
        rows.push_back(row);
    }
    return rows;
}

const SBaseHeadRow* BaseHeadRow_find(const std::vector<SBaseHeadRow>& rows, const DuiLib::CControlUI* sender)
{
    for (const SBaseHeadRow& row : rows)
    {
        // The sender is tested first so that null cannot match a row without a combo. The returned
        // pointer refers into rows and lives no longer than that vector's elements.
        if (sender && row.combo == sender)
            return &row;
    }
    return nullptr;
}

bool BaseHeadRow_head(const SBaseHeadRow& row, int& head)
{
    KLOG_SCOPE();
    // A missing combo is treated like one with nothing selected. Both end in the failure below,
    // which leaves head unchanged.
    const int position = row.combo ? row.combo->GetCurSel() : -1;
    if (position < 0 || position >= static_cast<int>(row.heads.size()))
    {
        KLOG(Error) << "failure: no head chosen on line " << row.lineIndex;
        return false;
    }
    head = row.heads[static_cast<size_t>(position)].first;
    return true;
}

void EditRow_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text, DuiLib::CLabelUI*& label,
                    DuiLib::CEditUI*& edit)
{
    label = CaliHeadAlign_Common::Label_create(pm, text);
    edit = DUI_Helper::editBox_create(pm, true);
}

GridData Field_cell(DuiLib::CControlUI* field)
{
    return GridData(field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
}

std::vector<SGridRow> BaseHeadRows_cells(const std::vector<SBaseHeadRow>& rows)
{
    std::vector<SGridRow> cells;
    for (const SBaseHeadRow& row : rows)
        cells.push_back({row.label, Field_cell(row.combo)});
    return cells;
}

GridLayoutUI* Page_Layout(DuiLib::CContainerUI* page, bool margins, const std::vector<SGridRow>& rows,
                          DuiLib::CControlUI* button, bool gridFixed)
{
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    if (margins)
        grid->Margins(8, 8, 8, 8);
    else
        grid->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(grid);
    for (const SGridRow& row : rows)
    {
        grid->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        grid->AddData(row.field);
    }
    grid->AddData(GridData(button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false, 2, 1));
    // Measured once all rows and the button are in. The page takes this size in either case, while
    // the grid itself is fixed only on request.
    const SIZE size = grid->PreferredContainerSize();
    if (gridFixed)
        DUI_Helper::set_fixed_size(grid, size);
    DUI_Helper::set_fixed_size(page, size);
    page->Add(grid);
    return grid;
}

// The setter comes in as a member pointer taking line index and head index, so one routine can
// serve different base head settings.
bool BaseHead_Store(const std::vector<SBaseHeadRow>& rows, const DuiLib::CControlUI* sender,
                    bool (CSerialize_CaliConfig_Mechanical::*set)(int, int))
{
    KLOG_SCOPE();
    const SBaseHeadRow* row = BaseHeadRow_find(rows, sender);
    // A sender that is none of these combos is no error, so a page can pass on selections from its
    // other controls as well.
    if (!row)
        return true;
    int head = 0;
    if (!BaseHeadRow_head(*row, head))
        return false;
    // The page's other fields stay as they are.
    if (!(GC_Helper::CaliConfig_Mechanical().*set)(row->lineIndex, head))
    {
        KLOG(Error) << "failure: store the base head " << head << " of line " << row->lineIndex;
        return false;
    }
    return true;
}

void Notify_Dispatch(const DuiLib::CControlUI* page, const DuiLib::TNotifyUI& msg,
                     const std::function<void(DuiLib::CControlUI*)>& killFocus,
                     const std::function<void(DuiLib::CControlUI*)>& itemSelect, const DuiLib::CControlUI* printButton,
                     const std::function<void()>& print)
{
    // The click handler refers to print by reference, so it must not be kept or called after this
    // call has returned.
    CaliPageFrame::Notify_Dispatch(
        page, msg,
        {.killFocus = killFocus, .itemSelect = itemSelect, .click = [printButton, &print](DuiLib::CControlUI* sender) {
             // Clicks on other controls are ignored. The null test matters when the page has no
             // print button, since a null sender would otherwise equal it and start a print.
             if (sender && sender == printButton)
                 print();
         }});
}

// The optional is passed on, so the caller can tell a field without a readable number from one
// that holds 0.
std::optional<int32_t> Int_read(const EditShownValue& shown)
{
    return shown.int32_prefix_read();
}

// The plain result cannot report an unreadable field; Int_read is the one to use where that
// matters.
int32_t Int_get(const EditShownValue& shown)
{
    return shown.int32_prefix_get();
}
} // namespace CaliMechanical_Common
