#pragma once
// The print queue thread of every printer style without one of its own: for each element the Z
// print-origin prompt when the Z settings ask for it, idle head protection stopped, the medium fed
// before and after every print, the print begun, awaited and recorded, repeated for the element's
// prints (loop mode 3 turning the print way between them); a refused print cancels the whole queue.
// While idle it parks the machine once (drive outputs and the suction port off) and offers hot-folder
// files while no print-data client is sending.
#include "PrintQueueManager_Machine.h"

class PrintQueueManager_Ve1 : public PrintQueueManager_Machine
{
public:
    enum class ETS : int32_t
    {
        ETS_PrintPercent_Update = 1,
        ETS_RemoveAllRestPrintElement = 2,
    };

    PrintQueueManager_Ve1();
    ~PrintQueueManager_Ve1() override;

    static std::span<const SStateRow> Table();
    static const SStyle& Style_Get();
};
