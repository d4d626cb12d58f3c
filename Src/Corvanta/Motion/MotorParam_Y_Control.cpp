/*
 * Creates the title and the pages that the access level opens, then arranges them in a two-column
 * grid. Pages that are not opened stay null and are still named in the grid's list, so the layout
 * step needs no access checks of its own.
 */
#include "MotorParam_Y_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DUI_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorContainer_Kit.h"
#include "MotorParam_Y_Distance_Control.h"
#include "MotorParam_Y_GearRatio_Control.h"
#include "MotorParam_Y_MoveCondition_Control.h"
#include "MotorParam_Y_Move_Control.h"
#include "UIControls.h"

MotorParam_Y_Control::MotorParam_Y_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y_Control::~MotorParam_Y_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_gearRatio, m_move, m_distance, m_moveCondition);
}

bool MotorParam_Y_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = MotorContainer_Kit::title_create(m_pm, L"(Y)");
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    // This page builds and registers itself in its constructor, so no Initialize call follows,
    // unlike the move and distance pages below.
    m_gearRatio = new MotorParam_Y_GearRatio_Control(m_pm, EMotorId::Y);
    if (MotorContainer_Kit::permitted(11))
    {
        m_move = new MotorParam_Y_Move_Control(m_pm);
        m_move->Initialize();
    }
    if (MotorContainer_Kit::permitted(12))
    {
        m_distance = new MotorParam_Y_Distance_Control(m_pm);
        m_distance->Initialize();
    }
    // The first field of the move conditions says whether they are in use.
    if (MotorContainer_Kit::permitted(13) && GC_Helper::AxisParam().MoveCondition_y().reserve)
        m_moveCondition = new MotorParam_Y_MoveCondition_Control(m_pm);
    return true;
}

bool MotorParam_Y_Control::Initialize_Layout()
{
    m_grid = MotorContainer_Kit::grid_build(
        this, false, 2, {{m_title, true}, {m_gearRatio, true}, {m_move, true}, {m_distance}, {m_moveCondition}});
    // The fixed size comes from the finished grid, so this has to follow grid_build. The container
    // around this control measures its own grid afterwards and relies on it.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

void MotorParam_Y_Control::Notify(DuiLib::TNotifyUI&) {}
