// Hot-folder printing in the two Qt main windows over the settings tier and a holding queue: what a
// search request (bus 40) and a named file (bus 41) put into the job list and the stack's queue, and
// a printed job's removal, raised on that queue's notifier on another thread as the queue raises it.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PipelineHotFolderWriters.h"
#include "PipelinePermissions.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowHotFolderTest_Wait_ms = 60000;
// A Y resolution no machine of the tests prints.
constexpr int32_t MainWindowHotFolderTest_RefusedY = 1234;
namespace fs = std::filesystem;

class MainWindowHotFolderTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<bool>>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWindowTierTest::SetUp());
        m_folder = fs::path(GC_Helper::DPConfig().HotFolderPath());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "inner");
        Window_Open(GetParam());
    }
    void TearDown() override
    {
        CWindowTierTest::TearDown();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path rip(const std::string& name, int64_t cut = 0) const
    {
        const fs::path path = m_folder / name;
        rastertest::File_Write(path, rastertest::File_Make(rastertest::SRasterShape{}, cut));
        settle(path);
        return path;
    }
    // The file's time ten seconds back: a copy that ended a while ago, which the search judges (it
    // passes over files changed within two seconds).
    static void settle(const fs::path& path)
    {
        std::error_code error;
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(10), error);
        EXPECT_FALSE(error) << error.message();
    }
    static void search() { ASSERT_TRUE(CM_Helper::post_message(EBrannochId::HotFolderFile_Search, nullptr, 0)); }
    static void received(const fs::path& path)
    {
        const std::u16string text = path.u16string();
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::HotFolderFile_Received, text.data(),
                                            static_cast<int>(text.size() * 2)));
    }
    static bool listed(const fs::path& path) { return Osmiral::PrintElementManager_get().Exist_File(path.wstring()); }
    // The elements waiting in the stack's queue, taken out.
    static int queued()
    {
        auto* holding = dynamic_cast<mainwindowtest::CCountingQueue*>(&Osmiral::PrintQueueManager_get());
        int count = 0;
        while (holding != nullptr && holding->Next())
            ++count;
        return count;
    }

    fs::path m_folder;
};

// The Info channel's text as it stands, every file in name order.
std::string MainWindowHotFolderTest_InfoLog()
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(settingstest::StartFolder() / "Log" / "Info", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files)
        text += settingstest::File_Read(file);
    return text;
}

size_t MainWindowHotFolderTest_Count(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}
} // namespace

// A text file is deleted at the next request and its path logged; a RIP file still being copied waits
// for a later request; a complete one is listed and queued once, whichever message names it again.
TEST_P(MainWindowHotFolderTest, SearchTakesOneCompleteRipFileAndDeletesOthers)
{
    const fs::path text = m_folder / "inner" / "notes.txt";
    const std::string words = "a text file longer than any raster header, settled in the folder";
    rastertest::File_Write(text, {words.begin(), words.end()});
    settle(text);
    const settingstest::CErrorLogMark mark;
    search();
    EXPECT_FALSE(fs::exists(text));
    EXPECT_TRUE(mark.Has("notes.txt"));
    EXPECT_EQ(queued(), 0);

    const fs::path copying = rip("copying.prn", 7);
    search();
    EXPECT_TRUE(fs::exists(copying));
    EXPECT_FALSE(listed(copying));
    rastertest::File_Write(copying, rastertest::File_Make(rastertest::SRasterShape{}));
    settle(copying);
    search();
    EXPECT_TRUE(listed(copying));
    EXPECT_EQ(queued(), 1);

    search();
    received(copying);
    EXPECT_EQ(queued(), 0);
    EXPECT_TRUE(listed(copying));

    // Several new files: one per request (the listed one is passed over only while it is first).
    fs::remove(copying);
    const fs::path one = rip("one.prn");
    const fs::path two = rip("inner/two.prn");
    search();
    EXPECT_EQ(queued(), 1);
    EXPECT_NE(listed(one), listed(two));
}

