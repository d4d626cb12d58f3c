#include "UF_Helper.h"

#include <atomic>

namespace
{
std::atomic<int> g_cadwallowInitializeCount{0};
std::atomic<int> g_cadwallowUnInitializeCount{0};
} // namespace

bool UF_Helper::Initialize()
{
    ++g_cadwallowInitializeCount;
    return true;
}

bool UF_Helper::UnInitialize()
{
    ++g_cadwallowUnInitializeCount;
    return true;
}

int UF_Helper::InitializeCount_Get()
{
    return g_cadwallowInitializeCount.load();
}

int UF_Helper::UnInitializeCount_Get()
{
    return g_cadwallowUnInitializeCount.load();
}
