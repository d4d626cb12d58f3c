/*
 * Gives the shared print queue machine the common state table and one fixed style record, and adds
 * no step of its own; the differences from other printer styles lie in the values of that record.
 */
#include "PrintQueueManager_Ve1.h"

#include "CTiberonClock.h"

static_assert(int32_t(PrintQueueManager_Ve1::ETS::ETS_PrintPercent_Update) ==
              int32_t(PrintQueueManager_Machine::EEvent::PrintPercent_Update));
static_assert(int32_t(PrintQueueManager_Ve1::ETS::ETS_RemoveAllRestPrintElement) ==
              int32_t(PrintQueueManager_Machine::EEvent::RemoveAllRestPrintElement));

PrintQueueManager_Ve1::PrintQueueManager_Ve1() : PrintQueueManager_Machine(Table(), Style_Get())
{
}

PrintQueueManager_Ve1::~PrintQueueManager_Ve1()
{
    // Waits without a time limit while the object is still whole: after this body its own part is
    // gone, though a step could still be running.
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Ve1::Table()
{
    return Table_Common();
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Ve1::Style_Get()
{
    static const SStyle style{
        .carriageHeight = true,
        .zOriginPrompt = true,
        .dualTube = true,
        .parking = EParking::SuctionOff,
        .scan = EHotFolderScan::UnlessClientSends,
        .passMultiple = EPassMultiple::NozzleTypeAndFeatherMode,
        .refusedBeginCancelsAll = true,
        .jobElementRequired = false,
        .afterPrintFeed = EAfterPrintFeed::EachPrint,
        .loopModeReversal = true,
        .printingSignal = false,
        .failureMessageSource = nullptr,
    };
    return style;
}
