/*
 * Builds the window's three tabs, two automatic-cleaning pages and the spit slot page, and centres
 * them. The window passes no settings to or from the pages. If its own texts cannot be read,
 * construction stops early with neither tabs nor layout.
 */
#include "AutoClean_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "AutoClean_BeforePrint_Control.h"
#include "AutoClean_WhenPrint_Control.h"
#include "CCustomBoostLog.h"
#include "SpitSlotConfig_Control.h"

AutoClean_Control::AutoClean_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (!Initialize_Control())
        return;
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_tabWidget, 0, 0, Qt::AlignCenter);
}

bool AutoClean_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_AutoClean::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_AutoClean::DisplayData_get";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    // The captions are read here because the two cleaning pages keep their own copies of the
    // display data private.
    Info_AutoClean_BeforePrint::SDisplayData before;
    Info_AutoClean_BeforePrint::DisplayData_get(before);
    // addTab moves the page under the tab widget, so the parent given here is only its first
    // owner.
    m_tabWidget->addTab(new AutoClean_BeforePrint_Control(this), QString::fromStdWString(before.title));
    Info_AutoClean_WhenPrint::SDisplayData when;
    Info_AutoClean_WhenPrint::DisplayData_get(when);
    m_tabWidget->addTab(new AutoClean_WhenPrint_Control(this), QString::fromStdWString(when.title));
    Info_SpitSlotConfig::SDisplayData slot;
    Info_SpitSlotConfig::DisplayData_get(slot);
    m_tabWidget->addTab(new SpitSlotConfig_Control(this), QString::fromStdWString(slot.title));
    return true;
}
