#include "Cali_Setting_HeadSpace_Container.h"

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CartUnitPos_Control.h"
#include "Cali_Setting_HeadSpace_Control.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

namespace
{
constexpr int headSpaceContainer_ScrollBar = 16;
} // namespace

Cali_Setting_HeadSpace_Container::Cali_Setting_HeadSpace_Container(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm) {}

Cali_Setting_HeadSpace_Container::~Cali_Setting_HeadSpace_Container()
{
    Notifier_Remove();
}

bool Cali_Setting_HeadSpace_Container::Initialize()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_tab = new Cali_Setting_HeadSpace_Control(pm);
    m_tab->connect_RunAction([this](int action, Cali_Setting_HeadSpace_Control*, void*) { return Cali_Setting_HeadSpace_Control_RunAction(action); });
    m_cartUnitPos = new CartUnitPos_Control(pm);
    // A drawing without heads is shown empty, at its size all the same.
    m_cartUnitPos->Initialize();
    const SDrawCartUnitParam& look = GC_Helper::CartUnit().drawCartUnitParam();
    DUI_Helper::set_fixed_size(m_cartUnitPos, SIZE{look.width, look.height});

    SetInset(RECT{0, 0, 0, 0});
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, headSpaceContainer_ScrollBar);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, headSpaceContainer_ScrollBar);
    m_grid->AddData(m_tab, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_grid->AddData(m_cartUnitPos, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    m_grid->ColumnCount(m_grid->DataCount());
    Add(m_grid);
    Notifier_Add();
    return true;
}

void Cali_Setting_HeadSpace_Container::Notify(DuiLib::TNotifyUI&) {}

bool Cali_Setting_HeadSpace_Container::Cali_Setting_HeadSpace_Control_RunAction(int action)
{
    if (!m_tab || !m_cartUnitPos)
        return true;
    if (action == Cali_Setting_HeadSpace_Control::Action_HorizontalNames)
    {
        m_cartUnitPos->heads_markTopEdge.clear();
        m_cartUnitPos->heads_markLeftEdge = m_tab->headNames_horizontal();
    }
    else if (action == Cali_Setting_HeadSpace_Control::Action_VerticalNames)
    {
        m_cartUnitPos->heads_markLeftEdge.clear();
        m_cartUnitPos->heads_markTopEdge = m_tab->headNames_vertical();
    }
    else
        return true;
    m_cartUnitPos->custom_refresh();
    return true;
}
