#pragma once
// One paint manager per window: its root control, notifiers and message filters, timers, the image
// cache and fonts, option groups and default attribute lists; and the process-wide instance and
// resource paths.
#include "UIBase.h"

#include <memory>

namespace DuiLib
{
class CControlUI;
class CPaintManagerImpl;

// A decoded image of the cache (or of CRenderEngine::LoadImage).
struct TImageInfo
{
    void* hBitmap = nullptr; // the layer's own image object
    int nX = 0;              // width in pixels
    int nY = 0;              // height in pixels
    bool bAlpha = false;
    CDuiString sResType;
    DWORD dwMask = 0;
};

struct TFontInfo
{
    HFONT hFont = nullptr;
    CDuiString sFontName;
    int iSize = 0; // pixels
    bool bBold = false;
    bool bUnderline = false;
    bool bItalic = false;
    int tmHeight = 0;       // line height of the font's metrics
    int tmAveCharWidth = 0; // average character width
};

class CPaintManagerUI
{
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // Process-wide paths. The instance path is the program's folder with a trailing "/"; the resource
    // path is the skin folder that image and skin paths are relative to.
    static void SetInstance(HINSTANCE hInst);
    static HINSTANCE GetInstance();
    static CDuiString GetInstancePath();
    static CDuiString GetCurrentPath();
    static void SetResourcePath(LPCTSTR pStrPath);
    static const CDuiString& GetResourcePath();
    // The file a skin-relative path ("\" or "/" separated) names: as written, else found component by
    // component without regard to case. Empty when there is none. Absolute paths are looked up alike.
    static CDuiString FindResourceFile(LPCTSTR pStrPath);

    // The window (set by the window base when it creates its window).
    void Init(HWND hWnd, LPCTSTR pstrName = nullptr);
    HWND GetPaintWindow() const;
    HDC GetPaintDC() const;
    CDuiString GetName() const;
    SIZE GetClientSize() const;
    SIZE GetInitSize() const;
    void SetInitSize(int cx, int cy);
    RECT& GetSizeBox();
    void SetSizeBox(RECT& rcSizeBox);
    RECT& GetCaptionRect();
    void SetCaptionRect(RECT& rcCaption);
    SIZE GetRoundCorner() const;
    void SetRoundCorner(int cx, int cy);
    SIZE GetMinInfo() const;
    void SetMinInfo(int cx, int cy);
    SIZE GetMaxInfo() const;
    void SetMaxInfo(int cx, int cy);

    // The root control, laid out over the whole client area; the manager owns it.
    bool AttachDialog(CControlUI* pControl);
    bool InitControls(CControlUI* pControl, CControlUI* pParent = nullptr);
    CControlUI* GetRoot() const;
    void Invalidate();
    void Invalidate(RECT& rcItem);
    // Lays out again what asked for it (NeedUpdate) and repaints; done by the event loop by itself.
    void UpdateLayout();

    CControlUI* FindControl(POINT pt) const;
    CControlUI* FindControl(LPCTSTR pstrName) const;
    CControlUI* GetFocus() const;
    void SetFocus(CControlUI* pControl);

    // Notifications: every notifier gets each one, in registration order, over a snapshot of the list;
    // one removed meanwhile is skipped.
    bool AddNotifier(INotifyUI* pControl);
    bool RemoveNotifier(INotifyUI* pControl);
    void SendNotify(TNotifyUI& Msg, bool bAsync = false);
    void SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0, bool bAsync = false);

    // Filters see every window message first, in registration order.
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);
    bool AddPreMessageFilter(IMessageFilterUI* pFilter);
    bool RemovePreMessageFilter(IMessageFilterUI* pFilter);
    // Runs the filters; true when one handled the message (lRes its result).
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);

    // Timers of controls: "timer" with wParam = id every uElapse ms of the system clock; they stop
    // with their control.
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();

    // Images, cached by path; RemoveImage makes the next use read the file again.
    const TImageInfo* GetImage(LPCTSTR bitmap);
    const TImageInfo* GetImageEx(LPCTSTR bitmap, LPCTSTR type = nullptr, DWORD mask = 0);
    const TImageInfo* AddImage(LPCTSTR bitmap, LPCTSTR type = nullptr, DWORD mask = 0);
    bool RemoveImage(LPCTSTR bitmap);
    void RemoveAllImages();

    // Fonts by id; -1 (or an unknown id) is the default font.
    HFONT AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    HFONT GetFont(int id);
    bool RemoveFont(int id);
    void RemoveAllFonts();
    TFontInfo* GetFontInfo(int id);
    void SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    TFontInfo* GetDefaultFontInfo();

    DWORD GetDefaultDisabledColor() const;
    void SetDefaultDisabledColor(DWORD dwColor);
    DWORD GetDefaultFontColor() const;
    void SetDefaultFontColor(DWORD dwColor);
    DWORD GetDefaultSelectedBkColor() const;
    void SetDefaultSelectedBkColor(DWORD dwColor);

    // Attribute lists applied to every new control of a class ("VScrollBar", "HScrollBar", ...).
    void AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList);
    LPCTSTR GetDefaultAttributeList(LPCTSTR pStrControlName) const;
    bool RemoveDefaultAttributeList(LPCTSTR pStrControlName);
    void RemoveAllDefaultAttributeList();

    // Option groups of this window.
    bool AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    const std::vector<CControlUI*>* GetOptionGroup(LPCTSTR pStrGroupName) const;
    void RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    void RemoveAllOptionGroups();

    // The layer's own part; not for pages.
    CPaintManagerImpl* impl() const { return m_impl.get(); }

private:
    std::unique_ptr<CPaintManagerImpl> m_impl;
};
} // namespace DuiLib
