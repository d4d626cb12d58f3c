#include "PrintQueueManager_Lo2.h"

#include "CTiberonClock.h"

static_assert(int32_t(PrintQueueManager_Lo2::ETS::ETS_PrintPercent_Update) ==
              int32_t(PrintQueueManager_Machine::EEvent::PrintPercent_Update));
static_assert(int32_t(PrintQueueManager_Lo2::ETS::ETS_RemoveAllRestPrintElement) ==
              int32_t(PrintQueueManager_Machine::EEvent::RemoveAllRestPrintElement));

PrintQueueManager_Lo2::PrintQueueManager_Lo2() : PrintQueueManager_Machine(Table(), Style_Get())
{
}

PrintQueueManager_Lo2::~PrintQueueManager_Lo2()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Lo2::Table()
{
    using V = PrintQueueManager_Lo2;
    constexpr int N = None;
    // One element: 5, 9, 10, 11, 12, 13, 15, 14, 16, 17, then 11 to 17 for each further print, then
    // 18, 19, 20 or 21, 22; state 16 feeds nothing, the after-print feed is part of the last 17.
    static constexpr SStateRow table[] = {
        {3, &V::Initialize, {4, N, N}, "Initialize"},
        {4, &V::PrepareParam_HotFolder, {5, N, N}, "PrepareParam_HotFolder"},
        {5, &V::Input_Apply, {9, 6, N}, "Input_Apply"},
        {6, &V::Judge_Complete_Flag, {23, 7, N}, "Judge_Complete_Flag"},
        {7, &V::HotFolder_Scan, {5, 8, N}, "HotFolder_Scan"},
        {8, &V::Input_Empty, {5, N, N}, "Input_Empty"},
        {9, &V::Judge_PrintElement_Type, {10, 14, N}, "Judge_PrintElement_Type"},
        {10, &V::PrepareBeforePrint, {11, N, N}, "PrepareBeforePrint"},
        {11, &V::FeedPaper_BeforePrint, {12, N, N}, "FeedPaper_BeforePrint"},
        {12, &V::StartPrint, {13, 14, N}, "StartPrint"},
        {13, &V::WaitOneJobPrintComplete, {15, N, N}, "WaitOneJobPrintComplete"},
        {15, &V::Job_PrintHistory, {14, N, N}, "Job_PrintHistory"},
        {14, &V::UpdatePrintElementFlag, {16, N, N}, "UpdatePrintElementFlag"},
        {16, &V::FeedPaper_AfterPrint, {17, N, N}, "FeedPaper_AfterPrint"},
        {17, &V::PrintTimes_Completed, {18, 11, N}, "PrintTimes_Completed"},
        {18, &V::Motor_2_Origin_X, {19, N, N}, "Motor_2_Origin_X"},
        {19, &V::PrintElement_Judge, {21, 20, N}, "PrintElement_Judge"},
        {20, &V::PrintElement_Pattern_Release, {22, N, N}, "PrintElement_Pattern_Release"},
        {21, &V::PrintElement_Job_DeleteFile, {22, N, N}, "PrintElement_Job_DeleteFile"},
        {22, &V::Input_Reset, {5, N, N}, "Input_Reset"},
        {23, &V::Last_Procedure, {N, N, N}, "Last_Procedure"},
    };
    return table;
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Lo2::Style_Get()
{
    static const SStyle style{
        .carriageHeight = false,
        .zOriginPrompt = true,
        .dualTube = true,
        .parking = EParking::SuctionOff,
        .scan = EHotFolderScan::UnlessClientSends,
        .passMultiple = EPassMultiple::NozzleType,
        .refusedBeginCancelsAll = false,
        .jobElementRequired = false,
        .afterPrintFeed = EAfterPrintFeed::LastPrint,
        .loopModeReversal = true,
        .printingSignal = false,
        .failureMessageSource = nullptr,
    };
    return style;
}
