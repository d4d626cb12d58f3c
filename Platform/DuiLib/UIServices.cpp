// The layer's services: the UI thread and its post queue, the dispatch depth and deferred
// destruction, input state and the pressed control, the window registry, the Windows calls that
// need the toolkit, pop-up menus and file dialogs, and the test hooks.
#include "DuiInternal.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <set>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace DuiLib
{
namespace
{
std::mutex g_svcHookMutex;
std::function<void(const char*)> g_svcViolationHandler;
std::function<short(int)> g_svcKeyStateOverride;
std::function<void(CWindowWnd*, bool)> g_svcModalObserver;

int g_svcDispatchDepth = 0;
// Detached controls waiting for the end of the outermost dispatch, with the manager they left.
struct SPendingDestroy
{
    CControlUI* control = nullptr;
    CPaintManagerUI* from = nullptr;
};
std::vector<SPendingDestroy> g_svcPendingDestroy;
std::multiset<QWidget*> g_svcBusyWidgets;
// The controls that CControlGuard objects on the stack hold (null once destroyed), innermost last.
std::vector<CControlUI*> g_svcGuarded;
bool g_svcFlushQueued = false;

Qt::KeyboardModifiers g_svcModifiers;
POINT g_svcLastMouse{};
std::set<int> g_svcKeysDown;

CControlUI* g_svcPressed = nullptr;
bool g_svcLostRelease = false;

std::mutex g_svcWindowMutex;
std::map<HWND, CWindowImpl*> g_svcWindows;
std::vector<HWND> g_svcWindowOrder;
uintptr_t g_svcNextHwnd = 0x1000;
std::vector<CWindowWnd*> g_svcModalStack;

std::atomic<int64_t> g_svcTimerHorizon{INT64_MAX};

bool svc_IsUiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool svc_WidgetIsBusy(CControlUI* control)
{
    if (g_svcBusyWidgets.empty())
        return false;
    QWidget* w = control->impl() ? control->impl()->WidgetIfAny() : nullptr;
    if (!w)
        return false;
    for (QWidget* busy : g_svcBusyWidgets)
    {
        if (busy == w || w->isAncestorOf(busy))
            return true;
    }
    return false;
}

void svc_FlushPending()
{
    // A widget whose own handler still runs is destroyed right after it returns.
    std::vector<SPendingDestroy> later;
    while (!g_svcPendingDestroy.empty())
    {
        std::vector<SPendingDestroy> now;
        now.swap(g_svcPendingDestroy);
        for (const SPendingDestroy& p : now)
        {
            if (svc_WidgetIsBusy(p.control))
                later.push_back(p);
            else
                delete p.control;
        }
    }
    if (!later.empty())
    {
        g_svcPendingDestroy = later;
        if (!g_svcFlushQueued)
        {
            g_svcFlushQueued = true;
            detail::Ui_Post([] {
                g_svcFlushQueued = false;
                if (g_svcDispatchDepth == 0)
                    svc_FlushPending();
            });
        }
    }
}

void svc_SendLostRelease()
{
    CControlUI* c = g_svcPressed;
    if (!c)
        return;
    g_svcPressed = nullptr;
    TEventUI ev;
    ev.Type = UIEVENT_BUTTONUP;
    ev.pSender = c;
    ev.dwTimestamp = static_cast<uint64_t>(CTiberonClock::Now_ms());
    ev.ptMouse = g_svcLastMouse;
    ev.wKeyState = detail::KeyStateBits();
    detail::CDispatchScope scope;
    g_svcLostRelease = true;
    c->Event(ev);
    g_svcLostRelease = false;
}

bool svc_InSubtree(CControlUI* c, CControlUI* root)
{
    for (CControlUI* p = c; p; p = p->GetParent())
    {
        if (p == root)
            return true;
    }
    return false;
}

// Receives the layer's queued calls on the UI thread.
class DuiPumpObject : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User + 731)
        {
            auto* call = static_cast<DuiCallEvent*>(e);
            detail::CDispatchScope scope;
            if (call->fn)
                call->fn();
            return true;
        }
        return QObject::event(e);
    }

    class DuiCallEvent : public QEvent
    {
    public:
        explicit DuiCallEvent(std::function<void()> f) : QEvent(static_cast<QEvent::Type>(QEvent::User + 731)), fn(std::move(f)) {}
        std::function<void()> fn;
    };
};

