#pragma once
// The window base of the main program's dialogs and windows: a layer window whose root comes from
// "xml/MainFrameWnd.xml", that tells its opener on final destruction (action 1 of its run-action
// signal) and, when made self-deleting, then frees itself.
#include "ISignal_RunAction_T.h"
#include "UIWindow.h"

class WindowImplBase_Custom : public DuiLib::WindowImplBase, public ISignal_RunAction_T<int, WindowImplBase_Custom*, void*>
{
public:
    // Action of the run-action signal fired once the window has been destroyed.
    static constexpr int Action_FinalMessage = 1;

    // selfDelete: the object deletes itself after its window's final message (created with new and
    // never freed by its creator). When the window goes while one of its own handlers runs (its
    // Notify, OnClose, a message handler, or one waiting in a modal box it opened), action 1 still
    // fires at once, but the object is freed only when the outermost of them has returned; GetHWND()
    // is null meanwhile, which tells a returning handler that its window is gone.
    explicit WindowImplBase_Custom(bool selfDelete);
    ~WindowImplBase_Custom() override;

    LPCTSTR GetWindowClassName() const override;
    DuiLib::CDuiString GetSkinFile() override;
    // Fires action 1 once, then frees a self-deleting window.
    void OnFinalMessage(HWND hWnd) override;

    // Resizes the window's client area; false (logged) for sizes below 1 or without a window.
    bool ChangeWindowSize(int width, int height);

protected:
    bool m_selfDelete;

private:
    bool m_finalMessageDone = false;
};
