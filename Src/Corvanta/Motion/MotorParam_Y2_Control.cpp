/*
 * Works in two steps: Initialize_Control creates the title and the child pages as members, and
 * Initialize_Layout then hands those members to a one-column grid. The move page is created only
 * when function 14 is permitted, so its pointer may still be null when the grid is built.
 */
#include "MotorParam_Y2_Control.h"

#include "CCustomBoostLog.h"
#include "EMotorId.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorContainer_Kit.h"
#include "MotorParam_Y2_Move_Control.h"
#include "MotorParam_Y_GearRatio_Control.h"
#include "UIControls.h"

MotorParam_Y2_Control::MotorParam_Y2_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y2_Control::~MotorParam_Y2_Control()
{
    // Unregistering comes first, before the pages this object holds are discarded.
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_gearRatio, m_move);
}

bool MotorParam_Y2_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = MotorContainer_Kit::title_create(m_pm, L"(Y2)");
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    m_gearRatio = new MotorParam_Y_GearRatio_Control(m_pm, EMotorId::Y2);
    if (MotorContainer_Kit::permitted(14))
    {
        m_move = new MotorParam_Y2_Move_Control(m_pm);
        m_move->Initialize();
    }
    return true;
}

bool MotorParam_Y2_Control::Initialize_Layout()
{
    m_grid = MotorContainer_Kit::grid_build(this, true, 1, {{m_title, true}, {m_gearRatio, true}, {m_move, true}});
    return true;
}

void MotorParam_Y2_Control::Notify(DuiLib::TNotifyUI&) {}
