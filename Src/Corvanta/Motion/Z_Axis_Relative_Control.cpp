#include "Z_Axis_Relative_Control.h"

#include "BI_Helper.h"
#include "CSerialize_AxisParam.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "SoftPassword.h"
#include "ZAxis_Measure_Control.h"
#include "ZAxis_Move_Control.h"
#include "ZAxis_Other_Control.h"

namespace
{
// The access function of the Z other page.
constexpr int32_t ZAxisRelative_OtherPageFunction = 6;
} // namespace

Z_Axis_Relative_Control::Z_Axis_Relative_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize_Control();
}

Z_Axis_Relative_Control::~Z_Axis_Relative_Control()
{
    Notifier_Remove();
}

void Z_Axis_Relative_Control::Initialize_Control()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_pages.push_back(new ZAxis_Move_Control(pm));
    m_measure = new ZAxis_Measure_Control(pm);
    m_measure->Initialize();
    m_measure->SetVisible(GC_Helper::AxisParam().AxisCommon_z().dualTubeSensorMode == 0);
    m_pages.push_back(m_measure);
    if (BI_Helper::SoftPassword_get().permit_function(static_cast<EFunctionId>(ZAxisRelative_OtherPageFunction)))
    {
        auto* other = new ZAxis_Other_Control(pm);
        other->connect_RunAction([this](int action, ZAxis_Other_Control*, void*) { return ZAxis_Other_Control_RunAction(action); });
        m_pages.push_back(other);
    }
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->SetInset(RECT{0, 0, 0, 0});
    for (DuiLib::CControlUI* page : m_pages)
        m_grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid_fit();
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    Add(m_grid);
    Notifier_Add();
}

void Z_Axis_Relative_Control::grid_fit()
{
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
}

bool Z_Axis_Relative_Control::ZAxis_Other_Control_RunAction(int)
{
    if (!m_measure)
        return true;
    m_measure->SetVisible(GC_Helper::AxisParam().AxisCommon_z().dualTubeSensorMode == 0);
    // The column closes up over a hidden page.
    grid_fit();
    return true;
}
