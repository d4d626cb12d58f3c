/*
 * Passes requests to write settings to the boards on to writer callbacks installed at run time,
 * and records the requests so that tests can check them. A request copies its writer out of one
 * shared state under the mutex, releases the mutex and then calls the copy. Writers must therefore
 * be installed before the requests that need them. Test switches make requests fail without
 * reaching a writer.
 */
#include "Config2Board.h"

#include <atomic>
#include <mutex>

namespace
{
struct SConfig2Board
{
    // Guards the members below except the two atomics, which are used without it.
    std::mutex mutex;
    std::function<bool(std::wstring&)> paperWriter;
    int paperCount = 0;
    std::function<bool()> writer;
    // Read by Execute, the waveform request and the X-speed requests. The UV request has its own
    // switch, uvRefuse, and the paper request reads neither.
    std::atomic<bool> fail{false};
    std::atomic<int> count{0};
    std::function<bool(std::wstring&)> waveformWriter;
    std::function<bool(const std::wstring&, std::wstring&)> uvWriter;
    bool uvRefuse = false;
    std::wstring uvRefuseMessage;
    std::vector<std::wstring> uvKeys;
    std::function<bool(Config2Board::EXSpeedKind, std::wstring&)> xSpeedWriter;
    std::vector<Config2Board::EXSpeedKind> xSpeedKinds;
};

SConfig2Board& State()
{
    // Built on first use, so a writer can be installed even during the static initialisation of
    // another source file.
    static SConfig2Board state;
    return state;
}
} // namespace

bool Config2Board::Execute()
{
    SConfig2Board& state = State();
    // Counts the call before its outcome is known, so refused calls and calls without a writer
    // count too.
    ++state.count;
    std::function<bool()> writer;
    {
        std::lock_guard lock(state.mutex);
        // The copy keeps the callable alive if Writer_Set replaces it during the call. The old
        // writer can thus still be running after Writer_Set returns, and what it captured by
        // reference must live that long.
        writer = state.writer;
    }
    return !state.fail.load() && writer && writer();
}

