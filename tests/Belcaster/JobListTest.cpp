#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "Belcaster.h"
#include "BelcasterTestSupport.h"
#include "CM_Helper.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "FileHelper.h"
#include "CSerialize_PreviewFilePath.h"
#include "FolderJobInfo.h"
#include "Pemberlin.h"
#include "StringUtils.h"

using namespace belcastertest;
using namespace settingstest;
namespace fs = std::filesystem;

namespace
{
class JobList : public CSettingsTest
{
protected:
    void SetUp() override
    {
        CSettingsTest::SetUp();
        Belcaster::UnInitialize();
        Pemberlin::Queue_Clear();
        Pemberlin::QueueRefused_Set(false);
    }
    void TearDown() override
    {
        Belcaster::UnInitialize();
        Pemberlin::QueueRefused_Set(false);
        CSettingsTest::TearDown();
    }
    fs::path FilePath() const { return SettingsFolder() / "JobInformation.xml"; }
    fs::path HotFile() const { return StartFolder() / "HotFolder" / "dropped.prt"; }

    // A list file of three jobs, the second one's RIP file deleted.
    void ThreeJobs_Write()
    {
        ASSERT_TRUE(Belcaster::Initialize());
        for (const char* name : {"one.prt", "two.prt", "three.prt"})
            ASSERT_TRUE(Belcaster::JobInformation_Add(rastertest::Raster_Write(name, Shape_Default()), false));
        ASSERT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
        Belcaster::UnInitialize();
        fs::remove("two.prt");
        File_Write(HotFile(), "x");
    }
};

// The Info channel's whole text (the start folder is the test's own).
std::string JobList_InfoLog_Read()
{
    std::string text;
    std::error_code error;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(StartFolder() / "Log" / "Info", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        text += File_Read(file);
    return text;
}

// Runs body in a child process that gives up every capability, so that even root meets the mode bits;
// body's result, or 255 when the child could not be set up.
int JobList_InRestrictedChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}

std::wstring Path_Of(int index)
{
    std::shared_ptr<JobInformation> job;
    EXPECT_TRUE(Belcaster::Index_2_JobInformation(index, job));
    return job ? job->JobFileFullPath() : std::wstring();
}
} // namespace

TEST_F(JobList, AbsentFileGivesAnEmptyListAndNoFile)
{
    EXPECT_TRUE(Belcaster::Initialize());
    EXPECT_TRUE(Belcaster::Initialize());
    EXPECT_EQ(Belcaster::Serialize_JobInformation().JobInformation_count(), 0);
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_TRUE(Belcaster::UnInitialize());
    EXPECT_TRUE(Belcaster::UnInitialize());
}

// A job whose RIP file is gone is dropped (named with its path in the Info log, no failure: the shop
// sends it again); the others keep their order. The file the emptied hot folder held is named too.
TEST_F(JobList, MissingRasterFileIsDropped)
{
    ThreeJobs_Write();
    CErrorLogMark log;
    const size_t infoBefore = JobList_InfoLog_Read().size();
    ASSERT_TRUE(Belcaster::Initialize());
    auto& list = Belcaster::Serialize_JobInformation();
    ASSERT_EQ(list.JobInformation_count(), 2);
    EXPECT_EQ(fs::path(StringUtils::wstring_2_string(Path_Of(0))).filename(), "one.prt");
    EXPECT_EQ(fs::path(StringUtils::wstring_2_string(Path_Of(1))).filename(), "three.prt");
    const std::string info = JobList_InfoLog_Read().substr(infoBefore);
    const size_t dropped = info.find("job dropped, its RIP file is missing: ");
    ASSERT_NE(dropped, std::string::npos) << info;
    EXPECT_NE(info.substr(dropped, info.find('\n', dropped) - dropped).find("two.prt"), std::string::npos) << info;
    EXPECT_NE(info.find("removed at start, not printed: dropped.prt"), std::string::npos) << info;
    EXPECT_FALSE(log.Has("job dropped")) << log.Text();
    EXPECT_EQ(Pemberlin::Queued_Get().size(), 2u);
    // The hot folder is emptied at load.
    EXPECT_FALSE(fs::exists(HotFile()));

    ASSERT_TRUE(list.Serialize());
    const std::string text = File_Read(FilePath());
    EXPECT_EQ(text.find("two.prt"), std::string::npos);
    EXPECT_NE(text.find("three.prt"), std::string::npos);
}

