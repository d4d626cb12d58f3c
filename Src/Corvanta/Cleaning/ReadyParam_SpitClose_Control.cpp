#include "ReadyParam_SpitClose_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"

ReadyParam_SpitClose_Control::ReadyParam_SpitClose_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_SpitClose_Control::~ReadyParam_SpitClose_Control()
{
    Notifier_Remove();
}

bool ReadyParam_SpitClose_Control::Initialize()
{
    KLOG_SCOPE();
    if (!ReadyParamPos_Common::Widgets_Create(m_pm, m_widgets, CC_LocalString().StringConnect({66, 413, 328}),
                                              [this](EActionType action) { return SubControl_RunAction(action); }))
    {
        KLOG(Error) << "failure: the spit-off page";
        return false;
    }
    GridLayoutUI* grid = ReadyParamPos_Common::Grid_Create(m_widgets);
    grid->SetChildPadding(8);
    // The grid keeps the room the group box leaves for its title and frame.
    grid->SetInset(m_widgets.groupBox->GetInset());
    m_widgets.groupBox->SetInset({0, 0, 0, 0});
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    m_widgets.groupBox->Add(grid);
    Add(m_widgets.groupBox);
    Notifier_Add();
    return true;
}

void ReadyParam_SpitClose_Control::Notify(DuiLib::TNotifyUI&)
{
}

bool ReadyParam_SpitClose_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    ReadyParamPos_Common::Notifier_list(m_widgets, list);
    return true;
}

bool ReadyParam_SpitClose_Control::SubControl_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

bool ReadyParam_SpitClose_Control::DataParam_Get(PWCParam_Ready_SpitClose& record)
{
    KLOG_SCOPE();
    if (m_widgets.trayPos)
    {
        PWCParam_Tray_Pos tray;
        m_widgets.trayPos->TrayPos_get(tray);
        record.m_tray = tray;
    }
    if (m_widgets.zPos)
    {
        PWCParam_Z_Pos z;
        m_widgets.zPos->ZPos_get(z);
        record.m_z = z;
    }
    return true;
}

bool ReadyParam_SpitClose_Control::DataParam_Set(const PWCParam_Ready_SpitClose& record)
{
    KLOG_SCOPE();
    if (m_widgets.trayPos)
        m_widgets.trayPos->TrayPos_set(record.pwcParam_Tray_Pos());
    if (m_widgets.zPos)
        m_widgets.zPos->ZPos_set(record.pwcParam_Z_Pos());
    return true;
}
