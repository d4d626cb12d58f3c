#include "QCustom_NavigateBar.h"

#include "PanelsWindow.h"

QCustom_NavigateBar::QCustom_NavigateBar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    PanelsWindow::Placeholder_Button(this, "NavigateBar");
}

QCustom_NavigateBar::~QCustom_NavigateBar() = default;
