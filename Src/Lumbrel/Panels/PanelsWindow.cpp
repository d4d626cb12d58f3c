#include "PanelsWindow.h"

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
        window->move(area.x() + area.width() / 2 - frame.width() / 2, area.y() + area.height() / 2 - frame.height() / 2);
    }
}
} // namespace PanelsWindow
