// The Windows calls that need no window: hit test, number parsing, the tick count.
#include "WinTypes.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "CTiberonClock.h"
#include "NumberFit.h"

BOOL PtInRect(const RECT* rect, POINT point)
{
    if (!rect)
        return FALSE;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

int _wtoi(const wchar_t* text)
{
    if (!text)
        return 0;
    // The leading digits, read without the C locale; kept to the int range, as the platform's own
    // does, rather than wrapped. A page that must not store such a value reads it with NumberFit.
    std::string ascii;
    for (const wchar_t* c = text; *c != L'\0' && *c >= 0 && *c <= 0x7F; ++c)
        ascii.push_back(static_cast<char>(*c));
    const size_t first = ascii.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return 0;
    const char* begin = ascii.data() + first;
    if (*begin == '+' && begin[1] != '-')
        ++begin;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value, 10);
    if (end == begin)
        return 0;
    if (error == std::errc::result_out_of_range)
        return *begin == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    // Read without the C locale (the Qt application sets the user's, whose decimal point may be a
    // comma). No infinity or NaN reaches a caller: a text whose value is not finite reads as no number.
    double value = 0.0;
    return NumberFit::prefix_2_double(text, value) == NumberFit::ERead::Number ? value : 0.0;
}

uint64_t GetTickCount64()
{
    return static_cast<uint64_t>(CTiberonClock::Now_ms());
}
