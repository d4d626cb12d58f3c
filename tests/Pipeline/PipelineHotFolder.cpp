#include "PipelineHotFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "SPrintHistoryRecord.h"

namespace pipeline
{
namespace
{
namespace fs = std::filesystem;

// A Y resolution the seeded machine (720 x 600) does not print.
constexpr int HotFolder_RefusedYResolution = 720;
// Searches the queue asks for after the prints, over which a passed-over file is named once at most.
constexpr int HotFolder_SearchesAfter = 5;

std::atomic<int> g_hotFolderSearches{0};

bool HotFolder_OnMessage(void*, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id == EBrannochId::HotFolderFile_Search)
        ++g_hotFolderSearches;
    return true;
}

// Counts the queue's search requests while it lives.
class CHotFolderSearchCount
{
public:
    CHotFolderSearchCount() { m_added = CM_Helper::Callback_Add(&g_hotFolderSearches, &HotFolder_OnMessage); }
    ~CHotFolderSearchCount()
    {
        if (m_added)
            CM_Helper::Callback_Remove(&g_hotFolderSearches, &HotFolder_OnMessage);
    }
    CHotFolderSearchCount(const CHotFolderSearchCount&) = delete;
    CHotFolderSearchCount& operator=(const CHotFolderSearchCount&) = delete;
    bool Added() const { return m_added; }

private:
    bool m_added = false;
};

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

bool HotFolder_File_Make(const SMachine& machine, const fs::path& path, EHotFolderFile kind, std::string& error)
{
    constexpr size_t header = 84;
    switch (kind)
    {
    case EHotFolderFile::Whole:
    case EHotFolderFile::Listed:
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

// The printer ready and nothing printing or queued. Not parked: while a print file waits in the folder
// the queue offers it at each idle period instead.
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
        {"a print file the machine refuses, then a whole file",
         {{K::Refused, "a_refused.prn"}, {K::Whole, "b_whole.prn"}},
         {"a_refused.prn", "b_whole.prn"},
         {},
         {{"passed over while unchanged: ", 1}, {"Y Job Resolution is not supported", 1}},
         true},
        {"a text file, then a print file",
         {{K::Text, "a_notes.txt"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {},
         {{"a_notes.txt\n", 1}}},
        {"a file already on the job list, then a print file",
         {{K::Listed, "a_listed.prn"}, {K::Whole, "b_whole.prn"}},
         {"b_whole.prn"},
         {"a_listed.prn"},
         {{"a_listed.prn", 0}}},
    };
    return rows;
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
    const CHotFolderSearchCount searches;
    if (!searches.Added())
        return "the search requests are not counted";
    const size_t logBefore = front.errorLog().size();
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();

    // Written, settled and listed without a pause: the window searches on this thread, so it sees the
    // row's files only all together.
    std::vector<fs::path> listed;
    for (const SHotFolderFile& file : row.files)
        if (file.kind == EHotFolderFile::Refused && front.refusalTold)
            front.refusalTold();
    for (const SHotFolderFile& file : row.files)
    {
        std::string reason;
        if (!HotFolder_File_Make(machine, folder / file.name, file.kind, reason))
            return reason;
        if (file.kind == EHotFolderFile::Listed)
        {
            if (!front.list(FileHelper::wide_path_get(folder / file.name)))
                return std::string("not listed: ") + file.name;
            listed.push_back(folder / file.name);
        }
    }

    const std::set<std::string> left(row.left.begin(), row.left.end());
    std::set<std::string> printed(row.printed.begin(), row.printed.end());
    const auto settled = [&](const std::set<std::string>& expected, const std::set<std::string>& stays) {
        const bool done = front.wait([&] {
            return HotFolder_PrintedSince(historyBefore).size() >= expected.size() && HotFolder_Contents(folder) == stays &&
                   HotFolder_Quiet();
        });
        if (!done)
            faults << "never settled: printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", in the folder "
                   << HotFolder_Shown(HotFolder_Contents(folder)) << "\n";
        // Many searches more while files stay, over which nothing else prints and nothing is named again.
        const int from = g_hotFolderSearches.load();
        if (!stays.empty() && !front.wait([&] { return g_hotFolderSearches.load() >= from + HotFolder_SearchesAfter; }))
            faults << "the queue asked for " << g_hotFolderSearches.load() - from << " further searches only (state "
                   << int(PS_Helper::Fallowmere_Get()) << ")\n";
        return done;
    };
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
    if (settled(first, stays))
    {
        if (HotFolder_PrintedSince(historyBefore) != first)
            faults << "printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", expected "
                   << HotFolder_Shown(first) << "\n";
    }
    if (row.rewriteRefused)
    {
        for (const SHotFolderFile& file : row.files)
            if (file.kind == EHotFolderFile::Refused)
            {
                std::string reason;
                if (!HotFolder_Print_Write(machine, folder / file.name, 0, reason) || !HotFolder_Settle(folder / file.name))
                    return reason.empty() ? "not rewritten" : reason;
            }
        settled(printed, left);
    }
    if (HotFolder_PrintedSince(historyBefore) != printed)
        faults << "printed " << HotFolder_Shown(HotFolder_PrintedSince(historyBefore)) << ", expected " << HotFolder_Shown(printed)
               << "\n";
    if (HotFolder_Contents(folder) != left)
        faults << "left " << HotFolder_Shown(HotFolder_Contents(folder)) << ", expected " << HotFolder_Shown(left) << "\n";
    const std::string log = front.errorLog();
    const std::string lines = log.size() > logBefore ? log.substr(logBefore) : std::string();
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
