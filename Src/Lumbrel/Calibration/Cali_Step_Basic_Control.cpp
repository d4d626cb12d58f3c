/*
 * Edits the basic step pattern's settings for one motor and applies a correction to that motor's
 * pulses per inch. Image count, font size and step value are stored as soon as they change,
 * whereas the correction waits for Apply. Apply checks the nozzles, updates the step and reloads
 * the page, which also clears the correction. The print button runs Apply first and queues the
 * pattern only if that succeeded. The motor is taken once at construction and used for every later
 * read, update and print.
 */
#include "Cali_Step_Basic_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>
#include <limits>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "Cali_Step_NozzleCheck.h"
#include "EPrintType.h"
#include "Info_Cali_Step_Prepare.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
// Pulses per inch shown whole, toward zero; a damaged value beyond the box shows 0.
int Cali_Step_Basic_WholePulses(double value)
{
    // Tested before the cast, since converting a double that does not fit an int is undefined. For
    // example, 11811.9 gives 11811, while NaN, infinity or 2147483647 and above give 0.
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int>(std::trunc(value));
}
} // namespace

// m_motorId is fixed here, before Initialize_Control reads that motor's values. A later change of
// the current step motor elsewhere does not alter this page.
Cali_Step_Basic_Control::Cali_Step_Basic_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_motorId(Info_Cali_Step_Prepare::Current_StepMotor_get())
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    Initialize_Layout();
}

Cali_Step_Basic_Control::~Cali_Step_Basic_Control() = default;

QSpinBox* Cali_Step_Basic_Control::Value_Create(int minimum, int maximum)
{
    auto* box = StaticHelper_QT::spinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(minimum, maximum);
    return box;
}

bool Cali_Step_Basic_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Step_Basic::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_imageCount_Label = StaticHelper_QT::label_create(m_displayData.imageCount, this);
    // Setting the range also lifts the box's initial 0 to the minimum, here 2. The signals are
    // connected further down, so this does not count as an edit.
    m_imageCount_Control = Value_Create(2, 100);
    m_fontSize_Label = StaticHelper_QT::label_create(m_displayData.fontSize, this);
    m_fontSize_Control = Value_Create(1, 9999);
    m_stepValue_Label = StaticHelper_QT::label_create(m_displayData.stepValue, this);
    m_stepValue_Control = Value_Create(1, 100);
    // All three boxes exist before any is connected, because the slot reads all of them whichever
    // one changed.
    for (QSpinBox* box : {m_imageCount_Control, m_fontSize_Control, m_stepValue_Control})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_Step_Basic_Control::On_UIData_Changed);
    m_pulsePerInch_Label = StaticHelper_QT::label_create(m_displayData.pulsePerInch, this);
    m_pulsePerInch_Control = Value_Create(0, std::numeric_limits<int32_t>::max());
    // Display only: the operator changes this figure through the correction and Apply, not by
    // typing.
    m_pulsePerInch_Control->setEnabled(false);
    m_correction_Label = StaticHelper_QT::label_create(m_displayData.correctionLabel, this);
    m_correction_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_correction_Control->setAlignment(Qt::AlignCenter);
    m_correction_Control->setDecimals(2);
    m_correction_Control->setRange(-99999.0, 999999.0);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_Step_Basic_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_Step_Basic_Control::m_applyPrintButtonControl_clicked_Print);
    // Comes last, as it writes into the controls created above.
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Cali_Step_Basic_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // The order of this list is the order on the page, each label directly before its control. The
    // casts give the list a single type.
    for (QWidget* widget : {static_cast<QWidget*>(m_imageCount_Label), static_cast<QWidget*>(m_imageCount_Control),
                            static_cast<QWidget*>(m_fontSize_Label), static_cast<QWidget*>(m_fontSize_Control),
                            static_cast<QWidget*>(m_stepValue_Label), static_cast<QWidget*>(m_stepValue_Control),
                            static_cast<QWidget*>(m_pulsePerInch_Label), static_cast<QWidget*>(m_pulsePerInch_Control),
                            static_cast<QWidget*>(m_correction_Label), static_cast<QWidget*>(m_correction_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_applyPrintButtonControl, row, column, 2, 1, 2, Qt::AlignRight);
}

// Loads the motor's stored values into the boxes, at start and again after every successful step
// update, so the pulses shown are the ones now stored.
bool Cali_Step_Basic_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    // Everything is read into data before the first box is set. Setting a box can emit
    // valueChanged and so store all three boxes while some still hold old values; the local copy
    // is not touched by that, and the boxes end up with what was read.
    Info_Cali_Step_Basic::SCommonData data;
    Info_Cali_Step_Basic::CommonData_get(m_motorId, data);
    StaticHelper_QT::int32_2_spinBox(data.imageCount, m_imageCount_Control);
    StaticHelper_QT::int32_2_spinBox(data.fontSize, m_fontSize_Control);
    StaticHelper_QT::int32_2_spinBox(data.stepValue, m_stepValue_Control);
    StaticHelper_QT::int32_2_spinBox(Cali_Step_Basic_WholePulses(data.pulsePerInch), m_pulsePerInch_Control);
    // A correction is applied once: the box starts from 0 after every read.
    StaticHelper_QT::float_2_doubleSpinBox(0.0f, m_correction_Control);
    return true;
}

