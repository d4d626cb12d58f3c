/*
 * Opens the history page in a modal window and carries its size and maximised state over to the
 * next opening. Run_Modal creates the window, which builds the page in InitWindow, then places it
 * and sets the ready flag before the modal loop starts. From then on WM_SIZE writes the state back
 * to the general settings, and the page's close action ends the loop.
 */
#include "PrintJobHistory_Wnd.h"

#include <cstdint>

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "GC_Helper.h"
#include "PrintJobHistory_Control.h"

PrintJobHistory_Wnd::PrintJobHistory_Wnd() : WindowImplBase_Custom(false)
{
}

PrintJobHistory_Wnd::~PrintJobHistory_Wnd() = default;

UINT PrintJobHistory_Wnd::Show_Modal(HWND owner)
{
    return Run_Modal(new PrintJobHistory_Wnd(), owner);
}

// Takes over the window object. If creation fails it is deleted here; otherwise OnFinalMessage
// arranges the deletion, so the pointer must not be used after ShowModal returns.
UINT PrintJobHistory_Wnd::Run_Modal(PrintJobHistory_Wnd* window, HWND owner)
{
    KLOG_SCOPE();
    if (!window->Create(owner, WindowName, WindowStyle, 0, 0, 0, 100, 300))
    {
        KLOG(Error) << "failure: the print history window was not created";
        delete window;
        return 0;
    }
    const SUIPrintJobHistory& saved = GC_Helper::GeneralConfig().UIRestoreData().uiPrintJobHistory();
    window->ChangeWindowSize(saved.width, saved.height);
    window->CenterWindow();
    // Only now, because resizing and centring send WM_SIZE themselves, and those sizes are not the
    // operator's choice.
    window->Ready_Set();
    return window->ShowModal();
}

void PrintJobHistory_Wnd::OnFinalMessage(HWND hWnd)
{
    WindowImplBase_Custom::OnFinalMessage(hWnd);
    DeleteWhenIdle();
}

void PrintJobHistory_Wnd::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(root);
    if (!container)
        return;
    // The container takes the page as its child. The callback captures this window, which hosts
    // the page.
    m_page = new PrintJobHistory_Control(&m_pm);
    m_page->connect_RunAction([this](EActionType_PrintJobHistory_Control action, PrintJobHistory_Control* page, void* data) {
        return PrintJobHistory_Control_RunAction(action, page, data);
    });
    container->Add(m_page);
}

DuiLib::CDuiString PrintJobHistory_Wnd::GetSkinFile()
{
    return L"xml/MainFrameWnd.xml";
}

LRESULT PrintJobHistory_Wnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // Leaves WM_SIZE to the normal handling as well, which lays out the controls anew.
    bHandled = FALSE;
    if (uMsg == WM_SIZE)
        Custom_OnSize(wParam, lParam);
    return 0;
}

void PrintJobHistory_Wnd::Notify(DuiLib::TNotifyUI& msg)
{
    // Posted and not sent, so that the window maximises after the current notification has been
    // dealt with.
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT && GC_Helper::GeneralConfig().UIRestoreData().uiPrintJobHistory().maximized)
        PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
}

bool PrintJobHistory_Wnd::PrintJobHistory_Control_RunAction(EActionType_PrintJobHistory_Control action, PrintJobHistory_Control*, void*)
{
    if (action == EActionType_PrintJobHistory_Control::Close)
        Close(1);
    return true;
}

bool PrintJobHistory_Wnd::Custom_OnSize(WPARAM wParam, LPARAM lParam)
{
    // A minimised window reports a client of 0 x 0, which would open the next one at no size.
    if (!m_ready || wParam == SIZE_MINIMIZED)
        return true;
    KLOG_SCOPE();
    CSerialize_GeneralConfig& config = GC_Helper::GeneralConfig();
    SUIRestoreData data = config.UIRestoreData();
    SUIPrintJobHistory state = data.uiPrintJobHistory();
    // When maximised, the stored width and height stay as they were, so the window keeps a normal
    // size to return to.
    state.maximized = IsZoomed();
    if (!state.maximized)
    {
        // WM_SIZE packs the width into the low word and the height into the high word: 0x02580320
        // gives 800 by 600.
        const auto packed = static_cast<uint32_t>(lParam);
        state.width = static_cast<int>(packed & 0xFFFF);
        state.height = static_cast<int>(packed / 65536);
    }
    data.uiPrintJobHistory(state);
    if (!config.UIRestoreData(data, true))
    {
        KLOG(Error) << "failure: the print history window's size was not stored";
        return false;
    }
    return true;
}
