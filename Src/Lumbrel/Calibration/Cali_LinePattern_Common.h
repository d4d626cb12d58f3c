#pragma once
// What the ladder-line and one-pass-line pages share: the print-direction box (left to right, right
// to left), a length box in the operator's unit and the Print-only button row.
#include <QString>

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace Cali_LinePattern_Common
{
// The two directions, the stored one selected without a signal (the first when it is neither).
QComboBox* DirectionBox(QWidget* parent, int stored);
// Text-centred, two decimals, the range in the operator's unit, the stored millimetres shown in it.
QDoubleSpinBox* LengthBox(QWidget* parent, double minimum, double maximum, float storedMm);
float LengthBox_mm(const QDoubleSpinBox* box);
// The caption with the current length unit's abbreviation.
QString WithUnit(const QString& caption);
ApplyPrintButtonControl* PrintRow(QWidget* parent);
} // namespace Cali_LinePattern_Common
