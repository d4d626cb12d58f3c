#pragma once
// The main window without menus, tool bar or jog buttons; an empty shell until its pages come.
#include <QMainWindow>

class Tolvar_MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tolvar_MainWindow(QWidget* parent = nullptr);
    ~Tolvar_MainWindow() override;
};