std::mutex g_svcPumpMutex;
QPointer<DuiPumpObject> g_svcPump;

DuiPumpObject* svc_Pump()
{
    std::lock_guard<std::mutex> lock(g_svcPumpMutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!g_svcPump)
    {
        auto* pump = new DuiPumpObject();
        pump->moveToThread(app->thread());
        pump->setParent(app);
        g_svcPump = pump;
    }
    return g_svcPump.data();
}
} // namespace

// --- threads ---------------------------------------------------------------------------------------
bool IsUiThread() { return svc_IsUiThread(); }

bool UiThread_Post(std::function<void()> fn)
{
    KLOG_SCOPE();
    if (!detail::Ui_Post(std::move(fn)))
    {
        KLOG(Error) << "failure: no UI event loop to post to";
        return false;
    }
    return true;
}

namespace detail
{
bool UiThread_Check(const char* call)
{
    if (svc_IsUiThread())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: UI layer call " << call << " off the UI thread ignored";
    std::function<void(const char*)> handler;
    {
        std::lock_guard<std::mutex> lock(g_svcHookMutex);
        handler = g_svcViolationHandler;
    }
    if (handler)
        handler(call);
    return false;
}

bool Ui_Post(std::function<void()> fn)
{
    DuiPumpObject* pump = svc_Pump();
    if (!pump)
        return false;
    QCoreApplication::postEvent(pump, new DuiPumpObject::DuiCallEvent(std::move(fn)));
    return true;
}

// --- texts -------------------------------------------------------------------------------------------
QString ToQ(LPCTSTR text) { return text ? QString::fromWCharArray(text) : QString(); }
QString ToQ(const std::wstring& text) { return QString::fromStdWString(text); }
std::wstring FromQ(const QString& text) { return text.toStdWString(); }
QRect ToQRect(const RECT& rc) { return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top); }
RECT FromQRect(const QRect& rc) { return RECT{rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()}; }
QColor ToQColor(DWORD argb) { return QColor::fromRgba(static_cast<QRgb>(argb)); }

bool ParseBool(LPCTSTR value)
{
    const QString v = ToQ(value).trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes");
}

