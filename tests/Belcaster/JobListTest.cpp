#include <gtest/gtest.h>

#include <filesystem>

#include "Belcaster.h"
#include "BelcasterTestSupport.h"
#include "CSerialize_HotFolder.h"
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

// A job whose RIP file is gone is dropped (and logged with its path); the others keep their order.
TEST_F(JobList, MissingRasterFileIsDropped)
{
    ThreeJobs_Write();
    CErrorLogMark log;
    ASSERT_TRUE(Belcaster::Initialize());
    auto& list = Belcaster::Serialize_JobInformation();
    ASSERT_EQ(list.JobInformation_count(), 2);
    EXPECT_EQ(fs::path(StringUtils::wstring_2_string(Path_Of(0))).filename(), "one.prt");
    EXPECT_EQ(fs::path(StringUtils::wstring_2_string(Path_Of(1))).filename(), "three.prt");
    EXPECT_TRUE(log.Has("job dropped, its RIP file is missing: "));
    EXPECT_TRUE(log.Has("two.prt"));
    EXPECT_EQ(Pemberlin::Queued_Get().size(), 2u);
    // The hot folder is emptied at load.
    EXPECT_FALSE(fs::exists(HotFile()));

    ASSERT_TRUE(list.Serialize());
    const std::string text = File_Read(FilePath());
    EXPECT_EQ(text.find("two.prt"), std::string::npos);
    EXPECT_NE(text.find("three.prt"), std::string::npos);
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
