#pragma once
// The print queue thread of printer style Lo03 (a flatbed machine): as the Lo02 thread without the Z
// print-origin prompt, with the printing-signal output on from the taking of an element until it
// ends (completed or cancelled), and an idle parking that leaves the suction port alone. Only the
// progress messages of the bus are taken.
#include "PrintQueueManager_Machine.h"

class PrintQueueManager_Lo3 : public PrintQueueManager_Machine
{
public:
    enum class ETS : int32_t
    {
        ETS_PrintPercent_Update = 1,
        ETS_RemoveAllRestPrintElement = 2,
    };

    PrintQueueManager_Lo3();
    ~PrintQueueManager_Lo3() override;

    static std::span<const SStateRow> Table();
    static const SStyle& Style_Get();
};
