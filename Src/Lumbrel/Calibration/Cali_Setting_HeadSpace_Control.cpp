/*
 * Supplies the head-spacing rows to the shared base, with the head-layout functions for reading
 * and writing them. A tick unlocks a row's spacing box, and a change in that box goes straight to
 * the layout.
 */
#include "Cali_Setting_HeadSpace_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

Cali_Setting_HeadSpace_Control::Cali_Setting_HeadSpace_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_Setting_Space_Base(parent, flags)
{
    KLOG_SCOPE();
    // A failed read leads to an empty list, and so to a page without rows.
    if (!Info_Cali_Setting_HeadSpace::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        m_displayData.headSpaceList.clear();
    }
    // Has to follow the base constructor, since it calls this class's Row_Connect for each row.
    Rows_Build(m_displayData.title, m_displayData.headSpaceList, &GC_Helper::ActualHeadLayout_HeadSpace_mm_Get, true);
}

Cali_Setting_HeadSpace_Control::~Cali_Setting_HeadSpace_Control() = default;

void Cali_Setting_HeadSpace_Control::Row_Connect(const SRow& row)
{
    connect(row.check, &QCheckBox::toggled, this, &Cali_Setting_HeadSpace_Control::headSpace_CheckBox_toggled);
    // qOverload names the double signal where valueChanged is overloaded.
    connect(row.value, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_Setting_HeadSpace_Control::control_HeadSpace_valueChanged);
}

void Cali_Setting_HeadSpace_Control::control_HeadSpace_valueChanged()
{
    // The slot has no argument for its row, so the sending box is looked up; a call from elsewhere
    // finds none and writes nothing.
    if (const SRow* row = Row_ByValue(sender()))
        Row_Write(*row, &GC_Helper::ActualHeadLayout_HeadSpace_mm_Set);
}

void Cali_Setting_HeadSpace_Control::headSpace_CheckBox_toggled()
{
    if (const SRow* row = Row_ByCheck(sender()))
        row->value->setEnabled(row->check->isChecked());
}
