#pragma once
// The leaf controls. Labels, buttons, options, check boxes, lists, progress bars and sliders are
// painted by the layer; the edit and the combo are the toolkit's own line edit and combo box.
#include "UIContainer.h"

namespace DuiLib
{
// Text with colour, font id, padding and DT_ style; multi-line wraps at the width.
class CLabelUI : public CControlUI
{
public:
    CLabelUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    void SetTextStyle(UINT uStyle);
    UINT GetTextStyle() const;
    void SetMultiLine(bool bMultiLine = true);
    bool IsMultiLine() const;
    void SetTextColor(DWORD dwTextColor);
    DWORD GetTextColor() const;
    void SetDisabledTextColor(DWORD dwTextColor);
    DWORD GetDisabledTextColor() const;
    // A font id of the paint manager (-1: its default font).
    void SetFont(int index);
    int GetFont() const;
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);

    void SetText(LPCTSTR pstrText) override;
    SIZE EstimateSize(SIZE szAvailable) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(HDC hDC) override;
};

// Sends "click" when released over itself after a press; images per state, a fore image on top.
class CButtonUI : public CLabelUI
{
public:
    CButtonUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // What a click does: sends "click". False when disabled or hidden.
    virtual bool Activate();

    LPCTSTR GetNormalImage() const;
    void SetNormalImage(LPCTSTR pStrImage);
    LPCTSTR GetHotImage() const;
    void SetHotImage(LPCTSTR pStrImage);
    LPCTSTR GetPushedImage() const;
    void SetPushedImage(LPCTSTR pStrImage);
    LPCTSTR GetFocusedImage() const;
    void SetFocusedImage(LPCTSTR pStrImage);
    LPCTSTR GetDisabledImage() const;
    void SetDisabledImage(LPCTSTR pStrImage);
    LPCTSTR GetForeImage() const;
    void SetForeImage(LPCTSTR pStrImage);
    LPCTSTR GetHotForeImage() const;
    void SetHotForeImage(LPCTSTR pStrImage);
    void SetHotBkColor(DWORD dwColor);
    DWORD GetHotBkColor() const;
    void SetHotTextColor(DWORD dwColor);
    DWORD GetHotTextColor() const;
    void SetPushedTextColor(DWORD dwColor);
    DWORD GetPushedTextColor() const;

    // True between a press on the button and its release (or the lost release the layer sends).
    bool IsPushed() const;
    bool IsHot() const;

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
};

// A click flips it (ungrouped) or selects it (grouped; the others of the group are deselected);
// "selectchanged" goes out when the state changed and notification was asked for.
class COptionUI : public CButtonUI
{
public:
    COptionUI();
    ~COptionUI() override;
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    bool Activate() override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    // Option groups are per paint manager.
    LPCTSTR GetGroup() const;
    void SetGroup(LPCTSTR pStrGroupName = nullptr);
    bool IsSelected() const;
    virtual void Selected(bool bSelected, bool bTriggerEvent = true);

    LPCTSTR GetSelectedImage() const;
    void SetSelectedImage(LPCTSTR pStrImage);
    LPCTSTR GetSelectedHotImage() const;
    void SetSelectedHotImage(LPCTSTR pStrImage);
    void SetSelectedTextColor(DWORD dwTextColor);
    DWORD GetSelectedTextColor() const;
    void SetSelectedBkColor(DWORD dwBkColor);
    DWORD GetSelectBkColor() const;
    LPCTSTR GetSelectedForeImage() const;
    void SetSelectedForeImage(LPCTSTR pStrImage);

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
};

// A check box: a user click sends "click", toggles, then sends "selectchanged".
class CCheckBoxUI : public COptionUI
{
public:
    CCheckBoxUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    bool Activate() override;
    void SetCheck(bool bCheck, bool bTriggerEvent = true);
    bool GetCheck() const;
};

// A one-line edit; "killfocus" when it loses the focus, "return" on Enter, "textchanged" on typing.
class CEditUI : public CLabelUI
{
public:
    CEditUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    void SetText(LPCTSTR pstrText) override;
    CDuiString GetText() const override;
    void SetEnabled(bool bEnable = true) override;
    void SetMaxChar(UINT uMax);
    UINT GetMaxChar() const;
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const;
    void SetPasswordMode(bool bPasswordMode);
    bool IsPasswordMode() const;
    void SetNumberOnly(bool bNumberOnly);
    bool IsNumberOnly() const;
    void SetNativeEditBkColor(DWORD dwBkColor);
    DWORD GetNativeEditBkColor() const;
    void SetSel(long nStartChar, long nEndChar);
    void SetSelAll();
    void SetFocus() override;
    bool IsFocused() const override;

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DoEvent(TEventUI& event) override;
    void PaintText(HDC hDC) override;
};

