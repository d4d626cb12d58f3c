/*
 * Places the Y pages and an optional description side by side in a scrolling grid and takes that
 * grid's size as its own. Initialize also acts as the owner of the Y pages and runs their steps in
 * the required order: controls, layout, notifier.
 */
#include "MotorParam_Y_Container.h"

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorParam_Y_Control.h"
#include "SDescription_Cali.h"
#include "Serialize_CaliDescription.h"

MotorParam_Y_Container::MotorParam_Y_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y_Container::~MotorParam_Y_Container()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_yControl, m_description);
}

bool MotorParam_Y_Container::Initialize()
{
    KLOG_SCOPE();
    m_yControl = new MotorParam_Y_Control(m_pm);
    if (!m_yControl->Initialize_Control() || !m_yControl->Initialize_Layout())
    {
        KLOG(Error) << "failure: the Y pages";
        // Nothing has been added to the container yet, so the Y pages have no parent here and are
        // left to the destructor's discard call.
        return false;
    }
    m_yControl->Notifier_Add();
    const std::vector<SDescription_Cali_Common>& descriptions =
        Fendrake::CaliDescription().description_Cali_StepPrepare().description_list();
    if (!descriptions.empty())
        m_description = new DescriptionControl_Cali_Multiple(m_pm, descriptions);

    SetInset(RECT{0, 0, 0, 0});
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    m_grid->AddData(m_yControl, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_grid->AddData(m_description, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // One row: the description stands to the right of the Y pages.
    m_grid->ColumnCount(m_grid->DataCount());
    // The size is read only after the entries are in and the column count is final, since both
    // decide how large the grid wants to be.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

void MotorParam_Y_Container::Notify(DuiLib::TNotifyUI&) {}
