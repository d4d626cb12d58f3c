#include "Cali_CheckNozzle_Container.h"

#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"

Cali_CheckNozzle_Container::Cali_CheckNozzle_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_CheckNozzle_Container::~Cali_CheckNozzle_Container()
{
    Notifier_Remove();
}

bool Cali_CheckNozzle_Container::Initialize()
{
    KLOG_SCOPE();
    m_page = nullptr;
    m_description = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
        return CaliPageFrame::Failure("controls");
    m_description = CaliPageFrame::Container_Build(m_pm, this, m_page,
                                                   Fendrake::CaliDescription().description_Cali_CheckNozzle().description_list());
    // The helper's grid is the container's only child.
    m_grid = dynamic_cast<GridLayoutUI*>(GetItemAt(0));
    Notifier_Add();
    return true;
}

bool Cali_CheckNozzle_Container::Initialize_Control()
{
    m_page = new Cali_CheckNozzle_Print_Control(m_pm);
    m_page->connect_RunAction(
        [this](int action, Cali_CheckNozzle_Print_Control* page, void*) { return Cali_CheckNozzle_Print_Control_RunAction(action, page); });
    return true;
}

bool Cali_CheckNozzle_Container::Cali_CheckNozzle_Print_Control_RunAction(int action, Cali_CheckNozzle_Print_Control*)
{
    if (action != 1 || !m_grid)
        return true;
    m_grid->Layout();
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    return true;
}

void Cali_CheckNozzle_Container::Notify(DuiLib::TNotifyUI&) {}
