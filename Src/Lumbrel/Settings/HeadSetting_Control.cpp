#include "HeadSetting_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CSerialize_HeadSetting.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "SettingsPlaceholder.h"

namespace
{
// The head waveform settings page is not part of this front end yet: its placeholder stands in.
QWidget* HeadSetting_Control_WaveformPage(QWidget* parent)
{
    return new SettingsPlaceholder(QStringLiteral("HeadSetting_Waveform_Control"), parent);
}
} // namespace

HeadSetting_Control::HeadSetting_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("HeadSetting_Control"));
    Info_HeadSetting::DisplayData_get(m_displayData);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    if (GC_Helper::HeadSetting().Waveform().Enable_Get())
        m_tabWidget->addTab(HeadSetting_Control_WaveformPage(this), LumbrelText::Text(464));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
}

HeadSetting_Control::~HeadSetting_Control() = default;
