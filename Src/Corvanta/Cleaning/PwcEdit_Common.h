#pragma once
// What the cleaning tool's two list editors and its three small dialogs share: the seven list
// buttons and their row, the list's look and its rows rebuilt from the store, the modal run of a
// dialog over the page's window, and the dialogs' outer grid, button row and window finish.
#include <functional>
#include <string>
#include <vector>

#include "WinTypes.h"

namespace DuiLib
{
class CControlUI;
class CListUI;
class CPaintManagerUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;
class WindowImplBase_Custom;

class PwcEdit_Common
{
public:
    // The seven buttons of both list editors, in creation and display order.
    enum EButton : int
    {
        Button_Add = 0,
        Button_Edit,
        Button_Delete,
        Button_Copy,
        Button_Execute,
        Button_MoveUp,
        Button_MoveDown,
        Button_Count,
    };
    static std::vector<ButtonUI_Custom*> Buttons_Create(DuiLib::CPaintManagerUI* pm);
    // One row of the buttons, child padding 8, margins 0, each filling its cell's width and centred
    // vertically; fixed to its preferred size.
    static GridLayoutUI* ButtonRow_Create(const std::vector<ButtonUI_Custom*>& buttons);
    // The index of the clicked button in the vector; -1 for another control.
    static int Button_Index(const std::vector<ButtonUI_Custom*>& buttons, const DuiLib::CControlUI* sender);

    // Scroll bars of width 16 (vertical; horizontal too when asked), alternating rows in the UI
    // style's row background with its text colour.
    static bool List_Setup(DuiLib::CListUI* list, bool horizontalScroll);
    // Row count made equal to rows (last rows removed, or text rows appended), the columns' texts set,
    // and row min(max(select, 0), count - 1) selected without focus and without a selection event and
    // scrolled into view. False without a list.
    static bool List_Rows(DuiLib::CListUI* list, const std::vector<std::vector<std::wstring>>& rows, int select);
    // The list's current row; -1 when none (or no list).
    static int List_Selected(DuiLib::CListUI* list);
    // The sender is one of the list's rows.
    static bool List_IsRow(DuiLib::CListUI* list, const DuiLib::CControlUI* sender);

    // Creates the dialog's window of that name over owner, lets prepare fill it, centres it and runs
    // it modally; false (logged) when the window cannot be made. The caller keeps and deletes it.
    static bool Dialog_Run(WindowImplBase_Custom& dialog, HWND owner, const wchar_t* windowName,
                           const std::function<void()>& prepare = {});
    // The outer grid of the small dialogs: one column, spacing 8 by 8, inset 10, a border of 2 rounded
    // by corner in the dialog border colour of the UI style, the pop-up background.
    static GridLayoutUI* DialogGrid_Create(SIZE corner);
    // OK then Cancel in one row with child padding 8, fixed to its preferred size.
    static GridLayoutUI* DialogButtons_Create(DuiLib::CControlUI* ok, DuiLib::CControlUI* cancel);
    // The end of a dialog's InitWindow: rounded corners, no sizing border, the root and the window
    // sized to the grid, which the root takes.
    static void Dialog_Finish(WindowImplBase_Custom& dialog, DuiLib::CPaintManagerUI& pm, GridLayoutUI* grid, SIZE corner);
};
