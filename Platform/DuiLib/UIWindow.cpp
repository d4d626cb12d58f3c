// Windows: the top-level widget of a layer window, message dispatch (filters, then HandleMessage),
// modal loops that disable only the owner, closing through OnClose, and the skin file's root.
#include "DuiInternal.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>

#include "CCustomBoostLog.h"

namespace DuiLib
{
namespace
{
// Receives Qt's events for a top-level window and turns them into platform-style messages for
// CWindowImpl::Dispatch, which offers them to the paint manager, if there is one, and then to
// HandleMessage. A close takes the message queue instead and ends in CWindowImpl::Destroy unless a
// handler keeps the window. The handlers that dispatch directly hold a CBusyWidget, so that a
// Destroy reached from inside one frees this widget with deleteLater, not under the running
// handler. Since a handler may destroy the window, code that goes on after one looks the window up
// again by its handle.
class DuiWindowWidget : public QWidget
{
public:
    explicit DuiWindowWidget(CWindowImpl* impl) : QWidget(nullptr, Qt::Window), m_win(impl)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Called by Destroy before the widget is hidden and freed. Events that still arrive after
    // that, such as those caused by hiding, find m_win null and dispatch nothing.
    void Detach() { m_win = nullptr; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        detail::CBusyWidget busy(this);
        QWidget::resizeEvent(e);
        if (!m_win)
            return;
        detail::CDispatchScope scope;
        // Window and handle are copied to locals because the layout below can run code that
        // destroys the window. Detach would then have cleared m_win, and the copied handle is what
        // tells whether the window still stands.
        CWindowImpl* win = m_win;
        const HWND hwnd = win->m_hwnd;
        if (win->m_manager)
        {
            const SIZE round = win->m_manager->GetRoundCorner();
            if (round.cx > 0 || round.cy > 0)
            {
                // The round corner is given as the full width and height of the corner ellipse,
                // while Qt takes radii, hence the halves: a round corner of 20,20 gives radii of
                // 10. The mask is built from the current rect, so it has to be made again on each
                // resize.
                QPainterPath path;
                path.addRoundedRect(QRectF(rect()), round.cx / 2.0, round.cy / 2.0);
                setMask(QRegion(path.toFillPolygon().toPolygon()));
            }
            win->m_manager->impl()->Layout_Now();
        }
        // The pointer is only compared here, not followed, so this holds even when the layout has
        // led to the window being freed.
        if (detail::Window_Find(hwnd) != win)
            return;
        Size_Report(win);
    }
    // Packs the client size as WM_SIZE does, width in the low word and height in the high word:
    // 640 x 480 gives 0x01E00280. Shared by the resize and the state change, so both report in the
    // same form.
    void Size_Report(CWindowImpl* win)
    {
        const WPARAM kind = isMaximized() ? SIZE_MAXIMIZED : isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        win->Dispatch(WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
    }
    void showEvent(QShowEvent* e) override
    {
        detail::CBusyWidget busy(this);
        QWidget::showEvent(e);
        // Later shows, after a hide for instance, skip the rest: the starting focus, the first
        // layout and "windowinit" belong to the first show.
        if (!m_win || m_win->m_shownOnce)
            return;
        m_win->m_shownOnce = true;
        // A window starts with nothing focused (the toolkit would give its first edit the focus on
        // activation): the window itself holds it, unless the page focused a control already.
        if (!focusWidget())
            setFocus(Qt::OtherFocusReason);
        if (CPaintManagerUI* pm = m_win->m_manager)
        {
            pm->impl()->Layout_Now();
            // "windowinit" once, after the first layout, when the window's own set-up is done.
            const HWND hwnd = m_win->m_hwnd;
            // Posted, so it runs after the show has returned. The lambda carries the handle, not
            // the pointer, because the window may be closed before the post is handled.
            detail::Ui_Post([hwnd] {
                CWindowImpl* w = detail::Window_Find(hwnd);
                if (w && w->m_manager)
                {
                    // Code that ran between the show and this post may have queued another layout.
                    // It is done now, so that "windowinit" handlers see final positions.
                    if (w->m_manager->impl()->m_layoutQueued || !w->m_manager->impl()->m_firstLayoutDone)
                        w->m_manager->impl()->Layout_Now();
                    w->m_manager->impl()->WindowInit_Send();
                }
            });
        }
    }
    void closeEvent(QCloseEvent* e) override
    {
        // Closing goes through the window's own WM_CLOSE handling, which may keep it.
        e->ignore();
        if (m_win && m_win->m_hwnd)
            detail::Window_Post(m_win->m_hwnd, WM_CLOSE, 0, 0);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        detail::CBusyWidget busy(this);
        const int vk = detail::VirtualKey_FromQt(e->key());
        // Modifiers and key state are recorded before the dispatch, so the record is already up to
        // date when a handler runs.
        detail::Input_Record(e->modifiers(), nullptr);
        detail::Key_Record(vk, true);
        // A key without a virtual key code (vk 0) sends no message, yet the event is accepted
        // below all the same.
        if (m_win && vk)
            m_win->Dispatch(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        detail::CBusyWidget busy(this);
        const int vk = detail::VirtualKey_FromQt(e->key());
        detail::Input_Record(e->modifiers(), nullptr);
        detail::Key_Record(vk, false);
        // Qt reports a held key as repeated press and release pairs. Dropping the auto-repeat
        // releases gives what the platform gives: several WM_KEYDOWN, then one WM_KEYUP when the
        // key really goes up.
        if (m_win && vk && !e->isAutoRepeat())
            m_win->Dispatch(WM_KEYUP, static_cast<WPARAM>(vk), 0);
        e->accept();
    }
    void changeEvent(QEvent* e) override
    {
        detail::CBusyWidget busy(this);
        QWidget::changeEvent(e);
        // A window maximised, minimised or restored reports its size, as a resize does, also where
        // the platform leaves the size as it was (an offscreen screen).
        if (m_win && e->type() == QEvent::WindowStateChange && isVisible())
        {
            detail::CDispatchScope scope;
            Size_Report(m_win);
            return;
        }
        if (!m_win || e->type() != QEvent::ActivationChange)
            return;
        detail::CDispatchScope scope;
        if (!isActiveWindow())
        {
            // A deactivated window loses the release of a held button.
            if (CControlUI* pressed = detail::Pressed_Get())
            {
                QWidget* w = pressed->impl()->WidgetIfAny();
                // The pressed control is shared by the whole program, so a press is released only
                // if its widget lies in this window. A control without a widget is left alone.
                if (w && w->window() == this)
                    detail::Pressed_Release_Any();
            }
        }
        m_win->Dispatch(WM_NCACTIVATE, isActiveWindow() ? 1 : 0, 0);
    }

private:
    // Not owned. Null once Detach has run, which is why the handlers test it before use: with
    // deleteLater the widget outlives its window for a while.
    CWindowImpl* m_win;
};


// --- the skin file ------------------------------------------------------------------------------------
CControlUI* win_MakeControl(const QString& tag, IDialogBuilderCallback* callback)
{
    const std::wstring t = detail::FromQ(tag);
    if (t == L"Container")
        return new CContainerUI();
    if (t == L"VerticalLayout")
        return new CVerticalLayoutUI();
    if (t == L"HorizontalLayout")
        return new CHorizontalLayoutUI();
    if (t == L"TabLayout")
        return new CTabLayoutUI();
    if (t == L"Control")
        return new CControlUI();
    if (t == L"Label" || t == L"Text")
        return new CLabelUI();
    if (t == L"Button")
        return new CButtonUI();
    if (t == L"Option")
        return new COptionUI();
    if (t == L"CheckBox")
        return new CCheckBoxUI();
    if (t == L"Edit")
        return new CEditUI();
    if (t == L"Combo")
        return new CComboUI();
    if (t == L"List")
        return new CListUI();
    if (t == L"Progress")
        return new CProgressUI();
    if (t == L"Slider")
        return new CSliderUI();
    if (t == L"ScrollBar")
        return new CScrollBarUI();
    return callback ? callback->CreateControl(t.c_str()) : nullptr;
}

// Defaults for the tag go first and the element's own attributes after them, so the element wins.
// With a default height of 30 for Button and height 40 on the element, the last value set is 40.
// Attributes are set in the order in which the skin file has them.
void win_ApplyAttributes(CControlUI* c, CPaintManagerUI& pm, const QString& tag, const QXmlStreamAttributes& attrs)
{
    if (LPCTSTR defaults = pm.GetDefaultAttributeList(detail::FromQ(tag).c_str()))
        c->ApplyAttributeList(defaults);
    for (const QXmlStreamAttribute& a : attrs)
        c->SetAttribute(detail::FromQ(a.name().toString()).c_str(), detail::FromQ(a.value().toString()).c_str());
}

// Reads the window's attributes, fonts, defaults and control tree; null without a root control.
CControlUI* win_LoadSkin(const CDuiString& file, CPaintManagerUI& pm, IDialogBuilderCallback* callback)
{
    KLOG_SCOPE();
    QFile f(detail::ToQ(file.GetData()));
    // A missing or unreadable file is logged as information, not as an error: OnCreate then
    // attaches no root and still runs InitWindow.
    if (file.IsEmpty() || !f.open(QIODevice::ReadOnly))
    {
        KLOG(Info) << "no skin file, the window has no root: " << detail::ToQ(file.GetData()).toStdString();
        return nullptr;
    }
    QXmlStreamReader xml(&f);
    CControlUI* root = nullptr;
    // The controls whose elements are still open, innermost last; the last one is the parent of
    // the next control. For a VerticalLayout holding a Label and a Button it goes from [V] to [V,
    // Label], [V], [V, Button], [V] and ends empty. The controls are not owned by this list.
    std::vector<CControlUI*> stack;
    int nextFontId = 0;
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
        {
            const QString tag = xml.name().toString();
            // Pops must match pushes. The four tags named here never push a control, so their end
            // must not pop one, or the controls after them would land in the wrong parent.
            if (tag != QLatin1String("Window") && tag != QLatin1String("Font") && tag != QLatin1String("Default") && tag != QLatin1String("Image") && !stack.empty())
                stack.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        const QXmlStreamAttributes attrs = xml.attributes();
        auto attr = [&](const char* name) { return detail::FromQ(attrs.value(QLatin1String(name)).toString()); };
        if (tag == QLatin1String("Window"))
        {
            if (attrs.hasAttribute(QLatin1String("size")))
            {
                const SIZE s = detail::ParseSize(attr("size").c_str());
                pm.SetInitSize(s.cx, s.cy);
            }
            if (attrs.hasAttribute(QLatin1String("roundcorner")))
            {
                const SIZE s = detail::ParseSize(attr("roundcorner").c_str());
                pm.SetRoundCorner(s.cx, s.cy);
            }
            if (attrs.hasAttribute(QLatin1String("sizebox")))
            {
                RECT r = detail::ParseRect(attr("sizebox").c_str());
                pm.SetSizeBox(r);
            }
            if (attrs.hasAttribute(QLatin1String("caption")))
            {
                RECT r = detail::ParseRect(attr("caption").c_str());
                pm.SetCaptionRect(r);
            }
            if (attrs.hasAttribute(QLatin1String("mininfo")))
            {
                const SIZE s = detail::ParseSize(attr("mininfo").c_str());
                pm.SetMinInfo(s.cx, s.cy);
            }
            // The text colours of controls that the code makes without a colour of their own.
            if (attrs.hasAttribute(QLatin1String("defaultfontcolor")))
                pm.SetDefaultFontColor(detail::ParseColor(attr("defaultfontcolor").c_str()));
            if (attrs.hasAttribute(QLatin1String("disabledfontcolor")))
                pm.SetDefaultDisabledColor(detail::ParseColor(attr("disabledfontcolor").c_str()));
            continue;
        }
        if (tag == QLatin1String("Font"))
        {
            // The counter moves only for fonts without an id. Three fonts of which just the second
            // has an id, 7, are stored as 0, 7 and 1.
            const int id = attrs.hasAttribute(QLatin1String("id")) ? _wtoi(attr("id").c_str()) : nextFontId++;
            const std::wstring name = attr("name");
            const int size = attrs.hasAttribute(QLatin1String("size")) ? _wtoi(attr("size").c_str()) : 12;
            const bool bold = detail::ParseBool(attr("bold").c_str());
            const bool underline = detail::ParseBool(attr("underline").c_str());
            const bool italic = detail::ParseBool(attr("italic").c_str());
            pm.AddFont(id, name.c_str(), size, bold, underline, italic);
            if (detail::ParseBool(attr("default").c_str()))
                pm.SetDefaultFont(name.c_str(), size, bold, underline, italic);
            continue;
        }
        if (tag == QLatin1String("Default"))
        {
            pm.AddDefaultAttributeList(attr("name").c_str(), attr("value").c_str());
            continue;
        }
        if (tag == QLatin1String("Image"))
            continue;
        CControlUI* c = win_MakeControl(tag, callback);
        if (!c)
        {
            KLOG(Error) << "failure: unknown control in skin: " << tag.toStdString();
            // Skips to the matching end tag, children included. The loop then never sees that end
            // element, which is right because nothing was pushed for it; the same holds for the
            // two other skips below.
            xml.skipCurrentElement();
            continue;
        }
        win_ApplyAttributes(c, pm, tag, attrs);
        // An empty stack means a top-level control: the first one becomes the root, whose
        // ownership passes to the caller at the end.
        if (stack.empty())
        {
            if (root)
            {
                // One root only: a second top-level control is dropped.
                delete c;
                xml.skipCurrentElement();
                continue;
            }
            root = c;
        }
        else if (auto* box = dynamic_cast<IContainerUI*>(stack.back()))
            box->Add(c);
        else
        {
            // The parent is no container. Leaf controls are pushed on the stack as well, so a
            // control nested in a Label, for example, arrives here and is dropped with its
            // children.
            delete c;
            xml.skipCurrentElement();
            continue;
        }
        stack.push_back(c);
    }
    // A malformed file ends the loop early, but what was built up to the error is still returned,
    // so the window can come up with part of its controls.
    if (xml.hasError())
        KLOG(Error) << "failure: skin file " << detail::ToQ(file.GetData()).toStdString() << ": " << xml.errorString().toStdString();
    return root;
}
} // namespace

// --- the running handlers of a window ------------------------------------------------------------------
namespace detail
{
// Counts a handler as running on the window for as long as this object lives. While the count is
// above zero, DeleteWhenIdle puts the deletion off. A null window leaves m_life unset, and the
// destructor then does nothing.
CWindowRunning::CWindowRunning(CWindowImpl* window)
{
    if (!window)
        return;
    m_life = window->m_life;
    ++m_life->running;
}

CWindowRunning::CWindowRunning(CPaintManagerUI* manager)
{
    if (!manager)
        return;
    CWindowImpl* window = Window_Find(manager->GetPaintWindow());
    // Counts only when the registered window really uses this manager; a manager whose window is
    // gone, or now belongs to another one, adds nothing.
    if (!window || window->m_manager != manager)
        return;
    m_life = window->m_life;
    ++m_life->running;
}

// The last handler out deletes the window if that was asked for meanwhile. With two nested
// dispatches running is 2: a DeleteWhenIdle in the inner one only sets the flag, the inner end
// takes the count to 1, and the outer end takes it to 0 and deletes.
CWindowRunning::~CWindowRunning()
{
    if (!m_life || --m_life->running > 0 || !m_life->deletePending)
        return;
    // Cleared before the delete: destroying the window can run handlers that count up and down to
    // zero again, and with the flag still set they would delete it a second time.
    m_life->deletePending = false;
    if (CWindowWnd* window = m_life->window)
        delete window;
}
} // namespace detail

// --- CWindowImpl -------------------------------------------------------------------------------------
LRESULT CWindowImpl::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam)
{
    detail::CDispatchScope scope;
    // Declared after the dispatch scope: a window freed at its end goes while the dispatch still holds.
    const detail::CWindowRunning running(this);
    const HWND hwnd = m_hwnd;
    CWindowWnd* owner = m_owner;
    if (!hwnd)
        return 0;
    if (msg == WM_CLOSE)
    {
        // The code is stored before any handler sees the message, since Destroy ends the modal
        // loop without knowing it. Close(5) posts WM_CLOSE with wParam 5, this puts 5 in the modal
        // state, and ShowModal returns 5. If a handler keeps the window, a later WM_CLOSE
        // overwrites the code.
        m_lastCloseCode = static_cast<UINT>(wParam);
        if (m_modal)
            m_modal->code = static_cast<UINT>(wParam);
    }
    LRESULT lres = 0;
    if (CPaintManagerUI* pm = m_manager)
    {
        if (pm->PreMessageHandler(msg, wParam, lParam, lres))
            return lres;
        // A filter may have destroyed the window without reporting the message as handled. Going
        // on would then use a manager or an owner that may be gone, so the lookup is repeated
        // after each stage.
        if (detail::Window_Find(hwnd) != this)
            return lres;
        if (pm->MessageHandler(msg, wParam, lParam, lres))
            return lres;
        if (detail::Window_Find(hwnd) != this)
            return lres;
    }
    return owner->HandleMessage(msg, wParam, lParam);
}

// True while a toolkit dialog runs over this window or, recursively, over a window it owns. The
// list holds guarded pointers that turn null when a dialog is freed, so a leftover entry does not
// count as running.
bool CWindowImpl::Dialogs_Running() const
{
    for (const QPointer<QWidget>& dialog : m_dialogs)
    {
        if (dialog)
            return true;
    }
    if (!m_hwnd)
        return false;
    for (CWindowImpl* w : detail::Windows_OwnedBy(m_hwnd))
    {
        if (w != this && w->Dialogs_Running())
            return true;
    }
    return false;
}

namespace
{
// Ends the toolkit dialogs of the window and of the windows it owns as cancelled; their loops
// return once the current event has been handled.
void window_DialogsReject(CWindowImpl* window, bool detach)
{
    // reject only ends the dialog's own loop; the frame that started it still has to unwind. That
    // is why Destroy waits after this call, unless the window object itself is going.
    for (const QPointer<QWidget>& dialog : window->m_dialogs)
    {
        if (auto* running = qobject_cast<QDialog*>(dialog.data()))
        {
            running->reject();
            // Out of the widget that goes now: the dialog's own frame frees it.
            if (detach)
                running->setParent(nullptr);
        }
    }
    for (CWindowImpl* w : detail::Windows_OwnedBy(window->m_hwnd))
    {
        if (w != window)
            window_DialogsReject(w, false);
    }
}
} // namespace

namespace detail
{
CDialogRun::CDialogRun(HWND owner, QWidget* dialog) : m_owner(owner), m_dialog(dialog)
{
    // Enters the dialog in its owner's list for as long as this object lives; that is what makes
    // Destroy wait. An unknown owner handle registers nothing.
    if (CWindowImpl* window = Window_Find(owner))
        window->m_dialogs.emplace_back(dialog);
}

CDialogRun::~CDialogRun()
{
    // The owner is looked up again, as it may have gone while the dialog ran. Entries whose dialog
    // has already been freed are swept out too.
    if (CWindowImpl* window = Window_Find(m_owner))
        std::erase_if(window->m_dialogs, [this](const QPointer<QWidget>& d) { return !d || d.data() == m_dialog; });
    // A window that waited for the loop goes after the handler that ran the dialog has returned.
    Ui_Post([] {
        // Looked up by handle each time: one destruction may take others with it.
        std::vector<HWND> waiting;
        for (CWindowImpl* w : Windows_All())
        {
            if (w->m_destroyDeferred)
                waiting.push_back(w->m_hwnd);
        }
        for (HWND hwnd : waiting)
        {
            CWindowImpl* w = Window_Find(hwnd);
            // With dialogs nested, the end of the inner one finds the outer still running and
            // leaves the window waiting; the end of the outer one posts this again and the window
            // then goes.
            if (w && w->m_destroyDeferred && !w->Dialogs_Running())
                w->Destroy(w->m_destroyDeferredFinal);
        }
    });
}
} // namespace detail

// Takes the window down in a fixed order: dialogs, owned windows, pressed and focused control,
// WM_DESTROY, handle, timers, modal loop, widget, final message. callFinal asks for WM_DESTROY and
// OnFinalMessage; the destructors pass false. objectGoing means the object is being destructed, so
// the work cannot be put off.
void CWindowImpl::Destroy(bool callFinal, bool objectGoing)
{
    // Handlers run further down may ask for the close again; m_destroying makes such a nested call
    // return at once.
    if (m_destroying || !m_hwnd)
        return;
    if (Dialogs_Running())
    {
        window_DialogsReject(this, objectGoing);
        if (!objectGoing)
        {
            m_destroyDeferred = true;
            // Once a waiting call has asked for the final message, a later one without it does not
            // take that back.
            m_destroyDeferredFinal = m_destroyDeferredFinal || callFinal;
            return;
        }
    }
    m_destroyDeferred = false;
    m_destroying = true;
    detail::CDispatchScope scope;
    // Kept in locals because the end of this method needs both after m_hwnd has been cleared.
    const HWND hwnd = m_hwnd;
    CWindowWnd* owner = m_owner;
    // Owned windows close with their owner.
    for (CWindowImpl* w : detail::Windows_OwnedBy(hwnd))
        w->Destroy(true);
    if (CControlUI* pressed = detail::Pressed_Get())
    {
        QWidget* w = pressed->impl()->WidgetIfAny();
        if ((w && m_widget && w->window() == m_widget) || (m_manager && pressed->GetManager() == m_manager))
            detail::Pressed_Release_Any();
    }
    // A focused edit sends its "killfocus" while the window still stands.
    if (m_manager && m_manager->GetRoot())
        detail::Focus_Release_IfIn(m_manager->GetRoot());
    // Must come before the handle is unregistered: Dispatch stops as soon as Window_Find no longer
    // gives this window, and HandleMessage would not get the message.
    if (callFinal)
        Dispatch(WM_DESTROY, 0, 0);
    detail::Window_Unregister(hwnd);
    // Timers go with their window, as the platform's do: none ticks into a window that is gone while
    // the object waits for its running handlers.
    if (m_manager)
        detail::Timers_KillManager(m_manager);
    // The control tree lives with the paint manager, not with the window's widget.
    if (m_manager)
    {
        if (CControlUI* root = m_manager->GetRoot())
            root->impl()->Parent_Apply();
    }
    if (std::shared_ptr<SModalState> modal = m_modal)
    {
        // Set as well as quitting the loop, for a window destroyed before ShowModal has entered
        // its loop: quitting a QEventLoop that is not running has no effect, so ShowModal tests
        // this flag first.
        modal->done = true;
        if (modal->loop)
            modal->loop->quit();
        // A window that frees itself on its final message must not stay on the modal list while its
        // loop unwinds: whatever runs meanwhile would find a freed window there.
        detail::Modal_Pop(owner);
    }
    if (QWidget* w = m_widget)
    {
        // Cleared first, so that code run by the hide below finds no widget through the window.
        m_widget = nullptr;
        static_cast<DuiWindowWidget*>(w)->Detach();
        w->hide();
        // Busy means that one of the widget's own event handlers is still on the stack; deleting
        // it now would return into a freed object.
        if (detail::Widget_IsBusy(w))
            w->deleteLater();
        else
            delete w;
    }
    // The object is back in its state from before Create, and this comes before the final message
    // because OnFinalMessage may delete it.
    m_hwnd = nullptr;
    m_destroying = false;
    if (callFinal)
        owner->OnFinalMessage(hwnd); // the object may be gone after this
}

// --- CWindowWnd --------------------------------------------------------------------------------------
CWindowWnd::CWindowWnd() : m_impl(std::make_unique<CWindowImpl>(this)) {}

// Catches a window that is deleted while it still has a handle. No final message is sent, as the
// derived part of the object is already gone here.
CWindowWnd::~CWindowWnd()
{
    if (m_impl->m_hwnd)
        m_impl->Destroy(false, true);
    // Handler counts that outlive the object read these two fields, so they must show that there
    // is nothing left to delete.
    m_impl->m_life->window = nullptr;
    m_impl->m_life->deletePending = false;
}

// The way for a window to free itself, from OnFinalMessage for example. It needs an object made
// with new, and the caller must not touch the object afterwards, since it may be gone on return.
void CWindowWnd::DeleteWhenIdle()
{
    DUI_GUARD_VOID();
    if (m_impl->m_life->running > 0)
    {
        m_impl->m_life->deletePending = true;
        return;
    }
    delete this;
}

HWND CWindowWnd::GetHWND() const { return m_impl->m_hwnd; }

HWND CWindowWnd::GetOwnerHWND() const { return m_impl->m_ownerHwnd; }

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT rc, HMENU hMenu)
{
    // Turns the rectangle's edges into a size: 10, 20, 650, 500 gives 640 x 480 at 10, 20. An
    // empty rectangle gives zero sizes, which the other overload replaces with its default.
    return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hMenu);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x, int y, int cx, int cy, HMENU)
{
    DUI_GUARD(nullptr);
    KLOG_SCOPE();
    // A second call makes nothing new and returns the handle of the window that stands.
    if (m_impl->m_hwnd)
        return m_impl->m_hwnd;
    auto* widget = new DuiWindowWidget(m_impl.get());
    CWindowImpl* owner = detail::Window_Find(hwndParent);
    // An owned window is a dialog transient for its owner, as the platform's owned windows are: the
    // window manager keeps it above the owner, also when the owner is clicked or raised again after
    // another box over it closed. A plain window of its own would go behind its owner then.
    Qt::WindowFlags flags = owner && owner->m_widget ? Qt::Dialog : Qt::Window;
    // Windows that draw their own title row have no frame.
    if (dynamic_cast<WindowImplBase*>(this) || !(dwStyle & WS_CAPTION))
        flags |= Qt::FramelessWindowHint;
    if (dwExStyle & WS_EX_TOOLWINDOW)
        flags |= Qt::Tool;
    widget->setWindowFlags(flags);
    widget->setWindowTitle(detail::ToQ(pstrName));
    widget->setObjectName(detail::ToQ(GetWindowClassName()));
    m_impl->m_widget = widget;
    m_impl->m_style = dwStyle;
    // Kept only if the parent handle belongs to a known window. Otherwise the window counts as
    // unowned, and ShowModal disables nothing for it.
    m_impl->m_ownerHwnd = owner ? hwndParent : nullptr;
    if (owner && owner->m_widget)
    {
        // Asking for winId makes Qt create the native windows now. Before that windowHandle is
        // null and the transient parent could not be set.
        owner->m_widget->winId();
        widget->winId();
        if (QWindow* ownerWindow = owner->m_widget->windowHandle(); ownerWindow && widget->windowHandle())
            widget->windowHandle()->setTransientParent(ownerWindow);
    }
    // Registered before WM_CREATE goes out: Dispatch sends nothing without a handle, and OnCreate
    // passes the handle to the paint manager.
    m_impl->m_hwnd = detail::Window_Register(m_impl.get());
    widget->setProperty("duiHwnd", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(m_impl->m_hwnd.load())));
    // The default and sizes of zero or less become 640 x 480, width and height each on its own.
    // Negative positions are kept; just the default position becomes 0.
    const int width = cx == CW_USEDEFAULT || cx <= 0 ? 640 : cx;
    const int height = cy == CW_USEDEFAULT || cy <= 0 ? 480 : cy;
    widget->resize(width, height);
    widget->move(x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y);
    const HWND hwnd = m_impl->m_hwnd;
    m_impl->Dispatch(WM_CREATE, 0, 0);
    // A handler of WM_CREATE may have destroyed the window, and the object with it. The local
    // handle tells, without touching any member, and the caller gets null.
    if (detail::Window_Find(hwnd) == nullptr)
        return nullptr;
    if (dwStyle & WS_VISIBLE)
        ShowWindow(true, true);
    return hwnd;
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus)
{
    DUI_GUARD_VOID();
    QWidget* w = m_impl->m_widget;
    if (!w)
        return;
    w->setVisible(bShow);
    if (bShow && bTakeFocus)
        w->activateWindow();
}

