// The job list on generated raster files: adding and removing mirrored in the job-information file,
// look-ups by exact path and by file identity, the removal of all jobs, the change signals and the
// inert form.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Belcaster.h"
#include "EFallowmere.h"
#include "ElementTestSupport.h"
#include "FileHelper.h"
#include "FolderJobInfo.h"
#include "JobInformation.h"
#include "PS_Helper.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

using namespace elementtest;
namespace fs = std::filesystem;

namespace
{
class JobElementList : public CJobListTest
{
};

std::wstring JobElementList_Path(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    return job && job->JobInformation_Get() ? job->JobInformation_Get()->JobFileFullPath() : std::wstring();
}
} // namespace

TEST_F(JobElementList, AddingMirrorsTheFileAndAMissingFileChangesNothing)
{
    PrintElementManager list;
    EXPECT_TRUE(list.PrintElement_list().empty());
    EXPECT_FALSE(list.PrintElement_back());

    const std::wstring missing = FileHelper::wide_path_get(settingstest::StartFolder() / "gone" / "missing.prn");
    {
        const settingstest::CErrorLogMark mark;
        std::shared_ptr<PrintElement_Base> out;
        EXPECT_FALSE(list.PrintElement_Add(missing, out));
        EXPECT_FALSE(out);
        EXPECT_TRUE(mark.Has(FileHelper::native_path_get(missing))) << mark.Text();
        EXPECT_FALSE(fs::exists(settingstest::SettingsFolder() / "JobInformation.xml"));
    }

    // The same file twice gives two elements; the file lists both.
    const std::wstring path = Job_Write("jobs/a.prn");
    std::shared_ptr<PrintElement_Base> first;
    std::shared_ptr<PrintElement_Base> second;
    ASSERT_TRUE(list.PrintElement_Add(path, first));
    ASSERT_TRUE(list.PrintElement_Add(path, second));
    EXPECT_NE(first, second);
    ASSERT_EQ(2u, list.PrintElement_list().size());
    EXPECT_EQ(second, list.PrintElement_back());
    EXPECT_EQ(EPrintType::Job_Scanning, first->PrintType_Get());
    EXPECT_EQ(2, Belcaster::Serialize_JobInformation().JobInformation_count());
    const std::string text = JobFile_Read();
    size_t records = 0;
    for (size_t at = text.find("<JobInformation>"); at != std::string::npos; at = text.find("<JobInformation>", at + 1))
        ++records;
    EXPECT_EQ(2u, records);

    // A folder counts as existing, and the record refuses it; a missing file through the one-argument form.
    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(list.PrintElement_Add(FileHelper::wide_path_get(settingstest::StartFolder() / "jobs")));
    EXPECT_FALSE(list.PrintElement_Add(missing));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(2u, list.PrintElement_list().size());
}

// A path whose status cannot be read is refused with the system's text, and nothing is thrown.
TEST_F(JobElementList, UnreadableStatusIsAFailureNotAnException)
{
    PrintElementManager list;
    const std::wstring tooLong = FileHelper::wide_path_get(settingstest::StartFolder() / std::string(300, 'n'));
    const settingstest::CErrorLogMark mark;
    bool added = true;
    EXPECT_NO_THROW(added = list.PrintElement_Add(tooLong));
    EXPECT_FALSE(added);
    EXPECT_TRUE(mark.Has("File name too long")) << mark.Text();
    EXPECT_TRUE(list.PrintElement_list().empty());
}

TEST_F(JobElementList, LoadsTheFileInItsOrderAndRemovesByElementAndIndex)
{
    for (const char* name : {"one.prn", "two.prn", "three.prn"})
        ASSERT_TRUE(Belcaster::JobInformation_Add(Job_Write(name), true));
    PrintElementManager list;
    ASSERT_EQ(3u, list.PrintElement_list().size());
    for (int i = 0; i < 3; ++i)
    {
        std::shared_ptr<JobInformation> record;
        ASSERT_TRUE(Belcaster::Index_2_JobInformation(i, record));
        EXPECT_EQ(record->JobFileFullPath(), JobElementList_Path(list.PrintElement_Get(i)));
    }
    EXPECT_FALSE(list.PrintElement_Get(-1));
    EXPECT_FALSE(list.PrintElement_Get(3));

    const settingstest::CErrorLogMark mark;
    EXPECT_FALSE(list.PrintElement_Remove(-1));
    EXPECT_FALSE(list.PrintElement_Remove(3));
    EXPECT_FALSE(list.PrintElement_Remove(nullptr));
    EXPECT_FALSE(list.PrintElement_Remove(std::make_shared<PrintElement_Job>()));
    EXPECT_EQ(4u, mark.Count("failure"));
    EXPECT_EQ(3u, list.PrintElement_list().size());

    const auto two = list.PrintElement_Get(1);
    ASSERT_TRUE(list.PrintElement_Remove(two));
    ASSERT_TRUE(list.PrintElement_Remove(0));
    ASSERT_EQ(1u, list.PrintElement_list().size());
    EXPECT_NE(std::string::npos, JobFile_Read().find("three.prn"));
    EXPECT_EQ(std::string::npos, JobFile_Read().find("two.prn"));
    EXPECT_EQ(std::string::npos, JobFile_Read().find("one.prn"));
    EXPECT_EQ(1, Belcaster::Serialize_JobInformation().JobInformation_count());
}

