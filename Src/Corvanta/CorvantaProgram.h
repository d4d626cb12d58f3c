#pragma once
// The program's run: one copy at a time, the library stack up on the (emulated) printer, the main
// window run modally, and at the end the stack released behind the tip window. SIGTERM and SIGINT
// close the main window as an operator's confirmed exit would, so the stack is always released.
// The shipped program runs it with no seams; a test build of the program fills them.
#include <functional>

class MainFrameWnd;

namespace CorvantaProgram
{
struct SSeams
{
    // Before the stack starts.
    std::function<void()> stackStarting;
    // The main window made, before it is created (and lays itself out for the first time).
    std::function<void(MainFrameWnd&)> mainWindowMade;
    // The main window created, before its modal loop.
    std::function<void(MainFrameWnd&)> mainWindowShowing;
    // The main window gone, before the stack's release.
    std::function<void()> mainWindowGone;
    // Called on the UI thread for each SIGUSR1; without it SIGUSR1 keeps its default.
    std::function<void()> grab;
};

int Run(int argc, char** argv, const SSeams& seams);
} // namespace CorvantaProgram
