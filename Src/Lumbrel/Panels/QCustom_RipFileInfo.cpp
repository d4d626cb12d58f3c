#include "QCustom_RipFileInfo.h"

#include "PanelsWindow.h"

QCustom_RipFileInfo::QCustom_RipFileInfo(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    PanelsWindow::Placeholder_Button(this, "RipFileInfo");
}

QCustom_RipFileInfo::~QCustom_RipFileInfo() = default;
