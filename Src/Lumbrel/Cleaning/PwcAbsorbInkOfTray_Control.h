#pragma once
// The editor of an absorb-ink step from the tray: duration, purge units, tray height and Z height.
#include "IPwcBase_Control.h"
#include "PwcAbsorb_Base.h"

class PwcAbsorbInkOfTray_Control : public PwcAbsorb_Base, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcAbsorbInkOfTray_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;
};