// The preview library, started, takes from its queue the files whose RIP wrote their picture beside
// them: the picture becomes the file's preview and message 33 names the file. A file without one (here
// none at all) leaves the queue once tried, without a preview; before the start (and after the
// release) every file only waits.
TEST_F(JobList, QueuedFilesWithTheirPictureGetItAsTheirPreview)
{
    for (const char* name : {"pictured.prt.png", "early.prt.png"})
        std::ofstream(name) << "png";
    const std::wstring pictured = FileHelper::wide_path_get(fs::absolute("pictured.prt"));
    const std::wstring early = FileHelper::wide_path_get(fs::absolute("early.prt"));
    const std::wstring bare = FileHelper::wide_path_get(fs::absolute("bare.prt"));
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(early));
    CM_Helper::Recorder_Start();
    const auto announced = [] {
        std::vector<std::u16string> paths;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            if (message.id == EBrannochId::RipPreview_Completed)
                paths.push_back(message.Text_Get());
        return paths;
    };
    const auto preview = [](const std::wstring& rip) {
        std::wstring path;
        return GC_Helper::PreviewFilePath().PreviewFilePath_Get(rip, path) ? path : std::wstring(L"none");
    };
    // Started: what waited with its picture is taken at once.
    ASSERT_TRUE(Pemberlin::Initialize());
    EXPECT_EQ(preview(early), early + L".png");
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(bare));
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(pictured));
    EXPECT_EQ(preview(pictured), pictured + L".png");
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(120000));
    EXPECT_EQ(preview(bare), L"none");
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
    EXPECT_EQ(announced(), (std::vector<std::u16string>{StringUtils::wstring_2_u16string(early),
                                                        StringUtils::wstring_2_u16string(pictured)}));
    // Released: a file with its picture waits as any other.
    ASSERT_TRUE(Pemberlin::UnInitialize());
    ASSERT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Remove(pictured));
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(pictured));
    EXPECT_EQ(preview(pictured), L"none");
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{pictured});
    EXPECT_EQ(announced().size(), 2u);
    CM_Helper::Recorder_Stop();
}

// With no hot folder set, loading the list deletes nothing in the start folder (where these jobs' raster
// files lie), and the jobs load.
TEST_F(JobList, EmptyHotFolderSettingDeletesNothing)
{
    ThreeJobs_Write();
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L""}, false));
    ASSERT_TRUE(Belcaster::Initialize());
    EXPECT_EQ(Belcaster::Serialize_JobInformation().JobInformation_count(), 2);
    EXPECT_TRUE(fs::exists("one.prt"));
    EXPECT_TRUE(fs::exists("three.prt"));
    EXPECT_TRUE(fs::exists(HotFile()));
}

// A list that fails to load is not written back over the file.
TEST_F(JobList, FailedLoadIsNotRewritten)
{
    ThreeJobs_Write();
    Pemberlin::QueueRefused_Set(true);
    const std::string before = File_Read(FilePath());
    CErrorLogMark log;
    EXPECT_TRUE(Belcaster::Initialize());
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(Belcaster::Serialize_JobInformation().JobInformation_count(), 0);
    EXPECT_EQ(File_Read(FilePath()), before);
    Belcaster::UnInitialize();

    // A value that does not convert: the records before it stay in memory, the file stays as it was.
    Pemberlin::QueueRefused_Set(false);
    std::string broken = before;
    const size_t at = broken.rfind("<PrintTimes>1</PrintTimes>");
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, 26, "<PrintTimes>x</PrintTimes>");
    File_Write(FilePath(), broken);
    EXPECT_TRUE(Belcaster::Initialize());
    EXPECT_EQ(Belcaster::Serialize_JobInformation().JobInformation_count(), 1);
    EXPECT_EQ(File_Read(FilePath()), broken);
    EXPECT_EQ(File_Read(SettingsFolder() / "JobInformation.xml.unreadable"), broken);
}

