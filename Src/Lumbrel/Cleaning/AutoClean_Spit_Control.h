#pragma once
// The spit choice of an automatic-cleaning page: the spit step editor alone, its changes passed on by
// run-action 1.
#include <QWidget>

#include "ISignal_RunAction_T.h"

class PWCParam_Base;
class PWCParam_Spit_Control;

class AutoClean_Spit_Control : public QWidget, public ISignal_RunAction
{
    Q_OBJECT

public:
    explicit AutoClean_Spit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record);
    bool Param_Set(const PWCParam_Base* record);

private:
    PWCParam_Spit_Control* m_pwcParam_Spit_Control = nullptr;
};
