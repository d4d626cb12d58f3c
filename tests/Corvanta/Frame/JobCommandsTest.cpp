// The main window's job commands (print the checked jobs, the add-job dialog), the bus handlers that
// reach the task list (12, 33, 42, 43) and hot-folder printing (40, 41 and the queue's completion),
// the hot folder a folder below the test's start folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PreviewFilePath.h"
#include "CentreTestSupport.h"
#include "RasterTestFile.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Glendrow.h"
#include "IUiServices.h"
#include "MainWnd_Center.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PipelineHotFolderWriters.h"
#include "PipelinePermissions.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskItemUI.h"
#include "PrintTaskListUI.h"
#include "Print_TaskManagerUI.h"
#include "Print_TaskViewUI.h"
#include "SStelvarRipParam.h"
#include "SettingsTestSupport.h"
#include "StandInRipModule.h"
#include "Stelvar_Command_rip.h"
#include "StringUtils.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

namespace centretest
{
namespace
{
using Item = MainWnd_Center::EItemType;

class JobCommands : public CentreTest
{
protected:
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::RecordSet_Refuse("");
        CentreTest::TearDown();
    }

    // The hot folder (created) once the window is open.
    fs::path HotFolder()
    {
        const fs::path folder = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "hot";
        fs::create_directories(folder);
        EXPECT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"hot"}, false));
        return folder;
    }
    bool Received(const std::wstring& path)
    {
        const std::vector<unsigned char> payload = Path_Payload(path);
        return m_frame->On_HotFolderFile_Received(payload.data(), static_cast<unsigned int>(payload.size()));
    }
    bool Handle(bool (MainFrameWnd::*handler)(const unsigned char*, unsigned int), const std::wstring& path)
    {
        const std::vector<unsigned char> payload = Path_Payload(path);
        return (m_frame->*handler)(payload.data(), static_cast<unsigned int>(payload.size()));
    }
    std::vector<std::wstring> Rows()
    {
        std::vector<std::wstring> files;
        for (PrintTaskItemUI* row : taskList()->rows_get())
            files.push_back(File_Of(row->JobElement_get()));
        return files;
    }
    // The elements the holding queue took, in order.
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> files;
        while (const auto element = pagetest::HoldingQueue().Next())
            files.push_back(File_Of(element));
        return files;
    }
    // The queue's completion, raised on a thread of its own as the queue thread does.
    static void Completed(const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how)
    {
        std::thread([element, how] { Osmiral::PrintQueueManager_get().Notify_Get().invoke_HotFolderFilePrintCompleted(element, how); }).join();
    }
};

// The dialog's answer in a case of the add-job table: a file, cancel, or an empty path (which the
// toolkit's dialog cannot give: the UI services stand in for it then).
enum class EJobCommands_Answer
{
    File,
    Cancel,
    Empty,
};

// Shows no dialog: accepted with an empty path.
class JobCommands_EmptyDialog : public IUiServices
{
public:
    JobCommands_EmptyDialog() : m_inner(IUiServices::Installed()) { IUiServices::Install(this); }
    ~JobCommands_EmptyDialog() override { IUiServices::Install(m_inner); }
    JobCommands_EmptyDialog(const JobCommands_EmptyDialog&) = delete;
    JobCommands_EmptyDialog& operator=(const JobCommands_EmptyDialog&) = delete;
    bool DesktopSize(int& width, int& height) override { return m_inner->DesktopSize(width, height); }
    bool FontNameList_get(std::vector<std::wstring>& names) override { return m_inner->FontNameList_get(names); }
    bool FileDialog_Show(const SFileDialogSetUp&, std::wstring& path) override
    {
        path.clear();
        return true;
    }

private:
    IUiServices* m_inner;
};

