#include "CConfigContentConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string CConfigContentConvert::Double_2_String(double value, int decimals, int minWidth)
{
    std::string text;
    if (std::isnan(value))
        text = "nan";
    else if (std::isinf(value))
        text = value < 0 ? "-inf" : "inf";
    else
    {
        char buffer[400];
        std::snprintf(buffer, sizeof(buffer), "%.*f", std::clamp(decimals, 0, 15), value);
        text = buffer;
    }
    if (minWidth > 0 && text.size() < static_cast<size_t>(minWidth))
        text.insert(0, static_cast<size_t>(minWidth) - text.size(), ' ');
    return text;
}

std::wstring CConfigContentConvert::Double_2_WString(double value, int decimals, int minWidth)
{
    const std::string text = Double_2_String(value, decimals, minWidth);
    return std::wstring(text.begin(), text.end());
}
