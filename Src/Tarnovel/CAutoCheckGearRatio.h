#pragma once
// Checks the X gear ratio in use: homes X, steps the carriage forward by 10000 X pixels at a time
// while a whole step fits below the X limit less 2200 pixels, compares each reported change with the
// commanded one against a tolerance per 10000, then homes X again. Changes no ratio and no setting.
// A step is commanded in motor pulses on USB (pixels times the gear ratio) and, as the packet boards
// take it, as the pixel count itself on the packet link.
#include <memory>

#include "CustomThreadBase.h"
#include "MotionStep.h"
#include "MotionThread.h"

class CAutoCheckGearRatio : public CMotionThread
{
public:
    static constexpr int MoveStep_pixel = 10000;
    static constexpr int LimitMargin_pixel = 2200;

    CAutoCheckGearRatio();
    ~CAutoCheckGearRatio() override;

    // Only while Ready; only the tolerance is used.
    bool Create(unsigned int, bool, int permitPerTenThousand);
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // The permitted deviation of a step: distance / 10000 * permit, rounded half away from zero.
    static int PermitDiffer_Of(int distance, int permitPerTenThousand);

private:
    bool Motor2Origin_X_Start(int next);
    bool Child_Wait(int next);
    bool Get_X_MaxPosition();
    bool Prepare_FirstStep();
    bool CalculateNextStep();
    bool CalculateCurrentMoveDistance();
    bool OneStepMove_Start();
    bool JudgeMoveResult();
    bool Report_Result();
    void Failure_Post();

    int m_processState = 0;
    bool m_switchStatus = false;
    int m_x_MaxPosition = 0;
    int m_permitPerTenThousand = 0;
    int m_moveStep_pixel = MoveStep_pixel;
    int m_xPos_BeforeMove = 0;
    int m_currentSend_MoveDistance = 0;
    std::unique_ptr<CustomThreadBase> m_childProcedure;
    motion_step::CStatusHold m_status;
};