// LC_ALL set to the value while this lives (a null value leaves it alone).
class JobCommands_LcAll
{
public:
    explicit JobCommands_LcAll(const char* value)
    {
        if (!value)
            return;
        const char* before = std::getenv("LC_ALL");
        m_before = before ? std::optional<std::string>(before) : std::nullopt;
        m_set = ::setenv("LC_ALL", value, 1) == 0;
        EXPECT_TRUE(m_set);
    }
    ~JobCommands_LcAll()
    {
        if (!m_set)
            return;
        if (m_before)
            ::setenv("LC_ALL", m_before->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    JobCommands_LcAll(const JobCommands_LcAll&) = delete;
    JobCommands_LcAll& operator=(const JobCommands_LcAll&) = delete;

private:
    std::optional<std::string> m_before;
    bool m_set = false;
};

// Joins the RIP library wrapper's jobs (before the stand-in library they call goes) and gives the
// wrapper back its own plug-in path.
struct JobCommands_RipJobsJoined
{
    JobCommands_RipJobsJoined() = default;
    ~JobCommands_RipJobsJoined()
    {
        EXPECT_TRUE(Glendrow::UnInitialize());
        Stelvar_Command_rip::OutputPlugin_TestSet(L"");
    }
    JobCommands_RipJobsJoined(const JobCommands_RipJobsJoined&) = delete;
    JobCommands_RipJobsJoined& operator=(const JobCommands_RipJobsJoined&) = delete;
};

std::string JobCommands_Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}

using Paths = std::vector<std::wstring>;
} // namespace

TEST_F(JobCommands, PrintingTheCheckedJobsNoneTwoInListOrderAndARefusal)
{
    ASSERT_NE(Open(), nullptr);
    const std::wstring a = RipFile_Write(JobsFolder() / "a.prn");
    const std::wstring b = RipFile_Write(JobsFolder() / "b.prn");
    ASSERT_TRUE(m_frame->Add_Task(a));
    ASSERT_TRUE(m_frame->Add_Task(b));
    for (PrintTaskItemUI* row : taskList()->rows_get())
        row->selected(false);
    EXPECT_TRUE(m_frame->Print_Current_Job());
    EXPECT_TRUE(Queued().empty());

    for (PrintTaskItemUI* row : taskList()->rows_get())
        row->selected(true);
    // Message 12 prints the checked jobs, the newest row on top.
    Post_And_Wait(EBrannochId::Print_Start_Request, L"");
    EXPECT_EQ(Queued(), (Paths{b, a}));

    m_machine->status(EFallowmere::Offline);
    for (PrintTaskItemUI* row : taskList()->rows_get())
        row->JobElement_get()->Status_Set(EPrintElementStatus::Idle);
    const CErrorLogMark mark;
    EXPECT_FALSE(m_frame->Print_Current_Job());
    EXPECT_TRUE(mark.Has("failure: the checked jobs were not queued")) << mark.Text();
    EXPECT_TRUE(Queued().empty());
}

