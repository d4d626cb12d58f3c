// Hot-folder jobs whose names hold letters outside ASCII in the main program on the emulated printer
// (the stack tier): one table of names, in a start folder of plain letters and, as a second column,
// in one below a folder named outside ASCII (the case runs again inside it). Each job: the window
// lives on, the job prints once (its history record names the path, also in a fresh read of the
// history file), its row is shown and its small preview painted while it prints, and the file and
// the row are gone after the print.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "BLW_Helper.h"
#include "CEmuPrinter.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobSmallPreview_Control.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Machine.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "RasterTestFile.h"
#include "SPrintHistoryRecord.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace corvantatest
{
namespace
{
namespace HotFolderNamesStack_fs = std::filesystem;
constexpr int64_t HotFolderNamesStack_Wait_ms = 600000;
constexpr const char* HotFolderNamesStack_Inner = "HOT_FOLDER_NAMES_STACK_INNER";
constexpr const char* HotFolderNamesStack_Folder = "J\u00fcrgen";
// The queue thread's wait for a print's end: the job is listed and printing while it is held there.
constexpr int HotFolderNamesStack_PrintWait = 13;
constexpr uint32_t HotFolderNamesStack_PreviewColour = 0xFF2A7FD4;

const char* const HotFolderNamesStack_Names[] = {
    "Kunde M\u00fcller #1.prn",
    "caf\u00e9 S\u00f8ren.prn",
    "\u9867\u5ba2\u6ce8\u6587.prn",
    "clef \U0001D11E.prn",
};

// Holds the queue thread at a state until released.
class CHotFolderNamesStack_Hold
{
public:
    void Entered(int state)
    {
        std::unique_lock lock(m_mutex);
        if (state != m_at)
            return;
        m_held = true;
        m_changed.wait(lock, [&] { return m_at != state; });
        m_held = false;
    }
    void At(int state)
    {
        const std::lock_guard lock(m_mutex);
        m_at = state;
    }
    void Release()
    {
        const std::lock_guard lock(m_mutex);
        m_at = -1;
        m_changed.notify_all();
    }
    bool Held()
    {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_at = -1;
    bool m_held = false;
};

class HotFolderNamesStack : public FrameTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        FrameTest::TearDown();
        pipeline::Seeded_Remove(m_folder);
    }

    // Runs this case again in a fresh start folder <start>/Jürgen/run (the libraries take the start
    // folder when they load); its exit status, 0 when every expectation there held.
    static int RunBelowNonAsciiFolder()
    {
        const HotFolderNamesStack_fs::path start = HotFolderNamesStack_fs::current_path() / HotFolderNamesStack_Folder / "run";
        std::error_code error;
        HotFolderNamesStack_fs::create_directories(start, error);
        if (error)
            return 100;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::setenv(HotFolderNamesStack_Inner, "1", 1);
            if (::chdir(start.c_str()) != 0)
                ::_exit(101);
            char* argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(filter.c_str()), nullptr};
            ::execv("/proc/self/exe", argv);
            ::_exit(102);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return 103;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The printed records of the file: in memory, and in a fresh read of the history file.
    static std::pair<int, int> Records(const std::wstring& file)
    {
        CSerialize_PrintHistory stored;
        EXPECT_TRUE(stored.Deserialize());
        int inMemory = 0, read = 0;
        for (const SPrintHistoryRecord& record : GC_Helper::PrintHistory().printHistory_list())
            inMemory += record.jobFullPath() == file && !record.jobCancel();
        for (const SPrintHistoryRecord& record : stored.printHistory_list())
            read += record.jobFullPath() == file && !record.jobCancel();
        return {inMemory, read};
    }
    static std::wstring RowFile(const PrintTaskItemUI* row)
    {
        const auto* job = dynamic_cast<const PrintElement_Job*>(row->JobElement_get().get());
        return job && job->JobInformation_Get() ? job->JobInformation_Get()->JobFileFullPath() : std::wstring();
    }

    CHotFolderNamesStack_Hold m_hold;
    std::string m_folder;
};
} // namespace

