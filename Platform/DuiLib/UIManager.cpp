// The paint manager: root, layout, notifications, filters, timers on the clock, images, fonts,
// option groups, default attributes, and the instance and resource paths with the case-insensitive
// look-up of skin files.
#include "DuiInternal.h"
#include "FileHelper.h"
#include "UITestCounts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace DuiLib
{
namespace
{
// Keeps process-wide state next to the per-window managers: the resource path, the instance handle
// and one timer list shared by all managers are globals, while fonts, images, notifiers, filters
// and option groups sit in each manager's impl. SetTimer puts entries in the shared list, one
// single-shot QTimer is armed for the earliest of them, and its timeout sends the due ticks
// through SendNotify and arms it again. Handlers may remove listeners or destroy the manager while
// a message is being delivered, so the dispatch loops work on copies and re-check a shared alive
// flag. Layout requests are merged into one posted call that finds its window again by handle.
CDuiString g_mgrResourcePath;
HINSTANCE g_mgrInstance = nullptr;

// --- timers of every window ------------------------------------------------------------------------
std::vector<STimer> g_mgrTimers;
// Rises by one for each new timer and breaks ties between equal due times, so timers due in the
// same millisecond tick in the order they were created.
uint64_t g_mgrTimerOrder = 0;
// The QTimer belongs to the application object. The QPointer turns null when the application
// deletes it, and the next schedule call then builds a new one.
QPointer<QTimer> g_mgrTimerDriver;
bool g_mgrFiring = false;

void mgr_TimersSchedule();

void mgr_TimersFire()
{
    // A handler that runs its own event loop can bring the driver's timeout back in here. The
    // inner call leaves at once, and the outer round carries on and rearms the driver when it
    // ends.
    if (g_mgrFiring)
        return;
    g_mgrFiring = true;
    detail::CDispatchScope scope;
    const int64_t horizon = TestHooks::TimerHorizon_get();
    // Caps one round at 100000 ticks. Whatever is still due then is not lost: the schedule call at
    // the end arms the driver with a wait of 0.
    for (int guard = 0; guard < 100000; ++guard)
    {
        // Read anew on each pass, because the handler of the previous tick may have taken time and
        // made further timers due.
        const int64_t now = CTiberonClock::Now_ms();
        const int64_t limit = std::min(now, horizon);
        auto it = std::min_element(g_mgrTimers.begin(), g_mgrTimers.end(), [](const STimer& a, const STimer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (it == g_mgrTimers.end() || it->due > limit)
            break;
        const int64_t elapse = std::max<int64_t>(1, it->elapse);
        // INT64_MAX means that no horizon is set. With elapse 100, due 1000 and now 1350, the next
        // due time is 1450 and the missed ticks are dropped; with now 1050 it is 1100, which keeps
        // the rhythm. Under a horizon of 1350 that the clock has reached, the other branch ticks
        // at 1000, 1100, 1200 and 1300 and stops with 1400 due.
        if (horizon == INT64_MAX && it->due + elapse <= now)
            it->due = now + elapse; // late ticks are not made up for, as on the original platform
        else
            it->due += elapse;
        // Copied out, and the due time moved on, before the notification goes out: the handler may
        // set or kill timers, which changes the vector and invalidates the iterator.
        CPaintManagerUI* pm = it->manager;
        CControlUI* control = it->control;
        const UINT id = it->id;
        // The control may be gone after an earlier tick of this round; its timers went with it.
        pm->SendNotify(control, DUI_MSGTYPE_TIMER, id, 0);
    }
    g_mgrFiring = false;
    mgr_TimersSchedule();
}

void mgr_TimersSchedule()
{
    if (!IsUiThread())
        return;
    if (!g_mgrTimerDriver)
    {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [] { mgr_TimersFire(); });
        g_mgrTimerDriver = t;
    }
    auto it = std::min_element(g_mgrTimers.begin(), g_mgrTimers.end(), [](const STimer& a, const STimer& b) { return a.due < b.due; });
    // A timer due beyond the horizon does not arm the driver, so real time alone cannot make it
    // tick.
    if (it == g_mgrTimers.end() || it->due > TestHooks::TimerHorizon_get())
    {
        g_mgrTimerDriver->stop();
        return;
    }
    // An overdue timer would give a negative wait; it is raised to 0 and fires on the next turn of
    // the event loop.
    const int64_t wait = std::max<int64_t>(0, it->due - CTiberonClock::Now_ms());
    // Due times are on the scale of CTiberonClock while QTimer counts real time, so the wait is
    // converted. Should the driver wake a little early, the round finds nothing due and simply
    // arms it again.
    const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(CTiberonClock::ToReal(std::chrono::milliseconds(wait)));
    // QTimer takes an int. A longer wait is cut to INT_MAX milliseconds, about 24 days, after
    // which the round finds nothing due and waits for the rest.
    g_mgrTimerDriver->start(static_cast<int>(std::min<int64_t>(real.count(), INT_MAX)));
}

// --- resource look-up ------------------------------------------------------------------------------
QString mgr_FindCaseless(const QString& full)
{
    // An exact hit ends the search without listing a single directory.
    if (QFileInfo::exists(full))
        return full;
    const QStringList parts = full.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A relative path is walked from the current directory, so its result starts with "./".
    QString current = full.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& part : parts)
    {
        if (part == QLatin1String("."))
            continue;
        const QString joined = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        // A segment that exists as written wins over one that differs in case, so with both "skin"
        // and "Skin" on disk the requested spelling is taken.
        if (QFileInfo::exists(joined))
        {
            current = joined;
            continue;
        }
        // Listed only for a segment whose spelling does not match. For "/opt/app/SKIN/Main.xml"
        // with "skin/main.xml" on disk, "/opt" and "/opt/app" pass directly, then "SKIN" becomes
        // "skin" and "Main.xml" becomes "main.xml".
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& e : entries)
        {
            if (e.compare(part, Qt::CaseInsensitive) == 0)
            {
                match = e;
                break;
            }
        }
        // One segment without a match in any case ends the walk; the empty string tells the caller
        // that nothing was found.
        if (match.isEmpty())
            return QString();
        current = current.endsWith(QLatin1Char('/')) ? current + match : current + QLatin1Char('/') + match;
    }
    return current;
}

// Both kinds of slash give the same cache key, so "img\a.png" and "img/a.png" share one image.
// Case is kept, so "A.png" and "a.png" are two entries even if the file look-up would lead both to
// one file. A null name maps to the empty key.
std::wstring mgr_ImageKey(LPCTSTR bitmap)
{
    std::wstring key = bitmap ? bitmap : L"";
    std::replace(key.begin(), key.end(), L'\\', L'/');
    return key;
}

// Pixels added to the size of each font at the moment it is built. Fonts that already exist keep
// their size until they are filled again.
int g_mgrFontGrowth = 0;

// Builds the QFont and the TFontInfo that describes it, replacing what the entry held. The old
// QFont is destroyed here, so an HFONT taken from the entry before is no longer valid.
void mgr_FillFontInfo(SFontEntry& entry, LPCTSTR name, int size, bool bold, bool underline, bool italic)
{
    const QString family = name && *name ? detail::ToQ(name) : detail::DefaultFontFamily();
    entry.font = std::make_unique<QFont>(family);
    // Qt rejects pixel sizes of 0 or less, hence the lower bound of 1. Size 12 with a growth of 2
    // gives 14; size 3 with a growth of -5 gives 1.
    entry.font->setPixelSize(std::max(1, size + g_mgrFontGrowth));
    entry.font->setBold(bold);
    entry.font->setUnderline(underline);
    entry.font->setItalic(italic);
    const QFontMetrics fm(*entry.font);
    // The handle is the address of the QFont owned by the entry, not a system handle. Font_Of
    // casts it back, so nothing else may be stored in this field.
    entry.info.hFont = reinterpret_cast<HFONT>(entry.font.get());
    entry.info.sFontName = detail::FromQ(family);
    // iSize keeps the requested size, without the growth, while the two metrics below are measured
    // on the font as it was really built.
    entry.info.iSize = size;
    entry.info.bBold = bold;
    entry.info.bUnderline = underline;
    entry.info.bItalic = italic;
    entry.info.tmHeight = fm.height();
    entry.info.tmAveCharWidth = fm.averageCharWidth();
}
} // namespace

