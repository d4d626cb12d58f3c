#include "Config2Board.h"

#include <atomic>
#include <mutex>

namespace
{
struct SConfig2Board
{
    std::mutex mutex;
    std::function<bool()> writer;
    std::atomic<bool> fail{false};
    std::atomic<int> count{0};
};

SConfig2Board& State()
{
    static SConfig2Board state;
    return state;
}
} // namespace

bool Config2Board::Execute()
{
    SConfig2Board& state = State();
    ++state.count;
    std::function<bool()> writer;
    {
        std::lock_guard lock(state.mutex);
        writer = state.writer;
    }
    return !state.fail.load() && writer && writer();
}

void Config2Board::Writer_Set(std::function<bool()> writer)
{
    std::lock_guard lock(State().mutex);
    State().writer = std::move(writer);
}

bool Config2Board::Writer_Exists()
{
    std::lock_guard lock(State().mutex);
    return static_cast<bool>(State().writer);
}

void Config2Board::Fail_Set(bool fail)
{
    State().fail = fail;
}

int Config2Board::ExecuteCount_Get()
{
    return State().count.load();
}
