#pragma once
// One table of hot-folder contents that each front end's search runs through on the emulated printer
// with its queue running: per row the files in their listed order, the files that print (by history
// record), the files left in the folder and the log lines each counted once over many searches. After
// the last print of a row the machine parks and protects its heads, also while a file stays, and a
// whole file copied in beside one that stays prints once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PipelineMachine.h"

namespace pipeline
{
enum class EHotFolderFile
{
    Whole,         // a print file the machine prints
    Cut,           // a copy that stopped part way: its header and half its data
    NetworkHeader, // the header file of a network job the machine refused (header only)
    Refused,       // a whole print file at a Y resolution the machine does not print
    Text,          // a text file
    Listed,        // a print file already on the job list
    Empty,         // an empty file, as a copy that failed at once leaves
    Slow,          // a whole print file its writer copies in pieces, pausing long enough to settle
};

struct SHotFolderFile
{
    EHotFolderFile kind;
    const char* name;
};

struct SHotFolderLine
{
    const char* text;
    size_t count;
};

struct SHotFolderRow
{
    const char* name;
    std::vector<SHotFolderFile> files;
    std::vector<const char*> printed;
    std::vector<const char*> left;
    std::vector<SHotFolderLine> lines;
    // The refused file rewritten at the machine's resolution afterwards: then it prints too.
    bool rewriteRefused = false;
    // The files below HotFolder_LockedFolder lie in a folder the front's UI thread cannot write (its
    // capabilities dropped for the row, so that root meets the mode bits): they cannot be deleted.
    bool locked = false;
};

// The subfolder of a row's files that cannot be deleted; it sorts before the files beside it.
constexpr const char* HotFolder_LockedFolder = "a_locked";

const std::vector<SHotFolderRow>& HotFolder_Rows();
// Two whole files dropped together beside a cut copy: they print one after the other, the machine
// not parked between them.
const SHotFolderRow& HotFolder_InARow();

// What the front end's test lends the run.
struct SHotFolderFront
{
    // Waits (pumping the window's events) until the condition holds; false when it never did.
    std::function<bool(const std::function<bool()>&)> wait;
    // Lists a file in the window's job list without queueing it; takes it out again.
    std::function<bool(const std::wstring&)> list;
    std::function<bool(const std::wstring&)> unlist;
    // Expects what the window tells the operator, once, of a print file the machine refuses.
    std::function<void()> refusalTold;
    // The whole error log as it stands.
    std::function<std::string()> errorLog;
};

// Writes a file of the kind (a print file of the machine, or part of one; a slow file whole) and dates
// it half a minute back, as a copy that ended a while ago; false with the error when it could not.
bool HotFolder_File_Make(const SMachine& machine, const std::filesystem::path& path, EHotFolderFile kind,
                         std::string& error);
// The printer ready and nothing printing or queued.
bool HotFolder_Quiet();
// The names of the files below the folder.
std::set<std::string> HotFolder_Contents(const std::filesystem::path& folder);
// Runs the row in the (emptied) hot folder; "" when everything came as the row expects, else what
// did not.
std::string HotFolder_RowRun(const SHotFolderRow& row, const SMachine& machine, const SHotFolderFront& front);
// A start of the program with the hot folder laid out before it, each row in a start of its own: the
// history records, the files and folders left, and the Error and Info lines over at least
// HotFolderStart_Cycles idle cycles after the start, the machine parked with its heads protected.
// The rows' files that cannot be deleted lie in a folder without its write bit (the hot folder itself
// or a subfolder), the capabilities that pass over it dropped while the stack starts and the row runs.
struct SHotFolderStartRow
{
    const char* name;
    std::vector<SHotFolderFile> files;
    // The folder below the hot folder that loses its write bit: "" none, "." the hot folder itself.
    const char* locked = "";
    // Links in the folder to a whole file and to a folder (holding one) outside it.
    bool links = false;
    std::vector<const char*> left;
    std::vector<const char*> folders;
    std::vector<SHotFolderLine> errors;
    std::vector<SHotFolderLine> infos;
    // A file left that is rewritten once the start has been judged: then it prints, once.
    const char* rewritten = nullptr;
};

constexpr int HotFolderStart_Cycles = 5;

struct SHotFolderStartFront
{
    // Closes the program (when it runs) and starts it again on the same start folder, layOut run
    // before the stack starts, on the calling thread (whose capabilities the threads it starts keep);
    // true once the window is up and the printer ready.
    std::function<bool(const std::function<void()>&)> restart;
    std::function<bool(const std::function<bool()>&)> wait;
    std::function<std::string()> errorLog;
    std::function<std::string()> infoLog;
};

const std::vector<SHotFolderStartRow>& HotFolderStart_Rows();
// Each runs with the program up on the seeded machine; "" when everything came as expected.
std::string HotFolderStart_RowRun(const SHotFolderStartRow& row, const SMachine& machine, const SHotFolderStartFront& front);
// A file printed during a run that the program cannot delete, over this start and two more: printed once.
std::string HotFolderStart_ThreeStarts(const SMachine& machine, const SHotFolderStartFront& front);
// A subfolder the program cannot read, the folder otherwise empty: named once by the queue's listing
// and once by the window's search; made readable with a whole file in it, the file prints; made
// unreadable again, named again once.
std::string HotFolderStart_Unreadable(const SMachine& machine, const SHotFolderStartFront& front);
} // namespace pipeline
