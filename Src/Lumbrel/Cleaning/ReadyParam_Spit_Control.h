#pragma once
// The spit parameters of the ready state: the spit settings editor, reporting its changes as
// UIData_Changed. It stores nothing.
#include <QWidget>

class SpitConfig_Control;
struct PWCParam_Ready_Spit;

class ReadyParam_Spit_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyParam_Spit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Count, frequency and interval; the carriage position and the spit range of the record stay.
    bool DataParam_Get(PWCParam_Ready_Spit& record);
    bool DataParam_Set(const PWCParam_Ready_Spit& record);

signals:
    void UIData_Changed();

private:
    SpitConfig_Control* m_spitConfig_Control = nullptr;
};
