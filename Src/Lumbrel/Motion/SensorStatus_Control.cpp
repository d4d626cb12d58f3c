#include "SensorStatus_Control.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QTimer>

#include "AutoReportValue.h"
#include "CC_LocalString.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

SensorStatus_Control::SensorStatus_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

SensorStatus_Control::~SensorStatus_Control() = default;

bool SensorStatus_Control::Param_Set(const SSensorParam& param)
{
    m_param = param;
    std::wstring caption = param.displayName;
    SMotorSensorParam motor;
    if (GC_Helper::SensorConfig().MotorSensorParam_Get(param.key, motor))
    {
        const QString position = LumbrelText::Text(motor.PositionType == ESensorPositionType::Origin ? 292 : 129);
        caption += L"(" +
                   CC_LocalString().StringConnect(std::vector<std::wstring>{EnumHelper::Enum2WString_Eng(motor.MotorId), position.toStdWString()}) +
                   L")";
    }
    m_indicator = StaticHelper_QT::CheckBox_Create(caption, this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_indicator, 0, 0);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SensorStatus_Control::timer_timeout);
    m_timer->start(1000);
    return true;
}

bool SensorStatus_Control::timer_timeout()
{
    if (m_indicator == nullptr)
        return false;
    const bool high = AutoReportValue::Sensor_IsHigh(m_param.key);
    m_indicator->setChecked(high);
    StaticHelper_QT::set_foreground_QWidget(m_indicator, high ? QColor(Qt::blue) : QColor(Qt::red));
    return true;
}