// Print files by their extension in any case, an image left alone or handed to the RIP library (the
// stand-in, which streams it through the output plug-in), cancel and an empty path; each case on the
// list the cases before it left.
TEST_F(JobCommands, TheAddJobDialogPrintFilesImagesCancelAndItsFailures)
{
    standinripmodule::CStandInRipModule rip;
    const JobCommands_RipJobsJoined joined;
    m_beforeCreate = [&] {
        std::string error;
        EXPECT_TRUE(rip.Install(STANDIN_RIP_FULL, FileHelper::fs_path(SStelvarRipParam::driver_file_folder_path()), error)) << error;
    };
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(rip.Control(), nullptr);
    Stelvar_Command_rip::OutputPlugin_TestSet(FileHelper::wide_path_get(fs::path(PASHMERE_MODULE)));
    const std::wstring upper = RipFile_Write(JobsFolder() / "a.PRN");
    const std::wstring lower = RipFile_Write(JobsFolder() / "b.prt");
    const std::wstring absent = RipFile_Write(JobsFolder() / "d.PRN");
    const std::wstring image = RipFile_Write(JobsFolder() / "c.tif");
    // An empty output path: the RIP library wrapper names the print file after the image.
    const std::wstring ripped = image + L".prn";
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(L"", false));

    struct SCase
    {
        const char* name;
        EJobCommands_Answer answer;
        std::wstring file;
        bool ripEnabled;
        const char* lcAll;
        bool result;
        std::wstring top; // the top row once the case is done (waited for)
        size_t rows;
        std::wstring remembered;
        bool ripped; // the stand-in RIP library got the image
    };
    const SCase cases[] = {
        {"an upper-case .PRN", EJobCommands_Answer::File, upper, true, nullptr, true, upper, 1, upper, false},
        {"a .prt", EJobCommands_Answer::File, lower, true, nullptr, true, lower, 2, lower, false},
        {"a .PRN while LC_ALL names an absent locale", EJobCommands_Answer::File, absent, true, "qq_QQ.UTF-8", true, absent, 3, absent, false},
        {"an image, the RIP disabled", EJobCommands_Answer::File, image, false, nullptr, true, absent, 3, image, false},
        {"an image, the RIP enabled", EJobCommands_Answer::File, image, true, nullptr, true, ripped, 4, image, true},
        {"cancelled", EJobCommands_Answer::Cancel, L"", true, nullptr, true, ripped, 4, image, false},
        {"an empty path", EJobCommands_Answer::Empty, L"", true, nullptr, false, ripped, 4, image, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SStelvarRipParam param = GC_Helper::BasicConfig().stelvarRipParam();
        param.enable(c.ripEnabled);
        ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(param, false));
        if (c.ripped)
            rip.Control()->Answers_Add({{.kind = SStandInRipAnswer::EKind::Rip, .text = "", .lengthGiven = 0}});
        const size_t commands = rip.Control()->Commands().size();
        std::optional<JobCommands_EmptyDialog> empty;
        if (c.answer == EJobCommands_Answer::Empty)
            empty.emplace();
        else
            UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, c.answer == EJobCommands_Answer::File
                                                                          ? UiTestKit::acceptFilesAnswer({c.file})
                                                                          : UiTestKit::cancelAnswer());
        const CErrorLogMark mark;
        {
            const JobCommands_LcAll locale(c.lcAll);
            EXPECT_EQ(m_frame->Add_Job_by_FileDialog(), c.result);
        }
        // The produced print file comes through message 42 once the RIP job is done.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Rows().empty() && Rows().front() == c.top; }, 60000));
        EXPECT_EQ(Rows().size(), c.rows);
        EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), c.remembered);
        const std::vector<std::string> received = rip.Control()->Commands();
        ASSERT_EQ(received.size(), commands + (c.ripped ? 1u : 0u));
        if (c.ripped)
        {
            const std::string& command = received.back();
            EXPECT_NE(command.find(R"("command":"rip")"), std::string::npos) << command;
            EXPECT_NE(command.find(R"("doc":{"name":")" + JobCommands_Utf8(image) + R"("})"), std::string::npos) << command;
            EXPECT_NE(command.find(R"("param":")" + JobCommands_Utf8(ripped) + R"(")"), std::string::npos) << command;
        }
        if (c.result)
            EXPECT_FALSE(mark.Has("failure")) << mark.Text();
        else
            EXPECT_TRUE(mark.Has("failure: the dialog gave an empty path")) << mark.Text();
    }
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);

    // Storing the path refused: nothing added.
    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({upper}));
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(m_frame->Add_Job_by_FileDialog());
        EXPECT_TRUE(mark.Has("failure: the chosen path was not remembered")) << mark.Text();
    }
    EXPECT_EQ(Rows().size(), 4u);
    wendlecot_test::Serialize_Refuse(L"");

    // Unreadable file types: no dialog (an unscripted one fails the test).
    {
        std::ofstream(fs::path(UiTestKit::UiMachine::settingsFolder()) / "JobFileType.xml")
            << "<root><JobFileType_list><FileType><Description></Description></FileType></JobFileType_list></root>";
        const size_t seen = UiTestKit::modalsSeen().size();
        const CErrorLogMark mark;
        EXPECT_FALSE(m_frame->Add_Job_by_FileDialog());
        EXPECT_TRUE(mark.Has("failure: no job file types")) << mark.Text();
        EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
    }
}

