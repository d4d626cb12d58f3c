#include "PipelineHotFolderNames.h"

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
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "SPrintHistoryRecord.h"

namespace pipeline
{
namespace
{
namespace fs = std::filesystem;

// The name of a print file a shop copied from an old share: bytes 0xFF 0xFE do not convert from UTF-8.
const std::string HotFolderNames_Bad = "bad\xFF\xFEname.prn";
// What the listing writes of it, once per listing while it stays.
constexpr const char* HotFolderNames_Line = "is passed over, its name does not convert exactly";
constexpr const char* HotFolderNames_Whole = "z_whole.prn";
// Search requests waited for after a change of the folder: over these a line comes once at most.
constexpr int HotFolderNames_SearchesAfter = 5;
// A Y resolution the seeded machine (720 x 600) does not print.
constexpr int HotFolderNames_RefusedY = 720;
constexpr size_t HotFolderNames_Header = 84;

std::atomic<int> g_hotFolderNamesSearches{0};

bool HotFolderNames_OnMessage(void*, EBrannochId id, const unsigned char*, unsigned int)
{
    if (id == EBrannochId::HotFolderFile_Search)
        ++g_hotFolderNamesSearches;
    return true;
}

// Counts the queue's search requests while it lives.
class CHotFolderNamesCount
{
public:
    CHotFolderNamesCount() { m_added = CM_Helper::Callback_Add(&g_hotFolderNamesSearches, &HotFolderNames_OnMessage); }
    ~CHotFolderNamesCount()
    {
        if (m_added)
            CM_Helper::Callback_Remove(&g_hotFolderNamesSearches, &HotFolderNames_OnMessage);
    }
    CHotFolderNamesCount(const CHotFolderNamesCount&) = delete;
    CHotFolderNamesCount& operator=(const CHotFolderNamesCount&) = delete;
    bool Added() const { return m_added; }

private:
    bool m_added = false;
};

// Its time half a minute back: a copy that ended a while ago, which both listings judge.
bool HotFolderNames_Settle(const fs::path& path)
{
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(30), error);
    return !error;
}

// How much of a print file is written.
enum class EHotFolderNamesPart
{
    Whole,
    Header, // the header only, as a refused network job leaves it
    Half,   // the header and half the data: a copy that stopped part way
};

// A print file of the machine (at the Y resolution when not 0), or its first part, written aside and
// moved in whole under its name, settled.
bool HotFolderNames_Write(const SMachine& machine, const fs::path& path, int yResolution, EHotFolderNamesPart part,
                          std::string& error)
{
    const fs::path aside = path.parent_path().parent_path() / "hot-folder-names.part";
    SRaster raster = Raster_Make(machine, 64, 40);
    Raster_Random(raster, 23u);
    if (yResolution != 0)
        raster.yResolution = yResolution;
    if (!Raster_Write(raster, FileHelper::wide_path_get(aside), error))
        return false;
    std::error_code failed;
    const uintmax_t size = fs::file_size(aside, failed);
    if (!failed && part != EHotFolderNamesPart::Whole)
    {
        if (size <= HotFolderNames_Header)
        {
            error = "the print file holds no data";
            return false;
        }
        fs::resize_file(aside, part == EHotFolderNamesPart::Header ? HotFolderNames_Header
                                                                    : HotFolderNames_Header + (size - HotFolderNames_Header) / 2,
                        failed);
    }
    if (!failed)
        fs::rename(aside, path, failed);
    if (failed || !HotFolderNames_Settle(path))
    {
        error = "not written: " + path.string() + " " + failed.message();
        return false;
    }
    return true;
}

bool HotFolderNames_Beside(const SMachine& machine, const fs::path& path, EHotFolderFile kind, std::string& error)
{
    using P = EHotFolderNamesPart;
    switch (kind)
    {
    case EHotFolderFile::Refused: return HotFolderNames_Write(machine, path, HotFolderNames_RefusedY, P::Whole, error);
    case EHotFolderFile::NetworkHeader: return HotFolderNames_Write(machine, path, 0, P::Header, error);
    case EHotFolderFile::Cut: return HotFolderNames_Write(machine, path, 0, P::Half, error);
    default: error = "no file of that kind beside the badly named one"; return false;
    }
}

// Ready, nothing printing and every job idle (parked or not).
bool HotFolderNames_Quiet()
{
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready || PS_Helper::Fallowmere_IsPrinting())
        return false;
    for (const auto& job : Osmiral::PrintElementManager_get().PrintElement_list())
        if (job->Status_Get() != EPrintElementStatus::Idle)
            return false;
    return true;
}

std::set<std::string> HotFolderNames_Contents(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            names.insert(entry.path().filename().native());
    return names;
}

