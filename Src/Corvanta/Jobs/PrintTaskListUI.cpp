#include "PrintTaskListUI.h"

#include <algorithm>
#include <cstdint>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EPrintTaskAction.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "JobInformation.h"
#include "JobPages_Kit.h"
#include "JobProperty_Control.h"
#include "Menu_PrintTask.h"
#include "Osmiral.h"
#include "Pemberlin.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "PrintQueueManager_Base.h"
#include "PrintTaskItemUI.h"
#include "Serialize_UIConfig.h"
#include "UIManager.h"

namespace
{
constexpr int PrintTaskList_RowGap = 8;
constexpr int PrintTaskList_InsetLeft = 10;

// Whether the key is down now (the key state's high bit).
bool PrintTaskList_KeyDown(int virtualKey)
{
    return (static_cast<unsigned short>(::GetKeyState(virtualKey)) & 0x8000U) != 0;
}

// The RIP file of the element's record; empty without one.
std::wstring PrintTaskList_File(const std::shared_ptr<PrintElement_Base>& element)
{
    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(element);
    return info ? info->JobFileFullPath() : std::wstring();
}
} // namespace

PrintTaskListUI::PrintTaskListUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    ScrollBar_Enable_Vertical();
    SetChildPadding(PrintTaskList_RowGap);
    SetInset(RECT{PrintTaskList_InsetLeft, 0, 0, 0});
    Load_JobElementList_2_UI();
    Notifier_Add();
}

PrintTaskListUI::~PrintTaskListUI()
{
    Notifier_Remove();
}

void PrintTaskListUI::Notify(DuiLib::TNotifyUI&) {}

std::vector<PrintTaskItemUI*> PrintTaskListUI::rows_get() const
{
    std::vector<PrintTaskItemUI*> rows;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (auto* row = dynamic_cast<PrintTaskItemUI*>(GetItemAt(i)))
            rows.push_back(row);
    }
    return rows;
}

bool PrintTaskListUI::Load_JobElementList_2_UI()
{
    KLOG_SCOPE();
    // Rows beyond the first wait with its height until the view reaches them.
    for (const std::shared_ptr<PrintElement_Base>& job : Osmiral::PrintElementManager_get().PrintElement_list())
    {
        PrintTaskItemUI* row = nullptr;
        if (!AddTask_OnlyUI(job, row, m_rowHeight))
        {
            KLOG(Error) << "failure: a row of the job list";
            return false;
        }
    }
    return true;
}

