// The main window's job commands, the bus handlers that reach the task list, and hot-folder printing.
#include <exception>
#include <filesystem>
#include <locale>

#include "CCustomBoostLog.h"
#include "CHotFolderSearch.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_JobFileType.h"
#include "CSerialize_PreviewFilePath.h"
#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "FileDialog.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Glendrow.h"
#include "JobInformation.h"
#include "MainFrameWnd.h"
#include "MainWnd_Center.h"
#include "Mirrowen.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskListUI.h"
#include "Print_TaskManagerUI.h"
#include "StringUtils.h"
#include "TaskManagerUI.h"
#include "UiThread.h"

namespace
{
std::string mainFrameJobs_narrow(const std::wstring& path)
{
    return StringUtils::wstring_2_string(path, CCharSetName::UTF_8);
}

bool mainFrameJobs_exists(const std::wstring& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FileHelper::fs_path(path), error);
    return !error && std::filesystem::exists(status);
}

void mainFrameJobs_dropped(const std::wstring& path)
{
    KLOG(Error) << "no RIP file, deleted: " << mainFrameJobs_narrow(path);
}

// Deletes a file that is no RIP file; one that stays is only named.
void mainFrameJobs_drop(const std::wstring& path)
{
    std::error_code error;
    std::filesystem::remove(FileHelper::fs_path(path), error);
    if (!error)
        mainFrameJobs_dropped(path);
    else
        KLOG(Error) << "failure: " << mainFrameJobs_narrow(path) << " is no RIP file and was not deleted: " << error.message();
}

} // namespace

bool MainFrameWnd::PrintTaskListUI_get(PrintTaskListUI*& list)
{
    KLOG_SCOPE();
    Print_TaskManagerUI* page = m_center ? m_center->printPage() : nullptr;
    TaskManagerUI* manager = page ? page->taskManager() : nullptr;
    if (!manager || !manager->taskList())
    {
        KLOG(Error) << "failure: no print task list";
        return false;
    }
    list = manager->taskList();
    return true;
}

PrintTaskListUI* MainFrameWnd::PrintTaskListUI_get()
{
    KLOG_SCOPE();
    if (!m_center)
        return nullptr;
    m_center->Select_Item(MainWnd_Center::EItemType_Print);
    PrintTaskListUI* list = nullptr;
    if (!PrintTaskListUI_get(list))
    {
        KLOG(Error) << "failure: no print task list";
        return nullptr;
    }
    return list;
}

bool MainFrameWnd::Print_Current_Job()
{
    KLOG_SCOPE();
    PrintTaskListUI* list = nullptr;
    if (!PrintTaskListUI_get(list))
    {
        KLOG(Error) << "failure: no task list to print from";
        return false;
    }
    std::vector<std::shared_ptr<PrintElement_Base>> jobs;
    if (!list->Selected_JobElements_get(jobs))
    {
        KLOG(Error) << "failure: the checked jobs";
        return false;
    }
    if (jobs.empty())
        return true;
    if (!Osmiral::print_job(jobs))
    {
        KLOG(Error) << "failure: the checked jobs were not queued";
        return false;
    }
    return true;
}

bool MainFrameWnd::Task_Remove(const std::wstring& path)
{
    KLOG_SCOPE();
    PrintTaskListUI* list = PrintTaskListUI_get();
    if (!list || !list->Task_Remove(path))
    {
        KLOG(Error) << "failure: the rows of " << mainFrameJobs_narrow(path) << " were not removed";
        return false;
    }
    return true;
}

bool MainFrameWnd::Add_Task(const std::wstring& path)
{
    KLOG_SCOPE();
    PrintTaskListUI* list = PrintTaskListUI_get();
    if (!list || !list->AddTask(path))
    {
        KLOG(Error) << "failure: " << mainFrameJobs_narrow(path) << " was not added to the task list";
        return false;
    }
    return true;
}

