#pragma once
// The register monitor: one register page per board that the register-monitor settings list and
// this machine has, as tabs.
#include <QWidget>

#include "Info_RegisterMonitor.h"

class QTabWidget;

class RegisterMonitor_Control : public QWidget
{
    Q_OBJECT

public:
    explicit RegisterMonitor_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RegisterMonitor_Control() override = default;

private:
    bool Initialize_Control();

    Info_RegisterMonitor::SDisplayData m_displayData;
    QTabWidget* m_tabWidget = nullptr;
};
