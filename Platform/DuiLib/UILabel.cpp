// The painted leaves: label, button, option, check box, progress bar and slider.
#include "DuiInternal.h"

#include <algorithm>
#include <climits>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
DWORD lbl_TextColor(const CControlUI* c, const SLabelData& d)
{
    if (!c->impl()->IsEffectivelyEnabled())
        return c->impl()->DisabledTextColor();
    CPaintManagerUI* pm = c->GetManager();
    return d.textColor != 0 ? d.textColor : (pm ? pm->GetDefaultFontColor() : 0xFF000000);
}

void lbl_SetImage(CControlUI* c, TDrawInfo& slot, LPCTSTR image)
{
    slot = TDrawInfo(image);
    c->Invalidate();
}

bool lbl_Draw(CControlUI* c, HDC hDC, TDrawInfo& info)
{
    if (info.sDrawString.IsEmpty())
        return false;
    return c->DrawImage(hDC, info);
}
} // namespace

DWORD CControlImpl::DisabledTextColor() const
{
    const DWORD own = m_label ? m_label->disabledTextColor : 0;
    if (own != 0)
        return own;
    return m_manager ? m_manager->GetDefaultDisabledColor() : 0xFFA7A6AA;
}

// --- CLabelUI --------------------------------------------------------------------------------------
CLabelUI::CLabelUI() { m_impl->m_label = std::make_unique<SLabelData>(); }
LPCTSTR CLabelUI::GetClass() const { return L"LabelUI"; }
void* CLabelUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Label") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

void CLabelUI::SetTextStyle(UINT uStyle)
{
    DUI_GUARD_VOID();
    m_impl->m_label->textStyle = uStyle;
    Invalidate();
}
UINT CLabelUI::GetTextStyle() const { return m_impl->m_label->textStyle; }
void CLabelUI::SetMultiLine(bool bMultiLine)
{
    DUI_GUARD_VOID();
    SLabelData& d = *m_impl->m_label;
    d.multiLine = bMultiLine;
    if (bMultiLine)
    {
        d.textStyle &= ~DT_SINGLELINE;
        d.textStyle |= DT_WORDBREAK;
    }
    else
    {
        d.textStyle &= ~DT_WORDBREAK;
        d.textStyle |= DT_SINGLELINE;
    }
    NeedParentUpdate();
}
bool CLabelUI::IsMultiLine() const { return m_impl->m_label->multiLine; }
void CLabelUI::SetTextColor(DWORD dwTextColor)
{
    DUI_GUARD_VOID();
    m_impl->m_label->textColor = dwTextColor;
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    Invalidate();
}
DWORD CLabelUI::GetTextColor() const { return m_impl->m_label->textColor; }
void CLabelUI::SetDisabledTextColor(DWORD dwTextColor)
{
    DUI_GUARD_VOID();
    m_impl->m_label->disabledTextColor = dwTextColor;
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    Invalidate();
}
DWORD CLabelUI::GetDisabledTextColor() const { return m_impl->m_label->disabledTextColor; }
void CLabelUI::SetFont(int index)
{
    DUI_GUARD_VOID();
    m_impl->m_label->font = index;
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    NeedParentUpdate();
}
int CLabelUI::GetFont() const { return m_impl->m_label->font; }
RECT CLabelUI::GetTextPadding() const { return m_impl->m_label->textPadding; }
void CLabelUI::SetTextPadding(RECT rc)
{
    DUI_GUARD_VOID();
    m_impl->m_label->textPadding = rc;
    NeedParentUpdate();
}

void CLabelUI::SetText(LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    CControlUI::SetText(pstrText);
    if (m_impl->m_label->multiLine)
        NeedParentUpdate();
}

