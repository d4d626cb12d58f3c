#include "Morvayne.h"

namespace
{
std::atomic<int> g_morvayneInitializeCount{0};
std::atomic<int> g_morvayneUnInitializeCount{0};
} // namespace

bool Morvayne::Initialize()
{
    ++g_morvayneInitializeCount;
    return true;
}

bool Morvayne::UnInitialize()
{
    ++g_morvayneUnInitializeCount;
    return true;
}

int Morvayne::InitializeCount_Get()
{
    return g_morvayneInitializeCount.load();
}

int Morvayne::UnInitializeCount_Get()
{
    return g_morvayneUnInitializeCount.load();
}

CLcdCurrentData& Morvayne::LcdCurrentData_Get()
{
    static CLcdCurrentData data;
    return data;
}
