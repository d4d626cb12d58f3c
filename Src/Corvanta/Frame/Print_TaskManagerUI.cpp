#include "Print_TaskManagerUI.h"

#include "CCustomBoostLog.h"
#include "PrintTaskListUI.h"
#include "Print_TaskViewUI.h"
#include "TaskManagerUI.h"

Print_TaskManagerUI::Print_TaskManagerUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    Notifier_Add();
}

Print_TaskManagerUI::~Print_TaskManagerUI()
{
    Notifier_Remove();
}

bool Print_TaskManagerUI::Initialize_Control()
{
    m_taskManager = new TaskManagerUI(m_pm);
    Add(m_taskManager);
    if (m_taskManager->taskList())
        m_taskManager->taskList()->connect_RunAction(
            [this](int action, PrintTaskListUI* sender, const std::shared_ptr<PrintElement_Base>& element) {
                return PrintTaskListUI_RunAction(action, sender, element);
            });
    m_taskView = new Print_TaskViewUI(m_pm);
    Add(m_taskView);
    return true;
}

void Print_TaskManagerUI::Notify(DuiLib::TNotifyUI&) {}

bool Print_TaskManagerUI::PrintTaskListUI_RunAction(int action, PrintTaskListUI*, const std::shared_ptr<PrintElement_Base>& element)
{
    if (action == 1 && m_taskView)
        m_taskView->JobElement_set(element);
    return true;
}

bool Print_TaskManagerUI::RemoveTask(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (!m_taskManager || !m_taskManager->taskList())
    {
        KLOG(Error) << "failure: no task list";
        return false;
    }
    if (!m_taskManager->taskList()->RemoveTask(element))
    {
        KLOG(Error) << "failure: the task was not removed";
        return false;
    }
    return true;
}

bool Print_TaskManagerUI::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    if (!m_taskManager || !m_taskManager->On_GenerateRipPreviewCompleted(ripFilePath))
    {
        KLOG(Error) << "failure: the task column";
        return false;
    }
    if (!m_taskView || !m_taskView->On_GenerateRipPreviewCompleted(ripFilePath))
    {
        KLOG(Error) << "failure: the task view";
        return false;
    }
    return true;
}
