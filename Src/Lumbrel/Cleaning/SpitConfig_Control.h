#pragma once
// The spit parameters of a step (count, frequency, interval) in one group. It stores nothing: the
// owner reads and writes the record through it and hears of the operator's changes by run-action 1.
#include <QWidget>

#include "ISignal_RunAction_T.h"
#include "Info_SpitConfig.h"

class CPWCParam_SpitParam;
class QGroupBox;
class QLabel;
class QSpinBox;

class SpitConfig_Control : public QWidget, public ISignal_RunAction
{
    Q_OBJECT

public:
    explicit SpitConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Writes interval, count and frequency; the record's other fields stay. True.
    bool DataParam_Get(CPWCParam_SpitParam& record);
    // Shows count, frequency and interval, signals blocked (limited to the boxes' ranges). True.
    bool DataParam_Set(const CPWCParam_SpitParam& record);

public slots:
    // Fires run-action 1, unless the frequency is not positive (the box turns red).
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    Info_SpitConfig::SDisplayData m_displayData;
    QGroupBox* m_groupBox = nullptr;
    QLabel* m_spitCount_Label = nullptr;
    QSpinBox* m_spitCount_Control = nullptr;
    QLabel* m_frequency_Label = nullptr;
    QSpinBox* m_frequency_Control = nullptr;
    QLabel* m_interval_Label = nullptr;
    QSpinBox* m_interval_Control = nullptr;
};
