#pragma once
// Confirms the tray origin: while the tray reports its origin it is jogged up by a fifth of the tray
// protect position (at most three times, and not at all when that is below 50 pulses), then a forced
// tray homing runs.
#include <memory>

#include "CustomThreadBase.h"
#include "EFallowmere.h"
#include "MotionStep.h"
#include "MotionThread.h"

class Motor2Origin_Tray_Confirm : public CMotionThread
{
public:
    Motor2Origin_Tray_Confirm();
    ~Motor2Origin_Tray_Confirm() override;

    // True without starting when the tray does not exist.
    bool Create(bool switchStatus);
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool ReadInkTrayProtectPos();
    bool JudgeState();
    bool MotorMoveDis_Z_Start();
    bool MotorMoveDis_Z_Wait();
    bool Motor2Origin_Z_Start();
    bool Motor2Origin_Z_Wait();

    int m_processState = 0;
    bool m_switchStatus = false;
    motion_step::CStatusHold m_status;
    int m_protectPos_pulse = 0;
    std::unique_ptr<CustomThreadBase> m_childProcedure;
    int m_confirmCount = 3;
};
