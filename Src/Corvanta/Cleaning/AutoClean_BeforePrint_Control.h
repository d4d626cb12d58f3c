#pragma once
// The automatic cleaning before a job is printed, every so many jobs: its switch, interval and choice
// (spit or cleaning list), stored through its page procedure at every change. Not shown again after a store.
#include "AutoClean_PrintPage.h"
#include "Info_AutoClean_BeforePrint.h"

class AutoClean_BeforePrint_Control
    : public AutoClean_PrintPage<Info_AutoClean_BeforePrint, &Info_AutoClean_BeforePrint::SCommonData::jobInterval,
                                 &Info_AutoClean_BeforePrint::SDisplayData::jobInterval>
{
public:
    explicit AutoClean_BeforePrint_Control(DuiLib::CPaintManagerUI* pm);
};
