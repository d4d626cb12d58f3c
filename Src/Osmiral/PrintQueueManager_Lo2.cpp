/*
 * Fits the shared queue machine to one printer style by data alone: a state table and a constant
 * style record. The base loop walks the table, and its steps branch on the style fields. No step
 * is overridden here.
 */
#include "PrintQueueManager_Lo2.h"

#include "CTiberonClock.h"

// Stops the build if either enum is renumbered alone.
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
    // State 16 feeds nothing: the after-print feed is part of the last 17.
    return Table_Common();
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Lo2::Style_Get()
{
    // With zOriginPrompt and both Z confirmations set, Input_Apply sets m_printConfirm to 0; a
    // four-byte answer of 10 makes it 2, another value 1.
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
