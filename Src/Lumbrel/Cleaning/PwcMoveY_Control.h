#pragma once
// The editor of a move step of the medium feed (Y): by a distance or to a target, in the operator's length unit;
// its distances reach down to -99999 only.
#include "PWCParam_Steps.h"
#include "PwcMove_mm_Editor.h"

class PwcMoveY_Control : public PwcMove_mm_Editor<CPWCParam_Move_Y>
{
    Q_OBJECT

public:
    explicit PwcMoveY_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
