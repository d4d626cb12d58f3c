#pragma once
// The editor of a move step of the height axis (Z): by a distance or to a target, in the operator's length unit.
#include "PWCParam_Steps.h"
#include "PwcMove_mm_Editor.h"

class PwcMoveZ_Control : public PwcMove_mm_Editor<PWCParam_Move_Z>
{
    Q_OBJECT

public:
    explicit PwcMoveZ_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};