void Config2Board::Writer_Set(std::function<bool()> writer)
{
    // An empty function removes the writer, after which Execute returns false.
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

bool Config2Board::Config2Board_Waveform_and_Voltage(std::wstring& error)
{
    SConfig2Board& state = State();
    // Tested before the writer is looked up, so with the switch on the error is the refusal even
    // when no writer is installed.
    if (state.fail.load())
    {
        error = L"Config2Board::Config2Board_Waveform_and_Voltage(...) refused (test switch).";
        return false;
    }
    std::function<bool(std::wstring&)> writer;
    {
        std::lock_guard lock(state.mutex);
        writer = state.waveformWriter;
    }
    if (!writer)
    {
        error = L"Config2Board::Config2Board_Waveform_and_Voltage(...) failure: no waveform writer.";
        return false;
    }
    // Called outside the lock: the writer talks to the boards.
    return writer(error);
}

void Config2Board::Waveform_Writer_Set(std::function<bool(std::wstring& error)> writer)
{
    std::lock_guard lock(State().mutex);
    State().waveformWriter = std::move(writer);
}

bool Config2Board::Waveform_Writer_Exists()
{
    std::lock_guard lock(State().mutex);
    return static_cast<bool>(State().waveformWriter);
}

std::function<bool(std::wstring& error)> Config2Board::Waveform_Writer_Get()
{
    std::lock_guard lock(State().mutex);
    // Hands out a copy, which stays callable after a replacement and can be put back with
    // Waveform_Writer_Set.
    return State().waveformWriter;
}

namespace
{
// Common path of the three X-speed requests. The kind tells the one shared writer which value is
// meant, while name only serves the error texts.
bool Config2Board_XSpeed(Config2Board::EXSpeedKind kind, const wchar_t* name, std::wstring& error)
{
    SConfig2Board& state = State();
    std::function<bool(Config2Board::EXSpeedKind, std::wstring&)> writer;
    {
        std::lock_guard lock(state.mutex);
        // Recorded ahead of both failure exits, so the list shows requests in call order whether
        // or not they reached a writer.
        state.xSpeedKinds.push_back(kind);
        writer = state.xSpeedWriter;
    }
    if (state.fail.load())
    {
        error = std::wstring(L"Config2Board::") + name + L"(...) refused (test switch).";
        return false;
    }
    if (!writer)
    {
        error = std::wstring(L"Config2Board::") + name + L"(...) failure: no X-speed writer.";
        return false;
    }
    // Called outside the lock: the writer talks to the boards.
    return writer(kind, error);
}
} // namespace

bool Config2Board::Config2Board_Print_Speed(std::wstring& error)
{
    return Config2Board_XSpeed(EXSpeedKind::PrintSpeed, L"Config2Board_Print_Speed", error);
}

bool Config2Board::Config2Board_PrintReturn_Speed(std::wstring& error)
{
    return Config2Board_XSpeed(EXSpeedKind::PrintReturnSpeed, L"Config2Board_PrintReturn_Speed", error);
}

bool Config2Board::Config2Board_PrintReturn_SpeedupTime(std::wstring& error)
{
    return Config2Board_XSpeed(EXSpeedKind::PrintReturnSpeedupTime, L"Config2Board_PrintReturn_SpeedupTime", error);
}

void Config2Board::XSpeed_Writer_Set(std::function<bool(EXSpeedKind kind, std::wstring& error)> writer)
{
    std::lock_guard lock(State().mutex);
    State().xSpeedWriter = std::move(writer);
}

bool Config2Board::XSpeed_Writer_Exists()
{
    std::lock_guard lock(State().mutex);
    return static_cast<bool>(State().xSpeedWriter);
}

std::function<bool(Config2Board::EXSpeedKind kind, std::wstring& error)> Config2Board::XSpeed_Writer_Get()
{
    std::lock_guard lock(State().mutex);
    return State().xSpeedWriter;
}

std::vector<Config2Board::EXSpeedKind> Config2Board::XSpeed_Kinds_Get()
{
    std::lock_guard lock(State().mutex);
    return State().xSpeedKinds;
}

void Config2Board::XSpeed_Kinds_Clear()
{
    std::lock_guard lock(State().mutex);
    State().xSpeedKinds.clear();
}

// Unlike the other requests, this one succeeds when no writer is installed, and message then stays
// as the caller passed it.
bool Config2Board::Config2Board_UVParam(const std::wstring& key, std::wstring& message)
{
    SConfig2Board& state = State();
    std::function<bool(const std::wstring&, std::wstring&)> writer;
    {
        std::lock_guard lock(state.mutex);
        state.uvKeys.push_back(key);
        // Flag and text are read under the same lock that UVParam_Refuse_Set holds, so a refusal
        // cannot carry the text of another setting. The key is already recorded by then.
        if (state.uvRefuse)
        {
            message = state.uvRefuseMessage;
            return false;
        }
        writer = state.uvWriter;
    }
    // Called outside the lock: a writer may take its time on the board.
    return !writer || writer(key, message);
}

void Config2Board::UVParam_Writer_Set(std::function<bool(const std::wstring& key, std::wstring& message)> writer)
{
    std::lock_guard lock(State().mutex);
    State().uvWriter = std::move(writer);
}

void Config2Board::UVParam_Refuse_Set(bool refuse, const std::wstring& message)
{
    std::lock_guard lock(State().mutex);
    State().uvRefuse = refuse;
    State().uvRefuseMessage = message;
}

std::vector<std::wstring> Config2Board::UVParam_Keys_Get()
{
    std::lock_guard lock(State().mutex);
    // A copy in call order with repeats kept: requests for A, B and A give three entries.
    return State().uvKeys;
}

void Config2Board::UVParam_Keys_Clear()
{
    std::lock_guard lock(State().mutex);
    State().uvKeys.clear();
}

bool Config2Board::Config2Board_SPaperProperty_Ve82(std::wstring& error)
{
    SConfig2Board& state = State();
    std::function<bool(std::wstring&)> writer;
    {
        std::lock_guard lock(state.mutex);
        // Counts attempts, including those that fail for want of a writer.
        ++state.paperCount;
        writer = state.paperWriter;
    }
    if (!writer)
    {
        error = L"no writer of the paper property is installed";
        return false;
    }
    // Called outside the lock: a writer may take its time on the board.
    return writer(error);
}

void Config2Board::PaperProperty_Writer_Set(std::function<bool(std::wstring& error)> writer)
{
    std::lock_guard lock(State().mutex);
    State().paperWriter = std::move(writer);
}

int Config2Board::PaperProperty_Count_Get()
{
    std::lock_guard lock(State().mutex);
    return State().paperCount;
}
