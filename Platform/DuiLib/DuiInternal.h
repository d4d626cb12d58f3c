#pragma once
// The layer's inner parts, shared by its sources only (never installed, never included by users):
// the widget behind each control, the paint manager's and the window's state, the dispatch depth
// that defers destruction, the pressed control, and the UI-thread guard.
#include "UILib.h"

#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;

namespace DuiLib
{
class CWindowWnd;

namespace detail
{
// --- threads -------------------------------------------------------------------------------------
// True on the UI thread; otherwise logs "failure" with the call's name and tells the test hook.
bool UiThread_Check(const char* call);
#define DUI_GUARD(ret)                                   \
    do                                                   \
    {                                                    \
        if (!::DuiLib::detail::UiThread_Check(__func__)) \
            return ret;                                  \
    } while (false)
#define DUI_GUARD_VOID() DUI_GUARD()

// --- texts ---------------------------------------------------------------------------------------
QString ToQ(LPCTSTR text);
QString ToQ(const std::wstring& text);
std::wstring FromQ(const QString& text);
QRect ToQRect(const RECT& rc);
RECT FromQRect(const QRect& rc);
QColor ToQColor(DWORD argb);
bool ParseBool(LPCTSTR value);
// "l,t,r,b" and "cx,cy"; missing numbers are 0.
RECT ParseRect(LPCTSTR value);
SIZE ParseSize(LPCTSTR value);
// "#AARRGGBB", "0xAARRGGBB" or decimal.
DWORD ParseColor(LPCTSTR value);

// --- dispatch ------------------------------------------------------------------------------------
// Every entry from the toolkit into layer code (an input event, a timer, a posted message) holds one;
// controls removed meanwhile are destroyed when the outermost one ends.
class CDispatchScope
{
public:
    CDispatchScope();
    ~CDispatchScope();
    CDispatchScope(const CDispatchScope&) = delete;
    CDispatchScope& operator=(const CDispatchScope&) = delete;
};
int DispatchDepth();
// Queues a detached control for destruction at the end of the outermost dispatch (at once when none
// runs). from is the window (manager) it was detached from: the control goes before that manager
// does, whichever comes first, since pages unregister from their manager in their destructors.
void DeferDestroy(CControlUI* control, CPaintManagerUI* from);
// Destroys at once what waits for destruction and came from this manager.
void DestroyPending_Of(CPaintManagerUI* manager);
// True while the widget (or one inside it) runs its own toolkit handler.
bool Widget_IsBusy(QWidget* widget);
// Tells whether its control was destroyed while it held it: a handler that ran in between may have
// closed the control's window at once, which takes its controls with it. Held on the stack only.
class CControlGuard
{
public:
    explicit CControlGuard(CControlUI* control);
    ~CControlGuard();
    CControlGuard(const CControlGuard&) = delete;
    CControlGuard& operator=(const CControlGuard&) = delete;
    bool Alive() const;

private:
    size_t m_slot;
};
// Called by a control's destructor: the guards holding it see it gone.
void ControlGuards_Forget(CControlUI* control);
// Frees the widget of a control that is going away: at once, or, while its own handler still runs,
// once it returned (taken out of its parent first, so that the parent may go now).
void Widget_Free(QWidget* widget);
// Marks a widget whose own toolkit handler is running (it is not deleted under its own feet).
class CBusyWidget
{
public:
    explicit CBusyWidget(QWidget* widget);
    ~CBusyWidget();
    CBusyWidget(const CBusyWidget&) = delete;
    CBusyWidget& operator=(const CBusyWidget&) = delete;

private:
    QWidget* m_widget;
};

// --- input state ---------------------------------------------------------------------------------
void Input_Record(Qt::KeyboardModifiers modifiers, const POINT* windowPoint);
void Key_Record(int virtualKey, bool down);
POINT LastMousePoint();
WORD KeyStateBits();
int VirtualKey_FromQt(int qtKey);

// --- pressed control (hold buttons) ---------------------------------------------------------------
void Pressed_Set(CControlUI* control);
CControlUI* Pressed_Get();
// Sends the lost release (event 14, once) to the pressed control when it lies in the given subtree
// (null: wherever it is) or in the given window (manager).
void Pressed_Release_IfIn(CControlUI* subtreeRoot);
void Pressed_Release_IfManager(CPaintManagerUI* manager);
void Pressed_Release_Any();
// Takes the focus from a control of the subtree (an edit then sends its "killfocus") while the
// subtree is still attached to its window.
void Focus_Release_IfIn(CControlUI* subtreeRoot);
// Both of the above: what a subtree that goes away owes its page.
void Input_Release_IfIn(CControlUI* subtreeRoot);
// Set while the layer sends a lost release: buttons then do not click.
bool Pressed_IsLostRelease();

// --- paint context -------------------------------------------------------------------------------
// What an HDC points to: the painter of the widget being painted, in window coordinates.
struct SPaintContext
{
    QPainter* painter = nullptr;
};
inline HDC ToHdc(SPaintContext* ctx) { return reinterpret_cast<HDC>(ctx); }
inline QPainter* PainterOf(HDC hdc) { return hdc ? reinterpret_cast<SPaintContext*>(hdc)->painter : nullptr; }

// --- images --------------------------------------------------------------------------------------
struct SImageString
{
    std::wstring file;
    RECT source{};
    bool hasSource = false;
    RECT corner{};
    RECT dest{};
    bool hasDest = false;
    int fade = 255;
    bool hole = false;
    bool xtiled = false;
    bool ytiled = false;
};
SImageString ParseImageString(LPCTSTR text);
// Decodes a file by skin-relative or absolute path; a null image when it is missing or broken.
QImage Image_Read(LPCTSTR path);
// Nine-slice draw of src of image into dst (corners unscaled).
void Image_Draw(QPainter& painter, const QImage& image, const QRect& dst, const QRect& src, const RECT& corner, int fade, bool hole, bool xtiled, bool ytiled);

// --- fonts ---------------------------------------------------------------------------------------
QFont Font_Of(CPaintManagerUI* manager, int id);
QString DefaultFontFamily();
} // namespace detail

// --- per-kind data of controls ------------------------------------------------------------------------
struct SContainerData
{
    std::vector<CControlUI*> items;
    RECT inset{};
    int childPadding = 0;
    UINT childAlign = DT_LEFT;
    UINT childVAlign = DT_TOP;
    bool mouseChildEnabled = true;
    CScrollBarUI* vbar = nullptr;
    CScrollBarUI* hbar = nullptr;
    SIZE scrollPos{};
    SIZE scrollRange{};
    bool laying = false;
    // Layouts run again by ProcessScrollBar for a bar that appeared or went (bounded).
    int scrollRelayouts = 0;
};

struct SLabelData
{
    UINT textStyle = DT_VCENTER | DT_SINGLELINE;
    bool multiLine = false;
    DWORD textColor = 0;
    DWORD disabledTextColor = 0;
    int font = -1;
    RECT textPadding{};
};

struct SButtonData
{
    TDrawInfo normal, hot, pushed, focused, disabled, fore, hotFore;
    DWORD hotBkColor = 0;
    DWORD hotTextColor = 0;
    DWORD pushedTextColor = 0;
    bool pushed_ = false;
    bool captured = false;
    bool hot_ = false;
};

struct SOptionData
{
    std::wstring group;
    bool selected = false;
    TDrawInfo selectedImage, selectedHotImage, selectedForeImage;
    DWORD selectedTextColor = 0;
    DWORD selectedBkColor = 0;
};

struct SScrollData
{
    CContainerUI* owner = nullptr;
    bool horizontal = false;
    int range = 100;
    int pos = 0;
    int lineSize = 8;
    bool showButton1 = true;
    bool showButton2 = true;
    TDrawInfo button1[4], button2[4], thumb[4], rail[4], bk[4]; // normal, hot, pushed, disabled
    bool dragging = false;
    int dragStartMouse = 0;
    int dragStartPos = 0;
    bool hotThumb = false;
};

struct SProgressData
{
    bool horizontal = true;
    int min = 0;
    int max = 100;
    int value = 0;
    TDrawInfo foreImage;
    DWORD foreColor = 0;
    // slider
    int step = 1;
    SIZE thumbSize{10, 10};
    TDrawInfo thumbImage, thumbHotImage, thumbPushedImage;
    bool dragging = false;
    bool hotThumb = false;
};

struct SListData
{
    CListHeaderUI* header = nullptr;
    int curSel = -1;
    bool alternateBk = false;
    bool contextMenu = false;
    int itemFont = -1;
    UINT itemTextStyle = DT_VCENTER | DT_SINGLELINE;
    RECT itemTextPadding{4, 0, 4, 0};
    DWORD itemTextColor = 0xFF000000;
    DWORD itemBkColor = 0;
    DWORD itemAltBkColor = 0xFFF0F0F0;
    DWORD selectedTextColor = 0xFF000000;
    DWORD selectedBkColor = 0xFFBAE4FF;
    DWORD hotBkColor = 0xFFE9F5FF;
    DWORD lineColor = 0;
    int itemHeight = 0;
};

struct SRowData
{
    CListUI* owner = nullptr;
    std::vector<std::wstring> texts;
    bool selected = false;
    bool hot = false;
};

struct SComboData
{
    int curSel = -1;
    DWORD textColor = 0;
    int font = -1;
    RECT textPadding{};
    bool silent = false;
};

struct SEditData
{
    bool numberOnly = false;
    DWORD nativeBkColor = 0;
    bool silent = false;
};

// --- the widget behind a control -----------------------------------------------------------------
class CControlImpl
{
public:
    explicit CControlImpl(CControlUI* owner);
    ~CControlImpl();

