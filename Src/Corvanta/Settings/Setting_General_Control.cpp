#include "Setting_General_Control.h"

#include <vector>

#include "Advanced_Other_Control.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "FeatherConfig_Control.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InkStripe_Control.h"
#include "PreStepParam_Control.h"
#include "Preference_Control.h"
#include "Serialize_UVParam.h"
#include "SettingsHost_Kit.h"
#include "UVSetting_Control.h"

Setting_General_Control::Setting_General_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    SetInset(RECT{0, 0, 0, 0});
    Initialize_Control();
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(8, 8);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    for (DuiLib::CControlUI* page :
         std::vector<DuiLib::CControlUI*>{m_inkStripe, m_uv, m_preference, m_feather, m_preStep, m_advancedOther})
    {
        if (page)
            m_grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    // The grid fills the page and scrolls its sub-pages (a size fixed to its content would reach
    // past a page smaller than that and leave the scroll bars nothing to do).
    Add(m_grid);
    Notifier_Add();
}

Setting_General_Control::~Setting_General_Control()
{
    Notifier_Remove();
}

bool Setting_General_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_feather = new FeatherConfig_Control(m_pm);
    if (!m_feather->Initialize())
        SettingsHost_Kit::page_setupFailed("FeatherConfig_Control");
    m_preference = new Preference_Control(m_pm);
    if (GC_Helper::UVParam().UVCommonParam().uvExist)
        m_uv = new UVSetting_Control(m_pm);
    m_inkStripe = new InkStripe_Control(m_pm);
    m_preStep = new PreStepParam_Control(m_pm);
    if (!m_preStep->Initialize())
        SettingsHost_Kit::page_setupFailed("PreStepParam_Control");
    // The page builds its controls; its owner lays it out and registers it.
    m_advancedOther = new Advanced_Other_Control(m_pm);
    if (!m_advancedOther->Built())
        SettingsHost_Kit::page_setupFailed("Advanced_Other_Control");
    DUI_Helper::SetBkImage_Common_Setting_Control(m_advancedOther);
    if (m_advancedOther->Initialize_Layout() && m_advancedOther->Grid_Get())
    {
        DUI_Helper::set_fixed_size(m_advancedOther, m_advancedOther->Grid_Get()->PreferredContainerSize());
        m_advancedOther->Add(m_advancedOther->Grid_Get());
    }
    m_advancedOther->Notifier_Add();
    return true;
}

void Setting_General_Control::Notify(DuiLib::TNotifyUI&) {}
