#include "AxisParam_y_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorParam_Y_MoveCondition_Control.h"
#include "SMotorParam.h"

AxisParam_y_Control::AxisParam_y_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

AxisParam_y_Control::~AxisParam_y_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_moveCondition, m_yOriginOffset_Label, m_yOriginOffset_mm_Control);
    for (SSpeedRow* row : {&m_speed_manualMove, &m_speed_print, &m_speed_gotoOrigin, &m_speed_jumpwhite})
        MotionPage_Kit::discard_unparented(row->label, row->edit);
}

bool AxisParam_y_Control::Initialize()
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

bool AxisParam_y_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringConnect({276, 311}) + L"(Y)");
    if (!m_title)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The first field of the move conditions says whether they are in use.
    if (GC_Helper::AxisParam().MoveCondition_y().reserve)
        m_moveCondition = new MotorParam_Y_MoveCondition_Control(m_pm);
    const struct
    {
        SSpeedRow& row;
        std::vector<int32_t> text;
        bool (AxisParam_y_Control::*show)();
    } rows[] = {
        {m_speed_manualMove, {253, 411}, &AxisParam_y_Control::speed_manualMove_pulse_ConfigFile_2_UI},
        {m_speed_print, {339, 411}, &AxisParam_y_Control::speed_print_pulse_ConfigFile_2_UI},
        {m_speed_gotoOrigin, {181, 411}, &AxisParam_y_Control::speed_gotoOrigin_pulse_ConfigFile_2_UI},
        {m_speed_jumpwhite, {230, 411}, &AxisParam_y_Control::speed_jumpwhite_pulse_ConfigFile_2_UI},
    };
    for (const auto& row : rows)
    {
        MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_pulse(row.text), row.row.label, row.row.edit);
        row.row.value = EditShownValue(row.row.edit, EditShownValue::Form_Plain());
        (this->*row.show)();
    }
    // Shown only: the Y move parameter page writes the jump-white profile.
    if (m_speed_jumpwhite.edit)
        m_speed_jumpwhite.edit->SetReadOnly(true);
    return Initialize_Control_yOriginOffset_mm();
}

bool AxisParam_y_Control::Initialize_Control_yOriginOffset_mm()
{
    MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({255, 296}), m_yOriginOffset_Label, m_yOriginOffset_mm_Control);
    m_yOriginOffset_Value = EditShownValue(m_yOriginOffset_mm_Control, EditShownValue::Form_Length(2));
    m_yOriginOffset_Value.show_float(GC_Helper::AxisParam().AxisCommon_y().originOffset_mm);
    return true;
}

bool AxisParam_y_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    for (SSpeedRow* row : {&m_speed_manualMove, &m_speed_print, &m_speed_gotoOrigin, &m_speed_jumpwhite})
    {
        grid->AddData(row->label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
        grid->AddData(row->edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    grid->AddData(m_yOriginOffset_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(m_yOriginOffset_mm_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    grid->AddData(m_moveCondition, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

void AxisParam_y_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS || !msg.pSender)
        return;
    if (msg.pSender == m_speed_manualMove.edit)
        speed_manualMove_pulse_UI_2_ConfigFile();
    else if (msg.pSender == m_speed_print.edit)
        speed_print_pulse_UI_2_ConfigFile();
    else if (msg.pSender == m_speed_gotoOrigin.edit)
        speed_gotoOrigin_pulse_UI_2_ConfigFile();
    else if (msg.pSender == m_yOriginOffset_mm_Control)
        yOriginOffset_mm_UI_2_ConfigFile();
}

bool AxisParam_y_Control::speed_ConfigFile_2_UI(SSpeedRow& row, EMotorParamType type)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(type);
        return false;
    }
    return row.value.show_int32(profile.maxFreq);
}

bool AxisParam_y_Control::speed_UI_2_ConfigFile(SSpeedRow& row, EMotorParamType type)
{
    KLOG_SCOPE();
    if (!row.value.changed())
        return true;
    int32_t speed = 0;
    if (!MotionPage_Kit::speed_store(row.value, type, speed))
    {
        KLOG(Error) << "failure";
        return false;
    }
    row.value.accept_int32(speed);
    return true;
}

bool AxisParam_y_Control::speed_manualMove_pulse_ConfigFile_2_UI()
{
    return speed_ConfigFile_2_UI(m_speed_manualMove, EMotorParamType::Y_Move);
}

bool AxisParam_y_Control::speed_print_pulse_ConfigFile_2_UI()
{
    return speed_ConfigFile_2_UI(m_speed_print, EMotorParamType::Y_Simulate);
}

bool AxisParam_y_Control::speed_gotoOrigin_pulse_ConfigFile_2_UI()
{
    return speed_ConfigFile_2_UI(m_speed_gotoOrigin, EMotorParamType::Y_Origin);
}

bool AxisParam_y_Control::speed_jumpwhite_pulse_ConfigFile_2_UI()
{
    return speed_ConfigFile_2_UI(m_speed_jumpwhite, EMotorParamType::Y_JumpWhite);
}

bool AxisParam_y_Control::speed_manualMove_pulse_UI_2_ConfigFile()
{
    return speed_UI_2_ConfigFile(m_speed_manualMove, EMotorParamType::Y_Move);
}

bool AxisParam_y_Control::speed_print_pulse_UI_2_ConfigFile()
{
    return speed_UI_2_ConfigFile(m_speed_print, EMotorParamType::Y_Simulate);
}

bool AxisParam_y_Control::speed_gotoOrigin_pulse_UI_2_ConfigFile()
{
    return speed_UI_2_ConfigFile(m_speed_gotoOrigin, EMotorParamType::Y_Origin);
}

bool AxisParam_y_Control::yOriginOffset_mm_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (!m_yOriginOffset_Value.changed())
        return true;
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Y record = axes.AxisCommon_y();
    record.originOffset_mm = m_yOriginOffset_Value.float_get(0.0f);
    if (!axes.AxisCommon_y_Set(record, true))
    {
        KLOG(Error) << "failure: the Y origin offset was not stored";
        return false;
    }
    m_yOriginOffset_Value.accept_float(record.originOffset_mm);
    return true;
}
