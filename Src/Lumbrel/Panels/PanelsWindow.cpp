#include "PanelsWindow.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

namespace PanelsWindow
{
void Dialog_ShowCentred(QWidget* window, QWidget* mainWindow)
{
    if (window == nullptr)
        return;
    window->setWindowFlags(window->windowFlags() | Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // Shown, the window has its frame: the framed window goes centre on centre with the main window.
    if (mainWindow != nullptr)
    {
        const QRect area = mainWindow->frameGeometry();
        const QRect frame = window->frameGeometry();
        window->move(area.x() + area.width() / 2 - frame.width() / 2,
                     area.y() + area.height() / 2 - frame.height() / 2);
    }
}

QGridLayout* Placeholder_Button(QWidget* owner, const char* name)
{
    auto* grid = new QGridLayout(owner);
    auto* button = new QPushButton(QString::fromLatin1(name), owner);
    button->setObjectName(QStringLiteral("QCustom_") + QString::fromLatin1(name));
    grid->addWidget(button, 0, 0);
    return grid;
}
} // namespace PanelsWindow
