/*
 * Builds a section of two tabs, the print page first and the verify page second, and centres the
 * tab widget in its only grid cell.
 */
#include "Cali_HeadOverlap_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "Cali_HeadOverlap_Print_Control.h"
#include "Cali_HeadOverlap_Verify_Control.h"
#include "LumbrelText.h"

Cali_HeadOverlap_Control::Cali_HeadOverlap_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    // The parent given here is temporary: addTab moves the page into the tab widget, which then
    // owns it.
    m_printPage = new Cali_HeadOverlap_Print_Control(this);
    m_tabWidget->addTab(m_printPage, LumbrelText::Text(329));
    m_verifyPage = new Cali_HeadOverlap_Verify_Control(this);
    m_tabWidget->addTab(m_verifyPage, LumbrelText::Join({418}));
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_tabWidget, 0, 0, Qt::AlignCenter);
}

Cali_HeadOverlap_Control::~Cali_HeadOverlap_Control() = default;
