#pragma once
// Numbers as settings and display texts.
#include <string>

class CConfigContentConvert
{
public:
    // Fixed-point text of the value with `decimals` digits after the point (clamped to 0 … 15), padded
    // with leading spaces to at least `minWidth` characters. Not finite: "nan", "inf" or "-inf".
    static std::wstring Double_2_WString(double value, int decimals, int minWidth);
    static std::string Double_2_String(double value, int decimals, int minWidth);
};
