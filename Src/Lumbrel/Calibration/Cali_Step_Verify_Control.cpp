#include "Cali_Step_Verify_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "Cali_Step_NozzleCheck.h"
#include "EPrintType.h"
#include "Info_Cali_Step_Prepare.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

Cali_Step_Verify_Control::Cali_Step_Verify_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    Initialize_Layout();
}

Cali_Step_Verify_Control::~Cali_Step_Verify_Control() = default;

bool Cali_Step_Verify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Step_Verify::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_stepValue_Label = StaticHelper_QT::label_create(m_displayData.stepValue, this);
    m_stepValue_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_stepValue_Control->setAlignment(Qt::AlignCenter);
    m_stepValue_Control->setDecimals(2);
    m_stepValue_Control->setRange(0.0, 100.0);
    connect(m_stepValue_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_Step_Verify_Control::On_DataChanged);
    m_step_mm_Label = StaticHelper_QT::label_create(m_displayData.step_mm, this);
    m_step_mm_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_step_mm_Control->setAlignment(Qt::AlignCenter);
    m_step_mm_Control->setDecimals(2);
    m_step_mm_Control->setRange(0.0, 9999999.0);
    m_step_mm_Control->setEnabled(false);
    m_verifyCount_Label = StaticHelper_QT::label_create(m_displayData.verifyCount, this);
    m_verifyCount_Control = StaticHelper_QT::spinBox_create(this);
    m_verifyCount_Control->setAlignment(Qt::AlignCenter);
    m_verifyCount_Control->setRange(1, 1000);
    connect(m_verifyCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_Step_Verify_Control::On_DataChanged);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(false, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_Step_Verify_Control::m_applyPrintButtonControl_clicked_Print);

    Info_Cali_Step_Verify::SCommonData data;
    Info_Cali_Step_Verify::CommonData_get(data);
    StaticHelper_QT::float_2_doubleSpinBox(static_cast<float>(data.stepValue), m_stepValue_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.step_mm, m_step_mm_Control);
    StaticHelper_QT::int32_2_spinBox(data.verifyCount, m_verifyCount_Control);
    return true;
}

void Cali_Step_Verify_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_stepValue_Label), static_cast<QWidget*>(m_stepValue_Control),
                            static_cast<QWidget*>(m_step_mm_Label), static_cast<QWidget*>(m_step_mm_Control),
                            static_cast<QWidget*>(m_verifyCount_Label), static_cast<QWidget*>(m_verifyCount_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_applyPrintButtonControl, row, column, 2, 1, 2, Qt::AlignRight);
}

bool Cali_Step_Verify_Control::On_DataChanged()
{
    KLOG_SCOPE();
    Info_Cali_Step_Verify::SCommonData data;
    // The stored step value is whole: the box's value to the nearest one.
    data.stepValue =
        static_cast<int32_t>(std::lround(StaticHelper_QT::doubleSpinBox_2_float(m_stepValue_Control, 0.0f)));
    data.verifyCount = StaticHelper_QT::spinBox_2_int32(m_verifyCount_Control, 0);
    if (!Info_Cali_Step_Verify::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Verify_Control::Apply()
{
    KLOG_SCOPE();
    return Cali_Step_NozzleCheck::NozzleCount_Matches(Info_Cali_Step_Prepare::Current_StepMotor_get(), this);
}

bool Cali_Step_Verify_Control::Print()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Verify))
    {
        KLOG(Error) << "failure: pattern refused";
        return false;
    }
    return true;
}

bool Cali_Step_Verify_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    if (!Apply())
    {
        KLOG(Error) << "failure: check before print";
        return false;
    }
    if (!Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Verify_Control::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
