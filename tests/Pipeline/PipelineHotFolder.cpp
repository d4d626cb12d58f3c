#include "PipelineHotFolder.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "EmuMotion.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineBusCount.h"
#include "PipelinePermissions.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Machine.h"
#include "SPrintHistoryRecord.h"

namespace pipeline
{
namespace
{
namespace fs = std::filesystem;

// The raster header's length in the files the table writes.
constexpr size_t HotFolder_Header = 84;
// The pieces a slow writer copies a file in, and the searches it lets pass after each (settled).
constexpr int HotFolder_SlowPieces = 4;
constexpr int HotFolder_SlowSearches = 2;
// A Y resolution the seeded machine (720 x 600) does not print.
constexpr int HotFolder_RefusedYResolution = 720;
// Searches the queue asks for after the prints, over which a passed-over file is named once at most.
constexpr int HotFolder_SearchesAfter = 5;
// The whole file copied in once the row's files have settled, beside the files that stay.
constexpr const char* HotFolder_AfterName = "c_after.prn";

// The default queue thread's states (the seeded machine's and the tour's): an element taken and
// ended, the idle cycle's element choice, its hot-folder scan and its parking step.
constexpr int HotFolder_StateTake = 9;
constexpr int HotFolder_StateReset = 22;
constexpr int HotFolder_StateApply = 5;
constexpr int HotFolder_StateScan = 7;
constexpr int HotFolder_StateEmpty = 8;
// Scans from the last print to the parking, at most. The printed file goes on the front's thread and
// may still lie there at the first scan, whose search request then finds the folder empty: the next
// scan parks. A file that stays gets one request, which leads to no element, and the next scan parks.
constexpr int HotFolder_ParkScans_Max = 2;
// Scans after the last print after which a queue that has not parked is not going to.
constexpr int HotFolder_ParkScans_Given = 8;
// The longest real time the queue is held for the front's answer to a search request.
constexpr auto HotFolder_Hold_Max = std::chrono::seconds(10);
// The carriage stands at a position when it is within this many pixels of it, as the move judges it.
constexpr int HotFolder_Position_Tolerance = 10;

std::vector<uint8_t> HotFolder_Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HotFolder_Write(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// Its time half a minute back: a copy that ended a while ago, which the search judges.
bool HotFolder_Settle(const fs::path& path)
{
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(30), error);
    return !error;
}

bool HotFolder_Print_Write(const SMachine& machine, const fs::path& path, int yResolution, std::string& error)
{
    SRaster raster = Raster_Make(machine, 64, 40);
    Raster_Random(raster, 17u);
    if (yResolution != 0)
        raster.yResolution = yResolution;
    return Raster_Write(raster, FileHelper::wide_path_get(path), error);
}

// The first `piece` of HotFolder_SlowPieces parts of the file's data behind its header, settled.
bool HotFolder_SlowPiece_Write(const fs::path& path, const std::vector<uint8_t>& whole, int piece)
{
    const size_t size = piece >= HotFolder_SlowPieces ? whole.size()
                                                      : HotFolder_Header + (whole.size() - HotFolder_Header) * size_t(piece) /
                                                                               size_t(HotFolder_SlowPieces);
    return HotFolder_Write(path, {whole.begin(), whole.begin() + std::ptrdiff_t(size)}) && HotFolder_Settle(path);
}

} // namespace

bool HotFolder_File_Make(const SMachine& machine, const fs::path& path, EHotFolderFile kind, std::string& error)
{
    const size_t header = HotFolder_Header;
    switch (kind)
    {
    case EHotFolderFile::Whole:
    case EHotFolderFile::Listed:
    case EHotFolderFile::Slow:
        if (!HotFolder_Print_Write(machine, path, 0, error))
            return false;
        break;
    case EHotFolderFile::Refused:
        if (!HotFolder_Print_Write(machine, path, HotFolder_RefusedYResolution, error))
            return false;
        break;
    case EHotFolderFile::Cut:
    case EHotFolderFile::NetworkHeader:
    {
        if (!HotFolder_Print_Write(machine, path, 0, error))
            return false;
        std::vector<uint8_t> bytes = HotFolder_Read(path);
        if (bytes.size() <= header)
        {
            error = "the print file holds no data";
            return false;
        }
        bytes.resize(kind == EHotFolderFile::Cut ? header + (bytes.size() - header) / 2 : header);
        if (!HotFolder_Write(path, bytes))
        {
            error = "not written: " + path.string();
            return false;
        }
        break;
    }
    case EHotFolderFile::Empty:
        if (!HotFolder_Write(path, {}))
        {
            error = "not written: " + path.string();
            return false;
        }
        break;
    case EHotFolderFile::Text:
    {
        const std::string text = "a text file in the hot folder, longer than any raster header is";
        if (!HotFolder_Write(path, {text.begin(), text.end()}))
        {
            error = "not written: " + path.string();
            return false;
        }
        break;
    }
    }
    if (!HotFolder_Settle(path))
    {
        error = "not settled: " + path.string();
        return false;
    }
    return true;
}

// The printer ready and nothing printing or queued.
bool HotFolder_Quiet()
{
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready || PS_Helper::Fallowmere_IsPrinting())
        return false;
    for (const auto& job : Osmiral::PrintElementManager_get().PrintElement_list())
        if (job->Status_Get() != EPrintElementStatus::Idle)
            return false;
    return true;
}

