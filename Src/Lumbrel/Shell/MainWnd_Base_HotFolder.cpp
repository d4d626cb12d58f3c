// Hot-folder printing in both Qt main windows: RIP files dropped into the hot folder, or named by the
// print-data and command servers, go into the job list and straight into the window's print queue;
// a printed one leaves the list again (and, when the queue asks, the disk). Other files are deleted.
#include "MainWnd_Base.h"

#include <QMetaType>
#include <QPointer>

#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "CHotFolderSearch.h"
#include "CSerialize_DPConfig.h"
#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "Notify_PrintQueueManager.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"
#include "PrintQueueManager_Base.h"
#include "TolvUIHelper.h"

namespace
{
void MainWnd_Base_HotFolder_Delete(const std::wstring& file)
{
    boost::system::error_code ignored;
    boost::filesystem::remove(boost::filesystem::path(FileHelper::native_path_get(file)), ignored);
}

std::string MainWnd_Base_HotFolder_Narrow(const std::wstring& text)
{
    return FileHelper::native_path_get(text);
}
} // namespace

struct MainWnd_Base::SHotFolderTarget
{
    std::mutex lock;
    MainWnd_Base* window = nullptr;
};

void MainWnd_Base::HotFolder_Connect(PrintQueueManager_Base& manager)
{
    // The queued hand-over to the UI thread carries these by value.
    qRegisterMetaType<std::shared_ptr<PrintElement_Base>>("std::shared_ptr<PrintElement_Base>");
    qRegisterMetaType<EJobTaskRemove>("EJobTaskRemove");
    connect(this, &MainWnd_Base::signal_HotFolderFilePrintCompleted, this,
            &MainWnd_Base::On_HotFolderFilePrintCompleted, Qt::AutoConnection);
    m_hotFolderTarget = std::make_shared<SHotFolderTarget>();
    m_hotFolderTarget->window = this;
    m_queueConnections.push_back(
        std::make_unique<boost::signals2::scoped_connection>(manager.Notify_Get().connect_HotFolderFilePrintCompleted(
            [target = m_hotFolderTarget](const std::shared_ptr<PrintElement_Base>& job, EJobTaskRemove how) {
                const std::lock_guard lock(target->lock);
                if (target->window != nullptr)
                    target->window->Invoke_HotFolderFilePrintCompleted(job, how);
            })));
}

void MainWnd_Base::HotFolder_Disconnect()
{
    if (!m_hotFolderTarget)
        return;
    const std::lock_guard lock(m_hotFolderTarget->lock);
    m_hotFolderTarget->window = nullptr;
}

void MainWnd_Base::Invoke_HotFolderFilePrintCompleted(const std::shared_ptr<PrintElement_Base>& job, EJobTaskRemove how)
{
    emit signal_HotFolderFilePrintCompleted(job, how);
}

void MainWnd_Base::On_HotFolderFilePrintCompleted(std::shared_ptr<PrintElement_Base> job, EJobTaskRemove how)
{
    KLOG_SCOPE();
    if (!job)
    {
        KLOG(Error) << "failure: a printed hot-folder job without its element";
        return;
    }
    std::wstring file;
    if (const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
        element != nullptr && element->JobInformation_Get())
        file = element->JobInformation_Get()->JobFileFullPath();
    if (m_jobList == nullptr || !m_jobList->PrintElement_Remove(job))
    {
        KLOG(Error) << "failure: the printed job " << MainWnd_Base_HotFolder_Narrow(file) << " does not leave the list";
        return;
    }
    if (how != EJobTaskRemove::Remove_DeleteFile || file.empty())
        return;
    boost::system::error_code error;
    boost::filesystem::remove(boost::filesystem::path(FileHelper::native_path_get(file)), error);
    if (!error)
        return;
    KLOG(Error) << error.message();
    // Not printed again while it stays as it is: a later search passes it over, naming it once.
    if (!m_hotFolderSearch)
        m_hotFolderSearch = std::make_shared<CHotFolderSearch>();
    m_hotFolderSearch->Undeleted_Add(file);
}