// Runs a nested event loop until Destroy ends it, then returns the code of the last WM_CLOSE that
// Dispatch recorded. The state is shared with the window, so the copy held here stays valid when
// the window object frees itself meanwhile.
UINT CWindowWnd::ShowModal()
{
    DUI_GUARD(0);
    KLOG_SCOPE();
    if (!m_impl->m_hwnd || !m_impl->m_widget)
    {
        KLOG(Error) << "failure: no window to run modally";
        return 0;
    }
    auto state = std::make_shared<SModalState>();
    m_impl->m_modal = state;
    QEventLoop loop;
    state->loop = &loop;
    // Only the owner is disabled: a window opened meanwhile takes input.
    const HWND ownerHwnd = m_impl->m_ownerHwnd;
    if (CWindowImpl* owner = detail::Window_Find(ownerHwnd); owner && owner->m_widget)
    {
        // Counts the modal windows over this owner. With two of them it goes 0, 1, 2 and back: the
        // first disables the owner and notes its focus, the second changes nothing, and only the
        // last to end enables it again.
        if (owner->m_disabledByModals++ == 0)
        {
            owner->m_focusBeforeModals = owner->m_widget->focusWidget();
            owner->m_widget->setEnabled(false);
        }
    }
    // A modal window takes the mouse: a held button's release is lost to it.
    detail::Pressed_Release_Any();
    CWindowWnd* self = this;
    detail::Modal_Push(self);
    detail::Modal_Notify(self, true);
    if (!state->done)
        ShowWindow(true, true);
    // The calls above may already have ended the window. Entering the loop then would leave nobody
    // to quit it.
    if (!state->done)
        loop.exec(QEventLoop::AllEvents);
    // The loop lives in this frame, so the shared state must not keep pointing to it.
    state->loop = nullptr;
    // The window object may be gone here (it freed itself on its final message).
    detail::Modal_Pop(self);
    detail::Modal_Notify(self, false);
    if (CWindowImpl* owner = detail::Window_Find(ownerHwnd); owner && owner->m_widget)
    {
        if (--owner->m_disabledByModals <= 0)
        {
            owner->m_disabledByModals = 0;
            owner->m_widget->setEnabled(true);
            // The focus goes back where it was: the toolkit would give the window's first edit the
            // focus on activation, and keys meant for the window (Ctrl with an arrow) would edit it.
            QWidget* focus = owner->m_focusBeforeModals ? owner->m_focusBeforeModals.data() : owner->m_widget;
            owner->m_focusBeforeModals = nullptr;
            focus->setFocus(Qt::ActiveWindowFocusReason);
            owner->m_widget->activateWindow();
        }
    }
    return state->code;
}