RECT ParseRect(LPCTSTR value)
{
    const QStringList parts = ToQ(value).split(QLatin1Char(','));
    int n[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        n[i] = parts[i].trimmed().toInt();
    return RECT{n[0], n[1], n[2], n[3]};
}

SIZE ParseSize(LPCTSTR value)
{
    const QStringList parts = ToQ(value).split(QLatin1Char(','));
    SIZE s{};
    if (!parts.empty())
        s.cx = parts[0].trimmed().toInt();
    if (parts.size() > 1)
        s.cy = parts[1].trimmed().toInt();
    return s;
}

DWORD ParseColor(LPCTSTR value)
{
    QString v = ToQ(value).trimmed();
    bool ok = false;
    if (v.startsWith(QLatin1Char('#')))
        return static_cast<DWORD>(v.mid(1).toUInt(&ok, 16));
    if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return static_cast<DWORD>(v.mid(2).toUInt(&ok, 16));
    return static_cast<DWORD>(v.toUInt(&ok, 10));
}

// --- dispatch ----------------------------------------------------------------------------------------
CDispatchScope::CDispatchScope() { ++g_svcDispatchDepth; }
CDispatchScope::~CDispatchScope()
{
    if (--g_svcDispatchDepth == 0 && !g_svcPendingDestroy.empty())
        svc_FlushPending();
}
int DispatchDepth() { return g_svcDispatchDepth; }

void DeferDestroy(CControlUI* control, CPaintManagerUI* from)
{
    if (!control)
        return;
    g_svcPendingDestroy.push_back(SPendingDestroy{.control = control, .from = from});
    if (g_svcDispatchDepth == 0)
        svc_FlushPending();
}

void DestroyPending_Of(CPaintManagerUI* manager)
{
    // A destructor may queue more of the same window's controls: until none is left.
    for (;;)
    {
        auto it = std::find_if(g_svcPendingDestroy.begin(), g_svcPendingDestroy.end(), [manager](const SPendingDestroy& p) { return p.from == manager; });
        if (it == g_svcPendingDestroy.end())
            return;
        CControlUI* control = it->control;
        g_svcPendingDestroy.erase(it);
        delete control;
    }
}

bool Widget_IsBusy(QWidget* widget)
{
    for (QWidget* busy : g_svcBusyWidgets)
    {
        if (busy == widget || (widget && widget->isAncestorOf(busy)))
            return true;
    }
    return false;
}

CControlGuard::CControlGuard(CControlUI* control) : m_slot(g_svcGuarded.size()) { g_svcGuarded.push_back(control); }
CControlGuard::~CControlGuard() { g_svcGuarded.resize(m_slot); }
bool CControlGuard::Alive() const { return g_svcGuarded[m_slot] != nullptr; }

void ControlGuards_Forget(CControlUI* control)
{
    for (CControlUI*& held : g_svcGuarded)
    {
        if (held == control)
            held = nullptr;
    }
}

void Widget_Free(QWidget* widget)
{
    if (!widget)
        return;
    if (!Widget_IsBusy(widget))
    {
        delete widget;
        return;
    }
    // Its own handler is still on the stack (its window went from inside it).
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

CBusyWidget::CBusyWidget(QWidget* widget) : m_widget(widget) { g_svcBusyWidgets.insert(widget); }
CBusyWidget::~CBusyWidget()
{
    auto it = g_svcBusyWidgets.find(m_widget);
    if (it != g_svcBusyWidgets.end())
        g_svcBusyWidgets.erase(it);
}

// --- input state ------------------------------------------------------------------------------------
void Input_Record(Qt::KeyboardModifiers modifiers, const POINT* windowPoint)
{
    g_svcModifiers = modifiers;
    if (windowPoint)
        g_svcLastMouse = *windowPoint;
}

void Key_Record(int virtualKey, bool down)
{
    if (virtualKey <= 0)
        return;
    if (down)
        g_svcKeysDown.insert(virtualKey);
    else
        g_svcKeysDown.erase(virtualKey);
}

POINT LastMousePoint() { return g_svcLastMouse; }

WORD KeyStateBits()
{
    WORD bits = 0;
    if (g_svcModifiers & Qt::ShiftModifier)
        bits |= MK_SHIFT;
    if (g_svcModifiers & Qt::ControlModifier)
        bits |= MK_CONTROL;
    return bits;
}

int VirtualKey_FromQt(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey)
    {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// --- pressed control --------------------------------------------------------------------------------
void Pressed_Set(CControlUI* control) { g_svcPressed = control; }
CControlUI* Pressed_Get() { return g_svcPressed; }
bool Pressed_IsLostRelease() { return g_svcLostRelease; }

void Pressed_Release_IfIn(CControlUI* subtreeRoot)
{
    if (g_svcPressed && (!subtreeRoot || svc_InSubtree(g_svcPressed, subtreeRoot)))
        svc_SendLostRelease();
}

void Pressed_Release_IfManager(CPaintManagerUI* manager)
{
    if (g_svcPressed && g_svcPressed->GetManager() == manager)
        svc_SendLostRelease();
}

void Pressed_Release_Any() { svc_SendLostRelease(); }

void Focus_Release_IfIn(CControlUI* subtreeRoot)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* w = subtreeRoot && subtreeRoot->impl() ? subtreeRoot->impl()->WidgetIfAny() : nullptr;
    if (!focus || !w || (focus != w && !w->isAncestorOf(focus)))
        return;
    // The focus-out reaches the control now, while its page can still hear it.
    detail::CDispatchScope scope;
    focus->clearFocus();
}

void Input_Release_IfIn(CControlUI* subtreeRoot)
{
    // What the handlers remove meanwhile waits until both went out.
    detail::CDispatchScope scope;
    Pressed_Release_IfIn(subtreeRoot);
    Focus_Release_IfIn(subtreeRoot);
}

// --- windows -----------------------------------------------------------------------------------------
HWND Window_Register(CWindowImpl* impl)
{
    std::lock_guard<std::mutex> lock(g_svcWindowMutex);
    HWND h = reinterpret_cast<HWND>(g_svcNextHwnd);
    g_svcNextHwnd += 0x10;
    g_svcWindows[h] = impl;
    g_svcWindowOrder.push_back(h);
    return h;
}

void Window_Unregister(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(g_svcWindowMutex);
    g_svcWindows.erase(hwnd);
    g_svcWindowOrder.erase(std::remove(g_svcWindowOrder.begin(), g_svcWindowOrder.end(), hwnd), g_svcWindowOrder.end());
}

CWindowImpl* Window_Find(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(g_svcWindowMutex);
    auto it = g_svcWindows.find(hwnd);
    return it == g_svcWindows.end() ? nullptr : it->second;
}

bool Window_Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> lock(g_svcWindowMutex);
        if (!hwnd || g_svcWindows.find(hwnd) == g_svcWindows.end())
            return false;
    }
    // Looked up again on the UI thread: the window may be gone by then.
    return Ui_Post([hwnd, msg, wParam, lParam] {
        if (CWindowImpl* impl = Window_Find(hwnd))
            impl->Dispatch(msg, wParam, lParam);
    });
}

