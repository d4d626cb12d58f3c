#include "CleanSimpleConfig_tray_Control.h"

#include <algorithm>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CleanSimple_Kit.h"
#include "DUI_Helper.h"
#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PWCParam_Steps.h"
#include "TarnovelHelper.h"

namespace
{
// The tray height a step of that kind holds.
int32_t* cleanSimpleTray_height(PWCParam_Base* step)
{
    if (auto* wipe = dynamic_cast<CPWCParam_WipeInk*>(step))
        return &wipe->m_inkTrayHeight_pulse;
    if (auto* absorb = dynamic_cast<CPWCParam_AbsorbInkOfHead*>(step))
        return &absorb->m_inkTrayHeight_pulse;
    if (auto* spit = dynamic_cast<PWCParam_Spit*>(step))
        return &spit->m_tray.m_targetPos_pulse;
    return nullptr;
}
} // namespace

CleanSimpleConfig_tray_Control::CleanSimpleConfig_tray_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

CleanSimpleConfig_tray_Control::~CleanSimpleConfig_tray_Control()
{
    Notifier_Remove();
}

bool CleanSimpleConfig_tray_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control_tray() || !Initialize_Control() || !Initialize_Layout_main())
    {
        KLOG(Error) << "failure: the tray settings";
        return false;
    }
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool CleanSimpleConfig_tray_Control::Row_Make(SRow& row, const std::wstring& what, int value)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    row.label = CleanSimple_Kit::Label_Make(
        m_pm, GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({texts.StringResource(217), texts.StringResource(189), std::wstring(L"-"), what}), EGeneralUnit::Pulse));
    row.edit = EditUI_Custom::create_instance(m_pm);
    row.verify = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(442));
    if (!row.label || !row.edit || !row.verify)
    {
        KLOG(Error) << "failure: a tray row's controls";
        return false;
    }
    row.value = EditShownValue(row.edit, EditShownValue::Form_Plain(0));
    row.value.show_int32(value);
    return true;
}

bool CleanSimpleConfig_tray_Control::Initialize_Control_tray()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    // The first step of a kind gives its row's value; a kind the lists lack gives no row.
    const auto first = [](EPwcOperationType type, int& value) {
        const std::vector<PWCParam_Base*> steps = CleanSimple_Kit::Steps_Active(type);
        if (steps.empty())
            return false;
        value = *cleanSimpleTray_height(steps.front());
        return true;
    };
    int value = 0;
    if (first(EPwcOperationType::AbsorbInkOfHead, value) && !Row_Make(m_absorb, texts.StringResource(4), value))
        return false;
    const CPWCParam_Ready& ready = GC_Helper::BasicConfig().pwcParam_Ready();
    const PWCParam_Tray_Pos& spitCloseTray = ready.pwcParam_Ready_SpitClose().pwcParam_Tray_Pos();
    if (!Row_Make(m_headProtect, texts.StringResource(275), spitCloseTray.targetPos_pulse()))
        return false;
    // The head protection lifts the tray to this height only with the idle spitting off and a target
    // position as the spit-off tray move.
    const bool headProtect = !ready.enable_spit() && spitCloseTray.moveStyle() == EAxisPosition::TargetPosition;
    m_headProtect.label->SetEnabled(headProtect);
    m_headProtect.edit->SetEnabled(headProtect);
    m_headProtect.verify->SetEnabled(headProtect);
    if (first(EPwcOperationType::Spit, value) && !Row_Make(m_spit, texts.StringResource(413), value))
        return false;
    if (first(EPwcOperationType::WipeInk, value) && !Row_Make(m_wipe, texts.StringConnect({500, 208}), value))
        return false;
    SMotorParam speed;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Tray_Move, speed))
    {
        KLOG(Error) << "failure: no tray motor record";
        return false;
    }
    m_speed_label = CleanSimple_Kit::Label_Make(m_pm, GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({217, 411}), EGeneralUnit::Pulse));
    m_speed_edit = EditUI_Custom::create_instance(m_pm);
    if (!m_speed_label || !m_speed_edit)
    {
        KLOG(Error) << "failure: the tray speed's controls";
        return false;
    }
    m_speed = EditShownValue(m_speed_edit, EditShownValue::Form_Plain(0));
    m_speed.show_int32(speed.maxFreq);
    return true;
}

bool CleanSimpleConfig_tray_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_group = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringResource(217));
    if (!m_group)
    {
        KLOG(Error) << "failure: the tray group";
        return false;
    }
    for (SRow* row : {&m_headProtect, &m_spit, &m_absorb, &m_wipe})
        if (row->edit)
            m_killFocus.push_back(&row->value);
    m_killFocus.push_back(&m_speed);
    return true;
}

