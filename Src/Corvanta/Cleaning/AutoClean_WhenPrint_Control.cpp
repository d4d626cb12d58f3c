#include "AutoClean_WhenPrint_Control.h"

AutoClean_WhenPrint_Control::AutoClean_WhenPrint_Control(DuiLib::CPaintManagerUI* pm) : AutoClean_PrintPage(pm, true) {}