std::vector<CWindowImpl*> Windows_All()
{
    std::lock_guard<std::mutex> lock(g_svcWindowMutex);
    std::vector<CWindowImpl*> out;
    for (HWND h : g_svcWindowOrder)
        out.push_back(g_svcWindows[h]);
    return out;
}

std::vector<CWindowImpl*> Windows_OwnedBy(HWND owner)
{
    std::vector<CWindowImpl*> out;
    for (CWindowImpl* w : Windows_All())
    {
        if (w->m_ownerHwnd == owner)
            out.push_back(w);
    }
    return out;
}

void Modal_Push(CWindowWnd* window) { g_svcModalStack.push_back(window); }
void Modal_Pop(CWindowWnd* window)
{
    auto it = std::find(g_svcModalStack.rbegin(), g_svcModalStack.rend(), window);
    if (it != g_svcModalStack.rend())
        g_svcModalStack.erase(std::next(it).base());
}
void Modal_Notify(CWindowWnd* window, bool entered)
{
    std::function<void(CWindowWnd*, bool)> observer;
    {
        std::lock_guard<std::mutex> lock(g_svcHookMutex);
        observer = g_svcModalObserver;
    }
    if (observer)
        observer(window, entered);
}
} // namespace detail

// --- pop-up menus and file dialogs ----------------------------------------------------------------
namespace
{
void svc_MenuFill(QMenu* menu, const std::vector<SPopupMenuItem>& items, std::shared_ptr<int> chosen)
{
    for (const SPopupMenuItem& item : items)
    {
        if (item.separator)
        {
            menu->addSeparator();
            continue;
        }
        if (!item.children.empty())
        {
            QMenu* sub = menu->addMenu(detail::ToQ(item.text));
            sub->setEnabled(item.enabled);
            svc_MenuFill(sub, item.children, chosen);
            continue;
        }
        QAction* action = menu->addAction(detail::ToQ(item.text));
        action->setEnabled(item.enabled);
        action->setCheckable(item.checkable || item.checked);
        action->setChecked(item.checked);
        action->setData(item.id);
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [chosen, id] { *chosen = id; });
    }
}
} // namespace

