#pragma once
// The operator LCD panel library's current data, as the workstation's pages report to the panel: the
// move-key flag the toolbar jogs set while a jog key is held, the records the panel fills for its
// colour-bar and cleaning keys, and the print speed and X scan mode the panel shows (its keys 27 and
// 28 ask the workstation to take them). One object per process; its members may be set and read from
// any thread.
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
    // The panel's print speed (EPrintSpeedMode) and X scan mode (EScanMode_X); set by the panel
    // library (and by tests).
    int32_t PrintSpeedData_Get() const { return m_printSpeed.load(); }
    void PrintSpeedData_Set(int32_t mode) { m_printSpeed = mode; }
    int32_t scan_mode_x() const { return m_scanModeX.load(); }
    void scan_mode_x_Set(int32_t mode) { m_scanModeX = mode; }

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
    std::atomic<int32_t> m_printSpeed{2};
    std::atomic<int32_t> m_scanModeX{3};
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
