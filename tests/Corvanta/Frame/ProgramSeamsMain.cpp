// The program as its tests run it: the shipped run with its seams filled from the environment.
// CORVANTA_TEST_START=fail fails the stack's start; CORVANTA_TEST_RELEASE=fail|throw makes its release
// fail at a step or throw; CORVANTA_TEST_PAGE_WORKER runs a page worker that is still running when the
// main window is gone and ends half a second later; CORVANTA_TEST_SHOT names the file of the main
// window's grab after its first layout; CORVANTA_TEST_GRAB names a folder for the grabs SIGUSR1 asks
// for; CORVANTA_TEST_BOXES opens two message boxes in turn over the main window.
#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CorvantaProgram.h"
#include "DLLP_Helper.h"
#include "MainFrameWnd.h"
#include "MessageBoxUI.h"
#include "PageWorkers.h"
#include "UIServices.h"

namespace programSeamsMain
{
// Holds the test page worker until the main window is gone.
std::atomic<bool> g_workerHeld{true};

void stackStarting()
{
    if (std::getenv("CORVANTA_TEST_PAGE_WORKER"))
        PageWorkers::Start("test page worker", [] {
            while (g_workerHeld.load())
                CTiberonClock::Sleep_ms(10);
            CTiberonClock::Sleep_ms(500);
            KLOG(Info) << "the test page worker ends";
        });
    const char* start = std::getenv("CORVANTA_TEST_START");
    const char* release = std::getenv("CORVANTA_TEST_RELEASE");
    if (!start && !release)
        return;
    const bool startFails = start && std::string(start) == "fail";
    const std::string how = release ? release : "";
    DLLP_Helper::StepObserver_Test_Set([startFails, how](DLLP_Helper::EStepPhase phase, int, const std::string&) {
        if (phase == DLLP_Helper::EStepPhase::Start)
            return !startFails;
        if (how == "throw")
            throw std::runtime_error("release step made to throw");
        return how != "fail";
    });
}

// Every shown top-level window as its widgets paint it, <folder>/<window id in hex>.png, then
// <folder>/grab-<n>.done for the n-th grab; a desktop test compares them with what the X server shows.
void grab(const QString& folder)
{
    static int grabs = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->grab().save(folder + QStringLiteral("/%1.png").arg(static_cast<qulonglong>(widget->winId()), 0, 16));
    std::ofstream(QStringLiteral("%1/grab-%2.done").arg(folder).arg(++grabs).toStdString());
}
} // namespace programSeamsMain

int main(int argc, char** argv)
{
    CorvantaProgram::SSeams seams;
    seams.stackStarting = &programSeamsMain::stackStarting;
    seams.mainWindowGone = [] { programSeamsMain::g_workerHeld = false; };
    if (const char* shot = std::getenv("CORVANTA_TEST_SHOT"))
    {
        const QString file = QString::fromLocal8Bit(shot);
        seams.mainWindowMade = [file](MainFrameWnd& frame) {
            frame.FirstLayout_Hook_Set([file](MainFrameWnd& window) {
                if (QWidget* widget = DuiLib::TestHooks::Widget_of(window.GetHWND()))
                    widget->grab().save(file);
            });
        };
    }
    if (const char* folder = std::getenv("CORVANTA_TEST_GRAB"))
    {
        const QString where = QString::fromLocal8Bit(folder);
        seams.grab = [where] { programSeamsMain::grab(where); };
    }
    // The second box opens while the first one's modal loop runs, as a bus message's box comes over
    // an open one.
    if (std::getenv("CORVANTA_TEST_BOXES"))
        seams.mainWindowShowing = [](MainFrameWnd& frame) {
            const HWND owner = frame.GetHWND();
            DuiLib::UiThread_Post([owner] { MessageBoxUI::MsgBox(owner, L"The first box", L"Tips"); });
            DuiLib::UiThread_Post([owner] { MessageBoxUI::MsgBox(owner, L"The second box", L"Tips"); });
        };
    return CorvantaProgram::Run(argc, argv, seams);
}
