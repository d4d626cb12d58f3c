#include "MotorVerify_Control.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "MotorMove_Control.h"
#include "RowLayoutUI.h"
#include "SimulatePrint_Control.h"

MotorVerify_Control::MotorVerify_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MotorVerify_Control::~MotorVerify_Control()
{
    Notifier_Remove();
}

bool MotorVerify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    auto* move = new MotorMove_Control(m_pm);
    move->Initialize();
    m_pages.push_back(move);
    auto* simulate = new SimulatePrint_Control(m_pm);
    simulate->Initialize();
    m_pages.push_back(simulate);
    return true;
}

bool MotorVerify_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the pages";
        return false;
    }
    auto* row = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    row->SetChildPadding(8);
    row->SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::ScrollBar_Enable_Horizontal(row, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(row, 16);
    for (DuiLib::CControlUI* page : m_pages)
        row->AddData(RowData(page));
    Add(row);
    Notifier_Add();
    return true;
}

void MotorVerify_Control::Notify(DuiLib::TNotifyUI&) {}
