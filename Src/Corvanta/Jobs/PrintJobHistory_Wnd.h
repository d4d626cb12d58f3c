#pragma once
// The print history's modal window: resizable, it hosts the history page and remembers its size and
// maximised state in the front ends' restore data from one opening to the next (also after a
// restart). Sizes during creation and placing are not recorded; the object frees itself once its
// window is gone.
#include "WindowImplBase_Custom.h"

class PrintJobHistory_Control;
enum class EActionType_PrintJobHistory_Control : int;

class PrintJobHistory_Wnd : public WindowImplBase_Custom
{
public:
    static constexpr const wchar_t* WindowName = L"PrintJobHistory_Control";
    static constexpr DWORD WindowStyle = 0x10CF0000;

    PrintJobHistory_Wnd();

    // Opens a new history window over the owner as the main window does: created at (0, 0) 100 x 300,
    // sized as saved, centred, then run modally. The modal loop's result (1 from the close button);
    // 0 when the window cannot be created.
    static UINT Show_Modal(HWND owner);
    // The same with a window object made with new, which frees itself once its window is gone.
    static UINT Run_Modal(PrintJobHistory_Wnd* window, HWND owner);

    // Deletes the window object once its window is gone.
    void OnFinalMessage(HWND hWnd) override;
    ~PrintJobHistory_Wnd() override;
    void InitWindow() override;
    DuiLib::CDuiString GetSkinFile() override;
    // WM_SIZE records the size (Custom_OnSize); nothing is marked handled.
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    // At "windowinit" the window maximises itself when it was left maximised.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The page's action 1 closes the window with 1; always true.
    bool PrintJobHistory_Control_RunAction(EActionType_PrintJobHistory_Control action, PrintJobHistory_Control* page, void* data);
    // Once the ready flag is set, the maximised state and (when not maximised) the size are stored and
    // the settings file written; false ("failure") when that is refused, the window going on. A
    // minimised window changes nothing.
    bool Custom_OnSize(WPARAM wParam, LPARAM lParam);
    // Set by the opener once the window is placed.
    void Ready_Set() { m_ready = true; }

    PrintJobHistory_Control* Page_Get() const { return m_page; }

private:
    bool m_ready = false;
    PrintJobHistory_Control* m_page = nullptr;
};
