#pragma once
// A job printed as the operator prints it: through the procedures facade (Osmiral::Initialize, which
// starts the queue thread of the machine's printer style), the job list (the raster file added as a
// job) and print_job, on the emulated printer that is started already. What the queue and the job
// element told on the way is kept.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "PipelinePrinter.h"

class PrintElement_Base;

namespace pipeline
{
struct SQueueResult
{
    SPrintResult print;                 // the bus messages, protocol errors, error log; ended: the element came back
    std::shared_ptr<PrintElement_Base> element;
    // Each DataChanged of the element: its status and progress then.
    std::vector<std::pair<EPrintElementStatus, float>> changes;
    // CurPrintElementChanged, in order (empty: the thread let it go).
    std::vector<std::shared_ptr<PrintElement_Base>> current;
    // HotFolderFilePrintCompleted.
    std::vector<EJobTaskRemove> hotFolderDone;
    bool initialized = false;           // Osmiral::Initialize
    bool released = false;              // Osmiral::UnInitialize
    // The queue thread ended before the job was done (a step of it failed): the harness stops waiting at
    // once. reason: the operator messages (6) it posted, in order.
    bool refused = false;
    std::string reason;
};

struct SQueueOptions
{
    int times = 1;                       // the job's print count
    MessageObserver observer;            // every bus message as it comes
    std::function<void()> onPrintEnd;    // at each print's end (message 14), on the printing thread
    std::function<void()> afterStart;    // once the queue thread runs, before the job is added
    uint32_t bound_ms = 600000;          // clock time the print may take
};

// Prints the file through the queue and releases the facade. False fields say what went wrong.
SQueueResult Queue_Print(const std::wstring& path, const SQueueOptions& options = {});
} // namespace pipeline