// Stores the three directly editable values together. The pulses per inch are not taken from their
// box, which shows a truncated figure; the correction takes its own way through StepParam_update.
bool Cali_Step_Basic_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_Step_Basic::SCommonData data;
    data.imageCount = StaticHelper_QT::spinBox_2_int32(m_imageCount_Control, 0);
    data.fontSize = StaticHelper_QT::spinBox_2_int32(m_fontSize_Control, 0);
    data.stepValue = StaticHelper_QT::spinBox_2_int32(m_stepValue_Control, 0);
    if (!Info_Cali_Step_Basic::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Basic_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Checks, updates, then reloads, and stops at the first step that fails. The correction is cleared
// only by the reload, so after a refused update the typed value is still there to be changed or
// tried again.
bool Cali_Step_Basic_Control::Apply()
{
    KLOG_SCOPE();
    // Comes before the update, so a failed nozzle check leaves the step as it was.
    if (!Cali_Step_NozzleCheck::NozzleCount_Matches(m_motorId, this))
        return false;
    // Filled by StepParam_update with the text for the operator, which is shown when the update
    // fails.
    std::wstring message;
    if (!Info_Cali_Step_Basic::StepParam_update(
            m_motorId, StaticHelper_QT::doubleSpinBox_2_float(m_correction_Control, 0.0f), message))
    {
        KLOG(Error) << "failure: step update";
        TolvUIHelper::MsgBox(this, message);
        return false;
    }
    // Puts the correction back to 0. If the operator applies 0.25 and then presses print, the
    // Apply inside print passes 0, not a second 0.25.
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Queues the pattern for this page's motor without applying anything; the print slot calls Apply
// beforehand.
bool Cali_Step_Basic_Control::Print()
{
    KLOG_SCOPE();
    // PrintPattern receives only the pattern type, so the motor has to be made the current one
    // first. The selection stays in place even if the queue then refuses the pattern.
    if (!Info_Cali_Step_Prepare::Current_StepMotor_set(m_motorId))
    {
        KLOG(Error) << "failure: step motor";
        return false;
    }
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Basic))
    {
        KLOG(Error) << "failure: pattern refused";
        return false;
    }
    return true;
}

bool Cali_Step_Basic_Control::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Step_Basic_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    // The pattern shows the step as applied.
    if (!Apply())
    {
        KLOG(Error) << "failure: apply before print";
        return false;
    }
    // A refusal here does not undo the Apply above: the new step stays stored, and pressing print
    // again starts with a correction of 0 unless a new one is typed.
    if (!Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
