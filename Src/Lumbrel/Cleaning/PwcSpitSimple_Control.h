#pragma once
// The simple spit step: the spit parameters and one check box per spit unit (all checked for a new
// step). Also a part of the spit editor; reports the operator's changes by run-action 1.
#include <QWidget>

#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "PwcUnitChecks.h"

class QGroupBox;
class SpitConfig_Control;

class PwcSpitSimple_Control : public QWidget, public ISignal_RunAction, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcSpitSimple_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Writes the spit parameters it shows and the checked units; the record's spit range stays.
    bool Param_Get(PWCParam_Base* record) override;
    // Fires nothing while it shows the record.
    bool Param_Set(const PWCParam_Base* record) override;

private:
    bool Initialize_Control();

    SpitConfig_Control* m_spitConfig_Control = nullptr;
    QGroupBox* m_groupBox = nullptr;
    PwcUnitChecks::List m_spitUnit_List;
};
