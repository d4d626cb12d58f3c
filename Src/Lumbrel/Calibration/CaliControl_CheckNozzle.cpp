#include "CaliControl_CheckNozzle.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CaliControl_CheckNozzle_Setting.h"
#include "Cali_CheckNozzle_Print_Control.h"
#include "LumbrelText.h"

CaliControl_CheckNozzle::CaliControl_CheckNozzle(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_print = new Cali_CheckNozzle_Print_Control(m_tabWidget, Qt::WindowFlags());
    m_setting = new CaliControl_CheckNozzle_Setting(m_tabWidget, Qt::WindowFlags());
    m_tabWidget->addTab(m_print, LumbrelText::Text(329));
    m_tabWidget->addTab(m_setting, LumbrelText::Text(381));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
}

CaliControl_CheckNozzle::~CaliControl_CheckNozzle() = default;
