#include "PWCParam_Tray_Pos_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "GridLayoutUI.h"

PWCParam_Tray_Pos_Control::PWCParam_Tray_Pos_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PWCParam_Tray_Pos_Control::~PWCParam_Tray_Pos_Control()
{
    Notifier_Remove();
}

bool PWCParam_Tray_Pos_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_PWCParam_Tray_Pos::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the tray position texts";
    GridLayoutUI* grid = PwcPos_Common::Widgets_Create(
        m_pm, m_widgets, {m_displayData.positionText, m_displayData.moveStyles, m_displayData.targetPositionText}, true, false);
    if (!grid)
    {
        KLOG(Error) << "failure: the tray position editor";
        return false;
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PWCParam_Tray_Pos_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!PwcPos_Common::Change_Taken(m_widgets, msg))
        return;
    // Raised before the edit follows the style, so that a host storing on it reads the values first.
    invoke_RunAction(EActionType_DataChanged);
    PwcPos_Common::Target_Enable(m_widgets);
}

bool PWCParam_Tray_Pos_Control::Param_Get(PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: a step record is no tray position";
    return false;
}

bool PWCParam_Tray_Pos_Control::Param_Set(const PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: a step record is no tray position";
    return false;
}

bool PWCParam_Tray_Pos_Control::TrayPos_set(const PWCParam_Tray_Pos& position)
{
    PwcPos_Common::Style_Show(m_widgets, static_cast<int>(position.moveStyle()));
    m_widgets.target.show_int32(position.targetPos_pulse());
    PwcPos_Common::Target_Enable(m_widgets);
    return true;
}

bool PWCParam_Tray_Pos_Control::TrayPos_get(PWCParam_Tray_Pos& position)
{
    position.m_moveStyle = EAxisPosition(PwcPos_Common::Style_Get(m_widgets));
    position.m_targetPos_pulse = m_widgets.target.int32_get(0);
    return true;
}

void PWCParam_Tray_Pos_Control::Enable_set(bool enable)
{
    PwcPos_Common::Enable_set(m_widgets, enable);
}
