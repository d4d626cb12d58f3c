#pragma once
// The nozzle-abandon section: a print tab for the pattern and a setting tab marking, per unit, the
// nozzles that printing leaves out.
#include <QWidget>

class Cali_NozzleAbandon_Print_Control;
class Cali_NozzleAbandon_Setting_Control;
class QTabWidget;

class Cali_NozzleAbandon_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_NozzleAbandon_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_NozzleAbandon_Control() override;

    QTabWidget* Tabs() const { return m_tabWidget; }
    Cali_NozzleAbandon_Print_Control* PrintTab() const { return m_print; }
    Cali_NozzleAbandon_Setting_Control* SettingTab() const { return m_setting; }

private:
    QTabWidget* m_tabWidget = nullptr;
    Cali_NozzleAbandon_Print_Control* m_print = nullptr;
    Cali_NozzleAbandon_Setting_Control* m_setting = nullptr;
};
