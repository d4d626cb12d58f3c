#include "PwcMove_Base.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

#include "EAxisPosition.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "PWCParam_Base.h"
#include "StaticHelper_QT.h"

namespace
{
QDoubleSpinBox* PwcMove_Base_Length(QWidget* parent, double minimum)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(minimum, 999999);
    box->setValue(0);
    return box;
}
} // namespace

PwcMove_Base::PwcMove_Base(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type, bool pulses,
                           double distanceMin)
    : QWidget(parent, flags)
{
    m_moveStyle_Label = new QLabel(LumbrelText::Text(265), this);
    m_moveStyle_Control = new QComboBox(this);
    for (const EAxisPosition style : {EAxisPosition::Distance, EAxisPosition::TargetPosition})
        m_moveStyle_Control->addItem(QString::fromStdWString(Enum_2_String::from_EAxisPosition(style)),
                                     static_cast<int>(style));
    m_moveStyle_Control->setCurrentText(
        QString::fromStdWString(Enum_2_String::from_EAxisPosition(EAxisPosition::Distance)));
    connect(m_moveStyle_Control, &QComboBox::currentTextChanged, this,
            &PwcMove_Base::m_moveStyle_Control_currentTextChanged);

    std::wstring distanceText = LumbrelText::Text(107).toStdWString();
    std::wstring targetText = LumbrelText::Join({416, 318}).toStdWString();
    QWidget* distance = nullptr;
    QWidget* target = nullptr;
    if (pulses)
    {
        distanceText += L"(pulse)";
        GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Pulse, targetText);
        m_distance_pulse_Control = StaticHelper_QT::spinBox_create(this);
        m_distance_pulse_Control->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        m_targetPos_pulse_Control = StaticHelper_QT::spinBox_create(this);
        m_targetPos_pulse_Control->setRange(0, 999999);
        for (QSpinBox* box : {m_distance_pulse_Control, m_targetPos_pulse_Control})
        {
            box->setAlignment(Qt::AlignCenter);
            box->setValue(0);
        }
        distance = m_distance_pulse_Control;
        target = m_targetPos_pulse_Control;
    }
    else
    {
        GeneralUnitHelper::AddCurrentUnitAbbreviation(distanceText);
        GeneralUnitHelper::AddCurrentUnitAbbreviation(targetText);
        m_distance_Control = PwcMove_Base_Length(this, distanceMin);
        m_targetPos_Control = PwcMove_Base_Length(this, 0);
        distance = m_distance_Control;
        target = m_targetPos_Control;
    }
    m_distance_Label = new QLabel(QString::fromStdWString(distanceText), this);
    m_targetPos_Label = new QLabel(QString::fromStdWString(targetText), this);
    m_moveStyle_Control_currentTextChanged();

    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_moveStyle_Label), static_cast<QWidget*>(m_moveStyle_Control),
          static_cast<QWidget*>(m_distance_Label), distance, static_cast<QWidget*>(m_targetPos_Label), target})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type)));
}

bool PwcMove_Base::m_moveStyle_Control_currentTextChanged()
{
    const int style = StaticHelper_QT::comboBox_2_int32(m_moveStyle_Control, 0);
    const bool distance = style == static_cast<int>(EAxisPosition::Distance);
    const bool target = style == static_cast<int>(EAxisPosition::TargetPosition);
    m_distance_Label->setVisible(distance);
    m_targetPos_Label->setVisible(target);
    for (QWidget* box : {static_cast<QWidget*>(m_distance_Control), static_cast<QWidget*>(m_distance_pulse_Control)})
    {
        if (box != nullptr)
            box->setVisible(distance);
    }
    for (QWidget* box : {static_cast<QWidget*>(m_targetPos_Control), static_cast<QWidget*>(m_targetPos_pulse_Control)})
    {
        if (box != nullptr)
            box->setVisible(target);
    }
    return true;
}

void PwcMove_Base::MoveStyle_Show(EAxisPosition style)
{
    m_moveStyle_Control->setCurrentText(QString::fromStdWString(Enum_2_String::from_EAxisPosition(style)));
    m_moveStyle_Control_currentTextChanged();
}

EAxisPosition PwcMove_Base::MoveStyle_Get() const
{
    return static_cast<EAxisPosition>(StaticHelper_QT::comboBox_2_int32(m_moveStyle_Control, 0));
}

void PwcMove_Base::Lengths_Show(float distance_mm, float target_mm)
{
    m_distance_Control->setValue(static_cast<double>(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(distance_mm)));
    m_targetPos_Control->setValue(static_cast<double>(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(target_mm)));
}

float PwcMove_Base::Distance_mm() const
{
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_distance_Control->value()));
}

float PwcMove_Base::Target_mm() const
{
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_targetPos_Control->value()));
}

void PwcMove_Base::Pulses_Show(int32_t distance, int32_t target)
{
    m_distance_pulse_Control->setValue(distance);
    m_targetPos_pulse_Control->setValue(target);
}

int32_t PwcMove_Base::Distance_pulse() const
{
    return m_distance_pulse_Control->value();
}

int32_t PwcMove_Base::Target_pulse() const
{
    return m_targetPos_pulse_Control->value();
}
