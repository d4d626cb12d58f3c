#pragma once
// The print queue thread of printer style Lo02 (a flatbed machine): as the default thread, with the
// Z print-origin prompt, but the medium is fed after the last print of an element only (not after a
// cancel), a refused print counts as one print and cancels nothing, the pass-number multiple follows
// the feathering nozzle type alone, and the carriage-height progress (message 15) is not taken.
#include "PrintQueueManager_Machine.h"

class PrintQueueManager_Lo2 : public PrintQueueManager_Machine
{
public:
    enum class ETS : int32_t
    {
        ETS_PrintPercent_Update = 1,
        ETS_RemoveAllRestPrintElement = 2,
    };

    PrintQueueManager_Lo2();
    ~PrintQueueManager_Lo2() override;

    static std::span<const SStateRow> Table();
    static const SStyle& Style_Get();
};
