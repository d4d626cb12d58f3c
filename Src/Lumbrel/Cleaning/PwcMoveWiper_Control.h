#pragma once
// The editor of a wiper move step: a distance in whole wiper motor pulses.
#include "PwcValue_Editor.h"

class PwcMoveWiper_Control : public PwcValue_Editor
{
    Q_OBJECT

public:
    explicit PwcMoveWiper_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    // The stored distance is shown truncated toward zero, one outside the box's range at its end.
    bool Param_Set(const PWCParam_Base* record) override;
};
