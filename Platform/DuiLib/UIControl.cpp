// The control base and the widget behind it: geometry, state, looks, painting and the turning of the
// toolkit's input into the layer's events.
#include "DuiInternal.h"

#include <QApplication>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace DuiLib
{
using PaintedWidget = TDuiWidget<QWidget, false>;

namespace
{
// Called before a widget is freed or replaced. A null pointer, or a widget that does not implement
// IDuiWidgetLink, fails the cast and is passed over.
void ctl_DetachWidget(QWidget* w)
{
    if (auto* p = dynamic_cast<IDuiWidgetLink*>(w))
        p->Detach();
}
} // namespace

// --- CControlImpl ------------------------------------------------------------------------------------
CControlImpl::CControlImpl(CControlUI* owner) : m_owner(owner) {}

// m_widget is cleared before the widget is detached and freed, so code reached during the teardown
// that tests m_widget finds none instead of a half-dismantled one.
CControlImpl::~CControlImpl()
{
    if (m_widget)
    {
        QWidget* w = m_widget;
        m_widget = nullptr;
        ctl_DetachWidget(w);
        // The property holds the owner's address as a plain number. It is emptied so that a lookup
        // by widget cannot yield the address of a control that is gone.
        w->setProperty("duiControl", QVariant());
        detail::Widget_Free(w);
    }
}

// Creates the painted widget on first use. When the thread check fails nothing is created and the
// result can be null, so callers off the UI thread must expect that.
QWidget* CControlImpl::Widget()
{
    if (!m_widget && detail::UiThread_Check("CControlUI widget"))
        Widget_Set(new PaintedWidget(this), false);
    return m_widget;
}

// Takes ownership of widget and deletes the one held before, so the two must differ. Null just
// drops the current widget. native marks a toolkit widget with input handling of its own: it is
// disabled through Qt and takes no part in the pressed-control bookkeeping.
void CControlImpl::Widget_Set(QWidget* widget, bool native)
{
    if (m_widget)
    {
        ctl_DetachWidget(m_widget);
        delete m_widget;
    }
    m_widget = widget;
    m_native = native;
    if (!m_widget)
        return;
    m_widget->setProperty("duiControl", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(m_owner)));
    // Hidden until Parent_Apply has found it a parent; the Visibility_Apply at the end of that
    // call shows it again if the control is visible.
    m_widget->hide();
    if (!m_tooltip.IsEmpty())
        m_widget->setToolTip(detail::ToQ(m_tooltip.GetData()));
    Parent_Apply();
    // Parent_Apply sets the geometry only when the Qt parent changes, so a widget whose parent was
    // already right still needs this call.
    Geometry_Apply();
}

// m_pos is in window coordinates while Qt wants a child's geometry relative to its parent, so the
// parent control's corner is subtracted. A control at 110,60,210,90 in a parent whose corner is
// 100,50 gets x 10, y 10, width 100, height 30.
void CControlImpl::Geometry_Apply()
{
    QWidget* w = m_widget;
    if (!w)
        return;
    int ox = 0;
    int oy = 0;
    if (m_parent)
    {
        const RECT& pp = m_parent->GetPos();
        ox = pp.left;
        oy = pp.top;
    }
    const QRect target(m_pos.left - ox, m_pos.top - oy, std::max(0, static_cast<int>(m_pos.right - m_pos.left)), std::max(0, static_cast<int>(m_pos.bottom - m_pos.top)));
    if (w->geometry() != target)
        w->setGeometry(target);
}

// Hangs the widget under the parent control's widget, creating that one if needed, or under the
// window for the manager's root. The manager must already know its root, otherwise the control
// counts as detached, ends up without a Qt parent and stays hidden.
void CControlImpl::Parent_Apply()
{
    QWidget* w = m_widget;
    if (!w)
        return;
    QWidget* desired = nullptr;
    if (m_parent)
        desired = m_parent->impl()->Widget();
    else if (m_manager && m_manager->GetRoot() == m_owner)
        desired = m_manager->impl()->WindowWidget();
    if (w->parentWidget() != desired)
    {
        // setParent hides the widget and moves it to the new parent's origin, hence the geometry
        // right after it and the visibility below.
        w->setParent(desired);
        Geometry_Apply();
    }
    Visibility_Apply();
}

void CControlImpl::Visibility_Apply()
{
    QWidget* w = m_widget;
    if (!w)
        return;
    // A widget without a parent must not be shown: Qt would open it as a window of its own.
    // m_internVisible has no say here.
    const bool show = m_visible && w->parentWidget() != nullptr;
    // Focus is moved away before hiding, because Qt would otherwise hand it to the next widget in
    // the tab order.
    if (!show)
        Focus_Leave();
    // Tests the widget's own state instead of isVisible(), which is also false when merely an
    // ancestor is hidden and would cause a needless setVisible on each call.
    if (w->isVisibleTo(w->parentWidget()) != show || w->isHidden() == show)
        w->setVisible(show);
    // Floating controls overlap their siblings, so they go back to the top of the stacking order
    // whenever this runs while they are shown.
    if (show && m_float)
        w->raise();
    MouseInput_Apply();
}

// Only native widgets are disabled through Qt. Painted ones keep receiving toolkit events, and the
// mouse handlers below check IsEffectivelyEnabled themselves.
void CControlImpl::MouseInput_Apply()
{
    if (!m_widget)
        return;
    const bool enabled = IsEffectivelyEnabled();
    if (!enabled)
        Focus_Leave();
    if (m_native)
        m_widget->setEnabled(enabled);
}