bool PopupMenu_Show(HWND owner, POINT clientPoint, std::vector<SPopupMenuItem> items, std::function<void(int)> chosen)
{
    KLOG_SCOPE();
    DUI_GUARD(false);
    CWindowImpl* window = detail::Window_Find(owner);
    if (!window || !window->m_widget)
    {
        KLOG(Error) << "failure: menu owner window is gone";
        return false;
    }
    // The menu takes the mouse: a held button's release is lost to it.
    detail::Pressed_Release_Any();
    auto result = std::make_shared<int>(-1);
    auto* menu = new QMenu(window->m_widget);
    menu->setObjectName(QStringLiteral("DuiPopupMenu"));
    svc_MenuFill(menu, items, result);
    auto reported = std::make_shared<bool>(false);
    const auto report = [result, reported, chosen] {
        if (*reported)
            return;
        *reported = true;
        if (chosen)
            chosen(*result);
    };
    QPointer<QMenu> guard(menu);
    QObject::connect(menu, &QMenu::aboutToHide, menu, [report, guard] {
        // The triggered action is reported after the menu has hidden and run its own handling; the
        // menu frees itself then.
        detail::Ui_Post([report, guard] {
            if (guard)
                guard->deleteLater();
            report();
        });
    });
    // A menu whose window closes while it is open goes with the window without hiding first: that
    // is a dismissal too, reported the same way (once).
    QObject::connect(menu, &QObject::destroyed, [report] { detail::Ui_Post(report); });
    menu->popup(window->m_widget->mapToGlobal(QPoint(clientPoint.x, clientPoint.y)));
    return true;
}

bool FileDialog_Run(HWND owner, const SFileDialogRequest& request, std::vector<std::wstring>& chosen)
{
    KLOG_SCOPE();
    DUI_GUARD(false);
    chosen.clear();
    CWindowImpl* window = detail::Window_Find(owner);
    detail::Pressed_Release_Any();
    QFileDialog dialog(window ? window->m_widget : nullptr, detail::ToQ(request.title), detail::ToQ(request.startPath));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // As the platform's own dialog: only its owner window is blocked meanwhile.
    dialog.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.folder)
    {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    }
    else if (request.save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& f : request.filters)
    {
        QString patterns = detail::ToQ(f.second);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << detail::ToQ(f.first) + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultSuffix.empty())
        dialog.setDefaultSuffix(detail::ToQ(request.defaultSuffix));
    int result = QDialog::Rejected;
    {
        // The owner is not destroyed while the loop runs (the rule in the header).
        const detail::CDialogRun run(window ? owner : nullptr, &dialog);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return false;
    for (const QString& f : dialog.selectedFiles())
        chosen.push_back(detail::FromQ(f));
    return !chosen.empty();
}

RECT DesktopWorkArea_get()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return RECT{0, 0, 1024, 768};
    return detail::FromQRect(screen->availableGeometry());
}

// --- test hooks ------------------------------------------------------------------------------------
namespace TestHooks
{
void KeyState_Override(std::function<short(int)> keyState)
{
    std::lock_guard<std::mutex> lock(g_svcHookMutex);
    g_svcKeyStateOverride = std::move(keyState);
}
void ThreadViolation_Handler_Set(std::function<void(const char*)> handler)
{
    std::lock_guard<std::mutex> lock(g_svcHookMutex);
    g_svcViolationHandler = std::move(handler);
}
void ModalObserver_Set(std::function<void(CWindowWnd*, bool)> observer)
{
    std::lock_guard<std::mutex> lock(g_svcHookMutex);
    g_svcModalObserver = std::move(observer);
}
std::vector<CWindowWnd*> ModalWindows_list() { return g_svcModalStack; }
std::vector<CWindowWnd*> Windows_list()
{
    std::vector<CWindowWnd*> out;
    for (CWindowImpl* w : detail::Windows_All())
        out.push_back(w->m_owner);
    return out;
}
CWindowWnd* Window_of(HWND hWnd)
{
    CWindowImpl* w = detail::Window_Find(hWnd);
    return w ? w->m_owner : nullptr;
}
QWidget* Widget_of(CControlUI* control) { return control && control->impl() ? control->impl()->Widget() : nullptr; }
QWidget* Widget_of(HWND hWnd)
{
    CWindowImpl* w = detail::Window_Find(hWnd);
    return w ? w->m_widget : nullptr;
}
CControlUI* Control_of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
    {
        const QVariant v = w->property("duiControl");
        if (v.isValid())
            return reinterpret_cast<CControlUI*>(v.value<quintptr>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}
CControlUI* PressedControl_get() { return g_svcPressed; }
void TimerHorizon_Set(int64_t clockMs)
{
    g_svcTimerHorizon = clockMs;
    detail::Timers_Reschedule();
}
int64_t TimerHorizon_get() { return g_svcTimerHorizon; }
} // namespace TestHooks
} // namespace DuiLib

