#include "PWCParam_Spit_Control.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"

PWCParam_Spit_Control::PWCParam_Spit_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PWCParam_Spit_Control::~PWCParam_Spit_Control()
{
    Notifier_Remove();
}

bool PWCParam_Spit_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Info_PwcSpit::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the spit step's texts";
    const auto forward = [this](EActionType action) { return SubControl_RunAction(action); };
    // Each sub-editor registers itself with the paint manager as it is built.
    m_spitSimple = new PwcSpitSimple_Control(m_pm);
    m_spitSimple->connect_RunAction(forward);
    m_purgeInk = new PwcPurgeInk_Control(m_pm);
    m_purgeInk->connect_RunAction(forward);
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axes.AxisCommon_z().zEnable)
    {
        m_zPos = new PWCParam_Z_Pos_Control(m_pm);
        m_zPos->connect_RunAction(forward);
    }
    if (axes.AxisCommon_tray().motor_exist)
    {
        m_trayPos = new PWCParam_Tray_Pos_Control(m_pm);
        m_trayPos->connect_RunAction(forward);
    }
    m_durationLabel = DUI_Helper::label_create(m_pm, m_displayData.durationText, true);
    m_durationEdit = EditUI_Custom::create_instance(m_pm);
    m_originCheck = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.spitAtOriginText);
    m_positionLabel = DUI_Helper::label_create(m_pm, m_displayData.positionText, true);
    m_positionEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_durationLabel || !m_durationEdit || !m_originCheck || !m_positionLabel || !m_positionEdit)
    {
        KLOG(Error) << "failure: the spit editor's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_durationLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_positionLabel);
    m_originCheck->SetCheck(true, false);
    m_duration = EditShownValue(m_durationEdit, EditShownValue::Form_Plain(0));
    m_position = EditShownValue(m_positionEdit, EditShownValue::Form_Length(2));

    auto* grid = new GridLayoutUI(2);
    grid->gridLayout_get().IsSameSize_ColumnWidth(true);
    grid->Spacing(4, 4);
    // A sub-editor that was not made takes no cell.
    for (DuiLib::CControlUI* sub :
         {static_cast<DuiLib::CControlUI*>(m_spitSimple), static_cast<DuiLib::CControlUI*>(m_zPos),
          static_cast<DuiLib::CControlUI*>(m_trayPos), static_cast<DuiLib::CControlUI*>(m_purgeInk)})
        grid->AddData(sub, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    grid->AddData(m_originCheck, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false, 2, 1);
    grid->AddData(m_positionLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_positionEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    grid->AddData(m_durationLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_durationEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PWCParam_Spit_Control::SubControl_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

void PWCParam_Spit_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && (msg.pSender == m_durationEdit || msg.pSender == m_positionEdit))
    {
        // An edit left as shown stands for the record's value: the host has nothing to store.
        if (msg.pSender == m_durationEdit && m_duration.changed())
            m_duration.accept_int32(m_duration.int32_get(0));
        else if (msg.pSender == m_positionEdit && m_position.changed())
            m_position.accept_float(m_position.float_get(0.0f));
        else
            return;
        invoke_RunAction(EActionType_DataChanged);
        return;
    }
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_originCheck)
    {
        m_positionEdit->SetEnabled(!m_originCheck->GetCheck());
        invoke_RunAction(EActionType_DataChanged);
    }
}

bool PWCParam_Spit_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* spit = dynamic_cast<PWCParam_Spit*>(param);
    if (!spit || !m_originCheck)
    {
        KLOG(Error) << "failure: not a spit step";
        return false;
    }
    if (!m_spitSimple->Param_Get(&spit->m_spitSimple) || !m_purgeInk->Param_Get(&spit->m_purge) ||
        (m_zPos && !m_zPos->ZPos_get(spit->m_z)) || (m_trayPos && !m_trayPos->TrayPos_get(spit->m_tray)))
    {
        KLOG(Error) << "failure: a part of the spit step";
        return false;
    }
    spit->m_duration_ms = m_duration.int32_get(0);
    spit->m_spitPos_IsOrigin = m_originCheck->GetCheck();
    // Written back even while the edit is disabled.
    spit->m_spitPosition_mm = m_position.float_get(0.0f);
    return true;
}

bool PWCParam_Spit_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* spit = dynamic_cast<const PWCParam_Spit*>(param);
    if (!spit || !m_originCheck)
    {
        KLOG(Error) << "failure: not a spit step";
        return false;
    }
    m_spitSimple->Param_Set(&spit->pwcParam_Spit_Simple());
    m_purgeInk->Param_Set(&spit->pwcParam_PurgeInk());
    if (m_zPos)
        m_zPos->ZPos_set(spit->pwcParam_Z_Pos_const());
    if (m_trayPos)
        m_trayPos->TrayPos_set(spit->pwcParam_Tray_Pos_const());
    m_duration.show_int32(spit->duration_ms());
    // Without the change event: showing a record is no operator's change.
    m_originCheck->SetCheck(spit->spitPos_IsOrigin(), false);
    m_positionEdit->SetEnabled(!spit->spitPos_IsOrigin());
    m_position.show_float(spit->spitPosition_mm());
    return true;
}
