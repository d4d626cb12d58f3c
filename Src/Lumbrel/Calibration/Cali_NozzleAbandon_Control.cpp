#include "Cali_NozzleAbandon_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "Cali_NozzleAbandon_Print_Control.h"
#include "Cali_NozzleAbandon_Setting_Control.h"
#include "LumbrelText.h"

Cali_NozzleAbandon_Control::Cali_NozzleAbandon_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_print = new Cali_NozzleAbandon_Print_Control(m_tabWidget, Qt::WindowFlags());
    m_setting = new Cali_NozzleAbandon_Setting_Control(m_tabWidget, Qt::WindowFlags());
    m_tabWidget->addTab(m_print, LumbrelText::Text(329));
    m_tabWidget->addTab(m_setting, LumbrelText::Text(381));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
}

Cali_NozzleAbandon_Control::~Cali_NozzleAbandon_Control() = default;
