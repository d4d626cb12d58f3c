/*
 * Builds one column from a title and up to three child pages. The access checks decide which pages
 * are created at all; one that is not permitted stays a null pointer and is handed to the grid as
 * such. The gear ratio page builds itself in its constructor, while the other two need their
 * Initialize call here.
 */
#include "MotorParam_Z_Control.h"

#include "CCustomBoostLog.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorContainer_Kit.h"
#include "MotorParam_Z_Distance_Control.h"
#include "MotorParam_Z_GearRatio_Control.h"
#include "MotorParam_Z_Move_Control.h"
#include "UIControls.h"

MotorParam_Z_Control::MotorParam_Z_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Z_Control::~MotorParam_Z_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_gearRatio, m_move, m_distance);
}

bool MotorParam_Z_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = MotorContainer_Kit::title_create(m_pm, L"(Z)");
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    m_gearRatio = new MotorParam_Z_GearRatio_Control(m_pm);
    if (MotorContainer_Kit::permitted(15))
    {
        m_move = new MotorParam_Z_Move_Control(m_pm);
        m_move->Initialize();
    }
    if (MotorContainer_Kit::permitted(16))
    {
        m_distance = new MotorParam_Z_Distance_Control(m_pm);
        m_distance->Initialize();
    }
    return true;
}

bool MotorParam_Z_Control::Initialize_Layout()
{
    // Runs after Initialize_Control, because the list takes the pointers as they are now.
    m_grid = MotorContainer_Kit::grid_build(this, true, 1, {{m_title, true}, {m_gearRatio}, {m_move}, {m_distance}});
    return true;
}

void MotorParam_Z_Control::Notify(DuiLib::TNotifyUI&) {}
