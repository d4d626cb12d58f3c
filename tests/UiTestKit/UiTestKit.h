#pragma once
// The UI test kit: a host window for pages, user-level actions that send exactly what a user's mouse
// and keyboard would, control look-up, time on the sped-up clock, the answerer of modal windows, and
// the bus recorder. Its GoogleTest main starts an offscreen application (DejaVu Sans, scale 1, the
// clock sped up) and fails a test on any UI-layer call from another thread.
#include "UILib.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CM_Helper.h"

namespace UiTestKit
{
// The clock factor the kit's main sets (clock time runs this many times faster than real time).
constexpr double ClockFactor = 50.0;

// A layer window holding a root vertical layout; pages are added to the root. Shown, laid out and
// "windowinit" delivered by show().
class HostWindow
{
public:
    explicit HostWindow(int width = 1024, int height = 768, const wchar_t* name = L"UiTestHost");
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    DuiLib::CPaintManagerUI& pm();
    DuiLib::CPaintManagerUI* pmp() { return &pm(); }
    DuiLib::CVerticalLayoutUI* root();
    DuiLib::WindowImplBase& window();
    HWND hwnd();
    // Adds a control to the root (the root owns it) and lays out again.
    void add(DuiLib::CControlUI* control);
    // Shows the window and pumps events until it is laid out and "windowinit" went out.
    void show();
    // Closes the window (pressed controls get their lost release) and pumps until it is gone.
    void close();
    bool isOpen() const;

private:
    class Window;
    Window* m_window; // self-owned window; null once closed
    bool m_closed = false;
};

// Time: pumps events for ms of clock time and moves the test's time line by ms; the layer's timers
// count their periods on that line and fire exactly the ticks due by its end (in order), and nowhere
// else in a test.
void advance(int64_t ms);
// Pumps events until done() or timeoutMs of clock time passed (timers do not fire); done()'s result.
bool waitUntil(const std::function<bool()>& done, int64_t timeoutMs = 5000);
// Processes what is queued now (posted messages, deferred layouts), without advancing timers.
void pump();

// Mouse and keyboard, through the window system as a user's input: the mouse moves onto the control
// first (enter, move, set-cursor), clicks land at its centre or at an offset from its top-left corner.
// Each returns false (with a test failure) when the control is not visible inside a shown window.
bool click(DuiLib::CControlUI* control);
bool clickAt(DuiLib::CControlUI* control, POINT offset);
bool doubleClick(DuiLib::CControlUI* control);
bool rightClick(DuiLib::CControlUI* control);
bool press(DuiLib::CControlUI* control);
bool pressAt(DuiLib::CControlUI* control, POINT offset);
bool release(DuiLib::CControlUI* control);
// Lets the button go where the mouse is, also when the pressed control or its window went away.
bool releaseMouse();
bool hover(DuiLib::CControlUI* control);
// Moves the mouse to an offset from the control's top-left corner (it may lie outside the control),
// the buttons held as they are: with a press before, a drag.
bool hoverAt(DuiLib::CControlUI* control, POINT offset);
// The cursor id (IDC_...) the layer set last.
int cursorLastSet();
// Moves the mouse out of the window.
bool leaveWindow(HWND window);
// Wheel notches: positive towards the user (the layer's wParam 1).
bool wheel(DuiLib::CControlUI* control, int notchesTowardsUser);
// A check box or option: a click on it.
bool toggle(DuiLib::CControlUI* control);
// Clicks into the edit, selects all, types text, then moves the focus away with Tab.
bool typeAndLeave(DuiLib::CEditUI* edit, const std::wstring& text);
// Clicks into the edit, selects all, types text and presses Enter.
bool typeAndReturn(DuiLib::CEditUI* edit, const std::wstring& text);
// Opens the combo's list and clicks the item (by index or by its text).
bool pickItem(DuiLib::CComboUI* combo, int index);
bool pickItem(DuiLib::CComboUI* combo, const std::wstring& text);
// Clicks a list row; doubleClick on a row activates it.
bool pickRow(DuiLib::CListUI* list, int index);
// Modifier bits for key().
enum EModifier : unsigned
{
    NoModifier = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
};
// A key press and release (virtual key) to the window's focus.
bool key(HWND window, int virtualKey, unsigned modifiers = NoModifier);
bool keyDown(HWND window, int virtualKey, unsigned modifiers = NoModifier);
bool keyUp(HWND window, int virtualKey, unsigned modifiers = NoModifier);
// Another window takes the activation, as when the user switches to another program.
bool deactivate(HWND window);
// The keyboard focus is the window's own (its widget holds it, no control of the window does).
bool windowHoldsFocus(HWND window);
// The text selected in the edit; empty without a selection.
std::wstring selectedText(DuiLib::CEditUI* edit);

// Look-up below root (root included), depth first in child order: the first control of type T whose
// text or name is textOrName, or whose text is the local string of stringId. Null when none.
DuiLib::CControlUI* findControl(DuiLib::CControlUI* root, const std::wstring& textOrName, const std::function<bool(DuiLib::CControlUI*)>& isType);
std::vector<DuiLib::CControlUI*> findAllControls(DuiLib::CControlUI* root, const std::function<bool(DuiLib::CControlUI*)>& match);
std::wstring localString(int stringId);
template <class T>
T* find(DuiLib::CControlUI* root, const std::wstring& textOrName)
{
    return dynamic_cast<T*>(findControl(root, textOrName, [](DuiLib::CControlUI* c) { return dynamic_cast<T*>(c) != nullptr; }));
}
template <class T>
T* find(DuiLib::CControlUI* root, int stringId)
{
    return find<T>(root, localString(stringId));
}
// Every control of type T below root, in tree order.
template <class T>
std::vector<T*> findAll(DuiLib::CControlUI* root)
{
    std::vector<T*> out;
    for (DuiLib::CControlUI* c : findAllControls(root, [](DuiLib::CControlUI* x) { return dynamic_cast<T*>(x) != nullptr; }))
        out.push_back(dynamic_cast<T*>(c));
    return out;
}

// The modal answerer. A test scripts the modals it expects, in order, each with its answer. When a
// modal becomes active (a layer window's modal loop, a message box, a file dialog, a pop-up menu)
// it is recorded and the next scripted answer runs; a modal nobody scripted, or one still open 5 s
// (real time) after it appeared, fails the test and is closed.
enum class EModalKind
{
    LayerWindow,
    MessageBox,
    FileDialog,
    Menu,
};
struct ModalRecord
{
    EModalKind kind = EModalKind::LayerWindow;
    std::wstring windowClass; // layer window: GetWindowClassName; others: the toolkit's class name
    std::wstring title;
    std::wstring text;               // message box text; menu: item texts joined by '|'
    std::vector<std::wstring> items; // menu items (top level) or message box buttons
};
// What an answer can do with the active modal.
class ModalContext
{
public:
    virtual ~ModalContext() = default;
    virtual const ModalRecord& record() const = 0;
    // Layer window: the window (null for other kinds).
    virtual DuiLib::CWindowWnd* window() const = 0;
    virtual DuiLib::CControlUI* root() const = 0;
    // Layer window: Close(code). Message box: the button of that standard code. Menu: dismiss.
    virtual void close(UINT code) = 0;
    // Clicks the control of the layer window (or the message box button) with this text or name.
    virtual bool clickButton(const std::wstring& textOrName) = 0;
    // File dialog: accepts these paths (the first when one is asked for). Cancel with cancel().
    virtual bool acceptFiles(const std::vector<std::wstring>& paths) = 0;
    virtual void cancel() = 0;
    // Menu: chooses the item with this id (false when absent or disabled, the menu stays open).
    virtual bool chooseMenuItem(int id) = 0;
    virtual bool chooseMenuItem(const std::wstring& text) = 0;
};
using ModalAnswer = std::function<void(ModalContext&)>;
// Scripts the next expected modal.
void expectModal(EModalKind kind, ModalAnswer answer);
// Every modal seen so far, in order.
const std::vector<ModalRecord>& modalsSeen();
// Scripted answers not yet run: not yet used, or taken by a modal whose answer has not started.
size_t modalsPending();
// Scripted answers no modal took (the kit fails a test that ends with some left).
size_t modalsUnused();
// Answers for the common cases.
ModalAnswer closeWith(UINT code);
ModalAnswer clickButtonAnswer(const std::wstring& textOrName);
ModalAnswer acceptFilesAnswer(std::vector<std::wstring> paths);
ModalAnswer chooseMenuAnswer(int id);
ModalAnswer cancelAnswer();

// The bus recorder: from construction to destruction every posted bus message is kept.
class BusRecorder
{
public:
    BusRecorder();
    ~BusRecorder();
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;
    std::vector<SBrannochMessage> messages() const;
    size_t count(EBrannochId id) const;
};

// A window or control painted offscreen into an image (ARGB, window coordinates for a window, the
// control's own rectangle for a control).
struct RenderedImage
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb; // row by row
    uint32_t pixel(int x, int y) const { return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    bool savePng(const std::string& path) const;
};
RenderedImage render(HWND window);
RenderedImage render(DuiLib::CControlUI* control);
// How well what is drawn in the area stands out from its ground: the contrast ratio (1 to 21, by
// relative luminance, as accessibility checks measure text) between the area's most frequent colour,
// the ground, and the pixel that differs from it most, the ink. Body text wants 4.5 or more; 1 for
// an area of one colour or outside the image.
double inkContrast(const RenderedImage& image, const RECT& area);
// The same for a shown control as its window paints it (parents' grounds included).
double inkContrast(DuiLib::CControlUI* control);

// What a window holds registered and what lives: its paint manager's notifiers and message filters,
// and every control of the layer alive now (shown, hidden or detached), so that a test tells a page
// that left one of them behind.
struct SLiveCounts
{
    size_t notifiers = 0;
    size_t filters = 0;
    size_t controls = 0;
    bool operator==(const SLiveCounts&) const = default;
};
SLiveCounts liveCounts(DuiLib::CPaintManagerUI& pm);

// Test hooks behind the actions (for the kit's neighbours: shots, tree dumps).
QWidget* widgetOf(DuiLib::CControlUI* control);
QWidget* widgetOf(HWND window);
// Window coordinates of the control's centre.
POINT centreOf(DuiLib::CControlUI* control);
} // namespace UiTestKit
