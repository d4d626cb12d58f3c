#pragma once
// The scrolling list of print jobs in the print panel: one row per job of the job list, the newest on
// top. The operator selects rows (click, Ctrl, Shift), deletes a job with its row's close button,
// edits it in the property dialog on a double click and prints, cancels, deletes, pauses, resumes or
// removes all through the task menu. Action 1 tells the owner that the current job changed and
// passes it (empty when none).
#include <memory>
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

class JobProperty_Control;
class PrintElement_Base;
class PrintTaskItemUI;
class WindowImplBase_Custom;

class PrintTaskListUI : public DuiLib::CVerticalLayoutUI,
                        public DuiLib::INotifyUI,
                        public ICustomNotifier,
                        public ISignal_RunAction_T<int, PrintTaskListUI*, const std::shared_ptr<PrintElement_Base>&>
{
public:
    // The scroll bar's width, and while the mouse is over it.
    static constexpr int ScrollBar_Width = 4;
    static constexpr int ScrollBar_Width_Hot = 16;
    // Pixels a wheel notch moves the list.
    static constexpr int Wheel_Step = 10;

    explicit PrintTaskListUI(DuiLib::CPaintManagerUI* pm);
    ~PrintTaskListUI() override;

    void DoEvent(DuiLib::TEventUI& event) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool AddTask(const std::wstring& path);
    bool RemoveTask(const std::shared_ptr<PrintElement_Base>& job);
    bool Task_Remove(const std::wstring& path);
    bool Selected_JobElements_get(std::vector<std::shared_ptr<PrintElement_Base>>& out);
    bool Refresh_TaskItem_by_File(const std::wstring& path);
    bool Update_TaskStatus_all();

    bool Load_JobElementList_2_UI();
    // A positive deferredHeight makes a row that builds its controls once it is in view.
    bool AddTask_OnlyUI(const std::shared_ptr<PrintElement_Base>& job, PrintTaskItemUI*& row, int deferredHeight = 0);
    bool JobElement_2_TaskItemUI(const std::shared_ptr<PrintElement_Base>& job, std::vector<PrintTaskItemUI*>& rows);
    bool select_task(PrintTaskItemUI* row);
    bool select_task_normal(PrintTaskItemUI* row);
    bool select_task_KeyControl(PrintTaskItemUI* row);
    bool select_task_KeyShift(PrintTaskItemUI* row);
    // The print-data server's held job goes as its cancel does (its row with the completion
    // notification); any other row at once.
    bool delete_task(PrintTaskItemUI* row);
    bool print_cur_task();
    bool cancel_cur_task();
    PrintTaskItemUI* cur_task_get();
    std::shared_ptr<PrintElement_Base> cur_JobElement_get();
    bool TaskElementItemUI_RunAction_Select(int action, PrintTaskItemUI* row, void* parameter);
    bool TaskElementItemUI_job_property_edit(PrintTaskItemUI* row);
    bool JobProperty_Control_RunAction(int action, WindowImplBase_Custom* dialog, void* parameter);
    bool Menu_PrintTask_Popup();
    bool Menu_PrintTask_RunAction(int action);
    bool ScrollBar_Enable_Vertical();
    bool VScrollBar_OnEvent(void* event);
    bool Mouse_Wheel_Process(int direction);

    // The rows, top to bottom.
    std::vector<PrintTaskItemUI*> rows_get() const;
    // The open property dialog; null while none is.
    JobProperty_Control* Dialog_Get() const { return m_dialog; }

private:
    void row_select(PrintTaskItemUI* row, bool selected);
    // The row and its job leave the list; a job that is not idle is cancelled first.
    bool row_delete(PrintTaskItemUI* row);

    JobProperty_Control* m_dialog = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
    // The height of the rows, from the first one built; 0 until then.
    int m_rowHeight = 0;
};