SIZE CLabelUI::EstimateSize(SIZE szAvailable)
{
    const SLabelData& d = *m_impl->m_label;
    SIZE fixed = m_impl->m_fixed;
    if (fixed.cy != 0)
        return fixed;
    const int padV = d.textPadding.top + d.textPadding.bottom;
    if (d.multiLine)
    {
        // Offered no width (a grid asks its cells so) it keeps its own lines: a width of one pixel
        // would break it at every space.
        const int given = fixed.cx > 0 ? fixed.cx : szAvailable.cx;
        const int width = given > 0 ? std::max(1, given - d.textPadding.left - d.textPadding.right) : INT_MAX / 4;
        const SIZE text = CRenderEngine::GetTextSize(GetManager(), GetText(), d.font, DT_WORDBREAK, width);
        return SIZE{fixed.cx, text.cy + padV};
    }
    TFontInfo* font = GetManager() ? GetManager()->GetFontInfo(d.font) : nullptr;
    const int height = font ? font->tmHeight : CRenderEngine::GetTextSize(nullptr, L"", d.font).cy;
    return SIZE{fixed.cx, height + 4 + padV};
}

void CLabelUI::DoEvent(TEventUI& event) { CControlUI::DoEvent(event); }

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    SLabelData& d = *m_impl->m_label;
    if (name == L"align")
    {
        const std::wstring a = v;
        d.textStyle &= ~(DT_LEFT | DT_CENTER | DT_RIGHT);
        d.textStyle |= a.find(L"center") != std::wstring::npos ? DT_CENTER : a.find(L"right") != std::wstring::npos ? DT_RIGHT : DT_LEFT;
        Invalidate();
    }
    else if (name == L"valign")
    {
        const std::wstring a = v;
        d.textStyle &= ~(DT_TOP | DT_VCENTER | DT_BOTTOM);
        d.textStyle |= a.find(L"center") != std::wstring::npos ? DT_VCENTER : a.find(L"bottom") != std::wstring::npos ? DT_BOTTOM : DT_TOP;
        Invalidate();
    }
    else if (name == L"textcolor")
        SetTextColor(detail::ParseColor(v));
    else if (name == L"disabledtextcolor")
        SetDisabledTextColor(detail::ParseColor(v));
    else if (name == L"font")
        SetFont(_wtoi(v));
    else if (name == L"textpadding")
        SetTextPadding(detail::ParseRect(v));
    else if (name == L"multiline")
        SetMultiLine(detail::ParseBool(v));
    else if (name == L"endellipsis")
    {
        if (detail::ParseBool(v))
            d.textStyle |= DT_END_ELLIPSIS;
        else
            d.textStyle &= ~DT_END_ELLIPSIS;
    }
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

void CLabelUI::PaintText(HDC hDC)
{
    const SLabelData& d = *m_impl->m_label;
    const CDuiString text = GetText();
    if (text.IsEmpty())
        return;
    RECT rc = GetPos();
    rc.left += d.textPadding.left;
    rc.right -= d.textPadding.right;
    rc.top += d.textPadding.top;
    rc.bottom -= d.textPadding.bottom;
    CRenderEngine::DrawText(hDC, GetManager(), rc, text, lbl_TextColor(this, d), d.font, d.textStyle);
}

// --- CButtonUI -------------------------------------------------------------------------------------
CButtonUI::CButtonUI()
{
    m_impl->m_button = std::make_unique<SButtonData>();
    m_impl->m_label->textStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
}
LPCTSTR CButtonUI::GetClass() const { return L"ButtonUI"; }
void* CButtonUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Button") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}
UINT CButtonUI::GetControlFlags() const { return (IsKeyboardEnabled() ? UIFLAG_TABSTOP : 0) | (IsEnabled() ? UIFLAG_SETCURSOR : 0); }

bool CButtonUI::Activate()
{
    DUI_GUARD(false);
    if (!IsVisible() || !m_impl->IsEffectivelyEnabled())
        return false;
    if (GetManager())
        GetManager()->SendNotify(this, DUI_MSGTYPE_CLICK);
    return true;
}

