#pragma once
// What the Lo classes do differently in the machine itself, the requests and emergency stop, cancel and
// the job end: one field per row of those difference tables. Each class fills one record.
#include <cstdint>

struct SLoDiff_Machine
{
    // The origin side read at Prepare goes to the base's m_isOriginAtRight (X moves and UV ranges);
    // false: only to m_isUvOriginAtRight, X moves keep the origin on the right.
    bool originSideToXMoves = true;
    bool microSpitTextsPosted = true;
    // White-ink circulation switched back on in Finally with the stir record instead of the loop record.
    bool finallyWhiteInkStir = false;
    enum class EMustSucceed : uint8_t { Must, Ignored, NotDone };
    EMustSucceed suctionOutputInInitialize = EMustSucceed::Must;
    EMustSucceed fireOffsetsInInitialize = EMustSucceed::Must;
    // MotoYHadrwareCtrl(false) in Initialize and at the start of Last_Procedure, each retried.
    bool yHardwareControl = false;
    // Label before the colour-group text in Initialize's log line.
    const char* initializeLogLabel = "Lo1::Initialize colorInfoString=";
    bool finallyLogsFailures = true;
    // The print-complete output signal before the print-complete procedure (else after it).
    bool deviceOutputBeforeComplete = true;
    // A cancel ends through RestoreParam_XXXX and the normal job end (else straight to Last_Procedure).
    bool cancelEndsThroughRestore = false;
    // Fields of the request, emergency, cancel and job-end rows follow.
};