bool MainWnd_Base::HotFolder_Take(const std::wstring& file, EHotFolderRefusal* refusal)
{
    const auto refused = [refusal](EHotFolderRefusal why) {
        if (refusal != nullptr)
            *refusal = why;
        return false;
    };
    if (refusal != nullptr)
        *refusal = EHotFolderRefusal::None;
    // A window whose end has been accepted prints nothing more: the queue goes idle between the
    // cancelled print and the release, and would offer the next file.
    if (Close_Accepted())
    {
        KLOG(Info) << "the window is closing, not printed: " << MainWnd_Base_HotFolder_Narrow(file);
        return refused(EHotFolderRefusal::Closing);
    }
    std::shared_ptr<PrintElement_Base> element;
    if (m_jobList == nullptr || !m_jobList->PrintElement_Add(file, element))
    {
        KLOG(Error) << "failure: the job list refuses " << MainWnd_Base_HotFolder_Narrow(file);
        return refused(EHotFolderRefusal::List);
    }
    PrintQueueManager_Base* queue = QueueManager_Get();
    // Refused, the job stays in the list as an idle job the operator can print.
    if (queue == nullptr || !queue->PrintElement_Add(element))
    {
        KLOG(Error) << "failure: the print queue refuses " << MainWnd_Base_HotFolder_Narrow(file);
        return refused(EHotFolderRefusal::Queue);
    }
    return true;
}

bool MainWnd_Base::On_HotFolderFile_Search(const QByteArray&)
{
    KLOG_SCOPE();
    if (!m_hotFolderSearch)
        m_hotFolderSearch = std::make_shared<CHotFolderSearch>();
    std::vector<std::wstring> files;
    if (!m_hotFolderSearch->List(GC_Helper::DPConfig().HotFolderPath(), files))
    {
        KLOG(Error) << "failure: the hot folder is not listed";
        return false;
    }
    // One file per request: the queue repeats the request while files remain.
    CHotFolderSearch::SWindow window;
    window.dropped = [](const std::wstring& file) { KLOG(Error) << MainWnd_Base_HotFolder_Narrow(file); };
    window.take = [this](const std::wstring& file) {
        EHotFolderRefusal refusal = EHotFolderRefusal::None;
        if (HotFolder_Take(file, &refusal))
            return CHotFolderSearch::ETake::Taken;
        if (refusal == EHotFolderRefusal::List)
            return CHotFolderSearch::ETake::ListRefused;
        // Closing: nothing was listed, and the search offers no further file.
        if (refusal == EHotFolderRefusal::Closing)
            return CHotFolderSearch::ETake::Closing;
        // The job the queue refused leaves the list again, so that a later request offers the file
        // once the queue has room.
        const std::shared_ptr<PrintElement_Base> job = Osmiral::PrintElementManager_get().PrintElement_back();
        const auto* added = dynamic_cast<const PrintElement_Job*>(job.get());
        if (added != nullptr && added->JobInformation_Get() && added->JobInformation_Get()->JobFileFullPath() == file &&
            m_jobList != nullptr)
        {
            // The queue marked it before it refused it.
            job->Status_Set(EPrintElementStatus::Idle);
            if (!m_jobList->PrintElement_Remove(job))
                KLOG(Error) << "failure: the refused job stays in the list";
        }
        return CHotFolderSearch::ETake::Stopped;
    };
    const bool done = m_hotFolderSearch->Run(files, window);
    if (!done)
        KLOG(Error) << "failure";
    // What the search told the operator (a refused file's reason) is shown now that it has returned:
    // the box's loop then takes later requests, which print the files behind it. A request that came
    // inside a search leaves them to that search. Once the window's end is accepted none is shown: its
    // reason is in the Error log, and the file stays until the next start empties the folder.
    if (m_hotFolderSearch->Running())
        return done;
    std::vector<std::wstring> texts;
    texts.swap(m_textsHeld);
    const QPointer<MainWnd_Base> alive(this);
    for (const std::wstring& text : texts)
    {
        if (!alive || Close_Accepted())
            break;
        TolvUIHelper::MsgBox(this, text);
    }
    return done;
}

bool MainWnd_Base::On_HotFolderFile_Received(const QByteArray& payload)
{
    KLOG_SCOPE();
    const std::wstring file =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(payload.constData()), payload.size() / 2).toStdWString();
    boost::system::error_code error;
    if (file.empty() || !boost::filesystem::is_regular_file(boost::filesystem::path(FileHelper::native_path_get(file)), error))
        return false;
    if (!Mirrowen::IsValidRipFile(file))
    {
        KLOG(Error) << MainWnd_Base_HotFolder_Narrow(file);
        MainWnd_Base_HotFolder_Delete(file);
        return true;
    }
    if (Osmiral::PrintElementManager_get().Exist_File(file))
        return true;
    return HotFolder_Take(file);
}
