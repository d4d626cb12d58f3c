#pragma once
// The tray position part of other cleaning pages: the move style (none, origin, target position) and
// the target in tray motor pulses, enabled only for a target position. Reports the operator's changes
// through UIData_Changed; it stores nothing.
#include <QWidget>

#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PWCParam_Tray_Pos.h"

class QComboBox;
class QLabel;
class QSpinBox;
struct PWCParam_Tray_Pos;

class PWCParam_Tray_Pos_Control : public QWidget, public ISignal_RunAction, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PWCParam_Tray_Pos_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool DataParam_Get(PWCParam_Tray_Pos& record);
    bool DataParam_Set(const PWCParam_Tray_Pos& record);
    // The tray position is a part of step records, not a step of its own: no step record fits, and
    // both refuse ("failure", false). Hosts call the typed forms above.
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;

signals:
    bool UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    QLabel* m_moveStyle_Label = nullptr;
    QComboBox* m_moveStyle_Control = nullptr;
    QLabel* m_targetPos_Label = nullptr;
    QSpinBox* m_targetPos_Control = nullptr;
    Info_PWCParam_Tray_Pos::SDisplayData m_displayData;
};
