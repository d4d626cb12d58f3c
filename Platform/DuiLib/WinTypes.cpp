// The Windows calls that need no window: hit test, number parsing, the tick count.
#include "WinTypes.h"

#include <cstdlib>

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
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    return std::wcstod(text, nullptr);
}

uint64_t GetTickCount64()
{
    return static_cast<uint64_t>(CTiberonClock::Now_ms());
}
