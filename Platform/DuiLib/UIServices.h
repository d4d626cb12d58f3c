#pragma once
// What the layer offers its extension libraries without the toolkit's headers: the UI thread and a
// post to it, a pop-up menu, a file dialog, and the hooks the UI test kit uses.
#include "UIBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class IUiServices;

namespace DuiLib
{
class CWindowWnd;

// True on the thread that runs the windows (the one that created the application).
bool IsUiThread();
// Queues fn to the UI thread's event loop; never waits, never runs fn on the calling thread.
// False (fn dropped, "failure" logged) when there is no UI event loop.
bool UiThread_Post(std::function<void()> fn);

// A pop-up menu item; children make it a sub-menu.
struct SPopupMenuItem
{
    int id = 0;
    std::wstring text;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool separator = false;
    std::vector<SPopupMenuItem> children;
};
// Shows a menu at a point in the window's client coordinates and returns at once; chosen runs on the
// UI thread with the id of the chosen item, or -1 when the menu was dismissed (once, either way).
// A disabled item cannot be chosen. False when the window is gone.
bool PopupMenu_Show(HWND owner, POINT clientPoint, std::vector<SPopupMenuItem> items, std::function<void(int chosenId)> chosen);

// A file dialog of the toolkit (never the platform's native one), run modally over owner.
// The layer's rule for a toolkit dialog over a window: no window is destroyed while such a dialog's
// loop runs over it or over a window it owns. A destruction that comes meanwhile (a confirmed close,
// the program's signal) ends the dialog as cancelled and is carried out once its loop has returned
// and the handler that ran it with it; the window object's own destructor, which cannot wait, takes
// the dialog out of its widget, so the dialog is freed only by its own frame.
struct SFileDialogRequest
{
    bool save = false;
    bool folder = false;
    bool multiSelect = false;
    std::wstring title;
    std::wstring startPath;
    // (name, patterns separated by ';', e.g. "*.prn;*.prt")
    std::vector<std::pair<std::wstring, std::wstring>> filters;
    std::wstring defaultSuffix;
};
// True with the chosen paths when the user accepted; false when cancelled.
bool FileDialog_Run(HWND owner, const SFileDialogRequest& request, std::vector<std::wstring>& chosen);

// The available area of the primary screen.
RECT DesktopWorkArea_get();

// The layer's screen services for the platform helpers (IUiServices of Ruskvale): the desktop's work
// area, the font families and the dialog of FileDialog_Run. Installed when the library is loaded,
// unless another one is by then; whoever installs another one may put these back.
IUiServices* UiServices_get();

namespace TestHooks
{
// GetKeyState answers from this function while it is set (nullptr restores the real state).
void KeyState_Override(std::function<short(int virtualKey)> keyState);
// Called (besides the "failure" log) when a layer call comes from another thread than the UI thread.
void ThreadViolation_Handler_Set(std::function<void(const char* call)> handler);
// Called when a layer window's modal loop starts (entered true) and ends.
void ModalObserver_Set(std::function<void(CWindowWnd* window, bool entered)> observer);
// The windows whose modal loops run, innermost last.
std::vector<CWindowWnd*> ModalWindows_list();
// Every live layer window, in creation order.
std::vector<CWindowWnd*> Windows_list();
CWindowWnd* Window_of(HWND hWnd);
// The toolkit widgets behind controls and windows, and back.
QWidget* Widget_of(CControlUI* control);
QWidget* Widget_of(HWND hWnd);
CControlUI* Control_of(QWidget* widget);
// The control holding the mouse between a press and its release, or null.
CControlUI* PressedControl_get();
// Timers fire only for ticks due at or before this clock time (ms of CTiberonClock::Now_ms), and a
// timer set meanwhile counts its period from it; the test kit moves it forward in advance().
// INT64_MAX (the default) means no limit, periods counting from the clock's now.
void TimerHorizon_Set(int64_t clockMs);
int64_t TimerHorizon_get();
// Fires, in due order, every timer tick due at or before the horizon and the clock's now.
void Timers_FireDue();
// Every font a paint manager makes from now on is this many pixels larger (0: as asked), so that
// the test kit can build a window's tree with larger fonts and tell measured sizes from set ones.
void FontGrowth_Set(int pixels);
} // namespace TestHooks
} // namespace DuiLib
