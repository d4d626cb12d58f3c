/*
 * Builds the wiper's container in one go from the constructor: the title and the move page are
 * created, then placed in a one-column grid, and the notifier is registered only after both steps
 * succeed. The page handles its own edits, so nothing is handled here.
 */
#include "MotorParam_Wiper_Control.h"

#include "CCustomBoostLog.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorContainer_Kit.h"
#include "MotorParam_Wiper_Move_Control.h"
#include "UIControls.h"

MotorParam_Wiper_Control::MotorParam_Wiper_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the wiper container is left empty";
        return;
    }
    Notifier_Add();
}

MotorParam_Wiper_Control::~MotorParam_Wiper_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_move);
}

bool MotorParam_Wiper_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = MotorContainer_Kit::title_create(m_pm, MotorContainer_Kit::suffix_of_string(501));
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    m_move = new MotorParam_Wiper_Move_Control(m_pm);
    // The result is deliberately not a condition: a page whose set-up fails still goes into the
    // grid, and only a missing title stops the build.
    m_move->Initialize();
    return true;
}

bool MotorParam_Wiper_Control::Initialize_Layout()
{
    m_grid = MotorContainer_Kit::grid_build(this, true, 1, {{m_title, true}, {m_move}});
    return true;
}

void MotorParam_Wiper_Control::Notify(DuiLib::TNotifyUI&) {}