void CWindowWnd::Close(UINT nRet)
{
    // From any thread: the close runs on the UI thread through WM_CLOSE.
    const HWND hwnd = m_impl->m_hwnd;
    if (!hwnd)
        return;
    detail::Window_Post(hwnd, WM_CLOSE, nRet, 0);
}

void CWindowWnd::CenterWindow()
{
    DUI_GUARD_VOID();
    QWidget* w = m_impl->m_widget;
    if (!w)
        return;
    const RECT work = DesktopWorkArea_get();
    QRect area = detail::ToQRect(work);
    if (CWindowImpl* owner = detail::Window_Find(m_impl->m_ownerHwnd); owner && owner->m_widget && owner->m_widget->isVisible())
        area = owner->m_widget->frameGeometry();
    // Centres over a visible owner, else in the work area, and then keeps the result inside the
    // work area. Take a work area of 1920 x 1080 and a window 640 wide: over an owner spanning x
    // 1600 to 1919 the centre is 1759, which gives 1439, and the limit 1920 - 640 pulls it back to
    // 1280.
    QPoint pos(area.center().x() - w->width() / 2, area.center().y() - w->height() / 2);
    const QRect bounds = detail::ToQRect(work);
    // The lower bound is applied last and so wins: a window wider than the work area starts at its
    // left edge and runs over on the right. Qt's right() is the last pixel inside, hence the + 1.
    pos.setX(std::max(bounds.left(), std::min(pos.x(), bounds.right() + 1 - w->width())));
    pos.setY(std::max(bounds.top(), std::min(pos.y(), bounds.bottom() + 1 - w->height())));
    w->move(pos);
}

