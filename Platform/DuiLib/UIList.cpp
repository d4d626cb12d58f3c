// The list: a header row of cells and rows of texts, painted by the layer; selection and activation.
#include "DuiInternal.h"

#include <algorithm>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
int lst_HeaderOffset(const CListUI* list) { return list->GetHeader() ? 1 : 0; }

int lst_RowHeight(CListUI* list)
{
    const SListData& d = *list->impl()->m_list;
    if (d.itemHeight > 0)
        return d.itemHeight;
    TFontInfo* font = list->GetManager() ? list->GetManager()->GetFontInfo(d.itemFont) : nullptr;
    return (font ? font->tmHeight : 16) + 8;
}

CListTextElementUI* lst_Row(CListUI* list, int index) { return dynamic_cast<CListTextElementUI*>(list->GetItemAt(index)); }
} // namespace

// --- header --------------------------------------------------------------------------------------
CListHeaderItemUI::CListHeaderItemUI() = default;
LPCTSTR CListHeaderItemUI::GetClass() const { return L"ListHeaderItemUI"; }
void* CListHeaderItemUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"ListHeaderItem") == 0)
        return this;
    return CButtonUI::GetInterface(pstrName);
}

CListHeaderUI::CListHeaderUI() = default;
LPCTSTR CListHeaderUI::GetClass() const { return L"ListHeaderUI"; }
void* CListHeaderUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"ListHeader") == 0)
        return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}
SIZE CListHeaderUI::EstimateSize(SIZE szAvailable)
{
    SIZE fixed = CHorizontalLayoutUI::EstimateSize(szAvailable);
    if (fixed.cy != 0)
        return fixed;
    // Visible cells decide the height; a header of empty cells is still one text line high.
    TFontInfo* font = GetManager() ? GetManager()->GetDefaultFontInfo() : nullptr;
    return SIZE{fixed.cx, (font ? font->tmHeight : 16) + 8};
}

// --- rows --------------------------------------------------------------------------------------
CListTextElementUI::CListTextElementUI() { m_impl->m_row = std::make_unique<SRowData>(); }
CListTextElementUI::~CListTextElementUI() = default;
LPCTSTR CListTextElementUI::GetClass() const { return L"ListTextElementUI"; }
void* CListTextElementUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && (std::wcscmp(pstrName, L"ListTextElement") == 0 || std::wcscmp(pstrName, L"ListItem") == 0))
        return this;
    return CControlUI::GetInterface(pstrName);
}

LPCTSTR CListTextElementUI::GetText(int iIndex) const
{
    const auto& texts = m_impl->m_row->texts;
    if (iIndex < 0 || iIndex >= static_cast<int>(texts.size()))
        return L"";
    return texts[static_cast<size_t>(iIndex)].c_str();
}

void CListTextElementUI::SetText(int iIndex, LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    if (iIndex < 0)
        return;
    auto& texts = m_impl->m_row->texts;
    if (static_cast<int>(texts.size()) <= iIndex)
        texts.resize(static_cast<size_t>(iIndex) + 1);
    texts[static_cast<size_t>(iIndex)] = pstrText ? pstrText : L"";
    Invalidate();
}

int CListTextElementUI::GetIndex() const { return m_impl->m_row->owner ? m_impl->m_row->owner->GetItemIndex(const_cast<CListTextElementUI*>(this)) : -1; }
bool CListTextElementUI::IsSelected() const { return m_impl->m_row->selected; }
bool CListTextElementUI::Select(bool bSelect, bool bTriggerEvent)
{
    DUI_GUARD(false);
    CListUI* owner = m_impl->m_row->owner;
    if (!owner)
    {
        m_impl->m_row->selected = bSelect;
        Invalidate();
        return true;
    }
    if (bSelect)
        return owner->SelectItem(GetIndex(), false, bTriggerEvent);
    if (owner->GetCurSel() == GetIndex())
    {
        m_impl->m_row->selected = false;
        owner->impl()->m_list->curSel = -1;
        Invalidate();
    }
    return true;
}
void CListTextElementUI::SetOwner(CListUI* pOwner) { m_impl->m_row->owner = pOwner; }
CListUI* CListTextElementUI::GetOwner() const { return m_impl->m_row->owner; }

void CListTextElementUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    DUI_GUARD_VOID();
    CControlUI::SetManager(pManager, pParent, bInit);
    if (auto* list = dynamic_cast<CListUI*>(pParent))
        m_impl->m_row->owner = list;
}