// Gives up the focus if this widget or one inside it holds it; a focus elsewhere in the window is
// left alone. A widget that is its own window has nowhere to pass it and returns early.
void CControlImpl::Focus_Leave()
{
    QWidget* w = m_widget;
    if (!w)
        return;
    QWidget* window = w->window();
    if (window == w)
        return;
    // The window's focusWidget() also reports the widget remembered while the window is inactive,
    // so a focus that would come back on activation is moved as well.
    QWidget* focus = window->focusWidget();
    if (!focus || (focus != w && !w->isAncestorOf(focus)))
        return;
    // An edit's "killfocus" reaches its page now; what its handlers remove waits.
    detail::CDispatchScope scope;
    window->setFocus(Qt::OtherFocusReason);
}

// A control counts as enabled only if it and its whole parent chain are: an enabled button in a
// disabled panel gives false.
bool CControlImpl::IsEffectivelyEnabled() const
{
    for (const CControlUI* c = m_owner; c; c = c->GetParent())
    {
        if (!c->impl()->m_enabled)
            return false;
    }
    return true;
}

// Walks the parent chain like IsEffectivelyEnabled, but reads m_visible alone, so a control hidden
// just through SetInternVisible still counts as visible here.
bool CControlImpl::IsEffectivelyVisible() const
{
    for (const CControlUI* c = m_owner; c; c = c->GetParent())
    {
        if (!c->impl()->m_visible)
            return false;
    }
    return true;
}

// Event points are in window coordinates, like m_pos. Without a widget there is nothing to map by
// and the point comes back unchanged.
POINT CControlImpl::ToWindowPoint(const QPoint& local) const
{
    QPoint p = local;
    if (m_widget)
        p = m_widget->mapTo(m_widget->window(), local);
    return POINT{p.x(), p.y()};
}

// Finds the control that answers for the mouse over this one. The walk does not stop at the first
// container with mouse children off, so the outermost one wins: with a button in A in B, both
// switched off, B gets the input. From there it climbs to the nearest mouse-enabled control, and
// returns null if there is none.
CControlUI* CControlImpl::MouseTarget()
{
    CControlUI* candidate = m_owner;
    for (CControlUI* a = m_owner->GetParent(); a; a = a->GetParent())
    {
        if (auto* c = dynamic_cast<CContainerUI*>(a); c && !c->IsMouseChildEnabled())
            candidate = a;
    }
    while (candidate && !candidate->IsMouseEnabled())
        candidate = candidate->GetParent();
    return candidate;
}

namespace
{
TEventUI ctl_MakeEvent(int type, CControlUI* sender, POINT pt)
{
    TEventUI ev;
    ev.Type = type;
    ev.pSender = sender;
    ev.dwTimestamp = static_cast<uint64_t>(CTiberonClock::Now_ms());
    ev.ptMouse = pt;
    ev.wKeyState = detail::KeyStateBits();
    return ev;
}
} // namespace

void CControlImpl::Mouse_Press(QMouseEvent* e)
{
    // Opened first in each handler: what the event's handlers remove is destroyed only when the
    // outermost dispatch returns, so target outlives the call to Event.
    detail::CDispatchScope scope;
    const POINT pt = ToWindowPoint(e->pos());
    // Recorded before the target is checked, so that the last known position and modifiers stay
    // current even when no control takes the input. Mouse_Leave relies on that position.
    detail::Input_Record(e->modifiers(), &pt);
    CControlUI* target = MouseTarget();
    if (!target || !target->impl()->IsEffectivelyEnabled())
        return;
    int type = 0;
    if (e->button() == Qt::LeftButton)
        type = UIEVENT_BUTTONDOWN;
    else if (e->button() == Qt::RightButton)
        type = UIEVENT_RBUTTONDOWN;
    else
        return;
    // Remembers who got the left press, so that Mouse_Release can pair with it and Mouse_Move can
    // keep feeding it during a drag. Native widgets and the right button are not tracked.
    if (type == UIEVENT_BUTTONDOWN && !m_native)
        detail::Pressed_Set(target);
    TEventUI ev = ctl_MakeEvent(type, target, pt);
    target->Event(ev);
}

// Only the left button has a release event. For a painted widget the release goes out even if the
// control has been disabled since, because a control that saw the press must also see its end; a
// native one has to be enabled.
void CControlImpl::Mouse_Release(QMouseEvent* e)
{
    detail::CDispatchScope scope;
    const POINT pt = ToWindowPoint(e->pos());
    detail::Input_Record(e->modifiers(), &pt);
    if (e->button() != Qt::LeftButton)
        return;
    CControlUI* target = MouseTarget();
    if (!target)
        return;
    if (!m_native)
    {
        // A release whose press was already answered by a lost release is not sent again.
        if (detail::Pressed_Get() != target)
            return;
        // Cleared before the event is sent, so a handler that hides or disables the control does
        // not set off a second release for the same press.
        detail::Pressed_Set(nullptr);
    }
    else if (!target->impl()->IsEffectivelyEnabled())
        return;
    TEventUI ev = ctl_MakeEvent(UIEVENT_BUTTONUP, target, pt);
    target->Event(ev);
}

