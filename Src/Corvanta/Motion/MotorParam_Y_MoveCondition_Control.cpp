#include "MotorParam_Y_MoveCondition_Control.h"

#include <sstream>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"

namespace
{
// string 302, then the motor's name in brackets.
std::wstring moveCondition_text(int motorName)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    std::wostringstream text;
    text << texts.StringResource(302) << L"(" << texts.StringResource(motorName) << L")";
    return text.str();
}
} // namespace

MotorParam_Y_MoveCondition_Control::MotorParam_Y_MoveCondition_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MotorParam_Y_MoveCondition_Control::~MotorParam_Y_MoveCondition_Control()
{
    Notifier_Remove();
    // A page whose build failed never took its group box.
    if (m_groupBox && m_groupBox->GetParent() == nullptr)
        delete m_groupBox;
}

bool MotorParam_Y_MoveCondition_Control::Initialize()
{
    KLOG_SCOPE();
    m_tray = nullptr;
    m_z = nullptr;
    m_wiper = nullptr;
    m_groupBox = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool MotorParam_Y_MoveCondition_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({278, 73}) + L"(Y)");
    if (!m_groupBox || !Initialize_Control_condition())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool MotorParam_Y_MoveCondition_Control::Initialize_Control_condition()
{
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    const CSerialize_LocalString& texts = CC_LocalString();
    if (axes.AxisCommon_tray().motor_exist)
        m_tray = CheckBoxUI_Custom::create_instance(m_pm, moveCondition_text(217));
    if (axes.AxisCommon_z().zEnable)
        m_z = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({339, 302}) + L"(Z)");
    if (axes.AxisCommon_wiper().motor_exist)
        m_wiper = CheckBoxUI_Custom::create_instance(m_pm, moveCondition_text(501));
    return true;
}

bool MotorParam_Y_MoveCondition_Control::Update_ConfigFile_2_UI()
{
    const SMoveCondition_y& stored = GC_Helper::AxisParam().MoveCondition_y();
    if (m_tray)
        DUI_Helper::bool_2_checkBox(stored.tray2Origin, m_tray);
    if (m_z)
        DUI_Helper::bool_2_checkBox(stored.z2PrintOrigin, m_z);
    if (m_wiper)
        DUI_Helper::bool_2_checkBox(stored.wiper2Origin, m_wiper);
    return true;
}

bool MotorParam_Y_MoveCondition_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    // A missing box keeps the stored condition; the first field is written back as read.
    SMoveCondition_y record = axes.MoveCondition_y();
    if (m_tray)
        record.tray2Origin = DUI_Helper::checkBox_2_bool(m_tray);
    if (m_z)
        record.z2PrintOrigin = DUI_Helper::checkBox_2_bool(m_z);
    if (m_wiper)
        record.wiper2Origin = DUI_Helper::checkBox_2_bool(m_wiper);
    if (!axes.MoveCondition_y_Set(record, true))
    {
        KLOG(Error) << "failure: the Y move conditions were not stored";
        return false;
    }
    return true;
}

bool MotorParam_Y_MoveCondition_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender || (sender != m_tray && sender != m_z && sender != m_wiper))
        return true;
    if (Update_UI_2_ConfigFile())
        Update_ConfigFile_2_UI();
    else
        KLOG(Error) << "failure";
    return true;
}

bool MotorParam_Y_MoveCondition_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    auto* inner = new GridLayoutUI(1);
    inner->Spacing(4, 4);
    inner->Margins(0, 0, 0, 0);
    inner->AddData(m_tray);
    inner->AddData(m_z);
    inner->AddData(m_wiper);
    m_groupBox->Add(inner);
    const SIZE content = inner->PreferredContainerSize();
    const bool empty = content.cx == 0 && content.cy == 0;
    if (empty)
    {
        // Nothing can be changed: an empty box is not drawn as a stray frame either.
        DUI_Helper::set_fixed_size(m_groupBox, SIZE{0, 0});
        m_groupBox->SetVisible(false);
    }
    else
        DUI_Helper::adjust_fixed_size(m_groupBox, content);
    m_grid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    Add(m_grid);
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(this, size);
    if (empty && (size.cx == 0 || size.cy == 0))
        SetVisible(false);
    return true;
}

void MotorParam_Y_MoveCondition_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        On_UIData_Changed(msg.pSender);
}
