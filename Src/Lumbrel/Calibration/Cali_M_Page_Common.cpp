/*
 * Creates the small widgets that the calibration pages have in common and sets them out in a
 * two-column grid. Lengths come in as millimetres and are converted only at the point of display.
 * Rows_Place gathers the rows of a head-alignment page and leaves the actual placing to
 * Layout_Rows.
 */
#include "Cali_M_Page_Common.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "GeneralUnitHelper.h"
#include "StaticHelper_QT.h"

namespace Cali_M_Page_Common
{
QSpinBox* SpinBox_Create(QWidget* page, int minimum, int maximum, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(page);
    box->setAlignment(Qt::AlignCenter);
    // Must precede setValue: a new QSpinBox stops at 99, so a stored count of 500 would be cut to
    // 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* DoubleSpinBox_Create(QWidget* page, double maximum, double value)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(page);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* JobWidth_Create(QWidget* page, float width_mm)
{
    // Starts at 0 and is filled by JobWidth_Show, so the first value and later ones go through the
    // same conversion.
    QDoubleSpinBox* box = DoubleSpinBox_Create(page, 999999, 0);
    box->setEnabled(false);
    JobWidth_Show(box, width_mm);
    return box;
}

void JobWidth_Show(QDoubleSpinBox* box, float width_mm)
{
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(width_mm), box);
}

ApplyPrintButtonControl* PrintButton_Create(QWidget* page)
{
    auto* button = new ApplyPrintButtonControl(page);
    button->Initialize(false, true, false);
    return button;
}

void Layout_Rows(QWidget* page, const std::vector<std::pair<QWidget*, QWidget*>>& rows, ApplyPrintButtonControl* button)
{
    // Installs itself as the page's layout, so call this once per page.
    auto* grid = new QGridLayout(page);
    grid->setAlignment(Qt::AlignCenter);
    int row = 0;
    for (const auto& [caption, control] : rows)
    {
        if (caption)
            grid->addWidget(caption, row, 0);
        if (control)
            grid->addWidget(control, row, 1);
        // Counts a row even when both its pointers are null. After five rows the button lands in
        // row 5.
        ++row;
    }
    if (button)
        grid->addWidget(button, row, 0, 1, 2, Qt::AlignRight);
}
} // namespace Cali_M_Page_Common

void Cali_M_HeadAlign_Page::Rows_Place(const std::vector<std::pair<QWidget*, QWidget*>>& ownRows)
{
    std::vector<std::pair<QWidget*, QWidget*>> rows;
    for (const SLineRow& row : m_lineRows)
        rows.emplace_back(row.label, row.comboBox);
    // Null when the page stopped building early; its own rows would then hold null widgets too.
    if (m_loopCount_Control)
    {
        rows.insert(rows.end(), ownRows.begin(), ownRows.end());
        rows.emplace_back(m_loopCount_Label, m_loopCount_Control);
        rows.emplace_back(m_jobWidth_Label, m_jobWidth_Control);
    }
    Cali_M_Page_Common::Layout_Rows(this, rows, m_applyPrintButtonControl);
}
