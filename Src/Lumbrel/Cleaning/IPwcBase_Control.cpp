#include "IPwcBase_Control.h"

#include <QWidget>

QWidget* IPwcBase_Control::Widget_Get()
{
    // Every editor is a QWidget beside this interface.
    return dynamic_cast<QWidget*>(this);
}
