#include "PwcMoveY_Control.h"

PwcMoveY_Control::PwcMoveY_Control(QWidget* parent, Qt::WindowFlags flags)
    : PwcMove_mm_Editor<CPWCParam_Move_Y>(parent, flags, -99999)
{
}
