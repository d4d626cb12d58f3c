#include "SpitSlotConfig_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "CSerialize_InkStripe.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

namespace
{
QDoubleSpinBox* SpitSlotConfig_Box(QWidget* parent)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(0, 9999);
    return box;
}
} // namespace

SpitSlotConfig_Control::SpitSlotConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Info_SpitSlotConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_SpitSlotConfig::DisplayData_get";
        return;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_enable_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.enable, this);
    connect(m_enable_CheckBox, &QCheckBox::stateChanged, this, &SpitSlotConfig_Control::m_enable_CheckBox_stateChanged);
    m_slotPosition_Label = StaticHelper_QT::label_create(m_displayData.slotPosition, this);
    m_slotPosition_Control = SpitSlotConfig_Box(this);
    connect(m_slotPosition_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SpitSlotConfig_Control::m_slotPosition_Control_valueChanged);
    m_slotWidth_Label = StaticHelper_QT::label_create(m_displayData.slotWidth, this);
    m_slotWidth_Control = SpitSlotConfig_Box(this);
    connect(m_slotWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SpitSlotConfig_Control::m_slotWidth_Control_valueChanged);
    Update_ConfigFile_2_UI();

    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_enable_CheckBox, row, column, 2, 1, 2);
    for (QWidget* widget : {static_cast<QWidget*>(m_slotPosition_Label), static_cast<QWidget*>(m_slotPosition_Control),
                            static_cast<QWidget*>(m_slotWidth_Label), static_cast<QWidget*>(m_slotWidth_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    auto* outer = new QGridLayout(this);
    outer->addLayout(grid, 0, 0, Qt::AlignCenter);
}

bool SpitSlotConfig_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_SpitSlotConfig::SCommonData data;
    if (!Info_SpitSlotConfig::CommonData_get(data))
    {
        KLOG(Error) << "failure: Info_SpitSlotConfig::CommonData_get";
        return false;
    }
    StaticHelper_QT::bool_2_checkBox(data.enable, m_enable_CheckBox);
    m_slotPosition_Control->setEnabled(data.enable);
    m_slotWidth_Control->setEnabled(data.enable);
    StaticHelper_QT::float_2_doubleSpinBox(data.slotPosition, m_slotPosition_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.slotWidth, m_slotWidth_Control);
    return Update_Global_Enable();
}

bool SpitSlotConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    const Info_SpitSlotConfig::SCommonData data{m_enable_CheckBox->isChecked(),
                                                static_cast<float>(m_slotPosition_Control->value()),
                                                static_cast<float>(m_slotWidth_Control->value())};
    if (!Info_SpitSlotConfig::CommonData_set(data))
    {
        KLOG(Error) << "failure: Info_SpitSlotConfig::CommonData_set";
        return false;
    }
    return true;
}

bool SpitSlotConfig_Control::m_enable_CheckBox_stateChanged()
{
    On_UIData_Changed();
    return true;
}

bool SpitSlotConfig_Control::m_slotPosition_Control_valueChanged()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool SpitSlotConfig_Control::m_slotWidth_Control_valueChanged()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool SpitSlotConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: Update_UI_2_ConfigFile";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

bool SpitSlotConfig_Control::Update_Global_Enable()
{
    setEnabled(GC_Helper::InkStripe().InkStripeParam().mode == 0);
    return true;
}
