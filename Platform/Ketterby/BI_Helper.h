#pragma once
// The board-information library: what the workstation knows of the machine it drives. Here only the
// printer style (an EPrinterStyle number), unknown until one is given. One state per process; its calls
// may come from any thread.

class BI_Helper
{
public:
    BI_Helper() = delete;

    // The printer style; false (style untouched) while none is known.
    static bool PrinterStyle_Get(int& style);

    // Test hooks: the style PrinterStyle_Get answers from now on, or none again.
    static void PrinterStyle_Test_Set(int style);
    static void PrinterStyle_Test_Clear();
};
