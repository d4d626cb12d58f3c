#include "OtherInfo_Control.h"

#include <vector>

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CombineSetting_1_Control.h"
#include "CombineSetting_2_Control.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PrintParam_1_Control.h"
#include "SettingsHost_Kit.h"
#include "SoftPassword.h"
#include "StelvarRip_Control.h"
#include "WhiteInkSetting_Control.h"

OtherInfo_Control::OtherInfo_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

OtherInfo_Control::~OtherInfo_Control()
{
    Notifier_Remove();
}

bool OtherInfo_Control::Initialize()
{
    KLOG_SCOPE();
    // Built once: a second call would make a second set of sub-pages.
    if (m_grid)
        return true;
    Initialize_Control();
    m_grid = new GridLayoutUI(3);
    m_grid->SetChildPadding(8);
    m_grid->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_grid, 16);
    for (DuiLib::CControlUI* page : std::vector<DuiLib::CControlUI*>{m_printParam, m_combine1, m_combine2, m_rip, m_whiteInk})
    {
        if (page)
            m_grid->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool OtherInfo_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_printParam = new PrintParam_1_Control(m_pm);
    if (!m_printParam->Initialize())
        SettingsHost_Kit::page_setupFailed("PrintParam_1_Control");
    m_combine1 = new CombineSetting_1_Control(m_pm);
    if (!m_combine1->Initialize())
        SettingsHost_Kit::page_setupFailed("CombineSetting_1_Control");
    // Function 39: the second combined settings page.
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(39)))
    {
        m_combine2 = new CombineSetting_2_Control(m_pm);
        if (!m_combine2->Initialize())
            SettingsHost_Kit::page_setupFailed("CombineSetting_2_Control");
    }
    if (GC_Helper::BasicConfig().stelvarRipParam().enable())
        m_rip = new StelvarRip_Control(m_pm);
    m_whiteInk = new WhiteInkSetting_Control(m_pm);
    return true;
}

void OtherInfo_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    SettingsHost_Kit::grid_fill(this, m_grid, rc, bNeedInvalidate);
}

void OtherInfo_Control::Notify(DuiLib::TNotifyUI&) {}
