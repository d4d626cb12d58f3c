#pragma once
// The base of every control: position, fixed sizes, looks, state, painting and events. Each control
// owns one widget of the toolkit underneath (behind the pimpl); the layer lays it out itself.
#include "UIBase.h"

#include <memory>

namespace DuiLib
{
class CControlImpl;

class CControlUI
{
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // Identity.
    virtual CDuiString GetName() const;
    virtual void SetName(LPCTSTR pstrName);
    virtual LPCTSTR GetClass() const;
    virtual void* GetInterface(LPCTSTR pstrName);
    // UIFLAG_SETCURSOR (2) brings set-cursor events (23) to DoEvent.
    virtual UINT GetControlFlags() const;

    // Tree.
    virtual CPaintManagerUI* GetManager() const;
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual CControlUI* GetParent() const;

    // Text.
    virtual CDuiString GetText() const;
    virtual void SetText(LPCTSTR pstrText);
    virtual CDuiString GetToolTip() const;
    virtual void SetToolTip(LPCTSTR pstrText);
    virtual UINT_PTR GetTag() const;
    virtual void SetTag(UINT_PTR pTag);
    virtual CDuiString GetUserData() const;
    virtual void SetUserData(LPCTSTR pstrText);

    // Looks. Colours are 0xAARRGGBB; 0 means none.
    DWORD GetBkColor() const;
    void SetBkColor(DWORD dwBackColor);
    LPCTSTR GetBkImage() const;
    void SetBkImage(LPCTSTR pStrImage);
    DWORD GetBorderColor() const;
    void SetBorderColor(DWORD dwBorderColor);
    DWORD GetFocusBorderColor() const;
    void SetFocusBorderColor(DWORD dwBorderColor);
    int GetBorderSize() const;
    void SetBorderSize(int nSize);
    SIZE GetBorderRound() const;
    void SetBorderRound(SIZE cxyRound);
    // The colour as the control draws it (no colour adjustment is configured: the colour itself).
    DWORD GetAdjustColor(DWORD dwColor) const;

    // Position (window coordinates) and size.
    virtual const RECT& GetPos() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetX() const;
    virtual int GetY() const;
    // Outer margins within the parent's layout.
    virtual RECT GetPadding() const;
    virtual void SetPadding(RECT rcPadding);
    // A floating control is placed at its fixed position within its parent, outside the flow.
    virtual SIZE GetFixedXY() const;
    virtual void SetFixedXY(SIZE szXY);
    virtual int GetFixedWidth() const;
    virtual void SetFixedWidth(int cx);
    virtual int GetFixedHeight() const;
    virtual void SetFixedHeight(int cy);
    virtual int GetMinWidth() const;
    virtual void SetMinWidth(int cx);
    virtual int GetMaxWidth() const;
    virtual void SetMaxWidth(int cx);
    virtual int GetMinHeight() const;
    virtual void SetMinHeight(int cy);
    virtual int GetMaxHeight() const;
    virtual void SetMaxHeight(int cy);
    // Preferred size: fixed sizes, else what the content needs (text measured with the font's metrics).
    virtual SIZE EstimateSize(SIZE szAvailable);

    // State. Hidden controls take no space; disabled ones take no input.
    virtual bool IsVisible() const;
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual bool IsEnabled() const;
    virtual void SetEnabled(bool bEnable = true);
    virtual bool IsMouseEnabled() const;
    virtual void SetMouseEnabled(bool bEnable = true);
    virtual bool IsKeyboardEnabled() const;
    virtual void SetKeyboardEnabled(bool bEnable = true);
    virtual bool IsFocused() const;
    virtual void SetFocus();
    virtual bool IsFloat() const;
    virtual void SetFloat(bool bFloat = true);

    // Repaint; NeedUpdate also lays out again (safe from any thread: it is queued to the UI thread).
    virtual void Invalidate();
    bool IsUpdateNeeded() const;
    virtual void NeedUpdate();
    virtual void NeedParentUpdate();

    // "align" and "valign" (left, center, right / top, vcenter, bottom), "vscrollbar"/"hscrollbar"
    // ("true"), and the common names (width, height, bkcolor, bkimage, text, textcolor, font,
    // textpadding, padding, inset, childpadding, visible, enabled, float, pos, normalimage, hotimage,
    // pushedimage, disabledimage, selectedimage, foreimage, showbutton1, showbutton2, thumb*image,
    // rail*image, bk*image).
    virtual void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    // A list of name="value" pairs, as the paint manager's default attribute lists hold them.
    void ApplyAttributeList(LPCTSTR pstrList);

    // Life: Init after it joined a window's tree (DoInit is the override point).
    virtual void Init();
    virtual void DoInit();

    // Events: Event runs the OnEvent delegates (false stops here), then DoEvent.
    virtual void Event(TEventUI& event);
    virtual void DoEvent(TEventUI& event);

    // Painting: Paint clips to the control and calls DoPaint, whose steps are the Paint* below.
    virtual bool Paint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl = nullptr);
    virtual bool DoPaint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintBkImage(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);
    // Draws an image description over the control's position.
    bool DrawImage(HDC hDC, TDrawInfo& drawInfo);
    bool DrawImage(HDC hDC, LPCTSTR pStrImage);

    CEventSource OnInit;
    CEventSource OnDestroy;
    CEventSource OnSize;  // param: the control
    CEventSource OnEvent; // param: the TEventUI
    CEventSource OnNotify;

    // The layer's own part (the widget, layout and pressed state); not for pages.
    CControlImpl* impl() const { return m_impl.get(); }

protected:
    std::unique_ptr<CControlImpl> m_impl;
};
} // namespace DuiLib
