#pragma once
// The spit step: the simple spit (parameters and units), the Z and tray positions (where the machine
// has those axes), the duration, the purge units, and where to spit (at the origin or at a position).
// Also a part of the automatic-clean spit page; reports the operator's changes by run-action 1.
#include <QWidget>

#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PwcSpit.h"

class PWCParam_Tray_Pos_Control;
class PWCParam_Z_Pos_Control;
class PwcPurgeInk_Control;
class PwcSpitSimple_Control;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class PWCParam_Spit_Control : public QWidget, public ISignal_RunAction, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PWCParam_Spit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Parts whose editor is absent stay as the record held them.
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;

public slots:
    bool m_originSpit_CheckBox_stateChanged();
    bool m_spitPosition_x_cur_Control_valueChanged();

private:
    bool Initialize_Control();
    void Initialize_Layout();

    PwcSpitSimple_Control* m_pwc_SpitSimple_Control = nullptr;
    PwcPurgeInk_Control* m_pwc_PurgeInk_Control = nullptr;
    PWCParam_Tray_Pos_Control* m_pwc_Tray_Pos_Control = nullptr;
    PWCParam_Z_Pos_Control* m_pwc_Z_Pos_Control = nullptr;
    QLabel* m_duration_Label = nullptr;
    QSpinBox* m_duration_Control = nullptr;
    QCheckBox* m_originSpit_CheckBox = nullptr;
    QLabel* m_spitPosition_Label = nullptr;
    QDoubleSpinBox* m_spitPosition_x_cur_Control = nullptr;
    Info_PwcSpit::SDisplayData m_displayData;
};
