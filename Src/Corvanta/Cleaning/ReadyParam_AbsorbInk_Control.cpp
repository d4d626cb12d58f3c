#include "ReadyParam_AbsorbInk_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "PwcPurgeInk_Control.h"

ReadyParam_AbsorbInk_Control::ReadyParam_AbsorbInk_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_AbsorbInk_Control::~ReadyParam_AbsorbInk_Control()
{
    Notifier_Remove();
}

bool ReadyParam_AbsorbInk_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_ReadyParam_AbsorbInk::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the absorb-ink texts";
    m_enableCheck = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.enableText);
    m_durationLabel = DUI_Helper::label_create(m_pm, m_displayData.durationText, true);
    m_durationEdit = EditUI_Custom::create_instance(m_pm);
    m_purgeInk = new PwcPurgeInk_Control(m_pm);
    m_purgeInk->connect_RunAction([this](EActionType action) { return PurgeInk_RunAction(action); });
    m_intervalLabel = DUI_Helper::label_create(m_pm, m_displayData.intervalText, true);
    m_intervalEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_enableCheck || !m_durationLabel || !m_durationEdit || !m_intervalLabel || !m_intervalEdit)
    {
        KLOG(Error) << "failure: the absorb-ink page's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_durationLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_intervalLabel);
    m_duration = EditShownValue(m_durationEdit, EditShownValue::Form_Plain(0));
    m_interval = EditShownValue(m_intervalEdit, EditShownValue::Form_Plain(0));

    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->AddData(m_enableCheck, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false, 2, 1);
    grid->AddData(m_durationLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_durationEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(m_intervalLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_intervalEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(m_purgeInk, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool ReadyParam_AbsorbInk_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_purgeInk)
        list.push_back(m_purgeInk);
    return true;
}

void ReadyParam_AbsorbInk_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || !m_enableCheck)
        return;
    // An edit left as shown stands for the stored value: nothing to store.
    const bool edited = msg.sType == DUI_MSGTYPE_KILLFOCUS && ((msg.pSender == m_durationEdit && m_duration.changed()) ||
                                                               (msg.pSender == m_intervalEdit && m_interval.changed()));
    const bool switched = msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_enableCheck;
    if (!edited && !switched)
        return;
    invoke_RunAction(EActionType_DataChanged);
    Enable_Update();
}

bool ReadyParam_AbsorbInk_Control::PurgeInk_RunAction(EActionType action)
{
    if (action != EActionType_DataChanged)
        return true;
    invoke_RunAction(EActionType_DataChanged);
    Enable_Update();
    return true;
}

void ReadyParam_AbsorbInk_Control::Enable_Update()
{
    if (!m_enableCheck)
        return;
    const bool enable = m_enableCheck->GetCheck();
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_durationLabel), static_cast<DuiLib::CControlUI*>(m_durationEdit),
                                        static_cast<DuiLib::CControlUI*>(m_intervalLabel),
                                        static_cast<DuiLib::CControlUI*>(m_intervalEdit)})
        control->SetEnabled(enable);
    if (m_purgeInk)
    {
        for (const auto& unit : m_purgeInk->Units_Get())
            unit.second->SetEnabled(enable);
    }
}

bool ReadyParam_AbsorbInk_Control::DataParam_Get(PWCParam_Ready_AbsorbInk& record)
{
    KLOG_SCOPE();
    if (!m_enableCheck || !m_purgeInk)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    record.m_enable = m_enableCheck->GetCheck();
    // The head protection cannot run a purge of no time or every 0 seconds.
    record.m_interval_s = std::max(1, m_interval.int32_get(0));
    CPWCParam_PurgeInk purge;
    if (!m_purgeInk->Param_Get(&purge))
    {
        KLOG(Error) << "failure: the purge units";
        return false;
    }
    record.m_purge = purge;
    record.m_duration_ms = std::max(1, m_duration.int32_get(0));
    return true;
}

bool ReadyParam_AbsorbInk_Control::DataParam_Set(const PWCParam_Ready_AbsorbInk& record)
{
    KLOG_SCOPE();
    if (!m_enableCheck || !m_purgeInk)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    m_enableCheck->SetCheck(record.enable(), false);
    Enable_Update();
    m_interval.show_int32(record.interval_s());
    m_duration.show_int32(record.duration_ms());
    if (!m_purgeInk->Param_Set(&record.pwcParam_PurgeInk()))
    {
        KLOG(Error) << "failure: the purge units were not shown";
        return false;
    }
    return true;
}