// Message 41 takes a file without the completeness test; a path that does not exist changes nothing;
// an invalid file is deleted.
TEST_P(MainWindowHotFolderTest, ReceivedFileIsListedAndQueued)
{
    const fs::path missing = m_folder / "gone.prn";
    received(missing);
    EXPECT_FALSE(listed(missing));

    const fs::path broken = m_folder / "broken.prn";
    rastertest::File_Write(broken, {1, 2, 3});
    received(broken);
    EXPECT_FALSE(fs::exists(broken));

    const fs::path job = rip("job.prn");
    received(job);
    EXPECT_TRUE(listed(job));
    EXPECT_EQ(queued(), 1);
}

// The queue's notice comes on its own thread; the window takes the job out of the list on the UI
// thread and deletes the file when asked (mode 1), keeps it with mode 2; the next search prints
// nothing again.
TEST_P(MainWindowHotFolderTest, PrintedJobLeavesTheListAndWithModeOneTheDisk)
{
    const fs::path first = rip("first.prn");
    const fs::path second = rip("inner/second.prn");
    received(first);
    received(second);
    ASSERT_TRUE(listed(first));
    ASSERT_TRUE(listed(second));
    EXPECT_EQ(queued(), 2);
    const auto element = [](const fs::path& path) {
        for (const auto& one : Osmiral::PrintElementManager_get().PrintElement_list())
            if (const auto* job = dynamic_cast<const PrintElement_Job*>(one.get());
                job != nullptr && job->JobInformation_Get() &&
                fs::path(job->JobInformation_Get()->JobFileFullPath()) == path)
                return one;
        return std::shared_ptr<PrintElement_Base>();
    };
    const auto printed = element(first);
    const auto kept = element(second);
    ASSERT_TRUE(printed);
    ASSERT_TRUE(kept);
    PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
    std::thread([&] {
        queue->Notify_Get().invoke_HotFolderFilePrintCompleted(printed, EJobTaskRemove::Remove_DeleteFile);
        queue->Notify_Get().invoke_HotFolderFilePrintCompleted(kept, EJobTaskRemove::Remove_KeepFile);
    }).join();
    EXPECT_TRUE(
        UiTestKit::waitUntil([&] { return !listed(first) && !listed(second); }, MainWindowHotFolderTest_Wait_ms));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    fs::remove(second);
    search();
    EXPECT_EQ(queued(), 0);
    // An empty element is only logged.
    const settingstest::CErrorLogMark mark;
    m_window->On_HotFolderFilePrintCompleted(nullptr, EJobTaskRemove::Remove_DeleteFile);
    EXPECT_TRUE(mark.Has("failure: a printed hot-folder job without its element"));
}

// Once the window's close is accepted it takes no file any more: the queue, idle between the cancelled
// print and the release, would print the next one. The files stay where the shop put them.
TEST_P(MainWindowHotFolderTest, AClosedWindowTakesNoMoreFiles)
{
    const fs::path late = rip("late.prn");
    EXPECT_TRUE(m_window->close());
    search();
    received(late);
    EXPECT_FALSE(listed(late));
    EXPECT_EQ(queued(), 0);
    EXPECT_TRUE(fs::exists(late));
}

// A copier whose first write is shorter than the file's header (40 bytes: shorter than any header; 60
// bytes of an 84-byte header) and that writes the rest later: never deleted meanwhile, however long it
// stays short; taken once, whole, when it has settled.
TEST_P(MainWindowHotFolderTest, AFileStillArrivingIsNeverDeletedAndIsTakenOnceWhole)
{
    const std::vector<uint8_t> whole = rastertest::File_Make(rastertest::SRasterShape{});
    for (const size_t first : {size_t(40), size_t(60)})
    {
        SCOPED_TRACE(first);
        const fs::path arriving = m_folder / ("arriving" + std::to_string(first) + ".prn");
        rastertest::File_Write(arriving, {whole.begin(), whole.begin() + std::ptrdiff_t(first)});
        for (const bool settled : {false, true})
        {
            if (settled)
                settle(arriving);
            search();
            search();
            EXPECT_TRUE(fs::exists(arriving)) << (settled ? "short and settled" : "short and new");
            EXPECT_FALSE(listed(arriving));
        }
        rastertest::File_Write(arriving, whole);
        search();
        EXPECT_FALSE(listed(arriving)) << "judged while it was still changing";
        settle(arriving);
        search();
        EXPECT_TRUE(listed(arriving));
        EXPECT_EQ(queued(), 1);
        EXPECT_EQ(rastertest::File_Read(arriving), whole);
        fs::remove(arriving);
    }
}

