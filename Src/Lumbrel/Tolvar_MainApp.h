#pragma once
// The main window with menus, tool bar and jog buttons; an empty shell until its pages come.
#include <QMainWindow>

class Tolvar_MainApp : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tolvar_MainApp(QWidget* parent = nullptr);
    ~Tolvar_MainApp() override;
};
