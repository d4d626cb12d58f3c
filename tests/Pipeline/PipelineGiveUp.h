#pragma once
// One table of prints that must stop (bus message 18) and of cancels of all, run by each front end's
// network stack test on the seeded machine with its queue, print-data server and hot folder running:
// with a machine setting every print's sender refuses (the X acceleration distance out of its range),
// what starts, what the operator is told, what is recorded, and what becomes of the jobs waiting
// behind the print (a job added by hand keeps its row and file; a network job's sender is let go).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class COnlinePortMonitor_Ve1;
class PrintElement_Base;
class PrintQueueManager_Machine;

namespace pipeline
{
class CQueueHook;
struct SAnnounced;

enum class EGiveUpMeeting
{
    TwoInOneRequest,     // two jobs added by hand, printed in one request
    NetworkBehindPrint,  // a network job queued behind a job that prints
    NetworkDataComing,   // a network job cancelled while its data still comes
    HotFolderCopies,     // three hot-folder copies, taken one at a time
    HotFolderBehindPrint,  // a hot-folder copy queued behind a job that prints
    MessageWhileIdle,    // message 18 while nothing prints, then a job printed
};

struct SGiveUpRow
{
    const char* name;
    EGiveUpMeeting meeting;
    // The setting every sender refuses; else nothing fails.
    bool fault;
    // The print is stopped by the operator's Cancel (answered Yes) while it runs.
    bool operatorCancel = false;
    // That Cancel is the job row's, not the tool bar's.
    bool rowCancel = false;
};

const std::vector<SGiveUpRow>& GiveUp_Rows();

// The stack the front end's test set up: its queue with the hook installed, its server on a port of
// its own, the record of the announced network jobs, the start folder and its sample job.
struct SGiveUpStack
{
    PrintQueueManager_Machine* queue = nullptr;
    COnlinePortMonitor_Ve1* server = nullptr;
    int port = 0;
    CQueueHook* hook = nullptr;
    SAnnounced* announced = nullptr;
    std::filesystem::path folder;
    std::filesystem::path hot;
    std::vector<uint8_t> sample;
};

// What the front end's test lends the run.
struct SGiveUpFront
{
    // Waits (pumping the window's events) until the condition holds; false when it never did.
    std::function<bool(const std::function<bool()>&)> wait;
    // Handles the window's events queued now.
    std::function<void()> pump;
    // Lists a file as the operator adds it (not queued); its element, empty when refused. Takes a
    // listed job off the list again.
    std::function<std::shared_ptr<PrintElement_Base>(const std::wstring&)> add;
    std::function<bool(const std::shared_ptr<PrintElement_Base>&)> unlist;
    // The operator prints these listed jobs in one request.
    std::function<bool(const std::vector<std::shared_ptr<PrintElement_Base>>&)> print;
    // The operator's Cancel of a running print, its question (if any) answered Yes.
    std::function<bool()> cancel;
    // The operator's Cancel from the row of a job that prints, its question (if any) answered Yes.
    std::function<bool(const std::shared_ptr<PrintElement_Base>&)> cancelRow;
    // Expects what the window shows for each of the next n operator texts (bus message 6).
    std::function<void(int)> textsTold;
    // The Info log after the line (a mark the run writes).
    std::function<std::string(const std::string&)> infoAfter;
};

// Runs the row; "" when everything came as the row expects, else what did not.
std::string GiveUp_RowRun(const SGiveUpRow& row, const SGiveUpStack& stack, const SGiveUpFront& front);
} // namespace pipeline
