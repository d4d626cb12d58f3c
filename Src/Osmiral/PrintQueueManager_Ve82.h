#pragma once
// The print queue thread of printer style Ve82: as the default thread without medium feeds, Z
// print-origin prompt, Z sensor mode, pass-number multiple or loop mode. It offers only hot-folder
// files that are RIP files and deletes the others; while idle it also clears the Y-origin sensor flag
// of the style's sender. It stops at the complete flag in its idle cycle (states 19 and 20), and an
// element cancelled with CancelJob ends there, as in the default thread.
#include "PrintQueueManager_Machine.h"

// The events of this thread's queue.
enum class ETS_PrintQueueManager_Ve82 : int32_t
{
    ETS_PrintPercent_Update = 1,
    ETS_RemoveAllRestPrintElement = 2,
};

class PrintQueueManager_Ve82 : public PrintQueueManager_Machine
{
public:
    PrintQueueManager_Ve82();
    ~PrintQueueManager_Ve82() override;

    static std::span<const SStateRow> Table();
    static const SStyle& Style_Get();
};
