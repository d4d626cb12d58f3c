/*
 * All behaviour comes from AutoClean_PrintPage, constructed here with false.
 */
#include "AutoClean_BeforePrint_Control.h"

AutoClean_BeforePrint_Control::AutoClean_BeforePrint_Control(DuiLib::CPaintManagerUI* pm)
    : AutoClean_PrintPage(pm, false)
{
}
