#pragma once
// Cleaning step kind 2: X, wiper, Z and tray to the spit position, the step's purge outputs on, the
// heads spitting for the step's time, then the board's normal spit settings back. Every way out
// (completed, failed, stopped, link lost) switches spitting and the purge outputs off again in Finally
// and gives the printer status back when the step switched it.
#include <cstdint>
#include <string>
#include <vector>

#include "CTiberonTimer.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "PWCParam_Steps.h"
#include "MotionStep.h"

class CSpit : public CustomThreadBase
{
public:
    CSpit() = default;
    ~CSpit() override;

    // Copies the record, keeps the flag and the current printer status, starts the thread "CSpit";
    // false with "failure" when it does not start. With the flag the status is 21 (Clean) while it runs.
    bool Create(const PWCParam_Spit& param, bool switchStatus);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool ConfirmMotorIdle_BeforeMove();
    bool Motor2Origin_X();
    bool Motor_2_DstPos_X();
    bool Motor2Origin_Wiper();
    bool Motor_2_DstPos_Z();
    bool Motor_2_DstPos_Tray();
    bool Process();
    bool Restore_Board_Param();
    bool Run_Motor_2_DstPos_X(float target_mm);
    // Switches off the purge outputs this step switched on (by name); false when that is refused.
    bool PurgeOutputs_Close();

    int32_t m_processState = 0;
    bool m_switchStatus = false;
    PWCParam_Spit m_param;
    EFallowmere m_statusSaved = EFallowmere::Offline;
    CTiberonTimer m_timer;
    motion_step::CStatusHold m_statusHold; // the status switched for the run, given back at its end
    std::vector<std::string> m_openedOutputs; // purge outputs switched on and not yet off
};
