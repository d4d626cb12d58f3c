#pragma once
// What the mechanical calibration pages share: their spin boxes (text centred, range set before any
// value), the read-only job-width box, and the grid of caption / control rows over the Print row.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class ApplyPrintButtonControl;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;

namespace Cali_M_Page_Common
{
// One head line of a head-alignment page: its caption and the choice of its base head.
struct SHeadLineRow
{
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
    int lineIndex = 0;
};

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

// What the two head-alignment pages hold alike: a base-head choice per head line, the loop count, the
// read-only job width and the Print button.
class Cali_M_HeadAlign_Page : public QWidget
{
public:
    using SLineRow = Cali_M_Page_Common::SHeadLineRow;

    const std::vector<SLineRow>& LineRows() const { return m_lineRows; }
    QSpinBox* LoopCount_Box() const { return m_loopCount_Control; }
    QDoubleSpinBox* JobWidth_Box() const { return m_jobWidth_Control; }
    ApplyPrintButtonControl* ApplyPrint_Control() const { return m_applyPrintButtonControl; }

protected:
    using QWidget::QWidget;

    // The head lines, then (once the page is built) the page's own rows, the loop count and the job
    // width, over the Print row.
    void Rows_Place(const std::vector<std::pair<QWidget*, QWidget*>>& ownRows);

    std::vector<SLineRow> m_lineRows;
    QLabel* m_loopCount_Label = nullptr;
    QSpinBox* m_loopCount_Control = nullptr;
    QLabel* m_jobWidth_Label = nullptr;
    QDoubleSpinBox* m_jobWidth_Control = nullptr;
    ApplyPrintButtonControl* m_applyPrintButtonControl = nullptr;
};
