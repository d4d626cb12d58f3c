/*
 * Assembles the X motor's container from a title and up to four pages, then places them in a
 * two-column grid. Creation must come before layout, because the grid takes the pointers that
 * creation filled in. The constructor does neither and does not register the notifier, while the
 * destructor unregisters and passes on the children that may have no parent.
 */
#include "MotorParam_X_Control.h"

#include "CCustomBoostLog.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorContainer_Kit.h"
#include "MotorParam_X_Distance_Control.h"
#include "MotorParam_X_GearRatio_Control.h"
#include "MotorParam_X_Move_Control.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "UIControls.h"

MotorParam_X_Control::MotorParam_X_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_X_Control::~MotorParam_X_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_gearRatio, m_printSpeed, m_move, m_distance);
}

bool MotorParam_X_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = MotorContainer_Kit::title_create(m_pm, L"(X)");
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    // A page whose set-up fails is shown as far as it was built; it logs its own failure.
    m_gearRatio = new MotorParam_X_GearRatio_Control(m_pm);
    // A page the access level does not open is never created and its pointer stays null, which the
    // layout and the destructor both pass on as it is.
    if (MotorContainer_Kit::permitted(8))
        m_printSpeed = new MotorParam_X_PrintSpeed_Control(m_pm);
    if (MotorContainer_Kit::permitted(9))
    {
        m_move = new MotorParam_X_Move_Control(m_pm);
        m_move->Initialize();
    }
    if (MotorContainer_Kit::permitted(10))
    {
        m_distance = new MotorParam_X_Distance_Control(m_pm);
        m_distance->Initialize();
    }
    return true;
}

bool MotorParam_X_Control::Initialize_Layout()
{
    m_grid = MotorContainer_Kit::grid_build(
        this, true, 2, {{m_title, true}, {m_gearRatio}, {m_printSpeed}, {m_move, true}, {m_distance, true}});
    return true;
}

void MotorParam_X_Control::Notify(DuiLib::TNotifyUI&) {}
