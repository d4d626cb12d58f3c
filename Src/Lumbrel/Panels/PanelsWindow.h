#pragma once
// How the main window opens the panels' small windows: a dialog of the main window, application-modal,
// deleted on close, shown with its centre on the main window's centre.
// Also the one button of a placeholder widget, captioned with its short name, filling the
// widget's grid.
class QGridLayout;
class QWidget;

namespace PanelsWindow
{
void Dialog_ShowCentred(QWidget* window, QWidget* mainWindow);
// The grid it made (owned by the widget).
QGridLayout* Placeholder_Button(QWidget* owner, const char* name);
} // namespace PanelsWindow
