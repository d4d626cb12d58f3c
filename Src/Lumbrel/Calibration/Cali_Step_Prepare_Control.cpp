#include "Cali_Step_Prepare_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_ColorGroup.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

Cali_Step_Prepare_Control::Cali_Step_Prepare_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (Initialize_Control())
    {
        // Filled with the boxes' signals blocked: showing the page stores nothing.
        Info_Cali_Step_Prepare::SCommonData data;
        Info_Cali_Step_Prepare::CommonData_get(data, Info_Cali_Step_Prepare::Current_StepMotor_get());
        StaticHelper_QT::int32_2_spinBox(data.stepPulse, m_pulse_Control);
        StaticHelper_QT::float_2_doubleSpinBox(data.lineWidth, m_lineWidth_Control);
        StaticHelper_QT::float_2_doubleSpinBox(data.secondLength, m_secondLength_Control);
        StaticHelper_QT::int32_2_spinBox(data.fontSize, m_fontSize_Control);
        StaticHelper_QT::float_2_doubleSpinBox(data.stepLength, m_measured_Control);
    }
    else
        KLOG(Error) << "failure";
    Initialize_Layout();
}

Cali_Step_Prepare_Control::~Cali_Step_Prepare_Control() = default;

QDoubleSpinBox* Cali_Step_Prepare_Control::Length_Create(int decimals)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(decimals);
    box->setRange(0.0, 999999.0);
    return box;
}

bool Cali_Step_Prepare_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Step_Prepare::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_pulse_Label = StaticHelper_QT::label_create(m_displayData.stepPulse, this);
    m_pulse_Control = StaticHelper_QT::spinBox_create(this);
    m_pulse_Control->setAlignment(Qt::AlignCenter);
    m_pulse_Control->setRange(-999999, 999999);
    connect(m_pulse_Control, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_Step_Prepare_Control::On_DataChanged);

    m_lineWidth_Label = StaticHelper_QT::label_create(m_displayData.lineWidth, this);
    m_lineWidth_Control = Length_Create(2);
    connect(m_lineWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_Step_Prepare_Control::On_DataChanged);

    m_secondLength_Label = StaticHelper_QT::label_create(m_displayData.secondLength, this);
    m_secondLength_Control = Length_Create(2);
    connect(m_secondLength_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_Step_Prepare_Control::On_DataChanged);

    m_fontSize_Label = StaticHelper_QT::label_create(m_displayData.fontSize, this);
    m_fontSize_Control = StaticHelper_QT::spinBox_create(this);
    m_fontSize_Control->setAlignment(Qt::AlignCenter);
    m_fontSize_Control->setRange(1, 99999);
    connect(m_fontSize_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_Step_Prepare_Control::On_DataChanged);

    m_button_Print = StaticHelper_QT::button_create(m_displayData.printButtonText, this);
    connect(m_button_Print, &QPushButton::clicked, this, &Cali_Step_Prepare_Control::m_button_Print_clicked);

    // Used only by Apply: what the operator measured is not a setting.
    m_measured_Label = StaticHelper_QT::label_create(m_displayData.stepLength, this);
    m_measured_Control = Length_Create(6);

    m_button_Apply = StaticHelper_QT::button_create(m_displayData.applyButtonText, this);
    connect(m_button_Apply, &QPushButton::clicked, this, &Cali_Step_Prepare_Control::m_button_Apply_clicked);
    return true;
}

void Cali_Step_Prepare_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_pulse_Label), static_cast<QWidget*>(m_pulse_Control),
                            static_cast<QWidget*>(m_lineWidth_Label), static_cast<QWidget*>(m_lineWidth_Control),
                            static_cast<QWidget*>(m_secondLength_Label), static_cast<QWidget*>(m_secondLength_Control),
                            static_cast<QWidget*>(m_fontSize_Label), static_cast<QWidget*>(m_fontSize_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Print, row, column, 2, 1, 2, Qt::AlignRight);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_measured_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_measured_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Apply, row, column, 2, 1, 2, Qt::AlignRight);
}

bool Cali_Step_Prepare_Control::On_DataChanged()
{
    KLOG_SCOPE();
    Info_Cali_Step_Prepare::SCommonData data;
    data.stepPulse = StaticHelper_QT::spinBox_2_int32(m_pulse_Control, 0);
    data.lineWidth = StaticHelper_QT::doubleSpinBox_2_float(m_lineWidth_Control, 0.0f);
    data.secondLength = StaticHelper_QT::doubleSpinBox_2_float(m_secondLength_Control, 0.0f);
    data.fontSize = StaticHelper_QT::spinBox_2_int32(m_fontSize_Control, 0);
    data.stepLength = StaticHelper_QT::doubleSpinBox_2_float(m_measured_Control, 0.0f);
    if (!Info_Cali_Step_Prepare::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Prepare_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // Every setting was stored as it was edited.
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Prepare))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Prepare_Control::Apply()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    const float mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_measured_Control, 0.0f));
    const EMotorId motor = Info_Cali_Step_Prepare::Current_StepMotor_get();
    std::wstring error;
    const int pulses = StaticHelper_QT::spinBox_2_int32(m_pulse_Control, 0);
    if (!GC_Helper::CaliConfig_StepPrepare(motor, group, pulses, mm, error))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The basic and verify pages check the step against the heads it was prepared for.
    if (!GC_Helper::CaliConfig_StepPrepare_StepParam(motor, group, error))
    {
        KLOG(Error) << "failure: the step was not set up";
        return false;
    }
    return true;
}

void Cali_Step_Prepare_Control::m_button_Apply_clicked()
{
    if (Apply())
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
}
