/*
 * Runs the application from the single-copy check to the final exit code. Run takes the instance
 * lock, routes signals to the UI thread, starts the library stack and blocks in the main window's
 * modal loop. When that window is gone, a worker thread releases the stack while the UI thread
 * shows the tip window. The order matters: the signal pipe comes before the handlers, the stack
 * before the window, and the worker is joined before the objects it uses are destroyed.
 */
#include "CorvantaProgram.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <boost/log/core.hpp>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <thread>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CSerialize_OptionBasic.h"
#include "CorvantaStartup.h"
#include "DLLP_AutoRelease.h"
#include "DLLP_Helper.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "Kelmarsh.h"
#include "MainFrameWnd.h"
#include "StaticHelper_Win.h"
#include "StringUtils.h"
#include "TipWndBeforeExitApp.h"
#include "UIServices.h"

namespace
{
// Read end first, write end second. It is at file scope because a signal handler gets no context
// argument through which to reach it.
int g_signalPipe[2] = {-1, -1};

// Does nothing but write one byte, since write may be called inside a signal handler while logging
// or Qt calls may not. Byte 1 asks for the end, byte 2 for a grab.
void corvanta_OnSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    (void)written;
}

// SIGUSR1 asks for a grab.
void corvanta_OnGrabSignal(int)
{
    const char byte = 2;
    const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    (void)written;
}

// A box nobody could answer on the offscreen platform goes to standard error.
void corvanta_Box(const std::wstring& text, const std::wstring& caption)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    {
        std::fprintf(stderr, "%s: %s\n", StringUtils::wstring_2_string(caption).c_str(), StringUtils::wstring_2_string(text).c_str());
        return;
    }
    QMessageBox::information(nullptr, QString::fromStdWString(caption), QString::fromStdWString(text));
}

} // namespace

