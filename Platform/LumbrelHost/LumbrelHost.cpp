#include "LumbrelHost.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "CCustomBoostLog.h"
#ifdef LUMBREL_HOST_TEST_PRINT_SEAM
#include "LumbrelHost_TestPrint.h"
#endif
#include "ModuleInit_Procedure.h"
#include "SDLLP_Param.h"
#include "TolvUIHelper.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"

namespace
{
int g_lumbrelHostPipe[2] = {-1, -1};

void LumbrelHost_Signal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_lumbrelHostPipe[1], &byte, 1);
}

// Test-only: SIGUSR1 asks for a grab of every shown window.
void LumbrelHost_GrabSignal(int)
{
    const char byte = 2;
    [[maybe_unused]] const ssize_t written = ::write(g_lumbrelHostPipe[1], &byte, 1);
}

// Test-only: where the complete window's jog buttons lie, "x y width height" in the window's
// coordinates, one line for each one shown, so that a desktop test finds them on the screen.
void LumbrelHost_JogAreas(const Tolvar_MainApp& window, const QString& file)
{
    std::ofstream out(file.toStdString());
    for (const QToolButton* button : {window.Button_Move_X_Left(), window.Button_Move_X_Right(), window.Button_Move_Y_Up(),
                                      window.Button_Move_Y_Down()})
        if (button != nullptr && button->isVisible())
        {
            const QPoint at = button->mapTo(&window, QPoint(0, 0));
            out << at.x() << ' ' << at.y() << ' ' << button->width() << ' ' << button->height() << '\n';
        }
}

// Test-only (LUMBREL_HOST_GRAB names a folder): every shown top-level window as its widgets paint it,
// <folder>/<window id in hex>.png (and, for the complete main window, its jog buttons' areas in
// <folder>/<window id in hex>.jogs), then <folder>/grab-<n>.done for the n-th grab; a desktop test
// compares them with what the X server shows.
void LumbrelHost_GrabWindows()
{
    static int grabs = 0;
    const QString folder = QString::fromLocal8Bit(std::getenv("LUMBREL_HOST_GRAB"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
        {
            const QString stem = folder + QStringLiteral("/%1").arg(static_cast<qulonglong>(widget->winId()), 0, 16);
            widget->grab().save(stem + QStringLiteral(".png"));
            if (const auto* app = qobject_cast<const Tolvar_MainApp*>(widget))
                LumbrelHost_JogAreas(*app, stem + QStringLiteral(".jogs"));
        }
    std::ofstream(QStringLiteral("%1/grab-%2.done").arg(folder).arg(++grabs).toStdString());
}

// SIGTERM and SIGINT through a self-pipe to the UI thread, where they end the program as a service
// stop or a shutdown wants it: the running print cancelled, the main window closed without a question
// (one the operator left open counts as Yes).
class LumbrelHost_Signals
{
public:
    LumbrelHost_Signals()
    {
        if (::pipe2(g_lumbrelHostPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action = {};
        action.sa_handler = LumbrelHost_Signal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, &m_oldTerm);
        ::sigaction(SIGINT, &action, &m_oldInt);
        if (std::getenv("LUMBREL_HOST_GRAB"))
        {
            struct sigaction grab = {};
            grab.sa_handler = LumbrelHost_GrabSignal;
            sigemptyset(&grab.sa_mask);
            ::sigaction(SIGUSR1, &grab, &m_oldUsr1);
        }
        m_notifier = std::make_unique<QSocketNotifier>(g_lumbrelHostPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            char bytes[16];
            bool grab = false;
            bool end = false;
            for (ssize_t got = 0; (got = ::read(g_lumbrelHostPipe[0], bytes, sizeof bytes)) > 0;)
                for (ssize_t i = 0; i < got; ++i)
                    (bytes[i] == 2 ? grab : end) = true;
            if (grab)
                LumbrelHost_GrabWindows();
            if (!end)
                return;
            m_received = true;
            if (m_window)
            {
                KLOG(Info) << "lumbrel_host: a signal asks the program to end";
                m_window->Close_Confirmed();
            }
        });
    }
    ~LumbrelHost_Signals()
    {
        m_notifier.reset();
        if (g_lumbrelHostPipe[0] < 0)
            return;
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
        ::sigaction(SIGINT, &m_oldInt, nullptr);
        if (std::getenv("LUMBREL_HOST_GRAB"))
            ::sigaction(SIGUSR1, &m_oldUsr1, nullptr);
        ::close(g_lumbrelHostPipe[0]);
        ::close(g_lumbrelHostPipe[1]);
        g_lumbrelHostPipe[0] = g_lumbrelHostPipe[1] = -1;
    }
    LumbrelHost_Signals(const LumbrelHost_Signals&) = delete;
    LumbrelHost_Signals& operator=(const LumbrelHost_Signals&) = delete;
    // A signal that came before the window closes it as soon as it is shown.
    void Window_Set(MainWnd_Base* window)
    {
        m_window = window;
        if (m_received && m_window)
            QTimer::singleShot(0, m_window, [window] { window->Close_Confirmed(); });
    }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    QPointer<MainWnd_Base> m_window;
    bool m_received = false;
    struct sigaction m_oldTerm = {};
    struct sigaction m_oldInt = {};
    struct sigaction m_oldUsr1 = {};
};

class LumbrelHost_BoxAnswer : public QObject
{
public:
    LumbrelHost_BoxAnswer(QObject* parent, bool firstOpen) : QObject(parent), m_firstOpen(firstOpen) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
            {
                std::fprintf(stderr, "%s\n", box->text().toLocal8Bit().constData());
                if (m_firstOpen)
                {
                    m_firstOpen = false;
                    return false;
                }
                QPointer<QMessageBox> guarded(box);
                QTimer::singleShot(0, box, [guarded] {
                    if (guarded)
                        guarded->done(QMessageBox::Ok);
                });
            }
        }
        return false;
    }

private:
    // Test-only: the first box stays open, as an operator who has not read it yet leaves it.
    bool m_firstOpen;
};
} // namespace

