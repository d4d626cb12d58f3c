#pragma once
// The automatic cleaning while a job prints, every so many passes: its switch, interval and choice
// (spit or cleaning list), stored through its page procedure at every change. Shown again after each successful store.
#include "AutoClean_PrintPage.h"
#include "Info_AutoClean_WhenPrint.h"

class AutoClean_WhenPrint_Control
    : public AutoClean_PrintPage<Info_AutoClean_WhenPrint, &Info_AutoClean_WhenPrint::SCommonData::passInterval,
                                 &Info_AutoClean_WhenPrint::SDisplayData::passInterval>
{
public:
    explicit AutoClean_WhenPrint_Control(DuiLib::CPaintManagerUI* pm);
};
