#pragma once
// What the Lo classes do differently in the band intake and commands, the per-pass board protocol and
// the move bands; one field per row of those difference tables. The defaults are Lo1's; each comment
// says what the other classes do where it is not obvious. The order of the pass steps (X idle before or
// after the pass parameters) and the step after the last band are the classes' tables, not data.
#include <cstdint>

struct SLoDiff_Band
{
    // ---- band intake ----
    // Band_Check_Relative goes straight on in debug mode, without the sensor checks and without a text
    // (Lo2, Lo3 true; Lo1, Lo4 false).
    bool debugSkipsBandCheck = false;
    // A move band to a target position with the Y axis in absolute mode re-homes Y (Lo1-Lo3). Lo4 logs
    // "failure" and runs it as an ordinary move band.
    bool yTargetMoveRehomes = true;
    // The re-homing copies the colour group's text and logs it first (Lo1 only).
    bool rehomeLogsColorText = true;

    // ---- per-pass protocol ----
    // Settle sleep while the auto-reported X position lags the real-time one, before the positioning
    // move and before the pass move (Lo1 10/10, Lo2 1/10, Lo3 1/1, Lo4 5/10 ms).
    uint32_t settlePositioning_ms = 10;
    uint32_t settlePass_ms = 10;
    // A refused fire start ends the job (Lo2, Lo3); Lo1 and Lo4 try again.
    bool fireStartRefusedIsFatal = false;
    // When CheckPassDone drives the pass again.
    enum class EPassRepeat : int32_t
    {
        // X idle at rest short of the pass end without a done report (Lo1, Lo4).
        StoppedShort,
        // X idle, whatever the position, tested before the done report (Lo2).
        WheneverIdle,
        // Never: the step waits for the done report (Lo3).
        Never,
    };
    EPassRepeat passRepeat = EPassRepeat::StoppedShort;
    // Log label of a fired-column count that is not FireCount - 1 (Lo2, Lo4 "nDevPrintColumn = ",
    // Lo3 "Error: nDevPrintColumn = ").
    const char* firedColumnsLabel = "Error:nDevPrintColumn = ";
    // The jet-out total of head board type 209 is corrected by the extra fires of its words (Lo1, Lo4).
    bool jetOutCorrection209 = true;
    // The pass line of SetParam begins with "Printing: " and names the scan direction (Lo1, Lo4).
    bool setParamLogsDirection = true;
    // The member a pass writes besides the common ones: the pass end (Lo1, Lo4), the last non-zero Y
    // step (Lo2), the positioning target (Lo3).
    bool keepsPassEnd = true;
    bool keepsLastStepY = false;
    bool keepsStartTarget = false;
    // Register pages dumped after a jet-out mismatch: 0x41 (all), then 0x42 (Lo3: 2).
    int32_t headRegisterPages = 1;

    // ---- move bands ----
    // UV lamps switched off and their range cleared before a move band (Lo1 only).
    bool moveSwitchesUvOff = true;
    // The colour group's text is copied and logged before a move (Lo1, Lo2, Lo4; not Lo3).
    bool moveLogsColorText = true;
    // Double-Y stepping, a job's move band is made only as a target move and when the double-Y
    // positions are usable (Lo1, Lo3, Lo4); Lo2 asks only that positions are present.
    bool doubleYMoveNeedsUsablePositions = true;
    // Without double-Y stepping, Lo2 drives a job's Y target move itself (parameters of the Y moves, no
    // waveform selection after it) and releases the band once the board's hardware stop has cleared.
    bool directYMove = false;
    // After a target move: wait for Y (Lo1, Lo3, Lo4); Lo2 releases the band at once. Lo3 first stores
    // the target as the Y target of the colour group's print direction (the Y axis record, in memory).
    bool targetMoveWaitsForY = true;
    bool targetMoveStoresTarget = false;
    // The Y wait of a target move: debug mode releases at once (Lo1, Lo4; not Lo3); a stop more than 100
    // pulses from the target moves again (Lo1, Lo4; not Lo3); the height sensor holds the band in 200 ms
    // steps (Lo1, Lo4) or starts the move again (Lo3).
    bool waitYDebugReleases = true;
    bool waitYChecksPosition = true;
    bool heightSensorMovesAgain = false;
    // Texts of the move steps after the prefix: release (Lo3 "Input_Release!"), the Y wait (Lo3
    // "Process_Move_WaitYStop!"), the move again (Lo3 "BandCmd_Process_Move!"). A release after a
    // move posts no text in Lo2 (its direct move does).
    const wchar_t* releaseText = L"Input Release!";
    bool moveReleasePostsText = true;
    const wchar_t* moveWaitYText = L"BandCmd Process Move Wait Y Stop!";
    const wchar_t* moveAgainText = L"BandCmd Process Move!";

    // ---- UV-lamp pass (type-5 records) ----
    // A failed board read of the carriage position skips the start move (Lo1, Lo2); Lo3, Lo4 go on
    // with the auto-reported position.
    bool uvPassReadFailSkipsStart = true;
    // A refused start move logs "failure" and the part returns false (Lo2: no log, true).
    bool uvPassStartRefusedFails = true;
    // The pass's Y step: a step more than 50 pulses shorter than the last print step is replaced by it,
    // and Y2 moves with double-Y stepping (Lo2).
    bool uvPassStepFromLastPrintStep = false;
    // (The origin side behind the lamp distances follows the machine record's originSideToXMoves; the
    // text of the release is releaseText.)
};
