/*
 * Keeps a form and the colour-position configuration in step. An edit of an option or length
 * stores the whole form and, if that succeeds, reloads it, which is how the two disabled result
 * boxes are refreshed. The two widths first pass through Widths_Check, which holds back a pair
 * whose intersection is wider than its line. The calibration value stays outside this cycle: Apply
 * hands it on and then clears it, and the Print button runs Apply before it queues the pattern.
 */
#include "Cali_ColorPosition_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CaliWidthPair.h"
#include "EPrintType.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

Cali_ColorPosition_Control::Cali_ColorPosition_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    // Needs the widgets from Initialize_Control, so the two calls cannot change places.
    Initialize_Layout();
}

Cali_ColorPosition_Control::~Cali_ColorPosition_Control() = default;

// The list goes in before the connection, so filling the box cannot start a store while later
// controls are still null.
QComboBox* Cali_ColorPosition_Control::Option_Create(const Info_OptionList& list)
{
    QComboBox* box = StaticHelper_QT::comboBox_create(list, this);
    connect(box, &QComboBox::currentTextChanged, this, &Cali_ColorPosition_Control::On_UIData_Changed);
    return box;
}

// Decimals come before the range because QDoubleSpinBox rounds its bounds to the decimals in
// force. A minimum of 0.01 can also move the box from 0 to 0.01; callers connect only after this
// returns, so that step stores nothing.
QDoubleSpinBox* Cali_ColorPosition_Control::Value_Create(double minimum, int decimals)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(decimals);
    box->setRange(minimum, 99999.0);
    return box;
}

bool Cali_ColorPosition_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Without texts the page still works, with empty captions and lists.
    Info_Cali_ColorPosition::DisplayData_get(m_displayData);
    m_option1_Label = StaticHelper_QT::label_create(m_displayData.scanModeLabel, this);
    m_option1_Control = Option_Create(m_displayData.scanModeList);
    m_option2_Label = StaticHelper_QT::label_create(m_displayData.baseColorLabel, this);
    m_option2_Control = Option_Create(m_displayData.baseColorList);
    m_option3_Label = StaticHelper_QT::label_create(m_displayData.caliColorLabel, this);
    m_option3_Control = Option_Create(m_displayData.caliColorList);

    m_colorWidth_Label = StaticHelper_QT::label_create(m_displayData.colorWidthLabel, this);
    m_colorWidth_Control = Value_Create(0.01, 2);
    connect(m_colorWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_ColorPosition_Control::m_colorWidth_Control_valueChanged);
    m_intersectionWidth_Label = StaticHelper_QT::label_create(m_displayData.intersectionWidthLabel, this);
    m_intersectionWidth_Control = Value_Create(0.01, 2);
    connect(m_intersectionWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_ColorPosition_Control::m_intersectionWidth_Control_valueChanged);
    m_thirdLength_Label = StaticHelper_QT::label_create(m_displayData.pixelValueLabel, this);
    m_thirdLength_Control = Value_Create(0.01, 2);
    connect(m_thirdLength_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_ColorPosition_Control::On_UIData_Changed);

    m_result1_Label = StaticHelper_QT::label_create(m_displayData.unitPositionLabel, this);
    // Disabled and connected to no slot; the reload fills it. The lower bound is negative so that
    // a result below zero is not clamped.
    m_result1_Control = Value_Create(-99999.0, 7);
    m_result1_Control->setEnabled(false);
    m_result2_Label = StaticHelper_QT::label_create(m_displayData.unitYOffsetLabel, this);
    m_result2_Control = Value_Create(-99999.0, 7);
    m_result2_Control->setEnabled(false);
    m_caliValue_Label = StaticHelper_QT::label_create(m_displayData.caliValueLabel, this);
    m_caliValue_Control = StaticHelper_QT::spinBox_create(this);
    m_caliValue_Control->setAlignment(Qt::AlignCenter);
    m_caliValue_Control->setRange(-99999, 99999);
    // Has no connection: the value is not part of what the form stores, so typing it has no effect
    // until Apply.
    StaticHelper_QT::int32_2_spinBox(0, m_caliValue_Control);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_ColorPosition_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_ColorPosition_Control::m_applyPrintButtonControl_clicked_Print);
    // Comes last since it writes to the option, length and result controls, which must all exist
    // by then.
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure";
    return true;
}