namespace detail
{
// Leaves the driver armed. If it wakes for an erased timer, the round finds nothing due and arms
// it for the next one. Calling this from within a tick is allowed for, as mgr_TimersFire holds no
// iterator across the notification.
void Timers_KillControl(CControlUI* control)
{
    g_mgrTimers.erase(std::remove_if(g_mgrTimers.begin(), g_mgrTimers.end(), [control](const STimer& t) { return t.control == control; }), g_mgrTimers.end());
}

void Timers_KillManager(CPaintManagerUI* manager)
{
    g_mgrTimers.erase(std::remove_if(g_mgrTimers.begin(), g_mgrTimers.end(), [manager](const STimer& t) { return t.manager == manager; }), g_mgrTimers.end());
}

void Timers_Reschedule() { mgr_TimersSchedule(); }

QString DefaultFontFamily()
{
    // The application font needs a GUI application object; under a plain QCoreApplication, or with
    // none at all, a fixed family is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::font().family();
    return QStringLiteral("DejaVu Sans");
}

// Returns a copy, so the caller's font survives a later AddFont or RemoveFont. An unknown id
// already yields the manager's default font; the 12 pixel fallback below serves a null manager or
// one whose default font has not been built.
QFont Font_Of(CPaintManagerUI* manager, int id)
{
    if (manager)
    {
        if (TFontInfo* info = manager->GetFontInfo(id); info && info->hFont)
            return *reinterpret_cast<QFont*>(info->hFont);
    }
    QFont f(DefaultFontFamily());
    f.setPixelSize(12 + g_mgrFontGrowth);
    return f;
}
} // namespace detail