bool MainFrameWnd::Add_Job_by_FileDialog()
{
    KLOG_SCOPE();
    try
    {
        FileDialog dialog;
        dialog.hwndOwner(GetHWND());
        std::vector<SFileType_Single> types;
        if (!GC_Helper::JobFileType(types))
        {
            KLOG(Error) << "failure: no job file types";
            return false;
        }
        for (const SFileType_Single& type : types)
            dialog.file_filter().filter_add(type.description, type.extensions);
        // The remembered value is the last chosen file: the dialog starts in its folder.
        dialog.init_full_dir(GC_Helper::GeneralConfig().UIRestoreData().previousFilePath);
        dialog.init_file_name(L"RipFile.prn");
        std::wstring path;
        if (!dialog.Show(path))
            return true;
        if (path.empty())
        {
            KLOG(Error) << "failure: the dialog gave an empty path";
            return false;
        }
        if (!GC_Helper::GeneralConfig().PreviousFilePath(path, true))
        {
            KLOG(Error) << "failure: the chosen path was not remembered";
            return false;
        }
        const size_t slash = path.find_last_of(L"/\\");
        const size_t dot = path.rfind(L'.');
        std::wstring extension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash) ? path.substr(dot) : std::wstring();
        // The program's locale, set once at start with a fallback: making the user's own anew here
        // would throw on a machine whose LANG names a locale it lacks.
        const std::locale locale;
        for (wchar_t& c : extension)
            c = std::tolower(c, locale);
        if (extension == L".prt" || extension == L".prn")
        {
            if (!Add_Task(path))
            {
                KLOG(Error) << "failure: the print file was not added";
                return false;
            }
            return true;
        }
        if (GC_Helper::BasicConfig().stelvarRipParam().enable() && !Glendrow::rip(true, path, std::wstring()))
        {
            KLOG(Error) << "failure: the RIP of the image was not started";
            return false;
        }
        return true;
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure";
    }
    return false;
}

bool MainFrameWnd::On_GenerateRipPreviewCompleted(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    const std::wstring path = Payload_Text(payload, length);
    if (!m_center || !m_center->printPage())
    {
        KLOG(Error) << "failure: no print page";
        return false;
    }
    if (!m_center->printPage()->On_GenerateRipPreviewCompleted(path))
        KLOG(Error) << "failure: the print page's rows and preview";
    if (!m_center->On_GenerateRipPreviewCompleted(path))
        KLOG(Error) << "failure: the file page's tiles";
    return true;
}