// The search's job that a full queue refused leaves the list again: the file stays and is offered
// again once the queue has room.
TEST_P(MainWindowHotFolderTest, AFileAFullQueueRefusedIsOfferedAgainOnceItHasRoom)
{
    const fs::path filler = rip("inner/filler.prn");
    std::shared_ptr<PrintElement_Base> element;
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(filler.wstring(), element));
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(m_window->QueueManager_Get()->PrintElement_Add(element)) << i;
    const fs::path late = rip("late.prn");
    const settingstest::CErrorLogMark mark;
    search();
    EXPECT_TRUE(mark.Has("failure: the print queue refuses")) << mark.Text();
    EXPECT_FALSE(listed(late));
    EXPECT_TRUE(fs::exists(late));
    EXPECT_EQ(queued(), 256);
    search();
    EXPECT_TRUE(listed(late));
    EXPECT_EQ(queued(), 1);
}

// One search over a folder of several print files, by how the window stands. A closing window's refusal
// is a stop that was asked for: one Info line for the file offered, no Error line, nothing listed or
// queued and every file left; a refusing queue keeps its failure lines, and the file is offered again
// once the queue has room; an open window lists and queues the first file without an Error line.
TEST_P(MainWindowHotFolderTest, ASearchEndsByHowTheWindowAndItsQueueStand)
{
    struct SRow
    {
        const char* name;
        // Readies the window or its queue before the search.
        std::function<void()> before;
        std::vector<std::pair<const char*, size_t>> errors; // each line's text and how often it comes
        size_t closingLines;
        int queuedAfter;
        // The queue emptied and a second search: the first file is then listed and queued.
        bool offeredAgain;
        // The file listed by the search (-1: none), and how many Error entries come besides the
        // counted ones (-1: not looked at).
        int listedIndex;
        int otherLines;
    };
    const std::vector<SRow> rows = {
        {"the window's close accepted", [this] { EXPECT_TRUE(m_window->close()); }, {}, 1, 0, false, -1, 0},
        {"the print queue refusing",
         [this] {
             const fs::path filler = rip("inner/filler.prn");
             std::shared_ptr<PrintElement_Base> element;
             ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(filler.wstring(), element));
             for (int i = 0; i < 256; ++i)
                 ASSERT_TRUE(m_window->QueueManager_Get()->PrintElement_Add(element)) << i;
         },
         // The queue's own bare line and the search's.
         {{"failure: the print queue refuses", 1}, {"\nfailure\n", 2}},
         0,
         256,
         true,
         -1,
         -1},
        {"an open window", [] {}, {}, 0, 1, false, 0, 0},
        // Passed over and named (its box shown once the search has returned): no failed search.
        {"a print file the machine refuses ahead of a whole one",
         [this] {
             rastertest::SRasterShape refused;
             refused.yResolution = MainWindowHotFolderTest_RefusedY;
             rastertest::File_Write(m_folder / "a.prn", rastertest::File_Make(refused));
             settle(m_folder / "a.prn");
             UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
         },
         // The check's reason and the search's naming; besides, the box's text and the check's own
         // bare line. Nothing from the search's failure.
         {{"Y Job Resolution is not supported", 1},
          {"the machine does not print it, passed over while unchanged: ", 1},
          {"On_HotFolderFile_Search,", 0}},
         0,
         1,
         false,
         1,
         2},
        // Met alone, each refused file is no failed search either.
        {"only print files the machine refuses",
         [this] {
             rastertest::SRasterShape refused;
             refused.yResolution = MainWindowHotFolderTest_RefusedY;
             for (const char* name : {"a.prn", "b.prn", "inner/c.prn"})
             {
                 rastertest::File_Write(m_folder / name, rastertest::File_Make(refused));
                 settle(m_folder / name);
                 UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
             }
         },
         {{"Y Job Resolution is not supported", 3},
          {"the machine does not print it, passed over while unchanged: ", 3},
          {"On_HotFolderFile_Search,", 0}},
         0,
         0,
         false,
         -1,
         6},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_window.reset();
        Window_Open(GetParam());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "inner");
        const std::vector<fs::path> files = {rip("a.prn"), rip("b.prn"), rip("inner/c.prn")};
        ASSERT_NO_FATAL_FAILURE(row.before());
        const settingstest::CErrorLogMark mark;
        const size_t infoBefore = MainWindowHotFolderTest_InfoLog().size();
        search();
        const std::string errors = mark.Text();
        size_t counted = 0;
        for (const auto& [text, count] : row.errors)
        {
            EXPECT_EQ(MainWindowHotFolderTest_Count("\n" + errors, text), count) << text << " in\n" << errors;
            counted += count;
        }
        if (row.otherLines >= 0)
        {
            EXPECT_EQ(MainWindowHotFolderTest_Count(errors, "<Error> "), counted + size_t(row.otherLines)) << errors;
        }
        EXPECT_EQ(UiTestKit::modalsPending(), 0u) << "the box came";
        const std::string info = MainWindowHotFolderTest_InfoLog().substr(infoBefore);
        EXPECT_EQ(MainWindowHotFolderTest_Count(info, "the window is closing, not printed: "), row.closingLines) << info;
        if (row.closingLines != 0)
        {
            EXPECT_NE(info.find("the window is closing, not printed: " + files[0].string()), std::string::npos) << info;
        }
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(listed(files[i]), int(i) == row.listedIndex) << files[i];
        EXPECT_EQ(queued(), row.queuedAfter);
        for (const fs::path& file : files)
            EXPECT_TRUE(fs::exists(file)) << file;
        if (row.offeredAgain)
        {
            search();
            EXPECT_TRUE(listed(files[0]));
            EXPECT_EQ(queued(), 1);
        }
        // The next row's window, list and queue start empty.
        m_window.reset();
        queued();
        PrintElementManager& jobs = Osmiral::PrintElementManager_get();
        while (!jobs.PrintElement_list().empty())
        {
            const std::shared_ptr<PrintElement_Base> job = jobs.PrintElement_list().back();
            job->Status_Set(EPrintElementStatus::Idle);
            ASSERT_TRUE(jobs.PrintElement_Remove(job));
        }
    }
}

