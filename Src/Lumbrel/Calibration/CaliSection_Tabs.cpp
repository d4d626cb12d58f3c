#include "CaliSection_Tabs.h"

#include <QGridLayout>
#include <QTabWidget>

#include "LumbrelText.h"

namespace CaliSection_Tabs
{
QTabWidget* Make(QWidget* page, QWidget* printTab, QWidget* settingTab)
{
    auto* tabs = new QTabWidget(page);
    tabs->setDocumentMode(true);
    tabs->setUsesScrollButtons(false);
    tabs->addTab(printTab, LumbrelText::Text(329));
    tabs->addTab(settingTab, LumbrelText::Text(381));
    auto* grid = new QGridLayout(page);
    grid->addWidget(tabs, 0, 0);
    return tabs;
}
} // namespace CaliSection_Tabs