#define DUI_BUTTON_IMAGE(Getter, Setter, member)                                        \
    LPCTSTR CButtonUI::Getter() const { return m_impl->m_button->member.sDrawString.GetData(); } \
    void CButtonUI::Setter(LPCTSTR pStrImage)                                           \
    {                                                                                   \
        DUI_GUARD_VOID();                                                               \
        lbl_SetImage(this, m_impl->m_button->member, pStrImage);                        \
    }
DUI_BUTTON_IMAGE(GetNormalImage, SetNormalImage, normal)
DUI_BUTTON_IMAGE(GetHotImage, SetHotImage, hot)
DUI_BUTTON_IMAGE(GetPushedImage, SetPushedImage, pushed)
DUI_BUTTON_IMAGE(GetFocusedImage, SetFocusedImage, focused)
DUI_BUTTON_IMAGE(GetDisabledImage, SetDisabledImage, disabled)
DUI_BUTTON_IMAGE(GetForeImage, SetForeImage, fore)
DUI_BUTTON_IMAGE(GetHotForeImage, SetHotForeImage, hotFore)
#undef DUI_BUTTON_IMAGE

void CButtonUI::SetHotBkColor(DWORD dwColor)
{
    DUI_GUARD_VOID();
    m_impl->m_button->hotBkColor = dwColor;
}
DWORD CButtonUI::GetHotBkColor() const { return m_impl->m_button->hotBkColor; }
void CButtonUI::SetHotTextColor(DWORD dwColor)
{
    DUI_GUARD_VOID();
    m_impl->m_button->hotTextColor = dwColor;
}
DWORD CButtonUI::GetHotTextColor() const { return m_impl->m_button->hotTextColor; }
void CButtonUI::SetPushedTextColor(DWORD dwColor)
{
    DUI_GUARD_VOID();
    m_impl->m_button->pushedTextColor = dwColor;
}
DWORD CButtonUI::GetPushedTextColor() const { return m_impl->m_button->pushedTextColor; }
bool CButtonUI::IsPushed() const { return m_impl->m_button->captured; }
bool CButtonUI::IsHot() const { return m_impl->m_button->hot_; }

