#pragma once
// The editors of one value in one spin box (the wait's duration, the wiper's distance): the label,
// the box, the title of the step type.
#include <QWidget>

#include <cstdint>

#include "IPwcBase_Control.h"

class QLabel;
class QSpinBox;
enum class EPwcOperationType : int32_t;

class PwcValue_Editor : public QWidget, public IPwcBase_Control
{
protected:
    PwcValue_Editor(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type, const QString& label, int minimum,
                    int maximum, int value);

    QLabel* m_value_Label = nullptr;
    QSpinBox* m_value_Control = nullptr;
};