bool MainFrameWnd::On_RipFile_Add_2_TaskList(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    const std::wstring path = Payload_Text(payload, length);
    if (!mainFrameJobs_exists(path))
    {
        KLOG(Error) << "failure: nothing at " << mainFrameJobs_narrow(path);
        return false;
    }
    if (!Mirrowen::IsValidRipFile(path))
    {
        mainFrameJobs_drop(path);
        return true;
    }
    if (!Task_Remove(path) || !Add_Task(path))
    {
        KLOG(Error) << "failure: the RIP file was not listed again";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_RipFile_Delete_from_Disk(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    const std::wstring path = Payload_Text(payload, length);
    if (!mainFrameJobs_exists(path))
    {
        KLOG(Error) << "failure: nothing at " << mainFrameJobs_narrow(path);
        return false;
    }
    // Asked first: removing the job's rows also drops its preview record.
    std::wstring previewPath;
    const bool previewStored = GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, previewPath);
    if (!Task_Remove(path))
    {
        KLOG(Error) << "failure: the rows were not removed";
        return false;
    }
    std::error_code error;
    std::filesystem::remove(FileHelper::fs_path(path), error);
    if (!previewStored)
    {
        KLOG(Error) << "failure: no preview stored for " << mainFrameJobs_narrow(path);
        return false;
    }
    std::filesystem::remove(FileHelper::fs_path(previewPath), error);
    return true;
}

// ---- hot folder ------------------------------------------------------------------------------------

bool MainFrameWnd::Connect_HotFolderFilePrintCompleted()
{
    // The slot runs on the queue thread and touches nothing of the window: it posts the element and
    // how to the UI thread, where they run only while the window lives.
    Osmiral::PrintQueueManager_get().Notify_Get().connect_HotFolderFilePrintCompleted(
        [token = lifetime_get(), self = this](const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how) {
            UiThread::post(token, [self, element, how] { self->On_HotFolderFilePrintCompleted(element, how); });
        });
    return true;
}

CHotFolderSearch& MainFrameWnd::HotFolder_Search_Get()
{
    if (!m_hotFolderSearch)
        m_hotFolderSearch = std::make_shared<CHotFolderSearch>();
    return *m_hotFolderSearch;
}

bool MainFrameWnd::HotFolder_Add_And_Queue(const std::wstring& path, bool* listRefused)
{
    KLOG_SCOPE();
    if (listRefused)
        *listRefused = false;
    if (!Add_Task(path))
    {
        KLOG(Error) << "failure: the hot-folder file was not added";
        if (listRefused)
            *listRefused = true;
        return false;
    }
    const std::shared_ptr<PrintElement_Base> element = Osmiral::PrintElementManager_get().PrintElement_back();
    if (!element)
    {
        KLOG(Error) << "failure: no job was added";
        return false;
    }
    if (!Osmiral::PrintQueueManager_get().PrintElement_Add(element))
    {
        KLOG(Error) << "failure: the queue refused the hot-folder job";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_HotFolderFile_Search()
{
    KLOG_SCOPE();
    const std::wstring folder = GC_Helper::DPConfig().HotFolderPath();
    if (folder.empty())
    {
        KLOG(Error) << "failure: no hot folder";
        return false;
    }
    std::vector<std::wstring> files;
    if (!HotFolder_Search_Get().List(folder, files))
    {
        KLOG(Error) << "failure: the hot folder cannot be listed";
        return false;
    }
    CHotFolderSearch::SWindow window;
    window.dropped = &mainFrameJobs_dropped;
    window.take = [this](const std::wstring& path) {
        bool listRefused = false;
        if (HotFolder_Add_And_Queue(path, &listRefused))
            return CHotFolderSearch::ETake::Taken;
        KLOG(Error) << "failure: " << mainFrameJobs_narrow(path);
        if (listRefused)
            return CHotFolderSearch::ETake::ListRefused;
        // The row goes again (its job idle: the queue marked it before it refused it), so that a later
        // search offers the file once the queue has room.
        const std::shared_ptr<PrintElement_Base> job = Osmiral::PrintElementManager_get().PrintElement_back();
        const auto* added = dynamic_cast<const PrintElement_Job*>(job.get());
        if (added != nullptr && added->JobInformation_Get() && added->JobInformation_Get()->JobFileFullPath() == path)
        {
            job->Status_Set(EPrintElementStatus::Idle);
            if (!m_center || !m_center->printPage() || !m_center->printPage()->RemoveTask(job))
                KLOG(Error) << "failure: the refused job's row stays";
        }
        return CHotFolderSearch::ETake::Stopped;
    };
    if (!HotFolder_Search_Get().Run(files, window))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MainFrameWnd::On_HotFolderFile_Received(const unsigned char* payload, unsigned int length)
{
    KLOG_SCOPE();
    const std::wstring path = Payload_Text(payload, length);
    if (!mainFrameJobs_exists(path))
        return false;
    // Paths come from other threads and peers: only a file inside the hot folder is taken (or deleted).
    const std::wstring folder = GC_Helper::DPConfig().HotFolderPath();
    if (folder.empty() || !FileHelper::path_inside_folder(path, folder))
    {
        KLOG(Error) << "failure: not inside the hot folder, left alone: " << mainFrameJobs_narrow(path);
        return false;
    }
    if (!Mirrowen::IsValidRipFile(path))
    {
        mainFrameJobs_drop(path);
        return true;
    }
    if (Osmiral::PrintElementManager_get().Exist_File(path))
        return true;
    if (!HotFolder_Add_And_Queue(path))
    {
        KLOG(Error) << "failure: " << mainFrameJobs_narrow(path);
        return false;
    }
    return true;
}

bool MainFrameWnd::On_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove how)
{
    KLOG_SCOPE();
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    const std::wstring path = job && job->JobInformation_Get() ? job->JobInformation_Get()->JobFileFullPath() : std::wstring();
    if (!m_center || !m_center->printPage())
    {
        KLOG(Error) << "failure: no print page";
        return false;
    }
    m_center->Select_Item(MainWnd_Center::EItemType_Print);
    if (!m_center->printPage()->RemoveTask(element))
    {
        KLOG(Error) << "failure: the printed task was not removed";
        return false;
    }
    if (how == EJobTaskRemove::Remove_DeleteFile && !path.empty())
    {
        std::error_code error;
        std::filesystem::remove(FileHelper::fs_path(path), error);
        if (error)
        {
            KLOG(Error) << "the printed file was not deleted: " << error.message();
            // Not printed again while it stays as it is.
            HotFolder_Search_Get().Undeleted_Add(path);
        }
    }
    return true;
}
