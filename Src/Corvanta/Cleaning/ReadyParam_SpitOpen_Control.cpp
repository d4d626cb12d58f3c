#include "ReadyParam_SpitOpen_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"
#include "ReadyParam_AbsorbInk_Control.h"
#include "ReadyParam_Spit_Control.h"

ReadyParam_SpitOpen_Control::ReadyParam_SpitOpen_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_SpitOpen_Control::~ReadyParam_SpitOpen_Control()
{
    Notifier_Remove();
}

bool ReadyParam_SpitOpen_Control::Initialize()
{
    KLOG_SCOPE();
    const auto forward = [this](EActionType action) { return SubControl_RunAction(action); };
    m_spit = new ReadyParam_Spit_Control(m_pm);
    m_spit->connect_RunAction(forward);
    m_absorbInk = new ReadyParam_AbsorbInk_Control(m_pm);
    m_absorbInk->connect_RunAction(forward);

    auto* grid = new GridLayoutUI(1);
    grid->SetChildPadding(8);
    grid->SetInset({0, 0, 0, 0});
    grid->AddData(m_spit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(m_absorbInk, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

void ReadyParam_SpitOpen_Control::Notify(DuiLib::TNotifyUI&)
{
}

bool ReadyParam_SpitOpen_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    list.push_back(m_spit);
    list.push_back(m_absorbInk);
    return true;
}

bool ReadyParam_SpitOpen_Control::SubControl_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

bool ReadyParam_SpitOpen_Control::DataParam_Get(PWCParam_Ready_SpitOpen& spitOpen, PWCParam_Ready_AbsorbInk& absorbInk)
{
    KLOG_SCOPE();
    PWCParam_Ready_Spit spit;
    if (!m_spit->DataParam_Get(spit))
    {
        KLOG(Error) << "failure: the spit part";
        return false;
    }
    spitOpen.m_spit = spit;
    PWCParam_Ready_AbsorbInk absorb;
    if (!m_absorbInk->DataParam_Get(absorb))
    {
        KLOG(Error) << "failure: the absorb-ink part";
        return false;
    }
    absorbInk = absorb;
    return true;
}

bool ReadyParam_SpitOpen_Control::DataParam_Set(const PWCParam_Ready_SpitOpen& spitOpen, const PWCParam_Ready_AbsorbInk& absorbInk)
{
    KLOG_SCOPE();
    if (!m_spit->DataParam_Set(spitOpen.pwcParam_Ready_Spit()) || !m_absorbInk->DataParam_Set(absorbInk))
    {
        KLOG(Error) << "failure: the spit-on record was not shown";
        return false;
    }
    return true;
}
