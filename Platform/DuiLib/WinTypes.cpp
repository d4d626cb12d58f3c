// The Windows calls that need no window: hit test, number parsing, the tick count.
#include "WinTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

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
    // Read without the C locale; kept to the int range, as the platform's own does, rather than
    // wrapped. A page that must not store such a value reads it with NumberFit.
    int32_t value = 0;
    switch (NumberFit::prefix_2_int32(text, value))
    {
    case NumberFit::ERead::Number:
        return value;
    case NumberFit::ERead::NoNumber:
        return 0;
    case NumberFit::ERead::OutOfRange:
        break;
    }
    const std::wstring_view view(text);
    const size_t first = view.find_first_not_of(L" \t\n\v\f\r");
    return first != std::wstring_view::npos && view[first] == L'-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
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
