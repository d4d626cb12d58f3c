#pragma once
// The operator LCD panel library's current data, as the workstation's pages report to the panel: the
// move-key flag the toolbar jogs set while a jog key is held. One object per process; its members may
// be set and read from any thread.
#include <atomic>

class CLcdCurrentData
{
public:
    void is_move_pressed_set(bool pressed) { m_movePressed = pressed; }
    bool is_move_pressed() const { return m_movePressed.load(); }

private:
    std::atomic<bool> m_movePressed{false};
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