// Linux tells two names that differ in letter case apart: Exist_File takes the path exactly as
// written, while PrintElement_Get(path) finds the file however its path is written.
TEST_F(JobElementList, ExactPathsAndFileIdentity)
{
    PrintElementManager list;
    const std::wstring path = Job_Write("dir/a.prn");
    const std::wstring other = Job_Write("dir/b.prn");
    std::shared_ptr<PrintElement_Base> a;
    std::shared_ptr<PrintElement_Base> b;
    ASSERT_TRUE(list.PrintElement_Add(path, a));
    ASSERT_TRUE(list.PrintElement_Add(other, b));
    const fs::path start = settingstest::StartFolder();
    fs::remove(start / "hard.prn"); // left by an earlier run in this folder
    fs::create_hard_link(start / "dir" / "a.prn", start / "hard.prn");
    const std::wstring dotted = FileHelper::wide_path_get(start / "dir" / ".." / "dir" / "a.prn");
    const std::wstring upper = FileHelper::wide_path_get(start / "dir" / "A.prn");

    EXPECT_TRUE(list.Exist_File(path));
    EXPECT_FALSE(list.Exist_File(dotted));
    EXPECT_FALSE(list.Exist_File(upper));
    EXPECT_FALSE(list.Exist_File(FileHelper::wide_path_get(start / "hard.prn")));

    EXPECT_EQ(a, list.PrintElement_Get(path));
    EXPECT_EQ(a, list.PrintElement_Get(dotted));
    EXPECT_EQ(a, list.PrintElement_Get(FileHelper::wide_path_get(start / "hard.prn")));
    EXPECT_EQ(b, list.PrintElement_Get(other));
    EXPECT_FALSE(list.PrintElement_Get(upper)) << "no such file: its identity cannot be read";

    std::shared_ptr<PrintElement_Base> again;
    ASSERT_TRUE(list.PrintElement_Add(path, again));
    std::vector<std::shared_ptr<PrintElement_Base>> found = {b};
    EXPECT_TRUE(list.PrintElement_Get(dotted, found));
    EXPECT_EQ((std::vector<std::shared_ptr<PrintElement_Base>>{a, again}), found);
    EXPECT_TRUE(list.PrintElement_Get(upper, found));
    EXPECT_TRUE(found.empty());
}

TEST_F(JobElementList, RemoveAllOnlyWhenEverythingIsIdleAndNothingPrints)
{
    PrintElementManager list;
    EXPECT_FALSE(list.Can_RemoveAllJob());
    EXPECT_FALSE(list.PrintElement_RemoveAll()) << "an empty list";

    std::shared_ptr<PrintElement_Base> first;
    std::shared_ptr<PrintElement_Base> second;
    ASSERT_TRUE(list.PrintElement_Add(Job_Write("a.prn"), first));
    ASSERT_TRUE(list.PrintElement_Add(Job_Write("b.prn"), second));
    const std::string before = JobFile_Read();
    for (const EPrintElementStatus busy : {EPrintElementStatus::Queued, EPrintElementStatus::Printing})
    {
        second->Status_Set(busy);
        EXPECT_FALSE(list.Can_RemoveAllJob());
        EXPECT_FALSE(list.PrintElement_RemoveAll());
    }
    second->Status_Set(EPrintElementStatus::Idle);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    EXPECT_FALSE(list.PrintElement_RemoveAll()) << "while printing";
    EXPECT_EQ(2u, list.PrintElement_list().size());
    EXPECT_EQ(before, JobFile_Read());

    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    int pageHeard = 0;
    first->connect_DataChanged([&] { ++pageHeard; });
    int listHeard = 0;
    list.connect_DataChanged([&] { ++listHeard; });
    EXPECT_TRUE(list.Can_RemoveAllJob());
    ASSERT_TRUE(list.PrintElement_RemoveAll());
    EXPECT_TRUE(list.PrintElement_list().empty());
    EXPECT_EQ(0, Belcaster::Serialize_JobInformation().JobInformation_count());
    EXPECT_NE(std::string::npos, JobFile_Read().find("<JobInformation_Array/>"));
    // The pages keep listening to the elements they hold; the list no longer repeats them.
    first->invoke_DataChanged();
    EXPECT_EQ(1, pageHeard);
    EXPECT_EQ(0, listHeard);
}

