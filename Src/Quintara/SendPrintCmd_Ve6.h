#pragma once
// The sender of printer style 6: Y goes to the job's own Y origin first thing after the board's job
// start (a job only, with the Y origin sensor and Y homing both on), the spit is closed in a state of
// its own, only a job waits for the print-start signal, and the base carries each band out in one call.
#include "SendPrintCmd_VeMachine.h"

class CSendPrintCmd_Ve6 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve6();
    ~CSendPrintCmd_Ve6() override;

    // Its rows (14 to 19 are not among them), and its abort threshold.
    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 47;
    // Differences to the job's Y origin of this many pulses or fewer are not moved.
    static constexpr int32_t YOrigin_DeadBand_pulse = 10;

protected:
    // Y to the job's Y origin, the difference turned round for the colour group's Y print direction:
    // {move started, no move needed}.
    bool Motor2PrintOrigin_Y_Start();
};
