#include "GlobalBasicConfig_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

GlobalBasicConfig_Control::GlobalBasicConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

GlobalBasicConfig_Control::~GlobalBasicConfig_Control() = default;

QDoubleSpinBox* GlobalBasicConfig_Control::Value_Create()
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setDecimals(2);
    box->setRange(-99999.0, 99999.0);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &GlobalBasicConfig_Control::On_UIData_Changed);
    return box;
}

bool GlobalBasicConfig_Control::Initialize_Control_X()
{
    m_x_Label = StaticHelper_QT::label_create(m_displayData.xDistanceLabel, this);
    m_x_SpinBox = Value_Create();
    return true;
}

bool GlobalBasicConfig_Control::Initialize_Control_Y()
{
    m_y_Label = StaticHelper_QT::label_create(m_displayData.yDistanceLabel, this);
    m_y_SpinBox = Value_Create();
    return true;
}

bool GlobalBasicConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_GlobalBasicConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Control_X();
    Initialize_Control_Y();
    m_drive1_Label = StaticHelper_QT::label_create(m_displayData.driveOutputName1Label, this);
    m_drive1_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.driveOutputList1, this);
    connect(m_drive1_ComboBox, &QComboBox::currentTextChanged, this, &GlobalBasicConfig_Control::On_UIData_Changed);
    m_drive2_Label = StaticHelper_QT::label_create(m_displayData.driveOutputName2Label, this);
    m_drive2_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.driveOutputList2, this);
    connect(m_drive2_ComboBox, &QComboBox::currentTextChanged, this, &GlobalBasicConfig_Control::On_UIData_Changed);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_drive1_ComboBox);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_drive2_ComboBox);

    Info_GlobalBasicConfig::SCommonData data;
    Info_GlobalBasicConfig::CommonData_get(data);
    StaticHelper_QT::float_2_doubleSpinBox(data.xDistance, m_x_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(data.yDistance, m_y_SpinBox);
    StaticHelper_QT::str_2_comboBox_userData(data.driveOutputName1, m_drive1_ComboBox);
    StaticHelper_QT::str_2_comboBox_userData(data.driveOutputName2, m_drive2_ComboBox);
    return true;
}

bool GlobalBasicConfig_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_x_Label), static_cast<QWidget*>(m_x_SpinBox),
                            static_cast<QWidget*>(m_y_Label), static_cast<QWidget*>(m_y_SpinBox),
                            static_cast<QWidget*>(m_drive1_Label), static_cast<QWidget*>(m_drive1_ComboBox),
                            static_cast<QWidget*>(m_drive2_Label), static_cast<QWidget*>(m_drive2_ComboBox)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool GlobalBasicConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_GlobalBasicConfig::SCommonData data;
    data.xDistance = StaticHelper_QT::doubleSpinBox_2_float(m_x_SpinBox, 0.0f);
    data.yDistance = StaticHelper_QT::doubleSpinBox_2_float(m_y_SpinBox, 0.0f);
    data.driveOutputName1 = StaticHelper_QT::comboBox_2_str_userData(m_drive1_ComboBox, std::wstring());
    data.driveOutputName2 = StaticHelper_QT::comboBox_2_str_userData(m_drive2_ComboBox, std::wstring());
    if (!Info_GlobalBasicConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool GlobalBasicConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
