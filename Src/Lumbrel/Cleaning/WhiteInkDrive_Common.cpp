/*
 * Creates the input widgets of a white-ink page and moves values between them and a drive record.
 * Create must run before Show or Read, because both dereference the widget pointers it fills.
 * Output names are GBK bytes in the record and Unicode in the combo box, so Show and Read convert
 * in opposite directions.
 */
#include "WhiteInkDrive_Common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"

void WhiteInkDrive_Common::Create(QWidget* page, const QString& title, const QString& runTimeText)
{
    auto* group = new QGroupBox(title, page);
    const QString seconds = QStringLiteral("(") + LumbrelText::Text(373) + QStringLiteral(")");
    m_enable_CheckBox = new QCheckBox(LumbrelText::Text(290), group);
    // Both boxes share the upper limit and differ in the lower one. A spin box clamps what it is
    // given, so a stored interval of 5 is shown as 10, and Read then returns 10.
    const auto spinBox = [group](int minimum) {
        auto* box = StaticHelper_QT::spinBox_create(group);
        box->setAlignment(Qt::AlignCenter);
        box->setRange(minimum, 9999999);
        return box;
    };
    m_interval_SpinBox = spinBox(10);
    m_runTime_SpinBox = spinBox(1);
    m_drive_ComboBox = new QComboBox(group);
    for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
    {
        const QString name = QString::fromStdWString(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
        m_drive_ComboBox->addItem(name, name);
    }

    auto* grid = new QGridLayout(group);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_enable_CheckBox, row, column, 2, 1, 2, Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(grid, new QLabel(LumbrelText::Text(217) + seconds, group), row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_interval_SpinBox, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, new QLabel(runTimeText + seconds, group), row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_runTime_SpinBox, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, new QLabel(LumbrelText::Text(114), group), row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_drive_ComboBox, row, column, 2);
    auto* pageGrid = new QGridLayout(page);
    pageGrid->addWidget(group, 0, 0);
}

void WhiteInkDrive_Common::Show(const SWhiteInk_Drive& record)
{
    // These setters emit a change signal whenever the value differs from the shown one. An owner
    // that is already connected has to keep a fill from being taken for operator input.
    m_enable_CheckBox->setChecked(record.Enable);
    m_interval_SpinBox->setValue(record.Interval_s);
    m_runTime_SpinBox->setValue(record.RunTime_s);
    const std::wstring name = StringUtils::string_2_wstring(record.DriveName, CCharSetName::GBK);
    if (name.empty())
    {
        // No output chosen yet: none shown, so that a change of another value keeps it so.
        m_drive_ComboBox->setCurrentIndex(-1);
        return;
    }
    StaticHelper_QT::ComboBox_SelectOrAppend(m_drive_ComboBox, name, QString::fromStdWString(name));
}

SWhiteInk_Drive WhiteInkDrive_Common::Read() const
{
    SWhiteInk_Drive record;
    record.Enable = m_enable_CheckBox->isChecked();
    record.Interval_s = m_interval_SpinBox->value();
    record.RunTime_s = m_runTime_SpinBox->value();
    // With no item selected the current text is empty, so an output that was never chosen is read
    // back as an empty name and not as the first item of the list.
    record.DriveName = StringUtils::wstring_2_string(m_drive_ComboBox->currentText().toStdWString(), CCharSetName::GBK);
    return record;
}