bool PrintTaskListUI::AddTask_OnlyUI(const std::shared_ptr<PrintElement_Base>& job, PrintTaskItemUI*& row, int deferredHeight)
{
    KLOG_SCOPE();
    row = nullptr;
    if (!job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    row = new PrintTaskItemUI(m_pm, job, deferredHeight);
    if (row->Content_Built() && m_rowHeight == 0)
        m_rowHeight = row->GetFixedHeight();
    // The slot ends with the list; a row removed meanwhile lives on only until its dispatch returns.
    row->connect_RunAction(ISignal_RunAction_T<int, PrintTaskItemUI*, void*>::slot_type(
                               [this](int action, PrintTaskItemUI* sender, void* parameter) {
                                   return TaskElementItemUI_RunAction_Select(action, sender, parameter);
                               })
                               .track_foreign(lifetime_get()));
    AddAt(row, 0);
    return true;
}

bool PrintTaskListUI::AddTask(const std::wstring& path)
{
    KLOG_SCOPE();
    PrintElementManager& jobs = Osmiral::PrintElementManager_get();
    if (!jobs.PrintElement_Add(path))
    {
        KLOG(Error) << "failure: the job list refuses " << FileHelper::native_path_get(path);
        return false;
    }
    Pemberlin::PreviewGenerate_Queue(path);
    // The job stays in the job list should its row fail.
    PrintTaskItemUI* row = nullptr;
    if (!AddTask_OnlyUI(jobs.PrintElement_back(), row) || !row)
    {
        KLOG(Error) << "failure: the job's row";
        return false;
    }
    if (!select_task(row))
    {
        KLOG(Error) << "failure: select the new row";
        return false;
    }
    return true;
}

void PrintTaskListUI::row_select(PrintTaskItemUI* row, bool selected)
{
    row->selected(selected);
    row->SetBorderColor(selected ? Fendrake::UIConfig().SUIData_get().printTaskItem.color_border : 0);
}

bool PrintTaskListUI::select_task(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    bool result = false;
    // Ctrl wins over Shift.
    if (PrintTaskList_KeyDown(VK_CONTROL))
        result = select_task_KeyControl(row);
    else if (PrintTaskList_KeyDown(VK_SHIFT))
        result = select_task_KeyShift(row);
    else
        result = select_task_normal(row);
    if (!result)
        KLOG(Error) << "failure: the selection";
    return result;
}

bool PrintTaskListUI::select_task_KeyControl(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    if (!row)
    {
        KLOG(Error) << "failure: no row";
        return false;
    }
    // Ctrl adds to the selection and never takes from it.
    if (!row->selected())
        row_select(row, true);
    return true;
}

bool PrintTaskListUI::select_task_KeyShift(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    if (!row)
    {
        KLOG(Error) << "failure: no row";
        return false;
    }
    const int a = GetItemIndex(row);
    PrintTaskItemUI* current = cur_task_get();
    // Nothing selected before: the range runs from the top row.
    const int b = current ? GetItemIndex(current) : -1;
    const int low = std::min(a, b) < 0 ? 0 : std::min(a, b);
    const int high = std::max(a, b);
    const std::vector<PrintTaskItemUI*> rows = rows_get();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        row_select(rows[static_cast<size_t>(i)], i >= low && i <= high);
    return true;
}

bool PrintTaskListUI::select_task_normal(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    if (!row)
    {
        KLOG(Error) << "failure: no row";
        return false;
    }
    for (PrintTaskItemUI* other : rows_get())
        row_select(other, other == row);
    invoke_RunAction(1, this, cur_JobElement_get());
    return true;
}

PrintTaskItemUI* PrintTaskListUI::cur_task_get()
{
    for (PrintTaskItemUI* row : rows_get())
    {
        if (row->selected())
            return row;
    }
    return nullptr;
}

std::shared_ptr<PrintElement_Base> PrintTaskListUI::cur_JobElement_get()
{
    PrintTaskItemUI* row = cur_task_get();
    return row ? row->JobElement_get() : nullptr;
}

bool PrintTaskListUI::delete_task(PrintTaskItemUI* row)
{
    if (!row)
        return false;
    const std::shared_ptr<PrintElement_Base> job = row->JobElement_get();
    // Its data can come only from the held connection: the queue lets the sender go, and the
    // completion notification takes the row and the file.
    PrintQueueManager_Base& queue = Osmiral::PrintQueueManager_get();
    if (queue.ServerJob_IsHeld(job))
    {
        if (queue.CancelJob(job))
            return true;
        KLOG_SCOPE();
        KLOG(Error) << "failure: the network job's cancel is refused";
        return false;
    }
    return row_delete(row);
}

bool PrintTaskListUI::row_delete(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    // Held to the end: the row goes before the job leaves the list.
    const std::shared_ptr<PrintElement_Base> job = row->JobElement_get();
    if (!job)
    {
        KLOG(Error) << "failure: the row has no job";
        return false;
    }
    const bool wasSelected = row->selected();
    if (job->Status_Get() != EPrintElementStatus::Idle && !Osmiral::PrintQueueManager_get().CancelJob(job))
    {
        KLOG(Error) << "failure: the job is not idle and its cancel is refused";
        return false;
    }
    // Destroyed once the event being handled returns: the row's own close button may have started this.
    Remove(row, false);
    if (wasSelected)
        invoke_RunAction(1, this, cur_JobElement_get());
    if (!Osmiral::PrintElementManager_get().PrintElement_Remove(job))
    {
        KLOG(Error) << "failure: the job list refuses the removal";
        return false;
    }
    return true;
}

bool PrintTaskListUI::JobElement_2_TaskItemUI(const std::shared_ptr<PrintElement_Base>& job, std::vector<PrintTaskItemUI*>& rows)
{
    KLOG_SCOPE();
    rows.clear();
    if (!job)
    {
        KLOG(Error) << "failure: no job";
        return false;
    }
    const std::wstring file = PrintTaskList_File(job);
    for (PrintTaskItemUI* row : rows_get())
    {
        if (FileHelper::same_file(PrintTaskList_File(row->JobElement_get()), file))
            rows.push_back(row);
    }
    return true;
}

bool PrintTaskListUI::RemoveTask(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    if (m_dialog && job && m_dialog->JobElement_get() == job)
        m_dialog->Close(1);
    std::vector<PrintTaskItemUI*> rows;
    if (!JobElement_2_TaskItemUI(job, rows))
    {
        KLOG(Error) << "failure: the rows of the job";
        return false;
    }
    for (PrintTaskItemUI* row : rows)
    {
        // The job's end itself: a held network job is not cancelled a second time.
        if (!row_delete(row))
        {
            KLOG(Error) << "failure: a row of the job stays";
            return false;
        }
    }
    return true;
}

bool PrintTaskListUI::Task_Remove(const std::wstring& path)
{
    KLOG_SCOPE();
    std::vector<std::shared_ptr<PrintElement_Base>> jobs;
    for (PrintTaskItemUI* row : rows_get())
    {
        if (FileHelper::same_file(PrintTaskList_File(row->JobElement_get()), path))
            jobs.push_back(row->JobElement_get());
    }
    for (const std::shared_ptr<PrintElement_Base>& job : jobs)
    {
        // Queued and printing jobs keep their rows.
        if (job->Status_Get() != EPrintElementStatus::Idle)
            continue;
        if (!RemoveTask(job))
        {
            KLOG(Error) << "failure: a job of the file stays";
            return false;
        }
    }
    return true;
}

bool PrintTaskListUI::Selected_JobElements_get(std::vector<std::shared_ptr<PrintElement_Base>>& out)
{
    out.clear();
    for (PrintTaskItemUI* row : rows_get())
    {
        if (row->selected())
            out.push_back(row->JobElement_get());
    }
    return true;
}

bool PrintTaskListUI::Refresh_TaskItem_by_File(const std::wstring& path)
{
    // The exact characters: the preview generator reports the path as it was queued.
    for (PrintTaskItemUI* row : rows_get())
    {
        if (PrintTaskList_File(row->JobElement_get()) == path)
            row->NeedUpdate();
    }
    return true;
}

bool PrintTaskListUI::Update_TaskStatus_all()
{
    for (PrintTaskItemUI* row : rows_get())
        row->Update_Status();
    return true;
}

bool PrintTaskListUI::TaskElementItemUI_RunAction_Select(int action, PrintTaskItemUI* row, void* parameter)
{
    KLOG_SCOPE();
    switch (action)
    {
    case EPrintTaskAction_Select:
        if (!select_task(row))
            KLOG(Error) << "failure: select the row";
        break;
    case EPrintTaskAction_Delete:
        delete_task(row);
        break;
    case EPrintTaskAction_Menu:
        Menu_PrintTask_Popup();
        break;
    case EPrintTaskAction_Property:
        TaskElementItemUI_job_property_edit(row);
        break;
    case EPrintTaskAction_Wheel:
        Mouse_Wheel_Process(static_cast<int>(reinterpret_cast<intptr_t>(parameter)));
        break;
    default:
        break;
    }
    return true;
}

bool PrintTaskListUI::TaskElementItemUI_job_property_edit(PrintTaskItemUI* row)
{
    KLOG_SCOPE();
    if (!row)
    {
        KLOG(Error) << "failure: no row";
        return false;
    }
    if (m_dialog)
    {
        KLOG(Error) << "failure: a property dialog is open already";
        return false;
    }
    auto* dialog = new JobProperty_Control(row->JobElement_get());
    m_dialog = dialog;
    dialog->connect_RunAction(WindowImplBase_Custom::slot_type([this](int action, WindowImplBase_Custom* sender, void* parameter) {
                                  return JobProperty_Control_RunAction(action, sender, parameter);
                              }).track_foreign(lifetime_get()));
    if (!dialog->Create(m_pm ? m_pm->GetPaintWindow() : nullptr, JobProperty_Control::WindowName, JobProperty_Control::WindowStyle, 0, 0, 0, 0, 0))
    {
        // No window: it would never free itself.
        m_dialog = nullptr;
        delete dialog;
        KLOG(Error) << "failure: the dialog's window is not made";
        return false;
    }
    dialog->CenterWindow();
    dialog->ShowModal();
    return true;
}

bool PrintTaskListUI::JobProperty_Control_RunAction(int action, WindowImplBase_Custom*, void*)
{
    // The dialog frees itself after it reported its end.
    if (action == 1)
        m_dialog = nullptr;
    return true;
}

bool PrintTaskListUI::Menu_PrintTask_Popup()
{
    KLOG_SCOPE();
    if (!m_pm)
    {
        KLOG(Error) << "failure: no paint manager";
        return false;
    }
    auto* menu = new Menu_PrintTask(cur_JobElement_get(), Osmiral::PrintElementManager_get().PrintElement_list());
    menu->connect_RunAction(WindowImplBase_Custom::slot_type([this](int action, WindowImplBase_Custom*, void*) {
                                return Menu_PrintTask_RunAction(action);
                            }).track_foreign(lifetime_get()));
    POINT point{0, 0};
    ::GetCursorPos(&point);
    ::ScreenToClient(m_pm->GetPaintWindow(), &point);
    if (!menu->CreateMenu(m_pm->GetPaintWindow(), point))
    {
        // Never shown, so it would never free itself.
        delete menu;
        KLOG(Error) << "failure: the menu is not made";
        return false;
    }
    menu->ShowWindow(true, true);
    return true;
}

bool PrintTaskListUI::print_cur_task()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> job = cur_JobElement_get();
    if (!job)
        return true;
    if (!Osmiral::print_job(job))
    {
        KLOG(Error) << "failure: the queue refuses the job";
        return false;
    }
    return true;
}