TEST_F(JobCommands, TheTaskListEitherWithThePrintPageSelectedOrWithoutSwitch)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_Setting));
    PrintTaskListUI* list = nullptr;
    ASSERT_TRUE(m_frame->PrintTaskListUI_get(list));
    EXPECT_EQ(list, taskList());
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Setting) << "no switch";
    EXPECT_EQ(m_frame->PrintTaskListUI_get(), taskList());
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);
}

TEST_F(JobCommands, PreviewGeneratedRipFileListedAgainAndDeletedFromDisk)
{
    ASSERT_NE(Open(), nullptr);
    const std::wstring a = RipFile_Write(JobsFolder() / "a.prn");
    const std::wstring b = RipFile_Write(JobsFolder() / "b.prn");
    ASSERT_TRUE(m_frame->Add_Task(a));
    ASSERT_TRUE(m_frame->Add_Task(b));
    Print_TaskViewUI* view = printPage()->taskView();
    ASSERT_EQ(File_Of(view->JobElement_get()), b);

    // 33 for the shown job redraws it; for another only its rows are refreshed.
    const int redraws = view->PreviewRedraws_get();
    Post_And_Wait(EBrannochId::RipPreview_Completed, b);
    EXPECT_EQ(view->PreviewRedraws_get(), redraws + 1);
    EXPECT_TRUE(Handle(&MainFrameWnd::On_GenerateRipPreviewCompleted, a));
    EXPECT_EQ(view->PreviewRedraws_get(), redraws + 1);

    // 42: a file that is no RIP file is deleted; a RIP file listed twice becomes one new task.
    const fs::path text = JobsFolder() / "notes.prn";
    std::ofstream(text) << "no raster";
    EXPECT_TRUE(Handle(&MainFrameWnd::On_RipFile_Add_2_TaskList, FileHelper::wide_path_get(text)));
    EXPECT_FALSE(fs::exists(text));
    ASSERT_TRUE(taskList()->AddTask(a));
    ASSERT_EQ(Rows(), (Paths{a, b, a}));
    Post_And_Wait(EBrannochId::RipFile_Add_2_TaskList, a);
    EXPECT_EQ(Rows(), (Paths{a, b}));
    EXPECT_TRUE(Queued().empty()) << "listed, not queued";

    // 43: with a stored preview, file, rows and preview go; without one the preview's "failure".
    const fs::path preview = JobsFolder() / "a.png";
    std::ofstream(preview) << "png";
    ASSERT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Add(a, FileHelper::wide_path_get(preview), false));
    EXPECT_TRUE(Handle(&MainFrameWnd::On_RipFile_Delete_from_Disk, a));
    EXPECT_FALSE(fs::exists(FileHelper::fs_path(a)));
    EXPECT_FALSE(fs::exists(preview));
    EXPECT_EQ(Rows(), (Paths{b}));
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Handle(&MainFrameWnd::On_RipFile_Delete_from_Disk, b));
        EXPECT_TRUE(mark.Has("failure: no preview stored for")) << mark.Text();
    }
    EXPECT_FALSE(fs::exists(FileHelper::fs_path(b)));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(JobCommands, TheSearchDeletesWhatIsNoRipFileWaitsForAGrowingOneAndQueuesEachFileOnce)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search()) << "an empty folder";
    EXPECT_TRUE(Rows().empty());

    // A text file (the scan's first) is deleted by one search, the RIP file taken by the next.
    std::ofstream(hot / "a_notes.txt") << "a text file longer than any raster header, settled in the folder";
    File_Settle(hot / "a_notes.txt");
    const std::wstring rip = RipFile_Write(hot / "sub" / "b.prn");
    // One file per message, whichever the scan lists first.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_FALSE(fs::exists(hot / "a_notes.txt"));
    EXPECT_EQ(Rows(), Paths{rip});
    EXPECT_EQ(Queued(), Paths{rip});
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);

    // Listed already: neither 40 nor 41 add or queue it again.
    Post_And_Wait(EBrannochId::HotFolderFile_Search, L"");
    EXPECT_TRUE(Received(rip));
    EXPECT_EQ(Rows(), Paths{rip});
    EXPECT_TRUE(Queued().empty());

    // A file still being written waits until complete (the printed job's row gone first).
    Osmiral::PrintElementManager_get().PrintElement_back()->Status_Set(EPrintElementStatus::Idle);
    ASSERT_TRUE(taskList()->Task_Remove(rip));
    fs::remove(FileHelper::fs_path(rip));
    const std::wstring growing = RipFile_Write(hot / "c.prn", 1000);
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_TRUE(Rows().empty());
    RipFile_Write(hot / "c.prn");
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_EQ(Rows(), Paths{growing});
    EXPECT_EQ(Queued(), Paths{growing});
}

