// The other process of the single-instance tests: takes a key ("shm": the shared-memory guard,
// "lock": the front end's check), says "held" or "refused" on its standard output, then follows the
// lines of its standard input: "release" drops the guard ("released"), "exit" (or the end) ends it.
#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "CGavrossin.h"
#include "RunAppInSingletonMode_QT.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const std::string mode = argv[1];
    const std::wstring key = QString::fromLocal8Bit(argv[2]).toStdWString();
    auto guard = std::make_unique<RunAppInSingletonMode_QT>();
    bool held = false;
    if (mode == "shm")
        held = guard->CanRunAppInSingletonMode(key);
    else
        held = !CGavrossin::exist_previous_instance(key);
    std::cout << (held ? "held" : "refused") << std::endl;
    std::string line;
    while (std::getline(std::cin, line))
    {
        if (line == "release")
        {
            guard.reset();
            std::cout << "released" << std::endl;
        }
        else if (line == "exit")
        {
            break;
        }
    }
    return 0;
}
