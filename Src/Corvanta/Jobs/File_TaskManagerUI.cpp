/*
 * Joins the folder tree with the RIP file list: a folder reported by the tree becomes the list's
 * path and triggers a reload. The manager's two add actions are passed on to the page's owner
 * under the page's own action numbers. Both children are created during construction, tree first,
 * and the handlers allow for a manager that does not exist yet.
 */
#include "File_TaskManagerUI.h"

#include "CCustomBoostLog.h"
#include "CustomFileTreeUI.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"

File_TaskManagerUI::File_TaskManagerUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    Notifier_Add();
}

File_TaskManagerUI::~File_TaskManagerUI()
{
    // The owner drops its pointer before anything of the page goes.
    invoke_RunAction(Action_Destroyed, this, nullptr);
    Notifier_Remove();
    // This only empties the vector of pointers; the controls themselves are not deleted by it.
    m_children.clear();
}

bool File_TaskManagerUI::Initialize_Control()
{
    KLOG_SCOPE();
    if (!m_tree)
    {
        m_tree = new CustomFileTreeUI(m_pm);
        // Connected before the manager exists, so a signal in between meets a null m_manager and
        // is ignored.
        m_tree->connect_RunAction([this](int action, CustomFileTreeUI* sender, const std::wstring& folder) {
            return CustomFileTreeUI_RunAction(action, sender, folder);
        });
        Add(m_tree);
        m_children.push_back(m_tree);
    }
    if (!m_manager)
    {
        m_manager = new JobViewManagerUI(m_pm);
        m_manager->connect_RunAction([this](int action, JobViewManagerUI* sender, void*) { return JobViewManagerUI_RunAction(action, sender); });
        Add(m_manager);
        m_children.push_back(m_manager);
    }
    return true;
}

void File_TaskManagerUI::Notify(DuiLib::TNotifyUI&) {}

bool File_TaskManagerUI::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    if (!m_manager || !m_manager->On_GenerateRipPreviewCompleted(ripFilePath))
    {
        KLOG(Error) << "failure: the tiles of the preview";
        return false;
    }
    return true;
}

bool File_TaskManagerUI::CustomFileTreeUI_RunAction(int action, CustomFileTreeUI*, const std::wstring& folderPath)
{
    // Other actions, and folders reported before there is a list, count as handled and return
    // true.
    if (action != CustomFileTreeUI::Action_FolderChanged || !m_manager || !m_manager->list())
        return true;
    // The path has to be set before the reload, which would otherwise run with the previous
    // folder.
    m_manager->list()->folderPath(folderPath);
    m_manager->list()->SubControl_Reload();
    return true;
}

bool File_TaskManagerUI::JobViewManagerUI_RunAction(int action, JobViewManagerUI*)
{
    if (action == JobViewManagerUI::Action_Add)
        invoke_RunAction(Action_Add, this, nullptr);
    else if (action == JobViewManagerUI::Action_AddAndPrint)
        invoke_RunAction(Action_AddAndPrint, this, nullptr);
    // An action that matches neither case is dropped, and the answer is still true.
    return true;
}
