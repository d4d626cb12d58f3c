#pragma once
// What the mechanical calibration pages share: their spin boxes (text centred, range set before any
// value), the read-only job-width box, and the grid of caption / control rows over the Print row.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class ApplyPrintButtonControl;
class QDoubleSpinBox;
class QGridLayout;
class QSpinBox;

namespace Cali_M_Page_Common
{
QSpinBox* SpinBox_Create(QWidget* page, int minimum, int maximum, int value);
QDoubleSpinBox* DoubleSpinBox_Create(QWidget* page, double maximum, double value);
// Disabled, 0 to 999999, the width (mm) shown in the operator's unit.
QDoubleSpinBox* JobWidth_Create(QWidget* page, float width_mm);
void JobWidth_Show(QDoubleSpinBox* box, float width_mm);
// The Print button alone.
ApplyPrintButtonControl* PrintButton_Create(QWidget* page);
// Each row's caption in column 0 and control in column 1, then the button row across both, right.
void Layout_Rows(QWidget* page, const std::vector<std::pair<QWidget*, QWidget*>>& rows,
                 ApplyPrintButtonControl* button);
} // namespace Cali_M_Page_Common
