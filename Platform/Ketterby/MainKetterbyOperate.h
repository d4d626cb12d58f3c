#pragma once
// The main board's identity as the board-information library knows it: its barcode. How the library
// reads it from the board is its own; the stand-in answers the text it holds (empty until set).
#include <string>

class MainKetterbyOperate
{
public:
    MainKetterbyOperate() = delete;

    // True and the barcode; false ("failure"), text untouched, when the test hook made this call fail.
    static bool Barcode_get(std::wstring& text);

    // Test hooks: the barcode answered from now on; the next call fails (once).
    static void Barcode_Test_Set(const std::wstring& text);
    static void Barcode_Test_FailNext();
};
