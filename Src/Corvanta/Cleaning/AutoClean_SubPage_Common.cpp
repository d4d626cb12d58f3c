#include "AutoClean_SubPage_Common.h"

#include <cmath>
#include <limits>

#include "AutoClean_Clean_Control.h"
#include "AutoClean_Spit_Control.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "OptionUI_Custom_fore.h"
#include "PWCParam_Spit_Control.h"
#include "PageOptionGroups.h"

namespace
{
constexpr float autoClean_SecondsPerHour = 3600.0f;


// Entered hours as whole seconds, truncated toward zero; a figure beyond the record's range is held
// at its end instead of overflowing.
int autoClean_Seconds_of(float hours)
{
    const float seconds = std::trunc(hours * autoClean_SecondsPerHour);
    if (std::isnan(seconds))
        return 0;
    if (seconds >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (seconds <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(seconds);
}
} // namespace

AutoClean_SubPage_Common::AutoClean_SubPage_Common(DuiLib::CPaintManagerUI* pm, EIntervalForm form, bool reshow)
    : ICustomNotifier(pm), m_pm(pm), m_form(form), m_reshow(reshow)
{
}

AutoClean_SubPage_Common::~AutoClean_SubPage_Common()
{
    Notifier_Remove();
}

bool AutoClean_SubPage_Common::Initialize()
{
    KLOG_SCOPE();
    m_title = m_intervalLabel = nullptr;
    m_enableCheck = nullptr;
    m_intervalEdit = nullptr;
    m_spitOption = m_cleanOption = nullptr;
    m_spit = nullptr;
    m_clean = nullptr;
    m_group = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the automatic cleaning page";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the automatic cleaning page's registration";
        return false;
    }
    return true;
}

bool AutoClean_SubPage_Common::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Texts_get(m_texts))
        KLOG(Error) << "failure: the page's texts";
    m_title = DUI_Helper::configTitle_create(m_pm, m_texts.title);
    m_enableCheck = CheckBoxUI_Custom::create_instance(m_pm, m_texts.enable);
    m_intervalLabel = DUI_Helper::label_create(m_pm, m_texts.interval, true);
    m_intervalEdit = EditUI_Custom::create_instance(m_pm);
    m_spitOption = OptionUI_Custom_fore::Radio_create(m_pm, m_texts.spit, PageOptionGroups::Clean);
    // Both embedded controls register themselves with the paint manager as they are built.
    m_spit = new AutoClean_Spit_Control(m_pm);
    m_cleanOption = OptionUI_Custom_fore::Radio_create(m_pm, m_texts.clean, PageOptionGroups::Clean);
    m_clean = new AutoClean_Clean_Control(m_pm);
    m_group = new DuiLib::CVerticalLayoutUI();
    if (!m_title || !m_enableCheck || !m_intervalLabel || !m_intervalEdit || !m_spit->Editor_Get())
    {
        KLOG(Error) << "failure: the page's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_intervalLabel);
    const auto changed = [this](ISignal_RunAction::EActionType action) { return SubControl_RunAction(action); };
    m_spit->connect_RunAction(changed);
    m_clean->connect_RunAction(changed);
    m_interval = EditShownValue(m_intervalEdit, EditShownValue::Form_Plain(m_form == EIntervalForm::Hours ? 3 : 0));
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: the stored record was not shown";
        return false;
    }
    return true;
}

