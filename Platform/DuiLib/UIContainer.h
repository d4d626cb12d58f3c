#pragma once
// Containers: children in child order, owned by their container; the layer's own layout (fixed sizes
// honoured, hidden children take no space, the rest share what is left), with optional scroll bars.
#include "UIControl.h"

namespace DuiLib
{
class CScrollBarUI;

class IContainerUI
{
public:
    virtual ~IContainerUI() = default;
    virtual CControlUI* GetItemAt(int iIndex) const = 0;
    // -1 for a control that is not a child.
    virtual int GetItemIndex(CControlUI* pControl) const = 0;
    virtual bool SetItemIndex(CControlUI* pControl, int iNewIndex) = 0;
    virtual int GetCount() const = 0;
    virtual bool Add(CControlUI* pControl) = 0;
    virtual bool AddAt(CControlUI* pControl, int iIndex) = 0;
    // Detaches at once; unless bDoNotDestroy, destroys when the outermost event dispatch returns.
    virtual bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) = 0;
    virtual bool RemoveAt(int iIndex, bool bDoNotDestroy = false) = 0;
    virtual void RemoveAll() = 0;
};

class CContainerUI : public CControlUI, public IContainerUI
{
public:
    CContainerUI();
    ~CContainerUI() override;

    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;
    bool SetItemIndex(CControlUI* pControl, int iNewIndex) override;
    int GetCount() const override;
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;

    // Inner margins and the gap between children.
    virtual RECT GetInset() const;
    virtual void SetInset(RECT rcInset);
    virtual int GetChildPadding() const;
    virtual void SetChildPadding(int iPadding);
    // DT_LEFT/DT_CENTER/DT_RIGHT and DT_TOP/DT_VCENTER/DT_BOTTOM placement of children that leave room.
    virtual UINT GetChildAlign() const;
    virtual void SetChildAlign(UINT iAlign);
    virtual UINT GetChildVAlign() const;
    virtual void SetChildVAlign(UINT iVAlign);
    virtual bool IsMouseChildEnabled() const;
    virtual void SetMouseChildEnabled(bool bEnable = true);

    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetEnabled(bool bEnable = true) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;
    void DoEvent(TEventUI& event) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

    // Scrolling: the bars appear when the content is larger than the container.
    virtual SIZE GetScrollPos() const;
    virtual SIZE GetScrollRange() const;
    virtual void SetScrollPos(SIZE szPos, bool bMsg = true);
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void HomeUp();
    virtual void EndDown();
    virtual void LineLeft();
    virtual void LineRight();
    virtual void EnableScrollBar(bool bEnableVertical = true, bool bEnableHorizontal = false);
    virtual CScrollBarUI* GetVerticalScrollBar() const;
    virtual CScrollBarUI* GetHorizontalScrollBar() const;

protected:
    // The area children are laid out in: position less inset and the shown scroll bars.
    RECT ChildArea() const;
    // For a container with a layout of its own, called after it placed its children in ChildArea
    // moved by GetScrollPos: rc is its rectangle, cxRequired and cyRequired the size of that content.
    // Shows or hides the enabled bars as the content needs, sets their range and places them; when a
    // bar appeared or went, or the offset no longer fits, the container is laid out again (SetPos).
    void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired);
    // Places a floating child at its fixed position within rc.
    void SetFloatPos(int iIndex);
};

// Children top to bottom.
class CVerticalLayoutUI : public CContainerUI
{
public:
    CVerticalLayoutUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;
};

// Children left to right.
class CHorizontalLayoutUI : public CContainerUI
{
public:
    CHorizontalLayoutUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;
};

// One child shown at a time, filling the container.
class CTabLayoutUI : public CContainerUI
{
public:
    CTabLayoutUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    int GetCurSel() const;
    // False (nothing changed) for an index outside the children.
    virtual bool SelectItem(int iIndex);
    virtual bool SelectItem(CControlUI* pControl);
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

private:
    int m_iCurSel = -1;
};

// A container's scroll bar; the position stays within 0..range.
class CScrollBarUI : public CControlUI
{
public:
    CScrollBarUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    CContainerUI* GetOwner() const;
    void SetOwner(CContainerUI* pOwner);
    bool IsHorizontal() const;
    void SetHorizontal(bool bHorizontal = true);
    int GetScrollRange() const;
    void SetScrollRange(int nRange);
    int GetScrollPos() const;
    // Clamped to 0..range; bTriggerEvent tells the owner to move its content.
    void SetScrollPos(int nPos, bool bTriggerEvent = true);
    int GetLineSize() const;
    void SetLineSize(int nSize);

    bool GetShowButton1() const;
    void SetShowButton1(bool bShow);
    bool GetShowButton2() const;
    void SetShowButton2(bool bShow);
    void SetButton1NormalImage(LPCTSTR pStrImage);
    void SetButton1HotImage(LPCTSTR pStrImage);
    void SetButton1PushedImage(LPCTSTR pStrImage);
    void SetButton1DisabledImage(LPCTSTR pStrImage);
    void SetButton2NormalImage(LPCTSTR pStrImage);
    void SetButton2HotImage(LPCTSTR pStrImage);
    void SetButton2PushedImage(LPCTSTR pStrImage);
    void SetButton2DisabledImage(LPCTSTR pStrImage);
    void SetThumbNormalImage(LPCTSTR pStrImage);
    void SetThumbHotImage(LPCTSTR pStrImage);
    void SetThumbPushedImage(LPCTSTR pStrImage);
    void SetThumbDisabledImage(LPCTSTR pStrImage);
    void SetRailNormalImage(LPCTSTR pStrImage);
    void SetRailHotImage(LPCTSTR pStrImage);
    void SetRailPushedImage(LPCTSTR pStrImage);
    void SetRailDisabledImage(LPCTSTR pStrImage);
    void SetBkNormalImage(LPCTSTR pStrImage);
    void SetBkHotImage(LPCTSTR pStrImage);
    void SetBkPushedImage(LPCTSTR pStrImage);
    void SetBkDisabledImage(LPCTSTR pStrImage);
    // The thumb's rectangle in window coordinates.
    RECT GetThumbRect() const;

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DoEvent(TEventUI& event) override;
    void PaintBkImage(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
};
} // namespace DuiLib
