#include "PwcMoveContinue_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GridLayoutUI.h"
#include "PWCParam_Steps.h"

PwcMoveContinue_Control::PwcMoveContinue_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

PwcMoveContinue_Control::~PwcMoveContinue_Control()
{
    Notifier_Remove();
}

bool PwcMoveContinue_Control::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    // Neither Z nor the second Y motor moves continuously.
    std::vector<std::pair<int, std::wstring>> motors;
    for (const EMotorId motor : {EMotorId::X, EMotorId::Y, EMotorId::Tray, EMotorId::Wiper})
        motors.emplace_back(static_cast<int>(motor), EnumHelper::Enum2WString_Eng(motor));
    std::vector<std::pair<int, std::wstring>> directions;
    for (const EDirectionGeneral direction : {EDirectionGeneral::Positive, EDirectionGeneral::Negative})
        directions.emplace_back(static_cast<int>(direction), Enum_2_String::from_EDirectionGeneral(direction));
    m_motorLabel = DUI_Helper::label_create(m_pm, texts.StringConnect({276, 459}), true);
    m_motorCombo = ComboUI_Custom::create_instance_int(m_pm, motors);
    m_directionLabel = DUI_Helper::label_create(m_pm, texts.StringResource(112), true);
    m_directionCombo = ComboUI_Custom::create_instance_int(m_pm, directions);
    if (!m_motorLabel || !m_motorCombo || !m_directionLabel || !m_directionCombo)
    {
        KLOG(Error) << "failure: the continuous move editor's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_motorLabel);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_directionLabel);
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_motorLabel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_motorCombo);
    grid->AddData(m_directionLabel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    grid->AddData(m_directionCombo);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    Notifier_Add();
    return true;
}

bool PwcMoveContinue_Control::Param_Get(PWCParam_Base* param)
{
    KLOG_SCOPE();
    auto* move = dynamic_cast<CPWCParam_MoveContinue*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a continuous move step";
        return false;
    }
    move->m_motorId = EMotorId(ComboUI_Custom::comboBox_2_value(m_motorCombo, 0));
    move->m_direction = EDirectionGeneral(ComboUI_Custom::comboBox_2_value(m_directionCombo, 0));
    return true;
}

bool PwcMoveContinue_Control::Param_Set(const PWCParam_Base* param)
{
    KLOG_SCOPE();
    const auto* move = dynamic_cast<const CPWCParam_MoveContinue*>(param);
    if (!move)
    {
        KLOG(Error) << "failure: not a continuous move step";
        return false;
    }
    ComboUI_Custom::value_2_comboBox(static_cast<int>(move->motorId()), m_motorCombo);
    ComboUI_Custom::value_2_comboBox(static_cast<int>(move->direction()), m_directionCombo);
    return true;
}