void CWindowWnd::SetIcon(UINT) {}

bool CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return detail::Window_Post(m_impl->m_hwnd, uMsg, wParam, lParam);
}

// Runs the whole dispatch before it returns, on the calling thread, unlike PostMessage, which
// queues. The window may be gone when this returns.
LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    DUI_GUARD(0);
    if (!m_impl->m_hwnd)
        return 0;
    return m_impl->Dispatch(uMsg, wParam, lParam);
}

void CWindowWnd::ResizeClient(int cx, int cy)
{
    DUI_GUARD_VOID();
    QWidget* w = m_impl->m_widget;
    if (!w)
        return;
    // A negative side keeps its present length: -1, 300 on a 640 x 480 window gives 640 x 300.
    w->resize(cx < 0 ? w->width() : cx, cy < 0 ? w->height() : cy);
}

RECT CWindowWnd::GetClientRect() const
{
    QWidget* w = m_impl->m_widget;
    return w ? RECT{0, 0, w->width(), w->height()} : RECT{};
}

// In screen coordinates with the frame included, while GetClientRect starts at 0, 0 and leaves the
// frame out. Both give an empty rectangle when there is no widget.
RECT CWindowWnd::GetWindowRect() const
{
    QWidget* w = m_impl->m_widget;
    return w ? detail::FromQRect(w->frameGeometry()) : RECT{};
}