SIZE CListTextElementUI::EstimateSize(SIZE szAvailable)
{
    SIZE fixed = CControlUI::EstimateSize(szAvailable);
    if (fixed.cy == 0 && m_impl->m_row->owner)
        fixed.cy = lst_RowHeight(m_impl->m_row->owner);
    else if (fixed.cy == 0)
        fixed.cy = 24;
    return fixed;
}

void CListTextElementUI::DoEvent(TEventUI& event)
{
    CListUI* owner = m_impl->m_row->owner;
    switch (event.Type)
    {
    case UIEVENT_BUTTONDOWN:
        if (owner && m_impl->IsEffectivelyEnabled())
        {
            const detail::CControlGuard guard(this);
            if (GetManager())
                GetManager()->SendNotify(this, DUI_MSGTYPE_ITEMCLICK);
            if (guard.Alive())
                owner->SelectItem(GetIndex(), true, true);
        }
        return;
    case UIEVENT_DBLCLICK:
        if (owner && m_impl->IsEffectivelyEnabled())
        {
            owner->SelectItem(GetIndex(), true, true);
            if (GetManager())
                GetManager()->SendNotify(this, DUI_MSGTYPE_ITEMACTIVATE);
        }
        return;
    case UIEVENT_BUTTONUP:
        return;
    case UIEVENT_MOUSEENTER:
        m_impl->m_row->hot = true;
        Invalidate();
        return;
    case UIEVENT_MOUSELEAVE:
        m_impl->m_row->hot = false;
        Invalidate();
        return;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}

void CListTextElementUI::PaintBkColor(HDC hDC)
{
    CListUI* owner = m_impl->m_row->owner;
    if (!owner)
    {
        CControlUI::PaintBkColor(hDC);
        return;
    }
    const SListData& d = *owner->impl()->m_list;
    DWORD color = d.itemBkColor;
    if (m_impl->m_row->selected)
        color = d.selectedBkColor;
    else if (m_impl->m_row->hot && d.hotBkColor != 0)
        color = d.hotBkColor;
    else if (d.alternateBk && (GetIndex() % 2) == 1)
        color = d.itemAltBkColor;
    if (color != 0)
        CRenderEngine::DrawColor(hDC, GetPos(), GetAdjustColor(color));
    CControlUI::PaintBkColor(hDC);
}

void CListTextElementUI::PaintText(HDC hDC)
{
    CListUI* owner = m_impl->m_row->owner;
    const auto& texts = m_impl->m_row->texts;
    const RECT pos = GetPos();
    SListData fallback;
    const SListData& d = owner ? *owner->impl()->m_list : fallback;
    const DWORD color = m_impl->m_row->selected ? d.selectedTextColor : d.itemTextColor;
    const int columns = std::max(owner ? owner->GetColumnCount() : 1, 1);
    for (int i = 0; i < columns && i < static_cast<int>(texts.size()); ++i)
    {
        RECT cell = owner ? owner->GetColumnRect(i) : pos;
        cell.top = pos.top;
        cell.bottom = pos.bottom;
        cell.left += d.itemTextPadding.left;
        cell.right -= d.itemTextPadding.right;
        cell.top += d.itemTextPadding.top;
        cell.bottom -= d.itemTextPadding.bottom;
        CRenderEngine::DrawText(hDC, GetManager(), cell, texts[static_cast<size_t>(i)].c_str(), color, d.itemFont, d.itemTextStyle | DT_END_ELLIPSIS);
    }
    if (d.lineColor != 0)
        CRenderEngine::DrawLine(hDC, RECT{pos.left, pos.bottom - 1, pos.right, pos.bottom - 1}, 1, d.lineColor);
}

// --- CListUI ---------------------------------------------------------------------------------------
CListUI::CListUI()
{
    m_impl->m_list = std::make_unique<SListData>();
}
CListUI::~CListUI() = default;
LPCTSTR CListUI::GetClass() const { return L"ListUI"; }
void* CListUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"List") == 0)
        return this;
    return CVerticalLayoutUI::GetInterface(pstrName);
}

bool CListUI::Add(CControlUI* pControl)
{
    DUI_GUARD(false);
    if (auto* header = dynamic_cast<CListHeaderUI*>(pControl))
    {
        if (m_impl->m_list->header)
            CVerticalLayoutUI::Remove(m_impl->m_list->header, false);
        m_impl->m_list->header = header;
        return CVerticalLayoutUI::AddAt(pControl, 0);
    }
    return CListUI::AddAt(pControl, GetCount());
}