TEST_F(JobCommands, AReceivedFileIsTakenOnlyInsideTheHotFolder)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    EXPECT_FALSE(Received(FileHelper::wide_path_get(hot / "missing.prn")));
    // Outside, and in a folder beside it whose name begins with the hot folder's: kept, nothing added.
    fs::create_directories(hot.parent_path() / "hot_beside");
    std::ofstream(hot.parent_path() / "hot_beside" / "x.txt") << "text";
    const Paths outside = {RipFile_Write(JobsFolder() / "outside.prn"), RipFile_Write(hot.parent_path() / "hot_beside" / "x.prn"),
                           FileHelper::wide_path_get(hot.parent_path() / "hot_beside" / "x.txt")};
    for (const std::wstring& path : outside)
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Received(path));
        EXPECT_TRUE(mark.Has("failure: not inside the hot folder")) << mark.Text();
        EXPECT_TRUE(fs::exists(FileHelper::fs_path(path)));
    }
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Queued().empty());

    // Inside: a text file is deleted, a RIP file added and queued, through message 41.
    std::ofstream(hot / "t.txt") << "text";
    EXPECT_TRUE(Received(FileHelper::wide_path_get(hot / "t.txt")));
    EXPECT_FALSE(fs::exists(hot / "t.txt"));
    const std::wstring rip = RipFile_Write(hot / "in.prn");
    Post_And_Wait(EBrannochId::HotFolderFile_Received, rip);
    EXPECT_EQ(Rows(), Paths{rip});
    EXPECT_EQ(Queued(), Paths{rip});
}

TEST_F(JobCommands, WithoutHotFolderNothingIsListedOrDeleted)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    std::ofstream(hot / "t.txt") << "text";
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L""}, false));
    const CErrorLogMark mark;
    EXPECT_FALSE(m_frame->On_HotFolderFile_Search());
    EXPECT_FALSE(Received(FileHelper::wide_path_get(hot / "t.txt")));
    EXPECT_TRUE(fs::exists(hot / "t.txt"));
    EXPECT_TRUE(mark.Has("failure: no hot folder")) << mark.Text();
}

TEST_F(JobCommands, ACompletedHotFolderJobLeavesTheListItsFileDeletedOrKept)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    const std::wstring one = RipFile_Write(hot / "one.prn");
    const std::wstring two = RipFile_Write(hot / "two.prn");
    ASSERT_TRUE(Received(one));
    ASSERT_TRUE(Received(two));
    Queued();
    const auto jobs = Osmiral::PrintElementManager_get().PrintElement_list();
    ASSERT_EQ(jobs.size(), 2u);
    // Printed: the queue lets them go.
    for (const auto& job : jobs)
        job->Status_Set(EPrintElementStatus::Idle);
    ASSERT_TRUE(centre()->Select_Item(Item::EItemType_File));

    Completed(jobs[0], EJobTaskRemove::Remove_DeleteFile);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Rows().size() == 1; }, 60000));
    EXPECT_EQ(Rows(), Paths{two});
    EXPECT_EQ(centre()->currentItem(), Item::EItemType_Print);
    EXPECT_FALSE(fs::exists(FileHelper::fs_path(one)));

    Completed(jobs[1], EJobTaskRemove::Remove_KeepFile);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return Rows().empty(); }, 60000));
    EXPECT_TRUE(fs::exists(FileHelper::fs_path(two)));
}

