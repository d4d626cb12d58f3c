#include "InkStripe_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "PageRules.h"
#include "StaticHelper_QT.h"

namespace
{
QDoubleSpinBox* InkStripe_Control_Length(QWidget* parent)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0.0, 99999.0);
    box->setDecimals(2);
    return box;
}
} // namespace

InkStripe_Control::InkStripe_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

InkStripe_Control::~InkStripe_Control() = default;

bool InkStripe_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_InkStripe::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the ink stripe page's texts";
        return false;
    }
    m_showMode_Label = StaticHelper_QT::label_create(m_displayData.showModeLabel, this);
    m_showMode_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.showModeList, this);
    m_density_Label = StaticHelper_QT::label_create(m_displayData.densityLabel, this);
    m_density_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.densityList, this);
    m_lengthA_Label = StaticHelper_QT::label_create(m_displayData.lengthALabel, this);
    m_lengthA_Control = InkStripe_Control_Length(this);
    m_width_Label = StaticHelper_QT::label_create(m_displayData.widthLabel, this);
    m_width_Control = InkStripe_Control_Length(this);
    m_flagA_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.flagALabel, this);
    m_flagB_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.flagBLabel, this);
    m_countA_Label = StaticHelper_QT::label_create(m_displayData.countALabel, this);
    m_countA_Control = StaticHelper_QT::spinBox_create(this);
    m_countA_Control->setAlignment(Qt::AlignCenter);
    m_countA_Control->setRange(-1, 100);
    m_countA_Label->setVisible(false);
    m_countA_Control->setVisible(false);

    for (QComboBox* box : {m_showMode_ComboBox, m_density_ComboBox})
        connect(box, &QComboBox::currentTextChanged, this, &InkStripe_Control::On_UIData_Changed);
    for (QDoubleSpinBox* box : {m_lengthA_Control, m_width_Control})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &InkStripe_Control::On_UIData_Changed);
    for (QCheckBox* box : {m_flagA_CheckBox, m_flagB_CheckBox})
        connect(box, &QCheckBox::stateChanged, this, &InkStripe_Control::On_UIData_Changed);
    connect(m_countA_Control, qOverload<int>(&QSpinBox::valueChanged), this, &InkStripe_Control::On_UIData_Changed);

    Info_InkStripe::SCommonData data;
    if (!Info_InkStripe::CommonData_get(data))
    {
        KLOG(Error) << "failure: the ink stripe settings";
        return false;
    }
    // Every helper blocks the widget's signals: filling stores nothing.
    StaticHelper_QT::ComboBox_SetValue_int(m_showMode_ComboBox, data.showMode);
    StaticHelper_QT::ComboBox_SetValue_int(m_density_ComboBox, data.density);
    StaticHelper_QT::float_2_doubleSpinBox(data.lengthA, m_lengthA_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.width, m_width_Control);
    StaticHelper_QT::bool_2_checkBox(data.flagA, m_flagA_CheckBox);
    StaticHelper_QT::bool_2_checkBox(data.flagB, m_flagB_CheckBox);
    StaticHelper_QT::int32_2_spinBox(data.countA, m_countA_Control);
    return true;
}

void InkStripe_Control::Initialize_Layout()
{
    auto* page = new QGridLayout(this);
    auto* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    page->addWidget(group, 0, 0);
    if (m_showMode_ComboBox == nullptr)
        return;
    auto* grid = new QGridLayout(group);
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_showMode_Label), static_cast<QWidget*>(m_showMode_ComboBox),
                            static_cast<QWidget*>(m_density_Label), static_cast<QWidget*>(m_density_ComboBox),
                            static_cast<QWidget*>(m_lengthA_Label), static_cast<QWidget*>(m_lengthA_Control),
                            static_cast<QWidget*>(m_width_Label), static_cast<QWidget*>(m_width_Control),
                            static_cast<QWidget*>(m_flagA_CheckBox), static_cast<QWidget*>(m_flagB_CheckBox),
                            static_cast<QWidget*>(m_countA_Label), static_cast<QWidget*>(m_countA_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
}

bool InkStripe_Control::On_UIData_Changed()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool InkStripe_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (m_showMode_ComboBox == nullptr)
        return false;
    Info_InkStripe::SCommonData data;
    data.showMode = StaticHelper_QT::comboBox_2_int32(m_showMode_ComboBox, 0);
    data.density = StaticHelper_QT::comboBox_2_int32(m_density_ComboBox, 0);
    data.lengthA = StaticHelper_QT::doubleSpinBox_2_float(m_lengthA_Control, 0.0f);
    data.width = StaticHelper_QT::doubleSpinBox_2_float(m_width_Control, 0.0f);
    data.flagA = StaticHelper_QT::checkBox_2_bool(m_flagA_CheckBox);
    data.flagB = StaticHelper_QT::checkBox_2_bool(m_flagB_CheckBox);
    data.countA = StaticHelper_QT::spinBox_2_int32(m_countA_Control, 0);
    if (!Info_InkStripe::CommonData_set(data))
    {
        KLOG(Error) << "failure: the ink stripe settings were not stored";
        return false;
    }
    return true;
}

void InkStripe_Control::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    PageRules::Chord_Handle(event, this, [this] {
        if (m_countA_Control != nullptr)
        {
            m_countA_Label->setVisible(true);
            m_countA_Control->setVisible(true);
        }
    });
}
