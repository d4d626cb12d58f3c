#include "PWCConfigTool_Control.h"

#include "GridLayoutUI.h"
#include "PWCParam_Base.h"
#include "PwcOperationEdit_Control.h"

PWCConfigTool_Control::PWCConfigTool_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PWCConfigTool_Control::~PWCConfigTool_Control()
{
    Notifier_Remove();
}

bool PWCConfigTool_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: Initialize_Control";
        return false;
    }
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(8, 8);
    m_grid->AddData(m_configEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_grid->AddData(m_operationEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Add(m_grid);
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: Notifier_Add";
        return false;
    }
    return true;
}

bool PWCConfigTool_Control::Initialize_Control()
{
    DuiLib::CPaintManagerUI* pm = m_pm;
    m_configEdit = new PwcConfigEdit_Control(pm);
    m_configEdit->connect_RunAction([this](EActionType_PwcConfigEdit_Control action, PwcConfigEdit_Control* sender, void*) {
        return PwcConfigEdit_Control_RunAction(action, sender);
    });
    m_operationEdit = new PwcOperationEdit_Control(pm);
    operationEdit_follow();
    return true;
}

void PWCConfigTool_Control::operationEdit_follow()
{
    if (m_configEdit && m_operationEdit)
        m_operationEdit->InputParam_Set(static_cast<EPwcCleanType>(m_configEdit->CleanType_Get()), m_configEdit->CurSel_Get());
}

bool PWCConfigTool_Control::PwcConfigEdit_Control_RunAction(EActionType_PwcConfigEdit_Control action, PwcConfigEdit_Control*)
{
    if (action == EActionType_PwcConfigEdit_Control_Refresh)
        operationEdit_follow();
    else if (action == EActionType_PwcConfigEdit_Control_Layout && m_grid)
        m_grid->Layout();
    return true;
}

void PWCConfigTool_Control::Notify(DuiLib::TNotifyUI&) {}
