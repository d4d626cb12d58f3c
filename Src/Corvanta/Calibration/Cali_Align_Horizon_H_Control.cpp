/*
 * Builds a tab page from a settings bar, a line and a per-head page, and connects the bar's action
 * signal straight to the page. SubType_Set has to come before Initialize, which creates the
 * controls first and the grid only once the page has accepted the sub-type.
 */
#include "Cali_Align_Horizon_H_Control.h"

#include "CCustomBoostLog.h"
#include "CaliHorizonUnidir_Common.h"
#include "CaliPageFrame.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizontal_Unidir_Head_Control.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

Cali_Align_Horizon_H_Control::Cali_Align_Horizon_H_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_subType(ECaliHorizonSubType::None)
{
}

Cali_Align_Horizon_H_Control::~Cali_Align_Horizon_H_Control()
{
    Notifier_Remove();
    // Children of a set-up that failed never reached the grid.
    CaliHorizonUnidir_Common::Orphans_Delete({m_page, m_separator, m_settingBar});
}

bool Cali_Align_Horizon_H_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        return Failure("controls");
    m_grid = CaliHorizonUnidir_Common::TabPage_Grid_create(m_settingBar, m_separator, m_page);
    // The surrounding container measures its grid after this call and needs the tab page to have
    // its size by then.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool Cali_Align_Horizon_H_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_settingBar = new Cali_Horizon_Setting_Control(m_pm);
    m_separator = CaliPageFrame::Separator_create();
    m_page = new Cali_Horizontal_Unidir_Head_Control(m_pm);
    // A refusal returns before the connection is made, so the bar never drives a page that was not
    // built.
    if (!m_page->Initialize(m_subType))
        return Failure("per-head page of sub-type " + std::to_string(static_cast<int>(m_subType)));
    // The handler captures the page and not the tab page, so it depends on nothing that could end
    // before the connection does.
    Cali_Horizontal_Unidir_Head_Control* page = m_page;
    // The page keeps the connection: it ends with the page.
    page->SettingBar_Connection_Keep(m_settingBar->connect_RunAction(
        [page](ISignal_RunAction::EActionType action) { return page->Cali_Horizon_Setting_Control_RunAction(action); }));
    return true;
}

void Cali_Align_Horizon_H_Control::Notify(DuiLib::TNotifyUI&) {}