bool CListUI::AddAt(CControlUI* pControl, int iIndex)
{
    DUI_GUARD(false);
    if (dynamic_cast<CListHeaderUI*>(pControl))
        return Add(pControl);
    if (iIndex < 0 || iIndex > GetCount())
        return false;
    if (!CVerticalLayoutUI::AddAt(pControl, iIndex + lst_HeaderOffset(this)))
        return false;
    if (auto* row = dynamic_cast<CListTextElementUI*>(pControl))
        row->SetOwner(this);
    SListData& d = *m_impl->m_list;
    if (d.curSel >= iIndex && d.curSel >= 0)
        ++d.curSel;
    return true;
}

bool CListUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    DUI_GUARD(false);
    SListData& d = *m_impl->m_list;
    if (pControl && pControl == d.header)
    {
        d.header = nullptr;
        return CVerticalLayoutUI::Remove(pControl, bDoNotDestroy);
    }
    const int index = GetItemIndex(pControl);
    if (index < 0)
        return false;
    // Outside an event the container frees the row at once: it is let go before, never touched after.
    auto* row = dynamic_cast<CListTextElementUI*>(pControl);
    if (row)
        row->SetOwner(nullptr);
    if (!CVerticalLayoutUI::Remove(pControl, bDoNotDestroy))
    {
        if (row)
            row->SetOwner(this);
        return false;
    }
    if (index == d.curSel)
        d.curSel = -1;
    else if (index < d.curSel)
        --d.curSel;
    return true;
}

bool CListUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    DUI_GUARD(false);
    CControlUI* c = GetItemAt(iIndex);
    return c ? Remove(c, bDoNotDestroy) : false;
}

void CListUI::RemoveAll()
{
    DUI_GUARD_VOID();
    // The header stays; the rows go.
    for (int i = GetCount() - 1; i >= 0; --i)
        RemoveAt(i, false);
    m_impl->m_list->curSel = -1;
}

CControlUI* CListUI::GetItemAt(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return nullptr;
    return CVerticalLayoutUI::GetItemAt(iIndex + lst_HeaderOffset(this));
}

int CListUI::GetItemIndex(CControlUI* pControl) const
{
    if (!pControl || pControl == m_impl->m_list->header)
        return -1;
    const int index = CVerticalLayoutUI::GetItemIndex(pControl);
    return index < 0 ? -1 : index - lst_HeaderOffset(this);
}

int CListUI::GetCount() const { return CVerticalLayoutUI::GetCount() - lst_HeaderOffset(this); }

CListHeaderUI* CListUI::GetHeader() const { return m_impl->m_list->header; }
int CListUI::GetCurSel() const { return m_impl->m_list->curSel; }

bool CListUI::SelectItem(int iIndex, bool bTakeFocus, bool bTriggerEvent)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    SListData& d = *m_impl->m_list;
    if (iIndex < 0 || iIndex >= GetCount())
    {
        // An index outside the rows changes nothing.
        KLOG(Error) << "failure: list row " << iIndex << " outside 0.." << GetCount() - 1;
        return false;
    }
    if (bTakeFocus)
        SetFocus();
    if (iIndex == d.curSel)
        return true;
    const int old = d.curSel;
    if (CListTextElementUI* prev = lst_Row(this, old))
    {
        prev->impl()->m_row->selected = false;
        prev->Invalidate();
    }
    d.curSel = iIndex;
    if (CListTextElementUI* row = lst_Row(this, iIndex))
    {
        row->impl()->m_row->selected = true;
        row->Invalidate();
    }
    EnsureVisible(iIndex);
    if (bTriggerEvent && GetManager())
        GetManager()->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    return true;
}

void CListUI::EnsureVisible(int iIndex)
{
    DUI_GUARD_VOID();
    CControlUI* row = GetItemAt(iIndex);
    if (!row)
        return;
    if (GetManager() && GetManager()->impl()->m_layoutQueued)
        GetManager()->impl()->Layout_Now();
    RECT area = ChildArea();
    if (CListHeaderUI* header = GetHeader(); header && header->IsVisible())
        area.top = std::max(area.top, header->GetPos().bottom);
    const RECT& rc = row->GetPos();
    SIZE pos = GetScrollPos();
    if (rc.top < area.top)
        pos.cy -= area.top - rc.top;
    else if (rc.bottom > area.bottom)
        pos.cy += rc.bottom - area.bottom;
    else
        return;
    SetScrollPos(pos, false);
}

void CListUI::SetAlternateBk(bool bAlternateBk)
{
    DUI_GUARD_VOID();
    m_impl->m_list->alternateBk = bAlternateBk;
    Invalidate();
}
bool CListUI::GetAlternateBk() const { return m_impl->m_list->alternateBk; }
void CListUI::SetContextMenuUsed(bool bMenuUsed)
{
    DUI_GUARD_VOID();
    m_impl->m_list->contextMenu = bMenuUsed;
}

