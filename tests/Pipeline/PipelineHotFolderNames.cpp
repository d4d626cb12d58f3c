#include "PipelineHotFolderNames.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PipelineBusCount.h"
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

// A whole print file of the machine, written aside and moved in under its name (which need not
// convert), settled.
bool HotFolderNames_Write(const SMachine& machine, const fs::path& path, std::string& error)
{
    const fs::path aside = path.parent_path().parent_path() / "hot-folder-names.part";
    if (!HotFolder_File_Make(machine, aside, EHotFolderFile::Whole, error))
        return false;
    std::error_code failed;
    fs::rename(aside, path, failed);
    if (failed)
    {
        error = "not written: " + path.string() + " " + failed.message();
        return false;
    }
    return true;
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
    if (!front.wait(&HotFolder_Quiet))
        return "the printer is not quiet before the row";
    const CBusCount searches(EBrannochId::HotFolderFile_Search);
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
        const int from = searches.Get();
        if (!front.wait([&] { return searches.Get() >= from + HotFolderNames_SearchesAfter; }))
            faults << when << ": the queue asked for " << searches.Get() - from << " further searches only\n";
        front.search();
    };

    if (row.beside == EHotFolderFile::Refused && front.refusalTold)
        front.refusalTold();
    std::string reason;
    const fs::path bad = folder / HotFolderNames_Bad;
    if (!HotFolder_File_Make(machine, folder / row.file, row.beside, reason) || !HotFolderNames_Write(machine, bad, reason))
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
        const int gone = searches.Get();
        if (!front.wait([&] { return searches.Get() >= gone + 2; }))
            faults << "no search requests after the removal\n";
        front.search();
    };
    removed();
    const size_t logBack = front.errorLog().size();
    if (!HotFolderNames_Write(machine, bad, reason))
        return reason;
    searched("with the file back");
    const size_t again = HotFolderNames_Count(logSince(logBack), HotFolderNames_Line);
    if (again != 2)
        faults << "back again, the name's line written " << again << " times, expected 2\n";

    // A whole file afterwards prints once; the two files stay.
    if (!HotFolderNames_Write(machine, folder / HotFolderNames_Whole, reason))
        return reason;
    const std::set<std::string> stays = {row.file, HotFolderNames_Bad};
    if (!front.wait([&] {
            return HotFolderNames_Printed(historyBefore, HotFolderNames_Whole) >= 1 && HotFolder_Contents(folder) == stays &&
                   HotFolder_Quiet();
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
