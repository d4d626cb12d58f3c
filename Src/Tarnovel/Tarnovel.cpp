/*
 * Holds the single registry pointer in an atomic: Initialize publishes its object only if the
 * pointer is still null, and UnInitialize swaps in null first, so Global_Get already returns null
 * while the registry is being deleted.
 */
#include "Tarnovel.h"

#include <atomic>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CTarnovel_Global.h"

namespace
{
std::atomic<CTarnovel_Global*> g_global{nullptr};
}

bool Tarnovel::Initialize()
{
    KLOG_SCOPE();
    CTarnovel_Global* expected = nullptr;
    auto* global = new CTarnovel_Global();
    if (!g_global.compare_exchange_strong(expected, global))
        delete global; // a registry exists already: it stays
    return true;
}

bool Tarnovel::UnInitialize()
{
    KLOG_SCOPE();
    CBLogFuncStartEnd trace("Tarnovel::UnInitialize");
    delete g_global.exchange(nullptr);
    return true;
}

CTarnovel_Global* Tarnovel::Global_Get()
{
    return g_global.load();
}
