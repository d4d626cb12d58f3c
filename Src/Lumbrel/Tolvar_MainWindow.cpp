#include "Tolvar_MainWindow.h"

Tolvar_MainWindow::Tolvar_MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tolvar"));
}

Tolvar_MainWindow::~Tolvar_MainWindow() = default;
