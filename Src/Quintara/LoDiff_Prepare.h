#pragma once
// What the Lo classes do differently in the job start (preparation moves and checks, print parameters,
// the print-start signal) and in the UV lamp operations: one field per row of those difference tables.
// The defaults are the first class's; the comments say what the others do. Which steps a class has and
// where they lead is its state table; these fields steer the bodies the classes share.
#include <cstdint>

struct SLoDiff_Prepare
{
    // ---- preparation moves and checks ----
    // Who posts "Auto Clean Before Printing!": the repeat-printing check (Lo1, Lo4), the cleaning step on
    // entry (Lo2, which has no repeat-printing check), nobody (Lo3).
    enum class EAutoCleanText : uint8_t { ByRepeatCheck, ByAutoClean, None };
    EAutoCleanText autoCleanText = EAutoCleanText::ByRepeatCheck;
    // The micro-spit step goes on at once in debug mode (Lo2, Lo3).
    bool microSpitSkippedInDebug = false;
    // The Z start text is posted by the micro-spit step when it goes on, not by the Z start (Lo2).
    bool zStartTextByMicroSpit = false;
    // The wiper wait posts the text of the step it goes to (Lo3 goes to the parameters silently).
    bool wiperWaitPostsText = true;
    // A height-check sensor found on after a Y homing: home Y again, marking m_isHeightSensorStop (Lo1);
    // home again without the mark (Lo2); mark it and raise a pause instead (Lo3). Lo4 has no Y re-homing.
    enum class EHeightSensorAfterYHoming : uint8_t { HomeAgainMarked, HomeAgain, Pause };
    EHeightSensorAfterYHoming heightSensorAfterYHoming = EHeightSensorAfterYHoming::HomeAgainMarked;
    // The Y move to the band's target counts from 0 (Lo1, Lo2: Y was just homed); Lo3 from the reported
    // position.
    bool printOriginYFromZero = true;
    // "Before Print First Band! : MicroSpit is Open" while the micro spit stays open (not Lo2).
    bool firstBandMicroSpitText = true;

    // ---- print parameters ----
    // The emergency-stop check after the spit close in PrepareParam (Lo2, Lo3).
    bool emergencyCheckInPrepareParam = false;
    // The Toshiba CE4 head board (type 209) in PrepareParam: fire-wave time, dry run, head selection,
    // print-head check with messages 18 and 6 until the abort, white dot types, wave latch (Lo1, Lo4);
    // dry run and a print-head check whose failure stops the sender (Lo2); nothing (Lo3).
    enum class EToshibaPrepare : uint8_t { Full, DryRunAndCheck, None };
    EToshibaPrepare toshibaPrepare = EToshibaPrepare::Full;
    // Type 209 leaves the waveform selection out (its waves were set by PrepareParam) (Lo1, Lo4).
    bool toshibaSkipsWaveSelection = true;

    // ---- print-start signal ----
    // Where the start signal comes from: the one-key-print input (Lo1, Lo4); the step motor's start
    // sensor after reporting the signal awaited (Lo2); the board's start-print signal, checked before the
    // judge, which then always goes to the process step (Lo3).
    enum class EStartSignal : uint8_t { OneKeyInput, StepMotorSensor, BoardStartPrint };
    EStartSignal startSignal = EStartSignal::OneKeyInput;
    // The process step: printing output on, retried until it succeeds (Lo1, Lo4); on, a failure stops
    // the sender (Lo2); the print-complete output switched by the third drive entry's value (Lo3).
    enum class EStartSignalOutput : uint8_t { PrintingRetried, PrintingMust, PrintCompleteByValue };
    EStartSignalOutput startSignalOutput = EStartSignalOutput::PrintingRetried;

    // ---- UV lamps ----
    // The varnish rule of the range by direction needs Varnish_LeftUV_Off; Lo3 applies it whenever the
    // colour group is varnish only. (The origin side both range computations read follows the machine
    // record's originSideToXMoves: the base's m_isOriginAtRight, else m_isUvOriginAtRight.)
    bool varnishRuleNeedsFlag = true;
    // (The pages of the head-board dump after a jet-out mismatch are the band record's.)
};
