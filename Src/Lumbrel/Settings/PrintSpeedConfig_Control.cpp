#include "PrintSpeedConfig_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "CSerialize_PrintSpeed.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

PrintSpeedConfig_Control::PrintSpeedConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

PrintSpeedConfig_Control::~PrintSpeedConfig_Control() = default;

QDoubleSpinBox* PrintSpeedConfig_Control::speed_SpinBox(int mode) const
{
    return mode >= 0 && mode < ModeCount ? m_speed_SpinBox[mode] : nullptr;
}

bool PrintSpeedConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintSpeedConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const CSerialize_PrintSpeed& speeds = GC_Helper::PrintSpeed();
    const std::wstring* labels[ModeCount] = {&m_displayData.lowLabel, &m_displayData.middleLabel, &m_displayData.highLabel};
    for (int i = 0; i < ModeCount; ++i)
    {
        m_speed_Label[i] = StaticHelper_QT::label_create(*labels[i], this);
        auto* box = StaticHelper_QT::doubleSpinBox_create(this);
        box->setDecimals(2);
        box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        box->setRange(speeds.speed_value_min() / 1000.0, speeds.speed_value_max() / 1000.0);
        box->setValue(speeds.speed_value_get(i + 1) / 1000.0);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PrintSpeedConfig_Control::On_UIData_Changed);
        m_speed_SpinBox[i] = box;
    }
    Info_PrintSpeedConfig::SCommonData data;
    Info_PrintSpeedConfig::CommonData_get(data);
    StaticHelper_QT::float_2_doubleSpinBox(data.speedLow, m_speed_SpinBox[0]);
    StaticHelper_QT::float_2_doubleSpinBox(data.speedMiddle, m_speed_SpinBox[1]);
    StaticHelper_QT::float_2_doubleSpinBox(data.speedHigh, m_speed_SpinBox[2]);
    return true;
}

bool PrintSpeedConfig_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    for (int i = 0; i < ModeCount; ++i)
    {
        if (m_speed_Label[i])
            grid->addWidget(m_speed_Label[i], i, 0);
        if (m_speed_SpinBox[i])
            grid->addWidget(m_speed_SpinBox[i], i, 1);
    }
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool PrintSpeedConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_PrintSpeedConfig::SCommonData data;
    data.speedLow = StaticHelper_QT::doubleSpinBox_2_float(m_speed_SpinBox[0], 0.0f);
    data.speedMiddle = StaticHelper_QT::doubleSpinBox_2_float(m_speed_SpinBox[1], 0.0f);
    data.speedHigh = StaticHelper_QT::doubleSpinBox_2_float(m_speed_SpinBox[2], 0.0f);
    if (!Info_PrintSpeedConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintSpeedConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