TEST_F(JobList, AddAndRemove)
{
    ASSERT_TRUE(Belcaster::Initialize());
    EXPECT_FALSE(Belcaster::JobInformation_Add(L"missing.prt", true));
    EXPECT_FALSE(fs::exists(FilePath()));

    const std::wstring path = rastertest::Raster_Write("a.prt", Shape_Default());
    auto first = Belcaster::JobInformation_Add(path, false);
    ASSERT_TRUE(first);
    EXPECT_FALSE(fs::exists(FilePath()));
    auto second = Belcaster::JobInformation_Add(path, true);
    ASSERT_TRUE(second);
    auto& list = Belcaster::Serialize_JobInformation();
    ASSERT_TRUE(list.JobInformation_Add(first, false));
    EXPECT_EQ(list.JobInformation_count(), 3);
    GC_Helper::PreviewFilePath().PreviewFilePath_Add(path, L"a.png", false);

    std::shared_ptr<JobInformation> out = first;
    EXPECT_FALSE(list.Index_2_JobInformation(-1, out));
    EXPECT_FALSE(list.Index_2_JobInformation(3, out));
    EXPECT_EQ(out, first);

    auto stranger = std::make_shared<JobInformation>();
    CErrorLogMark log;
    EXPECT_FALSE(Belcaster::JobInformation_Remove(stranger, true));
    EXPECT_FALSE(Belcaster::JobInformation_Remove(nullptr, true));
    EXPECT_TRUE(log.Has("failure"));

    // One remove takes out the first entry of a record held twice; the preview stays while a record
    // of the same file is left.
    ASSERT_TRUE(Belcaster::JobInformation_Remove(first, false));
    EXPECT_EQ(Path_Of(0), path);
    ASSERT_TRUE(list.Index_2_JobInformation(0, out));
    EXPECT_EQ(out, second);
    ASSERT_TRUE(Belcaster::JobInformation_Remove(second, false));
    std::wstring preview;
    EXPECT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, preview));
    ASSERT_TRUE(Belcaster::JobInformation_Remove(first, true));
    EXPECT_FALSE(GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, preview));
    EXPECT_EQ(list.JobInformation_count(), 0);

    // An empty list is written as an empty array; loading it empties the hot folder.
    File_Write(HotFile(), "x");
    Belcaster::UnInitialize();
    EXPECT_NE(File_Read(FilePath()).find("<JobInformation_Array/>"), std::string::npos);
    ASSERT_TRUE(Belcaster::Initialize());
    EXPECT_FALSE(fs::exists(HotFile()));
}

TEST_F(JobList, FolderPreviewListsPrintableFilesSorted)
{
    fs::create_directories("folder/sub");
    auto shape = Shape_Default();
    rastertest::Raster_Write("folder/b.prt", shape);
    rastertest::Raster_Write("folder/a.prt", shape);
    rastertest::Raster_Write("folder/A.prt", shape);
    shape.height = 8;
    rastertest::Raster_Write("folder/a_2.prt", shape);
    shape.bitsPerPixel = 8;
    rastertest::Raster_Write("folder/c.prt", shape);
    File_Write("folder/notes.txt", "not a raster file");

    FolderJobInfo preview;
    ASSERT_TRUE(preview.Initialize(fs::absolute("folder").wstring()));
    ASSERT_EQ(preview.JobInfo_Count(), 4);
    std::vector<std::string> names;
    for (int i = 0; i < preview.JobInfo_Count(); ++i)
        names.push_back(fs::path(preview.JobInfo_Get(i).path).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"A.prt", "a.prt", "a_2.prt", "b.prt"}));
    EXPECT_EQ(preview.JobInfo_Get(2).Height, 8);
    EXPECT_EQ(preview.JobInfo_Get(0).ColorCount, 4);
    EXPECT_THROW(preview.JobInfo_Get(preview.JobInfo_Count()), std::out_of_range);
    EXPECT_THROW(preview.JobInfo_Get(-1), std::out_of_range);
    SPreview_JobInfo out;
    out.Width = -5;
    EXPECT_FALSE(preview.JobInfo_Get(4, out));
    EXPECT_EQ(out.Width, -5);
    EXPECT_TRUE(preview.JobInfo_Get(preview.JobInfo_Get(3).path, out));
    EXPECT_EQ(out.path, preview.JobInfo_Get(3).path);
    EXPECT_FALSE(preview.JobInfo_Get(std::string("folder/b.prt"), out));

    EXPECT_FALSE(preview.Initialize(L"no_such_folder"));
    EXPECT_EQ(preview.JobInfo_Count(), 0);
}

