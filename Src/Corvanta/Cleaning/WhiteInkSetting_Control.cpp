/*
 * Stacks a title and two self-contained groups in a one-column grid and sizes itself to fit them.
 * Each group loads, stores and sends its own values, so this control holds no settings and passes
 * none between them.
 */
#include "WhiteInkSetting_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "UIControls.h"
#include "WhiteInkRoad_loop_Control.h"
#include "WhiteInk_stir_Control.h"

WhiteInkSetting_Control::WhiteInkSetting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

WhiteInkSetting_Control::~WhiteInkSetting_Control()
{
    Notifier_Remove();
}

bool WhiteInkSetting_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringConnect({496, 208}));
    // Without a title the page stays empty: neither the groups nor the grid are made, and both
    // group getters return null.
    if (!m_title)
    {
        KLOG(Error) << "failure: the white-ink title";
        return false;
    }
    m_stir = new WhiteInk_stir_Control(m_pm);
    m_loop = new WhiteInkRoad_loop_Control(m_pm);
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_stir, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_grid->AddData(m_loop, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    // The preferred size counts the cells added so far, so both groups must already be in the
    // grid.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

void WhiteInkSetting_Control::Notify(DuiLib::TNotifyUI&)
{
}