// Without a widget, before Create or after Destroy, these four answer false and the window text is
// empty.
bool CWindowWnd::IsWindowVisible() const { return m_impl->m_widget && m_impl->m_widget->isVisible(); }
bool CWindowWnd::IsWindowEnabled() const { return m_impl->m_widget && m_impl->m_widget->isEnabled(); }
bool CWindowWnd::IsZoomed() const { return m_impl->m_widget && m_impl->m_widget->isMaximized(); }
bool CWindowWnd::IsIconic() const { return m_impl->m_widget && m_impl->m_widget->isMinimized(); }
CDuiString CWindowWnd::GetWindowText() const { return m_impl->m_widget ? CDuiString(detail::FromQ(m_impl->m_widget->windowTitle())) : CDuiString(); }

LPCTSTR CWindowWnd::GetSuperClassName() const { return nullptr; }
UINT CWindowWnd::GetClassStyle() const { return 0; }

// The end of the chain, for messages that nobody before has handled. Messages without a case give
// 0.
LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM)
{
    QWidget* w = m_impl->m_widget;
    switch (uMsg)
    {
    case WM_CLOSE:
        // What nobody kept: the window is destroyed.
        m_impl->Destroy(true);
        return 0;
    case WM_SYSCOMMAND:
        if (!w)
            return 0;
        if (wParam == SC_MINIMIZE)
            w->showMinimized();
        else if (wParam == SC_MAXIMIZE)
            w->showMaximized();
        else if (wParam == SC_RESTORE)
            w->showNormal();
        else if (wParam == SC_CLOSE)
            Close(0);
        return 0;
    default:
        return 0;
    }
}

