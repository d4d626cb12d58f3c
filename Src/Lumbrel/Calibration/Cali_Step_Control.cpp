#include "Cali_Step_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CSerialize_CaliConfig_Step.h"
#include "CaliControl_Step_Normal.h"
#include "Cali_Step_Basic_Control.h"
#include "Cali_Step_Prepare_Control.h"
#include "Cali_Step_Verify_Control.h"
#include "GC_Helper.h"
#include "LumbrelText.h"

Cali_Step_Control::Cali_Step_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->addTab(new Cali_Step_Prepare_Control(this), LumbrelText::Text(326));
    m_tabWidget->addTab(new Cali_Step_Basic_Control(this), LumbrelText::Join({33, 459}));
    // Read once: a change of the switch shows on the next entry into the section.
    if (GC_Helper::CaliConfig_Step().CaliConfig().StepCaliDetail)
        m_tabWidget->addTab(new CaliControl_Step_Normal(this), LumbrelText::Text(281));
    m_tabWidget->addTab(new Cali_Step_Verify_Control(this), LumbrelText::Join({418}));
    m_tabWidget->setCurrentIndex(0);
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_tabWidget, 0, 0, Qt::AlignCenter);
}

Cali_Step_Control::~Cali_Step_Control() = default;
