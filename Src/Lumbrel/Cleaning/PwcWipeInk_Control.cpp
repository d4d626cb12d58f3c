/*
 * Edits a wipe step with lengths in the current unit and axis positions in pulses.
 * Initialize_Control creates the rows the axis configuration allows, leaving the members of the
 * others null, and the constructor lays them out. Param_Get and Param_Set convert lengths between
 * the shown unit and the record's millimetres and test the optional members before using them. A
 * toggle of the Z check box enables or disables its height box and is announced by DataChanged.
 */
#include "PwcWipeInk_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"
#include "StaticHelper_QT.h"

namespace
{
// The box keeps two decimals, so a finer value is rounded when set: 12.346 is shown, and later
// read back, as 12.35.
QDoubleSpinBox* PwcWipeInk_Length(QWidget* parent)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(0, 999999);
    box->setValue(0);
    return box;
}
QSpinBox* PwcWipeInk_Pulses(QWidget* parent, int maximum)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0, maximum);
    box->setValue(0);
    return box;
}
QString PwcWipeInk_InUnit(const QString& text)
{
    return QString::fromStdWString(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text.toStdWString()));
}
// The counterpart of PwcWipeInk_mm. Lengths have to pass through this pair, or a number shown in
// another unit would be stored as if it were millimetres.
double PwcWipeInk_Shown(float mm)
{
    return static_cast<double>(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm));
}
float PwcWipeInk_mm(const QDoubleSpinBox* box)
{
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(box->value()));
}
} // namespace

PwcWipeInk_Control::PwcWipeInk_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (!Initialize_Control())
        KLOG(Error) << "failure: Initialize_Control";
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // With two columns the list alternates label and value, the Z check box standing in the
    // label's place. The casts give the list one element type.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_headPrepare_Label), static_cast<QWidget*>(m_headPrepare_Control),
          static_cast<QWidget*>(m_brushPosition_Label), static_cast<QWidget*>(m_brushPosition_Control),
          static_cast<QWidget*>(m_inkTrayHeight_Label), static_cast<QWidget*>(m_inkTrayHeight_Control),
          static_cast<QWidget*>(m_headWipe_Label), static_cast<QWidget*>(m_headWipe_Control),
          static_cast<QWidget*>(m_zHeight_CheckBox), static_cast<QWidget*>(m_zHeight_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(EPwcOperationType::WipeInk)));
}

bool PwcWipeInk_Control::Initialize_Control()
{
    m_headPrepare_Label = new QLabel(PwcWipeInk_InUnit(LumbrelText::Join({179, 326, 107})), this);
    m_headPrepare_Control = PwcWipeInk_Length(this);
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    // Without a wiper motor the brush row is not made, and the null pointer is what Param_Get and
    // Param_Set test.
    if (axes.AxisCommon_wiper().motor_exist)
    {
        m_brushPosition_Label = new QLabel(LumbrelText::Join({45, 326, 318}) + QStringLiteral("(pulse)"), this);
        m_brushPosition_Control = PwcWipeInk_Pulses(this, 999999);
    }
    if (axes.AxisCommon_z().zEnable)
    {
        m_zHeight_CheckBox =
            new QCheckBox(PwcWipeInk_InUnit(QStringLiteral("Z ") + LumbrelText::Join({24, 182})), this);
        connect(m_zHeight_CheckBox, &QCheckBox::toggled, this, &PwcWipeInk_Control::m_zHeight_CheckBox_toggled);
        m_zHeight_Control = PwcWipeInk_Length(this);
        // Matches the unchecked check box; the slot enables the height once the box is checked.
        m_zHeight_Control->setEnabled(false);
    }
    // The tray height row stands also without a tray axis.
    m_inkTrayHeight_Label = new QLabel(LumbrelText::Join({209, 182}) + QStringLiteral("(pulse)"), this);
    m_inkTrayHeight_Control = PwcWipeInk_Pulses(this, std::numeric_limits<int32_t>::max());
    m_headWipe_Label = new QLabel(PwcWipeInk_InUnit(LumbrelText::Join({473, 179, 107})), this);
    m_headWipe_Control = PwcWipeInk_Length(this);
    return true;
}

bool PwcWipeInk_Control::m_zHeight_CheckBox_toggled()
{
    // The height box is switched before the signal goes out, so a receiver finds the editor
    // already in its new state.
    m_zHeight_Control->setEnabled(m_zHeight_CheckBox->isChecked());
    emit DataChanged();
    return true;
}

bool PwcWipeInk_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* wipe = dynamic_cast<CPWCParam_WipeInk*>(record);
    if (wipe == nullptr)
    {
        KLOG(Error) << "failure: not a wipe step";
        return false;
    }
    wipe->m_headPrepare_mm = PwcWipeInk_mm(m_headPrepare_Control);
    // Without the brush row the record gets 0, replacing any position it held.
    wipe->m_brushPosition_pulse = m_brushPosition_Control ? m_brushPosition_Control->value() : 0;
    wipe->m_inkTrayHeight_pulse = m_inkTrayHeight_Control->value();
    wipe->m_headWipe_mm = PwcWipeInk_mm(m_headWipe_Control);
    wipe->m_zHeight_adjust = m_zHeight_CheckBox ? m_zHeight_CheckBox->isChecked() : false;
    // The height is stored even while the check box is off, so the number is still there when the
    // step is shown again. Without a Z axis it is 0 and the choice above is false.
    wipe->m_zHeight_mm = m_zHeight_Control ? PwcWipeInk_mm(m_zHeight_Control) : 0.0f;
    return true;
}

bool PwcWipeInk_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* wipe = dynamic_cast<const CPWCParam_WipeInk*>(record);
    if (wipe == nullptr)
    {
        KLOG(Error) << "failure: not a wipe step";
        return false;
    }
    m_headPrepare_Control->setValue(PwcWipeInk_Shown(wipe->headPrepare_mm()));
    if (m_brushPosition_Control != nullptr)
        m_brushPosition_Control->setValue(wipe->brushPosition_pulse());
    m_inkTrayHeight_Control->setValue(wipe->inkTrayHeight_pulse());
    m_headWipe_Control->setValue(PwcWipeInk_Shown(wipe->headWipe_mm()));
    if (m_zHeight_CheckBox != nullptr)
    {
        // When this changes the state, the toggled slot runs and emits DataChanged. When the state
        // stays the same no slot runs, and the explicit setEnabled below still leaves the height
        // box matching the record.
        m_zHeight_CheckBox->setChecked(wipe->zHeight_adjust());
        m_zHeight_Control->setValue(PwcWipeInk_Shown(wipe->zHeight_mm()));
        m_zHeight_Control->setEnabled(wipe->zHeight_adjust());
    }
    return true;
}
