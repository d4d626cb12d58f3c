#include "PrintStartSignal_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <string>
#include <utility>
#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_SensorConfig.h"
#include "EMotorId.h"
#include "ESensorTriggerType.h"
#include "EnumHelper.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

PrintStartSignal_Control::PrintStartSignal_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

PrintStartSignal_Control::~PrintStartSignal_Control() = default;

bool PrintStartSignal_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_motorLabel = StaticHelper_QT::label_create(L"", this);
    std::vector<std::pair<int, std::wstring>> triggers;
    for (const ESensorTriggerType type : {ESensorTriggerType::None, ESensorTriggerType::Low, ESensorTriggerType::High})
        triggers.emplace_back(static_cast<int>(type), Enum_2_String::from_ESensorTriggerType(type));
    m_triggerType = StaticHelper_QT::comboBox_create(triggers, this);
    connect(m_triggerType, &QComboBox::currentTextChanged, this, [this] { On_UIData_Changed(); });
    std::vector<std::wstring> names;
    for (const SSensorParam& input : GC_Helper::SensorConfig().SensorParam_list())
        names.push_back(input.displayName);
    m_sensor = StaticHelper_QT::comboBox_create(names, this);
    connect(m_sensor, &QComboBox::currentTextChanged, this, [this] { On_UIData_Changed(); });
    return true;
}

bool PrintStartSignal_Control::Initialize(const SStepMotorInfo& record)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_motorLabel, 0, 0);
    grid->addWidget(m_triggerType, 0, 1);
    grid->addWidget(m_sensor, 0, 2);
    m_record = record;
    Update_UI_Motor_Label();
    if (!StaticHelper_QT::int32_2_comboBox(record.PrintStartSignalMode, m_triggerType))
    {
        const QSignalBlocker blocker(m_triggerType);
        m_triggerType->setCurrentIndex(-1);
    }
    sensor_Key_set(record.Key);
    return true;
}

bool PrintStartSignal_Control::Update_UI_Motor_Label()
{
    KLOG_SCOPE();
    if (m_motorLabel == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_motorLabel->setText(QString::fromStdWString(EnumHelper::Enum2WString_Eng(static_cast<EMotorId>(m_record.MotorId))));
    return true;
}

void PrintStartSignal_Control::sensor_Key_set(const SSensorParam_Key& key)
{
    KLOG_SCOPE();
    std::wstring name;
    if (!GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(key, name))
    {
        KLOG(Error) << "failure";
        return;
    }
    StaticHelper_QT::str_2_comboBox_userData(name, m_sensor);
}

SSensorParam_Key PrintStartSignal_Control::sensor_Key_get() const
{
    KLOG_SCOPE();
    SSensorParam_Key key;
    if (!GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(StaticHelper_QT::comboBox_2_str_userData(m_sensor, L""), key))
    {
        KLOG(Error) << "failure";
        return SSensorParam_Key();
    }
    return key;
}

bool PrintStartSignal_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    SStepMotorInfo record = m_record;
    record.PrintStartSignalMode = StaticHelper_QT::comboBox_2_int32(m_triggerType, 0);
    record.Key = sensor_Key_get();
    if (!GC_Helper::AxisParam().StepMotorInfo_update(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return invoke_RunAction(ISignal_RunAction::EActionType_DataChanged);
}
