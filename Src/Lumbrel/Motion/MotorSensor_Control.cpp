#include "MotorSensor_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

MotorSensor_Control::MotorSensor_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_param.MotorId = EMotorId::X;
    m_param.PositionType = ESensorPositionType::Origin;
    m_param.TriggerType = ESensorTriggerType::Low;
    m_param.Key = SSensorParam_Key(EBoardType(1), 0, 0);

    m_motorLabel = StaticHelper_QT::label_create(L"", this);
    const std::vector<std::pair<int, std::wstring>> triggers = {
        {static_cast<int>(ESensorTriggerType::Low), Enum_2_String::from_ESensorTriggerType(ESensorTriggerType::Low)},
        {static_cast<int>(ESensorTriggerType::High), Enum_2_String::from_ESensorTriggerType(ESensorTriggerType::High)},
    };
    m_triggerType = StaticHelper_QT::comboBox_create(triggers, this);
    m_triggerType->setEnabled(false);
    std::vector<std::pair<int, std::wstring>> sensors;
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    for (size_t i = 0; i < inputs.size(); ++i)
        sensors.emplace_back(static_cast<int>(i), inputs[i].displayName);
    m_sensor = StaticHelper_QT::comboBox_create(sensors, this);
    for (QComboBox* box : {m_triggerType, m_sensor})
        connect(box, &QComboBox::currentTextChanged, this, [this] { On_UIData_Changed(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_motorLabel, 0, 1);
    grid->addWidget(m_triggerType, 0, 2);
    grid->addWidget(m_sensor, 0, 3);
}

MotorSensor_Control::~MotorSensor_Control() = default;

bool MotorSensor_Control::Param_Set(const SMotorSensorParam& param)
{
    KLOG_SCOPE();
    m_param = param;
    Update_UI_Motor_Label();
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(param.TriggerType), m_triggerType);
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i].key == param.Key)
        {
            StaticHelper_QT::int32_2_comboBox(static_cast<int>(i), m_sensor);
            return true;
        }
    }
    KLOG(Error) << "failure";
    return false;
}

bool MotorSensor_Control::Update_UI_Motor_Label()
{
    KLOG_SCOPE();
    if (m_motorLabel == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const QString position = LumbrelText::Text(m_param.PositionType == ESensorPositionType::Origin ? 292 : 129);
    m_motorLabel->setText(QString::fromStdWString(
        CC_LocalString().StringConnect(std::vector<std::wstring>{EnumHelper::Enum2WString_Eng(m_param.MotorId), position.toStdWString()})));
    return true;
}

SMotorSensorParam MotorSensor_Control::Param_Get() const
{
    KLOG_SCOPE();
    SMotorSensorParam param = m_param;
    param.TriggerType = static_cast<ESensorTriggerType>(StaticHelper_QT::comboBox_2_int32(m_triggerType, 0));
    const int index = StaticHelper_QT::comboBox_2_int32(m_sensor, 0);
    const std::vector<SSensorParam>& inputs = GC_Helper::SensorConfig().SensorParam_list();
    if (index >= 0 && static_cast<size_t>(index) < inputs.size())
        param.Key = inputs[static_cast<size_t>(index)].key;
    else
        KLOG(Error) << "failure";
    return param;
}

bool MotorSensor_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!GC_Helper::SensorConfig().MotorSensorParam_Update(Param_Get()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return invoke_RunAction(ISignal_RunAction::EActionType_DataChanged);
}
