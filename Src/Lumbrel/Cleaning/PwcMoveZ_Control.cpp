#include "PwcMoveZ_Control.h"

PwcMoveZ_Control::PwcMoveZ_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcMove_mm_Editor<PWCParam_Move_Z>(parent, flags, -999999)
{
}
