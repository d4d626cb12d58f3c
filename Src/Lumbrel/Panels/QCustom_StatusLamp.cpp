#include "QCustom_StatusLamp.h"

#include "PanelsWindow.h"

QCustom_StatusLamp::QCustom_StatusLamp(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    PanelsWindow::Placeholder_Button(this, "StatusLamp");
}

QCustom_StatusLamp::~QCustom_StatusLamp() = default;
