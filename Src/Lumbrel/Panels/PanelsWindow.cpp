#include "PanelsWindow.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

namespace PanelsWindow
{
QGridLayout* Placeholder_Button(QWidget* owner, const char* name)
{
    auto* grid = new QGridLayout(owner);
    auto* button = new QPushButton(QString::fromLatin1(name), owner);
    button->setObjectName(QStringLiteral("QCustom_") + QString::fromLatin1(name));
    grid->addWidget(button, 0, 0);
    return grid;
}
} // namespace PanelsWindow
