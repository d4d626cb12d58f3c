#include "HeadSetting_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CSerialize_HeadSetting.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "HeadSetting_Waveform_Control.h"

HeadSetting_Control::HeadSetting_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("HeadSetting_Control"));
    Info_HeadSetting::DisplayData_get(m_displayData);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    if (GC_Helper::HeadSetting().Waveform().Enable_Get())
        m_tabWidget->addTab(new HeadSetting_Waveform_Control(this), LumbrelText::Text(464));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
}

HeadSetting_Control::~HeadSetting_Control() = default;
