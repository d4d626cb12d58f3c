// Kept apart from StaticHelper.cpp: the build time changes this one file's object on every build.
#include "StaticHelper.h"

#include <atomic>

namespace
{
constexpr const char* SoftwareVersion = "1.0.0";
std::atomic<bool> g_versionUnavailable{false};

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end()); // ASCII only
}
} // namespace

bool StaticHelper::Software_Version_Time(std::wstring& text)
{
    if (g_versionUnavailable)
        return false;
    text = Widen(std::string(SoftwareVersion) + " (built " + __DATE__ + " " + __TIME__ + ")");
    return true;
}

void StaticHelper::Software_Version_Time_Unavailable_Set(bool unavailable)
{
    g_versionUnavailable = unavailable;
}
