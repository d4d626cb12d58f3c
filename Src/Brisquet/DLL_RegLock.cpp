/*
 * Finds or creates the recursive mutex of a register key under one guard mutex. The guard covers
 * only this lookup; the caller locks the returned mutex itself.
 */
#include "DLL_RegLock.h"

#include <map>
#include <memory>
#include <tuple>

std::recursive_mutex& brisquet_detail::Reg_Lock(int device, EBoardType board, int boardIndex, uint32_t reg)
{
    using Key = std::tuple<int, uint32_t, int, uint32_t>;
    static std::mutex guard;
    static std::map<Key, std::unique_ptr<std::recursive_mutex>> locks;
    std::lock_guard<std::mutex> hold(guard);
    auto& slot = locks[Key{device, static_cast<uint32_t>(board), boardIndex, reg}];
    if (!slot)
        slot = std::make_unique<std::recursive_mutex>();
    return *slot;
}