// A printed file whose deletion fails (even root meets the folder's mode bits once this, the UI,
// thread gives up its capabilities): its row leaves the list, the file stays, and later searches pass
// it over, naming it once, until it is replaced by a changed file, which is listed and queued once.
TEST_P(MainWindowHotFolderTest, APrintedFileThatCannotBeDeletedIsPassedOverUntilItChanges)
{
    const fs::path locked = m_folder / "locked";
    fs::create_directories(locked);
    const fs::path job = rip("locked/job.prn");
    search();
    ASSERT_TRUE(listed(job));
    ASSERT_EQ(queued(), 1);
    const std::shared_ptr<PrintElement_Base> printed = Osmiral::PrintElementManager_get().PrintElement_Get(job.wstring());
    ASSERT_TRUE(printed);
    printed->Status_Set(EPrintElementStatus::Idle);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const settingstest::CErrorLogMark mark;
    {
        const pipeline::CThreadPermissionsKept kept;
        ASSERT_TRUE(kept.Dropped());
        PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
        std::thread([&] { queue->Notify_Get().invoke_HotFolderFilePrintCompleted(printed, EJobTaskRemove::Remove_DeleteFile); })
            .join();
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return !listed(job); }, MainWindowHotFolderTest_Wait_ms));
    }
    EXPECT_TRUE(fs::exists(job));
    for (int i = 0; i < 5; ++i)
        search();
    EXPECT_FALSE(listed(job)) << "printed again";
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(mark.Count("printed already and not deletable, passed over while unchanged"), 1u) << mark.Text();
    // Replaced by a changed file: a new job of the same name.
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove(job);
    rastertest::SRasterShape longer;
    longer.height += 1;
    rastertest::File_Write(job, rastertest::File_Make(longer));
    settle(job);
    search();
    search();
    EXPECT_TRUE(listed(job));
    EXPECT_EQ(queued(), 1);
}

