#pragma once
// The editor of a wait step: its duration in milliseconds (1000 for a new step).
#include "PwcValue_Editor.h"

class PwcWait_Control : public PwcValue_Editor
{
    Q_OBJECT

public:
    explicit PwcWait_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;
};