void LumbrelHost::OffscreenBoxes_Answer(QApplication& app)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        app.installEventFilter(new LumbrelHost_BoxAnswer(&app, std::getenv("LUMBREL_HOST_TEST_FIRST_BOX_OPEN") != nullptr));
}

bool LumbrelHost::Options_Parse(const std::vector<std::string>& arguments, SLumbrelHostOptions& options, std::string& error)
{
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& name = arguments[i];
        if (name != "--window" && name != "--server" && name != "--status")
        {
            error = "unknown argument " + name;
            return false;
        }
        if (i + 1 >= arguments.size())
        {
            error = name + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        if (name == "--window")
        {
            if (value != "app" && value != "window")
            {
                error = "--window takes app or window, not " + value;
                return false;
            }
            options.mainWindow = value == "window";
            continue;
        }
        char* end = nullptr;
        const long number = std::strtol(value.c_str(), &end, 10);
        const long highest = name == "--server" ? 1 : 255;
        if (value.empty() || end == nullptr || *end != '\0' || number < 0 || number > highest)
        {
            error = name + " takes a number from 0 to " + std::to_string(highest) + ", not " + value;
            return false;
        }
        (name == "--server" ? options.startDataServer : options.statusParam) = static_cast<int>(number);
    }
    return true;
}

int LumbrelHost::Run(const SLumbrelHostOptions& options)
{
    KLOG_SCOPE();
    LumbrelHost_Signals signalsToUi;

    // Step 2: a second instance ends here, nothing started.
    if (!TolvUIHelper::Check_App_RunInSingletonMode())
    {
        KLOG(Info) << "lumbrel_host: another instance runs";
        return 0;
    }
    // Step 3: without the stack no window may be made.
    auto procedure = std::make_unique<ModuleInit_Procedure>();
    SDLLP_Param param{};
    param.startDataServer = options.startDataServer != 0;
    param.statusParam.value = static_cast<uint8_t>(options.statusParam);
    if (!procedure->run(param))
    {
        KLOG(Error) << "failure: the stack did not start";
        procedure.reset();
        return 1;
    }
    // Step 4: one main window, no parent, shown.
    std::unique_ptr<MainWnd_Base> window;
    if (options.mainWindow)
        window = std::make_unique<Tolvar_MainWindow>();
    else
        window = std::make_unique<Tolvar_MainApp>();
    // Shown as the window set itself up (its size and place on the screen are its own).
    window->show();
    KLOG(Info) << "lumbrel_host: main window shown";
    if (const char* shot = std::getenv("LUMBREL_HOST_SHOT"); shot != nullptr && *shot != '\0')
    {
        const QString file = QString::fromLocal8Bit(shot);
        QTimer::singleShot(0, window.get(), [target = window.get(), file] {
            if (!target->grab().save(file))
                KLOG(Error) << "failure: write the screenshot " << file.toStdString();
        });
    }
    // Test-only: the About or the Preferences page over the main window, as its menu entry opens it.
    MainWnd_Base* base = window.get();
    if (std::getenv("LUMBREL_HOST_TEST_ABOUT"))
        QTimer::singleShot(0, base, [base] { base->action_About_triggered(); });
    if (std::getenv("LUMBREL_HOST_TEST_PREFERENCE"))
        QTimer::singleShot(0, base, [base] { base->action_Preference_triggered(); });
#ifdef LUMBREL_HOST_TEST_PRINT_SEAM
    LumbrelHost_TestPrint_Start(window.get());
#endif
    signalsToUi.Window_Set(window.get());
    // Step 5: until the main window has closed.
    QObject::connect(window.get(), &QObject::destroyed, qApp, &QCoreApplication::quit);
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    // Step 6: the window before the procedure; the stack outlives every window.
    window.reset();
    procedure.reset();
    KLOG(Info) << "lumbrel_host: ended";
    return 0;
}