bool CleanSimpleConfig_tray_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    m_grid_rows = new GridLayoutUI(3);
    m_grid_rows->Spacing(4, 4);
    m_grid_rows->Margins(8, 8, 8, 8);
    for (const SRow* row : {&m_headProtect, &m_spit, &m_wipe, &m_absorb})
    {
        m_grid_rows->AddData(row->label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        m_grid_rows->AddData(row->edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        m_grid_rows->AddData(row->verify, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    }
    m_grid_rows->AddData(m_speed_label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid_rows->AddData(m_speed_edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    CleanSimple_Kit::Group_Fill(m_group, m_grid_rows);
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    return true;
}

void CleanSimpleConfig_tray_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        Notify_KillFocus(msg.pSender);
        return;
    }
    if (msg.sType != DUI_MSGTYPE_CLICK)
        return;
    for (const SRow* row : {&m_headProtect, &m_spit, &m_wipe, &m_absorb})
        if (row->verify && msg.pSender == row->verify)
        {
            // A target beyond a 32-bit integer moves nothing (logged with its text).
            int target = 0;
            if (EditUI_Custom::EditUI_2_int32(row->edit, 0, target))
                verify_action_tray(std::max(target, 0));
            return;
        }
}

bool CleanSimpleConfig_tray_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    return CleanSimple_Kit::KillFocus_Store(sender, m_killFocus, [this] { return Update_UI_2_ConfigFile(); }, "the tray settings");
}

bool CleanSimpleConfig_tray_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // The lists and the motors are written whatever the tray step gave.
    if (!Update_UI_2_ConfigFile_tray())
        KLOG(Error) << "failure: the tray values";
    return CleanSimple_Kit::Files_Write();
}

void CleanSimpleConfig_tray_Control::Row_Store(SRow& row, EPwcOperationType type)
{
    if (!row.edit)
        return;
    const int32_t value = std::max(row.value.int32_get(0), 0);
    row.value.show_int32(value);
    for (PWCParam_Base* step : CleanSimple_Kit::Steps_Active(type))
        if (int32_t* height = cleanSimpleTray_height(step))
            *height = value;
}

bool CleanSimpleConfig_tray_Control::Update_UI_2_ConfigFile_tray()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile_tray_speed())
        return false;
    Row_Store(m_wipe, EPwcOperationType::WipeInk);
    Row_Store(m_absorb, EPwcOperationType::AbsorbInkOfHead);
    Row_Store(m_spit, EPwcOperationType::Spit);
    return Update_UI_2_ConfigFile_tray_headProtect();
}

bool CleanSimpleConfig_tray_Control::Update_UI_2_ConfigFile_tray_speed()
{
    KLOG_SCOPE();
    return CleanSimple_Kit::Speed_Store(EMotorParamType::Tray_Move, m_speed);
}

bool CleanSimpleConfig_tray_Control::Update_UI_2_ConfigFile_tray_headProtect()
{
    KLOG_SCOPE();
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    PWCParam_Ready_SpitClose spitClose = ready.pwcParam_Ready_SpitClose();
    PWCParam_Tray_Pos tray = spitClose.pwcParam_Tray_Pos();
    const int32_t value = std::max(m_headProtect.value.int32_get(0), 0);
    tray.m_targetPos_pulse = value;
    spitClose.m_tray = tray;
    ready.m_spitClose = spitClose;
    if (!GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true))
    {
        KLOG(Error) << "failure: the ready record was not stored";
        return false;
    }
    // The edit keeps the operator's text; it stands for the stored value from now on.
    m_headProtect.value.accept_int32(value);
    return true;
}

bool CleanSimpleConfig_tray_Control::verify_action_tray(int pulses)
{
    KLOG_SCOPE();
    return CleanSimple_Kit::Verify_InCleanStatus("the tray verify", [pulses] {
        if (!CleanSimple_Kit::Motion_Bounded("the tray homing", EMotorId::Tray, 0, [] { return TarnovelHelper::Motor2Origin(EMotorId::Tray, false, false); }))
            return false;
        if (pulses <= 0)
            return true;
        SParam_MoveByDir request;
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Tray_Move, request.motorParam))
        {
            KLOG(Error) << "failure: no tray motor record";
            return false;
        }
        request.motorParam.pulseCount = pulses;
        request.motorIds = {EMotorId::Tray};
        request.generalDir = EDirectionGeneral::Positive;
        request.switchStatus = false;
        request.prepareMove = false;
        // The tray stays at the reached height.
        return CleanSimple_Kit::Motion_Bounded("the tray move", EMotorId::Tray, pulses, [request] { return TarnovelHelper::Move_Dir(request, false); });
    });
}
