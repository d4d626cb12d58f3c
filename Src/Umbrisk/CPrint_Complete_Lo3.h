#pragma once
// The end-of-job procedure of the flatbed style Lo03, created at the normal end of a job and when a job
// is cancelled. No band-queue wait, paper cut or cleaning: the carriage goes to the spit position, or
// by a jog to the start of the next copy of a repeated job (xPos_Target); the table goes to its
// after-print position, to yPos_Target, or back to 0 (optionally then to its second limit, where the
// Y counter is cleared); and the print-complete signal output is switched once when the carriage is
// within 200 pixels of its destination D or of X position 0.
// States (6, 7 and 9 unused): 1 choose the X setting, 2 pass, 3/4 idle wait and confirmation,
// 5 X rule, 8 X to the spit position (not awaited), 10/11 X jog, 12 arrival wait, 13 Y rule,
// 14 Y limit, 15 Y distance, 16 Y target, 17 Y to 0, 18 wait for Y, 19 Y second limit, 20 clear the
// Y counter there, 21 wait for X, Y and the jog, 22 wait for the signal, 23 end.
// The arrival wait (12) and the signal wait (22) go on, with a log line, once X and Y have rested for
// 1 s of clock time: a carriage that stays idle away from D would otherwise hold them for ever.
#include "CPrint_Complete.h"

// The input of CPrint_Complete_Lo3 (packed: each member follows the one before it).
#pragma pack(push, 1)
struct SPrinterCompleteParam_Lo3
{
    bool limit2_ClearPos = false; // after Y to 0, Y to its second limit and clear the Y counter there
    EPrintType printType = EPrintType(0);
    EMotorId stepMotorId = EMotorId(0);
    EDirectionGeneral yPrintDir = EDirectionGeneral(0);
    int32_t xPos_Target = 0; // X pixels replacing the X after-print target; 0 none
    int32_t yPos_Target = 0; // Y pulses replacing the Y after-print target; 0 none
};
#pragma pack(pop)
static_assert(sizeof(SPrinterCompleteParam_Lo3) == 21);

class CPrint_Complete_Lo3 : public CPrint_Complete_Base
{
public:
    CPrint_Complete_Lo3() = default;
    ~CPrint_Complete_Lo3() override;

    // Copies the input, clears the signal flag and starts "CPrint_Complete_Lo3"; false with "failure"
    // when it cannot start.
    bool Create(const SPrinterCompleteParam_Lo3& param);

    // X and Y rest this long (clock ms) before the arrival and signal waits give up.
    static constexpr int64_t IdleGiveUp_ms = 1000;

protected:
    bool OneLoop() override;

private:
    bool Initialize();
    bool Wait_BandCmdQueue_Empty();
    bool X_Process_Prepare();
    bool Motor2Origin_X_Start();
    bool X_Move_Start();
    bool X_Move_Wait();
    bool X_Process_Complete();
    bool Y_Process_Prepare();
    bool Y_Move_2_Limit();
    bool Y_Move_2_Distance();
    bool Y_Move_2_TargetPos();
    bool Y_Move_2_ZeroPos();
    bool Y_Move_2_ZeroPos_Wait();
    bool Y_Move_2_Limit2();
    bool Y_Move_2_Limit2_Waitandclearpos();
    bool Y_Process_Complete();
    bool AfterPrint_AutoClean();
    // Switches the print-complete signal once, when X is within 200 pixels of D or of 0.
    bool CheckXposForOutputIO();

    // The X destination D: xPos_Target, else the chosen setting's target in pixels.
    int32_t XDestination() const;
    // True once X and Y have rested for IdleGiveUp_ms without a break (a move restarts the count).
    bool IdleTooLong();

    bool m_outputIODone = false;
    SPrinterCompleteParam_Lo3 m_param{};
    int64_t m_idleSince_ms = -1;
};