int CorvantaProgram::Run(int argc, char** argv, const SSeams& seams)
{
    QApplication app(argc, argv);
    KLOG_SCOPE();

    // One copy at a time: the lock names the copy that runs; without the marker that copy is asked
    // to end first.
    std::wstring name;
    StaticHelper_Win::CurrentProcessName_get(name, false);
    std::error_code error;
    const std::filesystem::path marker = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "does_not_Kill_Corvanta.dat";
    // The overload with an error code does not throw; a lookup that fails reads as no marker.
    if (!std::filesystem::exists(marker, error) && !name.empty())
        StaticHelper_Win::KillProcessEx(name, true);
    int lock = -1;
    if (!StaticHelper_Win::InstanceLock_Take(L"Corvanta", lock))
    {
        corvanta_Box(L"程序已经打开！(Corvanta is Running!)", L"提示(tips:)");
        return 0;
    }

    CorvantaStartup::Locale_Apply();
    // The font name is looked up whenever the hook is called, not fixed at start.
    DUI_Helper::fontFamily_hook_set([] { return Kelmarsh::OptionBasic().FontParam_Get().fontName; });

    // The signals reach the UI thread through a pipe.
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        KLOG(Error) << "failure: no pipe for the signals";
    std::atomic<bool> releasing{false};
    MainFrameWnd* frame = nullptr;
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char bytes[16];
        bool grab = false;
        bool end = false;
        // The pipe is non-blocking, so the loop ends once it is drained. Queued bytes collapse
        // into two flags: 2, 2, 1 gives one grab and then one close.
        for (ssize_t got = 0; (got = ::read(g_signalPipe[0], bytes, sizeof(bytes))) > 0;)
            for (ssize_t i = 0; i < got; ++i)
                (bytes[i] == 2 ? grab : end) = true;
        if (grab && seams.grab)
            seams.grab();
        // An end request acts only while the main window exists and the release has not begun.
        if (!end || releasing.load() || !frame)
            return;
        KLOG(Info) << "a signal asks the program to end";
        frame->Close_Confirmed();
    });
    struct sigaction action = {};
    action.sa_handler = &corvanta_OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // The handler for SIGUSR1 is installed only when there is a grab function to call.
    if (seams.grab)
    {
        struct sigaction grab = {};
        grab.sa_handler = &corvanta_OnGrabSignal;
        sigemptyset(&grab.sa_mask);
        sigaction(SIGUSR1, &grab, nullptr);
    }

    // Set before the stack starts, so that its start-up boxes can already use corvanta_Box.
    DLLP_AutoRelease::BoxFunction_Set(&corvanta_Box);
    if (seams.stackStarting)
        seams.stackStarting();
    DLLP_AutoRelease release;
    if (!release.Initialize(true))
        return -1;

    const int uiStyle = static_cast<int>(Fendrake::UIConfig().CommonData().UIStyle);
    DuiLib::CPaintManagerUI::SetResourcePath((DuiLib::CPaintManagerUI::GetInstancePath() + CorvantaStartup::SkinFolder(uiStyle).c_str()).GetData());
    DUI_Helper::look_use(uiStyle);
    std::wstring path;
    const std::wstring title = StaticHelper_Win::CurrentProcessName_get(path, true) ? CorvantaStartup::Title_FromPath(path) : L"Corvan";

    frame = new MainFrameWnd(true);
    // The window's final message clears the pointer, so a signal read later does not close a
    // window that is gone.
    frame->connect_RunAction([&frame](int action, WindowImplBase_Custom*, void*) {
        if (action == WindowImplBase_Custom::Action_FinalMessage)
            frame = nullptr;
        return true;
    });
    if (seams.mainWindowMade)
        seams.mainWindowMade(*frame);
    if (frame->Create(nullptr, title.c_str(), WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT))
    {
        if (seams.mainWindowShowing)
            seams.mainWindowShowing(*frame);
        frame->CenterWindow();
        frame->ShowModal();
    }
    else
    {
        KLOG(Error) << "failure: the main window could not be created";
        // A window that was never created is deleted by hand; after a modal run this function does
        // not delete it.
        delete frame;
    }
    frame = nullptr;

    // The release: the tip window is made and connected first, the release's end reported whatever
    // happened, and the thread joined before the release object goes.
    releasing = true;
    if (seams.mainWindowGone)
        seams.mainWindowGone();
    auto* tip = new TipWndBeforeExitApp(TipWndBeforeExitApp::Param_Default());
    // The link is shared, so the callback and the worker can report the end even after the tip
    // window has gone.
    const std::shared_ptr<TipWndBeforeExitApp::ReleaseLink> link = tip->ReleaseLink_Get();
    release.connect_RunAction([link](int action, DLLP_AutoRelease*, void*) {
        if (action == 1)
            link->Release_Ended();
        return true;
    });
    const bool tipShown = tip->Create(nullptr, L"MessageBox", WS_VISIBLE | WS_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE, 0, 0, 0, 0) != nullptr;
    std::atomic<bool> released{false};
    // The release runs on its own thread so that the UI thread stays free for the tip window's
    // modal loop. An exception is caught here, since one leaving the thread function would
    // terminate the program; released then stays false.
    std::thread releaser([&release, &released, link] {
        try
        {
            released = CorvantaStartup::Release_AfterMainWindow([&release] { return release.Release(); });
        }
        catch (const std::exception& exception)
        {
            KLOG(Error) << exception.what();
        }
        catch (...)
        {
            KLOG(Error) << "Abnormal exception.";
        }
        // Outside the try block, so it is reached after success, failure or an exception; the
        // action 1 callback may have reported the end already.
        link->Release_Ended();
    });
    if (tipShown)
    {
        tip->CenterWindow();
        tip->ShowModal();
    }
    else
        delete tip;
    // The worker uses release and released by reference, and a std::thread destroyed while
    // joinable terminates the program. With no tip window the UI thread simply waits here.
    releaser.join();
    KLOG(Info) << "the program ends";
    if (!released.load())
    {
        // Libraries a failed release left running would meet the exit-time destructors of the
        // settings and the logging: the process ends without them.
        KLOG(Error) << "failure: the library stack was not released; the process ends without its exit-time clean-up";
        // _exit runs no destructors and flushes no streams, so the log and the open stdio output
        // are flushed by hand first.
        boost::log::core::get()->flush();
        std::fflush(nullptr);
        ::_exit(0);
    }
    return 0;
}