bool AutoClean_SubPage_Common::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* inner = new GridLayoutUI(2);
    inner->SetChildPadding(4);
    inner->AddData(m_intervalLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    inner->AddData(m_intervalEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    inner->AddData(m_spitOption, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    inner->AddData(m_spit, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false, 2, 1);
    inner->AddData(m_cleanOption, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    inner->AddData(m_clean, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false, 2, 1);
    DUI_Helper::set_fixed_size(m_group, inner->PreferredContainerSize());
    m_group->Add(inner);

    auto* outer = new GridLayoutUI(1);
    outer->SetChildPadding(4);
    outer->SetInset({8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(outer);
    outer->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    outer->AddData(m_enableCheck, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
    outer->AddData(m_group, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, false);
    DUI_Helper::set_fixed_size(this, outer->PreferredContainerSize());
    Add(outer);
    return true;
}

void AutoClean_SubPage_Common::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || !m_enableCheck)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_intervalEdit)
    {
        // Left as shown, the edit stands for the stored value: storing would write the rounded text.
        if (m_interval.changed())
            Change_Store();
        return;
    }
    if (msg.sType != DUI_MSGTYPE_SELECTCHANGED)
        return;
    if (msg.pSender == m_spitOption || msg.pSender == m_cleanOption)
    {
        // Only the newly selected radio stores; the one it unselects sends nothing of its own.
        Choice_Enable();
        if (static_cast<DuiLib::COptionUI*>(msg.pSender)->IsSelected())
            Change_Store();
        return;
    }
    if (msg.pSender == m_enableCheck)
    {
        Change_Store();
        m_group->SetEnabled(m_enableCheck->GetCheck());
    }
}

bool AutoClean_SubPage_Common::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_spit)
        list.push_back(m_spit);
    if (m_clean)
        list.push_back(m_clean);
    return true;
}

void AutoClean_SubPage_Common::Choice_Enable()
{
    const bool spit = m_spitOption->IsSelected();
    m_spit->SetEnabled(spit);
    m_clean->SetEnabled(!spit);
}

bool AutoClean_SubPage_Common::Interval_Show(int stored)
{
    m_intervalStored = stored;
    if (m_form == EIntervalForm::Hours)
        return m_interval.show_float(static_cast<float>(stored) / autoClean_SecondsPerHour);
    return m_interval.show_int32(stored);
}

int AutoClean_SubPage_Common::Interval_Get() const
{
    if (!m_interval.changed())
        return m_intervalStored;
    if (m_form == EIntervalForm::Hours)
        return autoClean_Seconds_of(m_interval.float_get(0.0f));
    return m_interval.int32_get(0);
}

bool AutoClean_SubPage_Common::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    SRecord record;
    if (!m_enableCheck || !Record_get(record))
    {
        KLOG(Error) << "failure: the stored record";
        return false;
    }
    // Shown without events: showing the record is no operator's change, and stores nothing.
    m_enableCheck->SetCheck(record.enable, false);
    m_group->SetEnabled(record.enable);
    Interval_Show(record.interval);
    const bool spit = record.autoCleanType == EAutoCleanType::Spit;
    m_spitOption->Selected(spit, false);
    m_cleanOption->Selected(!spit, false);
    Choice_Enable();
    m_spitStored = record.spit;
    m_spit->Editor_Get()->Param_Set(&record.spit);
    m_indexStored = record.clean_SubItemIndex;
    m_clean->Index_Show(record.clean_SubItemIndex);
    return true;
}

bool AutoClean_SubPage_Common::Widgets_get(SRecord& record)
{
    KLOG_SCOPE();
    if (!m_enableCheck)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    record.enable = m_enableCheck->GetCheck();
    record.interval = Interval_Get();
    record.autoCleanType = m_spitOption->IsSelected() ? EAutoCleanType::Spit : EAutoCleanType::CleanList;
    record.spit = m_spitStored;
    if (!m_spit->Editor_Get()->Param_Get(&record.spit))
    {
        KLOG(Error) << "failure: the spit step cannot be read";
        return false;
    }
    record.clean_SubItemIndex = m_clean ? m_clean->Index_Get(m_indexStored) : -1;
    return true;
}

bool AutoClean_SubPage_Common::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SRecord record;
    if (!Widgets_get(record))
    {
        KLOG(Error) << "failure: nothing was stored";
        return false;
    }
    if (!Record_set(record))
    {
        KLOG(Error) << "failure: the record was not stored";
        return false;
    }
    // What was stored is what the widgets now stand for.
    m_intervalStored = record.interval;
    if (m_form == EIntervalForm::Hours)
        m_interval.accept_float(static_cast<float>(record.interval) / autoClean_SecondsPerHour);
    else
        m_interval.accept_int32(record.interval);
    m_spitStored = record.spit;
    m_indexStored = record.clean_SubItemIndex;
    if (!Record_stored())
    {
        KLOG(Error) << "failure: after the store";
        return false;
    }
    return true;
}

bool AutoClean_SubPage_Common::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: not shown again";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool AutoClean_SubPage_Common::SubControl_RunAction(ISignal_RunAction::EActionType action)
{
    if (action == ISignal_RunAction::EActionType_DataChanged)
        Change_Store();
    return true;
}

bool AutoClean_SubPage_Common::Change_Store()
{
    return m_reshow ? On_UIData_Changed() : Update_UI_2_ConfigFile();
}