// A settled text file that cannot be deleted, listed before a whole print file: the same search lists
// and queues the print file; the text file stays, named once (the reader's refusal once too), and is
// deleted with today's line once it can be and has changed.
TEST_P(MainWindowHotFolderTest, ATextFileThatCannotBeDeletedIsNamedOnceAndHoldsNoLaterFileBack)
{
    const fs::path locked = m_folder / "locked";
    fs::create_directories(locked);
    const fs::path text = locked / "a_notes.txt";
    const std::string words = "a text file longer than any raster header, settled in the folder";
    rastertest::File_Write(text, {words.begin(), words.end()});
    settle(text);
    const fs::path job = rip("locked/b_whole.prn");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const settingstest::CErrorLogMark mark;
        const pipeline::CThreadPermissionsKept kept;
        ASSERT_TRUE(kept.Dropped());
        search();
        EXPECT_TRUE(listed(job));
        EXPECT_EQ(queued(), 1);
        for (int i = 0; i < 5; ++i)
            search();
        EXPECT_EQ(queued(), 0);
        EXPECT_TRUE(fs::exists(text));
        EXPECT_EQ(mark.Count("a_notes.txt is no RIP file and was not deleted: "), 1u) << mark.Text();
        EXPECT_EQ(mark.Count("is not one of a raster file"), 1u) << mark.Text();
        EXPECT_EQ(mark.Count("no RIP file, deleted:"), 0u) << mark.Text();
        EXPECT_EQ(MainWindowHotFolderTest_Count(mark.Text(), "a_notes.txt\n"), 0u) << mark.Text();
    }
    fs::permissions(locked, fs::perms::owner_all);
    rastertest::File_Write(text, {words.begin(), words.end() - 1});
    settle(text);
    const settingstest::CErrorLogMark mark;
    search();
    EXPECT_FALSE(fs::exists(text));
    EXPECT_EQ(MainWindowHotFolderTest_Count(mark.Text(), "a_notes.txt\n"), 1u) << mark.Text();
}

// Writers into the hot folder, the file settled and searched after each piece: a copy that is not
// whole is named once while it stays and grows, again once it is replaced by one no larger or has
// gone and come back; a whole one is listed and queued once, never deleted meanwhile.
TEST_P(MainWindowHotFolderTest, ACopyThatIsNotWholeIsNamedOnceWhileItGrows)
{
    rastertest::SRasterShape shape;
    shape.height = 200;
    const std::vector<uint8_t> whole = rastertest::File_Make(shape);
    constexpr double kGone = pipeline::HotFolderWriter_Gone;
    constexpr double kSame = pipeline::HotFolderWriter_Same;
    const size_t header = size_t(rastertest::HeaderSize(shape.magic));
    const fs::path file = m_folder / "slow.prn";
    for (const pipeline::SHotFolderWriterRow& row : pipeline::HotFolderWriter_Rows())
    {
        SCOPED_TRACE(row.name);
        const settingstest::CErrorLogMark mark;
        for (const double piece : row.pieces)
        {
            if (piece == kGone)
            {
                fs::remove(file);
                search();
                continue;
            }
            if (piece != kSame)
            {
                const size_t size = header + size_t(piece * double(whole.size() - header));
                rastertest::File_Write(file, {whole.begin(), whole.begin() + std::ptrdiff_t(size)});
                settle(file);
            }
            search();
            search();
            EXPECT_TRUE(fs::exists(file)) << "never deleted";
        }
        EXPECT_EQ(mark.Count("incomplete, passed over while unchanged"), row.named) << mark.Text();
        EXPECT_EQ(listed(file), row.taken);
        EXPECT_EQ(queued(), row.taken ? 1 : 0);
        if (const std::shared_ptr<PrintElement_Base> job = Osmiral::PrintElementManager_get().PrintElement_Get(file.wstring()))
        {
            job->Status_Set(EPrintElementStatus::Idle);
            ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Remove(job));
        }
        fs::remove(file);
        search();
    }
}

// Outside a search, a text posted on the UI thread is shown at once: its box has come and been
// answered when the post returns.
TEST_P(MainWindowHotFolderTest, ATextOutsideASearchIsShownInsideThePost)
{
    std::wstring shown;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        shown = box.record().text;
        box.close(IDOK);
    });
    ASSERT_TRUE(CM_Helper::post_message_Text(L"a text for the operator"));
    EXPECT_EQ(shown, L"a text for the operator");
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowHotFolderTest, ::testing::Values(false, true), mainwindowtest::Second_Name);