void CButtonUI::DoEvent(TEventUI& event)
{
    SButtonData& b = *m_impl->m_button;
    const RECT& pos = GetPos();
    switch (event.Type)
    {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (::PtInRect(&pos, event.ptMouse) && m_impl->IsEffectivelyEnabled())
        {
            b.pushed_ = true;
            b.captured = true;
            Invalidate();
        }
        return;
    case UIEVENT_MOUSEMOVE:
        if (b.captured)
        {
            const bool inside = ::PtInRect(&pos, event.ptMouse) != 0;
            if (inside != b.pushed_)
            {
                b.pushed_ = inside;
                Invalidate();
            }
        }
        return;
    case UIEVENT_BUTTONUP:
        if (b.captured)
        {
            const bool click = b.pushed_ && ::PtInRect(&pos, event.ptMouse) && !detail::Pressed_IsLostRelease();
            b.pushed_ = false;
            b.captured = false;
            Invalidate();
            if (click)
                Activate();
        }
        return;
    case UIEVENT_MOUSEENTER:
        if (m_impl->IsEffectivelyEnabled())
        {
            b.hot_ = true;
            Invalidate();
        }
        return;
    case UIEVENT_MOUSELEAVE:
        b.hot_ = false;
        Invalidate();
        return;
    case UIEVENT_SETCURSOR:
        ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
        return;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"normalimage")
        SetNormalImage(v);
    else if (name == L"hotimage")
        SetHotImage(v);
    else if (name == L"pushedimage")
        SetPushedImage(v);
    else if (name == L"focusedimage")
        SetFocusedImage(v);
    else if (name == L"disabledimage")
        SetDisabledImage(v);
    else if (name == L"foreimage")
        SetForeImage(v);
    else if (name == L"hotforeimage")
        SetHotForeImage(v);
    else if (name == L"hotbkcolor")
        SetHotBkColor(detail::ParseColor(v));
    else if (name == L"hottextcolor")
        SetHotTextColor(detail::ParseColor(v));
    else if (name == L"pushedtextcolor")
        SetPushedTextColor(detail::ParseColor(v));
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CButtonUI::PaintText(HDC hDC)
{
    SButtonData& b = *m_impl->m_button;
    SLabelData& d = *m_impl->m_label;
    const DWORD saved = d.textColor;
    if (b.pushed_ && b.pushedTextColor != 0)
        d.textColor = b.pushedTextColor;
    else if (b.hot_ && b.hotTextColor != 0)
        d.textColor = b.hotTextColor;
    CLabelUI::PaintText(hDC);
    d.textColor = saved;
}

void CButtonUI::PaintStatusImage(HDC hDC)
{
    SButtonData& b = *m_impl->m_button;
    if (!m_impl->IsEffectivelyEnabled())
    {
        if (!lbl_Draw(this, hDC, b.disabled))
            lbl_Draw(this, hDC, b.normal);
    }
    else if (b.pushed_)
    {
        if (!lbl_Draw(this, hDC, b.pushed) && !lbl_Draw(this, hDC, b.hot))
            lbl_Draw(this, hDC, b.normal);
    }
    else if (b.hot_)
    {
        if (b.hotBkColor != 0)
            CRenderEngine::DrawColor(hDC, GetPos(), GetAdjustColor(b.hotBkColor));
        if (!lbl_Draw(this, hDC, b.hot))
            lbl_Draw(this, hDC, b.normal);
    }
    else if (IsFocused())
    {
        if (!lbl_Draw(this, hDC, b.focused))
            lbl_Draw(this, hDC, b.normal);
    }
    else
        lbl_Draw(this, hDC, b.normal);
    if (b.hot_ && !b.hotFore.sDrawString.IsEmpty())
        lbl_Draw(this, hDC, b.hotFore);
    else
        lbl_Draw(this, hDC, b.fore);
}

// --- COptionUI -------------------------------------------------------------------------------------
COptionUI::COptionUI() { m_impl->m_option = std::make_unique<SOptionData>(); }

COptionUI::~COptionUI()
{
    // A destroyed option leaves its group.
    if (!m_impl->m_option->group.empty() && GetManager())
        GetManager()->RemoveOptionGroup(m_impl->m_option->group.c_str(), this);
}

LPCTSTR COptionUI::GetClass() const { return L"OptionUI"; }
void* COptionUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Option") == 0)
        return this;
    return CButtonUI::GetInterface(pstrName);
}

bool COptionUI::Activate()
{
    DUI_GUARD(false);
    const detail::CControlGuard guard(this);
    if (!CButtonUI::Activate())
        return false;
    if (!guard.Alive())
        return true; // its window went from inside the click
    if (!m_impl->m_option->group.empty())
        Selected(true);
    else
        Selected(!m_impl->m_option->selected);
    return true;
}

void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    DUI_GUARD_VOID();
    SOptionData& o = *m_impl->m_option;
    CPaintManagerUI* old = GetManager();
    if (old && old != pManager && !o.group.empty())
        old->RemoveOptionGroup(o.group.c_str(), this);
    CButtonUI::SetManager(pManager, pParent, bInit);
    if (pManager && !o.group.empty())
        pManager->AddOptionGroup(o.group.c_str(), this);
}

LPCTSTR COptionUI::GetGroup() const { return m_impl->m_option->group.c_str(); }

void COptionUI::SetGroup(LPCTSTR pStrGroupName)
{
    DUI_GUARD_VOID();
    SOptionData& o = *m_impl->m_option;
    const std::wstring name = pStrGroupName ? pStrGroupName : L"";
    if (name == o.group)
        return;
    if (GetManager() && !o.group.empty())
        GetManager()->RemoveOptionGroup(o.group.c_str(), this);
    o.group = name;
    if (GetManager() && !o.group.empty())
        GetManager()->AddOptionGroup(o.group.c_str(), this);
    // A selected option joining a group deselects the others.
    if (o.selected)
    {
        o.selected = false;
        Selected(true, false);
    }
}

