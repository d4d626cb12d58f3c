#pragma once
// The sender of printer style 10. The print-start signal of a job is latched in the background from
// the board job start on; the move records ahead of the first band are handed, as copies, to the band
// move thread, which carries them out while the first band's data goes to the board through the
// single-channel thread; the first band's command follows once the moves have ended and the signal has
// been judged. Every later record goes as in the default sender, its command retried every 100 ms.
#include "SendPrintCmd_VeMachine.h"

class CSendPrintCmd_Ve81 : public CSendPrintCmd_VeMachine
{
public:
    CSendPrintCmd_Ve81();
    ~CSendPrintCmd_Ve81() override;

    static std::span<const SStateRow> Table();
    static constexpr int AbortThreshold = 63;
    static SVariant Variant_Get();

protected:
    // The band moves end with the job, however it ends.
    void Finally() override;

private:
    // A pause holds the band moves after the one under way; the resume lets them go on once the
    // resume procedure is over.
    bool Print_Pause_Start_HoldMoves();
    bool Print_Resume_After_ReleaseMoves();
    // Queued head moves are withdrawn and the band move thread ended before the cancel procedure moves.
    bool CancelJob_Start_AfterMoves();

    bool CapturePrintStartSignal_Start();
    bool MoveBandProcedure_Start();
    bool BandAction_CurrentBandInfo_Judge();
    bool BandAction_BandData_Judge();
    bool BandAction_OutputBuffer_Wait();
    bool BandAction_BandCmd_Process();
    bool BandAction_Complete();
    bool FirstData_BandData_Judge();
    bool MoveBandProcedure_Wait();
    bool CapturePrintStartSignal_Wait();
    // The completion waits for head moves still queued when the job ran out of records before a band.
    bool AllBandSendCompleted_AfterMoves();

    // Marks the move queue complete, withdraws the moves still queued and stops and joins the thread
    // (a move under way is completed). Nothing to do when it is not running.
    void MoveBand_End();
};
