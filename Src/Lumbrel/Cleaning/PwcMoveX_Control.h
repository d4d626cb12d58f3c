#pragma once
// The editor of a move step of the carriage (X): by a distance or to a target, in the operator's length unit.
#include "PWCParam_Steps.h"
#include "PwcMove_mm_Editor.h"

class PwcMoveX_Control : public PwcMove_mm_Editor<CPWCParam_Move_X>
{
    Q_OBJECT

public:
    explicit PwcMoveX_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