void CControlImpl::Mouse_DoubleClick(QMouseEvent* e)
{
    detail::CDispatchScope scope;
    const POINT pt = ToWindowPoint(e->pos());
    detail::Input_Record(e->modifiers(), &pt);
    if (e->button() != Qt::LeftButton)
        return;
    CControlUI* target = MouseTarget();
    if (!target || !target->impl()->IsEffectivelyEnabled())
        return;
    // Qt delivers the second press of a double click as this event instead of a press. Without
    // marking the target here, the release that follows would be dropped as unpaired.
    if (!m_native)
        detail::Pressed_Set(target);
    TEventUI ev = ctl_MakeEvent(UIEVENT_DBLCLICK, target, pt);
    target->Event(ev);
}

namespace
{
// The toolkit sends enter and leave only once it knows where the mouse was before, which it does not
// on the first move into a window just shown: that move enters the widgets it is over that were not
// entered yet, outermost first, as the toolkit's own enter would (which leaves them again later).
void ctl_EnterMissing(QWidget* under, const QMouseEvent* e)
{
    // Gathered from the innermost widget outwards, up to the first one already entered or the
    // window. QPointer turns null when a widget is deleted, since the enter handlers called below
    // may remove some of them.
    std::vector<QPointer<QWidget>> missing;
    for (QWidget* w = under; w && !w->testAttribute(Qt::WA_UnderMouse); w = w->isWindow() ? nullptr : w->parentWidget())
        missing.emplace_back(w);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    {
        QWidget* w = it->data();
        if (!w || !under)
            continue;
        // Set before sending, so that a move arriving while the enter is handled does not enter
        // the same widget again.
        w->setAttribute(Qt::WA_UnderMouse, true);
        // The event position must be local to the widget receiving it, so the point is mapped from
        // the innermost widget to w.
        QEnterEvent enter(QPointF(under->mapTo(w, e->pos())), e->windowPos(), e->screenPos());
        QCoreApplication::sendEvent(w, &enter);
    }
}
} // namespace

void CControlImpl::Mouse_Move(QMouseEvent* e)
{
    detail::CDispatchScope scope;
    // Only for moves with no button held, so a drag does not produce enters for the widgets it
    // passes over.
    if (e->buttons() == Qt::NoButton && m_widget && !m_widget->testAttribute(Qt::WA_UnderMouse))
    {
        // The enter handlers may bring this control to its end; once the guard reports that, no
        // member may be touched.
        const detail::CControlGuard guard(m_owner);
        ctl_EnterMissing(m_widget, e);
        if (!guard.Alive())
            return;
    }
    const POINT pt = ToWindowPoint(e->pos());
    detail::Input_Record(e->modifiers(), &pt);
    CControlUI* target = MouseTarget();
    // While the left button is down the pressed control keeps getting the moves, even if
    // MouseTarget would now name another one. If it has been disabled meanwhile, the check below
    // drops them.
    if (CControlUI* pressed = detail::Pressed_Get(); pressed && (e->buttons() & Qt::LeftButton))
        target = pressed;
    if (!target || !target->impl()->IsEffectivelyEnabled())
        return;
    // Controls with this flag choose their own cursor, so they are asked on each move, before the
    // move itself.
    if (target->GetControlFlags() & UIFLAG_SETCURSOR)
    {
        TEventUI cursor = ctl_MakeEvent(UIEVENT_SETCURSOR, target, pt);
        target->Event(cursor);
    }
    TEventUI ev = ctl_MakeEvent(UIEVENT_MOUSEMOVE, target, pt);
    target->Event(ev);
}

void CControlImpl::Mouse_Enter(QEvent* e)
{
    detail::CDispatchScope scope;
    CControlUI* target = MouseTarget();
    if (!target || !target->impl()->IsEffectivelyEnabled())
        return;
    const auto* enter = dynamic_cast<QEnterEvent*>(e);
    // A plain QEvent carries no position, so the global cursor is mapped instead; with no widget
    // either, the local origin is used.
    const QPoint local = enter ? enter->pos() : m_widget ? m_widget->mapFromGlobal(QCursor::pos()) : QPoint();
    TEventUI ev = ctl_MakeEvent(UIEVENT_MOUSEENTER, target, ToWindowPoint(local));
    target->Event(ev);
    if (target->GetControlFlags() & UIFLAG_SETCURSOR)
    {
        TEventUI cursor = ctl_MakeEvent(UIEVENT_SETCURSOR, target, ev.ptMouse);
        target->Event(cursor);
    }
}

// Unlike the enter, the leave is sent to disabled controls too, so one that was disabled under the
// mouse still learns that it has gone. The event has no position of its own, so the last recorded
// point is used.
void CControlImpl::Mouse_Leave(QEvent*)
{
    detail::CDispatchScope scope;
    CControlUI* target = MouseTarget();
    if (!target)
        return;
    TEventUI ev = ctl_MakeEvent(UIEVENT_MOUSELEAVE, target, detail::LastMousePoint());
    target->Event(ev);
}

// Turns one toolkit wheel event into one scroll event per notch of 120 units. A delta of 360 gives
// three SB_LINEUP, -240 gives two SB_LINEDOWN, and a small step such as 40 divides to 0 and is
// raised to one.
void CControlImpl::Mouse_Wheel(QWheelEvent* e)
{
    detail::CDispatchScope scope;
    const POINT pt = ToWindowPoint(e->position().toPoint());
    detail::Input_Record(e->modifiers(), &pt);
    CControlUI* target = MouseTarget();
    if (!target || !target->impl()->IsEffectivelyEnabled())
        return;
    const int delta = e->angleDelta().y();
    const int notches = std::max(1, std::abs(delta) / 120);
    // A handler may destroy the target between two notches, so the loop asks the guard before each
    // further event.
    const detail::CControlGuard guard(target);
    for (int i = 0; i < notches && guard.Alive(); ++i)
    {
        TEventUI ev = ctl_MakeEvent(UIEVENT_SCROLLWHEEL, target, pt);
        ev.wParam = delta < 0 ? SB_LINEDOWN : SB_LINEUP;
        target->Event(ev);
    }
}

