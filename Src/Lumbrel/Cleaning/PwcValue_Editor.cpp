/*
 * Builds the label and the centred spin box, with range and start value from the derived class,
 * which adds the record handling.
 */
#include "PwcValue_Editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "Enum_2_String.h"
#include "PWCParam_Base.h"
#include "StaticHelper_QT.h"

PwcValue_Editor::PwcValue_Editor(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type, const QString& label,
                                 int minimum, int maximum, int value)
    : QWidget(parent, flags)
{
    m_value_Label = new QLabel(label, this);
    m_value_Control = StaticHelper_QT::spinBox_create(this);
    m_value_Control->setAlignment(Qt::AlignCenter);
    // The range comes first because setValue clamps to it: in Qt's default range of 0 to 99, a
    // start value of 1000 would become 99.
    m_value_Control->setRange(minimum, maximum);
    m_value_Control->setValue(value);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_value_Label, 0, 0);
    grid->addWidget(m_value_Control, 0, 1);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type)));
}
