// The two controls that are the toolkit's own widgets: the line edit and the combo box.
#include "DuiInternal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
class DuiEditWidget : public TDuiWidget<QLineEdit, true>
{
public:
    explicit DuiEditWidget(CControlImpl* dui) : TDuiWidget<QLineEdit, true>(dui)
    {
        QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString&) { edt_Notify(DUI_MSGTYPE_TEXTCHANGED); });
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        TDuiWidget<QLineEdit, true>::paintEvent(e);
        // The line edit fills its whole face with its base colour, over the border the layer drew.
        if (CControlImpl* dui = Dui())
        {
            detail::CBusyWidget busy(this);
            dui->Paint_BorderOver();
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        detail::CBusyWidget busy(this);
        TDuiWidget<QLineEdit, true>::focusInEvent(e);
        edt_Notify(DUI_MSGTYPE_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        detail::CBusyWidget busy(this);
        TDuiWidget<QLineEdit, true>::focusOutEvent(e);
        edt_Notify(DUI_MSGTYPE_KILLFOCUS);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        detail::CBusyWidget busy(this);
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        TDuiWidget<QLineEdit, true>::keyPressEvent(e);
        if (enter)
        {
            edt_Notify(DUI_MSGTYPE_RETURN);
            e->accept();
        }
    }

private:
    void edt_Notify(const wchar_t* type)
    {
        CControlImpl* dui = Dui();
        if (!dui || dui->m_destroying || (dui->m_edit && dui->m_edit->silent))
            return;
        detail::CDispatchScope scope;
        if (CPaintManagerUI* pm = dui->m_owner->GetManager())
            pm->SendNotify(dui->m_owner, type);
    }
};

class DuiComboWidget : public TDuiWidget<QComboBox, true>
{
public:
    explicit DuiComboWidget(CControlImpl* dui) : TDuiWidget<QComboBox, true>(dui)
    {
        setEditable(false);
        QObject::connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { cmb_UserPicked(index); });
    }

private:
    void cmb_UserPicked(int index)
    {
        CControlImpl* dui = Dui();
        if (!dui || dui->m_destroying || !dui->m_combo)
            return;
        SComboData& c = *dui->m_combo;
        if (index == c.curSel)
            return;
        detail::CDispatchScope scope;
        const int old = c.curSel;
        c.curSel = index;
        if (CPaintManagerUI* pm = dui->m_owner->GetManager())
            pm->SendNotify(dui->m_owner, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index), static_cast<LPARAM>(old));
    }
};

QLineEdit* edt_Widget(const CControlImpl* impl) { return static_cast<QLineEdit*>(impl->m_widget); }
QComboBox* cmb_Widget(const CControlImpl* impl) { return static_cast<QComboBox*>(impl->m_widget); }

void edt_ApplyLooks(CControlImpl* impl)
{
    QWidget* w = impl->m_widget;
    if (!w)
        return;
    QPalette pal = w->palette();
    const SLabelData* l = impl->m_label.get();
    if (l && l->textColor != 0)
        pal.setColor(QPalette::Text, QColor(static_cast<QRgb>(l->textColor | 0xFF000000u)));
    if (impl->m_edit)
    {
        // Disabled, an edit's text takes the colour a disabled label's would.
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(static_cast<QRgb>(impl->DisabledTextColor() | 0xFF000000u)));
        // The text stays inside the frame.
        const int border = impl->m_borderSize;
        static_cast<QLineEdit*>(w)->setTextMargins(border, border, border, border);
    }
    if (impl->m_edit && impl->m_edit->nativeBkColor != 0)
        pal.setColor(QPalette::Base, detail::ToQColor(impl->m_edit->nativeBkColor));
    else if (impl->m_bkColor != 0 || !impl->m_bkImage.IsEmpty())
        pal.setColor(QPalette::Base, Qt::transparent);
    // A combo box draws its face and its list in its own colours where it has them, so that a dark
    // style's combo has no light face.
    if (impl->m_combo && impl->m_bkColor != 0)
    {
        const QColor bk = detail::ToQColor(impl->m_bkColor);
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            pal.setColor(role, bk);
    }
    w->setPalette(pal);
    const int font = l ? l->font : (impl->m_combo ? impl->m_combo->font : -1);
    w->setFont(detail::Font_Of(impl->m_manager, font));
}
} // namespace

// --- CEditUI ---------------------------------------------------------------------------------------
CEditUI::CEditUI()
{
    m_impl->m_edit = std::make_unique<SEditData>();
    m_impl->m_label->textStyle = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    if (IsUiThread())
    {
        auto* w = new DuiEditWidget(m_impl.get());
        w->setFrame(false);
        m_impl->Widget_Set(w, true);
        CControlImpl* impl = m_impl.get();
        m_impl->m_looksChanged = [impl] { edt_ApplyLooks(impl); };
        edt_ApplyLooks(m_impl.get());
    }
}

LPCTSTR CEditUI::GetClass() const { return L"EditUI"; }
void* CEditUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Edit") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}
UINT CEditUI::GetControlFlags() const { return IsEnabled() ? (UIFLAG_SETCURSOR | UIFLAG_TABSTOP) : 0; }