// The paint methods work in window coordinates while the painter starts at the widget's corner.
// For a widget at 100,50 in its window the painter is shifted by -100,-50, so drawing at m_pos
// lands on the widget's origin; the exposed rectangle is moved the other way to match.
void CControlImpl::Paint_Widget(QPaintEvent* e)
{
    QWidget* w = m_widget;
    if (!w)
        return;
    QPainter painter(w);
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    painter.translate(-origin);
    // Lives on the stack: the HDC made from it is valid only during this Paint call and must not
    // be kept.
    detail::SPaintContext ctx;
    ctx.painter = &painter;
    const RECT rcPaint = detail::FromQRect(e->rect().translated(origin));
    m_owner->Paint(detail::ToHdc(&ctx), rcPaint, nullptr);
}

// Draws just the border on top of what is already there, with the same shift to window coordinates
// as Paint_Widget. It opens its own QPainter on the widget, which Qt allows only during that
// widget's paint event.
void CControlImpl::Paint_BorderOver()
{
    QWidget* w = m_widget;
    if (!w || m_borderSize <= 0)
        return;
    QPainter painter(w);
    painter.translate(-w->mapTo(w->window(), QPoint(0, 0)));
    detail::SPaintContext ctx;
    ctx.painter = &painter;
    m_owner->PaintBorder(detail::ToHdc(&ctx));
}

// --- CControlUI --------------------------------------------------------------------------------------
CControlUI::CControlUI() : m_impl(std::make_unique<CControlImpl>(this))
{
    // On the UI thread the widget exists from construction on. Elsewhere it is left out, and a
    // later Widget() call on the UI thread creates it.
    if (detail::UiThread_Check("CControlUI::CControlUI"))
        m_impl->Widget();
}

// Removes the pointers others hold to this control before its memory goes: guards, the pressed
// control, timers, and the manager's focus and root. The widget is freed afterwards, when m_impl
// is destroyed.
CControlUI::~CControlUI()
{
    m_impl->m_destroying = true;
    detail::ControlGuards_Forget(this);
    if (detail::Pressed_Get() == this)
        detail::Pressed_Set(nullptr);
    detail::Timers_KillControl(this);
    if (m_impl->m_manager)
    {
        CPaintManagerImpl* pm = m_impl->m_manager->impl();
        if (pm->m_focus == this)
            pm->m_focus = nullptr;
        if (pm->m_root == this)
            pm->m_root = nullptr;
    }
    // By now the derived parts are already destroyed, so a listener reaches just the base control:
    // virtual calls end in CControlUI's versions.
    OnDestroy(this);
}

CDuiString CControlUI::GetName() const { return m_impl->m_name; }
void CControlUI::SetName(LPCTSTR pstrName)
{
    DUI_GUARD_VOID();
    m_impl->m_name = pstrName;
    if (QWidget* w = m_impl->WidgetIfAny())
        w->setObjectName(detail::ToQ(pstrName));
}
LPCTSTR CControlUI::GetClass() const { return L"ControlUI"; }
// The void pointer is a CControlUI pointer and has to be cast back to exactly that type. With
// multiple inheritance, as in CContainerUI, a cast to another base would be off. Unknown names and
// null give null.
void* CControlUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName && std::wcscmp(pstrName, L"Control") == 0)
        return this;
    return nullptr;
}
UINT CControlUI::GetControlFlags() const { return 0; }

CPaintManagerUI* CControlUI::GetManager() const { return m_impl->m_manager; }
// Attaches, moves or, with null arguments, detaches the control. Manager and parent are stored
// first because Parent_Apply reads both to find the Qt parent. A control without a parent is not
// initialised here, whatever bInit says.
void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    DUI_GUARD_VOID();
    m_impl->m_manager = pManager;
    m_impl->m_parent = pParent;
    m_impl->Parent_Apply();
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    if (bInit && pParent)
        Init();
}
CControlUI* CControlUI::GetParent() const { return m_impl->m_parent; }

CDuiString CControlUI::GetText() const { return m_impl->m_text; }
void CControlUI::SetText(LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    // Null counts as empty text, so clearing an already empty control does not repaint. A change
    // asks for a repaint but not for a new layout.
    if (m_impl->m_text == (pstrText ? pstrText : L""))
        return;
    m_impl->m_text = pstrText;
    Invalidate();
}
CDuiString CControlUI::GetToolTip() const { return m_impl->m_tooltip; }
void CControlUI::SetToolTip(LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    // Kept in the control as well, because Widget_Set puts it on a widget that takes the place of
    // this one.
    m_impl->m_tooltip = pstrText;
    if (QWidget* w = m_impl->WidgetIfAny())
        w->setToolTip(detail::ToQ(pstrText));
}
UINT_PTR CControlUI::GetTag() const { return m_impl->m_tag; }
void CControlUI::SetTag(UINT_PTR pTag)
{
    DUI_GUARD_VOID();
    m_impl->m_tag = pTag;
}
CDuiString CControlUI::GetUserData() const { return m_impl->m_userData; }
void CControlUI::SetUserData(LPCTSTR pstrText)
{
    DUI_GUARD_VOID();
    m_impl->m_userData = pstrText;
}

