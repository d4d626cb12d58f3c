#pragma once
// The print-and-settings tab pair of the nozzle-check and nozzle-abandon sections: a document-mode
// tab widget without scroll buttons filling the section page, its tabs titled Print and Settings.
class QTabWidget;
class QWidget;

namespace CaliSection_Tabs
{
QTabWidget* Make(QWidget* page, QWidget* printTab, QWidget* settingTab);
} // namespace CaliSection_Tabs
