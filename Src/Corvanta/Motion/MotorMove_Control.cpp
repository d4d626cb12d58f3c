#include "MotorMove_Control.h"

#include <optional>

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

namespace
{
EditUI_Custom* motorMove_readOnlyEdit(DuiLib::CPaintManagerUI* pm)
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(pm);
    if (edit)
        edit->SetReadOnly(true);
    return edit;
}

DuiLib::CLabelUI* motorMove_label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    if (label)
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}
} // namespace

MotorMove_Control::MotorMove_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_consecutiveMoves(&DCC_Helper::Cmd_Move_Stop)
{
}

// A consecutive move runs until stopped: once the page is gone nobody else would stop it, so the
// set stops every motor it still holds as it goes.
MotorMove_Control::~MotorMove_Control()
{
    Notifier_Remove();
}

bool MotorMove_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    Notifier_Add();
    return true;
}

bool MotorMove_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_MotorMove::DisplayData_get(m_texts))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_texts.title);
    m_paramType_Label = motorMove_label(m_pm, m_texts.paramTypeLabel);
    m_paramType_Combo = ComboUI_Custom::create_instance_int(m_pm, m_texts.paramTypeList);
    m_motor_Label = motorMove_label(m_pm, m_texts.motorId);
    m_motor_Edit = motorMove_readOnlyEdit(m_pm);
    m_speed_Label = motorMove_label(m_pm, m_texts.maxFreq);
    m_speed_Edit = EditUI_Custom::create_instance(m_pm);
    m_minSpeed_Label = motorMove_label(m_pm, m_texts.minFreq);
    m_minSpeed_Edit = EditUI_Custom::create_instance(m_pm);
    m_distance_Label = motorMove_label(m_pm, m_texts.pulseCountLabel);
    m_distance_Edit = EditUI_Custom::create_instance(m_pm);
    m_accTime_Label = motorMove_label(m_pm, m_texts.accTime_ms);
    m_accTime_Edit = EditUI_Custom::create_instance(m_pm);
    m_direction_Label = motorMove_label(m_pm, m_texts.directionLabel);
    m_direction_Combo = ComboUI_Custom::create_instance_int(m_pm, m_texts.directionList);
    m_button_GotoOrigin = ButtonUI_Custom::create_instance(m_pm, m_texts.gotoOriginText);
    m_button_Move = ButtonUI_Custom::create_instance(m_pm, m_texts.moveText);
    m_startPos_Label = motorMove_label(m_pm, m_texts.startPositionLabel);
    m_startPos_Edit = motorMove_readOnlyEdit(m_pm);
    m_currentPos_Label = motorMove_label(m_pm, m_texts.currentPositionLabel);
    m_currentPos_Edit = motorMove_readOnlyEdit(m_pm);
    m_distancePos_Label = motorMove_label(m_pm, m_texts.distanceLabel);
    m_distancePos_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_button_Read = ButtonUI_Custom::create_instance(m_pm, m_texts.readPositionText);
    m_button_ConsecutiveMove = ButtonUI_Custom::create_instance(m_pm, m_texts.continuousMoveText);
    m_button_Stop = ButtonUI_Custom::create_instance(m_pm, m_texts.stopText);
    m_button_SimpleMove = ButtonUI_Custom::create_instance(m_pm, m_texts.simpleMoveText);
    m_button_Simple_GotoOrigin = ButtonUI_Custom::create_instance(m_pm, m_texts.simpleGotoOriginText);
    if (!m_title || !m_paramType_Combo || !m_motor_Edit || !m_speed_Edit || !m_minSpeed_Edit || !m_distance_Edit || !m_accTime_Edit ||
        !m_direction_Combo || !m_startPos_Edit || !m_currentPos_Edit || !m_distancePos_Edit)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_distancePos_Edit->SetReadOnly(true);
    m_minSpeed_Edit->SetEnabled(false);
    m_speed_Value = EditShownValue(m_speed_Edit, EditShownValue::Form_Plain());
    m_minSpeed_Value = EditShownValue(m_minSpeed_Edit, EditShownValue::Form_Plain());
    m_accTime_Value = EditShownValue(m_accTime_Edit, EditShownValue::Form_Plain(2));
    // The first profile and the first direction, without an "itemselect".
    if (!m_texts.paramTypeList.empty())
        ComboUI_Custom::value_2_comboBox(m_texts.paramTypeList.front().first, m_paramType_Combo);
    if (!m_texts.directionList.empty())
        ComboUI_Custom::value_2_comboBox(m_texts.directionList.front().first, m_direction_Combo);
    ConfigFile_2_UI();
    return true;
}

