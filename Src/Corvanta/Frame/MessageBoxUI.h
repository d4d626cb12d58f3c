#pragma once
// The program's own message box: a title row with a close button, a multi-line text and optional OK
// and Cancel buttons, in the colours of the current UI style. The static helpers are how pages report
// success and failure and ask for confirmation.
#include <initializer_list>
#include <string>

#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;

class MessageBoxUI : public WindowImplBase_Custom
{
public:
    // The parameters of every box of the program (the emergency box too): okText and cancelText are
    // the captions of its first and second button.
    struct SParam
    {
        SParam();
        std::wstring title;
        std::wstring text;
        std::wstring okText;
        std::wstring cancelText;
        bool showOk = true;
        bool showCancel = true;
    };

    // 0 until a button closes the box, then 1 OK, 2 Cancel (the close button leaves 0).
    static constexpr int Result_None = 0;
    static constexpr int Result_Ok = 1;
    static constexpr int Result_Cancel = 2;

    // selfDelete: the box frees itself once its window is gone.
    MessageBoxUI(const SParam& param, bool selfDelete);
    ~MessageBoxUI() override;

    bool Initialize();
    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    int Result_Get() const { return m_result; }
    const SParam& Param_Get() const { return m_param; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    ButtonUI_Custom* OkButton_Get() const { return m_okButton; }
    ButtonUI_Custom* CancelButton_Get() const { return m_cancelButton; }
    DuiLib::CLabelUI* TitleLabel_Get() const { return m_titleLabel; }
    GridLayoutUI* ButtonRow_Get() const { return m_buttonRow; }
    GridLayoutUI* RootGrid_Get() const { return m_rootGrid; }

    // A self-deleting box with exactly these parameters, run modally over owner. True.
    static bool Show(HWND owner, const SParam& param);
    // OK only, with the text and title; false ("failure") when the box cannot be shown.
    static bool MsgBox(HWND owner, const std::wstring& text, const std::wstring& title);
    static void MsgBox_Success(HWND owner);
    static void MsgBox_Failure(HWND owner);
    static void MsgBox_ConfigChanged(HWND owner);
    // OK and Cancel: 1 OK, 2 Cancel, 0 closed with the close button.
    static int MsgBox_Confirm(HWND owner, const std::wstring& text, const std::wstring& title);

    // The window's creation as every box has it: named "MessageBox", sized by the box itself.
    static HWND Create_Box(WindowImplBase_Custom* box, HWND owner);

    // The title row every dialog of the program shows (the boxes, the dialog title bar): the three
    // controls in the common look (label fitted to its text; the close button still unnamed) ...
    static bool Initialize_Control_title(DuiLib::CPaintManagerUI* pm, const std::wstring& title, DuiLib::CLabelUI*& titleLabel,
                                         DuiLib::CButtonUI*& closeButton, DuiLib::CLabelUI*& separator);
    // ... and their row: the label with the close button at its right (a square of 0.8 times the
    // label's height), the separator below, fixed to its preferred size. The caller owns the row;
    // null (nothing built) when the label or the button is missing.
    static GridLayoutUI* Initialize_Layout_title(DuiLib::CLabelUI* titleLabel, DuiLib::CButtonUI* closeButton, DuiLib::CLabelUI* separator);
    // What every dialog ends its InitWindow with: the root fixed to the grid's preferred size, the grid
    // added to it, the window sized to it. Nothing without a root or a grid.
    static void Window_FitToGrid(WindowImplBase_Custom& window, DuiLib::CPaintManagerUI& pm, GridLayoutUI* grid);
    // The text label and the buttons the parameters ask for (OK takes the focus).
    static void Initialize_Control_body(DuiLib::CPaintManagerUI* pm, const SParam& param, DuiLib::CLabelUI*& textLabel, ButtonUI_Custom*& okButton,
                                        ButtonUI_Custom*& cancelButton);
    // The other rows every box shares: the root grid (bordered, rounded by corner), the content with
    // the text label fitted to its text and at least 300 wide, and a row of the buttons that exist,
    // side by side.
    static GridLayoutUI* Grid_Root_create(SIZE corner);
    static GridLayoutUI* Grid_Content_create(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI* textLabel);
    static GridLayoutUI* Grid_Buttons_create(std::initializer_list<DuiLib::CControlUI*> buttons);
    // What the boxes' buttons do: "windowinit" gives OK the focus; the close button closes (result
    // left), OK sets 1 and Cancel 2, then closes; the modal loop's own value is always 1.
    static void Notify_Buttons(WindowImplBase_Custom& window, DuiLib::TNotifyUI& msg, DuiLib::CControlUI* closeButton,
                               DuiLib::CControlUI* okButton, DuiLib::CControlUI* cancelButton, int& result);
    // Lays the content out and fixes it to its preferred size, at least 300 wide.
    static bool layout_content_adjust_size(GridLayoutUI* content);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Layout_content();

    DuiLib::CButtonUI* m_closeButton = nullptr;
    SParam m_param;
    int m_result = Result_None;
    SIZE m_corner{0, 0};
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    GridLayoutUI* m_titleRow = nullptr;
    DuiLib::CLabelUI* m_textLabel = nullptr;
    GridLayoutUI* m_content = nullptr;
    ButtonUI_Custom* m_okButton = nullptr;
    ButtonUI_Custom* m_cancelButton = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_rootGrid = nullptr;
};