// Even root meets the folder's mode bits once this (the UI) thread gives up its capabilities.
TEST_F(JobCommands, APrintedFileThatCannotBeDeletedIsPassedOverUntilItChanges)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    const fs::path locked = hot / "locked";
    const std::wstring rip = RipFile_Write(locked / "job.prn");
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    ASSERT_EQ(Queued(), Paths{rip});
    const auto job = Osmiral::PrintElementManager_get().PrintElement_back();
    job->Status_Set(EPrintElementStatus::Idle);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const pipeline::CThreadPermissionsKept kept;
        ASSERT_TRUE(kept.Dropped());
        ASSERT_TRUE(m_frame->On_HotFolderFilePrintCompleted(job, EJobTaskRemove::Remove_DeleteFile));
    }
    EXPECT_TRUE(fs::exists(FileHelper::fs_path(rip)));
    EXPECT_TRUE(Rows().empty());
    {
        const CErrorLogMark mark;
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_TRUE(Rows().empty()) << "not printed again";
        EXPECT_EQ(mark.Count("passed over while unchanged"), 1u) << mark.Text();
    }
    // Replaced by a new file: printed again, once.
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove(FileHelper::fs_path(rip));
    RipFile_Write(locked / "job.prn");
    std::ofstream(locked / "job.prn", std::ios::app) << "a longer file";
    File_Settle(locked / "job.prn");
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_EQ(Rows(), Paths{rip});
    EXPECT_EQ(Queued(), Paths{rip});
}

// A settled text file that cannot be deleted, listed before a whole print file: the print file is
// taken by the same search, the text file named once (its reader's line too) while it stays, and
// deleted with its line once it can be and has changed.
TEST_F(JobCommands, ATextFileThatCannotBeDeletedIsNamedOnceAndHoldsNoLaterFileBack)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path locked = HotFolder() / "locked";
    fs::create_directories(locked);
    std::ofstream(locked / "a_notes.txt") << "a settled text file, longer than any raster header is";
    File_Settle(locked / "a_notes.txt");
    const std::wstring rip = RipFile_Write(locked / "b_whole.prn");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const CErrorLogMark mark;
        const pipeline::CThreadPermissionsKept kept;
        ASSERT_TRUE(kept.Dropped());
        EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_EQ(Rows(), Paths{rip});
        EXPECT_EQ(Queued(), Paths{rip});
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_TRUE(fs::exists(locked / "a_notes.txt"));
        EXPECT_EQ(mark.Count("a_notes.txt is no RIP file and was not deleted: "), 1u) << mark.Text();
        EXPECT_EQ(mark.Count("is not one of a raster file"), 1u) << mark.Text();
        EXPECT_EQ(mark.Count("no RIP file, deleted:"), 0u) << mark.Text();
        EXPECT_EQ(Rows(), Paths{rip}) << "nothing else listed";
    }
    fs::permissions(locked, fs::perms::owner_all);
    std::ofstream(locked / "a_notes.txt", std::ios::app) << " and changed";
    File_Settle(locked / "a_notes.txt");
    const CErrorLogMark mark;
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_FALSE(fs::exists(locked / "a_notes.txt"));
    EXPECT_EQ(mark.Count("no RIP file, deleted: "), 1u) << mark.Text();
}

