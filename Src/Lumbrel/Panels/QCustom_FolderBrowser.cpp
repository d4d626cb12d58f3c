#include "QCustom_FolderBrowser.h"

#include "PanelsWindow.h"

QCustom_FolderBrowser::QCustom_FolderBrowser(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    PanelsWindow::Placeholder_Button(this, "FolderBrowser");
}

QCustom_FolderBrowser::~QCustom_FolderBrowser() = default;
