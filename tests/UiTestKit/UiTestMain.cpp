// The GoogleTest main of every UI test binary: an offscreen application on a 1920 x 1080 screen with
// a pinned font and scale, the pages' environment (skin, font family, scripted screen), the sped-up
// clock, layer timers firing only inside advance(), the modal answerer, and a test failure for every
// UI-layer call from another thread.
#include "UiScreen.h"
#include "UiTestKit.h"
#include "UiTestKitInternal.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define UIKIT_LSAN_DISABLE() __lsan_disable()
#define UIKIT_LSAN_ENABLE() __lsan_enable()
#else
#define UIKIT_LSAN_DISABLE()
#define UIKIT_LSAN_ENABLE()
#endif

#include "CTiberonClock.h"

// Leak checks: the offscreen platform keeps its screen and a few objects to the end of the process,
// and fontconfig loses a few hundred bytes once while it parses its configuration; none of it is ours.
// The sanitizer runtime reads this list from the executable.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:QWindowSystemInterface::handleScreenAdded\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\nleak:QObjectPrivate::addConnection\nleak:libQt5Core.so\nleak:libQt5Gui.so\n";
}

namespace
{
// A test that ends with scripted modals never shown fails: its process exits with an error.
class UiKitListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (UiTestKit::modalsUnused() != 0)
        {
            std::fprintf(stderr, "%s.%s: %zu scripted modal answer(s) never used\n", info.test_suite_name(), info.name(), UiTestKit::modalsUnused());
            m_failed = true;
        }
    }
    bool m_failed = false;
};

// The offscreen platform's notes about what it cannot do (raise, keyboard grabs) are no news.
void uiKit_MessageFilter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(uiKit_MessageFilter);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // What the platform makes at its start it keeps to the end of the process; left out of the leak
    // check here, so that a clean exit needs no symbolised look at the suppressions (a fifth of a UI
    // test process's time).
    UIKIT_LSAN_DISABLE();
    QApplication app(argc, argv);
    UIKIT_LSAN_ENABLE();
    // The offscreen platform's screen is 800 x 600 and takes no size: it becomes the kit's desktop,
    // so that Qt (where it places combo lists and menus) and the layer's work area see one screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
    {
        const QRect desktop(0, 0, UiTestKit::DesktopWidth, UiTestKit::DesktopHeight);
        QWindowSystemInterface::handleScreenGeometryChange(screen, desktop, desktop);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QApplication::setDoubleClickInterval(400);

    CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
    // Layer timers tick only inside advance(), for exactly the ticks due by its end.
    DuiLib::TestHooks::TimerHorizon_Set(CTiberonClock::Now_ms());
    DuiLib::TestHooks::ThreadViolation_Handler_Set([](const char* call) { ADD_FAILURE() << "UI layer call off the UI thread: " << call; });
    UiTestKit::detail::Answerer_Install();
    // Every UI test binary: the skin beside the program, the pinned font family, the scripted screen.
    UiTestKit::pageEnvironment_install();

    ::testing::InitGoogleTest(&argc, argv);
    auto* listener = new UiKitListener();
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);
    const int result = RUN_ALL_TESTS();
    return result != 0 || listener->m_failed ? 1 : 0;
}
