#include "PwcEdit_Common.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "WindowImplBase_Custom.h"

std::vector<ButtonUI_Custom*> PwcEdit_Common::Buttons_Create(DuiLib::CPaintManagerUI* pm)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return {
        ButtonUI_Custom::create_instance_S2(pm, texts.StringResource(9)),
        ButtonUI_Custom::create_instance_S2(pm, texts.StringResource(130)),
        ButtonUI_Custom::create_instance_S3(pm, texts.StringResource(104)),
        ButtonUI_Custom::create_instance_S2(pm, texts.StringResource(82)),
        ButtonUI_Custom::create_instance_S2(pm, texts.StringResource(147)),
        ButtonUI_Custom::create_instance(pm, texts.StringResource(283)),
        ButtonUI_Custom::create_instance(pm, texts.StringResource(279)),
    };
}

GridLayoutUI* PwcEdit_Common::ButtonRow_Create(const std::vector<ButtonUI_Custom*>& buttons)
{
    auto* row = new GridLayoutUI(1);
    row->SetChildPadding(8);
    row->Margins(0, 0, 0, 0);
    for (ButtonUI_Custom* button : buttons)
        row->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    row->ColumnCount(std::max(1, row->DataCount()));
    DUI_Helper::set_fixed_size(row, row->PreferredContainerSize());
    return row;
}

int PwcEdit_Common::Button_Index(const std::vector<ButtonUI_Custom*>& buttons, const DuiLib::CControlUI* sender)
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (sender && buttons[i] == sender)
            return static_cast<int>(i);
    }
    return -1;
}

bool PwcEdit_Common::List_Setup(DuiLib::CListUI* list, bool horizontalScroll)
{
    if (!list)
        return false;
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    DUI_Helper::ScrollBar_Enable_Vertical(list, 16);
    if (horizontalScroll)
        DUI_Helper::ScrollBar_Enable_Horizontal(list, 16);
    list->SetAlternateBk(true);
    list->SetItemBkColor(look.common_List.color_bk_item);
    list->SetItemTextColor(look.common.color_text);
    return true;
}

bool PwcEdit_Common::List_Rows(DuiLib::CListUI* list, const std::vector<std::vector<std::wstring>>& rows, int select)
{
    if (!list)
        return false;
    const int count = static_cast<int>(rows.size());
    while (list->GetCount() > count)
        list->RemoveAt(list->GetCount() - 1);
    while (list->GetCount() < count)
    {
        // The list binds the row to its paint manager and to itself.
        list->Add(new DuiLib::CListTextElementUI());
    }
    for (int i = 0; i < count; ++i)
    {
        auto* row = dynamic_cast<DuiLib::CListTextElementUI*>(list->GetItemAt(i));
        if (!row)
            continue;
        const std::vector<std::wstring>& columns = rows[static_cast<size_t>(i)];
        for (size_t column = 0; column < columns.size(); ++column)
            row->SetText(static_cast<int>(column), columns[column].c_str());
    }
    if (count > 0)
    {
        const int row = std::clamp(select, 0, count - 1);
        list->SelectItem(row, false, false);
        list->EnsureVisible(row);
    }
    return true;
}

int PwcEdit_Common::List_Selected(DuiLib::CListUI* list)
{
    if (!list)
        return -1;
    const int selected = list->GetCurSel();
    return selected >= 0 && selected < list->GetCount() ? selected : -1;
}

bool PwcEdit_Common::List_IsRow(DuiLib::CListUI* list, const DuiLib::CControlUI* sender)
{
    const auto* row = dynamic_cast<const DuiLib::CListTextElementUI*>(sender);
    return list && row && row->GetOwner() == list;
}

bool PwcEdit_Common::Dialog_Run(WindowImplBase_Custom& dialog, HWND owner, const wchar_t* windowName,
                                const std::function<void()>& prepare)
{
    KLOG_SCOPE();
    if (!dialog.Create(owner, windowName, 0x10CF0000, 0))
    {
        KLOG(Error) << "failure: the dialog's window";
        return false;
    }
    if (prepare)
        prepare();
    dialog.CenterWindow();
    dialog.ShowModal();
    return true;
}

GridLayoutUI* PwcEdit_Common::DialogGrid_Create(SIZE corner)
{
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(8, 8);
    grid->SetInset(RECT{10, 10, 10, 10});
    grid->SetBorderSize(2);
    grid->SetBorderRound(corner);
    grid->SetBorderColor(look.common_Dlg.color_border);
    DUI_Helper::SetBkImage(grid, L"Common/PopDlg/bk.png", false, false);
    return grid;
}

GridLayoutUI* PwcEdit_Common::DialogButtons_Create(DuiLib::CControlUI* ok, DuiLib::CControlUI* cancel)
{
    auto* row = new GridLayoutUI(1);
    row->SetChildPadding(8);
    row->AddData(ok);
    row->AddData(cancel);
    row->ColumnCount(std::max(1, row->DataCount()));
    DUI_Helper::set_fixed_size(row, row->PreferredContainerSize());
    return row;
}

void PwcEdit_Common::Dialog_Finish(WindowImplBase_Custom& dialog, DuiLib::CPaintManagerUI& pm, GridLayoutUI* grid, SIZE corner)
{
    pm.SetRoundCorner(corner.cx, corner.cy);
    RECT noSizeBox{0, 0, 0, 0};
    pm.SetSizeBox(noSizeBox);
    MessageBoxUI::Window_FitToGrid(dialog, pm, grid);
}
