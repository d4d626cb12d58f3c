/*
 * Builds and serves the rows of check box and spacing box for the derived pages, which pass in
 * their own read and write functions. The layout works in millimetres and the boxes in the
 * operator's current unit, so values are converted on the way in and on the way out. A derived
 * constructor calls Rows_Build, which hands each finished row to Row_Connect; later the derived
 * slots use the lookups to find the row and Row_Write to store it.
 */
#include "Cali_Setting_Space_Base.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>

#include "CCustomBoostLog.h"
#include "GeneralUnitHelper.h"
#include "StaticHelper_QT.h"

Cali_Setting_Space_Base::Cali_Setting_Space_Base(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
}

Cali_Setting_Space_Base::~Cali_Setting_Space_Base() = default;

void Cali_Setting_Space_Base::Rows_Build(const std::wstring& title, const Info_OptionList& rows, SpacingRead read,
                                         bool helperCheckBoxes)
{
    KLOG_SCOPE();
    auto* outer = new QGridLayout(this);
    // The outer layout exists by now, but without rows no titled box is made and GroupBox() stays
    // null.
    if (rows.empty())
        return;
    m_groupBox = StaticHelper_QT::groupBox_create(title, this);
    outer->addWidget(m_groupBox, 0, 0);
    auto* grid = new QGridLayout(m_groupBox);
    int gridRow = 0;
    int gridColumn = 0;
    for (const auto& [groupIndex, label] : rows)
    {
        SRow row;
        row.groupIndex = groupIndex;
        row.check = helperCheckBoxes ? StaticHelper_QT::CheckBox_Create(label, m_groupBox)
                                     : new QCheckBox(QString::fromStdWString(label), m_groupBox);
        row.value = StaticHelper_QT::doubleSpinBox_create(m_groupBox);
        // Locked until the derived slot for the check box enables it.
        row.value->setEnabled(false);
        row.value->setAlignment(Qt::AlignCenter);
        // Decimals and range come before setValue, because a spin box rounds and clamps to the
        // limits in force. At Qt's defaults, two decimals and a maximum of 99.99, a spacing of
        // 123.4567 would show as 99.99.
        row.value->setDecimals(4);
        row.value->setRange(-99999.0, 99999.0);
        double mm = 0.0;
        if (!read(groupIndex, mm))
        {
            KLOG(Error) << "failure: no spacing of group " << groupIndex;
            // Both widgets already belong to the group box, so they are deleted here or they would
            // stay in it outside the layout. Rows built earlier are kept.
            delete row.check;
            delete row.value;
            break;
        }
        // Set before Row_Connect, so showing the stored spacing does not write it back.
        row.value->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(static_cast<float>(mm)));
        StaticHelper_QT::GridLayout_AddWidget(grid, row.check, gridRow, gridColumn, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, row.value, gridRow, gridColumn, 2);
        m_rows.push_back(row);
        Row_Connect(row);
    }
}

// Compares addresses. The result points into m_rows, so it holds only until a row is added.
const Cali_Setting_Space_Base::SRow* Cali_Setting_Space_Base::Row_ByCheck(const QObject* sender) const
{
    for (const SRow& row : m_rows)
    {
        if (row.check == sender)
            return &row;
    }
    return nullptr;
}

const Cali_Setting_Space_Base::SRow* Cali_Setting_Space_Base::Row_ByValue(const QObject* sender) const
{
    for (const SRow& row : m_rows)
    {
        if (row.value == sender)
            return &row;
    }
    return nullptr;
}

bool Cali_Setting_Space_Base::Row_Write(const SRow& row, SpacingWrite write)
{
    KLOG_SCOPE();
    const double mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(row.value->value()));
    if (!write(row.groupIndex, mm))
    {
        KLOG(Error) << "failure: spacing of group " << row.groupIndex;
        return false;
    }
    return true;
}
