#include "ReadyParam_SpitOpen_Pos_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"

ReadyParam_SpitOpen_Pos_Control::ReadyParam_SpitOpen_Pos_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_SpitOpen_Pos_Control::~ReadyParam_SpitOpen_Pos_Control()
{
    Notifier_Remove();
}

bool ReadyParam_SpitOpen_Pos_Control::Initialize()
{
    KLOG_SCOPE();
    if (!ReadyParamPos_Common::Widgets_Create(m_pm, m_widgets, CC_LocalString().StringConnect({300, 413, 328}),
                                              [this](EActionType action) { return SubControl_RunAction(action); }))
    {
        KLOG(Error) << "failure: the spit-on position page";
        return false;
    }
    GridLayoutUI* grid = ReadyParamPos_Common::Grid_Create(m_widgets);
    grid->Spacing(8, 8);
    grid->Margins(8, 8, 8, 8);
    DUI_Helper::adjust_fixed_size(m_widgets.groupBox, grid->PreferredContainerSize());
    m_widgets.groupBox->Add(grid);
    Add(m_widgets.groupBox);
    if (!m_widgets.zPos && !m_widgets.trayPos)
    {
        // Nothing to edit: the page takes no room (and, hidden, is no empty frame on screen).
        DUI_Helper::set_fixed_size(this, {0, 0});
        SetVisible(false);
    }
    else
        DUI_Helper::set_fixed_size(this, {m_widgets.groupBox->GetFixedWidth(), m_widgets.groupBox->GetFixedHeight()});
    Notifier_Add();
    return true;
}

void ReadyParam_SpitOpen_Pos_Control::Notify(DuiLib::TNotifyUI&)
{
}

bool ReadyParam_SpitOpen_Pos_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    ReadyParamPos_Common::Notifier_list(m_widgets, list);
    return true;
}

bool ReadyParam_SpitOpen_Pos_Control::SubControl_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

bool ReadyParam_SpitOpen_Pos_Control::PWCParam_Ready_Tray_set(const PWCParam_Tray_Pos& position)
{
    return !m_widgets.trayPos || m_widgets.trayPos->TrayPos_set(position);
}

bool ReadyParam_SpitOpen_Pos_Control::PWCParam_Ready_Z_set(const PWCParam_Z_Pos& position)
{
    return !m_widgets.zPos || m_widgets.zPos->ZPos_set(position);
}
