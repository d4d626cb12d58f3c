#include "Tolvar_MainApp.h"

Tolvar_MainApp::Tolvar_MainApp(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tolvar"));
}

Tolvar_MainApp::~Tolvar_MainApp() = default;
