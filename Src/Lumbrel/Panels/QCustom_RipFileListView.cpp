#include "QCustom_RipFileListView.h"

#include "PanelsWindow.h"

QCustom_RipFileListView::QCustom_RipFileListView(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    PanelsWindow::Placeholder_Button(this, "RipFileListView");
}

QCustom_RipFileListView::~QCustom_RipFileListView() = default;
