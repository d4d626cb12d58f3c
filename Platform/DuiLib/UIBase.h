#pragma once
// Value types, notification and event records, and the callback interfaces of the UI layer.
#include "WinTypes.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace DuiLib
{
class CControlUI;
class CPaintManagerUI;

// A wide text, as the layer's calls take and give them.
class CDuiString
{
public:
    CDuiString() = default;
    CDuiString(const wchar_t* text) : m_text(text ? text : L"") {}
    CDuiString(const std::wstring& text) : m_text(text) {}
    CDuiString(const wchar_t* text, int length) : m_text(text ? std::wstring(text, static_cast<size_t>(length)) : std::wstring()) {}

    // printf-style formatting of wide text ("%d", "%.2f", "%s" for a wide string); returns the length.
    int Format(const wchar_t* format, ...);

    const wchar_t* GetData() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    void Append(const wchar_t* text) { m_text += text ? text : L""; }
    void Assign(const wchar_t* text, int length = -1);
    int Compare(const wchar_t* text) const { return m_text.compare(text ? text : L""); }
    int CompareNoCase(const wchar_t* text) const;
    int Find(const wchar_t* text, int start = 0) const;
    CDuiString Left(int length) const { return CDuiString(m_text.substr(0, static_cast<size_t>(length < 0 ? 0 : length))); }
    CDuiString Mid(int pos, int length = -1) const;
    CDuiString Right(int length) const;
    void MakeUpper();
    void MakeLower();
    const std::wstring& str() const { return m_text; }

    operator const wchar_t*() const { return m_text.c_str(); }
    CDuiString& operator=(const wchar_t* text)
    {
        m_text = text ? text : L"";
        return *this;
    }
    CDuiString& operator+=(const wchar_t* text)
    {
        Append(text);
        return *this;
    }
    CDuiString operator+(const wchar_t* text) const
    {
        CDuiString result(*this);
        result.Append(text);
        return result;
    }
    bool operator==(const wchar_t* text) const { return Compare(text) == 0; }
    bool operator!=(const wchar_t* text) const { return Compare(text) != 0; }
    bool operator==(const CDuiString& other) const { return m_text == other.m_text; }
    bool operator!=(const CDuiString& other) const { return m_text != other.m_text; }
    wchar_t operator[](int index) const { return m_text[static_cast<size_t>(index)]; }

private:
    std::wstring m_text;
};

class CDuiSize : public SIZE
{
public:
    CDuiSize() = default;
    CDuiSize(const SIZE& size) : SIZE(size) {}
    CDuiSize(int width, int height)
    {
        cx = width;
        cy = height;
    }
};

class CDuiPoint : public POINT
{
public:
    CDuiPoint() = default;
    CDuiPoint(const POINT& point) : POINT(point) {}
    CDuiPoint(int px, int py)
    {
        x = px;
        y = py;
    }
};

class CDuiRect : public RECT
{
public:
    CDuiRect() = default;
    CDuiRect(const RECT& rect) : RECT(rect) {}
    CDuiRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    int GetWidth() const { return right - left; }
    int GetHeight() const { return bottom - top; }
    bool IsNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Empty() { left = top = right = bottom = 0; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void Inflate(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    void Deflate(int dx, int dy) { Inflate(-dx, -dy); }
    // The overlap of both; an empty rectangle when they do not meet.
    bool Intersect(const RECT& other);
    void Union(const RECT& other);
};

// An image description for drawing: "file='Common/bk.png' source='0,0,8,60' corner='0,4,0,4'
// dest='…'", or a bare path. Parsed on first use by CRenderEngine::DrawImage.
struct TDrawInfo
{
    TDrawInfo() = default;
    TDrawInfo(const wchar_t* drawString) : sDrawString(drawString ? drawString : L"") {}
    void Clear() { *this = TDrawInfo(); }

    CDuiString sDrawString;
    // Filled in from the draw string (or set directly by the caller before the first draw).
    CDuiString sImageName;
    bool bLoaded = false;
    RECT rcDestOffset{};
    RECT rcBmpPart{};
    RECT rcCorner{};
    BYTE uFade = 255;
    bool bHole = false;
    bool bTiledX = false;
    bool bTiledY = false;
    bool bHasDest = false;
};

// Event types of TEventUI::Type.
enum EUIEventType : int
{
    UIEVENT__FIRST = 1,
    UIEVENT__KEYBEGIN = 2,
    UIEVENT_KEYDOWN = 3,
    UIEVENT_KEYUP = 4,
    UIEVENT_CHAR = 5,
    UIEVENT_SYSKEY = 6,
    UIEVENT__KEYEND = 7,
    UIEVENT__MOUSEBEGIN = 8,
    UIEVENT_MOUSEMOVE = 9,
    UIEVENT_MOUSELEAVE = 10,
    UIEVENT_MOUSEENTER = 11,
    UIEVENT_MOUSEHOVER = 12,
    UIEVENT_BUTTONDOWN = 13,
    UIEVENT_BUTTONUP = 14,
    UIEVENT_RBUTTONDOWN = 15,
    UIEVENT_DBLCLICK = 16,
    UIEVENT_CONTEXTMENU = 17,
    UIEVENT_SCROLLWHEEL = 18,
    UIEVENT__MOUSEEND = 19,
    UIEVENT_KILLFOCUS = 20,
    UIEVENT_SETFOCUS = 21,
    UIEVENT_WINDOWSIZE = 22,
    UIEVENT_SETCURSOR = 23,
    UIEVENT_TIMER = 24,
    UIEVENT__LAST = 25,
};

// Control flags (GetControlFlags).
constexpr UINT UIFLAG_TABSTOP = 0x00000001;
constexpr UINT UIFLAG_SETCURSOR = 0x00000002;
constexpr UINT UIFLAG_WANTRETURN = 0x00000004;

// Scroll wheel: TEventUI::wParam of event 18.
constexpr WPARAM SB_LINEUP = 0;   // turned away from the user
constexpr WPARAM SB_LINEDOWN = 1; // turned towards the user

// Modifier bits of TEventUI::wKeyState.
constexpr WORD MK_LBUTTON = 0x0001;
constexpr WORD MK_RBUTTON = 0x0002;
constexpr WORD MK_SHIFT = 0x0004;
constexpr WORD MK_CONTROL = 0x0008;

struct TEventUI
{
    int Type = 0;
    CControlUI* pSender = nullptr;
    uint64_t dwTimestamp = 0;
    POINT ptMouse{};    // window coordinates
    TCHAR chKey = 0;
    WORD wKeyState = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Notification texts the controls send.
#define DUI_MSGTYPE_WINDOWINIT L"windowinit"
#define DUI_MSGTYPE_CLICK L"click"
#define DUI_MSGTYPE_SELECTCHANGED L"selectchanged"
#define DUI_MSGTYPE_KILLFOCUS L"killfocus"
#define DUI_MSGTYPE_SETFOCUS L"setfocus"
#define DUI_MSGTYPE_ITEMSELECT L"itemselect"
#define DUI_MSGTYPE_ITEMACTIVATE L"itemactivate"
#define DUI_MSGTYPE_ITEMCLICK L"itemclick"
#define DUI_MSGTYPE_TIMER L"timer"
#define DUI_MSGTYPE_VALUECHANGED L"valuechanged"
#define DUI_MSGTYPE_RETURN L"return"
#define DUI_MSGTYPE_TEXTCHANGED L"textchanged"
#define DUI_MSGTYPE_SCROLL L"scroll"

struct TNotifyUI
{
    CDuiString sType;
    CDuiString sVirtualWnd;
    CControlUI* pSender = nullptr;
    uint64_t dwTimestamp = 0;
    POINT ptMouse{};
    WPARAM wParam = 0; // "timer": the timer id; "itemselect": the new index
    LPARAM lParam = 0; // "itemselect": the previous index
};
using tagTNotifyUI = TNotifyUI;

class INotifyUI
{
public:
    virtual ~INotifyUI() = default;
    virtual void Notify(TNotifyUI& msg) = 0;
};

// Sees every message of its paint window before the layer handles it; setting handled stops it there.
class IMessageFilterUI
{
public:
    virtual ~IMessageFilterUI() = default;
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) = 0;
};

// Pages are built in code; kept for the window bases that carry it.
class IDialogBuilderCallback
{
public:
    virtual ~IDialogBuilderCallback() = default;
    virtual CControlUI* CreateControl(LPCTSTR pstrClass) = 0;
};

// Window bases that pump notifications to member handlers; nothing is mapped by default.
class CNotifyPump
{
public:
    virtual ~CNotifyPump() = default;
    virtual const void* GetMessageMap() const { return nullptr; }
};

// A delegate: a callable taking the event (void* to a TEventUI, or to a control for OnSize) that
// answers true to let the control go on with its own handling.
class CDelegate
{
public:
    CDelegate() = default;
    // Delegates with the same owner and method key are equal (for removal with -=).
    explicit CDelegate(std::function<bool(void*)> fn, const void* owner = nullptr, uintptr_t method = 0)
        : m_fn(std::move(fn)), m_owner(owner), m_method(method)
    {
    }
    bool operator()(void* param) const { return m_fn ? m_fn(param) : true; }
    bool Equals(const CDelegate& other) const { return m_owner != nullptr && m_owner == other.m_owner && m_method == other.m_method; }

private:
    std::function<bool(void*)> m_fn;
    const void* m_owner = nullptr;
    uintptr_t m_method = 0;
};

// MakeDelegate(this, &Page::OnHandleButtonEvent): a member taking void* and returning bool.
template <class T>
CDelegate MakeDelegate(T* object, bool (T::*method)(void*))
{
    uintptr_t key = 0;
    std::memcpy(&key, &method, sizeof(key));
    return CDelegate([object, method](void* param) { return (object->*method)(param); }, object, key);
}
inline CDelegate MakeDelegate(bool (*fn)(void*)) { return CDelegate(fn, reinterpret_cast<const void*>(fn), 0); }

// A list of delegates; invoking calls each in order and answers false when any answered false.
class CEventSource
{
public:
    void operator+=(const CDelegate& d) { m_delegates.push_back(d); }
    void operator+=(bool (*fn)(void*)) { *this += MakeDelegate(fn); }
    void operator-=(const CDelegate& d);
    bool operator()(void* param);
    bool IsEmpty() const { return m_delegates.empty(); }
    void Clear() { m_delegates.clear(); }

private:
    std::vector<CDelegate> m_delegates;
};
} // namespace DuiLib
