// Job paths with letters outside ASCII in the main program on the emulated printer (the stack tier,
// the machine seed_start_folder seeds): one table of names, each dropped into the hot folder and added
// through Add Job, and a network job whose header file lands in the start folder's hot folder; in a
// start folder of plain letters and, as a second column, in one below a folder named outside ASCII
// (the case runs again inside it, on a machine seeded below one too). Each job: the window lives on,
// the job prints once (its history record names the path, also in a fresh read of the history file),
// its row is shown and its small preview painted while it prints, and a hot-folder file and its row
// are gone after the print.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "PipelineNetwork.h"
#include "PipelineQueueHook.h"
#include "BLW_Helper.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PrintHistory.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "FileHelper.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobSmallPreview_Control.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Machine.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "Ravenholt.h"
#include "RasterTestFile.h"
#include "SPrintHistoryRecord.h"
#include "StringUtils.h"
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

class HotFolderNamesStack : public FrameTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        if (m_watching)
            CM_Helper::Callback_Remove(&m_watch, &pipeline::Announced_OnMessage);
        FrameTest::TearDown();
        pipeline::Seeded_Remove(m_folder);
    }

    // Runs this case again in a fresh start folder <start>/Jürgen/run (the libraries take the start
    // folder when they load); its exit status, 0 when every expectation there held.
    static int RunBelowNonAsciiFolder()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return pipeline::RunAgain_Below(HotFolderNamesStack_Folder, HotFolderNamesStack_Inner,
                                        std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name());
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

    pipeline::CQueueHook m_hold;
    std::string m_folder;
    pipeline::SAnnounced m_watch;
    bool m_watching = false;
};
} // namespace

