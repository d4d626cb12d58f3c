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
    // MotoYHadrwareCtrl(false) in Initialize, in the cancel (after the UV lamps) and at the start of
    // Last_Procedure, each retried until it succeeds (Lo4).
    bool yHardwareControl = false;
    // Label before the colour-group text in Initialize's log line.
    const char* initializeLogLabel = "Lo1::Initialize colorInfoString=";
    bool finallyLogsFailures = true;
    // The print-complete output signal before the print-complete procedure (else after it).
    bool deviceOutputBeforeComplete = true;
    // A cancel ends through RestoreParam_XXXX and the normal job end (else straight to Last_Procedure).
    bool cancelEndsThroughRestore = false;

    // ---- requests and emergency stop ----
    // A pause asked while already paused returns true at once (Lo2: no shortcut, it logs "pos" and
    // fails the status change).
    bool pauseShortcutWhenPaused = true;
    // The request texts ("Print Abort Start" ...) carry the prefix (Lo2 only).
    bool requestTextsPrefixed = false;
    // The tray's origin fault lets a pause in at any state, not only at the gates (Lo1 only).
    bool trayFaultTakesPauseAnywhere = true;
    // While paused, a repeat-printing pause resumes by itself once the medium is gone (Lo1, Lo4).
    bool repeatPrintPauseResumes = true;
    // While paused after the height sensor stopped a Y move, the sensor going on again resumes (Lo3).
    bool heightSensorResumes = false;
    // The emergency stop also switches the impact-alarm output on (Lo3).
    bool emergencyImpactAlarm = false;

    // ---- pause and resume ----
    // "Pause action: ..." and "Resume Print: ..." logged while a band record is held (Lo1, Lo4).
    bool pauseResumeLogs = true;
    // The pause start stops a hardware-controlled Y move and waits for Y at rest (Lo2).
    bool pauseStopsYHardware = false;
    // The resume closes the micro spit first, posting "Print_Resume_After! : MicroSpit is Open" at each
    // attempt (not Lo4).
    bool resumeClosesMicroSpit = true;
    // A pause saved at BandCmd_Process_WaitHardwareStop resumes at BandCmd_Process_Move with
    // "WaitHardwareStop?" (Lo2, the one class with that step).
    bool resumeHardwareStopToMove = false;

    // ---- cancel and job end ----
    // Cancel and print-complete run the third style's complete procedure with its next-copy values
    // (Lo3), instead of the cancel and the common complete procedures.
    bool completeProcedureLo3 = false;
    // Sleep before each poll of the cancel procedure (Lo2-Lo4: 1000).
    uint32_t cancelWaitSleep_ms = 500;
    // The cancel stops Y under hardware control and waits for it at rest first (Lo2).
    bool cancelStopsYHardware = false;
    // A refused UV switch-off runs the cancel step again (Lo2 goes on).
    bool cancelUvMustSucceed = true;
    // The cancel does nothing while another step procedure holds the sender (Lo3).
    bool cancelWaitsWhileAtomic = false;
    // The printing output switched off at the end of a cancel: Must (Lo1, Lo2), Ignored (Lo4), NotDone (Lo3).
    EMustSucceed cancelPrintingOutputOff = EMustSucceed::Must;
    // In debug mode no print-complete procedure runs (Lo2).
    bool debugSkipsPrintComplete = false;
    // In debug mode the print-complete procedure is not awaited (Lo1, Lo4; Lo3 always waits).
    bool debugSkipsCompleteWait = true;
    // RestoreParam_XXXX clears the UV range too (Lo1 only).
    bool restoreClearsUvRange = true;
    // The band loop's end, RestoreParam_XXXX and the device-output step post the next step's text (Lo3:
    // none of them).
    bool jobEndTexts = true;
    // The device-output step: UV off and range cleared first (Lo1); the pulse only when repeat printing
    // is off or a job has two copies or more (Lo1, Lo4); every output call retried until all succeed
    // (Lo2); no action at all (Lo3).
    bool deviceOutputUvOff = true;
    bool deviceOutputRepeatCondition = true;
    bool deviceOutputRetried = false;
    bool deviceOutputNone = false;
};