void CWindowWnd::OnFinalMessage(HWND) {}

// --- WindowImplBase ----------------------------------------------------------------------------------
WindowImplBase::WindowImplBase() { m_impl->m_manager = &m_pm; }

// Destroy uses the manager for focus, timers and the control tree, so it has to run while m_pm
// still exists. It leaves the handle null, and the base destructor then skips its own Destroy.
WindowImplBase::~WindowImplBase()
{
    // The window goes before the paint manager and its controls.
    if (m_impl->m_hwnd)
        m_impl->Destroy(false, true);
    m_impl->m_manager = nullptr;
}

void WindowImplBase::InitWindow() {}

void WindowImplBase::OnFinalMessage(HWND)
{
    // Undoes the two registrations made in OnCreate. An override that does not call this one
    // leaves both in place.
    m_pm.RemovePreMessageFilter(this);
    m_pm.RemoveNotifier(this);
}

void WindowImplBase::Notify(TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_CLICK)
        OnClick(msg);
}

// Gives the title row its behaviour by control name alone: a skin only has to name its buttons so.
// Close is posted, while the other three are sent at once and pass through OnSysCommand.
void WindowImplBase::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    const CDuiString name = msg.pSender->GetName();
    if (name == L"closebtn")
        Close();
    else if (name == L"minbtn")
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (name == L"maxbtn")
        SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (name == L"restorebtn")
        SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
}

