#include "QCustom_ToolBar.h"

#include <QGridLayout>

#include "PanelsWindow.h"

QCustom_ToolBar::QCustom_ToolBar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    QGridLayout* grid = PanelsWindow::Placeholder_Button(this, "ToolBar");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}

QCustom_ToolBar::~QCustom_ToolBar() = default;
