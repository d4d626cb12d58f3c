// lumbrel_host [--window app|window] [--server 0|1] [--status n]
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "LumbrelHost.h"

// Leak checks of a sanitizer build: the offscreen platform keeps its screen and a few objects to the
// end of the process, and fontconfig loses some bytes once; none of it is ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:QWindowSystemInterface::handleScreenAdded\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\nleak:QtSharedPointer::ExternalRefCountData::getAndRef\nleak:QObjectPrivate::addConnection\nleak:libQt5Core.so\nleak:libQt5Gui.so\n";
}

namespace
{
// On the offscreen platform nobody can answer a message box: its text goes to standard error and
// the box is closed with OK.
class LumbrelHost_BoxAnswer : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
            {
                std::fprintf(stderr, "%s\n", box->text().toLocal8Bit().constData());
                QPointer<QMessageBox> guarded(box);
                QTimer::singleShot(0, box, [guarded] {
                    if (guarded)
                        guarded->done(QMessageBox::Ok);
                });
            }
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    SLumbrelHostOptions options;
    std::string error;
    if (!LumbrelHost::Options_Parse(arguments, options, error))
    {
        std::fprintf(stderr, "lumbrel_host: %s\nusage: lumbrel_host [--window app|window] [--server 0|1] [--status n]\n", error.c_str());
        return 2;
    }
    LumbrelHost_BoxAnswer boxAnswer;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        app.installEventFilter(&boxAnswer);
    return LumbrelHost::Run(options);
}
