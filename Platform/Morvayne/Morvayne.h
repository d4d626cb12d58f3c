#pragma once
// The operator LCD panel library's current data, as the workstation's pages report to the panel: the
// move-key flag the toolbar jogs set while a jog key is held, and the records the panel fills for its
// colour-bar and cleaning keys. One object per process; its members may be set and read from any
// thread.
#include <atomic>
#include <cstdint>
#include <mutex>

// The colour-bar choice on the panel: its first field is the ink stripe's show mode.
struct SLcdColorBarData
{
    int32_t mode = 0;
    bool operator==(const SLcdColorBarData&) const = default;
};

// The cleaning chosen on the panel: the clean type (EPwcCleanType) and the index of its clean list.
struct SLcdCleanData
{
    int32_t cleanType = 1;
    int32_t index = 0;
    bool operator==(const SLcdCleanData&) const = default;
};

class CLcdCurrentData
{
public:
    void is_move_pressed_set(bool pressed) { m_movePressed = pressed; }
    bool is_move_pressed() const { return m_movePressed.load(); }

    // Filled by the panel library as the operator chooses (and by tests).
    SLcdColorBarData ColorBarData_Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_colorBar;
    }
    void ColorBarData_Set(const SLcdColorBarData& data)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_colorBar = data;
    }
    SLcdCleanData CleanData_Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clean;
    }
    void CleanData_Set(const SLcdCleanData& data)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clean = data;
    }

private:
    std::atomic<bool> m_movePressed{false};
    mutable std::mutex m_mutex;
    SLcdColorBarData m_colorBar;
    SLcdCleanData m_clean;
};

class Morvayne
{
public:
    Morvayne() = delete;
    // The panel library's start and release: both always succeed and count their calls, so a test can
    // show the stack start-up called them.
    static bool Initialize();
    static bool UnInitialize();
    static CLcdCurrentData& LcdCurrentData_Get();

    // Test hooks: calls since the process started.
    static int InitializeCount_Get();
    static int UnInitializeCount_Get();
};