namespace TestHooks
{
void FontGrowth_Set(int pixels)
{
    g_mgrFontGrowth = pixels;
}

void Timers_FireDue()
{
    if (IsUiThread())
        mgr_TimersFire();
}

size_t Notifiers_count(const CPaintManagerUI& manager)
{
    return manager.impl()->m_notifiers.size();
}

size_t MessageFilters_count(const CPaintManagerUI& manager)
{
    return manager.impl()->m_filters.size() + manager.impl()->m_preFilters.size();
}
} // namespace TestHooks

// --- CPaintManagerImpl -------------------------------------------------------------------------------
QWidget* CPaintManagerImpl::WindowWidget() const
{
    // Looked up by handle on each call instead of keeping the widget pointer, so a window that is
    // gone gives null.
    CWindowImpl* w = m_hwnd ? detail::Window_Find(m_hwnd) : nullptr;
    return w ? w->m_widget : nullptr;
}

void CPaintManagerImpl::Layout_Now()
{
    // Cleared before anything else, even if there is nothing to lay out. A direct call thereby
    // cancels the posted one, and a Layout_Queue made during SetPos can post a fresh one.
    m_layoutQueued = false;
    QWidget* w = WindowWidget();
    if (!m_root || !w)
        return;
    detail::CDispatchScope scope;
    const RECT client{0, 0, w->width(), w->height()};
    m_root->SetPos(client, true);
    m_firstLayoutDone = true;
}

// Merges requests: ten calls before the event loop runs lead to one layout. Without a window
// handle nothing is queued.
void CPaintManagerImpl::Layout_Queue()
{
    if (m_layoutQueued || !m_hwnd)
        return;
    m_layoutQueued = true;
    // The posted call carries the handle, not this object. If the window or its manager is gone by
    // then, the look-up fails and no dead manager is touched.
    const HWND hwnd = m_hwnd;
    detail::Ui_Post([hwnd] {
        CWindowImpl* w = detail::Window_Find(hwnd);
        if (w && w->m_manager && w->m_manager->impl()->m_layoutQueued)
            w->m_manager->impl()->Layout_Now();
    });
}

void CPaintManagerImpl::WindowInit_Send()
{
    // Without a root the flag stays unset, so a later call can still send the message.
    // AttachDialog does not reset the flag when it swaps the root.
    if (m_windowInitSent || !m_root)
        return;
    // Set before sending, so a handler that leads back here does not trigger a second
    // "windowinit".
    m_windowInitSent = true;
    m_owner->SendNotify(m_root, DUI_MSGTYPE_WINDOWINIT);
}

// --- CPaintManagerUI --------------------------------------------------------------------------------
CPaintManagerUI::CPaintManagerUI() : m_impl(std::make_unique<CPaintManagerImpl>(this))
{
    if (detail::UiThread_Check("CPaintManagerUI::CPaintManagerUI"))
        mgr_FillFontInfo(m_impl->m_defaultFont, nullptr, 12, false, false, false);
}

CPaintManagerUI::~CPaintManagerUI()
{
    // The tree goes before the manager: its pages unregister from it in their destructors. A held
    // button gets its release and a focused edit its "killfocus" while the tree is still whole.
    if (m_impl->m_root && IsUiThread())
        detail::Input_Release_IfIn(m_impl->m_root);
    *m_impl->m_alive = false;
    // Timer entries hold raw pointers to the manager and its controls, so they must leave the
    // shared list before either is deleted.
    detail::Timers_KillManager(this);
    detail::DestroyPending_Of(this);
    if (CControlUI* root = m_impl->m_root)
    {
        // Emptied before the delete, so that code called from the controls' destructors does not
        // find a half-destroyed tree through the manager.
        m_impl->m_root = nullptr;
        delete root;
    }
    // A second pass for controls whose destruction was deferred while the root was being deleted.
    detail::DestroyPending_Of(this);
    m_impl->m_notifiers.clear();
    m_impl->m_filters.clear();
    m_impl->m_preFilters.clear();
    RemoveAllImages();
}

void CPaintManagerUI::SetInstance(HINSTANCE hInst) { g_mgrInstance = hInst; }
HINSTANCE CPaintManagerUI::GetInstance() { return g_mgrInstance; }

// Takes the folder of the running executable from the /proc link and ends it with a slash. If the
// link cannot be read, the result is "./".
CDuiString CPaintManagerUI::GetInstancePath()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return CDuiString(L"./");
    std::wstring dir = FileHelper::wide_path_get(exe.parent_path());
    if (dir.empty() || dir.back() != L'/')
        dir += L'/';
    return CDuiString(dir);
}