DWORD CControlUI::GetBkColor() const { return m_impl->m_bkColor; }
void CControlUI::SetBkColor(DWORD dwBackColor)
{
    DUI_GUARD_VOID();
    if (m_impl->m_bkColor == dwBackColor)
        return;
    m_impl->m_bkColor = dwBackColor;
    // A native face (edit, combo box) takes the colour too.
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    Invalidate();
}
// The pointer refers to the control's own string; copy it if it has to outlast the next SetBkImage
// or the control.
LPCTSTR CControlUI::GetBkImage() const { return m_impl->m_bkImage.GetData(); }
void CControlUI::SetBkImage(LPCTSTR pStrImage)
{
    DUI_GUARD_VOID();
    m_impl->m_bkImage = pStrImage;
    // Parsed once here so that PaintBkImage need not do it for each paint. The string and the
    // parsed form have to change together: painting tests the first and draws the second.
    m_impl->m_bkImageInfo = TDrawInfo(pStrImage);
    Invalidate();
}
DWORD CControlUI::GetBorderColor() const { return m_impl->m_borderColor; }
void CControlUI::SetBorderColor(DWORD dwBorderColor)
{
    DUI_GUARD_VOID();
    m_impl->m_borderColor = dwBorderColor;
    Invalidate();
}
DWORD CControlUI::GetFocusBorderColor() const { return m_impl->m_focusBorderColor; }
void CControlUI::SetFocusBorderColor(DWORD dwBorderColor)
{
    DUI_GUARD_VOID();
    m_impl->m_focusBorderColor = dwBorderColor;
    Invalidate();
}
int CControlUI::GetBorderSize() const { return m_impl->m_borderSize; }
void CControlUI::SetBorderSize(int nSize)
{
    DUI_GUARD_VOID();
    m_impl->m_borderSize = std::max(0, nSize);
    // A native face keeps its text inside the frame.
    if (m_impl->m_looksChanged)
        m_impl->m_looksChanged();
    Invalidate();
}
SIZE CControlUI::GetBorderRound() const { return m_impl->m_borderRound; }
void CControlUI::SetBorderRound(SIZE cxyRound)
{
    DUI_GUARD_VOID();
    m_impl->m_borderRound = cxyRound;
    Invalidate();
}
DWORD CControlUI::GetAdjustColor(DWORD dwColor) const { return dwColor; }

const RECT& CControlUI::GetPos() const { return m_impl->m_pos; }
// Takes window coordinates. An inverted rectangle collapses to zero size at its left or top edge:
// 50,10,30,40 becomes 50,10,50,40.
void CControlUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DUI_GUARD_VOID();
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    const bool changed = std::memcmp(&rc, &m_impl->m_pos, sizeof(RECT)) != 0;
    m_impl->m_pos = rc;
    // Cleared before OnSize is raised, so an update that a listener asks for is not lost.
    m_impl->m_updateNeeded = false;
    // Runs even when m_pos is unchanged: if the parent has moved, the same window position means a
    // different position relative to it.
    m_impl->Geometry_Apply();
    if (changed)
        OnSize(this);
    if (bNeedInvalidate)
        Invalidate();
}
int CControlUI::GetWidth() const { return m_impl->m_pos.right - m_impl->m_pos.left; }
int CControlUI::GetHeight() const { return m_impl->m_pos.bottom - m_impl->m_pos.top; }
int CControlUI::GetX() const { return m_impl->m_pos.left; }
int CControlUI::GetY() const { return m_impl->m_pos.top; }
RECT CControlUI::GetPadding() const { return m_impl->m_padding; }
void CControlUI::SetPadding(RECT rcPadding)
{
    DUI_GUARD_VOID();
    m_impl->m_padding = rcPadding;
    NeedParentUpdate();
}
namespace
{
// A fixed, minimum or maximum size: negative values are refused; true when the parent must lay out
// again (a fixed size set to what it is already changes nothing).
bool SizeLimit_Store(int& field, int value, bool skipSame)
{
    if (value < 0 || (skipSame && field == value))
        return false;
    field = value;
    return true;
}
} // namespace

SIZE CControlUI::GetFixedXY() const { return m_impl->m_fixedXY; }
// Unlike the fixed width and height, negative coordinates are accepted here, and setting the same
// value still asks for a layout.
void CControlUI::SetFixedXY(SIZE szXY)
{
    DUI_GUARD_VOID();
    m_impl->m_fixedXY = szXY;
    NeedParentUpdate();
}
int CControlUI::GetFixedWidth() const { return m_impl->m_fixed.cx; }
void CControlUI::SetFixedWidth(int cx)
{
    DUI_GUARD_VOID();
    if (SizeLimit_Store(m_impl->m_fixed.cx, cx, true))
        NeedParentUpdate();
}
int CControlUI::GetFixedHeight() const { return m_impl->m_fixed.cy; }
void CControlUI::SetFixedHeight(int cy)
{
    DUI_GUARD_VOID();
    if (SizeLimit_Store(m_impl->m_fixed.cy, cy, true))
        NeedParentUpdate();
}
int CControlUI::GetMinWidth() const { return m_impl->m_min.cx; }
void CControlUI::SetMinWidth(int cx)
{
    DUI_GUARD_VOID();
    // The minimum and maximum setters pass false: storing the value already held still makes the
    // parent lay out again. A negative value is ignored and the old limit stays.
    if (SizeLimit_Store(m_impl->m_min.cx, cx, false))
        NeedParentUpdate();
}
int CControlUI::GetMaxWidth() const { return m_impl->m_max.cx; }
void CControlUI::SetMaxWidth(int cx)
{
    DUI_GUARD_VOID();
    if (SizeLimit_Store(m_impl->m_max.cx, cx, false))
        NeedParentUpdate();
}
int CControlUI::GetMinHeight() const { return m_impl->m_min.cy; }
void CControlUI::SetMinHeight(int cy)
{
    DUI_GUARD_VOID();
    if (SizeLimit_Store(m_impl->m_min.cy, cy, false))
        NeedParentUpdate();
}
int CControlUI::GetMaxHeight() const { return m_impl->m_max.cy; }
void CControlUI::SetMaxHeight(int cy)
{
    DUI_GUARD_VOID();
    if (SizeLimit_Store(m_impl->m_max.cy, cy, false))
        NeedParentUpdate();
}
// The base class has no content to measure, so it answers with its fixed size whatever space is
// offered.
SIZE CControlUI::EstimateSize(SIZE) { return m_impl->m_fixed; }

