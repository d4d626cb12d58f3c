#pragma once
// Absorbing ink while the printer stands ready: the switch, the length of one period, the purge units
// and the pause between periods. The units and the pause count only with the switch on; the length
// stays editable. It stores nothing and reports every change as UIData_Changed.
#include <QWidget>

#include "Info_ReadyParam_AbsorbInk.h"

class PwcPurgeInk_Control;
class QCheckBox;
class QLabel;
class QSpinBox;
struct PWCParam_Ready_AbsorbInk;

class ReadyParam_AbsorbInk_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyParam_AbsorbInk_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool DataParam_Get(PWCParam_Ready_AbsorbInk& record);
    // Shows the record, signals blocked.
    bool DataParam_Set(const PWCParam_Ready_AbsorbInk& record);

signals:
    void UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    void Initialize_Layout();
    void Enable_Apply();

    Info_ReadyParam_AbsorbInk::SDisplayData m_displayData;
    QCheckBox* m_enable_CheckBox = nullptr;
    QLabel* m_duration_Label = nullptr;
    QSpinBox* m_duration_SpinBox = nullptr;
    PwcPurgeInk_Control* m_pwcPurgeInk_Control = nullptr;
    QLabel* m_interval_Label = nullptr;
    QSpinBox* m_interval_SpinBox = nullptr;
};
