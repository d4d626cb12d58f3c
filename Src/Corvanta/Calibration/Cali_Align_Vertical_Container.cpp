/*
 * Puts the vertical alignment stack beside its description box. The constructor only keeps the
 * paint manager, so there is nothing to show until Initialize has run.
 */
#include "Cali_Align_Vertical_Container.h"

#include "CaliPageFrame.h"
#include "Cali_Align_Vertical_Control.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"
#include "Serialize_CaliDescription.h"

Cali_Align_Vertical_Container::Cali_Align_Vertical_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Cali_Align_Vertical_Container::~Cali_Align_Vertical_Container()
{
    Notifier_Remove();
}

bool Cali_Align_Vertical_Container::Initialize()
{
    m_control = new Cali_Align_Vertical_Control(m_pm);
    m_description = CaliPageFrame::Container_Build(m_pm, this, m_control,
                                                   Fendrake::CaliDescription().description_Cali_headVerPos().description_list());
    // Container_Build returns the panel, not the grid, but adds the grid last, so it is picked up
    // from the end of the container.
    m_grid = dynamic_cast<GridLayoutUI*>(GetItemAt(GetCount() - 1));
    Notifier_Add();
    return true;
}

void Cali_Align_Vertical_Container::Notify(DuiLib::TNotifyUI&) {}
