/*
 * Describes a print queue thread wholly as data: a state table that orders the steps inherited
 * from the machine base, and a style record that switches their variants. An element runs from
 * Input_Apply through its prints to Input_Reset and back to state 5; with no element the idle
 * states take over until the complete flag leads to Last_Procedure.
 */
#include "PrintQueueManager_Ve82.h"

#include "CTiberonClock.h"

static_assert(int32_t(ETS_PrintQueueManager_Ve82::ETS_PrintPercent_Update) ==
              int32_t(PrintQueueManager_Machine::EEvent::PrintPercent_Update));
static_assert(int32_t(ETS_PrintQueueManager_Ve82::ETS_RemoveAllRestPrintElement) ==
              int32_t(PrintQueueManager_Machine::EEvent::RemoveAllRestPrintElement));

// Both arguments come from static functions, which can run before the base part of the object is
// built.
PrintQueueManager_Ve82::PrintQueueManager_Ve82() : PrintQueueManager_Machine(Table(), Style_Get())
{
}

PrintQueueManager_Ve82::~PrintQueueManager_Ve82()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Ve82::Table()
{
    using V = PrintQueueManager_Ve82;
    // N marks an exit the row does not use. StartPrint's second exit, 11, goes past the wait and
    // the history record but still through UpdatePrintElementFlag, so that path also reaches the
    // choice at 13 between the end of the element and a further print. HotFolder_Scan is the one
    // row with three exits; its third is its own state, 6.
    constexpr int N = None;
    // One element: 5, 8, 9, 10, 12, 11, 13, then 9, 10, 12, 11, 13 for each further print, then 14,
    // 15, 16 or 17, 18. Idle: 5, 19, 6 (again for each file it deletes), 7.
    static constexpr SStateRow table[] = {
        {3, &V::Initialize, {4, N, N}, "Initialize"},
        {4, &V::PrepareParam_HotFolder, {5, N, N}, "PrepareParam_HotFolder"},
        {5, &V::Input_Apply, {8, 19, N}, "Input_Apply"},
        {19, &V::Judge_Complete_Flag, {20, 6, N}, "Judge_Complete_Flag"},
        {6, &V::HotFolder_Scan, {5, 7, 6}, "HotFolder_Scan"},
        {7, &V::Input_Empty, {5, N, N}, "Input_Empty"},
        {8, &V::PrepareBeforePrint, {9, N, N}, "PrepareBeforePrint"},
        {9, &V::StartPrint, {10, 11, N}, "StartPrint"},
        {10, &V::WaitOneJobPrintComplete, {12, N, N}, "WaitOneJobPrintComplete"},
        {12, &V::Job_PrintHistory, {11, N, N}, "Job_PrintHistory"},
        {11, &V::UpdatePrintElementFlag, {13, N, N}, "UpdatePrintElementFlag"},
        {13, &V::PrintTimes_Completed, {14, 9, N}, "PrintTimes_Completed"},
        {14, &V::Motor_2_Origin_X, {15, N, N}, "Motor_2_Origin_X"},
        {15, &V::PrintElement_Judge, {17, 16, N}, "PrintElement_Judge"},
        {16, &V::PrintElement_Pattern_Release, {18, N, N}, "PrintElement_Pattern_Release"},
        {17, &V::PrintElement_Job_DeleteFile, {18, N, N}, "PrintElement_Job_DeleteFile"},
        {18, &V::Input_Reset, {5, N, N}, "Input_Reset"},
        {20, &V::Last_Procedure, {N, N, N}, "Last_Procedure"},
    };
    return table;
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Ve82::Style_Get()
{
    static const SStyle style{
        .carriageHeight = false,
        .zOriginPrompt = false,
        .dualTube = false,
        .parking = EParking::YOriginFlagClear,
        .scan = EHotFolderScan::ValidFilesOnly,
        .passMultiple = EPassMultiple::None,
        .refusedBeginCancelsAll = false,
        .jobElementRequired = true,
        .afterPrintFeed = EAfterPrintFeed::None,
        .loopModeReversal = false,
        .printingSignal = false,
        .failureMessageSource = nullptr,
    };
    return style;
}
