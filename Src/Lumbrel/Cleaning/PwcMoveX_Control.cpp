#include "PwcMoveX_Control.h"

PwcMoveX_Control::PwcMoveX_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcMove_mm_Editor<CPWCParam_Move_X>(parent, flags, -999999)
{
}