CDuiString CPaintManagerUI::GetCurrentPath()
{
    std::error_code ec;
    std::wstring dir = FileHelper::wide_path_get(std::filesystem::current_path(ec));
    if (dir.empty() || dir.back() != L'/')
        dir += L'/';
    return CDuiString(dir);
}

// Stores the path with forward slashes and one at the end, since FindResourceFile joins by plain
// concatenation: "skin\main" becomes "skin/main/". Null or empty clears it, and look-ups then
// start from the current directory.
void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath)
{
    std::wstring p = pStrPath ? pStrPath : L"";
    std::replace(p.begin(), p.end(), L'\\', L'/');
    if (!p.empty() && p.back() != L'/')
        p += L'/';
    g_mgrResourcePath = p;
}

const CDuiString& CPaintManagerUI::GetResourcePath() { return g_mgrResourcePath; }

CDuiString CPaintManagerUI::FindResourceFile(LPCTSTR pStrPath)
{
    if (!pStrPath || !*pStrPath)
        return CDuiString();
    QString p = detail::ToQ(pStrPath);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(p))
    {
        QString base = detail::ToQ(g_mgrResourcePath.GetData());
        if (base.isEmpty())
            base = QDir::currentPath() + QLatin1Char('/');
        p = base + p;
    }
    // cleanPath resolves ".." and double slashes before the walk: "/opt/app/skin/" with
    // "..\img\a.png" is looked up as "/opt/app/img/a.png". The result is empty if no file matches.
    const QString found = mgr_FindCaseless(QDir::cleanPath(p));
    return CDuiString(detail::FromQ(found));
}

void CPaintManagerUI::Init(HWND hWnd, LPCTSTR pstrName)
{
    DUI_GUARD_VOID();
    m_impl->m_hwnd = hWnd;
    m_impl->m_name = pstrName;
    // The root may have been attached before there was a window; it is brought in line with the
    // new handle here.
    if (m_impl->m_root)
        m_impl->m_root->impl()->Parent_Apply();
}
HWND CPaintManagerUI::GetPaintWindow() const { return m_impl->m_hwnd; }
HDC CPaintManagerUI::GetPaintDC() const { return nullptr; }
CDuiString CPaintManagerUI::GetName() const { return m_impl->m_name; }
// Before the window exists, or after it is gone, the stored initial size stands in for the real
// one.
SIZE CPaintManagerUI::GetClientSize() const
{
    if (QWidget* w = m_impl->WindowWidget())
        return SIZE{w->width(), w->height()};
    return m_impl->m_initSize;
}
SIZE CPaintManagerUI::GetInitSize() const { return m_impl->m_initSize; }
void CPaintManagerUI::SetInitSize(int cx, int cy)
{
    DUI_GUARD_VOID();
    m_impl->m_initSize = SIZE{cx, cy};
    // The size is stored in any case, but a width or height of 0 or less does not resize the
    // window.
    if (QWidget* w = m_impl->WindowWidget(); w && cx > 0 && cy > 0)
        w->resize(cx, cy);
}
RECT& CPaintManagerUI::GetSizeBox() { return m_impl->m_sizeBox; }
void CPaintManagerUI::SetSizeBox(RECT& rcSizeBox)
{
    DUI_GUARD_VOID();
    m_impl->m_sizeBox = rcSizeBox;
}
RECT& CPaintManagerUI::GetCaptionRect() { return m_impl->m_caption; }
void CPaintManagerUI::SetCaptionRect(RECT& rcCaption)
{
    DUI_GUARD_VOID();
    m_impl->m_caption = rcCaption;
}
SIZE CPaintManagerUI::GetRoundCorner() const { return m_impl->m_roundCorner; }
void CPaintManagerUI::SetRoundCorner(int cx, int cy)
{
    DUI_GUARD_VOID();
    m_impl->m_roundCorner = SIZE{cx, cy};
    // Posted, not sent: the widget gets the event on a later turn of the event loop, and Qt
    // deletes it after delivery.
    if (QWidget* w = m_impl->WindowWidget())
        QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
}
SIZE CPaintManagerUI::GetMinInfo() const { return m_impl->m_minInfo; }
void CPaintManagerUI::SetMinInfo(int cx, int cy)
{
    DUI_GUARD_VOID();
    m_impl->m_minInfo = SIZE{cx, cy};
    if (QWidget* w = m_impl->WindowWidget())
        w->setMinimumSize(cx, cy);
}
SIZE CPaintManagerUI::GetMaxInfo() const { return m_impl->m_maxInfo; }
void CPaintManagerUI::SetMaxInfo(int cx, int cy)
{
    DUI_GUARD_VOID();
    m_impl->m_maxInfo = SIZE{cx, cy};
    // Zero is stored but not handed to Qt, where a maximum size of 0 would squeeze the window to
    // nothing.
    if (QWidget* w = m_impl->WindowWidget(); w && cx > 0 && cy > 0)
        w->setMaximumSize(cx, cy);
}