size_t HotFolderNames_Printed(size_t before, const std::string& name)
{
    size_t count = 0;
    const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
    for (size_t i = before; i < history.size(); ++i)
        count += FileHelper::fs_path(history[i].jobFullPath()).filename().native() == name && !history[i].jobCancel();
    return count;
}

size_t HotFolderNames_Count(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}
} // namespace

const std::vector<SHotFolderNamesRow>& HotFolderNames_Rows()
{
    using K = EHotFolderFile;
    static const std::vector<SHotFolderNamesRow> rows = {
        {"beside a settled cut copy", K::Cut, "a_cut.prn"},
        {"beside a print file the machine refuses", K::Refused, "a_refused.prn"},
        {"beside a refused network job's header file", K::NetworkHeader, "20261231120000.prn"},
    };
    return rows;
}

std::string HotFolderNames_RowRun(const SHotFolderNamesRow& row, const SMachine& machine, const SHotFolderNamesFront& front)
{
    std::ostringstream faults;
    const fs::path folder = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    if (folder.empty())
        return "no hot folder";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    if (!front.wait(&HotFolderNames_Quiet))
        return "the printer is not quiet before the row";
    const CHotFolderNamesCount searches;
    if (!searches.Added())
        return "the search requests are not counted";
    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    const size_t logBefore = front.errorLog().size();
    const auto logSince = [&](size_t from) {
        const std::string log = front.errorLog();
        return log.size() > from ? log.substr(from) : std::string();
    };
    // Over that many further requests of the queue, then one search of the window's own: both
    // listings have run since.
    const auto searched = [&](const char* when) {
        const int from = g_hotFolderNamesSearches.load();
        if (!front.wait([&] { return g_hotFolderNamesSearches.load() >= from + HotFolderNames_SearchesAfter; }))
            faults << when << ": the queue asked for " << g_hotFolderNamesSearches.load() - from << " further searches only\n";
        front.search();
    };

    if (row.beside == EHotFolderFile::Refused && front.refusalTold)
        front.refusalTold();
    std::string reason;
    const fs::path bad = folder / HotFolderNames_Bad;
    if (!HotFolderNames_Beside(machine, folder / row.file, row.beside, reason) || !HotFolderNames_Write(machine, bad, 0, EHotFolderNamesPart::Whole, reason))
        return reason;
    searched("with the file in");
    const size_t lines = HotFolderNames_Count(logSince(logBefore), HotFolderNames_Line);
    if (lines != 2)
        faults << "the name's line written " << lines << " times, expected 2 (the queue's scan, the window's search)\n";
    if (HotFolderNames_Count(logSince(logBefore), "passed over while unchanged") != 1)
        faults << "the file beside it named " << HotFolderNames_Count(logSince(logBefore), "passed over while unchanged")
               << " times, expected once\n";

    // Gone: two requests of the queue come from scans after the removal, and the window searches.
    const auto removed = [&] {
        fs::remove(bad, error);
        const int gone = g_hotFolderNamesSearches.load();
        if (!front.wait([&] { return g_hotFolderNamesSearches.load() >= gone + 2; }))
            faults << "no search requests after the removal\n";
        front.search();
    };
    removed();
    const size_t logBack = front.errorLog().size();
    if (!HotFolderNames_Write(machine, bad, 0, EHotFolderNamesPart::Whole, reason))
        return reason;
    searched("with the file back");
    const size_t again = HotFolderNames_Count(logSince(logBack), HotFolderNames_Line);
    if (again != 2)
        faults << "back again, the name's line written " << again << " times, expected 2\n";

    // A whole file afterwards prints once; the two files stay.
    if (!HotFolderNames_Write(machine, folder / HotFolderNames_Whole, 0, EHotFolderNamesPart::Whole, reason))
        return reason;
    const std::set<std::string> stays = {row.file, HotFolderNames_Bad};
    if (!front.wait([&] {
            return HotFolderNames_Printed(historyBefore, HotFolderNames_Whole) >= 1 && HotFolderNames_Contents(folder) == stays &&
                   HotFolderNames_Quiet();
        }))
        faults << "the whole file never printed and left\n";
    if (HotFolderNames_Printed(historyBefore, HotFolderNames_Whole) != 1)
        faults << "the whole file printed " << HotFolderNames_Printed(historyBefore, HotFolderNames_Whole) << " times\n";
    if (HotFolderNames_Printed(historyBefore, row.file) != 0)
        faults << "the file beside it printed\n";
    if (!faults.str().empty())
        faults << "the row's error log:\n" << logSince(logBefore);
    // Both listings see the name go before the next row brings it again.
    removed();
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    return faults.str();
}
} // namespace pipeline