// A drop-down list of items, each with text, tag and user data. A user's pick sends "itemselect";
// a selection by code sends it only when asked.
class CComboUI : public CControlUI
{
public:
    CComboUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    // Appends an item and returns its index.
    int AddItem(LPCTSTR pstrText, UINT_PTR tag = 0, LPCTSTR pstrUserData = nullptr);
    bool RemoveItemAt(int iIndex);
    void RemoveAll();
    int GetCount() const;
    CDuiString GetItemText(int iIndex) const;
    UINT_PTR GetItemTag(int iIndex) const;
    CDuiString GetItemUserData(int iIndex) const;
    bool SetItemText(int iIndex, LPCTSTR pstrText);
    bool SetItemTag(int iIndex, UINT_PTR tag);
    bool SetItemUserData(int iIndex, LPCTSTR pstrUserData);

    // -1 when nothing is selected.
    int GetCurSel() const;
    // False and nothing changed for an index outside the items.
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = true);
    // The selected item's text (empty when none).
    CDuiString GetText() const override;

    void SetTextColor(DWORD dwTextColor);
    DWORD GetTextColor() const;
    void SetFont(int index);
    int GetFont() const;
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    void SetEnabled(bool bEnable = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
};

class CListUI;

// A header cell of a list; its width is the column's width.
class CListHeaderItemUI : public CButtonUI
{
public:
    CListHeaderItemUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
};

// The header row of a list.
class CListHeaderUI : public CHorizontalLayoutUI
{
public:
    CListHeaderUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    SIZE EstimateSize(SIZE szAvailable) override;
};

// A list row of texts, one per column; painted by the layer.
class CListTextElementUI : public CControlUI
{
public:
    CListTextElementUI();
    ~CListTextElementUI() override;
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    LPCTSTR GetText(int iIndex) const;
    void SetText(int iIndex, LPCTSTR pstrText);
    using CControlUI::GetText;
    using CControlUI::SetText;

    int GetIndex() const;
    bool IsSelected() const;
    bool Select(bool bSelect = true, bool bTriggerEvent = true);
    void SetOwner(CListUI* pOwner);
    CListUI* GetOwner() const;

    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;
    void DoEvent(TEventUI& event) override;
    void PaintBkColor(HDC hDC) override;
    void PaintText(HDC hDC) override;
};

// A table: an optional header and rows; a click selects a row ("itemselect"), a double click
// activates it ("itemactivate").
class CListUI : public CVerticalLayoutUI
{
public:
    CListUI();
    ~CListUI() override;
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    // A header goes to the top; every other control becomes a row.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    // Rows only.
    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;
    int GetCount() const override;

    CListHeaderUI* GetHeader() const;
    int GetCurSel() const;
    // False and nothing changed for an index outside the rows.
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = true);
    void EnsureVisible(int iIndex);
    void SetAlternateBk(bool bAlternateBk);
    bool GetAlternateBk() const;
    void SetContextMenuUsed(bool bMenuUsed);
    void SetItemFont(int index);
    int GetItemFont() const;
    void SetItemTextStyle(UINT uStyle);
    UINT GetItemTextStyle() const;
    void SetItemTextPadding(RECT rc);
    RECT GetItemTextPadding() const;
    void SetItemTextColor(DWORD dwTextColor);
    DWORD GetItemTextColor() const;
    void SetItemBkColor(DWORD dwBkColor);
    DWORD GetItemBkColor() const;
    void SetItemAltBkColor(DWORD dwBkColor);
    DWORD GetItemAltBkColor() const;
    void SetSelectedItemTextColor(DWORD dwTextColor);
    DWORD GetSelectedItemTextColor() const;
    void SetSelectedItemBkColor(DWORD dwBkColor);
    DWORD GetSelectedItemBkColor() const;
    void SetHotItemBkColor(DWORD dwBkColor);
    DWORD GetHotItemBkColor() const;
    void SetItemLineColor(DWORD dwLineColor);
    DWORD GetItemLineColor() const;
    // The height of a row (default from the item font).
    void SetItemHeight(int cy);
    int GetItemHeight() const;
    // Column edges from the header (or equal columns over the width without one).
    int GetColumnCount() const;
    RECT GetColumnRect(int iColumn) const;

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DoEvent(TEventUI& event) override;
};

// A bar filled to value within min..max.
class CProgressUI : public CLabelUI
{
public:
    CProgressUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    bool IsHorizontal() const;
    void SetHorizontal(bool bHorizontal = true);
    int GetMinValue() const;
    void SetMinValue(int nMin);
    int GetMaxValue() const;
    void SetMaxValue(int nMax);
    int GetValue() const;
    void SetValue(int nValue);
    LPCTSTR GetForeImage() const;
    void SetForeImage(LPCTSTR pStrImage);
    void SetForeColor(DWORD dwColor);
    DWORD GetForeColor() const;

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
};

// A progress bar with a thumb the user drags or clicks; "valuechanged" after a user's change.
class CSliderUI : public CProgressUI
{
public:
    CSliderUI();
    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    int GetChangeStep() const;
    void SetChangeStep(int step);
    void SetThumbSize(SIZE szXY);
    RECT GetThumbRect() const;
    LPCTSTR GetThumbImage() const;
    void SetThumbImage(LPCTSTR pStrImage);
    LPCTSTR GetThumbHotImage() const;
    void SetThumbHotImage(LPCTSTR pStrImage);
    LPCTSTR GetThumbPushedImage() const;
    void SetThumbPushedImage(LPCTSTR pStrImage);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
};
} // namespace DuiLib