bool COptionUI::IsSelected() const { return m_impl->m_option->selected; }

void COptionUI::Selected(bool bSelected, bool bTriggerEvent)
{
    DUI_GUARD_VOID();
    SOptionData& o = *m_impl->m_option;
    if (o.selected == bSelected)
        return;
    o.selected = bSelected;
    if (bSelected && !o.group.empty() && GetManager())
    {
        if (const std::vector<CControlUI*>* group = GetManager()->GetOptionGroup(o.group.c_str()))
        {
            for (CControlUI* c : std::vector<CControlUI*>(*group))
            {
                if (c == this)
                    continue;
                // The others only deselect: only the newly selected option notifies.
                if (auto* other = dynamic_cast<COptionUI*>(c))
                    other->Selected(false, false);
            }
        }
    }
    Invalidate();
    if (bTriggerEvent && GetManager())
        GetManager()->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
}

LPCTSTR COptionUI::GetSelectedImage() const { return m_impl->m_option->selectedImage.sDrawString.GetData(); }
void COptionUI::SetSelectedImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_option->selectedImage, pStrImage);
}
LPCTSTR COptionUI::GetSelectedHotImage() const { return m_impl->m_option->selectedHotImage.sDrawString.GetData(); }
void COptionUI::SetSelectedHotImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_option->selectedHotImage, pStrImage);
}
void COptionUI::SetSelectedTextColor(DWORD dwTextColor)
{
    DUI_GUARD_VOID();
    m_impl->m_option->selectedTextColor = dwTextColor;
    Invalidate();
}
DWORD COptionUI::GetSelectedTextColor() const { return m_impl->m_option->selectedTextColor; }
void COptionUI::SetSelectedBkColor(DWORD dwBkColor)
{
    DUI_GUARD_VOID();
    m_impl->m_option->selectedBkColor = dwBkColor;
    Invalidate();
}
DWORD COptionUI::GetSelectBkColor() const { return m_impl->m_option->selectedBkColor; }
LPCTSTR COptionUI::GetSelectedForeImage() const { return m_impl->m_option->selectedForeImage.sDrawString.GetData(); }
void COptionUI::SetSelectedForeImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_option->selectedForeImage, pStrImage);
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"group")
        SetGroup(v);
    else if (name == L"selected")
        Selected(detail::ParseBool(v), false);
    else if (name == L"selectedimage")
        SetSelectedImage(v);
    else if (name == L"selectedhotimage")
        SetSelectedHotImage(v);
    else if (name == L"selectedforeimage")
        SetSelectedForeImage(v);
    else if (name == L"selectedtextcolor")
        SetSelectedTextColor(detail::ParseColor(v));
    else if (name == L"selectedbkcolor")
        SetSelectedBkColor(detail::ParseColor(v));
    else
        CButtonUI::SetAttribute(pstrName, pstrValue);
}

void COptionUI::PaintStatusImage(HDC hDC)
{
    SOptionData& o = *m_impl->m_option;
    SButtonData& b = *m_impl->m_button;
    if (!o.selected)
    {
        CButtonUI::PaintStatusImage(hDC);
        return;
    }
    if (o.selectedBkColor != 0)
        CRenderEngine::DrawColor(hDC, GetPos(), GetAdjustColor(o.selectedBkColor));
    bool drawn = false;
    if (!m_impl->IsEffectivelyEnabled())
        drawn = lbl_Draw(this, hDC, b.disabled);
    if (!drawn && b.hot_)
        drawn = lbl_Draw(this, hDC, o.selectedHotImage);
    if (!drawn)
        drawn = lbl_Draw(this, hDC, o.selectedImage);
    if (!drawn)
        lbl_Draw(this, hDC, b.normal);
    if (!lbl_Draw(this, hDC, o.selectedForeImage))
        lbl_Draw(this, hDC, b.fore);
}

