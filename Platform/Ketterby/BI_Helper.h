#pragma once
// The board-information library: what the workstation knows of the machine it drives: the printer
// style (an EPrinterStyle number), unknown until one is given, and the access lock of the factory and
// engineer functions (SoftPassword.h). One state per process; its calls may come from any thread.
#include "SoftPassword.h"

class BI_Helper
{
public:
    BI_Helper() = delete;

    // The library's start: the printer style becomes the data-processing settings' printer style
    // (SDPConfig_Common::PrinterStyle), known until UnInitialize, which makes it unknown again. Both always
    // succeed and count their calls (test hooks below).
    static bool Initialize();
    static bool UnInitialize();

    // The one access lock of the process, made at the first call.
    static SoftPassword& SoftPassword_get();

    // The printer style; false (style untouched) while none is known.
    static bool PrinterStyle_Get(int& style);

    // Test hooks: the style PrinterStyle_Get answers from now on, or none again.
    static void PrinterStyle_Test_Set(int style);
    static void PrinterStyle_Test_Clear();
    // Initialize and UnInitialize calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
};
