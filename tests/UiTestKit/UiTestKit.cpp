// The UI test kit: host window, user-level input through the window system, look-up, time on the
// sped-up clock, the modal answerer, the bus recorder and offscreen rendering.
#include "UiTestKit.h"
#include "UiTestKitInternal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "CC_LocalString.h"
#include "CTiberonClock.h"
#include "UITestCounts.h"

namespace UiTestKit
{
using namespace DuiLib;

// Drives DuiLib windows as a user would: TestHooks maps a control or window handle to its Qt
// widget, QTest sends mouse and key events there, and results are read back from controls, widgets
// or rendered pixels. Input helpers pump the event queue after sending, so handlers have run
// before the test looks. Failed look-ups become gtest failures plus a false, null or empty result.
// Modal windows hold up the call that opened them, so a poll timer matches them in order with
// answers queued beforehand by expectModal(). The press state, the script and the list of modals
// seen are globals shared by the helpers.
class HostWindow::Window : public WindowImplBase
{
public:
    explicit Window(HostWindow* host) : m_host(host) {}
    LPCTSTR GetWindowClassName() const override { return L"UiTestHost"; }
    CDuiString GetSkinFile() override { return CDuiString(); }
    void InitWindow() override
    {
        // m_root stays null until this has run, which is why add() checks it as well as the
        // window. Controls under test are appended to this layout.
        m_root = new CVerticalLayoutUI();
        m_root->SetBkColor(0xFF202020);
        m_pm.AttachDialog(m_root);
    }
    void Notify(TNotifyUI& msg) override
    {
        // The flag is raised before the base class handles the message; show() waits for it to
        // know that the page has been initialised.
        if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
            m_windowInit = true;
        WindowImplBase::Notify(msg);
    }
    // The normal end of the window's life. The host's pointer is cleared first, which is what
    // close() waits for and isOpen() reports, and the object then deletes itself, so no member may
    // be touched after that.
    void OnFinalMessage(HWND hWnd) override
    {
        WindowImplBase::OnFinalMessage(hWnd);
        if (m_host)
            m_host->m_window = nullptr;
        delete this;
    }

