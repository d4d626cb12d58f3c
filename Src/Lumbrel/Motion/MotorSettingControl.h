#pragma once
// The machine's axis and motor settings in one dialog: the axis page, the print-speed page, the motor
// origin page and the global basic settings page, two by two. Each page stores its own edits at once,
// so the dialog has no buttons: closing it is all there is.
#include <QDialog>

class MotorSettingControl : public QDialog
{
    Q_OBJECT

public:
    MotorSettingControl();
    explicit MotorSettingControl(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MotorSettingControl() override;

private:
    void Initialize();
    void Initialize_Layout();
    void Initialize_Control();
    void UnInitialize();
};