// Both flags must be set. They are independent: SetVisible leaves m_internVisible as it is, and
// the other way round.
bool CControlUI::IsVisible() const { return m_impl->m_visible && m_impl->m_internVisible; }
void CControlUI::SetVisible(bool bVisible)
{
    DUI_GUARD_VOID();
    if (m_impl->m_visible == bVisible)
        return;
    // A held control that disappears gets its release first.
    if (!bVisible)
        detail::Pressed_Release_IfIn(this);
    m_impl->m_visible = bVisible;
    m_impl->Visibility_Apply();
    // A hidden child gives up its space and a shown one needs it back, so the parent has to lay
    // out again.
    NeedParentUpdate();
}
// Stores the flag after releasing a held control; the widget and the parent's layout are not
// touched here.
void CControlUI::SetInternVisible(bool bVisible)
{
    DUI_GUARD_VOID();
    if (!bVisible)
        detail::Pressed_Release_IfIn(this);
    m_impl->m_internVisible = bVisible;
}
bool CControlUI::IsEnabled() const { return m_impl->m_enabled; }
void CControlUI::SetEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    if (m_impl->m_enabled == bEnable)
        return;
    // The release goes out while m_enabled is still true, so its handlers find the control in the
    // state in which it was pressed.
    if (!bEnable)
        detail::Pressed_Release_IfIn(this);
    m_impl->m_enabled = bEnable;
    m_impl->MouseInput_Apply();
    Invalidate();
}
bool CControlUI::IsMouseEnabled() const { return m_impl->m_mouseEnabled; }
void CControlUI::SetMouseEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    // The widget needs no change, since MouseTarget reads the flag for each event. With it off,
    // the mouse goes to the nearest mouse-enabled ancestor.
    m_impl->m_mouseEnabled = bEnable;
}
bool CControlUI::IsKeyboardEnabled() const { return m_impl->m_keyboardEnabled; }
void CControlUI::SetKeyboardEnabled(bool bEnable)
{
    DUI_GUARD_VOID();
    m_impl->m_keyboardEnabled = bEnable;
    // Painted widgets take the focus by click, not through the tab key. A native widget keeps the
    // focus policy it came with.
    if (QWidget* w = m_impl->WidgetIfAny(); w && !m_impl->m_native)
        w->setFocusPolicy(bEnable ? Qt::ClickFocus : Qt::NoFocus);
}
// Asks Qt, not the manager's m_focus. Qt reports no focus while the window is inactive, so
// PaintBorder then falls back to the normal border colour.
bool CControlUI::IsFocused() const
{
    QWidget* w = m_impl->WidgetIfAny();
    return w && w->hasFocus();
}
void CControlUI::SetFocus()
{
    DUI_GUARD_VOID();
    if (QWidget* w = m_impl->WidgetIfAny())
        w->setFocus(Qt::OtherFocusReason);
}
bool CControlUI::IsFloat() const { return m_impl->m_float; }
void CControlUI::SetFloat(bool bFloat)
{
    DUI_GUARD_VOID();
    if (m_impl->m_float == bFloat)
        return;
    m_impl->m_float = bFloat;
    // Brings the widget above its siblings at once; Visibility_Apply repeats this later. Switching
    // the flag off does not change the stacking order.
    if (bFloat)
        if (QWidget* w = m_impl->WidgetIfAny())
            w->raise();
    NeedParentUpdate();
}

// Only schedules a repaint: Qt merges several requests into one paint event. A hidden widget is
// skipped because Qt paints it anyway when it is shown.
void CControlUI::Invalidate()
{
    DUI_GUARD_VOID();
    if (QWidget* w = m_impl->WidgetIfAny(); w && w->isVisible())
        w->update();
}
bool CControlUI::IsUpdateNeeded() const { return m_impl->m_updateNeeded; }
void CControlUI::NeedUpdate()
{
    // From any thread: the layout runs on the UI thread.
    if (!IsUiThread())
    {
        // The control may be gone when the queue runs; only its manager's layout is asked for.
        CPaintManagerUI* pm = m_impl->m_manager;
        if (!pm)
            return;
        // Only the window handle goes into the posted call. If the window has closed by the time
        // it runs, Window_Find yields nothing and the request lapses. m_updateNeeded is not set on
        // this path.
        HWND hwnd = pm->GetPaintWindow();
        detail::Ui_Post([hwnd] {
            if (CWindowImpl* w = detail::Window_Find(hwnd); w && w->m_manager)
                w->m_manager->impl()->Layout_Queue();
        });
        return;
    }
    // Marks the control and queues the layout without running it, so several changes in a row can
    // share one pass. SetPos clears the mark.
    m_impl->m_updateNeeded = true;
    Invalidate();
    if (m_impl->m_manager)
        m_impl->m_manager->impl()->Layout_Queue();
}
// A change in a child's size or place is for the parent to work out. A control without a parent,
// such as the root, marks itself instead.
void CControlUI::NeedParentUpdate()
{
    DUI_GUARD_VOID();
    if (m_impl->m_parent)
    {
        m_impl->m_parent->NeedUpdate();
        m_impl->m_parent->Invalidate();
    }
    else
        NeedUpdate();
}

