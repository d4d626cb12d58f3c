// The Windows calls that need no window: hit test, number parsing, the tick count.
#include "WinTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "CTiberonClock.h"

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
    // Kept to the int range, as the platform's own does, rather than wrapped.
    const long long value = std::wcstoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    // No infinity or NaN reaches a caller: a text whose value is not finite reads as no number.
    const double value = std::wcstod(text, nullptr);
    return std::isfinite(value) ? value : 0.0;
}

uint64_t GetTickCount64()
{
    return static_cast<uint64_t>(CTiberonClock::Now_ms());
}