TEST_P(HotFolderNamesStack, EveryNamePrintsOnceFromEachSourceWithItsRowAndPreview)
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
    // The machine scripts/run seeds, seeded below the folder named outside ASCII too in that column;
    // the print-data server on a port of the test's own.
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error, GetParam() ? HotFolderNamesStack_Folder : "")) << error;
    m_machineSetUp = [] {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
        EXPECT_TRUE(GC_Helper::DPOption().Common_Set(common, true));
    };
    ASSERT_NE(Frame_Open(m_folder, nullptr, UiTestKit::UiMachine::ETier::Stack), nullptr);
    ASSERT_TRUE(m_machine->stackUp());
    ASSERT_TRUE(UiTestKit::waitUntil(&pipeline::Printer_Idle, HotFolderNamesStack_Wait_ms));
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    ASSERT_TRUE(Ravenholt::Initialize());
    auto* server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
    ASSERT_NE(server, nullptr);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return server->BoundPort_Get() != 0; }, HotFolderNamesStack_Wait_ms));
    auto* queue = dynamic_cast<PrintQueueManager_Machine*>(&Osmiral::PrintQueueManager_get());
    ASSERT_NE(queue, nullptr);
    queue->StateHook_Set([this](int state) { m_hold.Entered(state); });
    struct SUnhook
    {
        pipeline::CQueueHook& hold;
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
    const HotFolderNamesStack_fs::path added = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Jobs";
    HotFolderNamesStack_fs::create_directories(added);
    PrintTaskListUI* list = nullptr;
    ASSERT_TRUE(m_frame->PrintTaskListUI_get(list));
    const std::vector<uint8_t> sample = rastertest::File_Read(HotFolderNamesStack_fs::path(m_folder) / pipeline::kSampleFile);
    ASSERT_GT(sample.size(), 84u);

    // The picture a RIP writes beside its job, in one colour.
    const auto pictureWrite = [](const std::wstring& file) {
        UiTestKit::RenderedImage picture;
        picture.width = 40;
        picture.height = 40;
        picture.argb.assign(40 * 40, HotFolderNamesStack_PreviewColour);
        return picture.savePng(FileHelper::native_path_get(file + L".png"));
    };
    // While the job prints (the queue held at its print wait): its row, and the row's small preview
    // painted from the picture beside the job (no search runs while the queue is held, so a picture
    // in the hot folder stays until the row is painted). A job added by hand has its picture from
    // before it was added, since the preview library draws one for a job that has none.
    const auto shownWhilePrinting = [&](const std::wstring& file, bool pictureThere) {
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_hold.Held(); }, HotFolderNamesStack_Wait_ms)) << "printing";
        const std::vector<PrintTaskItemUI*> rows = list->rows_get();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(RowFile(rows[0]), file);
        const std::string preview = FileHelper::native_path_get(file + L".png");
        if (!pictureThere)
        {
            ASSERT_TRUE(pictureWrite(file));
        }
        const UiTestKit::RenderedImage painted = UiTestKit::render(rows[0]->Preview_Get());
        size_t coloured = 0;
        for (uint32_t pixel : painted.argb)
            coloured += pixel == HotFolderNamesStack_PreviewColour;
        EXPECT_GT(coloured, 0u) << "the small preview is painted";
        std::error_code removed;
        HotFolderNamesStack_fs::remove(preview, removed);
        m_hold.Release();
    };

    for (const char* name : HotFolderNamesStack_Names)
    {
        SCOPED_TRACE(name);
        // The hot folder: written aside, moved in whole, printed by itself and deleted after.
        const HotFolderNamesStack_fs::path dropped = hot / name;
        const std::wstring hotFile = FileHelper::wide_path_get(dropped);
        m_hold.Hold(HotFolderNamesStack_PrintWait);
        const HotFolderNamesStack_fs::path aside = hot.parent_path() / (std::string(name) + ".part");
        rastertest::File_Write(aside, sample);
        HotFolderNamesStack_fs::rename(aside, dropped);
        shownWhilePrinting(hotFile, false);
        EXPECT_TRUE(UiTestKit::waitUntil(
            [&] { return Records(hotFile).first == 1 && list->rows_get().empty() && !HotFolderNamesStack_fs::exists(dropped) && pipeline::Printer_Idle(); },
            HotFolderNamesStack_Wait_ms))
            << "printed, its row and file gone";
        EXPECT_EQ(Records(hotFile), std::make_pair(1, 1));

        // Add Job, printed from the row's menu: the file stays where it is.
        const HotFolderNamesStack_fs::path chosen = added / name;
        const std::wstring addedFile = FileHelper::wide_path_get(chosen);
        rastertest::File_Write(chosen, sample);
        ASSERT_TRUE(pictureWrite(addedFile));
        ASSERT_TRUE(list->AddTask(addedFile));
        ASSERT_EQ(list->rows_get().size(), 1u);
        const std::shared_ptr<PrintElement_Base> job = list->rows_get()[0]->JobElement_get();
        m_hold.Hold(HotFolderNamesStack_PrintWait);
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, UiTestKit::chooseMenuAnswer(0));
        ASSERT_TRUE(UiTestKit::rightClick(list->rows_get()[0]->Preview_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        shownWhilePrinting(addedFile, true);
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Records(addedFile).first == 1 && pipeline::Printer_Idle(); },
                                         HotFolderNamesStack_Wait_ms));
        EXPECT_EQ(Records(addedFile), std::make_pair(1, 1));
        EXPECT_TRUE(HotFolderNamesStack_fs::exists(chosen));
        // Off the list again, as the operator deletes it, for the next row's single row.
        EXPECT_TRUE(list->RemoveTask(job));
        EXPECT_FALSE(Osmiral::PrintElementManager_get().Exist_File(addedFile));
        EXPECT_TRUE(list->rows_get().empty());
    }

    // A network job: its header file lies in the start folder's hot folder.
    ASSERT_TRUE(CM_Helper::Callback_Add(&m_watch, &pipeline::Announced_OnMessage));
    m_watching = true;
    m_hold.Hold(HotFolderNamesStack_PrintWait);
    ASSERT_TRUE(pipeline::Loopback_Send(server->BoundPort_Get(), sample));
    std::wstring networkFile;
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::lock_guard lock(m_watch.mutex);
            networkFile = m_watch.announced.empty() ? std::wstring() : m_watch.announced.front();
            return !networkFile.empty();
        },
        HotFolderNamesStack_Wait_ms));
    EXPECT_EQ(FileHelper::fs_path(networkFile).parent_path(), hot);
    shownWhilePrinting(networkFile, false);
    EXPECT_TRUE(UiTestKit::waitUntil(
        [&] {
            return Records(networkFile).first == 1 && list->rows_get().empty() && pipeline::Printer_Idle() &&
                   !server->IsRunningOfClient() && !HotFolderNamesStack_fs::exists(FileHelper::fs_path(networkFile));
        },
        HotFolderNamesStack_Wait_ms))
        << "printed, its row and header file gone";
    EXPECT_EQ(Records(networkFile), std::make_pair(1, 1));
    EXPECT_TRUE(Frame_Exists());
}

INSTANTIATE_TEST_SUITE_P(StartFolders, HotFolderNamesStack, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NonAsciiStart" : "AsciiStart"; });
} // namespace corvantatest