void CEditUI::SetText(LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    m_impl->m_text = pstrText;
    if (QLineEdit* w = edt_Widget(m_impl.get()))
    {
        const QString text = detail::ToQ(pstrText);
        if (w->text() != text)
            w->setText(text);
    }
}

CDuiString CEditUI::GetText() const
{
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        return CDuiString(detail::FromQ(w->text()));
    return m_impl->m_text;
}

void CEditUI::SetEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    CControlUI::SetEnabled(bEnable);
}

void CEditUI::SetMaxChar(UINT uMax)
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->setMaxLength(static_cast<int>(std::min<UINT>(uMax, 32767)));
}
UINT CEditUI::GetMaxChar() const
{
    QLineEdit* w = edt_Widget(m_impl.get());
    return w ? static_cast<UINT>(w->maxLength()) : 255;
}
void CEditUI::SetReadOnly(bool bReadOnly)
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->setReadOnly(bReadOnly);
}
bool CEditUI::IsReadOnly() const
{
    QLineEdit* w = edt_Widget(m_impl.get());
    return w && w->isReadOnly();
}
void CEditUI::SetPasswordMode(bool bPasswordMode)
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->setEchoMode(bPasswordMode ? QLineEdit::Password : QLineEdit::Normal);
}
bool CEditUI::IsPasswordMode() const
{
    QLineEdit* w = edt_Widget(m_impl.get());
    return w && w->echoMode() == QLineEdit::Password;
}
void CEditUI::SetNumberOnly(bool bNumberOnly)
{
    DUI_GUARD_VOID();
    m_impl->m_edit->numberOnly = bNumberOnly;
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->setValidator(bNumberOnly ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), w) : nullptr);
}
bool CEditUI::IsNumberOnly() const { return m_impl->m_edit->numberOnly; }
void CEditUI::SetNativeEditBkColor(DWORD dwBkColor)
{
    DUI_GUARD_VOID();
    m_impl->m_edit->nativeBkColor = dwBkColor;
    edt_ApplyLooks(m_impl.get());
}
DWORD CEditUI::GetNativeEditBkColor() const { return m_impl->m_edit->nativeBkColor; }
void CEditUI::SetSel(long nStartChar, long nEndChar)
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
    {
        if (nEndChar < 0)
            nEndChar = w->text().size();
        w->setSelection(static_cast<int>(nStartChar), static_cast<int>(nEndChar - nStartChar));
    }
}
void CEditUI::SetSelAll()
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->selectAll();
}
void CEditUI::SetFocus()
{
    DUI_GUARD_VOID();
    if (QLineEdit* w = edt_Widget(m_impl.get()))
        w->setFocus(Qt::OtherFocusReason);
}
bool CEditUI::IsFocused() const
{
    QLineEdit* w = edt_Widget(m_impl.get());
    return w && w->hasFocus();
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"readonly")
        SetReadOnly(detail::ParseBool(v));
    else if (name == L"password")
        SetPasswordMode(detail::ParseBool(v));
    else if (name == L"numberonly")
        SetNumberOnly(detail::ParseBool(v));
    else if (name == L"maxchar")
        SetMaxChar(static_cast<UINT>(_wtoi(v)));
    else if (name == L"nativebkcolor")
        SetNativeEditBkColor(detail::ParseColor(v));
    else
    {
        CLabelUI::SetAttribute(pstrName, pstrValue);
        edt_ApplyLooks(m_impl.get());
        if (name == L"text")
            SetText(v);
    }
}

void CEditUI::DoEvent(TEventUI& event)
{
    switch (event.Type)
    {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_BUTTONUP:
    case UIEVENT_DBLCLICK:
    case UIEVENT_MOUSEMOVE:
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
    case UIEVENT_SETCURSOR:
        return;
    default:
        CLabelUI::DoEvent(event);
    }
}

void CEditUI::PaintText(HDC)
{
    // The line edit draws its own text.
}

// --- CComboUI --------------------------------------------------------------------------------------
CComboUI::CComboUI()
{
    m_impl->m_combo = std::make_unique<SComboData>();
    if (IsUiThread())
    {
        m_impl->Widget_Set(new DuiComboWidget(m_impl.get()), true);
        CControlImpl* impl = m_impl.get();
        m_impl->m_looksChanged = [impl] { edt_ApplyLooks(impl); };
        edt_ApplyLooks(m_impl.get());
    }
}

LPCTSTR CComboUI::GetClass() const { return L"ComboUI"; }
void* CComboUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Combo") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

int CComboUI::AddItem(LPCTSTR pstrText, UINT_PTR tag, LPCTSTR pstrUserData)
{
    DUI_GUARD(-1);
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w)
        return -1;
    const QSignalBlocker block(w);
    w->addItem(detail::ToQ(pstrText), QVariant::fromValue<qulonglong>(tag));
    const int index = w->count() - 1;
    w->setItemData(index, detail::ToQ(pstrUserData), Qt::UserRole + 1);
    // Adding selects nothing.
    w->setCurrentIndex(m_impl->m_combo->curSel);
    return index;
}

