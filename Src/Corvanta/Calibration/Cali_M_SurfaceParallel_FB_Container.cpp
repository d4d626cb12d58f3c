/*
 * Puts the page, its description box and their grid into one container; construction only keeps
 * the paint manager, and Initialize does the building and registers last.
 */
#include "Cali_M_SurfaceParallel_FB_Container.h"

#include "CaliPageFrame.h"
#include "Cali_M_SurfaceParallel_FB_Control.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "SDescription_Cali.h"
#include "Serialize_CaliDescription.h"

Cali_M_SurfaceParallel_FB_Container::Cali_M_SurfaceParallel_FB_Container(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm)
{
}

Cali_M_SurfaceParallel_FB_Container::~Cali_M_SurfaceParallel_FB_Container()
{
    Notifier_Remove();
}

bool Cali_M_SurfaceParallel_FB_Container::Initialize()
{
    m_page = new Cali_M_SurfaceParallel_FB_Control(m_pm);
    m_description = CaliPageFrame::Container_Build(
        m_pm, this, m_page, Fendrake::CaliDescription().description_Cali_M_SurfaceParallel_FB().description_list());
    // Container_Build returns the description box, so the grid is fetched as this container's last
    // item; the cast gives null if that item is of another type.
    m_grid = dynamic_cast<GridLayoutUI*>(GetItemAt(GetCount() - 1));
    Notifier_Add();
    return true;
}

void Cali_M_SurfaceParallel_FB_Container::Notify(DuiLib::TNotifyUI&) {}
