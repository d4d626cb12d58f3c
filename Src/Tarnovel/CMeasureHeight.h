#pragma once
// Media height measuring: optionally drives Z, X and Y to a measuring point, switches a named drive
// output on, lowers Z until the board's height stop ends the descent, reads the measured height and
// stores it (plus the measuring offset, not below 0) as the Z print origin, posts message 49, switches
// the output off and, when it positioned the axes, raises Z back and homes X. The Ve2 kind inverts the
// board's Z limit polarity for the descent and back afterwards.
// Whatever way a run ends, an output it switched on is switched off again and a polarity it inverted
// is inverted back; a stop request stops Z, X and Y. A run that gave the board up (itself, or a move it
// ran: CMotionThread) sends it none of that.
#include <string>

#include "MotionStep.h"
#include "MotionThread.h"

struct SMeasureHeightParam
{
    bool move2Dest = false;
    bool switchStatus = false;
    float dest_z_mm = 0.0f;
    float dest_x_mm = 0.0f;
    float dest_y_mm = 0.0f;
    std::wstring driveOutput;
};

class CMeasureHeight_Base : public CMotionThread
{
public:
    using SInParam = SMeasureHeightParam;

    ~CMeasureHeight_Base() override;

    // Only while Ready (refused without a log record).
    bool Create(const SInParam& input);
    // Stops Z, X and Y, then requests the end of the loop.
    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

protected:
    CMeasureHeight_Base(bool ve2, const char* threadName);

private:
    // The state number of a step of the Ve1 table in this kind's table.
    int State_Of(int ve1State) const { return m_ve2 && ve1State >= 11 ? ve1State + 1 : ve1State; }
    bool Step_Run(int ve1State);
    bool PrepareParam();
    bool XYZ_WaitMotorIdle(int next);
    bool XYZ_ConfirmMotorIdle(int back, int next);
    bool Z_Move_2_Dest(int next);
    bool X_Move_2_Dest();
    bool Y_Move_2_Dest();
    bool Drive_Output_Start();
    bool Z_limit_Polarity_change();
    bool Z_Move_2_Limit();
    bool Z_WaitMotorIdle();
    bool Z_Height_From_Device();
    bool Drive_Output_End();
    bool X_Home();
    bool DriveOutput_Switch(bool on);
    void Polarity_Invert();

    const bool m_ve2;
    const char* const m_threadName;
    int m_processState = 0;
    bool m_move2Dest = false;
    bool m_switchStatus = false;
    float m_dest_z_mm = 0.0f;
    float m_dest_x_mm = 0.0f;
    float m_dest_y_mm = 0.0f;
    std::wstring m_driveOutput;
    motion_step::CStatusHold m_status;
    bool m_outputOn = false;
    bool m_polarityInverted = false;
};

class CMeasureHeight_Ve1 : public CMeasureHeight_Base
{
public:
    CMeasureHeight_Ve1() : CMeasureHeight_Base(false, "CMeasureHeight_Ve1") {}
};

class CMeasureHeight_Ve2 : public CMeasureHeight_Base
{
public:
    CMeasureHeight_Ve2() : CMeasureHeight_Base(true, "CMeasureHeight_Ve2") {}
};
