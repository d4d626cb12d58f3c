#include "PWCParam_Z_Pos_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "GC_Helper.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "GridLayoutUI.h"

PWCParam_Z_Pos_Control::PWCParam_Z_Pos_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PWCParam_Z_Pos_Control::~PWCParam_Z_Pos_Control()
{
    Notifier_Remove();
}

bool PWCParam_Z_Pos_Control::Initialize()
{
    KLOG_SCOPE();
    // Without the Z axis nothing is fetched or made; the empty grid still stands.
    if (!GC_Helper::AxisParam().AxisCommon_z().zEnable)
    {
        auto* empty = new GridLayoutUI(2);
        empty->Margins(0, 0, 0, 0);
        Add(empty);
        Notifier_Add();
        return true;
    }
    if (!Info_PWCParam_Z_Pos::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the Z position texts";
    GridLayoutUI* grid = PwcPos_Common::Widgets_Create(
        m_pm, m_widgets, {m_displayData.positionText, m_displayData.moveStyles, m_displayData.targetPositionText}, false, true);
    if (!grid)
    {
        KLOG(Error) << "failure: the Z position editor";
        return false;
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PWCParam_Z_Pos_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!PwcPos_Common::Change_Taken(m_widgets, msg))
        return;
    // Raised before the edit follows the style, so that a host storing on it reads the values first.
    invoke_RunAction(EActionType_DataChanged);
    PwcPos_Common::Target_Enable(m_widgets);
}

bool PWCParam_Z_Pos_Control::Param_Get(PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: a step record is no Z position";
    return false;
}

bool PWCParam_Z_Pos_Control::Param_Set(const PWCParam_Base*)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: a step record is no Z position";
    return false;
}

bool PWCParam_Z_Pos_Control::ZPos_set(const PWCParam_Z_Pos& position)
{
    if (!m_widgets.styleCombo)
        return true;
    PwcPos_Common::Style_Show(m_widgets, static_cast<int>(position.moveStyle()));
    m_widgets.target.show_float(position.targetPos_mm());
    PwcPos_Common::Target_Enable(m_widgets);
    return true;
}

bool PWCParam_Z_Pos_Control::ZPos_get(PWCParam_Z_Pos& position)
{
    if (!m_widgets.styleCombo)
        return true;
    position.m_moveStyle = EAxisPosition(PwcPos_Common::Style_Get(m_widgets));
    position.m_targetPos_mm = m_widgets.target.float_get(0.0f);
    return true;
}

void PWCParam_Z_Pos_Control::Enable_set(bool enable)
{
    PwcPos_Common::Enable_set(m_widgets, enable);
}
