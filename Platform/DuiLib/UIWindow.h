#pragma once
// Windows: a window of the layer with its message handling, modal loops and close codes, and the
// window base of the pages' dialogs (paint manager, skin root, notifications, key and size calls).
#include "UIManager.h"

#include <memory>

namespace DuiLib
{
class CWindowImpl;

class CWindowWnd
{
public:
    CWindowWnd();
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND GetHWND() const;
    operator HWND() const { return GetHWND(); }
    // The window it was created owned by (the platform's owner query); null without one.
    HWND GetOwnerHWND() const;

    // Creates the window, owned by hwndParent (whose closing closes it too). WS_VISIBLE shows it.
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT rc, HMENU hMenu = nullptr);
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT, HMENU hMenu = nullptr);
    void ShowWindow(bool bShow = true, bool bTakeFocus = true);
    // Runs a nested event loop until the window closes and returns the code given to Close. Only the
    // owner is disabled meanwhile: other windows (a box opened during the loop) take input.
    UINT ShowModal();
    // Asks the window to close with nRet (safe from any thread): OnClose may keep it; owned windows
    // close with it.
    void Close(UINT nRet = IDOK);
    // Centres over the owner, or over the work area without one.
    void CenterWindow();
    void SetIcon(UINT nRes);
    // Queued to the window's thread (safe from any thread); false when the window is gone.
    bool PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Handled at once, on the UI thread.
    LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    void ResizeClient(int cx = -1, int cy = -1);
    RECT GetClientRect() const;
    RECT GetWindowRect() const;
    bool IsWindowVisible() const;
    bool IsWindowEnabled() const;
    bool IsZoomed() const;
    bool IsIconic() const;
    CDuiString GetWindowText() const;

    virtual LPCTSTR GetWindowClassName() const = 0;
    virtual LPCTSTR GetSuperClassName() const;
    virtual UINT GetClassStyle() const;
    // Every message of the window comes here; the default handles nothing (returns 0).
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    // After the window was destroyed (its last message).
    virtual void OnFinalMessage(HWND hWnd);
    // For an object made with new that frees itself on its final message: deletes it at once when
    // none of its handlers runs, else when the outermost of them has returned (a message handler, one
    // waiting in a modal loop, a notification of its paint manager, an event of one of its controls).
    // Meanwhile GetHWND() is null. The layer's own addition.
    void DeleteWhenIdle();

    // The layer's own part; not for pages.
    CWindowImpl* impl() const { return m_impl.get(); }

protected:
    std::unique_ptr<CWindowImpl> m_impl;
};

// The base of the pages' windows: a paint manager whose root comes from the skin file, notifications
// to Notify, and the message handlers below (each sets bHandled when it handled the message).
class WindowImplBase : public CWindowWnd, public CNotifyPump, public INotifyUI, public IMessageFilterUI, public IDialogBuilderCallback
{
public:
    WindowImplBase();
    ~WindowImplBase() override;

    // Called once the window and its skin root exist.
    virtual void InitWindow();
    void OnFinalMessage(HWND hWnd) override;
    void Notify(TNotifyUI& msg) override;
    virtual void OnClick(TNotifyUI& msg);

    // Skin: "<resource path>/<folder>/<file>"; a missing file means no root.
    virtual CDuiString GetSkinFolder();
    virtual CDuiString GetSkinFile() = 0;
    virtual UINT GetClassStyle() const override;
    virtual LRESULT ResponseDefaultKeyEvent(WPARAM wParam);
    virtual int GetResourceType() const;
    virtual LPCTSTR GetZIPFileName() const;
    virtual LPCTSTR GetResourceID() const;
    CControlUI* CreateControl(LPCTSTR pstrClass) override;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcCalcSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcPaint(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseWheel(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseHover(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // wParam SIZE_RESTORED/SIZE_MAXIMIZED, lParam width | height << 16.
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnChar(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE.
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // wParam the virtual key.
    virtual LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnSetFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnLButtonUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Messages no handler above took (WM_SIZE comes here too, after OnSize).
    virtual LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    virtual LONG GetStyle();

    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    CPaintManagerUI& GetPaintManager() { return m_pm; }

protected:
    CPaintManagerUI m_pm;
};
} // namespace DuiLib
