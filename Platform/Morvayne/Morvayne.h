#pragma once
// The operator LCD panel library's current data, as the workstation's pages report to the panel: the
// move-key flag the toolbar jogs set while a jog key is held, and the print speed and X scan mode the
// panel shows (its keys 27 and 28 ask the workstation to take them). One object per process; its
// members may be set and read from any thread.
#include <atomic>
#include <cstdint>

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

private:
    std::atomic<bool> m_movePressed{false};
    std::atomic<int32_t> m_printSpeed{2};
    std::atomic<int32_t> m_scanModeX{3};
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
