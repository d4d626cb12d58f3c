#pragma once
// How the main window opens the panels' small windows: a dialog of the main window, application-modal,
// deleted on close, shown with its centre on the main window's centre.
class QWidget;

namespace PanelsWindow
{
void Dialog_ShowCentred(QWidget* window, QWidget* mainWindow);
} // namespace PanelsWindow