// Writers into the hot folder, the file settled and searched after each piece: a copy that is not
// whole is named once while it stays and grows, again once it is replaced by one no larger or has
// gone and come back; a whole one is listed and queued once, never deleted meanwhile.
TEST_F(JobCommands, ACopyThatIsNotWholeIsNamedOnceWhileItGrows)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    const std::vector<uint8_t> whole = rastertest::File_Read(FileHelper::fs_path(RipFile_Write(JobsFolder() / "whole.prn")));
    constexpr double kGone = pipeline::HotFolderWriter_Gone;
    constexpr double kSame = pipeline::HotFolderWriter_Same;
    constexpr size_t header = 84;
    for (const pipeline::SHotFolderWriterRow& row : pipeline::HotFolderWriter_Rows())
    {
        SCOPED_TRACE(row.name);
        const fs::path file = hot / "slow.prn";
        const CErrorLogMark mark;
        for (const double piece : row.pieces)
        {
            if (piece == kGone)
            {
                fs::remove(file);
                EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
                continue;
            }
            if (piece != kSame)
            {
                const size_t size = header + size_t(piece * double(whole.size() - header));
                rastertest::File_Write(file, {whole.begin(), whole.begin() + std::ptrdiff_t(size)});
                File_Settle(file);
            }
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
            EXPECT_TRUE(fs::exists(file)) << "never deleted";
        }
        EXPECT_EQ(mark.Count("incomplete, passed over while unchanged"), row.named) << mark.Text();
        const Paths taken = row.taken ? Paths{FileHelper::wide_path_get(file)} : Paths{};
        EXPECT_EQ(Rows(), taken);
        EXPECT_EQ(Queued(), taken);
        if (row.taken)
        {
            Osmiral::PrintElementManager_get().PrintElement_back()->Status_Set(EPrintElementStatus::Idle);
            ASSERT_TRUE(taskList()->Task_Remove(FileHelper::wide_path_get(file)));
        }
        fs::remove(file);
        EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    }
}

TEST_F(JobCommands, ACompletionPostedAfterTheWindowClosedRunsNothingAndFreesTheElement)
{
    ASSERT_NE(Open(), nullptr);
    const std::wstring rip = RipFile_Write(HotFolder() / "late.prn");
    std::shared_ptr<PrintElement_Base> job;
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(rip, job));
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Remove(job));
    const std::weak_ptr<PrintElement_Base> watched = job;
    Frame_Close();
    Completed(job, EJobTaskRemove::Remove_DeleteFile);
    job.reset();
    UiTestKit::pump();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(fs::exists(FileHelper::fs_path(rip))) << "nothing ran";
}
} // namespace centretest

namespace centretest
{
TEST_F(JobCommands, AFullQueueRefusesTheHotFolderJobAfterItsRowWasAdded)
{
    ASSERT_NE(Open(), nullptr);
    std::shared_ptr<PrintElement_Base> filler;
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(RipFile_Write(JobsFolder() / "filler.prn"), filler));
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(Osmiral::PrintQueueManager_get().PrintElement_Add(filler)) << i;
    const std::wstring rip = RipFile_Write(HotFolder() / "late.prn");
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(Received(rip));
        EXPECT_TRUE(mark.Has("failure: the queue refused the hot-folder job")) << mark.Text();
    }
    EXPECT_EQ(Rows().front(), rip) << "the row stays";
    EXPECT_EQ(Queued().size(), 256u);
}

// The search's job that a full queue refused leaves the list again: the file stays and is offered
// again once the queue has room.
TEST_F(JobCommands, AHotFolderFileAFullQueueRefusedIsOfferedAgainOnceItHasRoom)
{
    ASSERT_NE(Open(), nullptr);
    std::shared_ptr<PrintElement_Base> filler;
    ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(RipFile_Write(JobsFolder() / "filler.prn"), filler));
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(Osmiral::PrintQueueManager_get().PrintElement_Add(filler)) << i;
    const std::wstring rip = RipFile_Write(HotFolder() / "late.prn");
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(m_frame->On_HotFolderFile_Search());
        EXPECT_TRUE(mark.Has("failure: the queue refused the hot-folder job")) << mark.Text();
    }
    EXPECT_FALSE(Osmiral::PrintElementManager_get().Exist_File(rip));
    EXPECT_TRUE(fs::exists(FileHelper::fs_path(rip)));
    EXPECT_EQ(Queued().size(), 256u);
    EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
    EXPECT_EQ(Queued(), Paths{rip});
    EXPECT_TRUE(Osmiral::PrintElementManager_get().Exist_File(rip));
}
} // namespace centretest