TEST_F(JobElementList, ChangesAreRepeatedOnceAndEndWithRemovalOrTheList)
{
    auto list = std::make_unique<PrintElementManager>();
    std::shared_ptr<PrintElement_Base> kept;
    std::shared_ptr<PrintElement_Base> removed;
    ASSERT_TRUE(list->PrintElement_Add(Job_Write("kept.prn"), kept));
    ASSERT_TRUE(list->PrintElement_Add(Job_Write("removed.prn"), removed));
    int listHeard = 0;
    list->connect_DataChanged([&] { ++listHeard; });
    int removedHeard = 0;
    removed->connect_DataChanged([&] { ++removedHeard; });

    // Adding fires nothing; each stored progress change once, a dropped one never.
    kept->print_progress(10.0F, true);
    kept->print_progress(10.001F, true);
    removed->print_progress(20.0F, true);
    EXPECT_EQ(2, listHeard);
    EXPECT_EQ(1, removedHeard);

    ASSERT_TRUE(list->PrintElement_Remove(removed));
    removed->print_progress(30.0F, true);
    EXPECT_EQ(2, listHeard);
    EXPECT_EQ(1, removedHeard) << "the removed element's own listeners are cut";

    // The element lives on after the list; its later changes reach nobody through it.
    list.reset();
    kept->print_progress(40.0F, true);
    EXPECT_EQ(2, listHeard);
}

// The inert form (for tool mode) loads nothing and refuses every change, so the file stays as it is.
TEST_F(JobElementList, InertFormLoadsNothingAndChangesNothing)
{
    ASSERT_TRUE(Belcaster::JobInformation_Add(Job_Write("listed.prn"), true));
    const std::string before = JobFile_Read();
    PrintElementManager inert(PrintElementManager::Inert);
    EXPECT_TRUE(inert.PrintElement_list().empty());
    std::shared_ptr<PrintElement_Base> out;
    EXPECT_FALSE(inert.PrintElement_Add(Job_Write("new.prn"), out));
    EXPECT_FALSE(inert.PrintElement_Add(Job_Write("new.prn")));
    EXPECT_FALSE(inert.PrintElement_Remove(0));
    EXPECT_FALSE(inert.PrintElement_Remove(std::make_shared<PrintElement_Job>()));
    EXPECT_FALSE(inert.PrintElement_RemoveAll());
    EXPECT_FALSE(inert.Exist_File(Job_Write("listed.prn")));
    EXPECT_FALSE(inert.PrintElement_Get(0));
    EXPECT_EQ(before, JobFile_Read());
    EXPECT_EQ(1, Belcaster::Serialize_JobInformation().JobInformation_count());
}

// "nu_\xFF.prn" is not "nu_.prn": a name that does not convert exactly is refused with its reason, and
// the file it would have turned into is neither listed nor touched (a hot-folder job is deleted after
// printing: that would have been the other file).
TEST_F(JobElementList, ANameThatDoesNotConvertExactlyIsRefusedAndTouchesNoOtherFile)
{
    PrintElementManager list;
    const std::wstring other = Job_Write("jobs/nu_.prn");
    Job_Write("jobs/nu_\xFF.prn");
    const auto folder_Get = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(settingstest::StartFolder() / "jobs"))
            files[entry.path().filename().string()] = settingstest::File_Read(entry.path());
        return files;
    };
    const auto before = folder_Get();
    ASSERT_EQ(2u, before.size());

    std::string odd = FileHelper::native_path_get(other);
    odd.insert(odd.size() - 4, "\xFF");
    std::wstring surrogate = other;
    surrogate.insert(surrogate.size() - 4, 1, static_cast<wchar_t>(0xDCFF));
    const struct
    {
        const char* what;
        std::function<bool(std::shared_ptr<PrintElement_Base>&)> add;
        const char* reason;
    } cases[] = {
        {"bytes", [&](auto& out) { return list.PrintElement_Add_Native(odd, out); }, "the byte 0xFF at offset"},
        {"wide", [&](auto& out) { return list.PrintElement_Add(surrogate, out); }, "the character U+DCFF"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const settingstest::CErrorLogMark mark;
        std::shared_ptr<PrintElement_Base> out;
        EXPECT_FALSE(c.add(out));
        EXPECT_FALSE(out);
        EXPECT_TRUE(mark.Has(std::string("is refused: ") + c.reason)) << mark.Text();
        EXPECT_TRUE(list.PrintElement_list().empty());
        EXPECT_FALSE(fs::exists(settingstest::SettingsFolder() / "JobInformation.xml"));
        EXPECT_EQ(before, folder_Get());
    }

    // The form for names as the file system gives them takes a name that converts.
    std::shared_ptr<PrintElement_Base> out;
    ASSERT_TRUE(list.PrintElement_Add_Native(FileHelper::native_path_get(other), out));
    EXPECT_EQ(other, JobElementList_Path(out));
}