void MotorMove_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(4);
    grid->SetInset(RECT{8, 8, 8, 8});
    constexpr int Fill = GridLayoutHAlignment_Fill;
    constexpr int VFill = GridLayoutVAlignment_Fill;
    constexpr int VCenter = GridLayoutVAlignment_Center;
    grid->AddData(m_title, Fill, VFill, true, false, 2, 1);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> plainRows[] = {
        {m_paramType_Label, m_paramType_Combo}, {m_motor_Label, m_motor_Edit}, {m_speed_Label, m_speed_Edit},
        {m_minSpeed_Label, m_minSpeed_Edit},     {m_distance_Label, m_distance_Edit}};
    for (const auto& [label, control] : plainRows)
    {
        grid->AddData(label, Fill, VFill, false, false);
        grid->AddData(control, Fill, VFill, true, false);
    }
    grid->AddData(m_accTime_Label, Fill, VCenter, false, true);
    grid->AddData(m_accTime_Edit, Fill, VCenter, true, true);
    grid->AddData(m_direction_Label, Fill, VCenter, false, true);
    grid->AddData(m_direction_Combo, Fill, VFill, false, false);
    grid->AddData(m_button_GotoOrigin);
    grid->AddData(m_button_Move);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> positionRows[] = {
        {m_startPos_Label, m_startPos_Edit}, {m_currentPos_Label, m_currentPos_Edit}, {m_distancePos_Label, m_distancePos_Edit}};
    for (const auto& [label, control] : positionRows)
    {
        grid->AddData(label, Fill, VCenter, false, true);
        grid->AddData(control, Fill, VCenter, true, true);
    }
    grid->AddData(m_button_Read, GridLayoutHAlignment_Right, VFill, false, false, 2, 1);
    for (DuiLib::CControlUI* button : {static_cast<DuiLib::CControlUI*>(m_button_ConsecutiveMove), static_cast<DuiLib::CControlUI*>(m_button_Stop),
                                       static_cast<DuiLib::CControlUI*>(m_button_SimpleMove),
                                       static_cast<DuiLib::CControlUI*>(m_button_Simple_GotoOrigin)})
        grid->AddData(button, Fill, VCenter, false, false);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
}

int MotorMove_Control::selectedMotorId_get()
{
    return m_paramType_Combo ? ComboUI_Custom::comboBox_2_value(m_paramType_Combo, 0) : 0;
}

bool MotorMove_Control::selectedProfile_get(SMotorParam& profile)
{
    KLOG_SCOPE();
    if (!GC_Helper::MotorParam().MotorParam_Get(static_cast<EMotorParamType>(selectedMotorId_get()), profile))
    {
        KLOG(Error) << "failure: no profile " << selectedMotorId_get();
        return false;
    }
    return true;
}

void MotorMove_Control::failureBox()
{
    MessageBoxUI::MsgBox_Failure(m_pm ? m_pm->GetPaintWindow() : nullptr);
}

bool MotorMove_Control::ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_MotorMove::SCommonData data;
    // Without the profile there is nothing to show: the controls stay as they were.
    if (!Info_MotorMove::CommonData_get(static_cast<EMotorParamType>(selectedMotorId_get()), data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    EditUI_Custom::str_2_EditUI(EnumHelper::Enum2WString_Eng(static_cast<EMotorId>(data.motorId)), m_motor_Edit);
    m_speed_Value.show_int32(data.maxFreq);
    m_minSpeed_Value.show_int32(data.minFreq);
    m_accTime_Value.show_float(static_cast<float>(data.accTime_ms));
    EditUI_Custom::int32_2_EditUI(DefaultDistance, m_distance_Edit);
    return true;
}

bool MotorMove_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || (sender != m_speed_Edit && sender != m_minSpeed_Edit && sender != m_accTime_Edit))
        return true;
    // Left as shown: the stored profile stands.
    if (!m_speed_Value.changed() && !m_minSpeed_Value.changed() && !m_accTime_Value.changed())
        return true;
    if (!Update_UI_2_ConfigFile())
        KLOG(Error) << "failure";
    return true;
}

