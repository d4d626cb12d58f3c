#pragma once
// One drive output as a push button: held down it switches its own output on, let go it switches that
// output off again; every other output keeps its state. A button destroyed while held counts as one
// release.
#include <QWidget>

#include <string>

#include "DriveOutput_Hold.h"

struct SDeviceDrive_Output;
class QPushButton;

class Drive_Control : public QWidget
{
    Q_OBJECT
public:
    explicit Drive_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Drive_Control() override;

    // The output's name, device and bit (the lowest set bit of its output word, shown only: the
    // output is switched by its name).
    bool Initialize(const SDeviceDrive_Output& output);

    const std::string& Name() const { return m_hold.Name(); }
    int Device() const { return m_device; }
    int Bit() const { return m_bit; }
    QPushButton* Button() const { return m_button; }

public slots:
    bool drive_Control_pressed();
    bool drive_Control_released();

private:
    DriveOutput_Hold m_hold;
    int m_device = 0;
    int m_bit = -1;
    QPushButton* m_button = nullptr;
};
