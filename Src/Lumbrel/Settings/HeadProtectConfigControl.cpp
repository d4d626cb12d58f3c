#include "HeadProtectConfigControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "CCustomBoostLog.h"
#include "CSerialize_UmbriskParam.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"

HeadProtectConfigControl::HeadProtectConfigControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_headProtect_CheckBox = new QCheckBox(LumbrelText::Join({179, 266}), this);
    // The box shows whether idle protection is on now; loading it changes nothing.
    m_headProtect_CheckBox->setChecked(PWC_Helper::HeadProtect_Enable_Get());
    connect(m_headProtect_CheckBox, &QCheckBox::stateChanged, this,
            &HeadProtectConfigControl::m_headProtect_CheckBox_stateChanged);

    m_button_Widget = new QWidget(this);
    m_button_HeadProtect = new QPushButton(LumbrelText::Join({179, 343}), m_button_Widget);
    connect(m_button_HeadProtect, &QPushButton::clicked, this, &HeadProtectConfigControl::m_button_HeadProtect_clicked);
    m_button_HeadUnprotect = new QPushButton(LumbrelText::Join({179, 452}), m_button_Widget);
    connect(m_button_HeadUnprotect, &QPushButton::clicked, this, &HeadProtectConfigControl::m_button_HeadUnprotect_clicked);

    auto* buttons = new QGridLayout(m_button_Widget);
    buttons->addWidget(m_button_HeadProtect, 0, 0);
    buttons->addWidget(m_button_HeadUnprotect, 0, 1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_headProtect_CheckBox, 0, 0);
    grid->addWidget(m_button_Widget, 1, 0);
}

HeadProtectConfigControl::~HeadProtectConfigControl() = default;

void HeadProtectConfigControl::m_headProtect_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    PWC_Helper::HeadProtect_Enable_Set(m_headProtect_CheckBox->isChecked());
    // The maintenance parameters are written back as they stand, so that the file holds them.
    CSerialize_UmbriskParam& param = GC_Helper::UmbriskParam();
    const SHeadProtectParam record = param.HeadProtectParam();
    if (!param.HeadProtectParam_Set(record, true))
        KLOG(Error) << "failure";
}

// What the two commands are to do at the board is not settled; starting and stopping the protection
// run belongs to the print queue, so they do nothing yet.
void HeadProtectConfigControl::m_button_HeadProtect_clicked() {}

void HeadProtectConfigControl::m_button_HeadUnprotect_clicked() {}