    // Creates the widget when needed (on the UI thread); the control keeps it for its whole life.
    QWidget* Widget();
    QWidget* WidgetIfAny() const { return m_widget; }
    // Native widgets (edit, combo) come from their control; the others are painted by the layer.
    void Widget_Set(QWidget* widget, bool native);
    bool IsNative() const { return m_native; }
    // Places the widget at the control's window rectangle, relative to the parent's widget.
    void Geometry_Apply();
    void Parent_Apply();
    // Both give the keyboard focus to the window first (Focus_Leave) when the control is hidden or
    // disabled.
    void Visibility_Apply();
    void MouseInput_Apply();
    // When the widget (or one inside it) holds its window's keyboard focus, the window's own widget
    // takes it: a hidden or disabled control loses the focus to nothing, as the platform's controls
    // do. The toolkit would pass it on along the tab chain, and an edit that gets it so selects its
    // whole text. Focus moves by the operator (a click, Tab) do not come here.
    void Focus_Leave();
    // Enabled here and in every ancestor.
    bool IsEffectivelyEnabled() const;
    bool IsEffectivelyVisible() const;

    // Toolkit input turned into the layer's events.
    void Mouse_Press(QMouseEvent* e);
    void Mouse_Release(QMouseEvent* e);
    void Mouse_DoubleClick(QMouseEvent* e);
    void Mouse_Move(QMouseEvent* e);
    void Mouse_Enter(QEvent* e);
    void Mouse_Leave(QEvent* e);
    void Mouse_Wheel(QWheelEvent* e);
    // Enter on a focused list activates its selected row ("itemactivate" from the row), as a double
    // click on it does; false for every other key and control, which pass the key on.
    bool Key_Activate(QKeyEvent* e);
    void Paint_Widget(QPaintEvent* e);
    // The owner's border once more, over what a native widget drew on its whole face.
    void Paint_BorderOver();
    // The colour of text while disabled: the label's own, else the manager's default.
    DWORD DisabledTextColor() const;
    // The control that takes a mouse event here (mouse-disabled controls pass it to their parent).
    CControlUI* MouseTarget();
    POINT ToWindowPoint(const QPoint& local) const;