// Names are matched exactly, lower case included, and an unknown one is ignored. A null value is
// read as empty text, and _wtoi turns text that is not a number into 0.
void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    DUI_GUARD_VOID();
    if (!pstrName)
        return;
    const std::wstring name = pstrName;
    const wchar_t* v = pstrValue ? pstrValue : L"";
    if (name == L"pos")
    {
        // Split into position and size: left 10, top 20, right 110, bottom 50 gives the fixed
        // position 10,20, width 100 and height 30. If right is less than left, the negative width
        // is refused and the earlier one stays.
        const RECT rc = detail::ParseRect(v);
        SetFixedXY(SIZE{rc.left, rc.top});
        SetFixedWidth(rc.right - rc.left);
        SetFixedHeight(rc.bottom - rc.top);
    }
    else if (name == L"padding")
        SetPadding(detail::ParseRect(v));
    else if (name == L"bkcolor")
        SetBkColor(detail::ParseColor(v));
    else if (name == L"bordercolor")
        SetBorderColor(detail::ParseColor(v));
    else if (name == L"focusbordercolor")
        SetFocusBorderColor(detail::ParseColor(v));
    else if (name == L"bordersize")
        SetBorderSize(_wtoi(v));
    else if (name == L"borderround")
        SetBorderRound(detail::ParseSize(v));
    else if (name == L"bkimage")
        SetBkImage(v);
    else if (name == L"width")
        SetFixedWidth(_wtoi(v));
    else if (name == L"height")
        SetFixedHeight(_wtoi(v));
    else if (name == L"minwidth")
        SetMinWidth(_wtoi(v));
    else if (name == L"minheight")
        SetMinHeight(_wtoi(v));
    else if (name == L"maxwidth")
        SetMaxWidth(_wtoi(v));
    else if (name == L"maxheight")
        SetMaxHeight(_wtoi(v));
    else if (name == L"name")
        SetName(v);
    else if (name == L"text")
        SetText(v);
    else if (name == L"tooltip")
        SetToolTip(v);
    else if (name == L"userdata")
        SetUserData(v);
    else if (name == L"enabled")
        SetEnabled(detail::ParseBool(v));
    else if (name == L"mouse")
        SetMouseEnabled(detail::ParseBool(v));
    else if (name == L"keyboard")
        SetKeyboardEnabled(detail::ParseBool(v));
    else if (name == L"visible")
        SetVisible(detail::ParseBool(v));
    else if (name == L"float")
        SetFloat(detail::ParseBool(v));
    else if (name == L"align")
    {
        const std::wstring a = v;
        // Searched for as a substring, centre before right; anything else, an empty value
        // included, means left.
        m_impl->m_align = a.find(L"center") != std::wstring::npos ? DT_CENTER : a.find(L"right") != std::wstring::npos ? DT_RIGHT : DT_LEFT;
        NeedParentUpdate();
    }
    else if (name == L"valign")
    {
        const std::wstring a = v;
        // Both "vcenter" and "center" give the vertical centre; anything that names neither that
        // nor the bottom means top.
        m_impl->m_valign = a.find(L"vcenter") != std::wstring::npos || a.find(L"center") != std::wstring::npos ? DT_VCENTER : a.find(L"bottom") != std::wstring::npos ? DT_BOTTOM : DT_TOP;
        NeedParentUpdate();
    }
}

// Applies the pairs in list order, so a later one overrides an earlier one: in width="10"
// width="20" the width ends at 20.
void CControlUI::ApplyAttributeList(LPCTSTR pstrList)
{
    DUI_GUARD_VOID();
    if (!pstrList)
        return;
    // name="value" pairs; values may hold single-quoted parts (image descriptions).
    const std::wstring list = pstrList;
    size_t i = 0;
    while (i < list.size())
    {
        while (i < list.size() && std::iswspace(static_cast<wint_t>(list[i])))
            ++i;
        const size_t nameStart = i;
        while (i < list.size() && list[i] != L'=' && !std::iswspace(static_cast<wint_t>(list[i])))
            ++i;
        const std::wstring name = list.substr(nameStart, i - nameStart);
        // Skips the equals sign together with blanks on either side of it, so name = "value" reads
        // the same as name="value".
        while (i < list.size() && (list[i] == L'=' || std::iswspace(static_cast<wint_t>(list[i]))))
            ++i;
        // A value without an opening double quote ends the parsing. The pairs before it have
        // already been applied and stay so.
        if (i >= list.size() || list[i] != L'"')
            break;
        ++i;
        const size_t valueStart = i;
        // The value runs to the next double quote; there is no escape for one inside it. If the
        // closing quote is absent it takes the rest of the list, and the step past the end then
        // finishes the loop.
        while (i < list.size() && list[i] != L'"')
            ++i;
        const std::wstring value = list.substr(valueStart, i - valueStart);
        ++i;
        if (!name.empty())
            SetAttribute(name.c_str(), value.c_str());
    }
}