// Makes pControl the root and retires the previous one. Attaching the current root again does not
// destroy it; it is initialised anew.
bool CPaintManagerUI::AttachDialog(CControlUI* pControl)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    if (!pControl)
    {
        KLOG(Error) << "failure: no root control";
        return false;
    }
    if (CControlUI* old = m_impl->m_root; old && old != pControl)
    {
        // Input is released while the old tree still has its manager, then the tree is detached,
        // and destroyed later. The caller may be running inside a handler of that very tree, which
        // an immediate delete would pull away.
        detail::Input_Release_IfIn(old);
        m_impl->m_root = nullptr;
        old->SetManager(nullptr, nullptr, false);
        detail::DeferDestroy(old, this);
    }
    m_impl->m_root = pControl;
    m_impl->m_firstLayoutDone = false;
    const bool ok = InitControls(pControl, nullptr);
    // Only queued, so the caller can go on changing the controls before positions are worked out.
    // With no window handle yet, nothing is queued.
    m_impl->Layout_Queue();
    return ok;
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent)
{
    DUI_GUARD(false);
    if (!pControl)
        return false;
    pControl->SetManager(this, pParent, true);
    // Init is called directly only for a control without a parent, that is, a root.
    if (!pParent)
        pControl->Init();
    return true;
}

CControlUI* CPaintManagerUI::GetRoot() const { return m_impl->m_root; }

void CPaintManagerUI::Invalidate()
{
    DUI_GUARD_VOID();
    if (QWidget* w = m_impl->WindowWidget())
        w->update();
}

void CPaintManagerUI::Invalidate(RECT& rcItem)
{
    DUI_GUARD_VOID();
    if (QWidget* w = m_impl->WindowWidget())
        w->update(detail::ToQRect(rcItem));
}

// Lays out at once, where Layout_Queue waits for the event loop; positions are up to date on
// return if there are a root and a window.
void CPaintManagerUI::UpdateLayout()
{
    DUI_GUARD_VOID();
    m_impl->Layout_Now();
}

CControlUI* CPaintManagerUI::FindControl(POINT pt) const
{
    DUI_GUARD(nullptr);
    QWidget* w = m_impl->WindowWidget();
    if (!w)
        return nullptr;
    // childAt takes the point in window coordinates and gives the innermost visible child; a point
    // over bare window gives null.
    QWidget* child = w->childAt(pt.x, pt.y);
    return child ? TestHooks::Control_of(child) : nullptr;
}

namespace
{
// Searches depth first, a container before its children and children in index order. If a name is
// used twice, the first in that order is returned.
CControlUI* mgr_FindByName(CControlUI* c, const std::wstring& name)
{
    if (!c)
        return nullptr;
    if (c->GetName() == name.c_str())
        return c;
    if (auto* box = dynamic_cast<CContainerUI*>(c))
    {
        for (int i = 0; i < box->GetCount(); ++i)
        {
            if (CControlUI* found = mgr_FindByName(box->GetItemAt(i), name))
                return found;
        }
    }
    return nullptr;
}
} // namespace

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const
{
    DUI_GUARD(nullptr);
    return pstrName ? mgr_FindByName(m_impl->m_root, pstrName) : nullptr;
}

CControlUI* CPaintManagerUI::GetFocus() const
{
    DUI_GUARD(nullptr);
    QWidget* focus = QApplication::focusWidget();
    QWidget* w = m_impl->WindowWidget();
    // Focus is application-wide in Qt, so a focused widget of another window must not be reported
    // as belonging to this manager.
    if (!focus || !w || !w->isAncestorOf(focus))
        return nullptr;
    return TestHooks::Control_of(focus);
}

void CPaintManagerUI::SetFocus(CControlUI* pControl)
{
    DUI_GUARD_VOID();
    // A null control means "no focus", but it clears the focus only if that lies within this
    // window.
    if (pControl)
        pControl->SetFocus();
    else if (QWidget* focus = QApplication::focusWidget(); focus && m_impl->WindowWidget() && m_impl->WindowWidget()->isAncestorOf(focus))
        focus->clearFocus();
}

// Keeps a raw pointer without owning it, so a notifier has to be removed before it is destroyed. A
// second registration is refused, which means that one RemoveNotifier is enough.
bool CPaintManagerUI::AddNotifier(INotifyUI* pControl)
{
    DUI_GUARD(false);
    if (!pControl)
        return false;
    auto& list = m_impl->m_notifiers;
    if (std::find(list.begin(), list.end(), pControl) != list.end())
        return false;
    list.push_back(pControl);
    return true;
}