    CControlUI* m_owner;
    QWidget* m_widget = nullptr;
    bool m_native = false;

    CPaintManagerUI* m_manager = nullptr;
    CControlUI* m_parent = nullptr;

    CDuiString m_name;
    CDuiString m_text;
    CDuiString m_tooltip;
    CDuiString m_userData;
    UINT_PTR m_tag = 0;

    DWORD m_bkColor = 0;
    CDuiString m_bkImage;
    TDrawInfo m_bkImageInfo;
    DWORD m_borderColor = 0;
    DWORD m_focusBorderColor = 0;
    int m_borderSize = 0;
    SIZE m_borderRound{};

    RECT m_pos{};
    RECT m_padding{};
    SIZE m_fixedXY{};
    SIZE m_fixed{};
    SIZE m_min{};
    SIZE m_max{9999, 9999};

    bool m_visible = true;
    bool m_internVisible = true;
    bool m_enabled = true;
    bool m_mouseEnabled = true;
    bool m_keyboardEnabled = true;
    bool m_float = false;
    bool m_updateNeeded = true;
    bool m_inited = false;
    bool m_hot = false;
    // Placement of the control within the slot a vertical or horizontal parent gives it
    // ("align"/"valign"): 0 default (fill or begin), else DT_ values.
    UINT m_align = 0;
    UINT m_valign = 0;
    bool m_destroying = false;

    // Native widgets take fonts and colours again when these change (or the manager does).
    std::function<void()> m_looksChanged;