CDuiString WindowImplBase::GetSkinFolder() { return CDuiString(); }
UINT WindowImplBase::GetClassStyle() const { return CS_DBLCLKS; }

// TRUE means the key is used up. Escape posts a close; Return is left to the normal handling. An
// override can change either, since MessageHandler asks here for both keys.
LRESULT WindowImplBase::ResponseDefaultKeyEvent(WPARAM wParam)
{
    if (wParam == VK_RETURN)
        return FALSE;
    if (wParam == VK_ESCAPE)
    {
        Close();
        return TRUE;
    }
    return FALSE;
}

int WindowImplBase::GetResourceType() const { return 1; }
LPCTSTR WindowImplBase::GetZIPFileName() const { return L""; }
LPCTSTR WindowImplBase::GetResourceID() const { return L""; }
CControlUI* WindowImplBase::CreateControl(LPCTSTR) { return nullptr; }

// Registered as a pre-message filter, so it sees Return and Escape before OnKeyDown. When the key
// was used, bHandled stops the message here; otherwise the flag is left as it came.
LRESULT WindowImplBase::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled)
{
    if (uMsg == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE))
    {
        if (ResponseDefaultKeyEvent(wParam))
            bHandled = true;
    }
    return 0;
}

// This default and the similar ones below clear bHandled, so the message goes on to
// HandleCustomMessage and then to CWindowWnd::HandleMessage, which for WM_CLOSE destroys the
// window. An override that leaves bHandled TRUE keeps the window open.
LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnNcPaint(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnMouseWheel(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnMouseHover(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnChar(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if (wParam == SC_CLOSE)
    {
        bHandled = TRUE;
        Close(0);
        return 0;
    }
    // bHandled stays TRUE as HandleMessage set it, so the base handling called here is not run a
    // second time.
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}
// Runs inside Create, before the caller has the handle. The manager gets its window first, then
// the skin is loaded and attached, and InitWindow comes last so that an override can already look
// up controls. Without a root the rest still runs.
LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    KLOG_SCOPE();
    bHandled = TRUE;
    m_pm.Init(GetHWND(), GetWindowClassName());
    m_pm.AddPreMessageFilter(this);
    CDuiString relative = GetSkinFolder();
    // Folder and file are joined as they are, so the folder must bring its own separator: "skin"
    // and "main.xml" would give "skinmain.xml".
    relative += GetSkinFile().GetData();
    const CDuiString file = CPaintManagerUI::FindResourceFile(relative);
    if (CControlUI* root = win_LoadSkin(file, m_pm, this))
        m_pm.AttachDialog(root);
    m_pm.AddNotifier(this);
    InitWindow();
    return 0;
}
LRESULT WindowImplBase::OnKeyDown(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnKillFocus(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnSetFocus(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnLButtonDown(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LRESULT WindowImplBase::HandleCustomMessage(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}
LONG WindowImplBase::GetStyle() { return static_cast<LONG>(m_impl->m_style & ~WS_CAPTION); }

LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lRes = 0;
    // Starts as TRUE, so an override that never touches the flag counts as having handled the
    // message. Handlers that want the default to follow must set it to FALSE themselves.
    BOOL bHandled = TRUE;
    switch (uMsg)
    {
    case WM_CREATE: lRes = OnCreate(uMsg, wParam, lParam, bHandled); break;
    case WM_CLOSE: lRes = OnClose(uMsg, wParam, lParam, bHandled); break;
    case WM_DESTROY: lRes = OnDestroy(uMsg, wParam, lParam, bHandled); break;
    case WM_NCACTIVATE: lRes = OnNcActivate(uMsg, wParam, lParam, bHandled); break;
    case WM_SIZE: lRes = OnSize(uMsg, wParam, lParam, bHandled); break;
    case WM_CHAR: lRes = OnChar(uMsg, wParam, lParam, bHandled); break;
    case WM_SYSCOMMAND: lRes = OnSysCommand(uMsg, wParam, lParam, bHandled); break;
    case WM_KEYDOWN: lRes = OnKeyDown(uMsg, wParam, lParam, bHandled); break;
    case WM_KILLFOCUS: lRes = OnKillFocus(uMsg, wParam, lParam, bHandled); break;
    case WM_SETFOCUS: lRes = OnSetFocus(uMsg, wParam, lParam, bHandled); break;
    case WM_LBUTTONUP: lRes = OnLButtonUp(uMsg, wParam, lParam, bHandled); break;
    case WM_LBUTTONDOWN: lRes = OnLButtonDown(uMsg, wParam, lParam, bHandled); break;
    case WM_MOUSEMOVE: lRes = OnMouseMove(uMsg, wParam, lParam, bHandled); break;
    case WM_MOUSEWHEEL: lRes = OnMouseWheel(uMsg, wParam, lParam, bHandled); break;
    default: bHandled = FALSE; break;
    }
    if (bHandled)
        return lRes;
    // Gets messages without a case above and also those whose handler cleared the flag, so an
    // override can see WM_SIZE or WM_CLOSE here too and must tell them apart by uMsg.
    lRes = HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    if (bHandled)
        return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}
} // namespace DuiLib
