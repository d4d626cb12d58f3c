#pragma once
// The editor of a tray move step: by a distance or to a target, in tray motor pulses.
#include "IPwcBase_Control.h"
#include "PwcMove_Base.h"

class PwcMoveTray_Control : public PwcMove_Base, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcMoveTray_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;
};
