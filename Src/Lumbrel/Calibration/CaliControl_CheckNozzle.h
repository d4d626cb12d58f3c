#pragma once
// The nozzle-check section: a print tab (the pattern's parameters and Print) and a settings tab (the
// units taking part and their spit index).
#include <QWidget>

class Cali_CheckNozzle_Print_Control;
class CaliControl_CheckNozzle_Setting;
class QTabWidget;

class CaliControl_CheckNozzle : public QWidget
{
    Q_OBJECT

public:
    explicit CaliControl_CheckNozzle(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CaliControl_CheckNozzle() override;

    QTabWidget* Tabs() const { return m_tabWidget; }
    Cali_CheckNozzle_Print_Control* PrintTab() const { return m_print; }
    CaliControl_CheckNozzle_Setting* SettingTab() const { return m_setting; }

private:
    QTabWidget* m_tabWidget = nullptr;
    Cali_CheckNozzle_Print_Control* m_print = nullptr;
    CaliControl_CheckNozzle_Setting* m_setting = nullptr;
};
