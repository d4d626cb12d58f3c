/*
 * Fills a combo box with the operation types the configuration offers and keeps each type's number
 * as item data. OK and Cancel end the dialog through accept and reject, and the caller then reads
 * the choice with OperationType_Get.
 */
#include "PwcOperationType_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CSerialize_PWCConfigTool.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"

PwcOperationType_Control::PwcOperationType_Control(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    m_label = new QLabel(LumbrelText::Text(433), this);
    m_operationType_Control = new QComboBox(this);
    // Qt makes the first item added to an empty combo current, so the first offered type is
    // preselected; an empty list leaves the index at -1.
    for (const EPwcOperationType type : GC_Helper::PWCConfigTool().AvailableOperationList_Get())
        m_operationType_Control->addItem(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type)),
                                         static_cast<int>(type));
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    m_button_Cancel = new QPushButton(LumbrelText::Text(50), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_label, 0, 0, Qt::AlignLeft);
    grid->addWidget(m_operationType_Control, 0, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_OK);
    buttons->addWidget(m_button_Cancel);
    grid->addLayout(buttons, 1, 0, 1, 2, Qt::AlignRight);
    setWindowTitle(LumbrelText::Text(433));
}

// Reads the combo whichever button closed the dialog, so the caller has to check the dialog's
// result first.
EPwcOperationType PwcOperationType_Control::OperationType_Get() const
{
    if (m_operationType_Control->currentIndex() < 0)
        return EPwcOperationType::None;
    return static_cast<EPwcOperationType>(m_operationType_Control->currentData().toInt());
}
