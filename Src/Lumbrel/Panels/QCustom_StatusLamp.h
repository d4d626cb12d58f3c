#pragma once
// The place of the second main window's status lamp: a button with its name.
#include <QWidget>

class QCustom_StatusLamp : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_StatusLamp(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_StatusLamp() override;
};