bool CComboUI::RemoveItemAt(int iIndex)
{
    DUI_GUARD(false);
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return false;
    SComboData& c = *m_impl->m_combo;
    const QSignalBlocker block(w);
    w->removeItem(iIndex);
    if (iIndex == c.curSel)
        c.curSel = -1;
    else if (iIndex < c.curSel)
        --c.curSel;
    w->setCurrentIndex(c.curSel);
    return true;
}

void CComboUI::RemoveAll()
{
    DUI_GUARD_VOID();
    if (QComboBox* w = cmb_Widget(m_impl.get()))
    {
        const QSignalBlocker block(w);
        w->clear();
    }
    m_impl->m_combo->curSel = -1;
}

int CComboUI::GetCount() const
{
    QComboBox* w = cmb_Widget(m_impl.get());
    return w ? w->count() : 0;
}

CDuiString CComboUI::GetItemText(int iIndex) const
{
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return CDuiString();
    return CDuiString(detail::FromQ(w->itemText(iIndex)));
}

UINT_PTR CComboUI::GetItemTag(int iIndex) const
{
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return 0;
    return static_cast<UINT_PTR>(w->itemData(iIndex).value<qulonglong>());
}

CDuiString CComboUI::GetItemUserData(int iIndex) const
{
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return CDuiString();
    return CDuiString(detail::FromQ(w->itemData(iIndex, Qt::UserRole + 1).toString()));
}

bool CComboUI::SetItemText(int iIndex, LPCTSTR pstrText)
{
    DUI_GUARD(false);
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return false;
    w->setItemText(iIndex, detail::ToQ(pstrText));
    return true;
}

bool CComboUI::SetItemTag(int iIndex, UINT_PTR tag)
{
    DUI_GUARD(false);
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return false;
    w->setItemData(iIndex, QVariant::fromValue<qulonglong>(tag));
    return true;
}

bool CComboUI::SetItemUserData(int iIndex, LPCTSTR pstrUserData)
{
    DUI_GUARD(false);
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
        return false;
    w->setItemData(iIndex, detail::ToQ(pstrUserData), Qt::UserRole + 1);
    return true;
}

int CComboUI::GetCurSel() const { return m_impl->m_combo->curSel; }

bool CComboUI::SelectItem(int iIndex, bool bTakeFocus, bool bTriggerEvent)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    QComboBox* w = cmb_Widget(m_impl.get());
    if (!w || iIndex < 0 || iIndex >= w->count())
    {
        // An index outside the items changes nothing.
        KLOG(Error) << "failure: combo item " << iIndex << " outside 0.." << (w ? w->count() - 1 : -1);
        return false;
    }
    SComboData& c = *m_impl->m_combo;
    if (bTakeFocus)
        w->setFocus(Qt::OtherFocusReason);
    if (iIndex == c.curSel)
        return true;
    const int old = c.curSel;
    c.curSel = iIndex;
    {
        const QSignalBlocker block(w);
        w->setCurrentIndex(iIndex);
    }
    if (bTriggerEvent && GetManager())
        GetManager()->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    return true;
}

CDuiString CComboUI::GetText() const { return GetItemText(m_impl->m_combo->curSel); }

void CComboUI::SetTextColor(DWORD dwTextColor)
{
    DUI_GUARD_VOID();
    m_impl->m_combo->textColor = dwTextColor;
    if (QWidget* w = m_impl->m_widget)
    {
        // The disabled text keeps the palette's own, dimmed colour.
        QPalette pal = w->palette();
        const QColor text(static_cast<QRgb>(dwTextColor | 0xFF000000u));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        {
            pal.setColor(group, QPalette::ButtonText, text);
            pal.setColor(group, QPalette::Text, text);
        }
        w->setPalette(pal);
    }
}
DWORD CComboUI::GetTextColor() const { return m_impl->m_combo->textColor; }
void CComboUI::SetFont(int index)
{
    DUI_GUARD_VOID();
    m_impl->m_combo->font = index;
    edt_ApplyLooks(m_impl.get());
    NeedParentUpdate();
}
int CComboUI::GetFont() const { return m_impl->m_combo->font; }
RECT CComboUI::GetTextPadding() const { return m_impl->m_combo->textPadding; }
void CComboUI::SetTextPadding(RECT rc)
{
    DUI_GUARD_VOID();
    m_impl->m_combo->textPadding = rc;
}
void CComboUI::SetEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    CControlUI::SetEnabled(bEnable);
}

SIZE CComboUI::EstimateSize(SIZE)
{
    SIZE fixed = m_impl->m_fixed;
    if (fixed.cy != 0)
        return fixed;
    TFontInfo* font = GetManager() ? GetManager()->GetFontInfo(m_impl->m_combo->font) : nullptr;
    const int height = font ? font->tmHeight : 16;
    return SIZE{fixed.cx, height + 8};
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"textcolor")
        SetTextColor(detail::ParseColor(v));
    else if (name == L"font")
        SetFont(_wtoi(v));
    else if (name == L"textpadding")
        SetTextPadding(detail::ParseRect(v));
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}
} // namespace DuiLib