bool PrintTaskListUI::cancel_cur_task()
{
    KLOG_SCOPE();
    const std::shared_ptr<PrintElement_Base> job = cur_JobElement_get();
    if (!job)
        return true;
    if (!Osmiral::PrintQueueManager_get().CancelJob(job))
    {
        KLOG(Error) << "failure: the queue refuses the cancel";
        return false;
    }
    return true;
}

bool PrintTaskListUI::Menu_PrintTask_RunAction(int action)
{
    KLOG_SCOPE();
    switch (action)
    {
    case EPrintTaskAction_Print:
        print_cur_task();
        break;
    case EPrintTaskAction_DeleteCur:
        if (PrintTaskItemUI* row = cur_task_get())
            delete_task(row);
        break;
    case EPrintTaskAction_Cancel:
        cancel_cur_task();
        break;
    case EPrintTaskAction_Pause:
        Osmiral::pause_job();
        Update_TaskStatus_all();
        break;
    case EPrintTaskAction_Resume:
        Osmiral::resume_job();
        Update_TaskStatus_all();
        break;
    case EPrintTaskAction_RemoveAll:
        // The job list refuses unless every job is idle and nothing prints; then nothing changes.
        if (Osmiral::PrintElementManager_get().PrintElement_RemoveAll())
        {
            RemoveAll();
            invoke_RunAction(1, this, nullptr);
        }
        break;
    default:
        break;
    }
    return true;
}

