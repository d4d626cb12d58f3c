// lumbrel_host [--window app|window] [--server 0|1] [--status n]
#include <QApplication>

#include <cstdio>

#include "LumbrelHost.h"

// Leak checks of a sanitizer build: the offscreen platform keeps its screen and a few objects to the
// end of the process, and fontconfig loses some bytes once; none of it is ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\nleak:QWindowSystemInterface::handleScreenAdded\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\nleak:QtSharedPointer::ExternalRefCountData::getAndRef\nleak:QObjectPrivate::addConnection\nleak:libQt5Core.so\nleak:libQt5Gui.so\n";
}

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
    LumbrelHost::OffscreenBoxes_Answer(app);
    return LumbrelHost::Run(options);
}