std::set<std::string> HotFolder_Contents(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            names.insert(fs::relative(entry.path(), folder, error).string());
    return names;
}

namespace
{

std::set<std::string> HotFolder_PrintedSince(size_t before)
{
    std::set<std::string> names;
    const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
    for (size_t i = before; i < history.size(); ++i)
        names.insert(FileHelper::fs_path(history[i].jobFullPath()).filename().string());
    return names;
}

std::string HotFolder_Shown(const std::set<std::string>& names)
{
    std::string shown = "{";
    for (const std::string& name : names)
        shown += " " + name;
    return shown + " }";
}

size_t HotFolder_Prints(size_t before, const std::string& name)
{
    size_t prints = 0;
    const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
    for (size_t i = before; i < history.size(); ++i)
        prints += FileHelper::fs_path(history[i].jobFullPath()).filename().string() == name ? 1 : 0;
    return prints;
}

// Where the idle parking takes the carriage: its spit position, the X origin when the spit is there, 0
// on a machine with a tray motor.
int HotFolder_ParkPosition()
{
    const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    float mm = spit.spitPos_IsOrigin() ? GC_Helper::AxisParam().AxisCommon_x().Origin_mm : spit.spitPosition_mm();
    if (GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
        mm = 0.0f;
    return GC_Helper::mm_2_pixel_X(mm);
}

bool HotFolder_CarriageParked()
{
    return std::abs(CEmuMotion::Instance().Position_Get(EEmuAxis::X) - HotFolder_ParkPosition()) < HotFolder_Position_Tolerance;
}

struct SHotFolderEntry
{
    int state;
    bool protecting; // head protection ran as the queue entered the state
};

// The queue's states from the row's start on, through its state hook. As the queue comes back from the
// first search request after a print to take an element, it is held until the front has queued the
// next file the row is to print (at most HotFolder_Hold_Max): the front answers in real time, the
// queue's idle wait runs on the tests' fast clock, and the row judges what the queue does with the
// answer, not how fast a loaded machine gives it.
class CHotFolderQueueWatch
{
public:
    CHotFolderQueueWatch(const fs::path& folder, size_t historyBefore)
        : m_shared(std::make_shared<SShared>()),
          m_queue(dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get()))
    {
        m_shared->folder = folder;
        m_shared->historyBefore = historyBefore;
        m_shared->queue = m_queue;
        if (m_queue != nullptr)
            m_queue->StateHook_Set([shared = m_shared](int state) { Entered(*shared, state); });
    }
    ~CHotFolderQueueWatch()
    {
        if (m_queue != nullptr)
            m_queue->StateHook_Set({});
    }
    CHotFolderQueueWatch(const CHotFolderQueueWatch&) = delete;
    CHotFolderQueueWatch& operator=(const CHotFolderQueueWatch&) = delete;

    bool Installed() const { return m_queue != nullptr; }
    // The files the row prints from now on.
    void Expect(const std::set<std::string>& names)
    {
        const std::lock_guard lock(m_shared->lock);
        m_shared->expected = names;
    }
    std::vector<SHotFolderEntry> Entries() const
    {
        const std::lock_guard lock(m_shared->lock);
        return m_shared->entries;
    }

private:
    struct SShared
    {
        std::mutex lock;
        std::vector<SHotFolderEntry> entries;
        std::set<std::string> expected;
        fs::path folder;
        size_t historyBefore = 0;
        // Called on its own thread only, which it outlives.
        PrintQueueManager_Machine* queue = nullptr;
    };

    static void Entered(SShared& shared, int state)
    {
        bool afterScan = false;
        std::set<std::string> expected;
        {
            const std::lock_guard lock(shared.lock);
            afterScan = state == HotFolder_StateApply && !shared.entries.empty() &&
                        shared.entries.back().state == HotFolder_StateScan && FirstScanAfterPrint(shared.entries);
            shared.entries.push_back({state, PWC_Helper::HeadProtect_IsRunning()});
            expected = shared.expected;
        }
        const auto until = std::chrono::steady_clock::now() + HotFolder_Hold_Max;
        while (afterScan && Awaited(shared, expected) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last entry is the first scan after an element ended, with no parking between.
    static bool FirstScanAfterPrint(const std::vector<SHotFolderEntry>& entries)
    {
        int scans = 0;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        {
            if (it->state == HotFolder_StateReset)
                return scans == 1;
            if (it->state == HotFolder_StateEmpty)
                return false;
            scans += it->state == HotFolder_StateScan ? 1 : 0;
        }
        return false;
    }
    // A file the row is still to print lies in the folder and nothing is queued for it yet.
    static bool Awaited(const SShared& shared, const std::set<std::string>& expected)
    {
        if (shared.queue->PrintElement_Exist(0))
            return false;
        const std::set<std::string> printed = HotFolder_PrintedSince(shared.historyBefore);
        std::error_code error;
        for (const std::string& name : expected)
            if (printed.count(name) == 0 && fs::exists(shared.folder / name, error))
                return true;
        return false;
    }

    std::shared_ptr<SShared> m_shared;
    PrintQueueManager_Machine* m_queue;
};

// The queue from entry `from` on: the last element it ended there, the scans from it to the parking
// step after it, and whether that step has run.
struct SHotFolderParking
{
    bool printed = false;
    int scans = 0;
    bool parked = false;
};

SHotFolderParking HotFolder_Parking(const std::vector<SHotFolderEntry>& entries, size_t from)
{
    SHotFolderParking parking;
    size_t reset = entries.size();
    for (size_t i = from; i < entries.size(); ++i)
        if (entries[i].state == HotFolder_StateReset)
            reset = i;
    if (reset == entries.size())
        return parking;
    parking.printed = true;
    for (size_t i = reset + 1; i < entries.size(); ++i)
    {
        if (entries[i].state == HotFolder_StateScan)
            ++parking.scans;
        if (entries[i].state == HotFolder_StateEmpty)
        {
            parking.parked = i + 1 < entries.size();
            break;
        }
    }
    return parking;
}

// From entry `from` on: the machine was not parked between two prints, and within two idle cycles
// after the last print it parked and protects its heads ("" or what went wrong).
std::string HotFolder_ParkCheck(const CHotFolderQueueWatch& watch, size_t from, const SHotFolderFront& front)
{
    std::ostringstream faults;
    const std::vector<SHotFolderEntry> printing = watch.Entries();
    size_t firstReset = printing.size();
    size_t lastTake = 0;
    for (size_t i = from; i < printing.size(); ++i)
    {
        if (printing[i].state == HotFolder_StateReset && firstReset == printing.size())
            firstReset = i;
        if (printing[i].state == HotFolder_StateTake)
            lastTake = i;
    }
    for (size_t i = firstReset + 1; i <= lastTake && i < printing.size(); ++i)
        if (printing[i].state == HotFolder_StateEmpty || printing[i].protecting)
        {
            faults << "parked between two prints (queue entry " << i << ", state " << printing[i].state << ")\n";
            break;
        }
    const auto done = [&] {
        const SHotFolderParking parking = HotFolder_Parking(watch.Entries(), from);
        return (parking.parked && PWC_Helper::HeadProtect_IsRunning() && HotFolder_CarriageParked()) ||
               parking.scans > HotFolder_ParkScans_Given;
    };
    front.wait(done);
    const SHotFolderParking parking = HotFolder_Parking(watch.Entries(), from);
    if (!parking.printed)
        faults << "the queue ended no element\n";
    else if (!parking.parked || !PWC_Helper::HeadProtect_IsRunning() || !HotFolder_CarriageParked())
        faults << "not parked after the last print: " << parking.scans << " scans, the parking step "
               << (parking.parked ? "ran" : "never ran") << ", head protection " << (PWC_Helper::HeadProtect_IsRunning() ? "on" : "off")
               << ", the carriage at " << CEmuMotion::Instance().Position_Get(EEmuAxis::X) << " (parking position "
               << HotFolder_ParkPosition() << ")\n";
    else if (parking.scans > HotFolder_ParkScans_Max)
        faults << "parked after " << parking.scans << " scans from the last print, expected " << HotFolder_ParkScans_Max
               << " at most\n";
    return faults.str();
}

size_t HotFolder_Count(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}
} // namespace

const std::vector<SHotFolderRow>& HotFolder_Rows()
{
    using K = EHotFolderFile;
    static const std::vector<SHotFolderRow> rows = {
        {"a cut copy, then a whole file",
         {{K::Cut, "a_cut.prn"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"a_cut.prn"},
         {{"incomplete, passed over while unchanged", 1}, {"no RIP file", 0}}},
        // Its time-stamp name sorts before any name that begins with a letter.
        {"a refused network job's header file, then a whole file",
         {{K::NetworkHeader, "20261231120000.prn"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"20261231120000.prn"},
         {{"incomplete, passed over while unchanged", 1}, {"no RIP file", 0}}},
        // Passed over as designed: no failed search (no line of the search's own).
        {"a print file the machine refuses, then a whole file",
         {{K::Refused, "a_refused.prn"}, {K::Whole, "b_whole.prn"}},
         {"a_refused.prn", "b_whole.prn"},
         {},
         {{"passed over while unchanged: ", 1},
          {"Y Job Resolution is not supported", 1},
          {"On_HotFolderFile_Search,", 0},
          {"failure: hot-folder search", 0}},
         true},
        {"two print files the machine refuses, then a whole file",
         {{K::Refused, "a_refused.prn"}, {K::Refused, "a_refused2.prn"}, {K::Whole, "b_whole.prn"}},
         {"a_refused.prn", "a_refused2.prn", "b_whole.prn"},
         {},
         {{"a_refused.prn\n", 1},
          {"a_refused2.prn\n", 1},
          {"Y Job Resolution is not supported", 2},
          {"On_HotFolderFile_Search,", 0},
          {"failure: hot-folder search", 0}},
         true},
        {"a text file, then a print file",
         {{K::Text, "a_notes.txt"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {},
         {{"a_notes.txt\n", 1}}},
        // The search goes on to the next file in the same request; the text file is named once.
        {"a text file the program cannot delete, then a whole file",
         {{K::Text, "a_locked/a_notes.txt"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"a_locked/a_notes.txt"},
         {{"a_notes.txt is no RIP file and was not deleted: ", 1}, {"is not one of a raster file", 1}, {"a_notes.txt\n", 0}},
         false,
         true},
        // Printed once: the search passes it over while it stays as it is.
        {"a printed file the program cannot delete",
         {{K::Whole, "a_locked/a_printed.prn"}},
         {"a_printed.prn"},
         {"a_locked/a_printed.prn"},
         {{"printed already and not deletable, passed over while unchanged", 1}},
         false,
         true},
        // Its writer pauses long enough for it to settle, three times: named once, printed once whole.
        {"a slow writer's file beside a cut copy that stays",
         {{K::Cut, "a_cut.prn"}, {K::Slow, "b_slow.prn"}},
         {"b_slow.prn"},
         {"a_cut.prn"},
         {{"a_cut.prn (", 1}, {"b_slow.prn (", 1}}},
        {"a file already on the job list, then a print file",
         {{K::Listed, "a_listed.prn"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"a_listed.prn"},
         {{"a_listed.prn", 0}}},
        // Too short for a header: it may still be arriving, which the Info log says once.
        {"a settled empty file, then a whole file",
         {{K::Empty, "a_empty.prn"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"a_empty.prn"},
         {{"a_empty.prn", 0}}},
    };
    return rows;
}

const SHotFolderRow& HotFolder_InARow()
{
    using K = EHotFolderFile;
    static const SHotFolderRow row = {"two whole files beside a cut copy",
                                      {{K::Cut, "a_cut.prn"}, {K::Whole, "b_whole.prn"}, {K::Whole, "b_whole2.prn"}},
                                      {"b_whole.prn", "b_whole2.prn"},
                                      {"a_cut.prn"},
                                      {{"incomplete, passed over while unchanged", 1}}};
    return row;
}

std::string HotFolder_RowRun(const SHotFolderRow& row, const SMachine& machine, const SHotFolderFront& front)
{
    std::ostringstream faults;
    const fs::path folder = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    if (folder.empty())
        return "no hot folder";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    if (!front.wait(&Printer_Idle))
        return "the printer is not idle before the row";
    const CBusCount searches(EBrannochId::HotFolderFile_Search);
    if (!searches.Added())
        return "the search requests are not counted";
    const size_t logBefore = front.errorLog().size();
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    CHotFolderQueueWatch queue(folder, historyBefore);
    if (!queue.Installed())
        return "the print queue is no state machine";

    const std::set<std::string> left(row.left.begin(), row.left.end());
    std::set<std::string> printed(row.printed.begin(), row.printed.end());
    std::set<std::string> first = printed;
    std::set<std::string> stays = left;
    if (row.rewriteRefused)
    {
        for (const SHotFolderFile& file : row.files)
            if (file.kind == EHotFolderFile::Refused)
            {
                first.erase(file.name);
                stays.insert(file.name);
            }
    }
    queue.Expect(first);

    // Written, settled and listed without a pause: the window searches on this thread, so it sees the
    // row's files only all together.
    std::vector<fs::path> listed;
    for (const SHotFolderFile& file : row.files)
        if (file.kind == EHotFolderFile::Refused && front.refusalTold)
            front.refusalTold();
    // A slow file's whole bytes: the first piece is written with the other files, the rest later.
    std::vector<std::pair<fs::path, std::vector<uint8_t>>> slow;
    for (const SHotFolderFile& file : row.files)
    {
        std::string reason;
        fs::create_directories((folder / file.name).parent_path(), error);
        if (!HotFolder_File_Make(machine, folder / file.name, file.kind, reason))
            return reason;
        if (file.kind == EHotFolderFile::Slow)
        {
            slow.emplace_back(folder / file.name, HotFolder_Read(folder / file.name));
            if (!HotFolder_SlowPiece_Write(slow.back().first, slow.back().second, 1))
                return std::string("not written: ") + file.name;
        }
        if (file.kind == EHotFolderFile::Listed)
        {
            if (!front.list(FileHelper::wide_path_get(folder / file.name)))
                return std::string("not listed: ") + file.name;
            listed.push_back(folder / file.name);
        }
    }

    // The row's files that cannot be deleted: their folder loses its write bit, this (the UI) thread
    // the capabilities that would pass over it, until the row ends.
    std::optional<CThreadPermissionsKept> kept;
    const fs::path locked = folder / HotFolder_LockedFolder;
    if (row.locked)
    {
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, error);
        kept.emplace();
        if (error || !kept->Dropped())
            return "the locked folder is writable";
    }
    struct SUnlock
    {
        std::optional<CThreadPermissionsKept>& kept;
        const fs::path& locked;
        bool on;
        ~SUnlock()
        {
            kept.reset();
            std::error_code ignored;
            if (on)
                fs::permissions(locked, fs::perms::owner_all, ignored);
        }
    } unlock{kept, locked, row.locked};
    // The slow writer's further pieces, each settled and looked at by some searches before the next.
    for (const auto& [path, bytes] : slow)
        for (int piece = 2; piece <= HotFolder_SlowPieces; ++piece)
        {
            const int searched = searches.Get();
            if (!front.wait([&] { return searches.Get() >= searched + HotFolder_SlowSearches; }))
                faults << "no search while " << path.filename().string() << " was written in pieces\n";
            if (!HotFolder_SlowPiece_Write(path, bytes, piece))
                return "not written: " + path.string();
        }

    // The queue's entries from `from` on are this step's.
    const auto settled = [&](const std::set<std::string>& toPrint, const std::set<std::string>& kept, size_t from) {
        const bool done = front.wait([&] {
            return HotFolder_PrintedSince(historyBefore).size() >= toPrint.size() && HotFolder_Contents(folder) == kept &&
                   HotFolder_Quiet();
        });
        if (!done)
            faults << "never settled: printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", in the folder "
                   << HotFolder_Shown(HotFolder_Contents(folder)) << "\n";
        else
            faults << HotFolder_ParkCheck(queue, from, front);
        // Many searches more while files stay, over which nothing else prints and nothing is named again.
        const int searched = searches.Get();
        if (!kept.empty() && !front.wait([&] { return searches.Get() >= searched + HotFolder_SearchesAfter; }))
            faults << "the queue asked for " << searches.Get() - searched << " further searches only (state "
                   << int(PS_Helper::Fallowmere_Get()) << ")\n";
        return done;
    };
    if (settled(first, stays, 0))
    {
        if (HotFolder_PrintedSince(historyBefore) != first)
            faults << "printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", expected "
                   << HotFolder_Shown(first) << "\n";
    }
    if (row.rewriteRefused)
    {
        const size_t from = queue.Entries().size();
        queue.Expect(printed);
        for (const SHotFolderFile& file : row.files)
            if (file.kind == EHotFolderFile::Refused)
            {
                std::string reason;
                if (!HotFolder_Print_Write(machine, folder / file.name, 0, reason) || !HotFolder_Settle(folder / file.name))
                    return reason.empty() ? "not rewritten" : reason;
            }
        settled(printed, left, from);
    }
    if (HotFolder_PrintedSince(historyBefore) != printed)
        faults << "printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", expected " << HotFolder_Shown(printed)
               << "\n";
    if (HotFolder_Contents(folder) != left)
        faults << "left " << HotFolder_Shown(HotFolder_Contents(folder)) << ", expected " << HotFolder_Shown(left) << "\n";
    // Beside the files that stay, with the machine parked: a whole file copied in prints once.
    if (!left.empty())
    {
        const size_t from = queue.Entries().size();
        std::set<std::string> after = printed;
        after.insert(HotFolder_AfterName);
        queue.Expect(after);
        std::string reason;
        if (!HotFolder_File_Make(machine, folder / HotFolder_AfterName, EHotFolderFile::Whole, reason))
            return reason;
        settled(after, left, from);
        if (HotFolder_Prints(historyBefore, HotFolder_AfterName) != 1)
            faults << HotFolder_AfterName << " printed " << HotFolder_Prints(historyBefore, HotFolder_AfterName)
                   << " times, expected once\n";
    }
    for (const std::string& name : printed)
        if (HotFolder_Prints(historyBefore, name) != 1)
            faults << name << " printed " << HotFolder_Prints(historyBefore, name) << " times, expected once\n";
    const std::string log = front.errorLog();
    // From a line's start on, so that a text may begin with one.
    const std::string lines = "\n" + (log.size() > logBefore ? log.substr(logBefore) : std::string());
    for (const SHotFolderLine& line : row.lines)
        if (HotFolder_Count(lines, line.text) != line.count)
            faults << "\"" << line.text << "\" logged " << HotFolder_Count(lines, line.text) << " times, expected " << line.count
                   << "\n";
    for (const fs::path& path : listed)
        if (!front.unlist(FileHelper::wide_path_get(path)))
            faults << "not taken off the list: " << path.string() << "\n";
    if (!faults.str().empty())
        faults << "the row's error log:\n" << lines;
    return faults.str();
}
} // namespace pipeline

namespace pipeline
{
namespace
{
// The regular files below the folder by their paths below it; links neither followed nor listed.
std::set<std::string> HotFolderStart_Files(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
    {
        std::error_code kind;
        if (!it->is_symlink(kind) && it->is_regular_file(kind))
            names.insert(it->path().lexically_relative(folder).string());
    }
    return names;
}

// Every folder below (and the folder) readable and writable again, so that a row's files can go.
void HotFolderStart_Open(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
    {
        std::error_code kind;
        if (!it->is_symlink(kind) && it->is_directory(kind))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, kind);
    }
}

size_t HotFolderStart_Scans(const CHotFolderQueueWatch& watch, size_t from)
{
    const std::vector<SHotFolderEntry> entries = watch.Entries();
    size_t scans = 0;
    for (size_t i = from; i < entries.size(); ++i)
        scans += entries[i].state == HotFolder_StateScan ? 1 : 0;
    return scans;
}

// The parking step ran from entry `from` on, and the machine stands parked with its heads protected.
bool HotFolderStart_Parked(const CHotFolderQueueWatch& watch, size_t from)
{
    const std::vector<SHotFolderEntry> entries = watch.Entries();
    bool parking = false;
    for (size_t i = from; i < entries.size() && !parking; ++i)
        parking = entries[i].state == HotFolder_StateEmpty;
    return parking && PWC_Helper::HeadProtect_IsRunning() && HotFolder_CarriageParked();
}

// At least HotFolderStart_Cycles idle cycles from entry `from` on, the machine parked ("" or what not).
std::string HotFolderStart_Idle(const CHotFolderQueueWatch& watch, size_t from, const SHotFolderStartFront& front)
{
    if (front.wait([&] { return HotFolderStart_Scans(watch, from) >= size_t(HotFolderStart_Cycles) && HotFolderStart_Parked(watch, from); }))
        return "";
    std::ostringstream fault;
    fault << "over " << HotFolderStart_Scans(watch, from) << " scans the machine did not stand parked with its heads protected (head protection "
          << (PWC_Helper::HeadProtect_IsRunning() ? "on" : "off") << ", the carriage at " << CEmuMotion::Instance().Position_Get(EEmuAxis::X)
          << ")\n";
    return fault.str();
}

std::string HotFolderStart_Tail(const std::string& text, size_t from)
{
    return "\n" + (text.size() > from ? text.substr(from) : std::string());
}

std::string HotFolderStart_Lines(const std::vector<SHotFolderLine>& lines, const std::string& log, const char* channel)
{
    std::ostringstream faults;
    for (const SHotFolderLine& line : lines)
        if (HotFolder_Count(log, line.text) != line.count)
            faults << channel << " \"" << line.text << "\" logged " << HotFolder_Count(log, line.text) << " times, expected "
                   << line.count << "\n";
    return faults.str();
}

// Holds the capability drop for a run and opens the folder again at its end.
struct SHotFolderStartDrop
{
    explicit SHotFolderStartDrop(const fs::path& hot) : folder(hot) { kept.emplace(); }
    ~SHotFolderStartDrop()
    {
        kept.reset();
        HotFolderStart_Open(folder);
    }
    bool Dropped() const { return kept && kept->Dropped(); }
    fs::path folder;
    std::optional<CThreadPermissionsKept> kept;
};

// A printed file and the Error line of the search that it was not deleted.
constexpr const char* HotFolderStart_Undeleted = "printed already and not deletable, passed over while unchanged";
constexpr const char* HotFolderStart_Left = "left from before the start and not deletable, not printed while unchanged: ";
} // namespace

const std::vector<SHotFolderStartRow>& HotFolderStart_Rows()
{
    using K = EHotFolderFile;
    static const std::vector<SHotFolderStartRow> rows = {
        {"a whole file at the top level",
         {{K::Whole, "pre_top.prn"}},
         "",
         false,
         {},
         {},
         {{HotFolderStart_Left, 0}},
         {{"removed at start, not printed: pre_top.prn\n", 1}},
         nullptr},
        {"a whole file in a subfolder",
         {{K::Whole, "sub/pre_sub.prn"}},
         "",
         false,
         {},
         {"sub"},
         {{HotFolderStart_Left, 0}},
         {{"removed at start, not printed: sub/pre_sub.prn\n", 1}},
         nullptr},
        {"a whole file the start cannot delete, at the top level",
         {{K::Whole, "c_top.prn"}},
         ".",
         false,
         {"c_top.prn"},
         {},
         {{HotFolderStart_Left, 1}, {"/c_top.prn (Permission denied)", 1}, {"passed over while unchanged", 0}},
         {{"removed at start", 0}},
         "c_top.prn"},
        {"a whole file the start cannot delete, in a subfolder it may not write",
         {{K::Whole, "a_locked/c_sub.prn"}, {K::Whole, "b_gone.prn"}},
         "a_locked",
         false,
         {"a_locked/c_sub.prn"},
         {"a_locked"},
         {{HotFolderStart_Left, 1}, {"/a_locked/c_sub.prn (Permission denied)", 1}, {"passed over while unchanged", 0}},
         {{"removed at start, not printed: b_gone.prn\n", 1}},
         "a_locked/c_sub.prn"},
        {"a text file the start cannot delete",
         {{K::Text, "a_locked/notes.txt"}},
         "a_locked",
         false,
         {"a_locked/notes.txt"},
         {"a_locked"},
         {{HotFolderStart_Left, 1}, {"/a_locked/notes.txt (Permission denied)", 1}, {"notes.txt", 1}},
         {{"removed at start", 0}},
         nullptr},
        {"links to a file and to a folder outside the folder",
         {},
         "",
         true,
         {},
         {},
         {{"hot-outside", 0}},
         {{"removed at start", 0}},
         nullptr},
    };
    return rows;
}

std::string HotFolderStart_RowRun(const SHotFolderStartRow& row, const SMachine& machine, const SHotFolderStartFront& front)
{
    std::ostringstream faults;
    const fs::path folder = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    if (folder.empty())
        return "no hot folder";
    const fs::path outside = folder.parent_path().parent_path() / "hot-outside";
    const size_t errorsBefore = front.errorLog().size();
    const size_t infosBefore = front.infoLog().size();
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    std::string laidOut;
    const auto layOut = [&] {
        std::error_code error;
        HotFolderStart_Open(folder);
        fs::remove_all(folder, error);
        fs::remove_all(outside, error);
        fs::create_directories(folder, error);
        std::vector<std::pair<fs::path, EHotFolderFile>> files;
        for (const SHotFolderFile& file : row.files)
            files.emplace_back(folder / file.name, file.kind);
        if (row.links)
        {
            files.emplace_back(outside / "aim.prn", EHotFolderFile::Whole);
            files.emplace_back(outside / "deep" / "aimed.prn", EHotFolderFile::Whole);
        }
        for (const auto& [path, kind] : files)
        {
            fs::create_directories(path.parent_path(), error);
            if (!HotFolder_File_Make(machine, path, kind, laidOut))
                return;
        }
        if (row.links)
        {
            fs::create_symlink(outside / "aim.prn", folder / "to-file.prn", error);
            fs::create_directory_symlink(outside / "deep", folder / "to-folder", error);
        }
        if (*row.locked != '\0')
        {
            fs::create_directories(folder / row.locked, error);
            fs::permissions(folder / row.locked, fs::perms::owner_read | fs::perms::owner_exec, error);
        }
        if (error)
            laidOut = "not laid out: " + error.message();
    };
    // The stack starts, and the row runs, as an ordinary user meets the mode bits.
    const SHotFolderStartDrop drop(folder);
    if (!drop.Dropped())
        return "the capabilities were not dropped";
    if (!front.restart(layOut))
        return "the program did not start again";
    if (!laidOut.empty())
        return laidOut;
    CHotFolderQueueWatch queue(folder, historyBefore);
    if (!queue.Installed())
        return "the print queue is no state machine";
    faults << HotFolderStart_Idle(queue, 0, front);
    if (!HotFolder_PrintedSince(historyBefore).empty())
        faults << "printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << " after the start\n";
    const std::set<std::string> left(row.left.begin(), row.left.end());
    if (HotFolderStart_Files(folder) != left)
        faults << "left " << HotFolder_Shown(HotFolderStart_Files(folder)) << ", expected " << HotFolder_Shown(left) << "\n";
    for (const char* name : row.folders)
        if (!fs::is_directory(folder / name))
            faults << "the folder " << name << " is gone\n";
    if (row.links)
    {
        for (const fs::path& there : {outside / "aim.prn", outside / "deep" / "aimed.prn"})
            if (!fs::exists(there))
                faults << "removed outside the folder: " << there.string() << "\n";
        if (!fs::is_symlink(folder / "to-file.prn") || !fs::is_symlink(folder / "to-folder"))
            faults << "a link was removed\n";
    }
    faults << HotFolderStart_Lines(row.errors, HotFolderStart_Tail(front.errorLog(), errorsBefore), "Error");
    faults << HotFolderStart_Lines(row.infos, HotFolderStart_Tail(front.infoLog(), infosBefore), "Info");
    if (row.rewritten != nullptr)
    {
        // Rewritten in its place: a new job of that name, printed once, then passed over as printed.
        const std::string name = fs::path(std::string(row.rewritten)).filename().string();
        const size_t errorsRewritten = front.errorLog().size();
        const size_t from = queue.Entries().size();
        queue.Expect({name});
        std::string reason;
        if (!HotFolder_File_Make(machine, folder / row.rewritten, EHotFolderFile::Whole, reason))
            return faults.str() + reason;
        if (!front.wait([&] { return HotFolder_Prints(historyBefore, name) >= 1 && HotFolder_Quiet(); }))
            faults << "the rewritten " << name << " never printed\n";
        SHotFolderFront park;
        park.wait = front.wait;
        faults << HotFolder_ParkCheck(queue, from, park);
        faults << HotFolderStart_Idle(queue, queue.Entries().size(), front);
        if (HotFolder_Prints(historyBefore, name) != 1)
            faults << "the rewritten " << name << " printed " << HotFolder_Prints(historyBefore, name) << " times\n";
        if (HotFolderStart_Files(folder) != left)
            faults << "left " << HotFolder_Shown(HotFolderStart_Files(folder)) << " after the rewrite\n";
        const std::string errors = HotFolderStart_Tail(front.errorLog(), errorsRewritten);
        faults << HotFolderStart_Lines({{HotFolderStart_Undeleted, 1}, {HotFolderStart_Left, 0}}, errors, "Error after the rewrite");
    }
    if (!faults.str().empty())
        faults << "the row's error log:" << HotFolderStart_Tail(front.errorLog(), errorsBefore);
    return faults.str();
}

std::string HotFolderStart_ThreeStarts(const SMachine& machine, const SHotFolderStartFront& front)
{
    std::ostringstream faults;
    const fs::path folder = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    if (folder.empty())
        return "no hot folder";
    const fs::path locked = folder / "a_locked";
    const std::string name = "c_printed.prn";
    const size_t errorsBefore = front.errorLog().size();
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    const SHotFolderStartDrop drop(folder);
    if (!drop.Dropped())
        return "the capabilities were not dropped";
    const auto layOut = [&] {
        std::error_code error;
        HotFolderStart_Open(folder);
        fs::remove_all(folder, error);
        fs::create_directories(locked, error);
    };
    if (!front.restart(layOut))
        return "the program did not start";
    // It comes while the program runs; its folder then loses its write bit before the window (whose
    // search runs on this thread) looks again.
    std::string reason;
    if (!HotFolder_File_Make(machine, locked / name, EHotFolderFile::Whole, reason))
        return reason;
    std::error_code error;
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, error);
    if (error)
        return "the folder kept its write bit";
    if (!front.wait([&] { return HotFolder_Prints(historyBefore, name) >= 1 && HotFolder_Quiet(); }))
        return "it never printed";
    for (int start = 1; start <= 3; ++start)
    {
        if (start > 1 && !front.restart({}))
            return faults.str() + "start " + std::to_string(start) + " did not come up";
        const size_t errorsStart = front.errorLog().size();
        CHotFolderQueueWatch queue(folder, historyBefore);
        faults << HotFolderStart_Idle(queue, 0, front);
        if (HotFolder_Prints(historyBefore, name) != 1)
            faults << "printed " << HotFolder_Prints(historyBefore, name) << " times after start " << start << "\n";
        if (!fs::exists(locked / name))
            faults << "deleted at start " << start << "\n";
        // Named in the run that printed it, by the search; by a later start once at most.
        const std::string errors = HotFolderStart_Tail(front.errorLog(), errorsStart);
        if (start > 1 && HotFolder_Count(errors, HotFolderStart_Undeleted) != 0)
            faults << "start " << start << " named it as printed again\n";
        if (HotFolder_Count(errors, name + " (") > 1)
            faults << "start " << start << " named it " << HotFolder_Count(errors, name + " (") << " times\n";
    }
    const std::string errors = HotFolderStart_Tail(front.errorLog(), errorsBefore);
    faults << HotFolderStart_Lines({{HotFolderStart_Undeleted, 1}}, errors, "Error");
    if (HotFolder_Count(errors, HotFolderStart_Left) < 1)
        faults << "no start named it as left\n";
    if (!faults.str().empty())
        faults << "the error log:" << errors;
    return faults.str();
}

std::string HotFolderStart_Unreadable(const SMachine& machine, const SHotFolderStartFront& front)
{
    std::ostringstream faults;
    const fs::path folder = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    if (folder.empty())
        return "no hot folder";
    const fs::path unreadable = folder / "priv";
    const std::string line = "failure: folder " + unreadable.string() + " not read, passed over: Permission denied";
    const size_t errorsBefore = front.errorLog().size();
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    const SHotFolderStartDrop drop(folder);
    if (!drop.Dropped())
        return "the capabilities were not dropped";
    const auto layOut = [&] {
        std::error_code error;
        HotFolderStart_Open(folder);
        fs::remove_all(folder, error);
        fs::create_directories(unreadable, error);
        fs::permissions(unreadable, fs::perms::none, error);
    };
    if (!front.restart(layOut))
        return "the program did not start";
    CHotFolderQueueWatch queue(folder, historyBefore);
    if (!queue.Installed())
        return "the print queue is no state machine";
    const auto named = [&] { return HotFolder_Count(HotFolderStart_Tail(front.errorLog(), errorsBefore), line); };
    const auto step = [&](const char* what, size_t expected) {
        faults << HotFolderStart_Idle(queue, queue.Entries().size(), front);
        if (named() != expected)
            faults << what << ": named " << named() << " times in all, expected " << expected << "\n";
    };
    // The queue's listing names it; the start named it in its own words.
    step("the folder otherwise empty", 1);
    const std::string start = "failure: folder " + unreadable.string() + " not read at start";
    if (HotFolder_Count(HotFolderStart_Tail(front.errorLog(), errorsBefore), start) != 1)
        faults << "the start named it " << HotFolder_Count(HotFolderStart_Tail(front.errorLog(), errorsBefore), start) << " times\n";
    // A whole file beside it makes the window search: the search's listing names it once.
    const auto print = [&](const fs::path& path) {
        const std::string name = path.filename().string();
        queue.Expect({name});
        std::string reason;
        if (!HotFolder_File_Make(machine, path, EHotFolderFile::Whole, reason))
            faults << reason << "\n";
        else if (!front.wait([&] { return HotFolder_Prints(historyBefore, name) == 1 && !fs::exists(path) && HotFolder_Quiet(); }))
            faults << name << " did not print and go\n";
    };
    print(folder / "b_whole.prn");
    step("a file beside it searched", 2);
    // Readable with a whole file in it: the file prints; unreadable again: named again, once.
    std::error_code error;
    fs::permissions(unreadable, fs::perms::owner_all, error);
    print(unreadable / "in.prn");
    step("readable", 2);
    fs::permissions(unreadable, fs::perms::none, error);
    step("unreadable again", 3);
    if (!faults.str().empty())
        faults << "the error log:" << HotFolderStart_Tail(front.errorLog(), errorsBefore);
    return faults.str();
}
} // namespace pipeline
