#pragma once
// Idle head protection: a long-running thread that, while the printer stands Ready or paused, about once
// a second either parks the heads (carriage home, idle spitting off, Z and tray to the spit-close
// positions), or keeps them spitting at the spit position with the ready-state spit parameters and a
// periodic ink purge, or runs the when-ready automatic cleaning at whole multiples of its interval of
// idle time. PowerOff ends the thread and parks the heads once more at library release.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "CRyxQueue.h"
#include "CTiberonTimer.h"
#include "CustomThreadBase.h"

class CHeadProtect_Ve1 : public CustomThreadBase
{
public:
    // Commands are the state the thread goes to next.
    enum class ETS : int32_t
    {
        None = 0,
        ReadyParam_Update = 2,
        Abort = 28,
    };

    CHeadProtect_Ve1();
    // Does not stop the thread: the owner stops it first.
    ~CHeadProtect_Ve1() override;

    // Starts the thread with the enable flag set and no command pending; a running thread is left
    // alone ("run two times.", true).
    bool Create();
    // True when protection could act now; otherwise false with the reason written (left unchanged on
    // true). Callable from any thread.
    bool IsMatchCondition(std::wstring& reason);
    // The ready-state settings changed: the idle timer and both counters start again.
    bool ReadyParam_Update();
    // Ends the thread after its current step.
    void Abort();
    // Ends the thread (waiting for it), then parks the heads when the printer is idle and at rest.
    bool PowerOff();
    bool Enable_Get() const;
    void Enable_Set(bool enable);

    int32_t ProcessState_Get() const { return m_processState.load(); }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    // Switches off, by name, purge outputs an interrupted absorb left on.
    void Finally() override;

private:
    bool Initialize();
    bool Prepare_Param();
    bool MatchStatus_Wait();
    bool Timer_Reset();
    bool Loop_Start();
    bool BasicCondition();
    bool AutoCleanSwitch_Judge();
    bool SpitSwitch_Judge();
    bool ProcessProtect_Start();
    bool ProcessProtect_Position_Judge_X();
    bool ProcessProtect_Move_X();
    bool ProcessProtect_Move_Z();
    bool ProcessProtect_Move_Tray();
    bool ProcessProtect_Spit_Close();
    bool ProcessProtect_End();
    bool ProcessSpit_Start();
    bool ProcessSpit_Position_Judge_X();
    bool ProcessSpit_Move_X();
    bool ProcessSpit_Move_Z();
    bool ProcessSpit_Move_Tray();
    bool ProcessSpit_Param_Set();
    bool ProcessSpit_AbsorbInk();
    bool ProcessSpit_End();
    bool ProcessAutoClean_Start();
    bool ProcessAutoClean_Position_Judge_X();
    bool ProcessAutoClean_Run();
    bool ProcessAutoClean_End();
    bool Abort_Thread();
    bool Last_Procedure();

    bool Run_Motor2Origin_X();
    bool Run_Motor_2_DstPos_X(float target_mm);
    bool Run_Spit_Param_Set();
    bool Run_AbsorbInk();
    bool Z_2_Origin();
    static bool IsMatched_Status();
    bool isMatch_BasicCondition();
    int64_t IdleTime_ms() const;

    std::atomic<int32_t> m_processState{0};
    CRyxQueue<ETS> m_commands{256};
    std::atomic<bool> m_enable{true};
    CTiberonTimer m_idleTimer;
    int m_absorbCount = 0;
    int m_autoCleanCount = 0;
    // Purge outputs of the ready-state absorb that are on and not yet switched off again.
    std::vector<std::string> m_openDrives;
};