namespace centretest
{
namespace
{
class JobCommands_NoRoot : public MainFrameWnd
{
public:
    DuiLib::CDuiString GetSkinFile() override { return L"xml/NoSuchWindow.xml"; }
};
} // namespace

TEST_F(JobCommands, WithoutCentreTheHandlersAndCommandsFail)
{
    ASSERT_NE(Frame_Open("usb3-default", new JobCommands_NoRoot()), nullptr);
    ASSERT_EQ(m_frame->Center_Get(), nullptr);
    const std::wstring rip = RipFile_Write(JobsFolder() / "a.prn");
    const CErrorLogMark mark;
    EXPECT_FALSE(Handle(&MainFrameWnd::On_GenerateRipPreviewCompleted, rip));
    EXPECT_TRUE(mark.Has("failure: no print page")) << mark.Text();
    PrintTaskListUI* list = nullptr;
    EXPECT_FALSE(m_frame->PrintTaskListUI_get(list));
    EXPECT_EQ(m_frame->PrintTaskListUI_get(), nullptr);
    EXPECT_FALSE(m_frame->Add_Task(rip));
    EXPECT_FALSE(m_frame->Print_Current_Job());
    EXPECT_FALSE(m_frame->On_HotFolderFilePrintCompleted(nullptr, EJobTaskRemove::Remove_DeleteFile));
}

// A copier whose first write is shorter than the file's header (40 bytes: shorter than any header; 60
// bytes of an 84-byte header) and that writes the rest later: the file is never deleted meanwhile,
// however long it stays short, and is taken once, whole, when it has settled. A settled text file is
// still deleted with its line.
TEST_F(JobCommands, AFileStillArrivingIsNeverDeletedAndIsTakenOnceWhole)
{
    ASSERT_NE(Open(), nullptr);
    const fs::path hot = HotFolder();
    std::ofstream(hot / "notes.txt") << "a settled text file, longer than any raster header is";
    File_Settle(hot / "notes.txt");
    {
        const CErrorLogMark mark;
        EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_FALSE(fs::exists(hot / "notes.txt"));
        EXPECT_EQ(mark.Count("no RIP file, deleted"), 1u) << mark.Text();
    }
    const std::vector<uint8_t> whole = rastertest::File_Read(FileHelper::fs_path(RipFile_Write(JobsFolder() / "whole.prn")));
    for (const size_t first : {size_t(40), size_t(60)})
    {
        SCOPED_TRACE(first);
        const fs::path arriving = hot / ("arriving" + std::to_string(first) + ".prn");
        rastertest::File_Write(arriving, {whole.begin(), whole.begin() + std::ptrdiff_t(first)});
        const CErrorLogMark mark;
        for (const bool settled : {false, true})
        {
            if (settled)
                File_Settle(arriving);
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
            EXPECT_TRUE(fs::exists(arriving)) << (settled ? "short and settled" : "short and new");
            EXPECT_TRUE(Rows().empty());
        }
        EXPECT_EQ(mark.Count("no RIP file"), 0u) << mark.Text();
        // The rest: passed over while it is new, then taken once.
        rastertest::File_Write(arriving, whole);
        EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_TRUE(Rows().empty());
        File_Settle(arriving);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(m_frame->On_HotFolderFile_Search());
        EXPECT_EQ(Rows(), Paths{FileHelper::wide_path_get(arriving)});
        EXPECT_EQ(Queued(), Paths{FileHelper::wide_path_get(arriving)});
        EXPECT_EQ(rastertest::File_Read(arriving), whole);
        Osmiral::PrintElementManager_get().PrintElement_back()->Status_Set(EPrintElementStatus::Idle);
        ASSERT_TRUE(taskList()->Task_Remove(FileHelper::wide_path_get(arriving)));
        fs::remove(arriving);
    }
}
} // namespace centretest