bool MotorMove_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    const std::optional<int32_t> maxFreq = m_speed_Value.int32_read(0);
    const std::optional<int32_t> minFreq = m_minSpeed_Value.int32_read(0);
    const std::optional<int32_t> accTime = m_accTime_Value.float_truncated_int32_read(0.0f);
    // A refused text (logged by its reader) sends and stores nothing of the profile.
    if (!maxFreq || !minFreq || !accTime)
    {
        KLOG(Error) << "failure: the profile is not sent or stored";
        return false;
    }
    Info_MotorMove::SCommonData data;
    data.maxFreq = *maxFreq;
    data.minFreq = *minFreq;
    data.accTime_ms = *accTime;
    if (!Info_MotorMove::CommonData_set(static_cast<EMotorParamType>(selectedMotorId_get()), data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_speed_Value.accept_int32(data.maxFreq);
    m_minSpeed_Value.accept_int32(data.minFreq);
    m_accTime_Value.accept_float(static_cast<float>(data.accTime_ms));
    return true;
}

bool MotorMove_Control::m_button_Move_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile))
    {
        failureBox();
        return false;
    }
    // A distance beyond a 32-bit integer moves nothing (logged with its text).
    if (!EditUI_Custom::EditUI_2_int32(m_distance_Edit, 0, profile.pulseCount))
        return false;
    int pos = 0;
    if (!DCC_Helper::MotorPos_Get(profile.motor, pos))
    {
        KLOG(Error) << "failure: position";
        return false;
    }
    EditUI_Custom::int32_2_EditUI(pos, m_startPos_Edit);
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorIds = {profile.motor};
    request.generalDir = static_cast<EDirectionGeneral>(ComboUI_Custom::comboBox_2_value(m_direction_Combo, 0));
    request.switchStatus = true;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, true))
    {
        KLOG(Error) << "failure: move";
        return false;
    }
    return true;
}

bool MotorMove_Control::SimpleMove()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile))
        return false;
    if (!EditUI_Custom::EditUI_2_int32(m_distance_Edit, 0, profile.pulseCount))
        return false;
    const auto direction = static_cast<EDirectionGeneral>(ComboUI_Custom::comboBox_2_value(m_direction_Combo, 0));
    if (!DCC_Helper::MotorParam_Set(profile) || !DCC_Helper::Cmd_Move_Start(profile.motor, direction, profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_ConsecutiveMove_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile))
    {
        failureBox();
        return false;
    }
    profile.pulseCount = ConsecutivePulseCount;
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        failureBox();
        return false;
    }
    const auto direction = static_cast<EDirectionGeneral>(ComboUI_Custom::comboBox_2_value(m_direction_Combo, 0));
    if (!DCC_Helper::Cmd_Move_Start(profile.motor, direction, profile, false))
    {
        KLOG(Error) << "failure: start";
        return false;
    }
    m_consecutiveMoves.Motor_Add(profile.motor);
    return true;
}

bool MotorMove_Control::m_button_Stop_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    const bool selected = selectedProfile_get(profile);
    bool stopped = selected && m_consecutiveMoves.Motor_Stop(profile.motor);
    // A consecutive move started under another profile runs on whatever profile is shown now.
    if (!m_consecutiveMoves.Others_Stop(selected ? std::optional<EMotorId>(profile.motor) : std::nullopt))
        stopped = false;
    if (!stopped)
    {
        failureBox();
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_GotoOrigin_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile))
    {
        failureBox();
        return false;
    }
    if (!TarnovelHelper::Motor2Origin(profile.motor, true, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_Simple_GotoOrigin_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile) || !DCC_Helper::Cmd_Motor2Origin(profile.motor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_Read_clicked()
{
    EditUI_Custom::int32_2_EditUI(EditUI_Custom::EditUI_2_int32(m_currentPos_Edit), m_startPos_Edit);
    return ReadMotor_CurrentPos();
}

bool MotorMove_Control::ReadMotor_CurrentPos()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!selectedProfile_get(profile))
    {
        failureBox();
        return false;
    }
    int pos = 0;
    if (!DCC_Helper::MotorPos_Get(profile.motor, pos))
    {
        KLOG(Error) << "failure: position";
        return false;
    }
    EditUI_Custom::int32_2_EditUI(pos, m_currentPos_Edit);
    // The travel of two 32-bit positions, in 64 bits.
    EditUI_Custom::str_2_EditUI(std::to_wstring(int64_t{pos} - EditUI_Custom::EditUI_2_int32(m_startPos_Edit)), m_distancePos_Edit);
    return true;
}

void MotorMove_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        On_UIData_Changed(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_paramType_Combo)
        ConfigFile_2_UI();
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Move)
            m_button_Move_clicked();
        else if (msg.pSender == m_button_GotoOrigin)
            m_button_GotoOrigin_clicked();
        else if (msg.pSender == m_button_Simple_GotoOrigin)
            m_button_Simple_GotoOrigin_clicked();
        else if (msg.pSender == m_button_SimpleMove)
        {
            if (!SimpleMove())
                failureBox();
        }
        else if (msg.pSender == m_button_ConsecutiveMove)
            m_button_ConsecutiveMove_clicked();
        else if (msg.pSender == m_button_Stop)
            m_button_Stop_clicked();
        else if (msg.pSender == m_button_Read)
            m_button_Read_clicked();
    }
}