    // What the kind of control keeps (null for other kinds).
    std::unique_ptr<SContainerData> m_box;
    std::unique_ptr<SLabelData> m_label;
    std::unique_ptr<SButtonData> m_button;
    std::unique_ptr<SOptionData> m_option;
    std::unique_ptr<SScrollData> m_scroll;
    std::unique_ptr<SProgressData> m_progress;
    std::unique_ptr<SListData> m_list;
    std::unique_ptr<SRowData> m_row;
    std::unique_ptr<SComboData> m_combo;
    std::unique_ptr<SEditData> m_edit;
};

// What every control's widget offers, whatever toolkit class it is.
class IDuiWidgetLink
{
public:
    virtual ~IDuiWidgetLink() = default;
    // The control is going away: no more calls into it.
    virtual void Detach() = 0;
};

// The toolkit widget of a control: input and painting go to the layer; a native widget (edit, combo)
// also runs its own handling.
template <class Base, bool Native>
class TDuiWidget : public Base, public IDuiWidgetLink
{
public:
    template <class... Args>
    explicit TDuiWidget(CControlImpl* dui, Args&&... args) : Base(std::forward<Args>(args)...), m_dui(dui)
    {
        this->setMouseTracking(true);
        this->setFocusPolicy(Native ? Qt::StrongFocus : Qt::ClickFocus);
        this->setAttribute(Qt::WA_NoMousePropagation, true);
    }
    void Detach() override { m_dui = nullptr; }
    CControlImpl* Dui() const { return m_dui; }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Paint_Widget(e);
        if constexpr (Native)
            Base::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Mouse_Press(e);
        if constexpr (Native)
            Base::mousePressEvent(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if constexpr (Native)
            Base::mouseReleaseEvent(e);
        if (m_dui)
            m_dui->Mouse_Release(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if constexpr (Native)
            Base::mouseDoubleClickEvent(e);
        if (m_dui)
            m_dui->Mouse_DoubleClick(e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Mouse_Move(e);
        if constexpr (Native)
            Base::mouseMoveEvent(e);
        e->accept();
    }
    void enterEvent(QEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Mouse_Enter(e);
        Base::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Mouse_Leave(e);
        Base::leaveEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        detail::CBusyWidget busy(this);
        if (m_dui)
            m_dui->Mouse_Wheel(e);
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if constexpr (!Native)
        {
            detail::CBusyWidget busy(this);
            if (m_dui && m_dui->Key_Activate(e))
            {
                e->accept();
                return;
            }
        }
        Base::keyPressEvent(e);
    }

    CControlImpl* m_dui;
};

// --- the paint manager's state ------------------------------------------------------------------
struct STimer
{
    CPaintManagerUI* manager = nullptr;
    CControlUI* control = nullptr;
    UINT id = 0;
    UINT elapse = 0;
    int64_t due = 0;
    uint64_t order = 0;
};

struct SFontEntry
{
    TFontInfo info;
    std::unique_ptr<QFont> font;
};

class CPaintManagerImpl
{
public:
    explicit CPaintManagerImpl(CPaintManagerUI* owner) : m_owner(owner) {}

    CPaintManagerUI* m_owner;
    // Read by NeedUpdate from any thread.
    std::atomic<HWND> m_hwnd{nullptr};
    CDuiString m_name;
    CControlUI* m_root = nullptr;
    CControlUI* m_focus = nullptr;
    SIZE m_initSize{};
    RECT m_sizeBox{};
    RECT m_caption{};
    SIZE m_roundCorner{};
    SIZE m_minInfo{};
    SIZE m_maxInfo{};
    bool m_layoutQueued = false;
    bool m_firstLayoutDone = false;
    bool m_windowInitSent = false;
    // False once the manager is gone (dispatches in progress stop).
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::vector<INotifyUI*> m_notifiers;
    std::vector<IMessageFilterUI*> m_filters;
    std::vector<IMessageFilterUI*> m_preFilters;
    std::map<std::wstring, std::unique_ptr<TImageInfo>> m_images;
    std::map<int, SFontEntry> m_fonts;
    SFontEntry m_defaultFont;
    DWORD m_disabledColor = 0xFFA7A6AA;
    DWORD m_fontColor = 0xFF000000;
    DWORD m_selectedBkColor = 0xFFBAE4FF;
    std::map<std::wstring, std::wstring> m_defaultAttributes;
    std::map<std::wstring, std::vector<CControlUI*>> m_optionGroups;

    // Re-lays out the root over the window's client area.
    void Layout_Now();
    void Layout_Queue();
    void WindowInit_Send();
    QWidget* WindowWidget() const;
};

// --- windows -------------------------------------------------------------------------------------
struct SModalState
{
    QEventLoop* loop = nullptr;
    UINT code = 0;
    bool done = false;
};

// How many handlers of a window object run, and whether it is to be freed when the outermost
// returns (CWindowWnd::DeleteWhenIdle). Outlives the object: the handlers' scopes hold it.
struct SWindowLife
{
    CWindowWnd* window = nullptr; // null once the object is gone
    int running = 0;
    bool deletePending = false;
};

class CWindowImpl
{
public:
    explicit CWindowImpl(CWindowWnd* owner) : m_owner(owner), m_life(std::make_shared<SWindowLife>(SWindowLife{.window = owner})) {}

    CWindowWnd* m_owner;
    QWidget* m_widget = nullptr;
    // Read by Close and PostMessage from any thread.
    std::atomic<HWND> m_hwnd{nullptr};
    HWND m_ownerHwnd = nullptr;
    CPaintManagerUI* m_manager = nullptr; // WindowImplBase's
    UINT m_lastCloseCode = 0;
    DWORD m_style = 0;
    int m_disabledByModals = 0;
    // Where the focus was when the first modal over the window disabled it.
    QPointer<QWidget> m_focusBeforeModals;
    bool m_shownOnce = false;
    std::shared_ptr<SModalState> m_modal;
    bool m_destroying = false;
    std::shared_ptr<SWindowLife> m_life;
    // The toolkit dialogs whose loops run over this window (FileDialog_Run), and a destruction that
    // came meanwhile: it waits until their loops have returned (the rule in UIServices.h).
    std::vector<QPointer<QWidget>> m_dialogs;
    bool m_destroyDeferred = false;
    bool m_destroyDeferredFinal = false;

    // Runs a message: filters first (pre-filters, then the manager's), then HandleMessage unless one
    // handled it.
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    // Destroys the window: owned windows first, the lost release, the modal loop's end, the handle,
    // and last OnFinalMessage (after which the object may be gone). While a toolkit dialog of the
    // window or of one it owns runs its loop, the dialogs end as cancelled and the destruction is
    // carried out once their loops have returned; objectGoing (the window object's destructor, which
    // cannot wait) takes the dialogs out of the window's widget instead, so that they are not freed
    // under their loops.
    void Destroy(bool callFinal, bool objectGoing = false);
    // True while a toolkit dialog of this window or of a window it owns runs its loop.
    bool Dialogs_Running() const;
};

namespace detail
{
// The registry of live windows, safe from any thread.
HWND Window_Register(CWindowImpl* impl);
void Window_Unregister(HWND hwnd);
CWindowImpl* Window_Find(HWND hwnd); // UI thread only
bool Window_Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
std::vector<CWindowImpl*> Windows_All();
std::vector<CWindowImpl*> Windows_OwnedBy(HWND owner);
void Modal_Push(CWindowWnd* window);
void Modal_Pop(CWindowWnd* window);
void Modal_Notify(CWindowWnd* window, bool entered);
// Queues fn on the UI thread (the pump object); false without an application.
bool Ui_Post(std::function<void()> fn);
// Held on the stack around a toolkit dialog's loop over the owner window: the dialog is the window's
// while it runs; at its end a destruction of a window that waited for it is queued.
class CDialogRun
{
public:
    CDialogRun(HWND owner, QWidget* dialog);
    ~CDialogRun();
    CDialogRun(const CDialogRun&) = delete;
    CDialogRun& operator=(const CDialogRun&) = delete;

private:
    HWND m_owner;
    QWidget* m_dialog;
};
// Held on the stack around every call of the layer into a window's handlers (its messages, its paint
// manager's notifications, its controls' events): a window object that is to free itself meanwhile
// is freed when the outermost scope ends. Null or a manager without a window: holds nothing.
class CWindowRunning
{
public:
    explicit CWindowRunning(CWindowImpl* window);
    explicit CWindowRunning(CPaintManagerUI* manager);
    ~CWindowRunning();
    CWindowRunning(const CWindowRunning&) = delete;
    CWindowRunning& operator=(const CWindowRunning&) = delete;

private:
    std::shared_ptr<SWindowLife> m_life;
};
} // namespace detail

namespace detail
{
// Timers of every window, on the clock; they stop with their control or their manager.
void Timers_KillControl(CControlUI* control);
void Timers_KillManager(CPaintManagerUI* manager);
void Timers_Reschedule();
} // namespace detail

} // namespace DuiLib