// A hot-folder file that cannot be removed is logged, and the job list still loads whole: the
// emptying's failure costs neither the jobs in memory nor, at the next save, in the file.
TEST_F(JobList, HotFolderFileThatStaysLetsTheWholeListLoad)
{
    ThreeJobs_Write();
    const fs::path hotFolder = HotFile().parent_path();
    fs::permissions(hotFolder, fs::perms::owner_read | fs::perms::owner_exec);
    // 0: whole list, file kept, failure logged; 1..4: which of these failed.
    const int result = JobList_InRestrictedChild([&] {
        CErrorLogMark log;
        Belcaster::Initialize();
        if (Belcaster::Serialize_JobInformation().JobInformation_count() != 2)
            return 1;
        if (!fs::exists(HotFile()))
            return 2;
        if (log.Count("left from before the start and not deletable, not printed while unchanged: ") != 1 ||
            !log.Has("/HotFolder/dropped.prt (") || !log.Has("failure: empty the hot folder"))
            return 3;
        if (log.Has("failure: read the job list"))
            return 4;
        return 0;
    });
    fs::permissions(hotFolder, fs::perms::owner_all);
    EXPECT_EQ(0, result);
    EXPECT_FALSE(fs::exists(SettingsFolder() / "JobInformation.xml.unreadable"));
}

// The pages add and remove jobs while the queue thread saves the list: every file written parses and
// holds no more jobs than the list ever had.
TEST_F(JobList, SavesWhileJobsAreAddedAndRemovedWriteWholeFiles)
{
    ASSERT_TRUE(Belcaster::Initialize());
    auto& list = Belcaster::Serialize_JobInformation();
    std::vector<std::shared_ptr<JobInformation>> jobs;
    for (const char* name : {"one.prt", "two.prt", "three.prt", "four.prt"})
    {
        jobs.push_back(Belcaster::JobInformation_Add(rastertest::Raster_Write(name, Shape_Default()), false));
        ASSERT_TRUE(jobs.back());
    }
    const size_t most = jobs.size() * 8;
    std::atomic<bool> done{false};
    std::thread changer([&] {
        // Growing and shrinking by many records makes the list's storage move under a saver.
        while (!done.load())
        {
            for (size_t i = jobs.size(); i < most; ++i)
                list.JobInformation_Add(jobs[i % jobs.size()], false);
            std::shared_ptr<JobInformation> last;
            while (list.JobInformation_count() > static_cast<int>(jobs.size()) &&
                   list.Index_2_JobInformation(list.JobInformation_count() - 1, last))
                list.JobInformation_Remove(last, false);
        }
    });
    int saves = 0;
    int broken = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < end || saves < 20)
    {
        if (!list.Serialize())
        {
            ++broken;
            break;
        }
        ++saves;
        try
        {
            boost::property_tree::ptree document;
            boost::property_tree::read_xml(FilePath().string(), document);
            const auto& array = document.get_child("CustomSerializeNode.JobInformation_Array");
            if (array.size() < jobs.size() || array.size() > most)
                ++broken;
        }
        catch (const std::exception&)
        {
            ++broken;
        }
    }
    done.store(true);
    changer.join();
    EXPECT_EQ(0, broken) << saves << " saves";
    EXPECT_EQ(static_cast<int>(jobs.size()), list.JobInformation_count());
}

// Settings files the program may not read (another account's, mode 0600; here mode 000 in a child
// that gives up its capabilities): the job list, the history and the area statistic survive the
// saves after them, moved aside by rename; where even that is impossible (the kept name taken by a
// folder) every save is refused and the files stay as they were.
TEST_F(JobList, FilesThatMayNotBeReadSurviveTheNextSaves)
{
    const std::wstring job = rastertest::Raster_Write("job.prt", Shape_Default());
    for (const bool keptNameTaken : {false, true})
    {
        SCOPED_TRACE(keptNameTaken ? "kept name taken" : "kept name free");
        SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        ASSERT_TRUE(Belcaster::Initialize());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Belcaster::JobInformation_Add(job, true));
        Belcaster::UnInitialize();
        std::vector<SPrintHistoryRecord> history(500);
        for (SPrintHistoryRecord& record : history)
            record.printTime(L"2026-01-02 03:04:05");
        ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set(history, true));
        ASSERT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(720, 600, 2.5, 0.5));

        const std::vector<fs::path> files = {FilePath(), SettingsFolder() / "PrintHistory.xml",
                                             SettingsFolder() / "PrintAreaStatistic.xml"};
        std::vector<std::string> originals;
        for (const fs::path& file : files)
        {
            originals.push_back(File_Read(file));
            if (keptNameTaken)
                fs::create_directories(fs::path(file) += ".unreadable/taken");
            fs::permissions(file, fs::perms::none);
        }
        // 0: as expected; 1: something was read; 2: a save's result was wrong.
        const int result = JobList_InRestrictedChild([&] {
            GC_Helper::Store_Reload();
            Belcaster::Initialize();
            if (Belcaster::Serialize_JobInformation().JobInformation_count() != 0 ||
                !GC_Helper::PrintHistory().printHistory_list().empty() ||
                !GC_Helper::PrintAreaStatistic().PrintAreaParam_list().empty())
                return 1;
            for (int save = 0; save < 2; ++save)
            {
                const bool saved[] = {
                    Belcaster::JobInformation_Add(job, true) != nullptr,
                    GC_Helper::PrintHistory().printHistoryRecord_add(SPrintHistoryRecord(), true),
                    GC_Helper::PrintAreaStatistic().PrintAreaParam_Add(720, 600, 1.0, 0.0),
                };
                for (const bool one : saved)
                {
                    if (one == keptNameTaken)
                        return 2;
                }
            }
            return 0;
        });
        EXPECT_EQ(0, result);
        for (size_t i = 0; i < files.size(); ++i)
        {
            SCOPED_TRACE(files[i].filename().string());
            const fs::path original = keptNameTaken ? files[i] : fs::path(files[i]) += ".unreadable";
            fs::permissions(original, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(originals[i], File_Read(original));
        }
        if (!keptNameTaken)
        {
            Belcaster::UnInitialize();
            GC_Helper::Store_Reload();
            ASSERT_TRUE(Belcaster::Initialize());
            EXPECT_EQ(2, Belcaster::Serialize_JobInformation().JobInformation_count());
            EXPECT_EQ(2u, GC_Helper::PrintHistory().printHistory_list().size());
        }
        Belcaster::UnInitialize();
    }
}