TEST_P(HotFolderNamesStack, EveryNamePrintsOnceWithItsRowAndPreviewAndTheWindowLivesOn)
{
    if (GetParam() && std::getenv(HotFolderNamesStack_Inner) == nullptr)
    {
        EXPECT_EQ(RunBelowNonAsciiFolder(), 0) << "the run in the start folder below " << HotFolderNamesStack_Folder;
        return;
    }
    if (GetParam())
    {
        ASSERT_NE(FileHelper::native_path_get(BLW_Helper::StartFolder_Get()).find(HotFolderNamesStack_Folder), std::string::npos);
    }
    // The machine scripts/run seeds, seeded below the folder named outside ASCII too in that column.
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error, GetParam() ? HotFolderNamesStack_Folder : "")) << error;
    ASSERT_NE(Frame_Open(m_folder, nullptr, UiTestKit::UiMachine::ETier::Stack), nullptr);
    ASSERT_TRUE(m_machine->stackUp());
    ASSERT_TRUE(UiTestKit::waitUntil(&pipeline::Printer_Idle, HotFolderNamesStack_Wait_ms));
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    auto* queue = dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get());
    ASSERT_NE(queue, nullptr);
    queue->StateHook_Set([this](int state) { m_hold.Entered(state); });
    struct SUnhook
    {
        CHotFolderNamesStack_Hold& hold;
        PrintQueueManager_Machine& queue;
        ~SUnhook()
        {
            hold.Release();
            queue.StateHook_Set({});
        }
    } unhook{m_hold, *queue};
    const HotFolderNamesStack_fs::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    ASSERT_FALSE(hot.empty());
    HotFolderNamesStack_fs::create_directories(hot);
    PrintTaskListUI* list = nullptr;
    ASSERT_TRUE(m_frame->PrintTaskListUI_get(list));
    rastertest::SRasterShape shape;
    shape.width = 720;
    shape.height = 120;
    shape.bytesPerLine = (shape.width * shape.bitsPerPixel + 7) / 8;

    for (const char* name : HotFolderNamesStack_Names)
    {
        SCOPED_TRACE(name);
        const HotFolderNamesStack_fs::path dropped = hot / name;
        const std::wstring file = FileHelper::wide_path_get(dropped);
        m_hold.At(HotFolderNamesStack_PrintWait);
        // Written aside, then moved in whole.
        const HotFolderNamesStack_fs::path aside = hot.parent_path() / (std::string(name) + ".part");
        rastertest::File_Write(aside, rastertest::File_Make(shape));
        HotFolderNamesStack_fs::rename(aside, dropped);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hold.Held(); }, HotFolderNamesStack_Wait_ms)) << "printing";

        // Its row while it prints, and the row's small preview painted from the picture beside it
        // (no search runs while the queue is held, so the picture stays until the row is painted).
        const std::vector<PrintTaskItemUI*> rows = list->rows_get();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(RowFile(rows[0]), file);
        UiTestKit::RenderedImage picture;
        picture.width = 40;
        picture.height = 40;
        picture.argb.assign(40 * 40, HotFolderNamesStack_PreviewColour);
        const HotFolderNamesStack_fs::path preview = hot / (std::string(name) + ".png");
        ASSERT_TRUE(picture.savePng(preview.string()));
        const UiTestKit::RenderedImage painted = UiTestKit::render(rows[0]->Preview_Get());
        size_t coloured = 0;
        for (uint32_t pixel : painted.argb)
            coloured += pixel == HotFolderNamesStack_PreviewColour;
        EXPECT_GT(coloured, 0u) << "the small preview is painted";
        std::error_code error;
        HotFolderNamesStack_fs::remove(preview, error);
        m_hold.Release();

        EXPECT_TRUE(UiTestKit::waitUntil(
            [&] { return Records(file).first == 1 && list->rows_get().empty() && !HotFolderNamesStack_fs::exists(dropped) && pipeline::Printer_Idle(); },
            HotFolderNamesStack_Wait_ms))
            << "printed, its row and file gone";
        EXPECT_EQ(Records(file), std::make_pair(1, 1));
    }
    EXPECT_TRUE(Frame_Exists());
}

INSTANTIATE_TEST_SUITE_P(StartFolders, HotFolderNamesStack, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NonAsciiStart" : "AsciiStart"; });
} // namespace corvantatest
