#include "ReadyParam_Spit_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_BasicConfig.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "SpitConfig_Control.h"

ReadyParam_Spit_Control::ReadyParam_Spit_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParam_Spit_Control::~ReadyParam_Spit_Control()
{
    Notifier_Remove();
}

bool ReadyParam_Spit_Control::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_spitConfig = new SpitConfig_Control(m_pm);
    m_spitConfig->connect_RunAction([this](EActionType action) { return SubControl_RunAction(action); });
    m_originCheck =
        CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({std::wstring(L"X"), texts.StringResource(302), texts.StringResource(413)}));
    m_positionLabel = DUI_Helper::label_create(
        m_pm, texts.StringConnect({413, 328}) + L"(X," + GeneralUnitHelper::CurrentUnit_2_Abbreviation() + L")", true);
    m_positionEdit = EditUI_Custom::create_instance(m_pm);
    if (!m_originCheck || !m_positionLabel || !m_positionEdit)
    {
        KLOG(Error) << "failure: the ready spit page's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_positionLabel);
    m_originCheck->SetCheck(true, false);
    m_positionEdit->SetEnabled(false);
    m_position = EditShownValue(m_positionEdit, EditShownValue::Form_Length(2));

    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->Margins(0, 0, 0, 0);
    grid->AddData(m_spitConfig, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    grid->AddData(m_originCheck, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false, 2, 1);
    grid->AddData(m_positionLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    grid->AddData(m_positionEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool ReadyParam_Spit_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_spitConfig)
        list.push_back(m_spitConfig);
    return true;
}

bool ReadyParam_Spit_Control::SubControl_RunAction(EActionType action)
{
    if (action == EActionType_DataChanged)
        invoke_RunAction(EActionType_DataChanged);
    return true;
}

void ReadyParam_Spit_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender || !m_originCheck)
        return;
    // An edit left as shown stands for the stored value: nothing to store.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_positionEdit && m_position.changed())
    {
        invoke_RunAction(EActionType_DataChanged);
        return;
    }
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_originCheck)
    {
        m_positionEdit->SetEnabled(!m_originCheck->GetCheck());
        invoke_RunAction(EActionType_DataChanged);
    }
}

bool ReadyParam_Spit_Control::DataParam_Get(PWCParam_Ready_Spit& record)
{
    KLOG_SCOPE();
    if (!m_originCheck || !m_spitConfig)
    {
        KLOG(Error) << "failure: the page has no controls";
        return false;
    }
    record.m_spitPos_IsOrigin = m_originCheck->GetCheck();
    record.m_spitPosition_mm = m_position.float_get(0.0f);
    CPWCParam_SpitParam spit;
    if (!m_spitConfig->DataParam_Get(spit))
    {
        KLOG(Error) << "failure: the spit parameters";
        return false;
    }
    record.m_spitParam = spit;
    return true;
}

bool ReadyParam_Spit_Control::DataParam_Set(const PWCParam_Ready_Spit& record)
{
    KLOG_SCOPE();
    if (!m_originCheck || !m_spitConfig || !m_spitConfig->DataParam_Set(record.pwcParam_SpitParam()))
    {
        KLOG(Error) << "failure: the ready spit record was not shown";
        return false;
    }
    m_originCheck->SetCheck(record.spitPos_IsOrigin(), false);
    m_positionEdit->SetEnabled(!record.spitPos_IsOrigin());
    m_position.show_float(record.spitPosition_mm());
    return true;
}
