#pragma once
// The sender of printer style 9: tray and wiper are homed first, then Y goes to the job's own Y origin,
// and Z goes to its print height only once Y stands at or beyond its safe position (short of it the job
// ends with a message to the operator). Only a job waits for the print-start signal, the base carries
// each band out in one call, and the last state only stops the thread: the data splitter and the
// band-command thread stay until the sender is deleted.
#include "SendPrintCmd_VeMachine.h"

class CSendPrintCmd_Ve80 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve80();
    ~CSendPrintCmd_Ve80() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 40;
    // Y within this many pulses of the job's Y origin is not moved, and then neither checked nor is Z
    // moved.
    static constexpr int32_t YOrigin_DeadBand_pulse = 10;
    // Text id of the operator message when Y is short of its safe position.
    static constexpr int32_t YNotSafe_StringId = 155;

protected:
    // Y to the job's Y origin: {move started, within the dead band}.
    bool Motor2PrintOrigin_Y_Start();
    // Y at or beyond the safe position of the Y axis settings: slot 0; short of it the operator is told
    // (bus message 6) and the job ends before Z moves.
    bool Confirm_YPos_Is_Safe();
};