void COptionUI::PaintText(HDC hDC)
{
    SOptionData& o = *m_impl->m_option;
    SLabelData& d = *m_impl->m_label;
    if (o.selected && o.selectedTextColor != 0)
    {
        const DWORD saved = d.textColor;
        d.textColor = o.selectedTextColor;
        CLabelUI::PaintText(hDC);
        d.textColor = saved;
        return;
    }
    CButtonUI::PaintText(hDC);
}

// --- CCheckBoxUI -----------------------------------------------------------------------------------
CCheckBoxUI::CCheckBoxUI() = default;
LPCTSTR CCheckBoxUI::GetClass() const { return L"CheckBoxUI"; }
void* CCheckBoxUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"CheckBox") == 0)
        return this;
    return COptionUI::GetInterface(pstrName);
}
bool CCheckBoxUI::Activate()
{
    // "click" first, then the toggle and its "selectchanged".
    return COptionUI::Activate();
}
void CCheckBoxUI::SetCheck(bool bCheck, bool bTriggerEvent)
{
    DUI_GUARD_VOID();
    Selected(bCheck, bTriggerEvent);
}
bool CCheckBoxUI::GetCheck() const { return IsSelected(); }

// --- CProgressUI -----------------------------------------------------------------------------------
CProgressUI::CProgressUI()
{
    m_impl->m_progress = std::make_unique<SProgressData>();
    m_impl->m_label->textStyle = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
}
LPCTSTR CProgressUI::GetClass() const { return L"ProgressUI"; }
void* CProgressUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Progress") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}
bool CProgressUI::IsHorizontal() const { return m_impl->m_progress->horizontal; }
void CProgressUI::SetHorizontal(bool bHorizontal)
{
    DUI_GUARD_VOID();
    m_impl->m_progress->horizontal = bHorizontal;
    Invalidate();
}
int CProgressUI::GetMinValue() const { return m_impl->m_progress->min; }
void CProgressUI::SetMinValue(int nMin)
{
    DUI_GUARD_VOID();
    SProgressData& p = *m_impl->m_progress;
    p.min = nMin;
    p.max = std::max(p.max, p.min);
    p.value = std::clamp(p.value, p.min, p.max);
    Invalidate();
}
int CProgressUI::GetMaxValue() const { return m_impl->m_progress->max; }
void CProgressUI::SetMaxValue(int nMax)
{
    DUI_GUARD_VOID();
    SProgressData& p = *m_impl->m_progress;
    p.max = nMax;
    p.min = std::min(p.max, p.min);
    p.value = std::clamp(p.value, p.min, p.max);
    Invalidate();
}
int CProgressUI::GetValue() const { return m_impl->m_progress->value; }
void CProgressUI::SetValue(int nValue)
{
    DUI_GUARD_VOID();
    SProgressData& p = *m_impl->m_progress;
    const int v = std::clamp(nValue, p.min, p.max);
    if (v == p.value)
        return;
    p.value = v;
    Invalidate();
}
LPCTSTR CProgressUI::GetForeImage() const { return m_impl->m_progress->foreImage.sDrawString.GetData(); }
void CProgressUI::SetForeImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_progress->foreImage, pStrImage);
}
void CProgressUI::SetForeColor(DWORD dwColor)
{
    DUI_GUARD_VOID();
    m_impl->m_progress->foreColor = dwColor;
    Invalidate();
}
DWORD CProgressUI::GetForeColor() const { return m_impl->m_progress->foreColor; }

void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"foreimage")
        SetForeImage(v);
    else if (name == L"forecolor")
        SetForeColor(detail::ParseColor(v));
    else if (name == L"hor")
        SetHorizontal(detail::ParseBool(v));
    else if (name == L"min")
        SetMinValue(_wtoi(v));
    else if (name == L"max")
        SetMaxValue(_wtoi(v));
    else if (name == L"value")
        SetValue(_wtoi(v));
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

