/*
 * Passes the common state table and this style's record to the queue machine, which keeps all
 * control. Its loop finds the row of the current state, runs that row's step, and the step picks
 * the successor. The destructor joins the thread while the derived object still exists.
 */
#include "PrintQueueManager_Lo3.h"

#include "CTiberonClock.h"

static_assert(int32_t(PrintQueueManager_Lo3::ETS::ETS_PrintPercent_Update) ==
              int32_t(PrintQueueManager_Machine::EEvent::PrintPercent_Update));
static_assert(int32_t(PrintQueueManager_Lo3::ETS::ETS_RemoveAllRestPrintElement) ==
              int32_t(PrintQueueManager_Machine::EEvent::RemoveAllRestPrintElement));

PrintQueueManager_Lo3::PrintQueueManager_Lo3() : PrintQueueManager_Machine(Table(), Style_Get())
{
}

PrintQueueManager_Lo3::~PrintQueueManager_Lo3()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

std::span<const PrintQueueManager_Machine::SStateRow> PrintQueueManager_Lo3::Table()
{
    // The printing signal goes on in 10 and off at the end of the last 17.
    return Table_Common();
}

const PrintQueueManager_Machine::SStyle& PrintQueueManager_Lo3::Style_Get()
{
    // Without the prompt, Input_Apply leaves m_printConfirm at 2. With files waiting while a
    // print-data client runs, state 7 goes to 8 and requests no search.
    static const SStyle style{
        .carriageHeight = false,
        .zOriginPrompt = false,
        .dualTube = true,
        .parking = EParking::Plain,
        .scan = EHotFolderScan::UnlessClientSends,
        .passMultiple = EPassMultiple::NozzleType,
        .refusedBeginCancelsAll = false,
        .jobElementRequired = false,
        .afterPrintFeed = EAfterPrintFeed::LastPrint,
        .loopModeReversal = true,
        .printingSignal = true,
        .failureMessageSource = nullptr,
    };
    return style;
}