    // Not owned. The host's destructor sets it to null when it has to delete the window by hand.
    HostWindow* m_host;
    CVerticalLayoutUI* m_root = nullptr;
    bool m_windowInit = false;
};

// The window is created but not shown here; show() does that. It is expected to delete itself on
// its final message, so m_window is a pointer that may turn null whenever the page closes itself.
HostWindow::HostWindow(int width, int height, const wchar_t* name) : m_window(new Window(this))
{
    m_window->Create(nullptr, name, WS_OVERLAPPEDWINDOW, 0, 0, 0, width, height);
    pump();
}

HostWindow::~HostWindow()
{
    // A normal close ends in OnFinalMessage(), which deletes the window and nulls m_window. If a
    // close made earlier by the test did not work, this call returns at once and the branch below
    // frees the window.
    close();
    if (m_window)
    {
        // It would not close: freed without its final message.
        m_window->m_host = nullptr;
        delete m_window;
        m_window = nullptr;
    }
}

// pm() and window() dereference m_window unchecked and need an open window. root() and hwnd() may
// be called after the close and give null then.
CPaintManagerUI& HostWindow::pm() { return m_window->GetPaintManager(); }
CVerticalLayoutUI* HostWindow::root() { return m_window ? m_window->m_root : nullptr; }
WindowImplBase& HostWindow::window() { return *m_window; }
HWND HostWindow::hwnd() { return m_window ? m_window->GetHWND() : nullptr; }

void HostWindow::add(CControlUI* control)
{
    if (!m_window || !m_window->m_root)
    {
        ADD_FAILURE() << "host window closed";
        return;
    }
    m_window->m_root->Add(control);
    pump();
}

void HostWindow::show()
{
    if (!m_window)
        return;
    m_window->ShowWindow(true, true);
    // The page may close itself while it is being shown. Comparing m_window with the remembered
    // pointer first ends the wait in that case without reading the deleted window's flag, and it
    // is not counted as a failure.
    Window* w = m_window;
    if (!waitUntil([this, w] { return m_window != w || w->m_windowInit; }))
        ADD_FAILURE() << "host window shown without \"windowinit\"";
    pump();
}

void HostWindow::close()
{
    if (!m_window || m_closed)
        return;
    // Set before the close is sent, so that a second call, such as the destructor's after the
    // test's own, neither sends another close nor waits again.
    m_closed = true;
    m_window->Close(0);
    waitUntil([this] { return m_window == nullptr; });
}

bool HostWindow::isOpen() const { return m_window != nullptr; }

// --- time ----------------------------------------------------------------------------------------
namespace
{
void kit_ProcessFor(std::chrono::milliseconds real)
{
    // The limit is real time, so callers convert clock time first. It is raised to 1 ms at least,
    // as a converted duration may have been cut to 0.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, static_cast<int>(std::max<int64_t>(1, real.count())));
}
} // namespace

// Handling one event may post others, so one pass could leave follow-ups behind. The count is
// fixed so that an event which keeps posting itself cannot hang the test. The timer horizon does
// not move here; that takes advance().
void pump()
{
    for (int i = 0; i < 4; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void advance(int64_t ms)
{
    // The test's time line moves by exactly ms (timers count from it); the events are pumped for at
    // least ms of clock time.
    ms = std::max<int64_t>(0, ms);
    const int64_t end = CTiberonClock::Now_ms() + ms;
    // The horizon moves on from the earlier of its old value and the clock. With horizon 1000,
    // clock 1040 and ms 100 it becomes 1100 while the loop runs until 1140; a horizon of 1500
    // would first be drawn back to 1040 and become 1140.
    TestHooks::TimerHorizon_Set(std::min(TestHooks::TimerHorizon_get(), CTiberonClock::Now_ms()) + ms);
    for (;;)
    {
        const int64_t now = CTiberonClock::Now_ms();
        if (now >= end)
            break;
        // Waits in short slices so that timers falling due on the way are fired in between. The
        // rest is capped at 250 ms of clock time, converted, cut to whole milliseconds and held
        // within 1 to 5 real ms: a converted 2.5 ms becomes 2, and 0.4 ms becomes 0 and then 1.
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(CTiberonClock::ToReal(std::chrono::milliseconds(std::min<int64_t>(end - now, 250))));
        kit_ProcessFor(std::max(std::chrono::milliseconds(1), std::min(real, std::chrono::milliseconds(5))));
        TestHooks::Timers_FireDue();
    }
    // Catches timers that came due after the last pass. With ms 0 the loop body does not run, and
    // this is the one firing.
    TestHooks::Timers_FireDue();
    pump();
}

bool waitUntil(const std::function<bool()>& done, int64_t timeoutMs)
{
    // The bound is clock time, which runs fast in the tests; what is awaited is a Qt event, which
    // takes real time on a loaded machine: the wait lasts at least the real-time floor.
    constexpr auto RealFloor = std::chrono::seconds(10);
    const int64_t end = CTiberonClock::Now_ms() + timeoutMs;
    const auto realEnd = std::chrono::steady_clock::now() + RealFloor;
    for (;;)
    {
        // Asked before the time is looked at, so a condition that already holds returns without
        // handling events. The wait itself neither moves the timer horizon nor fires due timers; a
        // condition that hangs on them needs advance().
        if (done())
            return true;
        // Both bounds must have passed. With a timeout of 2000 and a clock running ten times fast,
        // the clock bound is reached after 0.2 s, yet the wait goes on to 10 s of real time.
        // done() gets a last chance, as time may have run out between the check and here.
        if (CTiberonClock::Now_ms() >= end && std::chrono::steady_clock::now() >= realEnd)
            return done();
        kit_ProcessFor(std::chrono::milliseconds(2));
    }
}

// --- input ---------------------------------------------------------------------------------------
namespace
{
// Finds the top-level QWindow that receives input for a control, or fails the test with null. The
// pump comes first so that a show or layout still in the queue counts. The pointer may dangle once
// a handler closes the window, so callers whose input can do that keep it in a QPointer.
QWindow* kit_WindowOf(CControlUI* control, QPoint* pos)
{
    if (!control)
    {
        ADD_FAILURE() << "no control";
        return nullptr;
    }
    pump();
    QWidget* w = TestHooks::Widget_of(control);
    if (!w || !w->isVisible() || !control->IsVisible())
    {
        ADD_FAILURE() << "control " << QString::fromWCharArray(control->GetText().GetData()).toStdString() << " is not visible in a shown window";
        return nullptr;
    }
    QWidget* top = w->window();
    QWindow* window = top->windowHandle();
    if (!window)
    {
        ADD_FAILURE() << "control's window has no window handle";
        return nullptr;
    }
    if (pos)
        *pos = w->mapTo(top, QPoint(0, 0));
    return window;
}

QPoint kit_Centre(CControlUI* control, const QPoint& origin)
{
    // GetPos() is taken to be in the top-level window's coordinates already, so the widget's
    // offset is not added on top. A rectangle from 10 to 110 across and 20 to 40 down gives (60,
    // 30).
    const RECT& rc = control->GetPos();
    Q_UNUSED(origin);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// The bits combine, so Shift | Control gives both modifiers, 0 gives none, and other bits are
// ignored.
Qt::KeyboardModifiers kit_Modifiers(unsigned modifiers)
{
    Qt::KeyboardModifiers m;
    if (modifiers & Shift)
        m |= Qt::ShiftModifier;
    if (modifiers & Control)
        m |= Qt::ControlModifier;
    if (modifiers & Alt)
        m |= Qt::AltModifier;
    return m;
}

// Takes Windows virtual key codes, in which letters are capitals: 'C' gives Key_C, whereas 'p' has
// the value of VK_F1 and gives F1. VK_F1 + 2 gives F3. A code not covered here becomes
// Key_unknown.
Qt::Key kit_QtKey(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + (vk - 'A'));
    if (vk >= '0' && vk <= '9')
        return static_cast<Qt::Key>(Qt::Key_0 + (vk - '0'));
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return static_cast<Qt::Key>(Qt::Key_F1 + (vk - VK_F1));
    switch (vk)
    {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_DELETE: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

QWindow* kit_HwndWindow(HWND hwnd)
{
    QWidget* w = TestHooks::Widget_of(hwnd);
    // A widget has a window handle once its native window exists, so a window that was created but
    // not shown yet can fail here.
    if (!w || !w->windowHandle())
    {
        ADD_FAILURE() << "no shown layer window";
        return nullptr;
    }
    return w->windowHandle();
}

bool kit_MoveOnto(QWindow* window, const QPoint& pos)
{
    // The pointer is moved as a step of its own before a press, so that hover handling runs first,
    // as with a real mouse. That handling may close the window.
    QTest::mouseMove(window, pos);
    pump();
    return true;
}
} // namespace

namespace
{
// Where the last press went, for a release after the control is gone.
QPointer<QWindow> g_kitPressWindow;
QPoint g_kitPressPos;
// True from a left press until its release. While it is false, releaseMouse() has nothing to do.
bool g_kitPressed = false;

// A press and its release at pos; a window the press deletes gets no release (releaseMouse lets the
// left button go elsewhere).
bool kit_Click(const QPointer<QWindow>& window, Qt::MouseButton button, const QPoint& pos)
{
    if (!window)
    {
        ADD_FAILURE() << "the control's window went before the click";
        return false;
    }
    const bool left = button == Qt::LeftButton;
    // Noted before the press is sent, because its handlers may delete the window; releaseMouse()
    // then needs the position and the raised flag. The right button leaves this state alone.
    if (left)
    {
        g_kitPressWindow = window;
        g_kitPressPos = pos;
        g_kitPressed = true;
    }
    QTest::mousePress(window.data(), button, Qt::KeyboardModifiers(), pos);
    // The reference is to the caller's QPointer, which turns null when the press has deleted the
    // window. It has to be read again here, as the check above was made before the handlers ran.
    if (window)
    {
        QTest::mouseRelease(window.data(), button, Qt::KeyboardModifiers(), pos);
        if (left)
            g_kitPressed = false;
    }
    else if (left)
        releaseMouse();
    pump();
    return true;
}
} // namespace

// The offset counts from the control's top left corner: with the corner at (10, 20), an offset of
// (5, 3) clicks at (15, 23) in the window.
bool clickAt(CControlUI* control, POINT offset)
{
    QPoint origin;
    const QPointer<QWindow> window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const RECT& rc = control->GetPos();
    const QPoint pos(rc.left + offset.x, rc.top + offset.y);
    // The move may close the window through a hover handler. The QPointer then turns null, and
    // kit_Click() reports that instead of pressing on a deleted window.
    kit_MoveOnto(window, pos);
    return kit_Click(window, Qt::LeftButton, pos);
}

bool click(CControlUI* control)
{
    if (!control)
    {
        ADD_FAILURE() << "no control";
        return false;
    }
    const RECT& rc = control->GetPos();
    // Half the size is an offset, not a position, as clickAt() adds the corner again: for 10 to
    // 110 across it passes 50, and the click lands at 60.
    return clickAt(control, POINT{(rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2});
}

bool doubleClick(CControlUI* control)
{
    QPoint origin;
    QWindow* window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const QPoint pos = kit_Centre(control, origin);
    kit_MoveOnto(window, pos);
    // This does not touch the record of a held press, so releaseMouse() has nothing to do after a
    // double click.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::KeyboardModifiers(), pos);
    pump();
    return true;
}

// A menu opened by this click is met by the modal poll, so its answer has to be queued with
// expectModal() before the call.
bool rightClick(CControlUI* control)
{
    QPoint origin;
    const QPointer<QWindow> window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const QPoint pos = kit_Centre(control, origin);
    kit_MoveOnto(window, pos);
    return kit_Click(window, Qt::RightButton, pos);
}

bool pressAt(CControlUI* control, POINT offset)
{
    QPoint origin;
    // Watched from before the input: a handler may delete the window on the way (a button that
    // closes its window at button down), and the release goes elsewhere then.
    const QPointer<QWindow> window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const RECT& rc = control->GetPos();
    const QPoint pos(rc.left + offset.x, rc.top + offset.y);
    kit_MoveOnto(window, pos);
    if (!window)
    {
        ADD_FAILURE() << "the control's window went before the press";
        return false;
    }
    // The button stays down after this call, so it needs a release() or releaseMouse() later. The
    // record is made before the event, so that it is there even when the press deletes the window.
    g_kitPressWindow = window;
    g_kitPressPos = pos;
    g_kitPressed = true;
    QTest::mousePress(window.data(), Qt::LeftButton, Qt::KeyboardModifiers(), pos);
    pump();
    return true;
}

bool releaseMouse()
{
    // Nothing held counts as success, so the call can be made as a precaution or twice in a row.
    if (!g_kitPressed)
        return true;
    // The state is cleared before the event is sent; a handler that gets back here finds no button
    // held and does not release it a second time.
    g_kitPressed = false;
    QPointer<QWindow> window = g_kitPressWindow;
    g_kitPressWindow.clear();
    if (!window)
    {
        // The window went: the button goes up over another one.
        static QPointer<QWidget> s_releaseTarget;
        // Made once and kept for later calls. The QPointer notices if the widget has been deleted
        // meanwhile, and a new one is made.
        if (!s_releaseTarget)
        {
            s_releaseTarget = new QWidget(nullptr, Qt::Window);
            s_releaseTarget->setObjectName(QStringLiteral("UiTestReleaseTarget"));
            s_releaseTarget->resize(20, 20);
            s_releaseTarget->move(2100, 2100);
        }
        s_releaseTarget->show();
        pump();
        window = s_releaseTarget->windowHandle();
    }
    if (!window)
        return false;
    // The position is the one of the press, also when the event goes to the other window because
    // the pressed one is gone.
    QTest::mouseRelease(window.data(), Qt::LeftButton, Qt::KeyboardModifiers(), g_kitPressPos);
    pump();
    return true;
}

bool press(CControlUI* control)
{
    if (!control)
    {
        ADD_FAILURE() << "no control";
        return false;
    }
    const RECT& rc = control->GetPos();
    return pressAt(control, POINT{(rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2});
}

bool release(CControlUI* control)
{
    QPoint origin;
    QWindow* window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    // The button goes up over the control given, which need not be the one pressed: press(a),
    // hover(b), release(b) makes a drag from a to b. Whether a button was down is not checked.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::KeyboardModifiers(), kit_Centre(control, origin));
    g_kitPressed = false;
    pump();
    return true;
}

bool hover(CControlUI* control)
{
    QPoint origin;
    QWindow* window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    return kit_MoveOnto(window, kit_Centre(control, origin));
}

bool hoverAt(CControlUI* control, POINT offset)
{
    QPoint origin;
    QWindow* window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const RECT& rc = control->GetPos();
    return kit_MoveOnto(window, QPoint(rc.left + offset.x, rc.top + offset.y));
}

int cursorLastSet()
{
    // The handle's value is cut to an int, which makes it a number to compare with and not a
    // handle to use.
    return static_cast<int>(reinterpret_cast<uintptr_t>(::GetCursor()));
}

bool leaveWindow(HWND hwnd)
{
    QWindow* window = kit_HwndWindow(hwnd);
    if (!window)
        return false;
    // The leave first, while the toolkit still knows the control under the mouse (a move outside
    // first would make the bare window the one to leave, and the control would keep its hot look).
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    QTest::mouseMove(window, QPoint(-50, -50));
    pump();
    return true;
}

bool wheel(CControlUI* control, int notchesTowardsUser)
{
    QPoint origin;
    QWindow* window = kit_WindowOf(control, &origin);
    if (!window)
        return false;
    const QPoint pos = kit_Centre(control, origin);
    kit_MoveOnto(window, pos);
    // One event goes out for each notch, with a pump between them, so that the page scrolls step
    // by step. 3 gives three events of -120, the standard angle of one notch; -2 gives two of
    // +120; 0 moves the mouse onto the control and no more.
    const int steps = std::abs(notchesTowardsUser);
    for (int i = 0; i < steps; ++i)
    {
        // Through the window, as the window system delivers it; towards the user is a negative angle.
        QWheelEvent ev(QPointF(pos), QPointF(window->mapToGlobal(pos)), QPoint(), QPoint(0, notchesTowardsUser > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &ev);
        pump();
    }
    return true;
}

bool toggle(CControlUI* control) { return click(control); }

namespace
{
bool kit_Type(CEditUI* edit, const std::wstring& text)
{
    // The focus is taken by a click as the user would, so the edit's own click and focus handling
    // runs before the first key.
    if (!click(edit))
        return false;
    QWidget* w = TestHooks::Widget_of(edit);
    if (!w->hasFocus())
    {
        ADD_FAILURE() << "edit took no focus on a click";
        return false;
    }
    // Selects the old content so that the first typed character replaces it. An empty text types
    // nothing, which leaves the old content in place and selected.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, QString::fromStdWString(text));
    pump();
    return true;
}
} // namespace

bool typeAndLeave(CEditUI* edit, const std::wstring& text)
{
    if (!kit_Type(edit, text))
        return false;
    QWidget* w = TestHooks::Widget_of(edit);
    QWindow* window = w->window()->windowHandle();
    // Sent to the window and not to the edit, so that it takes the way of a key from the window
    // system. Handlers on that way may move the focus, which is checked next.
    QTest::keyClick(window, Qt::Key_Tab);
    pump();
    if (w->hasFocus())
    {
        // Nothing else takes the focus by Tab: it leaves as when the user clicks elsewhere.
        w->clearFocus();
        pump();
    }
    return true;
}

// Return is pressed while the edit has the focus. Unlike typeAndLeave(), nothing here takes the
// focus away afterwards, so handling that hangs on leaving the edit is not forced.
bool typeAndReturn(CEditUI* edit, const std::wstring& text)
{
    if (!kit_Type(edit, text))
        return false;
    QWidget* w = TestHooks::Widget_of(edit);
    QTest::keyClick(w->window()->windowHandle(), Qt::Key_Return);
    pump();
    return true;
}

bool pickItem(CComboUI* combo, int index)
{
    // The range is checked before any input, so a bad index fails without leaving an open list
    // behind.
    if (!combo || index < 0 || index >= combo->GetCount())
    {
        ADD_FAILURE() << "no combo item " << index;
        return false;
    }
    if (!click(combo))
        return false;
    auto* box = qobject_cast<QComboBox*>(TestHooks::Widget_of(combo));
    if (!box)
    {
        ADD_FAILURE() << "combo has no list";
        return false;
    }
    QAbstractItemView* view = box->view();
    if (!waitUntil([view] { return view->isVisible(); }, 2000))
    {
        ADD_FAILURE() << "combo list did not open on a click";
        return false;
    }
    const QModelIndex item = box->model()->index(index, 0);
    // A row scrolled out of view has no place in the viewport to click at. The position is
    // therefore taken after the scroll and the pump, and it is in the viewport's coordinates.
    view->scrollTo(item);
    pump();
    const QPoint pos = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), pos);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), pos);
    pump();
    // Two signs of a miss: the list is still open, or it closed with another row selected. In the
    // second case it has to be opened again before keys can reach it.
    if (view->isVisible() || combo->GetCurSel() != index)
    {
        // The offscreen screen may place a list that does not fit it after the click's position was
        // taken, so the click met another row or none: the user then walks to the row and takes it
        // with Return, as on a keyboard.
        if (!view->isVisible())
        {
            if (!click(combo) || !waitUntil([view] { return view->isVisible(); }, 2000))
            {
                ADD_FAILURE() << "combo list did not open again";
                return false;
            }
        }
        view->setCurrentIndex(item);
        QTest::keyClick(view, Qt::Key_Return);
        pump();
    }
    // The result is not looked at, since the selection checked below decides whether the pick
    // worked.
    waitUntil([view] { return !view->isVisible(); }, 2000);
    pump();
    if (combo->GetCurSel() != index)
    {
        ADD_FAILURE() << "combo item " << index << " was not taken (selection " << combo->GetCurSel() << ")";
        return false;
    }
    return true;
}

bool pickItem(CComboUI* combo, const std::wstring& text)
{
    if (!combo)
    {
        ADD_FAILURE() << "no combo";
        return false;
    }
    for (int i = 0; i < combo->GetCount(); ++i)
    {
        // The text must match exactly, and the first match wins. A later item with the same text
        // can be reached by its index only.
        if (combo->GetItemText(i) == text.c_str())
            return pickItem(combo, i);
    }
    ADD_FAILURE() << "no combo item " << QString::fromStdWString(text).toStdString();
    return false;
}

bool pickRow(CListUI* list, int index)
{
    CControlUI* row = list ? list->GetItemAt(index) : nullptr;
    if (!row)
    {
        ADD_FAILURE() << "no list row " << index;
        return false;
    }
    // The click goes to a position in the window, so a row scrolled out of the list must be
    // brought into view first, and the pump lets the new layout take effect before the position is
    // read.
    list->EnsureVisible(index);
    pump();
    return click(row);
}

// One key input to the window's widget as the user's keyboard gives it, then the events it causes.
template <class Send>
bool kit_KeyInput(HWND hwnd, int virtualKey, unsigned modifiers, Send send)
{
    QWindow* window = kit_HwndWindow(hwnd);
    if (!window)
        return false;
    // A key that kit_QtKey() does not know is still sent, as Key_unknown; the result is false for
    // a missing window only.
    send(window, kit_QtKey(virtualKey), kit_Modifiers(modifiers));
    pump();
    return true;
}

bool key(HWND hwnd, int virtualKey, unsigned modifiers)
{
    return kit_KeyInput(hwnd, virtualKey, modifiers,
                        [](QWindow* w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(w, k, m); });
}

// The key stays down for the toolkit until keyUp() is called with the same code.
bool keyDown(HWND hwnd, int virtualKey, unsigned modifiers)
{
    return kit_KeyInput(hwnd, virtualKey, modifiers,
                        [](QWindow* w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyPress(w, k, m); });
}

bool keyUp(HWND hwnd, int virtualKey, unsigned modifiers)
{
    return kit_KeyInput(hwnd, virtualKey, modifiers,
                        [](QWindow* w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyRelease(w, k, m); });
}

bool windowHoldsFocus(HWND hwnd)
{
    QWidget* window = TestHooks::Widget_of(hwnd);
    // True when the window's own widget has the focus. An edit or other child widget holding it
    // gives false.
    return window && QApplication::focusWidget() == window;
}

std::wstring selectedText(DuiLib::CEditUI* edit)
{
    QWidget* widget = TestHooks::Widget_of(edit);
    auto* line = qobject_cast<QLineEdit*>(widget);
    // The control's widget may be a line edit itself or hold one as a child. An empty result means
    // either that nothing is selected or that no line edit was found.
    if (!line && widget)
        line = widget->findChild<QLineEdit*>();
    return line ? line->selectedText().toStdWString() : std::wstring();
}

bool deactivate(HWND hwnd)
{
    QWidget* target = TestHooks::Widget_of(hwnd);
    if (!target)
    {
        ADD_FAILURE() << "no layer window to deactivate";
        return false;
    }
    // A plain window that plays the other program. It is made once, kept for later calls and made
    // anew if it was deleted.
    static QPointer<QWidget> s_other;
    if (!s_other)
    {
        s_other = new QWidget(nullptr, Qt::Window);
        s_other->setObjectName(QStringLiteral("UiTestOtherProgram"));
        s_other->resize(50, 50);
        s_other->move(2000, 2000);
    }
    s_other->show();
    s_other->activateWindow();
    QApplication::setActiveWindow(s_other);
    waitUntil([target] { return !target->isActiveWindow(); }, 2000);
    pump();
    // Read again after the pump, because events handled there may have changed the activation
    // since the wait ended.
    return !target->isActiveWindow();
}

// --- look-up -------------------------------------------------------------------------------------
namespace
{
// Walks the tree depth first, a parent before its children and a list's header before its rows.
// With firstOnly the search ends at the first match: the calls for remaining siblings return at
// once as out is no longer empty. Otherwise a matching container is still searched inside.
void kit_Collect(CControlUI* c, const std::function<bool(CControlUI*)>& match, std::vector<CControlUI*>& out, bool firstOnly)
{
    if (!c || (firstOnly && !out.empty()))
        return;
    if (match(c))
    {
        out.push_back(c);
        if (firstOnly)
            return;
    }
    if (auto* box = dynamic_cast<CContainerUI*>(c))
    {
        // Lists give their rows through GetItemAt; the header is reached directly.
        if (auto* list = dynamic_cast<CListUI*>(c); list && list->GetHeader())
            kit_Collect(list->GetHeader(), match, out, firstOnly);
        for (int i = 0; i < box->GetCount(); ++i)
            kit_Collect(box->GetItemAt(i), match, out, firstOnly);
    }
}

bool kit_TextMatches(CControlUI* c, const std::wstring& textOrName)
{
    if (c->GetText() == textOrName.c_str() || c->GetName() == textOrName.c_str())
        return true;
    if (auto* row = dynamic_cast<CListTextElementUI*>(c))
    {
        // The row is not asked how many columns it has; columns 0 to 31 are compared. A match in
        // column 3 yields the whole row, not the cell.
        for (int i = 0; i < 32; ++i)
        {
            if (textOrName == row->GetText(i))
                return true;
        }
    }
    return false;
}
} // namespace

CControlUI* findControl(CControlUI* root, const std::wstring& textOrName, const std::function<bool(CControlUI*)>& isType)
{
    std::vector<CControlUI*> out;
    // The type is tested before the text. Visibility is not tested, so a hidden control that comes
    // first in tree order is returned in place of a visible one after it.
    kit_Collect(root, [&](CControlUI* c) { return isType(c) && kit_TextMatches(c, textOrName); }, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<CControlUI*> findAllControls(CControlUI* root, const std::function<bool(CControlUI*)>& match)
{
    std::vector<CControlUI*> out;
    kit_Collect(root, match, out, false);
    return out;
}

std::wstring localString(int stringId) { return CC_LocalString().StringResource(stringId); }

// --- the modal answerer --------------------------------------------------------------------------
namespace
{
// One modal the test expects. Entries are used up in the order queued, and the kind must fit the
// modal that opens next.
struct SScripted
{
    EModalKind kind;
    ModalAnswer answer;
};

// A modal that is open now. Qt menus, message boxes and file dialogs are known by widget and layer
// windows by hwnd, with the other one left null. The widget pointer clears itself when Qt deletes
// the widget.
struct SActiveModal
{
    EModalKind kind = EModalKind::LayerWindow;
    QPointer<QWidget> widget;
    HWND hwnd = nullptr;
    std::chrono::steady_clock::time_point since;
    bool answered = false;
    // The scripted answer is running: its steps take real time on a loaded machine, and the watch
    // must not close the window under them.
    bool answering = false;
    // Set when a failure has been reported for this modal, so that later polls do not report it
    // again while it is still closing.
    bool failed = false;
};

std::deque<SScripted> g_kitScript;
// Answers taken from the script whose timer has not fired yet: still pending for a test that
// waits on modalsPending(), which would otherwise go on before the answer ran. An answer that has
// started is not counted, so that it may itself wait for the modals it opens.
size_t g_kitAnswersQueued = 0;
// In order of appearance, unexpected modals included. The description is taken when the modal is
// first seen, so later changes to its text do not show.
std::vector<ModalRecord> g_kitSeen;
// Shared: an answer may run a nested modal loop in which the poll goes on.
std::vector<std::shared_ptr<SActiveModal>> g_kitActive;
// Clears itself when the application object, its parent, goes; Answerer_Install() can then make a
// new timer.
QPointer<QTimer> g_kitPoll;
// Unexpected modals failed and closed so far.
size_t g_kitUnexpected = 0;

std::wstring kit_KindName(EModalKind kind)
{
    switch (kind)
    {
    case EModalKind::LayerWindow: return L"layer window";
    case EModalKind::MessageBox: return L"message box";
    case EModalKind::FileDialog: return L"file dialog";
    case EModalKind::Menu: return L"menu";
    }
    return L"?";
}

CControlUI* kit_RootOf(CWindowWnd* window)
{
    auto* base = dynamic_cast<WindowImplBase*>(window);
    // Null for a window not built on WindowImplBase. Such a modal has no control tree to search,
    // so clickButton() finds nothing in it.
    return base ? base->GetPaintManager().GetRoot() : nullptr;
}

void kit_MenuItems(QMenu* menu, std::vector<std::wstring>& items)
{
    for (QAction* a : menu->actions())
    {
        if (!a->isSeparator())
            items.push_back(a->text().toStdWString());
    }
}

// Searches sub-menus in place, depth first. An item that opens a sub-menu is never a match itself.
// owner is written on success alone and names the menu that directly holds the action, which is
// where the click has to go.
QAction* kit_FindAction(QMenu* menu, const std::function<bool(QAction*)>& match, QMenu** owner)
{
    for (QAction* a : menu->actions())
    {
        if (a->menu())
        {
            if (QAction* found = kit_FindAction(a->menu(), match, owner))
                return found;
            continue;
        }
        if (match(a))
        {
            *owner = menu;
            return a;
        }
    }
    return nullptr;
}

// What an answer works with. It shares ownership of the entry, because a nested poll may drop that
// from g_kitActive while the answer runs. The layer window is looked up by its handle on each
// call, so once TestHooks no longer knows it the result is null and not a stale pointer.
class KitModalContext : public ModalContext
{
public:
    KitModalContext(ModalRecord record, std::shared_ptr<SActiveModal> active) : m_record(std::move(record)), m_hold(std::move(active)), m_active(*m_hold) {}
    const ModalRecord& record() const override { return m_record; }
    CWindowWnd* window() const override { return m_active.hwnd ? TestHooks::Window_of(m_active.hwnd) : nullptr; }
    CControlUI* root() const override { return window() ? kit_RootOf(window()) : nullptr; }
    void close(UINT code) override
    {
        if (CWindowWnd* w = window())
        {
            w->Close(code);
            return;
        }
        // Must come before the QDialog branch, since a message box is a QDialog too and would be
        // rejected whatever the code.
        if (auto* box = qobject_cast<QMessageBox*>(m_active.widget.data()))
        {
            // IDOK and IDCANCEL become Qt's button values. Another code goes through unchanged, so
            // a Qt value such as QMessageBox::Yes can be given directly.
            box->done(code == IDOK ? QMessageBox::Ok : code == IDCANCEL ? QMessageBox::Cancel : static_cast<int>(code));
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(m_active.widget.data()))
        {
            dialog->reject();
            return;
        }
        if (m_active.widget)
            m_active.widget->close();
    }
    bool clickButton(const std::wstring& textOrName) override
    {
        if (CControlUI* r = root())
        {
            CControlUI* c = findControl(r, textOrName, [](CControlUI*) { return true; });
            if (!c)
                return false;
            return click(c);
        }
        if (auto* box = qobject_cast<QMessageBox*>(m_active.widget.data()))
        {
            for (QAbstractButton* b : box->buttons())
            {
                // The comparison uses the raw caption, including a '&' that marks a shortcut: a
                // button set up as "&Yes" is not found as "Yes".
                if (b->text().toStdWString() == textOrName)
                {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return true;
                }
            }
        }
        return false;
    }
    bool acceptFiles(const std::vector<std::wstring>& paths) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(m_active.widget.data());
        if (!dialog)
            return false;
        if (paths.empty())
        {
            ADD_FAILURE() << "file dialog answered with no path: cancelled";
            dialog->reject();
            return false;
        }
        QStringList quoted;
        for (const std::wstring& p : paths)
            quoted << QString::fromStdWString(p);
        // A file or folder to open that is not there would make the dialog open its warning box
        // inside this answer: the script is at fault, and the dialog is cancelled.
        if (dialog->fileMode() != QFileDialog::AnyFile)
        {
            for (const QString& q : quoted)
            {
                // An absolute path is checked as it is; a relative one is resolved against the
                // folder the dialog shows.
                if (!QFileInfo::exists(QDir(dialog->directory()).absoluteFilePath(q)))
                {
                    ADD_FAILURE() << "file dialog answered with " << q.toStdString() << ", which does not exist: cancelled";
                    dialog->reject();
                    return false;
                }
            }
        }
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        {
            if (quoted.size() == 1)
                name->setText(quoted.front());
            else
            {
                // Several names go into the one field, each in quotes: a.txt and b.txt become
                // "a.txt" "b.txt", with the last blank trimmed off.
                QString joined;
                for (const QString& q : quoted)
                    joined += QLatin1Char('"') + q + QStringLiteral("\" ");
                name->setText(joined.trimmed());
            }
        }
        for (const QString& q : quoted)
            dialog->selectFile(q);
        // The dialog's own accept button, as the user presses it.
        const QPointer<QFileDialog> guard(dialog);
        // Remembered because accepting may open a box that the poll reports as unexpected. If the
        // count has grown by the time the dialog refuses, a failure is already recorded and no
        // second one is added.
        const size_t unexpectedBefore = g_kitUnexpected;
        QMetaObject::invokeMethod(dialog, "accept");
        // Accepting may hide the dialog or delete it; both count as taken. The QPointer makes the
        // second case detectable.
        if (!guard || !guard->isVisible())
            return true;
        // It did not take the answer (a box of its own, answered as an unexpected modal, refused
        // it, or it asked nothing): cancelled, so that the test goes on.
        if (g_kitUnexpected == unexpectedBefore)
            ADD_FAILURE() << "file dialog did not take " << quoted.join(QLatin1Char(' ')).toStdString() << ": cancelled";
        guard->reject();
        return false;
    }
    void cancel() override
    {
        if (auto* dialog = qobject_cast<QDialog*>(m_active.widget.data()))
            dialog->reject();
        else if (auto* menu = qobject_cast<QMenu*>(m_active.widget.data()))
            menu->close();
        else if (CWindowWnd* w = window())
            w->Close(IDCANCEL);
    }
    bool chooseMenuItem(int id) override
    {
        // The data must be valid before it is compared: an item without an id converts to 0 and
        // would otherwise pass for id 0.
        return choose([id](QAction* a) { return a->data().isValid() && a->data().toInt() == id; });
    }
    bool chooseMenuItem(const std::wstring& text) override
    {
        return choose([&text](QAction* a) { return a->text().toStdWString() == text; });
    }

private:
    bool choose(const std::function<bool(QAction*)>& match)
    {
        auto* menu = qobject_cast<QMenu*>(m_active.widget.data());
        if (!menu)
            return false;
        QMenu* owner = nullptr;
        QAction* action = kit_FindAction(menu, match, &owner);
        // A disabled item, or one in a disabled sub-menu, cannot be chosen by a user, so it is
        // refused like one that is not there.
        if (!action || !action->isEnabled() || !owner->isEnabled())
            return false;
        if (owner != menu)
        {
            // Open the sub-menu the way the mouse does: over its item.
            for (QAction* a : menu->actions())
            {
                if (a->menu() == owner)
                {
                    menu->setActiveAction(a);
                    // The sub-menu is placed by hand, at the item's top right corner, if making
                    // the item active has not opened it.
                    if (!owner->isVisible())
                        owner->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
                }
            }
            QPointer<QMenu> held(owner);
            QPointer<QAction> heldAction(action);
            pump();
            // The pump may have closed the menus (a dismissal racing the answer).
            if (!held || !heldAction)
                return false;
        }
        // The position is relative to the menu that holds the action, so the mouse events go to
        // owner and not to the top menu.
        const QPoint pos = owner->actionGeometry(action).center();
        QTest::mouseMove(owner, pos);
        QTest::mouseClick(owner, Qt::LeftButton, Qt::KeyboardModifiers(), pos);
        return true;
    }

    ModalRecord m_record;
    std::shared_ptr<SActiveModal> m_hold;
    // Must stay declared after m_hold. Members are initialised in order of declaration, and this
    // reference binds to what m_hold points to.
    SActiveModal& m_active;
};

// Takes a snapshot of copied strings, which stays valid after the modal has closed. A layer window
// gives its class and title; a message box adds its text and button captions, and a menu its
// items.
ModalRecord kit_Describe(const SActiveModal& m)
{
    ModalRecord r;
    r.kind = m.kind;
    if (m.hwnd)
    {
        if (CWindowWnd* w = TestHooks::Window_of(m.hwnd))
        {
            r.windowClass = w->GetWindowClassName() ? w->GetWindowClassName() : L"";
            r.title = w->GetWindowText().GetData();
        }
        return r;
    }
    if (!m.widget)
        return r;
    r.windowClass = QString::fromLatin1(m.widget->metaObject()->className()).toStdWString();
    r.title = m.widget->windowTitle().toStdWString();
    if (auto* box = qobject_cast<QMessageBox*>(m.widget.data()))
    {
        r.text = box->text().toStdWString();
        for (QAbstractButton* b : box->buttons())
            r.items.push_back(b->text().toStdWString());
    }
    if (auto* menu = qobject_cast<QMenu*>(m.widget.data()))
    {
        kit_MenuItems(menu, r.items);
        // The items are joined into one text for messages and comparisons: Open and Save give
        // "Open|Save". Separators and the contents of sub-menus are not in the list.
        for (size_t i = 0; i < r.items.size(); ++i)
            r.text += (i ? L"|" : L"") + r.items[i];
    }
    return r;
}

void kit_CloseModal(const std::shared_ptr<SActiveModal>& m)
{
    // Used for unexpected and overdue modals. It goes the same way as an answer would, but no
    // scripted answer is run or used up.
    ModalRecord r = kit_Describe(*m);
    KitModalContext ctx(r, m);
    if (m->kind == EModalKind::Menu)
        ctx.cancel();
    else
        ctx.close(IDCANCEL);
}

bool kit_StillOpen(const SActiveModal& m)
{
    if (m.hwnd)
        return TestHooks::Window_of(m.hwnd) != nullptr;
    // A hidden widget counts as closed even if it still exists, so the same dialog shown again
    // later is treated as a new modal and needs its own answer.
    return m.widget && m.widget->isVisible();
}

void kit_Consider(EModalKind kind, QWidget* widget, HWND hwnd)
{
    // The poll comes by many times while a modal is open. One that is already known stops here, so
    // it is recorded and answered once.
    for (const auto& a : g_kitActive)
    {
        if ((hwnd && a->hwnd == hwnd) || (widget && a->widget == widget))
            return;
    }
    auto activePtr = std::make_shared<SActiveModal>();
    activePtr->kind = kind;
    activePtr->widget = widget;
    activePtr->hwnd = hwnd;
    activePtr->since = std::chrono::steady_clock::now();
    g_kitActive.push_back(activePtr);
    SActiveModal& active = *activePtr;
    const ModalRecord record = kit_Describe(active);
    g_kitSeen.push_back(record);
    // The front entry alone is compared. On a mismatch it stays in the script, so an unexpected
    // box does not use up the answer meant for the modal after it.
    if (g_kitScript.empty() || g_kitScript.front().kind != kind)
    {
        ADD_FAILURE() << "unexpected " << QString::fromStdWString(kit_KindName(kind)).toStdString() << " \"" << QString::fromStdWString(record.windowClass).toStdString()
                      << "\" " << QString::fromStdWString(record.title + L" " + record.text).toStdString()
                      << (g_kitScript.empty() ? " (none scripted)" : " (another kind scripted)");
        active.failed = true;
        ++g_kitUnexpected;
        kit_CloseModal(activePtr);
        return;
    }
    SScripted next = std::move(g_kitScript.front());
    // Taken off before the answer runs, so that a modal opened by the answer meets the next entry
    // and not this one again.
    g_kitScript.pop_front();
    active.answered = true;
    ++g_kitAnswersQueued;
    // The answer runs from a timer of its own: a box it opens (a dialog's warning) runs a loop
    // inside it, in which the poll, which a timer does not reenter, must go on to answer that box.
    QTimer::singleShot(0, QCoreApplication::instance(), [record, activePtr, answer = std::move(next.answer)] {
        --g_kitAnswersQueued;
        KitModalContext ctx(record, activePtr);
        activePtr->answering = true;
        if (answer)
            answer(ctx);
        activePtr->answering = false;
        // The window has its time to close from the answer's end.
        activePtr->since = std::chrono::steady_clock::now();
    });
}

void kit_Poll()
{
    // Forget what has closed.
    g_kitActive.erase(std::remove_if(g_kitActive.begin(), g_kitActive.end(), [](const std::shared_ptr<SActiveModal>& m) { return !kit_StillOpen(*m); }), g_kitActive.end());
    // Still open 5 s after it appeared: the test fails and the modal is closed.
    for (const std::shared_ptr<SActiveModal>& m : std::vector<std::shared_ptr<SActiveModal>>(g_kitActive))
    {
        // Measured in real time, not on the sped-up clock. An answer restarts the count when it
        // ends: if it takes 3 s and leaves the window open, the window is closed 5 s after that
        // end.
        if (!m->failed && !m->answering && std::chrono::steady_clock::now() - m->since > std::chrono::seconds(5))
        {
            m->failed = true;
            ADD_FAILURE() << QString::fromStdWString(kit_KindName(m->kind)).toStdString() << " \"" << QString::fromStdWString(kit_Describe(*m).windowClass).toStdString()
                          << "\" still open 5 s after it appeared: closed";
            kit_CloseModal(m);
        }
    }
    // Popups are looked at first because a menu can be open above a modal dialog, and it is the
    // menu that takes the input then.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    {
        QWidget* top = menu;
        // Climbs from an open sub-menu to the top menu, so that opening a sub-menu does not count
        // as another modal.
        while (auto* parentMenu = qobject_cast<QMenu*>(top->parentWidget()))
            top = parentMenu;
        kit_Consider(EModalKind::Menu, top, nullptr);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget())
    {
        if (qobject_cast<QFileDialog*>(modal))
            kit_Consider(EModalKind::FileDialog, modal, nullptr);
        else if (qobject_cast<QMessageBox*>(modal))
            kit_Consider(EModalKind::MessageBox, modal, nullptr);
        // A Qt modal that is neither a file dialog nor a message box is left alone, and layer
        // windows are not looked at while it is active.
        return;
    }
    const std::vector<CWindowWnd*> layer = TestHooks::ModalWindows_list();
    // The last window in the list is taken, and not before it has a handle and is visible, so an
    // answer does not start on a window still being built; a later poll finds it.
    if (!layer.empty() && layer.back()->GetHWND() && layer.back()->IsWindowVisible())
        kit_Consider(EModalKind::LayerWindow, nullptr, layer.back()->GetHWND());
}
} // namespace

// To be called before the action that opens the modal, as that action may not return until the
// modal has been answered. An empty answer uses up the entry but does nothing, so the modal must
// close by itself within the time allowed.
void expectModal(EModalKind kind, ModalAnswer answer) { g_kitScript.push_back(SScripted{kind, std::move(answer)}); }
const std::vector<ModalRecord>& modalsSeen() { return g_kitSeen; }
// Between an answer being taken from the script and its timer firing, this gives 1 where
// modalsUnused() gives 0. Wait on this one, and check modalsUnused() for modals that never opened.
size_t modalsPending() { return g_kitScript.size() + g_kitAnswersQueued; }
size_t modalsUnused() { return g_kitScript.size(); }
ModalAnswer closeWith(UINT code)
{
    return [code](ModalContext& m) { m.close(code); };
}
ModalAnswer clickButtonAnswer(const std::wstring& textOrName)
{
    // The text is captured by value, because the answer runs long after this function's argument
    // is gone.
    return [textOrName](ModalContext& m) {
        if (!m.clickButton(textOrName))
            ADD_FAILURE() << "modal has no button " << QString::fromStdWString(textOrName).toStdString();
    };
}
ModalAnswer acceptFilesAnswer(std::vector<std::wstring> paths)
{
    return [paths](ModalContext& m) {
        // A file dialog that refused the answer said why itself.
        if (!m.acceptFiles(paths) && m.record().kind != EModalKind::FileDialog)
            ADD_FAILURE() << "not a file dialog";
    };
}
ModalAnswer chooseMenuAnswer(int id)
{
    return [id](ModalContext& m) {
        if (!m.chooseMenuItem(id))
            ADD_FAILURE() << "menu has no enabled item " << id;
    };
}
ModalAnswer cancelAnswer()
{
    return [](ModalContext& m) { m.cancel(); };
}

namespace detail
{
void Answerer_Install()
{
    // Further calls do nothing while the timer lives, so it can be called from several places.
    if (g_kitPoll)
        return;
    auto* t = new QTimer(QCoreApplication::instance());
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [] { kit_Poll(); });
    t->start();
    g_kitPoll = t;
    // Polls soon after a layer window enters its modal state without waiting for the next tick.
    // The zero timer puts the poll off until events are next handled, by which time the window's
    // own loop may be running.
    TestHooks::ModalObserver_Set([](CWindowWnd*, bool entered) {
        if (entered)
            QTimer::singleShot(0, [] { kit_Poll(); });
    });
}
} // namespace detail

// --- bus -----------------------------------------------------------------------------------------
BusRecorder::BusRecorder() { CM_Helper::Recorder_Start(); }
BusRecorder::~BusRecorder() { CM_Helper::Recorder_Stop(); }
// Fetched from CM_Helper on each call, so two calls may differ when messages were sent in between.
std::vector<SBrannochMessage> BusRecorder::messages() const { return CM_Helper::Recorded_Get(); }
size_t BusRecorder::count(EBrannochId id) const
{
    size_t n = 0;
    for (const SBrannochMessage& m : CM_Helper::Recorded_Get())
    {
        if (m.id == id)
            ++n;
    }
    return n;
}

// --- rendering -----------------------------------------------------------------------------------
namespace
{
RenderedImage kit_Render(QWidget* w)
{
    RenderedImage out;
    if (!w)
    {
        ADD_FAILURE() << "nothing to render";
        return out;
    }
    pump();
    QImage image(w->size(), QImage::Format_ARGB32);
    // Pixels that nothing paints keep alpha 0, which tells them apart from painted black in the
    // result.
    image.fill(Qt::transparent);
    // DrawChildren alone is passed, without DrawWindowBackground, so a background that Qt itself
    // would fill in for the widget is not in the picture.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    out.width = image.width();
    out.height = image.height();
    out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
    {
        // Copied row by row into one array without gaps: pixel (5, 2) of a picture 100 wide is at
        // 2 * 100 + 5 = 205.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::copy(line, line + out.width, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}
} // namespace

bool RenderedImage::savePng(const std::string& path) const
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Relies on argb holding width * height entries, as kit_Render() leaves it. The folder must
    // exist already, since saving does not create it; the result is false then.
    for (int y = 0; y < height; ++y)
        std::copy(argb.begin() + static_cast<std::ptrdiff_t>(y) * width, argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image.save(QString::fromStdString(path), "PNG");
}

RenderedImage render(HWND window) { return kit_Render(TestHooks::Widget_of(window)); }
RenderedImage render(CControlUI* control)
{
    // Pumps before the look-up, so that the widget pointer is not taken while queued events may
    // still replace the widget.
    pump();
    return kit_Render(TestHooks::Widget_of(control));
}

// Gives the strongest contrast between the commonest colour in the area, taken as the ground, and
// another colour in it. The ratio is WCAG's, from 1 for a single colour to 21 for black on white:
// (1 + 0.05) / (0 + 0.05). One pixel of a strong colour is enough to raise it.
double inkContrast(const RenderedImage& image, const RECT& area)
{
    const auto luminance = [](uint32_t argb) {
        // Undoes the sRGB curve for one channel. The mask keeps the low eight bits, so the callers
        // shift the wanted channel down and need not remove the others.
        const auto channel = [](uint32_t value) {
            const double c = static_cast<double>(value & 0xFFu) / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
    };
    // The area is clipped to the picture. If nothing is left, no colour is counted and the result
    // is 1, the same as for a plain area.
    const int left = std::max(0, static_cast<int>(area.left));
    const int top = std::max(0, static_cast<int>(area.top));
    const int right = std::min(image.width, static_cast<int>(area.right));
    const int bottom = std::min(image.height, static_cast<int>(area.bottom));
    std::map<uint32_t, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFFu];
    if (counts.empty())
        return 1.0;
    // Colours that are equally common are decided by the map's order: the lowest RGB value becomes
    // the ground.
    const auto ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const double groundLuminance = luminance(ground->first);
    double best = 1.0;
    for (const auto& [colour, count] : counts)
    {
        const double ink = luminance(colour);
        best = std::max(best, (std::max(ink, groundLuminance) + 0.05) / (std::min(ink, groundLuminance) + 0.05));
    }
    return best;
}

double inkContrast(CControlUI* control)
{
    if (!control || !control->GetManager() || !control->GetManager()->GetPaintWindow())
    {
        ADD_FAILURE() << "the control is in no window";
        return 1.0;
    }
    // The whole window is rendered, not the control alone, because GetPos() is in window
    // coordinates and the ground behind a text may belong to a parent.
    return inkContrast(render(control->GetManager()->GetPaintWindow()), control->GetPos());
}

SLiveCounts liveCounts(CPaintManagerUI& pm)
{
    pump();
    SLiveCounts counts;
    counts.notifiers = TestHooks::Notifiers_count(pm);
    counts.filters = TestHooks::MessageFilters_count(pm);
    // Counts the widgets of controls in the whole application, while the two counts above belong
    // to pm. The numbers are for comparing before and after a step, with no other window opened or
    // closed in between.
    for (QWidget* widget : QApplication::allWidgets())
        if (TestHooks::Control_of(widget))
            ++counts.controls;
    return counts;
}

QWidget* widgetOf(CControlUI* control) { return TestHooks::Widget_of(control); }
QWidget* widgetOf(HWND window) { return TestHooks::Widget_of(window); }
// In window coordinates, the same point that hover() and doubleClick() aim at; halves are cut, so
// 10 to 111 gives 60.
POINT centreOf(CControlUI* control)
{
    const RECT& rc = control->GetPos();
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}
} // namespace UiTestKit
