#include "WindowImplBase_Custom.h"

#include "CCustomBoostLog.h"

WindowImplBase_Custom::WindowImplBase_Custom(bool selfDelete) : m_selfDelete(selfDelete) {}

WindowImplBase_Custom::~WindowImplBase_Custom() = default;

LPCTSTR WindowImplBase_Custom::GetWindowClassName() const
{
    return L"WindowImplBase_Custom";
}

DuiLib::CDuiString WindowImplBase_Custom::GetSkinFile()
{
    return L"xml/MainFrameWnd.xml";
}

void WindowImplBase_Custom::OnFinalMessage(HWND hWnd)
{
    if (m_finalMessageDone)
        return;
    m_finalMessageDone = true;
    WindowImplBase::OnFinalMessage(hWnd);
    invoke_RunAction(Action_FinalMessage, this, nullptr);
    // A handler of this window may still run (one waiting in a box it opened): freed once it returned.
    if (m_selfDelete)
        DeleteWhenIdle();
}

bool WindowImplBase_Custom::ChangeWindowSize(int width, int height)
{
    KLOG_SCOPE();
    if (width < 1 || height < 1)
    {
        KLOG(Error) << "failure: window size " << width << " x " << height;
        return false;
    }
    if (!GetHWND())
    {
        KLOG(Error) << "failure: no window to resize";
        return false;
    }
    ResizeClient(width, height);
    return true;
}