// With "JobInformation.xml" a folder an add fails; the job must not come back with the next successful
// save, nor after a restart.
TEST_F(JobList, AFailedAddIsNotListedAfterARestart)
{
    ASSERT_TRUE(Belcaster::Initialize());
    const std::wstring one = rastertest::Raster_Write("one.prt", Shape_Default());
    ASSERT_TRUE(Belcaster::JobInformation_Add(one, true));
    fs::remove(FilePath());
    fs::create_directory(FilePath());
    CErrorLogMark log;
    EXPECT_FALSE(Belcaster::JobInformation_Add(rastertest::Raster_Write("two.prt", Shape_Default()), true));
    EXPECT_TRUE(log.Has("failure: save the job list"));
    EXPECT_EQ(1, Belcaster::Serialize_JobInformation().JobInformation_count());

    fs::remove(FilePath());
    ASSERT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
    Belcaster::UnInitialize();
    ASSERT_TRUE(Belcaster::Initialize());
    ASSERT_EQ(1, Belcaster::Serialize_JobInformation().JobInformation_count());
    EXPECT_EQ(one, Path_Of(0));
}

// A job whose path does not convert exactly names another file: "nu_\xFF.prn" is not "nu_.prn". Such a
// path is refused with its reason wherever it comes from, and the other file is neither listed nor touched.
TEST_F(JobList, APathThatDoesNotConvertExactlyIsRefused)
{
    const std::wstring other = rastertest::Raster_Write("nu_.prn", Shape_Default());
    const std::string otherBytes = File_Read(FileHelper::fs_path(other));
    ASSERT_TRUE(Belcaster::Initialize());
    {
        CErrorLogMark log;
        std::wstring surrogate = other;
        surrogate.insert(surrogate.size() - 4, 1, static_cast<wchar_t>(0xDCFF));
        EXPECT_FALSE(Belcaster::JobInformation_Add(surrogate, true));
        EXPECT_TRUE(log.Has("is refused: the character U+DCFF")) << log.Text();
        EXPECT_EQ(0, Belcaster::Serialize_JobInformation().JobInformation_count());
        EXPECT_FALSE(fs::exists(FilePath()));
    }
    Belcaster::UnInitialize();

    // The same bytes in the job list file: the record is dropped at load, and the next save loses only it.
    std::string otherUtf8 = StringUtils::wstring_2_string(other);
    otherUtf8.insert(otherUtf8.size() - 4, "\xFF");
    File_Write(FilePath(), SettingsXml("<JobInformation_Array><JobInformation><JobFileFullPath>" + otherUtf8 +
                                       "</JobFileFullPath></JobInformation></JobInformation_Array>"));
    CErrorLogMark log;
    ASSERT_TRUE(Belcaster::Initialize());
    EXPECT_EQ(0, Belcaster::Serialize_JobInformation().JobInformation_count());
    EXPECT_TRUE(log.Has("is refused: the byte 0xFF at offset")) << log.Text();
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
    EXPECT_EQ(otherBytes, File_Read(FileHelper::fs_path(other)));
}
