#include "ToolInitialize_Processor.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "EFallowmere.h"
#include "PS_Helper.h"

ToolInitialize_Processor::~ToolInitialize_Processor()
{
    // Stopped here, before the sequence's own destructor, so that no pass runs this OneLoop meanwhile.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool ToolInitialize_Processor::OneLoop()
{
    KLOG_SCOPE();
    StatePassed_Add(m_State.load());
    // State 2 (or 1) stays, so a later arrival does not start the tool-mode object again.
    const bool opened = m_State.load() == 1 && OpenUsbDevice();
    Stop_Self();
    const EFallowmere to = opened ? EFallowmere::Ready : EFallowmere::Offline;
    PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), to);
    return true;
}