bool CPaintManagerUI::RemoveNotifier(INotifyUI* pControl)
{
    DUI_GUARD(false);
    auto& list = m_impl->m_notifiers;
    auto it = std::find(list.begin(), list.end(), pControl);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// Delivers to the sender's OnNotify first, then to the notifiers in order of registration. They
// all get the same Msg object, so a change made by one is seen by the next.
void CPaintManagerUI::SendNotify(TNotifyUI& Msg, bool bAsync)
{
    DUI_GUARD_VOID();
    if (bAsync)
    {
        const HWND hwnd = m_impl->m_hwnd;
        // The caller's message may be gone when the posted call runs, so it works on a copy.
        TNotifyUI copy = Msg;
        CPaintManagerUI* self = this;
        if (hwnd)
        {
            detail::Ui_Post([hwnd, copy, self]() mutable {
                CWindowImpl* w = detail::Window_Find(hwnd);
                // self is only compared until the window is known to belong to it still; a manager
                // that has gone is not dereferenced.
                if (w && w->m_manager == self)
                    self->SendNotify(copy, false);
            });
            return;
        }
    }
    // Also reached for an asynchronous message when there is no window handle: it is then
    // delivered right away.
    detail::CDispatchScope scope;
    const detail::CWindowRunning running(this);
    // Mouse position and time are filled in at delivery, overwriting the caller's values; a posted
    // message carries those of the moment it arrives.
    Msg.ptMouse = detail::LastMousePoint();
    Msg.dwTimestamp = static_cast<uint64_t>(CTiberonClock::Now_ms());
    // The local shared_ptr keeps the flag alive after the manager, so it can still be read when a
    // handler has destroyed this object.
    std::shared_ptr<bool> alive = m_impl->m_alive;
    if (Msg.pSender)
        Msg.pSender->OnNotify(&Msg);
    if (!*alive)
        return;
    // Over a snapshot: a notifier removed meanwhile gets nothing more.
    const std::vector<INotifyUI*> snapshot = m_impl->m_notifiers;
    for (INotifyUI* n : snapshot)
    {
        if (!*alive)
            return;
        // The live list is consulted before each call. A notifier added during the round is not in
        // the snapshot and gets its first message next time.
        const auto& now = m_impl->m_notifiers;
        if (std::find(now.begin(), now.end(), n) == now.end())
            continue;
        n->Notify(Msg);
    }
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam, bool bAsync)
{
    DUI_GUARD_VOID();
    TNotifyUI msg;
    msg.pSender = pControl;
    msg.sType = pstrMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    SendNotify(msg, bAsync);
}

// Filters are asked in the order they were added. The list does not own them, and it is separate
// from the one for pre-message filters, so one object may be in both.
bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter)
{
    DUI_GUARD(false);
    auto& list = m_impl->m_filters;
    if (!pFilter || std::find(list.begin(), list.end(), pFilter) != list.end())
        return false;
    list.push_back(pFilter);
    return true;
}

bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter)
{
    DUI_GUARD(false);
    auto& list = m_impl->m_filters;
    auto it = std::find(list.begin(), list.end(), pFilter);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* pFilter)
{
    DUI_GUARD(false);
    auto& list = m_impl->m_preFilters;
    if (!pFilter || std::find(list.begin(), list.end(), pFilter) != list.end())
        return false;
    list.push_back(pFilter);
    return true;
}

bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* pFilter)
{
    DUI_GUARD(false);
    auto& list = m_impl->m_preFilters;
    auto it = std::find(list.begin(), list.end(), pFilter);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

namespace
{
// Asks the filters in turn until one sets handled; its result goes into lRes, which otherwise
// stays untouched. The pre flag must match the list passed as source, since it selects the live
// list for the membership check.
bool mgr_RunFilters(CPaintManagerImpl* impl, const std::vector<IMessageFilterUI*>& source, bool pre, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    std::shared_ptr<bool> alive = impl->m_alive;
    const std::vector<IMessageFilterUI*> snapshot = source;
    for (IMessageFilterUI* f : snapshot)
    {
        // Reports the message as handled if an earlier filter destroyed the manager, so that the
        // caller does not process it further; no member is read after that.
        if (!*alive)
            return true;
        const auto& now = pre ? impl->m_preFilters : impl->m_filters;
        if (std::find(now.begin(), now.end(), f) == now.end())
            continue;
        bool handled = false;
        const LRESULT r = f->MessageHandler(uMsg, wParam, lParam, handled);
        if (handled)
        {
            lRes = r;
            return true;
        }
    }
    return false;
}
} // namespace

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    DUI_GUARD(false);
    detail::CDispatchScope scope;
    return mgr_RunFilters(m_impl.get(), m_impl->m_filters, false, uMsg, wParam, lParam, lRes);
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    DUI_GUARD(false);
    detail::CDispatchScope scope;
    return mgr_RunFilters(m_impl.get(), m_impl->m_preFilters, true, uMsg, wParam, lParam, lRes);
}

