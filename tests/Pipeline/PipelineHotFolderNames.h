#pragma once
// One table of hot-folder contents with a print file whose name is not UTF-8, each front end's search
// running through it on the emulated printer with its queue running: per row the badly named file
// beside one file the search passes over. The name's line comes once from each listing (the queue's
// scan, the window's search) while the file stays, once more from each when it has gone and come back,
// and a whole file dropped afterwards prints once.
#include <functional>
#include <string>
#include <vector>

#include "PipelineHotFolder.h"
#include "PipelineMachine.h"

namespace pipeline
{
struct SHotFolderNamesRow
{
    const char* name;
    // The file beside the badly named one: a cut copy, a refused network job's header file or a
    // print file the machine refuses.
    EHotFolderFile beside;
    const char* file;
};

const std::vector<SHotFolderNamesRow>& HotFolderNames_Rows();

// What the front end's test lends the run.
struct SHotFolderNamesFront
{
    // Waits (pumping the window's events) until the condition holds; false when it never did.
    std::function<bool(const std::function<bool()>&)> wait;
    // One search of the window, run to its end on this thread, as a search request starts it.
    std::function<void()> search;
    // Expects what the window tells the operator, once, of a print file the machine refuses.
    std::function<void()> refusalTold;
    // The whole error log as it stands.
    std::function<std::string()> errorLog;
};

// Runs the row in the (emptied) hot folder; "" when everything came as the row expects, else what
// did not.
std::string HotFolderNames_RowRun(const SHotFolderNamesRow& row, const SMachine& machine, const SHotFolderNamesFront& front);
} // namespace pipeline