namespace
{
RECT prg_FilledRect(const CControlUI* c, const SProgressData& p)
{
    RECT rc = c->GetPos();
    const int span = std::max(1, p.max - p.min);
    const int frac = p.value - p.min;
    if (p.horizontal)
        rc.right = rc.left + static_cast<int>(static_cast<int64_t>(rc.right - rc.left) * frac / span);
    else
        rc.top = rc.bottom - static_cast<int>(static_cast<int64_t>(rc.bottom - rc.top) * frac / span);
    return rc;
}
} // namespace

void CProgressUI::PaintStatusImage(HDC hDC)
{
    SProgressData& p = *m_impl->m_progress;
    const RECT filled = prg_FilledRect(this, p);
    if (filled.right <= filled.left || filled.bottom <= filled.top)
        return;
    if (!p.foreImage.sDrawString.IsEmpty())
    {
        // The fore image shows over the filled part only.
        QPainter* painter = detail::PainterOf(hDC);
        if (painter)
        {
            painter->save();
            painter->setClipRect(detail::ToQRect(filled), Qt::IntersectClip);
        }
        DrawImage(hDC, p.foreImage);
        if (painter)
            painter->restore();
    }
    else if (p.foreColor != 0)
        CRenderEngine::DrawColor(hDC, filled, GetAdjustColor(p.foreColor));
}

// --- CSliderUI -------------------------------------------------------------------------------------
namespace
{
int sld_ValueAt(const CSliderUI* s, const SProgressData& p, POINT pt)
{
    const RECT rc = s->GetPos();
    const int span = p.max - p.min;
    int v = p.min;
    if (p.horizontal)
    {
        const int len = std::max(1, static_cast<int>(rc.right - rc.left - p.thumbSize.cx));
        v = p.min + static_cast<int>(static_cast<int64_t>(pt.x - rc.left - p.thumbSize.cx / 2) * span / len);
    }
    else
    {
        const int len = std::max(1, static_cast<int>(rc.bottom - rc.top - p.thumbSize.cy));
        v = p.min + static_cast<int>(static_cast<int64_t>(rc.bottom - pt.y - p.thumbSize.cy / 2) * span / len);
    }
    return std::clamp(v, p.min, p.max);
}
} // namespace

CSliderUI::CSliderUI() = default;
LPCTSTR CSliderUI::GetClass() const { return L"SliderUI"; }
void* CSliderUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Slider") == 0)
        return this;
    return CProgressUI::GetInterface(pstrName);
}
UINT CSliderUI::GetControlFlags() const { return IsEnabled() ? UIFLAG_SETCURSOR : 0; }
int CSliderUI::GetChangeStep() const { return m_impl->m_progress->step; }
void CSliderUI::SetChangeStep(int step)
{
    DUI_GUARD_VOID();
    m_impl->m_progress->step = std::max(1, step);
}
void CSliderUI::SetThumbSize(SIZE szXY)
{
    DUI_GUARD_VOID();
    m_impl->m_progress->thumbSize = szXY;
    Invalidate();
}
RECT CSliderUI::GetThumbRect() const
{
    const SProgressData& p = *m_impl->m_progress;
    const RECT rc = GetPos();
    const int span = std::max(1, p.max - p.min);
    if (p.horizontal)
    {
        const int left = rc.left + static_cast<int>(static_cast<int64_t>(rc.right - rc.left - p.thumbSize.cx) * (p.value - p.min) / span);
        const int top = (rc.top + rc.bottom - p.thumbSize.cy) / 2;
        return RECT{left, top, left + p.thumbSize.cx, top + p.thumbSize.cy};
    }
    const int top = rc.bottom - p.thumbSize.cy - static_cast<int>(static_cast<int64_t>(rc.bottom - rc.top - p.thumbSize.cy) * (p.value - p.min) / span);
    const int left = (rc.left + rc.right - p.thumbSize.cx) / 2;
    return RECT{left, top, left + p.thumbSize.cx, top + p.thumbSize.cy};
}
LPCTSTR CSliderUI::GetThumbImage() const { return m_impl->m_progress->thumbImage.sDrawString.GetData(); }
void CSliderUI::SetThumbImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_progress->thumbImage, pStrImage);
}
LPCTSTR CSliderUI::GetThumbHotImage() const { return m_impl->m_progress->thumbHotImage.sDrawString.GetData(); }
void CSliderUI::SetThumbHotImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_progress->thumbHotImage, pStrImage);
}
LPCTSTR CSliderUI::GetThumbPushedImage() const { return m_impl->m_progress->thumbPushedImage.sDrawString.GetData(); }
void CSliderUI::SetThumbPushedImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    lbl_SetImage(this, m_impl->m_progress->thumbPushedImage, pStrImage);
}