// A timer is identified by its control and id together. Setting the same pair again restarts the
// existing entry with the new period and makes this manager its owner, instead of adding a second
// one.
bool CPaintManagerUI::SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse)
{
    DUI_GUARD(false);
    KLOG_SCOPE();
    if (!pControl)
    {
        KLOG(Error) << "failure: timer " << nTimerID << " without a control";
        return false;
    }
    // Under the test kit's horizon the period counts from the test's own time line, so that the ticks
    // a test advances through are exactly those due.
    const int64_t horizon = TestHooks::TimerHorizon_get();
    // With the horizon at 5000, the clock at 7000 and a period of 250, the timer is due at 5250
    // and not at 7250.
    const int64_t base = horizon != INT64_MAX ? std::min(horizon, CTiberonClock::Now_ms()) : CTiberonClock::Now_ms();
    // A period of 0 counts as 1 ms, the same lower bound that mgr_TimersFire applies to the
    // following ticks.
    const int64_t due = base + std::max<UINT>(1, uElapse);
    for (STimer& t : g_mgrTimers)
    {
        if (t.control == pControl && t.id == nTimerID)
        {
            t.manager = this;
            t.elapse = uElapse;
            t.due = due;
            mgr_TimersSchedule();
            return true;
        }
    }
    STimer t;
    t.manager = this;
    t.control = pControl;
    t.id = nTimerID;
    t.elapse = uElapse;
    t.due = due;
    t.order = ++g_mgrTimerOrder;
    g_mgrTimers.push_back(t);
    mgr_TimersSchedule();
    return true;
}

// Matches control and id, whichever manager set the timer. The result tells whether there was one;
// the driver is left as it is and finds out at its next wake-up.
bool CPaintManagerUI::KillTimer(CControlUI* pControl, UINT nTimerID)
{
    DUI_GUARD(false);
    const size_t before = g_mgrTimers.size();
    g_mgrTimers.erase(std::remove_if(g_mgrTimers.begin(), g_mgrTimers.end(), [&](const STimer& t) { return t.control == pControl && t.id == nTimerID; }), g_mgrTimers.end());
    return g_mgrTimers.size() != before;
}

void CPaintManagerUI::KillTimer(CControlUI* pControl)
{
    DUI_GUARD_VOID();
    detail::Timers_KillControl(pControl);
}

void CPaintManagerUI::RemoveAllTimers()
{
    DUI_GUARD_VOID();
    detail::Timers_KillManager(this);
}

const TImageInfo* CPaintManagerUI::GetImage(LPCTSTR bitmap) { return GetImageEx(bitmap); }

// Loads on first use and answers from the cache afterwards. A hit looks at the name alone: type
// and mask have no effect once the image is cached. A failed load leaves no entry, so the next
// request tries again.
const TImageInfo* CPaintManagerUI::GetImageEx(LPCTSTR bitmap, LPCTSTR type, DWORD mask)
{
    DUI_GUARD(nullptr);
    auto it = m_impl->m_images.find(mgr_ImageKey(bitmap));
    if (it != m_impl->m_images.end())
        return it->second.get();
    return AddImage(bitmap, type, mask);
}

const TImageInfo* CPaintManagerUI::AddImage(LPCTSTR bitmap, LPCTSTR type, DWORD mask)
{
    DUI_GUARD(nullptr);
    // Loaded before the slot is touched, so a failed reload leaves the old image in place.
    TImageInfo* info = CRenderEngine::LoadImage(bitmap, type, mask);
    if (!info)
        return nullptr;
    const std::wstring key = mgr_ImageKey(bitmap);
    auto& slot = m_impl->m_images[key];
    // Replacing an image invalidates pointers given out for it earlier. release() hands ownership
    // to FreeImage, so the smart pointer does not delete it a second time.
    if (slot)
        CRenderEngine::FreeImage(slot.release());
    slot.reset(info);
    return info;
}

bool CPaintManagerUI::RemoveImage(LPCTSTR bitmap)
{
    DUI_GUARD(false);
    auto it = m_impl->m_images.find(mgr_ImageKey(bitmap));
    if (it == m_impl->m_images.end())
        return false;
    CRenderEngine::FreeImage(it->second.release());
    m_impl->m_images.erase(it);
    return true;
}

// The smart pointers are emptied one by one through FreeImage first; clear() then drops only empty
// entries.
void CPaintManagerUI::RemoveAllImages()
{
    for (auto& entry : m_impl->m_images)
        CRenderEngine::FreeImage(entry.second.release());
    m_impl->m_images.clear();
}

HFONT CPaintManagerUI::AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    DUI_GUARD(nullptr);
    // The id -1 addresses the default font, which is kept outside the map. Any other id creates
    // its entry or overwrites the present one, which ends the life of the HFONT returned before.
    SFontEntry& entry = id == -1 ? m_impl->m_defaultFont : m_impl->m_fonts[id];
    mgr_FillFontInfo(entry, pStrFontName, nSize, bBold, bUnderline, bItalic);
    return entry.info.hFont;
}

