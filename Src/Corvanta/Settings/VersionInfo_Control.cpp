#include "VersionInfo_Control.h"

#include "About_Control.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "RowLayoutUI.h"

VersionInfo_Control::VersionInfo_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    m_rows = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    m_rows->SetInset(RECT{0, 0, 0, 0});
    m_rows->SetChildPadding(8);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_rows, ScrollBar_Width);
    DUI_Helper::ScrollBar_Enable_Vertical(m_rows, ScrollBar_Width);
    Add(m_rows);
    refresh_all_control();
    Notifier_Add();
}

VersionInfo_Control::~VersionInfo_Control()
{
    Notifier_Remove();
}

bool VersionInfo_Control::refresh_all_control()
{
    KLOG_SCOPE();
    if (!m_rows)
    {
        KLOG(Error) << "failure: the version page has no row layout";
        return false;
    }
    m_rows->ClearData();
    m_about = nullptr;
    Initialize_Control();
    m_rows->AddData(RowData(m_about));
    return true;
}

bool VersionInfo_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The about page makes itself when it is constructed; a second Initialize changes nothing.
    m_about = new About_Control(m_pm);
    m_about->Initialize();
    return true;
}

void VersionInfo_Control::Notify(DuiLib::TNotifyUI&)
{
}
