/*
 * Stacks the basic step pages in one column and puts the description panel in a second one.
 * Initialize_Control makes the pages and the panel that Initialize_Layout then places, so the two
 * run in that order, and the creator registers the container last.
 */
#include "Cali_StepBasic_Container_Control.h"

#include "CSerialize_AxisParam.h"
#include "Cali_Step_Basic_Control.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "EMotorId.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"

Cali_StepBasic_Container_Control::Cali_StepBasic_Container_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_StepBasic_Container_Control::~Cali_StepBasic_Container_Control()
{
    Notifier_Remove();
}

bool Cali_StepBasic_Container_Control::Initialize_Control()
{
    m_pages.push_back(new Cali_Step_Basic_Control(m_pm, EMotorId::Y));
    // The first motor's page is made without a test; this one depends on the axis parameters at
    // the moment of the call.
    if (GC_Helper::AxisParam().AxisCommon_y2().motor_exist)
        m_pages.push_back(new Cali_Step_Basic_Control(m_pm, EMotorId::Y2));
    const std::vector<SDescription_Cali_Common>& descriptions = Fendrake::CaliDescription().description_Cali_StepBasic().description_list();
    // With an empty list m_description stays null, and Initialize_Layout hands it to the grid
    // either way.
    if (!descriptions.empty())
        m_description = new DescriptionControl_Cali_Multiple(m_pm, descriptions);
    return true;
}

bool Cali_StepBasic_Container_Control::Initialize_Layout()
{
    m_grid_main = new GridLayoutUI(2);
    m_grid_main->Spacing(4, 4);
    m_grid_main->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid_main, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid_main, 16);

    m_grid_pages = new GridLayoutUI(1);
    m_grid_pages->Spacing(4, 4);
    m_grid_pages->Margins(0, 0, 0, 0);
    for (Cali_Step_Basic_Control* page : m_pages)
        m_grid_pages->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, false, false);
    // Measured after the last page is in the stack, so that both pages count when there are two.
    DUI_Helper::set_fixed_size(m_grid_pages, m_grid_pages->PreferredContainerSize());

    m_grid_main->AddData(m_grid_pages, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // No panel: the stack stands alone.
    m_grid_main->AddData(m_description, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    Add(m_grid_main);
    return true;
}

void Cali_StepBasic_Container_Control::Notify(DuiLib::TNotifyUI&) {}
