#include "PwcMoveY_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PwcMoveTray_Control.h"

PwcMoveY_Control::PwcMoveY_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcMoveY_Control::~PwcMoveY_Control()
{
    Notifier_Remove();
}

bool PwcMoveY_Control::Initialize()
{
    KLOG_SCOPE();
    GridLayoutUI* grid = PwcMove_Common::Rows_Create(m_pm, m_rows, PwcMove_Common::EUnit::Millimetre, PwcMove_Common::ELayout::YZ);
    if (!grid)
    {
        KLOG(Error) << "failure: the Y move editor";
        return false;
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PwcMoveY_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && msg.pSender == m_rows.styleCombo)
        PwcMoveTray_Control::MoveStyle_Changed(m_rows);
}

bool PwcMoveY_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<CPWCParam_Move_Y*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a Y move step";
        return false;
    }
    move->m_moveStyle = PwcMove_Common::Style_Get(m_rows);
    move->m_distance_mm = m_rows.distance.float_get(0.0f);
    move->m_targetPos_mm = m_rows.target.float_get(0.0f);
    return true;
}

bool PwcMoveY_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const CPWCParam_Move_Y*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a Y move step";
        return false;
    }
    PwcMove_Common::Move_Show(m_rows, move->moveStyle(), move->distance_mm(), move->targetPos_mm());
    return true;
}