void CSliderUI::DoEvent(TEventUI& event)
{
    SProgressData& p = *m_impl->m_progress;
    switch (event.Type)
    {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (m_impl->IsEffectivelyEnabled())
        {
            p.dragging = true;
            SetValue(sld_ValueAt(this, p, event.ptMouse));
        }
        return;
    case UIEVENT_MOUSEMOVE:
        if (p.dragging)
            SetValue(sld_ValueAt(this, p, event.ptMouse));
        else
        {
            const RECT thumb = GetThumbRect();
            const bool hot = ::PtInRect(&thumb, event.ptMouse) != 0;
            if (hot != p.hotThumb)
            {
                p.hotThumb = hot;
                Invalidate();
            }
        }
        return;
    case UIEVENT_BUTTONUP:
        if (p.dragging)
        {
            p.dragging = false;
            if (!detail::Pressed_IsLostRelease())
                SetValue(sld_ValueAt(this, p, event.ptMouse));
            Invalidate();
            if (GetManager())
                GetManager()->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
        }
        return;
    case UIEVENT_SCROLLWHEEL:
        if (m_impl->IsEffectivelyEnabled())
        {
            const int before = GetValue();
            SetValue(before + (event.wParam == SB_LINEDOWN ? -p.step : p.step));
            if (GetValue() != before && GetManager())
                GetManager()->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
        }
        return;
    case UIEVENT_MOUSELEAVE:
        p.hotThumb = false;
        Invalidate();
        return;
    case UIEVENT_SETCURSOR:
    case UIEVENT_MOUSEENTER:
        return;
    default:
        break;
    }
    CProgressUI::DoEvent(event);
}

void CSliderUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"thumbimage")
        SetThumbImage(v);
    else if (name == L"thumbhotimage")
        SetThumbHotImage(v);
    else if (name == L"thumbpushedimage")
        SetThumbPushedImage(v);
    else if (name == L"thumbsize")
        SetThumbSize(detail::ParseSize(v));
    else if (name == L"step")
        SetChangeStep(_wtoi(v));
    else
        CProgressUI::SetAttribute(pstrName, pstrValue);
}

void CSliderUI::PaintStatusImage(HDC hDC)
{
    CProgressUI::PaintStatusImage(hDC);
    SProgressData& p = *m_impl->m_progress;
    const RECT thumb = GetThumbRect();
    TDrawInfo* image = &p.thumbImage;
    if (p.dragging && !p.thumbPushedImage.sDrawString.IsEmpty())
        image = &p.thumbPushedImage;
    else if (p.hotThumb && !p.thumbHotImage.sDrawString.IsEmpty())
        image = &p.thumbHotImage;
    if (!image->sDrawString.IsEmpty())
        CRenderEngine::DrawImage(hDC, GetManager(), thumb, thumb, *image);
    else
        CRenderEngine::DrawColor(hDC, thumb, p.dragging ? 0xFF606060 : 0xFF909090);
}
} // namespace DuiLib
