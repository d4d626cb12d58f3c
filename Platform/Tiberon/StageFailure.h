#pragma once
// Whether a stage thread of a band chain has ended without marking its output complete, which leaves
// its consumer waiting for bands for ever (the owner asks while it waits for the chain's output).
#include <vector>

#include "CustomThreadBase.h"

namespace StageFailure
{
// True when the stage's thread ran and has ended (its owner has not joined it yet) while one of its
// output pools lacks the complete flag. The thread is read before the pools: a stage marks its output
// complete before its body ends. A stage never started and a missing pool count as no failure.
template <class TPool> bool Stage_EndedIncomplete(const CustomThreadBase* stage, const std::vector<TPool*>& pools)
{
    if (stage == nullptr || !stage->joinable() || stage->IsRunning())
        return false;
    for (const TPool* pool : pools)
    {
        if (pool != nullptr && !pool->complete_flag_get())
            return true;
    }
    return false;
}

template <class TPool> bool Stage_EndedIncomplete(const CustomThreadBase* stage, TPool* pool)
{
    return Stage_EndedIncomplete(stage, std::vector<TPool*>{pool});
}
} // namespace StageFailure
