#pragma once
// The automatic cleaning while the printer stands ready: its switch, the idle time between two
// cleanings (stored in seconds, shown in hours with three decimals) and the choice (spit or
// cleaning list), stored in the settings at every change; the idle head protection thread is then
// told to read its parameters again, and the stored record is shown again.
#include "AutoClean_SubPage_Common.h"

class AutoClean_WhenReady_Control : public AutoClean_SubPage_Common
{
public:
    explicit AutoClean_WhenReady_Control(DuiLib::CPaintManagerUI* pm);

protected:
    bool Texts_get(STexts& texts) override;
    bool Record_get(SRecord& record) override;
    bool Record_set(const SRecord& record) override;
    // The hand-over to the head protection thread; false ("failure") when it refuses (a full
    // command queue): the page is then not shown again.
    bool Record_stored() override;
};
