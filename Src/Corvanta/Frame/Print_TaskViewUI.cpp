#include "Print_TaskViewUI.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "PrintPreview_Control.h"

Print_TaskViewUI::Print_TaskViewUI(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
}

Print_TaskViewUI::~Print_TaskViewUI()
{
    Notifier_Remove();
}

void Print_TaskViewUI::Notify(DuiLib::TNotifyUI&) {}

bool Print_TaskViewUI::Initialize_Control()
{
    m_preview = new PrintPreview_Control(m_pm);
    m_jobInfo = new PrintJobInfo_Control(m_pm);
    return true;
}

bool Print_TaskViewUI::Initialize_Layout()
{
    const RECT corner{10, 10, 10, 10};
    SetBkImage(DUI_Helper::image_path_combine_str(L"TaskView/bk.png", false, false, nullptr, &corner).c_str());
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(0, 20);
    m_grid->SetInset(RECT{10, 20, 10, 0});
    m_grid->AddData(m_preview, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_grid->AddData(m_jobInfo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    Add(m_grid);
    return true;
}

bool Print_TaskViewUI::JobElement_set(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    m_element = element;
    if (!m_preview || !m_preview->JobElement_set(element))
    {
        KLOG(Error) << "failure: the preview did not take the task";
        return false;
    }
    if (!m_jobInfo || !m_jobInfo->JobElement(element))
    {
        KLOG(Error) << "failure: the job information did not take the task";
        return false;
    }
    return true;
}

bool Print_TaskViewUI::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    const auto* job = dynamic_cast<const PrintElement_Job*>(m_element.get());
    if (!job || !job->JobInformation_Get())
        return true;
    if (job->JobInformation_Get()->JobFileFullPath() != ripFilePath)
        return true;
    if (!m_preview)
    {
        KLOG(Error) << "failure: no preview to draw again";
        return false;
    }
    m_preview->NeedUpdate();
    ++m_previewRedraws;
    return true;
}
