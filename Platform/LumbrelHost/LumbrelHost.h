#pragma once
// The host of the Qt front end, a stand-in like the emulator: it calls the front end's entry classes
// in their fixed order. The steps are a library function, so that tests run them in-process.
#include <string>
#include <vector>

class QApplication;

struct SLumbrelHostOptions
{
    bool mainWindow = false; // --window window: Tolvar_MainWindow; app (default): Tolvar_MainApp
    int startDataServer = 1; // --server 0|1: the start parameter's first byte
    int statusParam = 1;     // --status n (0-255): its second byte
};

class LumbrelHost
{
public:
    // Reads "--window app|window", "--server 0|1", "--status n"; false with the reason in error.
    static bool Options_Parse(const std::vector<std::string>& arguments, SLumbrelHostOptions& options, std::string& error);
    // Steps 2 to 6 with the running QApplication (step 1 is the caller's): 0 after a normal run or a
    // refused second instance, 1 when the stack did not start (after its procedure was destroyed).
    // SIGTERM and SIGINT end it as a service stop wants: a running print cancelled, the main window
    // closed without the operator's question (a close question already open ends as a Yes), the
    // stack released, 0. With the variable LUMBREL_HOST_SHOT set, the main window is written there
    // as a picture after its first show.
    static int Run(const SLumbrelHostOptions& options);
    // On the offscreen platform nobody can answer a message box: from now on each box's text goes to
    // standard error and the box is closed with OK. Nothing on another platform. Test-only: with the
    // variable LUMBREL_HOST_TEST_FIRST_BOX_OPEN set, the first box shown is left open (its text written).
    static void OffscreenBoxes_Answer(QApplication& app);
};
