/*
 * Supplies the group-spacing rows to the shared base: which list to show, which GC_Helper
 * functions read and write a spacing, and which slots a row triggers. Each slot finds its row
 * through sender().
 */
#include "Cali_Setting_GroupSpace_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

Cali_Setting_GroupSpace_Control::Cali_Setting_GroupSpace_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_Setting_Space_Base(parent, flags)
{
    KLOG_SCOPE();
    if (!Info_Cali_Setting_GroupSpace::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        // With the list emptied, Rows_Build makes no box and no rows, whatever the failed read
        // left behind.
        m_displayData.groupSpaceList.clear();
    }
    // Called from this constructor, not the base's, because it calls the virtual Row_Connect,
    // which is pure in the base and resolves to this class only from here on.
    Rows_Build(m_displayData.title, m_displayData.groupSpaceList, &GC_Helper::ActualHeadLayout_GroupSpace_mm_Get, false);
}

Cali_Setting_GroupSpace_Control::~Cali_Setting_GroupSpace_Control() = default;

void Cali_Setting_GroupSpace_Control::Row_Connect(const SRow& row)
{
    connect(row.check, &QCheckBox::toggled, this, &Cali_Setting_GroupSpace_Control::groupSpace_CheckBox_toggled);
    connect(row.value, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_Setting_GroupSpace_Control::control_GroupSpace_valueChanged);
}

bool Cali_Setting_GroupSpace_Control::control_GroupSpace_valueChanged()
{
    const SRow* row = Row_ByValue(sender());
    return row != nullptr && Row_Write(*row, &GC_Helper::ActualHeadLayout_GroupSpace_mm_Set);
}

bool Cali_Setting_GroupSpace_Control::groupSpace_CheckBox_toggled()
{
    const SRow* row = Row_ByCheck(sender());
    if (row == nullptr)
        return false;
    // Ticking only unlocks the value; nothing is stored until the value itself changes.
    row->value->setEnabled(row->check->isChecked());
    return true;
}
