#include "ReadyParamPos_Common.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"

bool ReadyParamPos_Common::Widgets_Create(DuiLib::CPaintManagerUI* pm, SWidgets& widgets, const std::wstring& title,
                                          const std::function<bool(ISignal_RunAction::EActionType)>& forward)
{
    KLOG_SCOPE();
    widgets = SWidgets{};
    widgets.groupBox = GroupBoxUI_Custom::create_instance(pm, title);
    if (!widgets.groupBox)
    {
        KLOG(Error) << "failure: the position group box";
        return false;
    }
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axes.AxisCommon_z().zEnable)
    {
        widgets.zPos = new PWCParam_Z_Pos_Control(pm);
        widgets.zPos->connect_RunAction(forward);
    }
    if (axes.AxisCommon_tray().motor_exist)
    {
        widgets.trayPos = new PWCParam_Tray_Pos_Control(pm);
        widgets.trayPos->connect_RunAction(forward);
    }
    return true;
}

GridLayoutUI* ReadyParamPos_Common::Grid_Create(const SWidgets& widgets)
{
    auto* grid = new GridLayoutUI(1);
    // An editor that was not made takes no cell.
    grid->AddData(widgets.zPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(widgets.trayPos, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return grid;
}

void ReadyParamPos_Common::Notifier_list(const SWidgets& widgets, std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (widgets.zPos)
        list.push_back(widgets.zPos);
    if (widgets.trayPos)
        list.push_back(widgets.trayPos);
}