void CControlUI::Init()
{
    DUI_GUARD_VOID();
    if (m_impl->m_inited)
        return;
    // Set before the calls below, so an Init reached again from DoInit or a listener returns at
    // once. It is not reset here, so moving the control to another parent does not initialise it
    // twice.
    m_impl->m_inited = true;
    DoInit();
    OnInit(this);
}
void CControlUI::DoInit() {}

// Entry point for events: OnEvent's listeners come first, and if they answer false DoEvent is not
// run. The guard is asked after them, because this object may be gone even though they answered
// true.
void CControlUI::Event(TEventUI& event)
{
    DUI_GUARD_VOID();
    detail::CDispatchScope scope;
    const detail::CWindowRunning running(m_impl->m_manager);
    // A delegate may close the window at once (and with it this control).
    const detail::CControlGuard guard(this);
    if (OnEvent(&event) && guard.Alive())
        DoEvent(event);
}

// Default handling. Cursor, focus and timer events end here. The rest goes to the parent's
// DoEvent, not its Event, so listeners on the parent's OnEvent do not see it, and pSender still
// names the original control.
void CControlUI::DoEvent(TEventUI& event)
{
    if (event.Type == UIEVENT_SETCURSOR)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    if (event.Type == UIEVENT_SETFOCUS || event.Type == UIEVENT_KILLFOCUS)
    {
        // The border colour may depend on the focus, so gaining or losing it needs a repaint.
        Invalidate();
        return;
    }
    if (event.Type == UIEVENT_TIMER)
    {
        if (m_impl->m_manager)
            m_impl->m_manager->SendNotify(this, DUI_MSGTYPE_TIMER, event.wParam, event.lParam);
        return;
    }
    // Everything else goes up to the parent, as the original layer does.
    if (m_impl->m_parent)
        m_impl->m_parent->DoEvent(event);
}

// False means pStopControl was reached and painting should stop there. A control outside rcPaint
// draws nothing but still returns true, so the painting of others goes on.
bool CControlUI::Paint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl)
{
    if (pStopControl == this)
        return false;
    CDuiRect overlap(rcPaint);
    if (!overlap.Intersect(m_impl->m_pos))
        return true;
    QPainter* painter = detail::PainterOf(hDC);
    if (!painter)
        return DoPaint(hDC, rcPaint, pStopControl);
    // Paired with restore() below, so the rounded clip does not carry over into what is painted
    // next.
    painter->save();
    const SIZE round = m_impl->m_borderRound;
    if (round.cx > 0 || round.cy > 0)
    {
        QPainterPath path;
        // m_borderRound holds the full width and height of the corner ellipse while Qt takes
        // radii, hence the halves: a round of 10,10 gives a radius of 5.
        path.addRoundedRect(detail::ToQRect(m_impl->m_pos), round.cx / 2.0, round.cy / 2.0);
        painter->setClipPath(path, Qt::IntersectClip);
    }
    const bool result = DoPaint(hDC, rcPaint, pStopControl);
    painter->restore();
    return result;
}

// Painted from back to front, so the order matters: the text lies over the images and the border
// over everything else.
bool CControlUI::DoPaint(HDC hDC, const RECT&, CControlUI*)
{
    PaintBkColor(hDC);
    PaintBkImage(hDC);
    PaintStatusImage(hDC);
    PaintText(hDC);
    PaintBorder(hDC);
    return true;
}

// Colour 0 stands for no background. It is tested before GetAdjustColor, so an adjustment cannot
// bring a background to a control that has none.
void CControlUI::PaintBkColor(HDC hDC)
{
    if (m_impl->m_bkColor != 0)
        CRenderEngine::DrawColor(hDC, m_impl->m_pos, GetAdjustColor(m_impl->m_bkColor));
}

void CControlUI::PaintBkImage(HDC hDC)
{
    if (!m_impl->m_bkImage.IsEmpty())
        DrawImage(hDC, m_impl->m_bkImageInfo);
}

void CControlUI::PaintStatusImage(HDC) {}
void CControlUI::PaintText(HDC) {}

void CControlUI::PaintBorder(HDC hDC)
{
    DWORD color = m_impl->m_borderColor;
    // The focus colour replaces the normal one only if it is set. With it at 0 a focused control
    // keeps its usual border, and if the resulting colour is 0 no border is drawn.
    if (IsFocused() && m_impl->m_focusBorderColor != 0)
        color = m_impl->m_focusBorderColor;
    if (m_impl->m_borderSize <= 0 || color == 0)
        return;
    const SIZE round = m_impl->m_borderRound;
    if (round.cx > 0 || round.cy > 0)
        CRenderEngine::DrawRoundRect(hDC, m_impl->m_pos, round.cx, round.cy, m_impl->m_borderSize, GetAdjustColor(color));
    else
        CRenderEngine::DrawRect(hDC, m_impl->m_pos, m_impl->m_borderSize, GetAdjustColor(color));
}

bool CControlUI::DrawImage(HDC hDC, TDrawInfo& drawInfo)
{
    return CRenderEngine::DrawImage(hDC, m_impl->m_manager, m_impl->m_pos, m_impl->m_pos, drawInfo);
}

// Parses the description on each call. For an image drawn repeatedly, keep a TDrawInfo and use the
// other overload, as PaintBkImage does.
bool CControlUI::DrawImage(HDC hDC, LPCTSTR pStrImage)
{
    TDrawInfo info(pStrImage);
    return DrawImage(hDC, info);
}
} // namespace DuiLib
