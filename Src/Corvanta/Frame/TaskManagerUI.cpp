#include "TaskManagerUI.h"

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PrintTaskListUI.h"

TaskManagerUI::TaskManagerUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
    Notifier_Add();
}

TaskManagerUI::~TaskManagerUI()
{
    Notifier_Remove();
}

bool TaskManagerUI::Initialize()
{
    const RECT corner{4, 4, 4, 4};
    SetBkImage(DUI_Helper::image_path_combine_str(L"TaskManager/bk.png", false, false, nullptr, &corner).c_str());
    SetChildPadding(8);
    SetInset(DUI_Helper::rect_from_hex(Fendrake::UIConfig().SUIData_get().taskManager.margin_hex));
    SetFixedWidth(WidthDragBand::Width_Initial(GC_Helper::GeneralConfig().UIRestoreData().taskManagerUI_width));
    m_taskList = new PrintTaskListUI(m_pm);
    Add(m_taskList);
    // Over the rows, which would otherwise take the press at the edge.
    m_edge = WidthDragBand::Edge_create();
    Add(m_edge);
    return true;
}

UINT TaskManagerUI::GetControlFlags() const
{
    return DuiLib::UIFLAG_SETCURSOR;
}

void TaskManagerUI::DoEvent(DuiLib::TEventUI& event)
{
    int width = 0;
    if (m_drag.Event(*this, event, width) == WidthDragBand::EOutcome::Resize)
        update_fixedWidth(width);
}

void TaskManagerUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    // The list's scroll bar at the edge stays reachable.
    const DuiLib::CScrollBarUI* bar = m_taskList ? m_taskList->GetVerticalScrollBar() : nullptr;
    WidthDragBand::Edge_place(m_edge, GetPos(), bar && bar->IsVisible() ? bar->GetFixedWidth() : 0);
}

void TaskManagerUI::Notify(DuiLib::TNotifyUI&) {}

bool TaskManagerUI::update_fixedWidth(int width)
{
    KLOG_SCOPE();
    SetFixedWidth(width);
    if (!WidthDragBand::Width_Remember(&SUIRestoreData::taskManagerUI_width, width))
    {
        KLOG(Error) << "failure: the task column's width is not remembered";
        return false;
    }
    return true;
}

bool TaskManagerUI::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    if (!m_taskList)
    {
        KLOG(Error) << "failure: no task list";
        return false;
    }
    if (!m_taskList->Refresh_TaskItem_by_File(ripFilePath))
    {
        KLOG(Error) << "failure: the rows of the file were not refreshed";
        return false;
    }
    return true;
}