#define DUI_LIST_VALUE(Setter, Getter, Type, member)  \
    void CListUI::Setter(Type value)                  \
    {                                                 \
        DUI_GUARD_VOID();                             \
        m_impl->m_list->member = value;               \
        Invalidate();                                 \
    }                                                 \
    Type CListUI::Getter() const { return m_impl->m_list->member; }
DUI_LIST_VALUE(SetItemFont, GetItemFont, int, itemFont)
DUI_LIST_VALUE(SetItemTextStyle, GetItemTextStyle, UINT, itemTextStyle)
DUI_LIST_VALUE(SetItemTextPadding, GetItemTextPadding, RECT, itemTextPadding)
DUI_LIST_VALUE(SetItemTextColor, GetItemTextColor, DWORD, itemTextColor)
DUI_LIST_VALUE(SetItemBkColor, GetItemBkColor, DWORD, itemBkColor)
DUI_LIST_VALUE(SetItemAltBkColor, GetItemAltBkColor, DWORD, itemAltBkColor)
DUI_LIST_VALUE(SetSelectedItemTextColor, GetSelectedItemTextColor, DWORD, selectedTextColor)
DUI_LIST_VALUE(SetSelectedItemBkColor, GetSelectedItemBkColor, DWORD, selectedBkColor)
DUI_LIST_VALUE(SetHotItemBkColor, GetHotItemBkColor, DWORD, hotBkColor)
DUI_LIST_VALUE(SetItemLineColor, GetItemLineColor, DWORD, lineColor)
#undef DUI_LIST_VALUE

void CListUI::SetItemHeight(int cy)
{
    DUI_GUARD_VOID();
    m_impl->m_list->itemHeight = std::max(0, cy);
    NeedUpdate();
}
int CListUI::GetItemHeight() const { return m_impl->m_list->itemHeight; }

int CListUI::GetColumnCount() const
{
    CListHeaderUI* header = GetHeader();
    return header && header->GetCount() > 0 ? header->GetCount() : 1;
}

RECT CListUI::GetColumnRect(int iColumn) const
{
    RECT area = ChildArea();
    CListHeaderUI* header = GetHeader();
    if (!header || header->GetCount() == 0)
        return iColumn == 0 ? area : RECT{area.right, area.top, area.right, area.bottom};
    CControlUI* cell = header->GetItemAt(iColumn);
    if (!cell)
        return RECT{area.right, area.top, area.right, area.bottom};
    const RECT& c = cell->GetPos();
    return RECT{c.left, area.top, c.right, area.bottom};
}

void CListUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    // Rows paint their columns from the header's cells: repaint them after the header moved.
    for (int i = 0; i < GetCount(); ++i)
        GetItemAt(i)->Invalidate();
}

void CListUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"itemfont")
        SetItemFont(_wtoi(v));
    else if (name == L"itemtextcolor")
        SetItemTextColor(detail::ParseColor(v));
    else if (name == L"itembkcolor")
        SetItemBkColor(detail::ParseColor(v));
    else if (name == L"itemaltbk")
        SetAlternateBk(detail::ParseBool(v));
    else if (name == L"itemselectedbkcolor")
        SetSelectedItemBkColor(detail::ParseColor(v));
    else if (name == L"itemselectedtextcolor")
        SetSelectedItemTextColor(detail::ParseColor(v));
    else if (name == L"itemhotbkcolor")
        SetHotItemBkColor(detail::ParseColor(v));
    else if (name == L"itemlinecolor")
        SetItemLineColor(detail::ParseColor(v));
    else if (name == L"itemheight")
        SetItemHeight(_wtoi(v));
    else
        CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CListUI::DoEvent(TEventUI& event) { CVerticalLayoutUI::DoEvent(event); }

bool CControlImpl::Key_Activate(QKeyEvent* e)
{
    auto* list = dynamic_cast<CListUI*>(m_owner);
    if (!list || detail::VirtualKey_FromQt(e->key()) != VK_RETURN || !IsEffectivelyEnabled() || !list->GetManager())
        return false;
    CListTextElementUI* row = lst_Row(list, list->GetCurSel());
    if (!row)
        return false;
    detail::CDispatchScope scope;
    list->GetManager()->SendNotify(row, DUI_MSGTYPE_ITEMACTIVATE);
    return true;
}
} // namespace DuiLib