bool Cali_ColorPosition_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // The order here is the order on the page, each label directly before its control; row and
    // column carry the position from one call to the next. The casts give the braced list a single
    // element type, without which the loop would not compile.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_option1_Label), static_cast<QWidget*>(m_option1_Control),
          static_cast<QWidget*>(m_option2_Label), static_cast<QWidget*>(m_option2_Control),
          static_cast<QWidget*>(m_option3_Label), static_cast<QWidget*>(m_option3_Control),
          static_cast<QWidget*>(m_colorWidth_Label), static_cast<QWidget*>(m_colorWidth_Control),
          static_cast<QWidget*>(m_intersectionWidth_Label), static_cast<QWidget*>(m_intersectionWidth_Control),
          static_cast<QWidget*>(m_thirdLength_Label), static_cast<QWidget*>(m_thirdLength_Control),
          static_cast<QWidget*>(m_result1_Label), static_cast<QWidget*>(m_result1_Control),
          static_cast<QWidget*>(m_result2_Label), static_cast<QWidget*>(m_result2_Control),
          static_cast<QWidget*>(m_caliValue_Label), static_cast<QWidget*>(m_caliValue_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_applyPrintButtonControl, row, column, 2, 1, 2, Qt::AlignRight);
    return true;
}

bool Cali_ColorPosition_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_ColorPosition::SCommonData data;
    Info_Cali_ColorPosition::CommonData_get(data);
    StaticHelper_QT::ComboBox_SetValue_int(m_option1_Control, data.scanMode);
    StaticHelper_QT::ComboBox_SetValue_int(m_option2_Control, data.baseColor);
    StaticHelper_QT::ComboBox_SetValue_int(m_option3_Control, data.caliColor);
    StaticHelper_QT::float_2_doubleSpinBox(data.colorWidth, m_colorWidth_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.intersectionWidth, m_intersectionWidth_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.pixelValue, m_thirdLength_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.unitPosition, m_result1_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.unitYOffset, m_result2_Control);
    return true;
}

bool Cali_ColorPosition_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // The form is gathered whole, so a single edit hands over all eight values, the displayed
    // results included.
    Info_Cali_ColorPosition::SCommonData data;
    data.scanMode = StaticHelper_QT::comboBox_2_int32(m_option1_Control, 0);
    data.baseColor = StaticHelper_QT::comboBox_2_int32(m_option2_Control, 0);
    data.caliColor = StaticHelper_QT::comboBox_2_int32(m_option3_Control, 0);
    data.colorWidth = StaticHelper_QT::doubleSpinBox_2_float(m_colorWidth_Control, 0.0f);
    data.intersectionWidth = StaticHelper_QT::doubleSpinBox_2_float(m_intersectionWidth_Control, 0.0f);
    data.pixelValue = StaticHelper_QT::doubleSpinBox_2_float(m_thirdLength_Control, 0.0f);
    data.unitPosition = StaticHelper_QT::doubleSpinBox_2_float(m_result1_Control, 0.0f);
    data.unitYOffset = StaticHelper_QT::doubleSpinBox_2_float(m_result2_Control, 0.0f);
    if (!Info_Cali_ColorPosition::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_ColorPosition_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // After a refused store the reload is skipped, so what the user typed stays on the page. A
    // spin box that gets back the value it already holds emits no valueChanged, so reloading equal
    // values starts no new round.
    if (!Update_UI_2_ConfigFile() || !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// True means the pair was accepted, not that it was stored; a failed store is only logged. With a
// colour width of 0.50, an intersection of 0.50 passes, while 0.51 marks the changed box and
// returns before anything is stored.
bool Cali_ColorPosition_Control::Widths_Check(QDoubleSpinBox* changed)
{
    // In single precision, as the widths are stored.
    const bool accepted = StaticHelper_QT::doubleSpinBox_2_float(m_intersectionWidth_Control, 0.0f) <=
                          StaticHelper_QT::doubleSpinBox_2_float(m_colorWidth_Control, 0.0f);
    CaliWidthPair::Mark(changed, m_colorWidth_Control, m_intersectionWidth_Control, accepted);
    if (!accepted)
        return false;
    On_UIData_Changed();
    return true;
}

bool Cali_ColorPosition_Control::m_colorWidth_Control_valueChanged()
{
    return Widths_Check(m_colorWidth_Control);
}

bool Cali_ColorPosition_Control::m_intersectionWidth_Control_valueChanged()
{
    return Widths_Check(m_intersectionWidth_Control);
}

bool Cali_ColorPosition_Control::Apply()
{
    KLOG_SCOPE();
    std::wstring message;
    if (!Info_Cali_ColorPosition::Apply_CalibrationValue(StaticHelper_QT::spinBox_2_int32(m_caliValue_Control, 0),
                                                         message))
    {
        StaticHelper_QT::MsgBox(this, message);
        return false;
    }
    // Cleared only after success, so the same correction is not handed over twice: after applying
    // 3, a following Print hands over 0. On failure the 3 stays in the box for another try.
    StaticHelper_QT::int32_2_spinBox(0, m_caliValue_Control);
    return true;
}

// Queues the pattern without applying the calibration value; that is left to the button slot.
bool Cali_ColorPosition_Control::Print()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_ColorPosition))
    {
        KLOG(Error) << "failure: pattern refused";
        return false;
    }
    return true;
}

bool Cali_ColorPosition_Control::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_ColorPosition_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    // A failed Apply keeps the pattern from being queued. If only the queue refuses, the value is
    // already applied and the box is at 0, so another click does not apply it again.
    if (!Apply() || !Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
