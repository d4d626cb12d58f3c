/*
 * Shows the clean types in a combo box with buttons to confirm or cancel. The caller presets the
 * type, runs the dialog and reads the choice after acceptance. The choice stays readable once the
 * dialog has closed, because the combo box lives as long as the dialog object.
 */
#include "PwcCopyCleanParam_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Enum_2_String.h"
#include "LumbrelText.h"
#include "PWCParam_Base.h"
#include "PwcCleanType_Items.h"

PwcCopyCleanParam_Control::PwcCopyCleanParam_Control(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    m_label = new QLabel(LumbrelText::Text(265), this);
    m_cleanType_Control = new QComboBox(this);
    PwcCleanType_Items::Fill(m_cleanType_Control);
    m_button_OK = new QPushButton(LumbrelText::Text(287), this);
    m_button_Cancel = new QPushButton(LumbrelText::Text(50), this);
    connect(m_button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_cleanType_Control, 0, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_OK);
    buttons->addWidget(m_button_Cancel);
    grid->addLayout(buttons, 1, 0, 1, 2, Qt::AlignRight);
    setWindowTitle(LumbrelText::Join({78, 57}));
}

void PwcCopyCleanParam_Control::CleanType_Set(EPwcCleanType type)
{
    // Finds the item by text, so it depends on the same Enum_2_String names that Fill used.
    m_cleanType_Control->setCurrentText(QString::fromStdWString(Enum_2_String::from_EPwcCleanType(type)));
}

EPwcCleanType PwcCopyCleanParam_Control::CleanType_Get() const
{
    // Without a current item, currentData would be an invalid variant and not a chosen type.
    if (m_cleanType_Control->currentIndex() < 0)
        return EPwcCleanType::None;
    return static_cast<EPwcCleanType>(m_cleanType_Control->currentData().toInt());
}