HFONT CPaintManagerUI::GetFont(int id)
{
    TFontInfo* info = GetFontInfo(id);
    return info ? info->hFont : nullptr;
}

// Look-ups of a removed id fall back to the default font. That font is not in the map, so removing
// -1 has no effect on it.
bool CPaintManagerUI::RemoveFont(int id)
{
    DUI_GUARD(false);
    return m_impl->m_fonts.erase(id) != 0;
}

void CPaintManagerUI::RemoveAllFonts()
{
    DUI_GUARD_VOID();
    m_impl->m_fonts.clear();
}

// An id without an entry is no error: it yields the default font, and null only if that has not
// been built. The pointer refers into the entry and ends with it.
TFontInfo* CPaintManagerUI::GetFontInfo(int id)
{
    auto it = m_impl->m_fonts.find(id);
    if (it != m_impl->m_fonts.end())
        return &it->second.info;
    return GetDefaultFontInfo();
}

void CPaintManagerUI::SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic)
{
    DUI_GUARD_VOID();
    mgr_FillFontInfo(m_impl->m_defaultFont, pStrFontName, nSize, bBold, bUnderline, bItalic);
}

TFontInfo* CPaintManagerUI::GetDefaultFontInfo()
{
    // Makes up for a constructor that could not build the font off the UI thread: the first call
    // on the UI thread does so. Until then, callers must expect null.
    if (!m_impl->m_defaultFont.font && IsUiThread())
        mgr_FillFontInfo(m_impl->m_defaultFont, nullptr, 12, false, false, false);
    return m_impl->m_defaultFont.font ? &m_impl->m_defaultFont.info : nullptr;
}

DWORD CPaintManagerUI::GetDefaultDisabledColor() const { return m_impl->m_disabledColor; }
void CPaintManagerUI::SetDefaultDisabledColor(DWORD dwColor) { m_impl->m_disabledColor = dwColor; }
DWORD CPaintManagerUI::GetDefaultFontColor() const { return m_impl->m_fontColor; }
void CPaintManagerUI::SetDefaultFontColor(DWORD dwColor) { m_impl->m_fontColor = dwColor; }
DWORD CPaintManagerUI::GetDefaultSelectedBkColor() const { return m_impl->m_selectedBkColor; }
void CPaintManagerUI::SetDefaultSelectedBkColor(DWORD dwColor) { m_impl->m_selectedBkColor = dwColor; }

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList)
{
    DUI_GUARD_VOID();
    if (!pStrControlName)
        return;
    // A second call for the same name replaces the list. A null list is stored as empty text, so
    // GetDefaultAttributeList returns "" for it and null only for a name without an entry.
    m_impl->m_defaultAttributes[pStrControlName] = pStrControlAttrList ? pStrControlAttrList : L"";
}

// The returned text lives in the map and is valid until that list is replaced or removed.
LPCTSTR CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const
{
    if (!pStrControlName)
        return nullptr;
    auto it = m_impl->m_defaultAttributes.find(pStrControlName);
    return it == m_impl->m_defaultAttributes.end() ? nullptr : it->second.c_str();
}

bool CPaintManagerUI::RemoveDefaultAttributeList(LPCTSTR pStrControlName)
{
    DUI_GUARD(false);
    return pStrControlName && m_impl->m_defaultAttributes.erase(pStrControlName) != 0;
}

void CPaintManagerUI::RemoveAllDefaultAttributeList()
{
    DUI_GUARD_VOID();
    m_impl->m_defaultAttributes.clear();
}

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    DUI_GUARD(false);
    if (!pStrGroupName || !*pStrGroupName || !pControl)
        return false;
    // Creates the group on first use. The checks above come first, so a rejected call leaves no
    // empty group behind, and a new group gets its first member at once.
    auto& group = m_impl->m_optionGroups[pStrGroupName];
    if (std::find(group.begin(), group.end(), pControl) != group.end())
        return false;
    group.push_back(pControl);
    return true;
}

// Points at the live member list, in order of joining. Adding or removing members while walking it
// invalidates iterators.
const std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) const
{
    if (!pStrGroupName)
        return nullptr;
    auto it = m_impl->m_optionGroups.find(pStrGroupName);
    return it == m_impl->m_optionGroups.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl)
{
    if (!pStrGroupName)
        return;
    auto it = m_impl->m_optionGroups.find(pStrGroupName);
    if (it == m_impl->m_optionGroups.end())
        return;
    auto& group = it->second;
    group.erase(std::remove(group.begin(), group.end(), pControl), group.end());
    // The last member takes the group with it, so a pointer from GetOptionGroup is then dangling,
    // and the next call for that name returns null.
    if (group.empty())
        m_impl->m_optionGroups.erase(it);
}

void CPaintManagerUI::RemoveAllOptionGroups()
{
    DUI_GUARD_VOID();
    m_impl->m_optionGroups.clear();
}
} // namespace DuiLib