// --- Windows calls that need the toolkit ------------------------------------------------------------
short GetKeyState(int virtualKey)
{
    std::function<short(int)> over;
    {
        std::lock_guard<std::mutex> lock(DuiLib::g_svcHookMutex);
        over = DuiLib::g_svcKeyStateOverride;
    }
    if (over)
        return over(virtualKey);
    bool down = DuiLib::g_svcKeysDown.count(virtualKey) != 0;
    if (virtualKey == VK_CONTROL)
        down = down || (DuiLib::g_svcModifiers & Qt::ControlModifier);
    else if (virtualKey == VK_SHIFT)
        down = down || (DuiLib::g_svcModifiers & Qt::ShiftModifier);
    else if (virtualKey == VK_MENU)
        down = down || (DuiLib::g_svcModifiers & Qt::AltModifier);
    return down ? static_cast<short>(0x8000) : 0;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    const QPoint p = QCursor::pos();
    point->x = p.x();
    point->y = p.y();
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point)
{
    if (!point || !DuiLib::detail::UiThread_Check(__func__))
        return FALSE;
    DuiLib::CWindowImpl* w = DuiLib::detail::Window_Find(window);
    if (!w || !w->m_widget)
        return FALSE;
    const QPoint p = w->m_widget->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    if (!point || !DuiLib::detail::UiThread_Check(__func__))
        return FALSE;
    DuiLib::CWindowImpl* w = DuiLib::detail::Window_Find(window);
    if (!w || !w->m_widget)
        return FALSE;
    const QPoint p = w->m_widget->mapToGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    point->y = p.y();
    return TRUE;
}

HCURSOR LoadCursor(HINSTANCE, int cursorId)
{
    // The id is the handle: SetCursor maps it to the toolkit's shape.
    return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(cursorId));
}

namespace
{
HCURSOR s_svcCurrentCursor = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(IDC_ARROW));
} // namespace

HCURSOR GetCursor()
{
    return s_svcCurrentCursor;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    if (!DuiLib::detail::UiThread_Check(__func__))
        return nullptr;
    const HCURSOR previous = s_svcCurrentCursor;
    s_svcCurrentCursor = cursor;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (static_cast<int>(reinterpret_cast<uintptr_t>(cursor)))
    {
    case IDC_SIZEWE: shape = Qt::SizeHorCursor; break;
    case IDC_SIZENS: shape = Qt::SizeVerCursor; break;
    case IDC_SIZENWSE: shape = Qt::SizeFDiagCursor; break;
    case IDC_SIZENESW: shape = Qt::SizeBDiagCursor; break;
    case IDC_HAND: shape = Qt::PointingHandCursor; break;
    default: shape = Qt::ArrowCursor; break;
    }
    const QPoint global = QCursor::pos();
    if (QWidget* under = QApplication::widgetAt(global))
        under->setCursor(QCursor(shape));
    return previous;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DuiLib::detail::Window_Post(window, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL SystemParametersInfoW(UINT action, UINT, void* data, UINT)
{
    if (action != SPI_GETWORKAREA || !data)
        return FALSE;
    *static_cast<RECT*>(data) = DuiLib::DesktopWorkArea_get();
    return TRUE;
}
