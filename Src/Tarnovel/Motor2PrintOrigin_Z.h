#pragma once
// Z to the print height (the Z print origin with its offset): jogs Z the distance and checks the
// result, jogging again (logged, until stopped) while Z stands more than 10 pulses off.
#include <memory>

#include "EFallowmere.h"
#include "MotionStep.h"
#include "MotionThread.h"

class MoveByDir_Z;

class Motor2PrintOrigin_Z : public CMotionThread
{
public:
    // Distances of this many pulses or fewer are not moved.
    static constexpr int Window_pulse = 10;

    Motor2PrintOrigin_Z();
    ~Motor2PrintOrigin_Z() override;

    // True without starting when the print-height flag (zAutoHeight) is off.
    bool Create(bool switchStatus);
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Judge_Condition();
    bool Move_Start();
    bool Move_Wait();
    bool Result_Confirm();
    // Target minus the reported position, in pulses.
    bool Calculate_ZMoveDistance(int& distance);

    int m_processState = 0;
    bool m_switchStatus = false;
    motion_step::CStatusHold m_status;
    std::unique_ptr<MoveByDir_Z> m_childProcedure;
};