// The file panel's folder listing beside "nu_.prn": "nu_\xFF.prn" and "nu2_\xFE\xFE.prn" do not convert
// exactly, "nu_🖨.prn" has no GBK form; read the lossy way each would be listed as another (or no)
// file. The listing holds "nu_.prn" alone, with its own numbers, the others named in the log; adding
// from the listing adds that file and no other, and every file stays as it was.
TEST_F(JobElementList, TheFolderListingNamesEachFileByItsOwnBytesOrLeavesItOut)
{
    const fs::path folder = settingstest::StartFolder() / "panel";
    fs::create_directories(folder);
    rastertest::SRasterShape shape;
    shape.width = 72;
    shape.bytesPerLine = 18;
    const struct
    {
        const char* name;
        const char* shown; // in the log line that leaves it out; nullptr: listed
        const char* reason;
    } files[] = {
        {"nu_.prn", nullptr, ""},
        {"nu_\xFF.prn", "nu_\\xFF.prn is passed over", "its name does not convert exactly: the byte 0xFF"},
        {"nu2_\xFE\xFE.prn", "nu2_\\xFE\\xFE.prn is passed over", "its name does not convert exactly: the byte 0xFE"},
        {"nu_\xF0\x9F\x96\xA8.prn", "nu_\xF0\x9F\x96\xA8.prn is passed over", "it has no GBK form"},
    };
    std::map<std::string, std::string> before;
    for (size_t i = 0; i < std::size(files); ++i)
    {
        shape.height = int32_t(6 + i); // each file told apart by its height
        rastertest::File_Write(folder / files[i].name, rastertest::File_Make(shape));
        before[files[i].name] = settingstest::File_Read(folder / files[i].name);
    }

    const settingstest::CErrorLogMark mark;
    FolderJobInfo listing;
    ASSERT_TRUE(listing.Initialize(FileHelper::wide_path_get(folder)));
    ASSERT_EQ(listing.JobInfo_Count(), 1);
    EXPECT_EQ(listing.JobInfo_Get(0).path, (folder / "nu_.prn").string());
    EXPECT_EQ(listing.JobInfo_Get(0).Height, 6);
    for (const auto& file : files)
    {
        if (file.shown)
        {
            EXPECT_TRUE(mark.Has("failure: " + (folder / file.shown).string() + ", " + file.reason)) << mark.Text();
        }
    }

    PrintElementManager list;
    for (int i = 0; i < listing.JobInfo_Count(); ++i)
    {
        std::wstring path;
        std::string reason;
        ASSERT_TRUE(
            StringUtils::string_2_wstring_checked(listing.JobInfo_Get(i).path, path, reason, CCharSetName::GBK));
        std::shared_ptr<PrintElement_Base> out;
        ASSERT_TRUE(list.PrintElement_Add(path, out));
    }
    ASSERT_EQ(list.PrintElement_list().size(), 1u);
    const auto* job = dynamic_cast<const PrintElement_Job*>(list.PrintElement_list()[0].get());
    ASSERT_TRUE(job && job->JobInformation_Get());
    EXPECT_EQ(job->JobInformation_Get()->JobFileFullPath(), FileHelper::wide_path_get(folder / "nu_.prn"));
    EXPECT_EQ(job->JobInformation_Get()->RipJobInfo_Get().Height, 6);
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(folder))
        after[entry.path().filename().string()] = settingstest::File_Read(entry.path());
    EXPECT_EQ(before, after);
}
