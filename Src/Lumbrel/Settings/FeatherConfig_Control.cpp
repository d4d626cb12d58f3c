#include "FeatherConfig_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

FeatherConfig_Control::FeatherConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

FeatherConfig_Control::~FeatherConfig_Control() = default;

bool FeatherConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_FeatherConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the feathering page's texts";
        return false;
    }
    m_featherMode_Label = StaticHelper_QT::label_create(m_displayData.featherModeLabel, this);
    m_featherMode_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.featherModeList, this);
    m_featherValue_Label = StaticHelper_QT::label_create(m_displayData.featherValueLabel, this);
    m_featherValue_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_featherValue_Control->setAlignment(Qt::AlignCenter);
    m_featherValue_Control->setRange(0.0, 99.0);
    m_featherValue_Control->setDecimals(2);
    if (m_displayData.nozzleTypeList.size() > 1)
    {
        m_nozzleType_Label = StaticHelper_QT::label_create(m_displayData.nozzleTypeLabel, this);
        m_nozzleType_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.nozzleTypeList, this);
    }
    // Filled before the connections: building stores nothing.
    Update_ConfigFile_2_UI();
    connect(m_featherMode_ComboBox, &QComboBox::currentTextChanged, this, &FeatherConfig_Control::On_UIData_Changed);
    connect(m_featherValue_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &FeatherConfig_Control::On_UIData_Changed);
    if (m_nozzleType_ComboBox != nullptr)
        connect(m_nozzleType_ComboBox, &QComboBox::currentTextChanged, this, &FeatherConfig_Control::On_UIData_Changed);
    return true;
}

void FeatherConfig_Control::Initialize_Layout()
{
    auto* page = new QGridLayout(this);
    auto* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    page->addWidget(group, 0, 0);
    auto* grid = new QGridLayout(group);
    int row = 0;
    int column = 0;
    const std::pair<QLabel*, QWidget*> rows[] = {{m_featherMode_Label, m_featherMode_ComboBox},
                                                 {m_featherValue_Label, m_featherValue_Control},
                                                 {m_nozzleType_Label, m_nozzleType_ComboBox}};
    for (const auto& [label, control] : rows)
    {
        if (label == nullptr || control == nullptr)
            continue;
        StaticHelper_QT::GridLayout_AddWidget(grid, label, row, column, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, control, row, column, 2);
    }
}

bool FeatherConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    if (m_featherMode_ComboBox == nullptr)
        return false;
    Info_FeatherConfig::SCommonData data;
    if (!Info_FeatherConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: the feathering settings";
        return false;
    }
    StaticHelper_QT::ComboBox_SetValue_int(m_featherMode_ComboBox, data.featherMode);
    StaticHelper_QT::ComboBox_SetValue_int(m_nozzleType_ComboBox, data.nozzleType);
    StaticHelper_QT::float_2_doubleSpinBox(data.featherValue, m_featherValue_Control);
    // Value and nozzle type mean something for the first mode only.
    const bool modeOne = StaticHelper_QT::comboBox_2_int32(m_featherMode_ComboBox, 0) == 1;
    m_featherValue_Control->setEnabled(modeOne);
    if (m_nozzleType_ComboBox != nullptr)
        m_nozzleType_ComboBox->setEnabled(modeOne);
    return true;
}

bool FeatherConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_FeatherConfig::SCommonData data;
    if (!Info_FeatherConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: the feathering settings";
        return false;
    }
    data.featherMode = StaticHelper_QT::comboBox_2_int32(m_featherMode_ComboBox, 0);
    data.featherValue = StaticHelper_QT::doubleSpinBox_2_float(m_featherValue_Control, 0.0f);
    // Without a choice on the page the stored nozzle type stays: the machine's only one, not none.
    if (m_nozzleType_ComboBox != nullptr)
        data.nozzleType = StaticHelper_QT::comboBox_2_int32(m_nozzleType_ComboBox, 0);
    if (!Info_FeatherConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: the feathering settings were not stored";
        return false;
    }
    return true;
}

bool FeatherConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
