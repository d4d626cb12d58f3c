#include "Wendlecot.h"

#include <atomic>

namespace
{
std::atomic<int> g_wendlecotInitializeCount{0};
std::atomic<int> g_wendlecotUnInitializeCount{0};
} // namespace

bool Wendlecot::Initialize()
{
    ++g_wendlecotInitializeCount;
    return true;
}

bool Wendlecot::UnInitialize()
{
    ++g_wendlecotUnInitializeCount;
    return true;
}

int Wendlecot::InitializeCount_Get()
{
    return g_wendlecotInitializeCount.load();
}

int Wendlecot::UnInitializeCount_Get()
{
    return g_wendlecotUnInitializeCount.load();
}
