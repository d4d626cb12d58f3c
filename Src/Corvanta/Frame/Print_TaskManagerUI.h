#pragma once
// The Print page of the main window's centre: the task column (the print task list) beside the task
// view (preview and job information of the task the list presents as current).
#include <memory>
#include <string>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class PrintElement_Base;
class PrintTaskListUI;
class Print_TaskViewUI;
class TaskManagerUI;

class Print_TaskManagerUI : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Print_TaskManagerUI(DuiLib::CPaintManagerUI* pm);
    ~Print_TaskManagerUI() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Removes the element's task (and the job from the job list).
    bool RemoveTask(const std::shared_ptr<PrintElement_Base>& element);
    // A file's preview was written: its rows are refreshed, the view draws it again when shown.
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);
    // The list's action 1 (the current task changed) shows that task in the view.
    bool PrintTaskListUI_RunAction(int action, PrintTaskListUI* sender, const std::shared_ptr<PrintElement_Base>& element);

    TaskManagerUI* taskManager() const { return m_taskManager; }
    Print_TaskViewUI* taskView() const { return m_taskView; }

private:
    bool Initialize_Control();

    DuiLib::CPaintManagerUI* m_pm;
    TaskManagerUI* m_taskManager = nullptr;
    Print_TaskViewUI* m_taskView = nullptr;
};
