#include "PwcMoveX_Control.h"

#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PwcMoveTray_Control.h"

PwcMoveX_Control::PwcMoveX_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcMoveX_Control::~PwcMoveX_Control()
{
    Notifier_Remove();
}

bool PwcMoveX_Control::Initialize()
{
    KLOG_SCOPE();
    GridLayoutUI* grid = PwcMove_Common::Rows_Create(m_pm, m_rows, PwcMove_Common::EUnit::Millimetre, PwcMove_Common::ELayout::X);
    if (!grid)
    {
        KLOG(Error) << "failure: the X move editor";
        return false;
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void PwcMoveX_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender && msg.pSender == m_rows.styleCombo)
        PwcMoveTray_Control::MoveStyle_Changed(m_rows);
}

bool PwcMoveX_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<CPWCParam_Move_X*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a X move step";
        return false;
    }
    move->m_moveStyle = PwcMove_Common::Style_Get(m_rows);
    move->m_distance_mm = m_rows.distance.float_get(0.0f);
    move->m_targetPos_mm = m_rows.target.float_get(0.0f);
    return true;
}

bool PwcMoveX_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const CPWCParam_Move_X*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a X move step";
        return false;
    }
    PwcMove_Common::Move_Show(m_rows, move->moveStyle(), move->distance_mm(), move->targetPos_mm());
    return true;
}