bool PrintTaskListUI::ScrollBar_Enable_Vertical()
{
    KLOG_SCOPE();
    SetAttribute(L"vscrollbar", L"true");
    DuiLib::CScrollBarUI* bar = GetVerticalScrollBar();
    if (!bar)
    {
        KLOG(Error) << "failure: no vertical scroll bar";
        return false;
    }
    bar->OnEvent += DuiLib::MakeDelegate(this, &PrintTaskListUI::VScrollBar_OnEvent);
    bar->SetFixedWidth(ScrollBar_Width);
    const RECT noCorner{0, 0, 0, 0};
    const auto image = [&noCorner](const wchar_t* path) {
        return DUI_Helper::image_path_combine_str(path, false, false, nullptr, &noCorner);
    };
    bar->SetThumbNormalImage(image(L"PrintTaskList/VScrollBar/Thumb_Normal.png").c_str());
    bar->SetThumbHotImage(image(L"PrintTaskList/VScrollBar/Thumb_Hot.png").c_str());
    bar->SetThumbPushedImage(image(L"PrintTaskList/VScrollBar/Thumb_Pushed.png").c_str());
    bar->SetBkNormalImage(image(L"PrintTaskList/VScrollBar/Bk_Normal.png").c_str());
    bar->SetButton1NormalImage(L"PrintTaskList/VScrollBar/Button1_Normal.png");
    bar->SetButton1HotImage(L"PrintTaskList/VScrollBar/Button1_Hot.png");
    bar->SetButton2NormalImage(L"PrintTaskList/VScrollBar/Button2_Normal.png");
    bar->SetButton2HotImage(L"PrintTaskList/VScrollBar/Button2_Hot.png");
    return true;
}

bool PrintTaskListUI::VScrollBar_OnEvent(void* param)
{
    KLOG_SCOPE();
    DuiLib::CScrollBarUI* bar = GetVerticalScrollBar();
    if (!bar)
    {
        KLOG(Error) << "failure: no vertical scroll bar";
        return false;
    }
    const auto* event = static_cast<const DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    if (event->pSender != bar)
        return false;
    if (event->Type == DuiLib::UIEVENT_MOUSELEAVE)
        bar->SetFixedWidth(ScrollBar_Width);
    else if (event->Type == DuiLib::UIEVENT_MOUSEENTER)
        bar->SetFixedWidth(ScrollBar_Width_Hot);
    return true;
}

bool PrintTaskListUI::Mouse_Wheel_Process(int direction)
{
    KLOG_SCOPE();
    DuiLib::CScrollBarUI* bar = GetVerticalScrollBar();
    if (!bar)
    {
        KLOG(Error) << "failure: no vertical scroll bar";
        return false;
    }
    bar->SetScrollPos(bar->GetScrollPos() + (direction == static_cast<int>(DuiLib::SB_LINEDOWN) ? Wheel_Step : -Wheel_Step), true);
    NeedUpdate();
    return true;
}

void PrintTaskListUI::DoEvent(DuiLib::TEventUI& event)
{
    // Only these two; nothing else reaches the base container.
    if (event.Type == DuiLib::UIEVENT_RBUTTONDOWN)
        Menu_PrintTask_Popup();
    else if (event.Type == DuiLib::UIEVENT_SCROLLWHEEL)
        Mouse_Wheel_Process(static_cast<int>(event.wParam));
}
